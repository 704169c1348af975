/*
 * Moves a figure by adding its move vector, turned by the current rotation, to its position; a
 * turn changes the y rotation and so the direction of later moves. The move vector is owned here
 * but handed out directly, so writing through getMoveVector changes the following steps.
 */
#include "engine/graphics/ActionFigure.h"

#include <new>

#include "engine/graphics/Vector3D.h"

ActionFigure::ActionFigure() : m_moveVector(new (std::nothrow) Vector3D()), m_uniqueID(this) {
  if (m_moveVector != nullptr) *m_moveVector = Vector3D{0.0f, 0.0f, 1.0f};
}

ActionFigure::~ActionFigure() { delete m_moveVector; }

ActionFigure* ActionFigure::getUniqueID() { return m_uniqueID; }

int ActionFigure::getClassID() { return -1; }

Vector3D* ActionFigure::getMoveVector() { return m_moveVector; }

float ActionFigure::getRotateSpeed() { return m_fRotateSpeed; }

void ActionFigure::setRotateSpeed(float speed) { m_fRotateSpeed = speed; }

bool ActionFigure::isInvalided() { return false; }

void ActionFigure::moveFront() {
  Vector3D step;
  turnByRotation(m_moveVector, &step);
  m_position->x += step.x;
  m_position->y += step.y;
  m_position->z += step.z;
}

void ActionFigure::moveBack() {
  const Vector3D* forward = getMoveVector();
  // Negating before the rotation gives the same step as subtracting the rotated vector.
  const Vector3D back = {-forward->x, -forward->y, -forward->z};
  Vector3D step;
  turnByRotation(&back, &step);
  m_position->x += step.x;
  m_position->y += step.y;
  m_position->z += step.z;
}

// At the default speed, 350 degrees becomes 368 and wraps to 8.
void ActionFigure::turnLeft() { m_rotate->y = wrapDegrees(m_rotate->y + m_fRotateSpeed); }

void ActionFigure::turnRight() { m_rotate->y = wrapDegrees(m_rotate->y - m_fRotateSpeed); }
