// The arena and the replay camera: what each area binds, the hunter put
// back on the bound, the monster's slide along it with its direction kept,
// the animation's wrap, the blackout, the draw; and the replay camera's eye
// and look-at. Positions are worked out by hand in single precision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hunt/Field.h"
#include "hunt/ReplayCamera.h"
#include "tests/hunt/HuntSceneSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using testsupport::expectVector;

// The hunt scene with an arena linked to its hunter, monster and lights. The slots are filled but
// the type is left open: a test calls setType and then initialize, which binds what that area
// uses.
class Arena : public huntscene::HunterTest {
 protected:
  void SetUp() override {
    huntscene::HunterTest::SetUp();
    loadFigure(5, "skarnh/field/test/map", huntscene::arenaModel());
    loadFigure(6, "skarnh/field/test/map_1", huntscene::stoneModel());
    loadAction(3, "skarnh/field/test/map", huntscene::stillAction(30));
    loadAction(4, "skarnh/field/test/map_1", huntscene::stoneAction());
    // Six textures, slots 6 to 11, as many as the area with the largest count binds, FIELD_NUMATI.
    for (int slot = 6; slot <= 11; ++slot) {
      loadTexture(slot, "skarnh/field/test/m" + std::to_string(slot),
                  gfxtest::abgr(200, 200, 200, 255));
    }
    field.setGraphics(graphics);
    field.m_light0 = ambient;
    field.m_light1 = directional;
    field.setPlayer(hunter);
    field.setMonster(&monster);
  }
  void TearDown() override {
    // The field is a member of the fixture and is destroyed only after TearDown, so it lets go of
    // the graphics before the base class takes the scene down.
    field.setGraphics(nullptr);
    huntscene::HunterTest::TearDown();
  }
  // The textures the arena's last draw bound, and whether the second
  // figure drew.
  std::vector<const mceTestFigureDraw*> draws() {
    // The pointers returned lead into the record and hold until the next reset. The arena comes
    // first, the second figure after it.
    mceTest_resetRecord();
    field.draw();
    std::vector<const mceTestFigureDraw*> all;
    for (const mceTestRecord* r : records(MCE_REC_DRAW_FIGURE)) all.push_back(&r->figure);
    return all;
  }

  Field field;
};

TEST_F(Arena, EachAreaBindsItsActionTableTexturesAndSecondFigure) {
  struct AreaCase {
    eField type;
    bool action;
    int textures;
    bool second, secondFlag2;
  };
  // Number 9 lies beyond the nine named areas: it still gets the arena's model, flags and size,
  // but no action table, no textures and no second figure. FIELD_YUKIYAMA is the one named area
  // without an action table.
  const AreaCase cases[] = {
      {FIELD_MORIOKA, true, 4, false, false},  {FIELD_MITURIN, true, 5, false, false},
      {FIELD_SABAKU, true, 4, true, true},     {FIELD_YUKIYAMA, false, 2, true, true},
      {FIELD_NUMATI, true, 6, false, false},   {FIELD_KAZAN, true, 5, false, false},
      {FIELD_TOUGIJOU, true, 4, false, false}, {FIELD_TOU, true, 5, false, false},
      {FIELD_KESSENJOU, true, 4, true, false}, {static_cast<eField>(9), false, 0, false, false},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.type);
    // A new arena for each case, so nothing bound for one area can pass for the next one's.
    Field area;
    area.setGraphics(graphics);
    area.setType(c.type);
    EXPECT_EQ(area.getSize(), 0.0f);
    area.initialize();
    EXPECT_EQ(area.getSize(), 350.0f);
    EXPECT_EQ(area.getModel(), graphics->getFigure(5));
    EXPECT_EQ(area.getActionTable(), c.action ? graphics->getActionTable(3) : nullptr);
    EXPECT_TRUE(area.isFigureFlagEnable(4));
    EXPECT_TRUE(area.isFigureFlagEnable(2));
    EXPECT_EQ(area.hasSecondFigure(), c.second);
    // The second figure is there for every area, and only its model is null where the area has
    // none. Ask hasSecondFigure, not whether this pointer is null.
    Figure* second = area.getSecondFigure();
    EXPECT_TRUE(second->isFigureFlagEnable(4));
    EXPECT_EQ(second->isFigureFlagEnable(2), c.secondFlag2);
    EXPECT_EQ(second->getModel(), c.second ? graphics->getFigure(6) : nullptr);
    mceTest_resetRecord();
    area.draw();
    const auto drawn = records(MCE_REC_DRAW_FIGURE);
    // Fatal, because the lines below index the draws and would read past the end.
    ASSERT_EQ(drawn.size(), c.second ? 2u : 1u);
    EXPECT_EQ(drawn[0]->figure.textureCount, c.textures);
    if (c.second) {
      EXPECT_EQ(drawn[1]->figure.textureCount, 1);
    }
    area.setGraphics(nullptr);
  }
}

// The distance is taken on the ground. At (0, 5, 280) the full length is about 280.04, yet the
// hunter is not moved, so the height does not count. The standing height 0.1 is given only to a
// hunter who is put back.
TEST_F(Arena, TheHunterIsPutBackOnTheBoundAtItsStandingHeight) {
  field.setType(FIELD_MORIOKA);
  field.initialize();
  struct BoundCase {
    const char* what;
    Vector3D at, after;
  };
  // The point (200, 200) is about 282.8 out; on the same heading at 280 both x and z are about
  // 198.
  const float diagonal = 280.0f * std::sin(45.0f * 3.14159265f / 180.0f);
  const BoundCase cases[] = {
      {"exactly 280 away: not moved", {0, 5, 280}, {0, 5, 280}},
      {"280.5 away: back to 280 at 0.1", {0, 5, 280.5f}, {0, 0.1f, 280}},
      {"out along -x", {-300, 0, 0}, {-280, 0.1f, 0}},
      {"out on the diagonal", {200, 2, 200}, {diagonal, 0.1f, diagonal}},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    hunter->setPosition(&c.at);
    field.motion();
    expectVector(*hunter->getPosition(), c.after.x, c.after.y, c.after.z, 1e-3f);
    // Left out for the hunter who stays: the field places nothing in that case, so there is no
    // following to check.
    if (c.at.z != 280.0f) {
      EXPECT_NEAR(hunter->getWeapon()->getPositionX(), c.after.x, 1e-3f) << "the weapon follows";
      EXPECT_NEAR(hunter->getWeapon()->getPositionZ(), c.after.z, 1e-3f);
    }
  }
}

TEST_F(Arena, TheMonsterSlidesAlongTheWallInTheDirectionOfItsFirstContact) {
  field.setType(FIELD_MORIOKA);
  field.initialize();
  monster.m_fBodyCenterOffset = 5.0f;
  monster.m_fBodyRadius = 15.0f;  // the limit is 280 - 20 = 260
  monster.m_positionCopy = new Vector3D{};  // as the monster's initialize makes it (owned)
  // From (0, 3, 250) to (0, 3, 270): the walk leaves the bound at t = 11
  // (z 261); the rest, 9, is an arc of 9 / 1758.4 x 360 degrees, clockwise
  // (the monster's heading against the contact is 0: direction 1).
  *monster.m_positionCopy = Vector3D{0, 3, 250};
  // The copy is where the monster stood before the move and the position is where the move ended.
  // The field needs both, to find where along the way the bound was crossed.
  monster.setPosition(0, 3, 270);
  field.motion();
  // The rest of 9 gives about 1.84 degrees, so on the radius 260 the monster ends near (8.36, 3,
  // 259.87).
  const float arc = 9.0f / 1758.4f * 360.0f * 3.14159265f / 180.0f;
  EXPECT_EQ(monster.getScratch(), 1);
  expectVector(*monster.getPosition(), 260.0f * std::sin(arc), 3, 260.0f * std::cos(arc), 2e-3f);
  // The value of register 27 counts the frames in a row against the wall: 1 now, 2 after the next
  // contact, 0 once inside.
  EXPECT_EQ(monster.getRegister27Value(), 1);
  // The next frame against the wall counts on, the direction kept although
  // this move points the other way.
  *monster.m_positionCopy = Vector3D{10, 0, 255};
  monster.setPosition(-10, 0, 262);
  field.motion();
  EXPECT_EQ(monster.getScratch(), 1);
  EXPECT_EQ(monster.getRegister27Value(), 2);
  // The height is 0 in this move, so the full length equals the distance on the ground.
  EXPECT_NEAR(monster.getPosition()->getLength(), 260.0f, 1e-3f);
  // Inside again: the counter is 0 and the direction stays.
  monster.setPosition(0, 0, 100);
  field.motion();
  EXPECT_EQ(monster.getRegister27Value(), 0);
  EXPECT_EQ(monster.getScratch(), 1);
  // Direction 2 turns the other way.
  monster.setScratch(2);
  *monster.m_positionCopy = Vector3D{0, 3, 250};
  monster.setPosition(0, 3, 270);
  field.motion();
  // The counter was 0 before this contact, yet the 2 set by hand was used, although the same move
  // chose 1 at first. So the scratch value decides whether a direction is kept, not the counter.
  // The result is the first one mirrored in x.
  expectVector(*monster.getPosition(), -260.0f * std::sin(arc), 3, 260.0f * std::cos(arc), 2e-3f);
  // A first contact whose heading is below the contact's takes direction 2.
  monster.setScratch(0);
  *monster.m_positionCopy = Vector3D{0, 0, 250};
  // The scratch value had to go back to 0 for this: a 1 or 2 left there is used as it stands and
  // no new direction is chosen.
  monster.setPosition(-20, 0, 265);
  field.motion();
  EXPECT_EQ(monster.getScratch(), 2);
}

TEST_F(Arena, TheAnimationWrapsAndTheBlackoutDims) {
  field.setType(FIELD_SABAKU);
  field.initialize();
  // The last frame number is still shown, so 30 frames take 31 motions to come round. The second
  // figure's 20 take 21: frame 20 at the 20th call, 0 at the 21st, 9 at the 30th.
  for (int i = 0; i < 30; ++i) field.motion();
  EXPECT_EQ(field.getFrame(), 30.0f);
  EXPECT_EQ(field.getSecondFigure()->getFrame(), 9.0f) << "its own 20 frames: 21 wrapped to 0";
  field.motion();
  EXPECT_EQ(field.getFrame(), 0.0f) << "beyond the last frame: back to 0";
  // Speed 0.25 down to 0.3: 0.75, 0.5, 0.3, then it stays.
  field.anten(0.25f, 0.3f);
  // Flag 4 goes off on both figures with the call itself, before any motion has dimmed the lights.
  EXPECT_FALSE(field.isFigureFlagEnable(4));
  EXPECT_FALSE(field.getSecondFigure()->isFigureFlagEnable(4));
  // From 1.0 in steps of 0.25. The third step would reach 0.25, below the floor, and is held at
  // 0.3.
  const float expected[4] = {0.75f, 0.5f, 0.3f, 0.3f};
  for (float value : expected) {
    field.motion();
    EXPECT_EQ(field.m_fLight0Intensity, value);
    EXPECT_EQ(field.m_fLight1Intensity, value);
  }
  // Reaching the floor does not end the blackout. It runs until endAnten, and until then a new
  // speed and floor are not taken.
  field.anten(0.1f, 0.9f);  // running: ignored
  EXPECT_EQ(field.m_fAntenSpeed, 0.25f);
  EXPECT_EQ(field.m_fLight0Intensity, 0.3f);
  // Only the flags come back. The arena stays at 0.3 until something sets the intensities again.
  field.endAnten();
  EXPECT_TRUE(field.isFigureFlagEnable(4));
  EXPECT_TRUE(field.getSecondFigure()->isFigureFlagEnable(4));
  field.motion();
  EXPECT_EQ(field.m_fLight0Intensity, 0.3f) << "the intensities keep their values";
}

// An area with a second figure, hence two draws. The intensities are set after initialize and
// reach the shared light objects at the draw, where ambient still holds 0.6 afterwards.
TEST_F(Arena, TheDrawBindsTheLightsAtTheirIntensities) {
  field.setType(FIELD_KESSENJOU);
  field.initialize();
  field.m_fLight0Intensity = 0.6f;
  field.m_fLight1Intensity = 0.9f;
  const auto drawn = draws();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->lights[0].intensity, 0.6f);
  EXPECT_EQ(drawn[0]->lights[1].intensity, 0.9f);
  EXPECT_EQ(ambient->getIndensity(), 0.6f);
}

// ---- The replay camera ----

TEST(ReplayCameraTest, MadeAPerspectiveCameraWithoutLinks) {
  ReplayCamera camera;
  EXPECT_EQ(camera.m_fNear, 1.0f);
  EXPECT_EQ(camera.m_fFar, 1000.0f);
  EXPECT_EQ(camera.m_fFieldOfView, 40.21f);
  EXPECT_TRUE(camera.m_bPerspective);
  EXPECT_EQ(camera.m_figureA, nullptr);
  EXPECT_NE(camera.m_transformer, nullptr);
  // The eye stays at the (1, 1, 1) it was made with, so motion can be called before the figures
  // are linked.
  camera.motion();  // nothing without its figures
  expectVector(*camera.m_eye, 1, 1, 1);
}

// The eye stands 100 from the hunter on the side away from the monster, 100 above the hunter's
// height. The look-at point takes the monster's x and z but a fixed height of 10, as the monster
// at height 9 shows.
TEST(ReplayCameraTest, ItChasesTheHunterTowardsTheMonster) {
  struct ChaseCase {
    const char* what;
    Vector3D a, b, eye, look;
  };
  // The heading runs from the monster to the hunter. On the same spot it falls to 0, so the eye
  // goes to +z: 4 + 100 = 104. In the third case it points to -x: 10 - 100 = -90.
  const ChaseCase cases[] = {
      {"the monster 50 ahead", {0, 0, 0}, {0, 0, 50}, {0, 100, -100}, {0, 10, 50}},
      {"on the same spot: heading 0", {3, 2, 4}, {3, 9, 4}, {3, 102, 104}, {3, 10, 4}},
      {"the monster to the +x", {10, 1, 0}, {60, 0, 0}, {-90, 101, 0}, {60, 10, 0}},
  };
  for (const ChaseCase& c : cases) {
    SCOPED_TRACE(c.what);
    Player hunter;
    Player watched;  // any figure will do
    hunter.setPosition(&c.a);
    watched.setPosition(&c.b);
    ReplayCamera camera;
    camera.m_figureA = &hunter;
    camera.m_figureB = &watched;
    camera.motion();
    expectVector(*camera.m_eye, c.eye.x, c.eye.y, c.eye.z, 1e-4f);
    expectVector(*camera.m_lookAt, c.look.x, c.look.y, c.look.z);
  }
}

}  // namespace
