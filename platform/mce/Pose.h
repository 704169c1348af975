// A bone's local placement as translation, rotation and scale, the form in
// which models store their rest pose and action tables their key frames.
#pragma once

#include "platform/mce/Math.h"

namespace mce {

struct Pose {
  tagVector3D translation{0.0f, 0.0f, 0.0f};
  Quat rotation{0.0f, 0.0f, 0.0f, 1.0f};
  tagVector3D scale{1.0f, 1.0f, 1.0f};

  void toMatrix(float* out) const { matFromTRS(translation, rotation, scale, out); }
};

}  // namespace mce
