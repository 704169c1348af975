/*
 * Multiplies the turns in as Y, X, Z, so Z acts on a point first; a null rotation skips all three.
 */
#include "engine/graphics/TransformCreaterZXY.h"

#include "engine/graphics/Transform.h"

Transform* TransformCreaterZXY::create(const Vector3D* position, const Vector3D* rotation,
                                       const Vector3D* scale, Transform* out) {
  begin(position, out);
  if (rotation != nullptr) {
    rotateY(rotation->y, out);
    rotateX(rotation->x, out);
    rotateZ(rotation->z, out);
  }
  finish(scale, out);
  return out;
}
