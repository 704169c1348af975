#pragma once

#include "engine/graphics/ITransformCreater.h"

// translation x Z x Y x X x scale: a point is scaled, turned about X, then
// about Y, then about Z, then moved. The order of every placed object unless
// it chooses another.
class TransformCreaterXYZ : public ITransformCreater {
 public:
  Transform* create(const Vector3D* position, const Vector3D* rotation, const Vector3D* scale,
                    Transform* out) override;
};
