// The view and projection matrices a context draws figures and sprites with.
// View space: x right, y up, looking down -z. Projected depth runs from 0 at
// the near distance to 1 at the far one (after the division by w).
#pragma once

#include "platform/mce/mce.h"

struct tagCamera;

namespace mce {

// False when direction is zero or parallel to up.
bool viewMatrix(const tagVector3D& eye, const tagVector3D& direction, const tagVector3D& up,
                float* out);
// False when the camera's numbers describe no view (a zero size or angle, a
// perspective near distance not above 0 or far not beyond near). A parallel
// view whose far is not beyond its near takes view distances from -65536 to
// 65536.
bool projectionMatrix(const tagCamera& camera, float* out);

}  // namespace mce
