// Vectors, transforms, the rotation orders, placing points, the camera's own
// view and projection arithmetic, and lights as the library sees them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/graphics/ITransformCreater.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/graphics/Transform.h"
#include "engine/graphics/TransformCreaterXYZ.h"
#include "engine/graphics/TransformCreaterZXY.h"
#include "engine/graphics/Vector3D.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

// Cameras and lights, with the library's objects counted.
class SceneDevices : public gfxtest::GraphicsTest {};

using testsupport::expectVector;

TEST(Vector3D, LengthNormaliseDotAndCross) {
  Vector3D a = {3, 0, 4};
  Vector3D b = {0, 4, 0};
  EXPECT_EQ(a.getLength(), 5.0f);
  EXPECT_EQ(a.getLength(&b), std::sqrt(41.0f));
  EXPECT_EQ(a.dot(&b), 0.0f);
  Vector3D c = {1, 2, 3};
  EXPECT_EQ(a.dot(&c), 15.0f);

  a.normalize();
  expectVector(a, 0.6f, 0.0f, 0.8f, 1e-7f);
  Vector3D zero = {0, 0, 0};
  zero.normalize();
  expectVector(zero, 0, 0, 0);

  Vector3D x = {1, 0, 0}, y = {0, 1, 0}, out;
  EXPECT_EQ(x.cross(&y, &out), &out);
  expectVector(out, 0, 0, 1);
  y.cross(&x, &out);
  expectVector(out, 0, 0, -1);
  // The result may be written over an operand.
  Vector3D p = {1, 2, 3}, q = {4, 5, 6};
  p.cross(&q, &p);
  expectVector(p, 2 * 6 - 3 * 5, 3 * 4 - 1 * 6, 1 * 5 - 2 * 4);
}

TEST(Transform, LookAtBuildsTheViewMatrixRowByRow) {
  // From (0, 0, 10) towards the origin: x right, y up, the distance ahead.
  Transform view;
  Vector3D eye = {0, 0, 10}, at = {0, 0, 0}, up = {0, 1, 0};
  view.lookAt(&eye, &at, &up);
  const float expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 10, 1};
  mcetest::expectMatrix(view, expected);
  EXPECT_EQ(view.flags[0], 0);
  EXPECT_EQ(view.flags[1], 1);
  EXPECT_EQ(view.flags[2], 1);
  Vector3D origin = {0, 0, 0}, out;
  view.transVector(&origin, &out);
  expectVector(out, 0, 0, 10);

  // From (10, 0, 0): z = (1, 0, 0), x = up x z = (0, 0, -1), y = (0, 1, 0),
  // so a point at +z lies to the left, 10 ahead.
  Vector3D side = {10, 0, 0};
  view.lookAt(&side, &at, &up);
  const float sideView[16] = {0, 0, -1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 10, 1};
  mcetest::expectMatrix(view, sideView);
  Vector3D point = {0, 0, 5};
  view.transVector(&point);
  expectVector(point, -5, 0, 10);
}

TEST(Transform, ProjectionTakesTheTangentOfTheHalfAngleInTurns) {
  Transform p;
  p.projection(1, 1000, 48, 1.5f);
  // 1 / tan(48 x 1.5 / 360 x 0.5) / 6.2831853 and 1 / tan(48 / 360 x 0.5) / 6.2831853.
  EXPECT_NEAR(p.m[0], 1.58624073f, 1e-6f);
  EXPECT_NEAR(p.m[5], 2.38378632f, 1e-6f);
  EXPECT_NEAR(p.m[10], 1000.0f / 999.0f, 1e-7f);
  EXPECT_NEAR(p.m[14], -1000.0f / 999.0f, 1e-7f);
  EXPECT_EQ(p.m[11], 1.0f);
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 15}) EXPECT_EQ(p.m[i], 0.0f) << i;
  EXPECT_EQ(p.flags[0], 0);
  EXPECT_EQ(p.flags[1], 1);
  EXPECT_EQ(p.flags[2], 1);
}

TEST(Transform, SingleLibraryOperations) {
  Transform t;
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  mcetest::expectMatrix(t, identity);
  t.setTranslate(1, 2, 3);
  Vector3D v = {1, 1, 1};
  t.transVector(&v);
  expectVector(v, 2, 3, 4);
  // The library's turn: a quarter about y takes +z to +x.
  t.setRotateY(0.25f);
  Vector3D z = {0, 0, 1};
  t.transVector(&z);
  expectVector(z, 1, 0, 0);
  // multiply puts the other on the right: it acts first.
  Transform move;
  move.setTranslate(0, 0, 5);
  t.multiply(&move);
  Vector3D origin = {0, 0, 0};
  t.transVector(&origin);
  expectVector(origin, 5, 0, 0);
  t.setInvert();
  Vector3D back = {5, 0, 0};
  t.transVector(&back);
  expectVector(back, 0, 0, 0, 1e-6f);
  t.setScale(2, 3, 4);
  Vector3D s = {1, 1, 1};
  t.transVector(&s);
  expectVector(s, 2, 3, 4);
  t.setIdentity();
  mcetest::expectMatrix(t, identity);
}

TEST(TransformCreater, ProductsInTheirOrder) {
  TransformCreaterXYZ xyz;
  TransformCreaterZXY zxy;
  Vector3D position = {1, 2, 3};
  Transform out;

  // A turn about Y only, then (with scale 1, 1, 2) the scale applied first.
  Vector3D heading = {0, 90, 0};
  Vector3D unit = {1, 1, 1};
  EXPECT_EQ(xyz.create(&position, &heading, &unit, &out), &out);
  Vector3D p = {0, 0, 1};
  out.transVector(&p);
  expectVector(p, 2, 2, 3);
  Vector3D stretch = {1, 1, 2};
  xyz.create(&position, &heading, &stretch, &out);
  Vector3D q = {0, 0, 1};
  out.transVector(&q);
  expectVector(q, 3, 2, 3);

  // Turns of 90 about X and Z: X-Y-Z turns (0, 1, 0) about X first (to +z),
  // which Z leaves; Z-X-Y turns it about Z first (to -x), which X leaves.
  Vector3D xz = {90, 0, 90};
  xyz.create(nullptr, &xz, nullptr, &out);
  Vector3D a = {0, 1, 0};
  out.transVector(&a);
  expectVector(a, 0, 0, 1);
  zxy.create(nullptr, &xz, nullptr, &out);
  Vector3D b = {0, 1, 0};
  out.transVector(&b);
  expectVector(b, -1, 0, 0);

  // Without any argument: the identity, whatever out held.
  out.setTranslate(9, 9, 9);
  xyz.create(nullptr, nullptr, nullptr, &out);
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  mcetest::expectMatrix(out, identity);
}

// Counts its deletions, to show who owns a creater.
class CountingCreater : public TransformCreaterXYZ {
 public:
  explicit CountingCreater(int* deleted) : m_deleted(deleted) {}
  ~CountingCreater() override { ++*m_deleted; }

 private:
  int* m_deleted;
};

TEST(PositionTransformer, PlacesPointsAlongAHeadingAndOwnsItsCreater) {
  int deleted = 0;
  {
    PositionTransformer placer;
    Vector3D base = {1, 0, 1}, out;
    EXPECT_EQ(placer.transformPosition(&base, 0.0f, 10.0f, &out), &out);
    expectVector(out, 1, 0, 11);
    placer.transformPosition(&base, 90.0f, 10.0f, &out);
    expectVector(out, 11, 0, 1);
    placer.transformPosition(&base, 180.0f, -2.0f, &out);  // behind a heading of 180
    expectVector(out, 1, 0, 3);
    Vector3D rotation = {0, 90, 0}, offset = {0, 5, 2};
    placer.transformPosition(&base, &rotation, &offset, &base);  // out over base
    expectVector(base, 3, 5, 1);

    placer.setTransformCreater(new CountingCreater(&deleted));
    placer.setTransformCreater(new CountingCreater(&deleted));
    EXPECT_EQ(deleted, 1);  // the replaced one
  }
  EXPECT_EQ(deleted, 2);  // and the last with the transformer
}

TEST_F(SceneDevices, CameraProjectsThroughItsOwnMatrices) {
  Camera camera;
  // Without a display the size is 0 x 0; the owner sets what it needs.
  EXPECT_EQ(camera.m_fWidth, 0.0f);
  expectVector(*camera.m_eye, 1, 1, 1);
  expectVector(*camera.m_lookAt, 0, 0, 0);
  expectVector(*camera.m_up, 0, 1, 0);
  EXPECT_FALSE(camera.m_bPerspective);
  *camera.m_eye = Vector3D{0, 0, 10};
  camera.m_fNear = 1;
  camera.m_fFar = 1000;
  camera.m_fFieldOfView = 48;
  camera.m_fWidth = 480;
  camera.m_fHeight = 320;

  Vector3D point = {5, 0, 0}, view, projected;
  camera.lookAt(&point, &view);
  expectVector(view, 5, 0, 10);
  camera.projection(&point, &projected);
  // x: 1.5862407 x 5 / 10; depth: (10 - 1) x 1000 / 999 / 10.
  expectVector(projected, 0.79312036f, 0.0f, 0.9009009f, 1e-6f);
}

TEST_F(SceneDevices, LightColoursInBothOrders) {
  Light* ambient = Light::createInstance(Light::eLightTypeAmbient);
  Light* direction = Light::createInstance(1);
  ASSERT_NE(ambient, nullptr);
  ASSERT_NE(direction, nullptr);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_LIGHT), 2);
  EXPECT_EQ(ambient->m_direction, nullptr);
  ASSERT_NE(direction->m_direction, nullptr);
  expectVector(*direction->m_direction, 0, 1, 0);

  // Red 255, green 128, blue 0: the library gets bytes 255, 0, 128, 255 from
  // the top, and the game reads red, green, blue and 255 back.
  ambient->setColorRGBX(static_cast<int>(0xFF8000AAu));
  EXPECT_EQ(mceLight_getColor(ambient->m_light), 0xFF0080FFu);
  EXPECT_EQ(static_cast<uint32_t>(ambient->getColorRGBX()), 0xFF8000FFu);

  direction->setIndensity(12.5f);
  EXPECT_EQ(mceLight_getIntensity(direction->m_light), 12.5f);
  EXPECT_EQ(direction->getIndensity(), 12.5f);

  delete ambient;
  delete direction;
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_LIGHT), 0);
}

}  // namespace
