/*
 * Supplies the steps from which a subclass composes a transform: begin first, since it resets the
 * output, then the rotations in the subclass's order, then finish. Each later step multiplies onto
 * what is already there, so the order of calls changes the result.
 */
#include "engine/graphics/ITransformCreater.h"

#include "engine/graphics/Transform.h"

void ITransformCreater::begin(const Vector3D* position, Transform* out) {
  out->setIdentity();
  if (position != nullptr) out->setTranslate(position->x, position->y, position->z);
}

void ITransformCreater::rotateX(float degrees, Transform* out) {
  if (degrees == 0.0f) return;
  Transform rotation;
  // The transform takes turns, so 90 degrees becomes 0.25.
  rotation.setRotateX(degrees / 360.0f);
  out->multiply(&rotation);
}

void ITransformCreater::rotateY(float degrees, Transform* out) {
  if (degrees == 0.0f) return;
  Transform rotation;
  rotation.setRotateY(degrees / 360.0f);
  out->multiply(&rotation);
}

void ITransformCreater::rotateZ(float degrees, Transform* out) {
  if (degrees == 0.0f) return;
  Transform rotation;
  rotation.setRotateZ(degrees / 360.0f);
  out->multiply(&rotation);
}

void ITransformCreater::finish(const Vector3D* scale, Transform* out) {
  if (scale == nullptr) return;
  if (scale->x == 1.0f && scale->y == 1.0f && scale->z == 1.0f) return;
  Transform scaling;
  scaling.setScale(scale->x, scale->y, scale->z);
  out->multiply(&scaling);
}
