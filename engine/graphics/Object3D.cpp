/*
 * Holds a position, a rotation in degrees, a scale and a replaceable creater that combines them
 * into a Transform on request. Setters write into the vectors allocated by the constructor and
 * return them, so a returned pointer stays valid for the life of the object and shows later
 * changes. The look functions work out a heading around y towards a target, and targetLook turns
 * the stored rotation towards it. turnByRotation and moveTo apply the rotation alone to a
 * direction.
 */
#include "engine/graphics/Object3D.h"

#include <cmath>
#include <new>

#include "engine/Common.h"
#include "engine/graphics/Transform.h"
#include "engine/graphics/TransformCreaterXYZ.h"
#include "engine/graphics/Vector3D.h"

namespace {

Vector3D* newVector(float x, float y, float z) {
  Vector3D* v = new (std::nothrow) Vector3D();
  if (v != nullptr) *v = Vector3D{x, y, z};
  return v;
}

// Beyond this the steps of 360 no longer move a float reliably.
const float kLargestStepped = 1.0e7f;

}  // namespace

Object3D::Object3D()
    : m_position(newVector(0.0f, 0.0f, 0.0f)),
      m_rotate(newVector(0.0f, 0.0f, 0.0f)),
      m_scale(newVector(1.0f, 1.0f, 1.0f)),
      m_transformCreater(new (std::nothrow) TransformCreaterXYZ()) {}

Object3D::~Object3D() {
  delete m_position;
  delete m_rotate;
  delete m_scale;
  delete m_transformCreater;
}

// Brings an angle into 0 up to but not including 360: -90 becomes 270 and 720 becomes 0. The
// upward loop must run first, since a tiny negative angle plus 360 can round to exactly 360, which
// the second loop then turns into 0.
float Object3D::wrapDegrees(float degrees) {
  if (std::isnan(degrees)) return 0.0f;
  // Stepping by 360 as written keeps results the same on every target; only
  // angles far beyond any turn the game makes are reduced first, so that the
  // steps end.
  if (!(std::fabs(degrees) < kLargestStepped)) {
    // fmod keeps the sign, so a negative remainder still passes through the loop below. Infinity
    // has no remainder and becomes 0.
    degrees = std::isinf(degrees) ? 0.0f : std::fmod(degrees, 360.0f);
  }
  while (degrees < 0.0f) degrees += 360.0f;
  while (degrees >= 360.0f) degrees -= 360.0f;
  return degrees;
}

Vector3D* Object3D::getPosition() { return m_position; }

Vector3D* Object3D::setPosition(const Vector3D* position) {
  return setPosition(position->x, position->y, position->z);
}

Vector3D* Object3D::setPosition(float x, float y, float z) {
  m_position->x = x;
  m_position->y = y;
  m_position->z = z;
  return m_position;
}

Vector3D* Object3D::setPositionX(float x) {
  m_position->x = x;
  return m_position;
}

Vector3D* Object3D::setPositionY(float y) {
  m_position->y = y;
  return m_position;
}

Vector3D* Object3D::setPositionZ(float z) {
  m_position->z = z;
  return m_position;
}

float Object3D::getPositionX() { return m_position->x; }

float Object3D::getPositionY() { return m_position->y; }

float Object3D::getPositionZ() { return m_position->z; }

Vector3D* Object3D::getRotate() { return m_rotate; }

Vector3D* Object3D::setRotate(const Vector3D* rotation) {
  return setRotate(rotation->x, rotation->y, rotation->z);
}

Vector3D* Object3D::setRotate(float x, float y, float z) {
  m_rotate->x = x;
  m_rotate->y = y;
  m_rotate->z = z;
  return m_rotate;
}

Vector3D* Object3D::setRotateX(float x) {
  m_rotate->x = x;
  return m_rotate;
}

float Object3D::getRotateX() { return m_rotate->x; }

Vector3D* Object3D::setRotateY(float y) {
  m_rotate->y = y;
  return m_rotate;
}

float Object3D::getRotateY() { return m_rotate->y; }

Vector3D* Object3D::setRotateZ(float z) {
  m_rotate->z = z;
  return m_rotate;
}

float Object3D::getRotateZ() { return m_rotate->z; }

void Object3D::normalizeRotate() {
  m_rotate->x = wrapDegrees(m_rotate->x);
  m_rotate->y = wrapDegrees(m_rotate->y);
  m_rotate->z = wrapDegrees(m_rotate->z);
}

Vector3D* Object3D::getScale() { return m_scale; }

Vector3D* Object3D::setScale(const Vector3D* scale) {
  m_scale->x = scale->x;
  m_scale->y = scale->y;
  m_scale->z = scale->z;
  return m_scale;
}

Vector3D* Object3D::setScale(float scale) {
  m_scale->x = scale;
  m_scale->y = scale;
  m_scale->z = scale;
  return m_scale;
}

void Object3D::setTransformCreater(ITransformCreater* creater) {
  // Without this test, setting the current creater again would delete it and keep a dangling
  // pointer.
  if (creater == m_transformCreater) return;
  delete m_transformCreater;
  // This object now owns the creater and deletes it later. Null is accepted, and getTransform then
  // yields the identity.
  m_transformCreater = creater;
}

ITransformCreater* Object3D::getTransformCreater() { return m_transformCreater; }

Transform* Object3D::getTransform(Transform* out) {
  if (m_transformCreater == nullptr) {
    out->setIdentity();
    return out;
  }
  return m_transformCreater->create(m_position, m_rotate, m_scale, out);
}

// The helper's result is scaled from turns to degrees and its direction reversed: 0.25 gives 270.
// A result of 0 gives 360 rather than 0, which targetLook copes with.
float Object3D::calcLookAngleYGlobal(Vector3D* target) {
  return 360.0f -
         Common::positionToAngle(target->x - m_position->x, target->z - m_position->z) * 360.0f;
}

float Object3D::calcLookAngleYLocal(Vector3D* target) {
  // The target's heading relative to the current one: 90 seen from a rotation of 350 is -260,
  // wrapped to 100.
  return wrapDegrees(calcLookAngleYGlobal(target) - wrapDegrees(m_rotate->y));
}

// Turns by at most step degrees and returns true once the target heading is reached. From 10
// towards 350 the difference of 340 is refolded as -10 against 10, so a step of 5 leads to 5, not
// 15.
bool Object3D::targetLook(Vector3D* target, float step) {
  float a = calcLookAngleYGlobal(target);
  float b = wrapDegrees(m_rotate->y);
  float d = a - b;
  // The short way round: across 0/360 rather than back through 180.
  if (std::fabs(d) > 180.0f) {
    if (a > 180.0f) a -= 360.0f;
    if (b > 180.0f) b -= 360.0f;
    d = a - b;
  }
  // The sign is dropped because the direction comes from comparing a with b.
  step = std::fabs(step);
  float heading;
  if (step >= std::fabs(d)) {
    // Landing exactly on a prevents overshooting and makes the equality test below dependable.
    heading = a;
  } else {
    heading = a > b ? b + step : b - step;
  }
  m_rotate->y = wrapDegrees(heading);
  // Compares the unwrapped heading, since a may have been shifted: -10 is stored as 350 but still
  // counts as reached.
  return heading == a;
}

Vector3D* Object3D::turnByRotation(const Vector3D* direction, Vector3D* out) {
  Transform turn;
  // Null for position and scale leaves the rotation as the only input. Without a creater, turn
  // stays as constructed.
  if (m_transformCreater != nullptr) m_transformCreater->create(nullptr, m_rotate, nullptr, &turn);
  return turn.transVector(direction, out);
}

Vector3D* Object3D::moveTo(Vector3D* direction, float, Vector3D* position) {
  Vector3D step;
  // The turned step is complete before position is written, so direction and position may be the
  // same vector. The object's own position moves only if its vector is the one passed in.
  turnByRotation(direction, &step);
  position->x += step.x;
  position->y += step.y;
  position->z += step.z;
  return position;
}
