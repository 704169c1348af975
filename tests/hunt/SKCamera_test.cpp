// The hunt camera: its set-up by start side and monster, the distance bands,
// every view with positions worked out by hand, the shake, the cut-in
// sequence and the frame flash. The hunter and the monster are the recording
// doubles; their positions are the real figure's.
#include "hunt/SKCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/support/ExpectVector.h"

namespace {

using testsupport::expectVector;
using Type = SKCamera::eCameraMotionType;

class HuntCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerDataManager::m_iBattleMonsterID = 0;
    camera.setPlayer(&player);
    camera.setTarget(&monster);
    camera.setFade(&fade);
    huntlog::clear();
  }
  void TearDown() override { PlayerDataManager::m_iBattleMonsterID = 0; }

  void start(int side, int monsterId = 0) {
    PlayerDataManager::m_iBattleMonsterID = monsterId;
    camera.m_iPlayerIndex = side;
    camera.initialize();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) camera.motion();
  }
  uint32_t fadeAlpha() const { return fade.m_uColor & 0xFFu; }

  Player player{WEAPON_TYPE_SWORD};
  Monster monster;
  Fade fade;
  SKCamera camera;
};

TEST_F(HuntCamera, MadeFollowingWithTheLibraryCameraDefaults) {
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_Follow);
  expectVector(*camera.m_eye, 1, 1, 1);
  expectVector(*camera.m_lookAt, 0, 0, 0);
  expectVector(*camera.m_lastMonsterPosition, 0, 0, 0);
  expectVector(*camera.m_lastLookAt, 0, 0, 0);
  EXPECT_EQ(camera.m_fDistance, 0.0f);
  EXPECT_FALSE(camera.isCounterMode());
  EXPECT_FALSE(camera.isDrawFrame());
  EXPECT_EQ(camera.getFrameAlpha(), 0);
}

TEST_F(HuntCamera, InitializePlacesTheFirstEyeBySideAndTheBandsByMonster) {
  struct Case {
    int side, monster;
    Vector3D eye, lookAt;
    float nearDistance;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, {0, 30, 161}, {0, 30, 35}, 40, "side 0 behind +z"},
      {1, 14, {0, 30, -161}, {0, 30, -35}, 76, "side 1; monster 14 keeps its distance"},
      {2, 15, {-161, 30, 0}, {-35, 30, 0}, 76, "side 2; monster 15 too"},
      {3, 17, {161, 30, 0}, {35, 30, 0}, 76, "side 3; monster 17 too"},
      {3, 16, {161, 30, 0}, {35, 30, 0}, 40, "monster 16 is an ordinary one"},
      {4, 0, {1, 1, 1}, {0, 0, 0}, 40, "another side keeps the library camera's eye"},
      {-1, 0, {1, 1, 1}, {0, 0, 0}, 40, "so does a negative one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SKCamera fresh;
    fresh.setPlayer(&player);
    fresh.setTarget(&monster);
    fresh.setFade(&fade);
    PlayerDataManager::m_iBattleMonsterID = c.monster;
    fresh.m_iPlayerIndex = c.side;
    fresh.initialize();
    expectVector(*fresh.m_eye, c.eye.x, c.eye.y, c.eye.z);
    expectVector(*fresh.m_lookAt, c.lookAt.x, c.lookAt.y, c.lookAt.z);
    EXPECT_EQ(fresh.m_fNearDistance, c.nearDistance);
  }
  start(0);
  EXPECT_EQ(camera.m_fNear, 1.0f);
  EXPECT_EQ(camera.m_fFar, 1000.0f);
  EXPECT_EQ(camera.m_fFieldOfView, 40.21f);
  EXPECT_TRUE(camera.m_bPerspective);
  EXPECT_EQ(camera.m_fMiddleDistance, 76.0f);
  EXPECT_EQ(camera.m_fDistance, 76.0f);
  EXPECT_EQ(camera.m_fFarDistance, 97.06f);
  EXPECT_EQ(camera.m_fNearBand, 70.0f);
  EXPECT_EQ(camera.m_fMiddleBand, 150.0f);
  EXPECT_EQ(camera.m_fFarBand, 250.0f);
  EXPECT_EQ(camera.m_fHeight, 30.0f);
  EXPECT_EQ(camera.m_fNearHeight, 20.0f);
  EXPECT_EQ(camera.m_fMiddleHeight, 30.0f);
  EXPECT_EQ(camera.m_fFarHeight, 100.0f);
  EXPECT_EQ(camera.m_fLookHeight, 20.0f);
}

TEST_F(HuntCamera, CheckDistanceSetsTheBandsDistanceAndEasesTheEndHeights) {
  start(0);
  struct Case {
    float d, height;  // the height before the call
    float distance, heightAfter;
    const char* why;
  };
  const Case cases[] = {
      {110, 30, 58, 25, "middle band, t = 0.5: set at once"},
      {70, 30, 40, 20, "the near band's limit is the middle formula at t = 0"},
      {69.9f, 30, 40, 28, "near band: the height falls by 2"},
      {10, 21, 40, 20, "and stops at the near height"},
      {10, 20, 40, 20, "never below it"},
      {150, 90, 76, 30, "middle band's limit: the far formula at t = 0"},
      {200, 30, 76 + (97.06f - 76) * 0.5f, 65, "far formula, t = 0.5"},
      {250, 30, 97.06f, 32, "far band: the height rises by 2"},
      {400, 99, 97.06f, 100, "and stops at the far height"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    camera.m_fHeight = c.height;
    camera.checkDistance(c.d);
    EXPECT_FLOAT_EQ(camera.m_fDistance, c.distance);
    EXPECT_FLOAT_EQ(camera.m_fHeight, c.heightAfter);
  }
  start(0, 14);
  camera.checkDistance(10);
  EXPECT_EQ(camera.m_fDistance, 76.0f);
}

TEST_F(HuntCamera, FollowMovesTheEyeFiveTowardsItsPlaceBehindTheHunter) {
  start(0);
  player.setPosition(0, 0.2f, 0);
  monster.setPosition(0, 0, 50);
  camera.motion();
  // Monster 50 ahead: near band, distance 40 + 30 behind the hunter, so the
  // eye's place is (0, -70); the eye at (0, 161) moves 5 towards it. Height
  // 30 falls to 28; the look-at is 150 from the eye towards the monster.
  EXPECT_EQ(camera.m_fDistance, 70.0f);
  expectVector(*camera.m_eye, 0, 28, 156, 1e-4f);
  expectVector(*camera.m_lookAt, 0, 20, 6, 1e-4f);
  EXPECT_EQ(camera.m_lastMonsterPosition->x, 0.0f);
  EXPECT_EQ(camera.m_lastMonsterPosition->z, 50.0f);
  EXPECT_NEAR(camera.m_lastLookAt->z, 6.0f, 1e-4f);

  // 231 to go at 5 a frame: 46 more frames bring the eye within 5, and the
  // 47th puts it on its place; the height has eased down to 20.
  frames(45);
  EXPECT_NEAR(camera.m_eye->z, -69.0f, 1e-3f);
  frames(1);
  expectVector(*camera.m_eye, 0, 20, -70, 1e-3f);
  expectVector(*camera.m_lookAt, 0, 20, 80, 1e-3f);
  frames(3);
  expectVector(*camera.m_eye, 0, 20, -70, 1e-3f);
}

TEST_F(HuntCamera, FollowStandsFurtherBackForTheLargeMonsters) {
  start(0, 14);
  player.setPosition(0, 0, 0);
  monster.setPosition(0, 0, 50);
  frames(60);
  expectVector(*camera.m_eye, 0, 20, -106, 1e-3f);
  expectVector(*camera.m_lookAt, 0, 20, 44, 1e-3f);
}

TEST_F(HuntCamera, FollowInTheMiddleBandSetsTheHeightAtOnce) {
  start(2);
  player.setPosition(0, 0, 0);
  monster.setPosition(110, 0, 0);
  camera.motion();
  // Heading 90 to the monster; distance 58 + 30 = 88 behind it at (-88, 0);
  // the eye at (-161, 0) moves 5 towards it; height 25 at once.
  EXPECT_EQ(camera.m_fDistance, 88.0f);
  expectVector(*camera.m_eye, -156, 25, 0, 1e-4f);
  expectVector(*camera.m_lookAt, -6, 20, 0, 1e-4f);
}

TEST_F(HuntCamera, AShakeAlternatesAndDiesDownOnTheEyeHeight) {
  start(0);
  camera.setMotionType(SKCamera::eCameraMotionType_FollowLast);
  camera.shake(3.0f);
  std::vector<float> heights;
  for (int i = 0; i < 7; ++i) {
    camera.motion();
    heights.push_back(camera.m_eye->y);
  }
  // The first frame is even: -3, +2, -2, +1, -1, then the shake is over.
  EXPECT_EQ(heights, (std::vector<float>{27, 32, 28, 31, 29, 30, 30}));
  EXPECT_FALSE(camera.m_bShake);
  // View 1: the eye behind the hunter from the last monster position (the
  // origin: heading 0), distance not recomputed, the look-at kept.
  EXPECT_NEAR(camera.m_eye->x, 0.0f, 1e-4f);
  EXPECT_NEAR(camera.m_eye->z, -76.0f, 1e-4f);
  expectVector(*camera.m_lookAt, 0, 30, 35);
}

TEST_F(HuntCamera, SwingToTargetArrivesAndTurnsIntoFollowing) {
  start(0);
  monster.setPosition(0, 0, 50);
  *camera.m_lookAt = Vector3D{0, 20, 35};
  camera.setMotionType(SKCamera::eCameraMotionType_SwingToTarget);
  camera.motion();
  expectVector(*camera.m_lookAt, 0, 20, 40, 1e-4f);
  expectVector(*camera.m_eye, 0, 30, -76, 1e-4f);
  camera.motion();
  expectVector(*camera.m_lookAt, 0, 20, 45, 1e-4f);
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_SwingToTarget);
  camera.motion();  // 5 away: it arrives
  expectVector(*camera.m_lookAt, 0, 20, 50);
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_Follow);
}

TEST_F(HuntCamera, FollowLookAtCirclesTheLookAtPointAndKeepsIt) {
  start(0);
  monster.setPosition(30, 0, 30);
  *camera.m_lookAt = Vector3D{0, 20, 50};
  camera.setMotionType(SKCamera::eCameraMotionType_FollowLookAt);
  camera.motion();
  // 50 to the look-at: near band, distance 40 without the + 30.
  EXPECT_EQ(camera.m_fDistance, 40.0f);
  expectVector(*camera.m_eye, 0, 28, 156, 1e-4f);
  expectVector(*camera.m_lookAt, 0, 20, 50);
  EXPECT_EQ(camera.m_lastMonsterPosition->x, 30.0f);
}

TEST_F(HuntCamera, TheCounterCutInFadesOutOrbitsAndEndsOnTheMonster) {
  start(0);
  monster.setPosition(0, 0, 0);
  monster.setRotateY(60);
  player.setPosition(5, 0.2f, 5);
  camera.startCounterMode();
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_CounterCutIn);
  EXPECT_TRUE(camera.isCounterMode());
  EXPECT_EQ(camera.m_fCutInLookHeight, 20.0f);
  EXPECT_EQ(camera.m_fCutInEyeHeight, 10.0f);
  EXPECT_EQ(fadeAlpha(), 0u);
  EXPECT_EQ(fade.m_eMode, Fade::eModeRising);
  EXPECT_EQ(fade.m_iStep, 100);
  // The hunter is in counter mode with its interface going.
  EXPECT_TRUE(player.m_bCounterMode);
  EXPECT_TRUE(player.m_bEraseInterface);

  // While the fade to opaque runs the view waits.
  camera.motion();
  expectVector(*camera.m_eye, 0, 30, 161);
  // Then it fades back in and stands 80 from the monster at its heading + 30.
  fade.m_eMode = Fade::eModeIdle;
  camera.motion();
  EXPECT_EQ(fadeAlpha(), 255u);
  EXPECT_EQ(fade.m_eMode, Fade::eModeFalling);
  expectVector(*camera.m_eye, 80, 10, 0, 1e-4f);
  expectVector(*camera.m_lookAt, 0, 20, 0);
  EXPECT_NEAR(camera.m_fOrbitRadius, std::sqrt(6500.0f), 1e-4f);
  EXPECT_FALSE(player.m_bEnableDraw);  // the hunter is hidden for the cut-in

  // Each orbit frame: 0.2 further out, 1.5 degrees round (heading 90 - 1.5).
  camera.motion();
  const float radius = std::sqrt(6500.0f) + 0.2f;
  EXPECT_NEAR(camera.m_eye->x, radius * 0.9996573f, 1e-3f);
  EXPECT_NEAR(camera.m_eye->z, radius * 0.0261769f, 1e-3f);
  EXPECT_EQ(camera.m_eye->y, 10.0f);
  frames(43);
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_CounterCutIn);
  frames(1);  // the 45th orbit frame ends the cut-in
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_EndDirect);
  EXPECT_EQ(fadeAlpha(), 0u);
  EXPECT_EQ(fade.m_eMode, Fade::eModeRising);

  // The end shot: the hunter 60 in front of the monster, the eye 100.
  monster.setRotateY(90);
  camera.motion();
  EXPECT_FALSE(camera.isDrawLine());
  fade.m_eMode = Fade::eModeIdle;
  camera.motion();
  EXPECT_NEAR(player.getPositionX(), 60.0f, 1e-4f);
  EXPECT_EQ(player.getPositionY(), 0.2f);
  EXPECT_NEAR(player.getPositionZ(), 0.0f, 1e-4f);
  expectVector(*camera.m_eye, 100, 30, 0, 1e-4f);
  expectVector(*camera.m_lookAt, 0, 20, 0);
  EXPECT_TRUE(camera.isDrawLine());
  EXPECT_EQ(fade.m_eMode, Fade::eModeFalling);
  camera.motion();  // the fade-in still runs
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_EndDirect);
  fade.m_eMode = Fade::eModeIdle;
  camera.motion();
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_Hold);
  camera.motion();  // the hold keeps eye and look-at
  expectVector(*camera.m_eye, 100, 30, 0, 1e-4f);

  camera.stopCounterMode();
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_Follow);
  EXPECT_FALSE(camera.isCounterMode());
  EXPECT_FALSE(camera.isDrawLine());
}

TEST_F(HuntCamera, TheEndOfACounterEndsThePlayersCounterBetweenTheFades) {
  start(0);
  camera.m_bCounterMode = true;
  camera.drawFrame();
  EXPECT_TRUE(player.m_bJudgeWindow);  // the hunter's judge window opens
  fade.m_eMode = Fade::eModeRising;
  camera.endCounterMode();
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_EndCounter);
  EXPECT_EQ(fadeAlpha(), 0u);
  player.startCounterMode();
  camera.motion();  // waits for the fade
  EXPECT_TRUE(player.m_bCounterMode);
  EXPECT_EQ(camera.getFrameAlpha(), 30);
  fade.m_eMode = Fade::eModeIdle;
  camera.motion();
  EXPECT_FALSE(player.m_bCounterMode);  // the hunter's counter has ended
  EXPECT_EQ(fadeAlpha(), 255u);
  EXPECT_EQ(fade.m_eMode, Fade::eModeFalling);
  EXPECT_EQ(camera.getFrameAlpha(), 60);
  // Next frame: back to following, and the frame flash is skipped.
  const Vector3D eye = *camera.m_eye;
  camera.motion();
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_Follow);
  EXPECT_FALSE(camera.isCounterMode());
  EXPECT_FALSE(camera.isDrawFrame());
  EXPECT_EQ(camera.getFrameAlpha(), 60);
  expectVector(*camera.m_eye, eye.x, eye.y, eye.z);
}

TEST_F(HuntCamera, ACounterShotPlacedByAScriptTurnsIntoFollowingAtOnce) {
  start(0);
  *camera.m_eye = Vector3D{7, 8, 9};
  camera.setMotionType(SKCamera::eCameraMotionType_EndCounter);
  camera.motion();
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_Follow);
  expectVector(*camera.m_eye, 7, 8, 9);
}

TEST_F(HuntCamera, TheFrameFlashRunsTwiceAndStops) {
  start(0);
  camera.setMotionType(SKCamera::eCameraMotionType_Hold);
  camera.drawFrame();
  std::vector<int> alphas;
  for (int i = 0; i < 18; ++i) {
    EXPECT_TRUE(camera.isDrawFrame()) << i;
    camera.motion();
    alphas.push_back(camera.getFrameAlpha());
  }
  EXPECT_EQ(alphas, (std::vector<int>{30, 60, 90, 120, 150, 180, 210, 240, 0, 30, 60, 90, 120, 150,
                                      180, 210, 240, 0}));
  EXPECT_FALSE(camera.isDrawFrame());
  camera.motion();
  EXPECT_EQ(camera.getFrameAlpha(), 0);
  // View 8 does nothing either, but the flash still runs under it.
  camera.setMotionType(SKCamera::eCameraMotionType_None);
  camera.drawFrame();
  camera.motion();
  EXPECT_EQ(camera.getFrameAlpha(), 30);
  expectVector(*camera.m_eye, 0, 30, 161);
}

TEST_F(HuntCamera, FramingClimbsOverTheMonsterFiveAFramePerCoordinate) {
  start(0);
  monster.setPosition(12, 0, 40);
  camera.setMotionType(SKCamera::eCameraMotionType_Framing);
  struct Step {
    int frames;
    Vector3D eye;
  };
  const Step steps[] = {
      {1, {5, 35, 156}},    {2, {12, 45, 146}},  {2, {12, 55, 140}},
      {25, {12, 180, 140}}, {1, {12, 180, 140}},
  };
  for (const Step& s : steps) {
    frames(s.frames);
    expectVector(*camera.m_eye, s.eye.x, s.eye.y, s.eye.z);
    expectVector(*camera.m_lookAt, 12, 0, 40);
  }
}

}  // namespace
