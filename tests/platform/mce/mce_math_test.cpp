// Transform and vector arithmetic of the 3D engine stand-in, against matrices
// worked out by hand (column by column: element 4c + r is row r, column c).
#include <cmath>
#include <cstring>

#include "tests/platform/mce/MceTestSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using mcetest::expectMatrix;

constexpr float kHalfRoot2 = 0.70710678f;

tagVector3D vec(float x, float y, float z) { return tagVector3D{x, y, z}; }

tagTransform rotation(float ax, float ay, float az, float turns) {
  tagTransform t;
  tagVector3D axis = vec(ax, ay, az);
  mceTransform_setRotate(&t, &axis, turns);
  return t;
}

tagVector3D apply(const tagTransform& t, tagVector3D v) {
  tagVector3D out;
  mceTransform_transPosition_v2(&t, &v, &out);
  return out;
}

using testsupport::expectVector;

void expectFlags(const tagTransform& t, int identity, int linear, int translation) {
  EXPECT_EQ(t.flags[0], identity);
  EXPECT_EQ(t.flags[1], linear);
  EXPECT_EQ(t.flags[2], translation);
}

TEST(MceMath, IdentityTranslationAndScaleMatrices) {
  tagTransform t;
  mceTransform_setIdentity(&t);
  expectMatrix(t, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  expectFlags(t, 1, 0, 0);

  mceTransform_setTranslate(&t, 1, 2, 3);
  expectMatrix(t, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1});
  expectFlags(t, 0, 0, 1);
  expectVector(apply(t, vec(10, 20, 30)), 11, 22, 33);

  mceTransform_setScale(&t, 2, 3, 4);
  expectMatrix(t, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1});
  expectFlags(t, 0, 1, 0);
}

// Right-handed quarter turns: about x +y goes to +z, about y +z goes to +x,
// about z +x goes to +y; quarter turns come out exact.
TEST(MceMath, QuarterTurnsAreRightHandedAndExact) {
  struct Case {
    float ax, ay, az;
    float expected[16];
  } cases[] = {
      {1, 0, 0, {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}},
      {0, 1, 0, {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
      {0, 0, 1, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.ax << " " << c.ay << " " << c.az);
    tagTransform t = rotation(c.ax, c.ay, c.az, 0.25f);
    expectMatrix(t, c.expected);
    expectFlags(t, 0, 1, 0);
  }
  expectVector(apply(rotation(0, 1, 0, 0.25f), vec(0, 0, 1)), 1, 0, 0);
  // A negative quarter, a half turn and a whole turn.
  expectVector(apply(rotation(0, 1, 0, -0.25f), vec(0, 0, 1)), -1, 0, 0);
  expectVector(apply(rotation(0, 0, 1, 0.5f), vec(1, 2, 3)), -1, -2, 3);
  expectVector(apply(rotation(1, 0, 0, 1.0f), vec(1, 2, 3)), 1, 2, 3);
}

TEST(MceMath, RotationsBetweenQuartersAndAboutAnyAxis) {
  // An eighth of a turn about z: cos and sin of 45 degrees.
  expectMatrix(
      rotation(0, 0, 1, 0.125f),
      {kHalfRoot2, kHalfRoot2, 0, 0, -kHalfRoot2, kHalfRoot2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1e-6f);
  // A third of a turn about the diagonal (1, 1, 1) carries x to y, y to z and
  // z to x; the axis need not be normalised.
  tagTransform diagonal = rotation(2, 2, 2, 1.0f / 3.0f);
  expectVector(apply(diagonal, vec(1, 0, 0)), 0, 1, 0, 1e-6f);
  expectVector(apply(diagonal, vec(0, 1, 0)), 0, 0, 1, 1e-6f);
  expectVector(apply(diagonal, vec(0, 0, 1)), 1, 0, 0, 1e-6f);
  // A zero axis turns nothing.
  expectMatrix(rotation(0, 0, 0, 0.3f), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
}

// multiply puts the other matrix on the right: it acts on a position first.
TEST(MceMath, MultiplyAppliesTheRightHandMatrixFirst) {
  tagTransform translate, scale;
  mceTransform_setTranslate(&translate, 1, 2, 3);
  mceTransform_setScale(&scale, 2, 2, 2);

  tagTransform ts = translate;
  mceTransform_multiply(&ts, &scale);  // scale, then move
  expectMatrix(ts, {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1});
  expectVector(apply(ts, vec(1, 1, 1)), 3, 4, 5);
  expectFlags(ts, 0, 1, 1);

  tagTransform st = scale;
  mceTransform_multiply(&st, &translate);  // move, then scale
  expectVector(apply(st, vec(1, 1, 1)), 4, 6, 8);

  tagTransform identity;
  mceTransform_setIdentity(&identity);
  tagTransform ii = identity;
  mceTransform_multiply(&ii, &identity);
  expectFlags(ii, 1, 0, 0);
}

TEST(MceMath, InvertUndoesATransformAndRefusesSingularOnes) {
  // M = translate(1, 2, 3) x a quarter turn about z x scale 2; by hand,
  // M^-1 = scale 1/2 x a quarter turn back x translate(-1, -2, -3).
  tagTransform m;
  mceTransform_setTranslate(&m, 1, 2, 3);
  tagTransform r = rotation(0, 0, 1, 0.25f);
  tagTransform s;
  mceTransform_setScale(&s, 2, 2, 2);
  mceTransform_multiply(&m, &r);
  mceTransform_multiply(&m, &s);
  expectMatrix(m, {0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1});

  tagTransform inverse;
  ASSERT_EQ(mceTransform_setInvert(&inverse, &m), MCE_OK);
  expectMatrix(inverse, {0, -0.5f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0.5f, 0, -1, 0.5f, -1.5f, 1});
  EXPECT_EQ(std::memcmp(inverse.flags, m.flags, 3), 0);

  tagTransform inPlace = m;  // the engine inverts in place
  ASSERT_EQ(mceTransform_setInvert(&inPlace, &inPlace), MCE_OK);
  expectMatrix(inPlace, {0, -0.5f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0.5f, 0, -1, 0.5f, -1.5f, 1});

  tagTransform flat;
  mceTransform_setScale(&flat, 1, 0, 1);
  tagTransform untouched = inverse;
  EXPECT_EQ(mceTransform_setInvert(&untouched, &flat), MCE_ERR_STATE);
  expectMatrix(untouched, {0, -0.5f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0.5f, 0, -1, 0.5f, -1.5f, 1});
}

// The camera's projection relies on the division by w.
TEST(MceMath, PositionTransformDividesByWUnlessItIsZeroOrOne) {
  tagTransform t;
  mceTransform_setIdentity(&t);
  t.m[15] = 2.0f;  // w = 2 for every position
  expectVector(apply(t, vec(2, 4, 6)), 1, 2, 3);

  // A projection's last row (0, 0, -1, 0): w is the distance in front.
  tagTransform p;
  mceTransform_setIdentity(&p);
  p.m[11] = -1.0f;
  p.m[15] = 0.0f;
  expectVector(apply(p, vec(2, 4, -4)), 0.5f, 1, -1);
  // w = 0: the coordinates are left undivided.
  expectVector(apply(p, vec(2, 4, 0)), 2, 4, 0);

  // In place, and with the output over the input.
  tagVector3D v = vec(2, 4, -2);
  mceTransform_transPosition_v(&p, &v);
  expectVector(v, 1, 2, -1);
  tagVector3D w = vec(2, 4, -4);
  mceTransform_transPosition_v2(&p, &w, &w);
  expectVector(w, 0.5f, 1, -1);
}

TEST(MceMath, VectorSetAndDistance) {
  tagVector3D a, b;
  mceVector3D_set(&a, 1, 2, 3);
  expectVector(a, 1, 2, 3);
  mceVector3D_set(&b, 4, 6, 3);
  EXPECT_EQ(mceVector3D_distance(&a, &b), 5.0f);
  EXPECT_EQ(mceVector3D_distance(&a, &a), 0.0f);
}

}  // namespace
