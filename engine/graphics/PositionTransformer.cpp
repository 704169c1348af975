/*
 * Turns an offset by a matrix that holds rotation alone, then adds the base point by hand. The
 * heading form only builds a rotation and an offset and goes through the general form, so both
 * follow the same creater.
 */
#include "engine/graphics/PositionTransformer.h"

#include <new>

#include "engine/graphics/Transform.h"
#include "engine/graphics/TransformCreaterXYZ.h"

PositionTransformer::PositionTransformer() : m_creater(new (std::nothrow) TransformCreaterXYZ()) {}

PositionTransformer::PositionTransformer(ITransformCreater* creater) : m_creater(creater) {}

PositionTransformer::~PositionTransformer() { delete m_creater; }

void PositionTransformer::setTransformCreater(ITransformCreater* creater) {
  // Setting the creater already held must return here, or the delete below would leave m_creater
  // dangling.
  if (creater == m_creater) return;
  delete m_creater;
  m_creater = creater;
}

Vector3D* PositionTransformer::transformPosition(const Vector3D* base, const Vector3D* rotation,
                                                 const Vector3D* offset, Vector3D* out) {
  Transform turn;  // the identity when there is no creater
  if (m_creater != nullptr) m_creater->create(nullptr, rotation, nullptr, &turn);
  // The turned offset goes into a local, so offset is fully read before out is written.
  Vector3D moved;
  turn.transVector(offset, &moved);
  out->x = base->x + moved.x;
  out->y = base->y + moved.y;
  out->z = base->z + moved.z;
  return out;
}

Vector3D* PositionTransformer::transformPosition(const Vector3D* base, float angle, float distance,
                                                 Vector3D* out) {
  const Vector3D rotation = {0.0f, angle, 0.0f};
  const Vector3D offset = {0.0f, 0.0f, distance};
  return transformPosition(base, &rotation, &offset, out);
}
