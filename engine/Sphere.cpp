/*
 * Tests two spheres for contact by comparing the distance between their centres with the sum of
 * their radii.
 */
#include "engine/Sphere.h"

#include <new>

#include "engine/graphics/Vector3D.h"

Sphere::Sphere(float radius) : m_center(new (std::nothrow) Vector3D()), m_fRadius(radius) {}

Sphere::~Sphere() { delete m_center; }

bool Sphere::isIntersect(Sphere* other, float* overlap) {
  const float distance = m_center->getLength(other->m_center);
  const float reach = m_fRadius + other->m_fRadius;
  // Radii 2 and 3 at distance 4 give 1.
  if (overlap != nullptr) *overlap = reach - distance;
  return distance <= reach;
}

void Sphere::debugDraw2D(GraphicsMC*, Camera*, unsigned int) {}
