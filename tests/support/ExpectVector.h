#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Checks the three coordinates of a vector (the engine's Vector3D or the 3D
// engine's tagVector3D): exactly when tolerance is 0, else each within it.
template <typename Vector>
void expectVector(const Vector& v, float x, float y, float z, float tolerance = 0.0f) {
  if (tolerance == 0.0f) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
  } else {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
  }
}

}  // namespace testsupport
