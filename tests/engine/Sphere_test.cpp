/*
 * Moves one sphere against another and checks both the hit and the signed overlap, which is the
 * radii's sum minus the distance between the centres: radii 2 and 0.5 at (0, 3, 4) give 2.5 - 5 =
 * -2.5.
 */
#include "engine/Sphere.h"

#include <gtest/gtest.h>

#include "engine/graphics/Vector3D.h"

namespace {

TEST(Sphere, IntersectsWhileTheCentresAreWithinTheSumOfTheRadii) {
  struct Case {
    float radius, otherRadius;
    Vector3D otherCentre;
    bool hit;
    float overlap;
  };
  const Case cases[] = {
      {1, 1, {2, 0, 0}, true, 0},  // touching counts
      {1, 1, {2.5f, 0, 0}, false, -0.5f}, {2, 0.5f, {0, 3, 4}, false, -2.5f},
      {3, 3, {0, 3, 4}, true, 1},         {0, 0, {0, 0, 0}, true, 0},
  };
  for (const Case& c : cases) {
    Sphere a(c.radius);
    Sphere b(c.otherRadius);
    EXPECT_EQ(a.m_center->x, 0.0f);
    *b.m_center = c.otherCentre;
    // No row expects 99, so an overlap left unwritten, on a miss too, would fail.
    float overlap = 99;
    EXPECT_EQ(a.isIntersect(&b, &overlap), c.hit);
    EXPECT_EQ(overlap, c.overlap);
    EXPECT_EQ(b.isIntersect(&a, nullptr), c.hit);
  }
  // Moving the owner's way: writing the centre.
  Sphere body(1.5f);
  Sphere blow(0.5f);
  body.m_center->y = 10;
  EXPECT_FALSE(body.isIntersect(&blow, nullptr));
  blow.m_center->y = 8.5f;
  EXPECT_TRUE(body.isIntersect(&blow, nullptr));
  body.debugDraw2D(nullptr, nullptr, 0);
}

}  // namespace
