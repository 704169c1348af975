// Copies of what a draw used, for the record.
#pragma once

#include "platform/mce/mce_inspect.h"

struct tagCamera;
struct tagFigure;
struct tagLight;

namespace mce {

struct RecordEntry;

void snapshotCamera(const tagCamera* camera, const tagVector3D& eye, const tagVector3D& direction,
                    const tagVector3D& up, mceTestCameraState* state);
void snapshotLight(const tagLight* light, const tagTransform& transform, mceTestLightState* state);
// The model with its binding set, parts and appearances as they are now.
void snapshotFigure(const tagFigure& figure, RecordEntry& entry);
// Where the posed figure's bones land through the camera, the view and the
// viewport (frame pixels), into the entry's figure draw.
void snapshotScreenPlace(const tagFigure& figure, const float* object, const tagCamera* camera,
                         const tagVector3D& eye, const tagVector3D& direction,
                         const tagVector3D& up, const float* viewport, RecordEntry& entry);

}  // namespace mce
