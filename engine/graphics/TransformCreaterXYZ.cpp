/*
 * Multiplies the turns in as Z, Y, X because the last factor acts on a point first; a null
 * rotation adds none.
 */
#include "engine/graphics/TransformCreaterXYZ.h"

#include "engine/graphics/Transform.h"

Transform* TransformCreaterXYZ::create(const Vector3D* position, const Vector3D* rotation,
                                       const Vector3D* scale, Transform* out) {
  begin(position, out);
  if (rotation != nullptr) {
    rotateZ(rotation->z, out);
    rotateY(rotation->y, out);
    rotateX(rotation->x, out);
  }
  finish(scale, out);
  return out;
}
