#pragma once

#include "engine/graphics/ITransformCreater.h"

// translation x Y x X x Z x scale: a point is scaled, turned about Z first,
// then about X, then about Y, then moved. The effects' order.
class TransformCreaterZXY : public ITransformCreater {
 public:
  Transform* create(const Vector3D* position, const Vector3D* rotation, const Vector3D* scale,
                    Transform* out) override;
};
