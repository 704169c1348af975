// What a script reaches outside its figure: the effect and sound slot
// lists, positioned sounds through the hunt's cue layer (a recording sound
// service stands in for the host here), and the counter camera on the real
// hunt camera, frame by frame. Spawning effects through the pool is
// ScriptEffects_test.cpp's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/PositionTransformer.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "tests/hunt/RecordingSound.h"
#include "tests/hunt/ScriptTestSupport.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/support/ExpectVector.h"

namespace {

using scripttest::ScriptTest;
using scripttest::TestScript;
using testsupport::expectVector;
using Lines = std::vector<std::string>;

// ---- Slot lists ----

TEST(ScriptSlots, StartAtTheirDefaults) {
  TestScript script;
  for (int slot = 0; slot < Script::kEffectSlotCount; ++slot) {
    const Script::EffectSlot* e = script.getEffectSlot(slot);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->id, -1);
    EXPECT_EQ(e->figure, -1);
    EXPECT_EQ(e->actionTable, -1);
    EXPECT_EQ(e->texture, -1);
    EXPECT_EQ(e->scriptFile.length(), 0);
    EXPECT_EQ(e->blendMode, -16843010);
    EXPECT_EQ(e->values[0], 0);
    EXPECT_EQ(e->values[1], 0);
    EXPECT_EQ(e->values[2], -1);
    EXPECT_EQ(e->values[3], 0);
    EXPECT_EQ(e->speed, 100);
    EXPECT_EQ(e->loop, 0);
    EXPECT_EQ(e->baseScale, 0.06f);
  }
  for (int slot = 0; slot < Script::kSoundSlotCount; ++slot) {
    const Script::SoundSlot* s = script.getSoundSlot(slot);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->id, -1);
    EXPECT_EQ(s->cue, -1);
    EXPECT_EQ(s->timer, 0);
  }
}

TEST(ScriptSlots, RefuseSlotsOutsideTheLists) {
  TestScript script;
  EXPECT_EQ(script.getEffectSlot(-1), nullptr);
  EXPECT_EQ(script.getEffectSlot(200), nullptr);
  EXPECT_EQ(script.getSoundSlot(-1), nullptr);
  EXPECT_EQ(script.getSoundSlot(150), nullptr);
  EXPECT_EQ(script.getEffectNo(200), -1);
  EXPECT_EQ(script.getEffectNo(-1), -1);
}

TEST(ScriptSlots, CheckNextEffectNoWrapsAtTheEnds) {
  TestScript script;
  script.getEffectSlot(0)->id = 40;
  script.getEffectSlot(10)->id = 41;
  script.getEffectSlot(12)->id = 41;  // a second slot of the same id
  script.getEffectSlot(199)->id = 42;
  EXPECT_EQ(script.getEffectNo(10), 41);
  EXPECT_EQ(script.checkNextEffectNo(41, 5), 15) << "from the first slot with the id";
  EXPECT_EQ(script.checkNextEffectNo(42, 1), 0);
  EXPECT_EQ(script.checkNextEffectNo(40, -1), 199);
  EXPECT_EQ(script.checkNextEffectNo(40, 500), 0) << "past the end gives 0, not a remainder";
  EXPECT_EQ(script.checkNextEffectNo(43, 1), -1) << "an id no slot carries";
}

TEST(ScriptSlots, CopiesEveryEffectFieldAndTheSoundIdsAndCues) {
  TestScript from;
  Script::EffectSlot* e = from.getEffectSlot(7);
  e->id = 77;
  e->figure = 94;
  e->actionTable = 74;
  e->texture = 81;
  e->scriptFile = "ef_fire.dat";
  e->blendMode = 4;
  e->values[2] = 9;
  e->speed = 80;
  e->loop = 1;
  e->baseScale = 0.5f;
  Script::SoundSlot* s = from.getSoundSlot(149);
  s->id = 5;
  s->cue = 60;
  s->timer = 8;
  TestScript to;
  to.getSoundSlot(149)->timer = 3;
  to.copySlotLists(&from);
  const Script::EffectSlot* c = to.getEffectSlot(7);
  EXPECT_EQ(c->id, 77);
  EXPECT_EQ(c->figure, 94);
  EXPECT_EQ(c->actionTable, 74);
  EXPECT_EQ(c->texture, 81);
  EXPECT_STREQ(c->scriptFile.toCharArray(), "ef_fire.dat");
  EXPECT_EQ(c->blendMode, 4);
  EXPECT_EQ(c->values[2], 9);
  EXPECT_EQ(c->speed, 80);
  EXPECT_EQ(c->loop, 1);
  EXPECT_EQ(c->baseScale, 0.5f);
  EXPECT_EQ(to.getSoundSlot(149)->id, 5);
  EXPECT_EQ(to.getSoundSlot(149)->cue, 60);
  EXPECT_EQ(to.getSoundSlot(149)->timer, 3) << "timers are the copy's own";
}

TEST(ScriptSlots, SoundTimersCountDownEachFrame) {
  TestScript script;
  script.getSoundSlot(3)->timer = 2;
  script.getSoundSlot(4)->timer = -1;
  script.runInterpolations();
  EXPECT_EQ(script.getSoundSlot(3)->timer, 1);
  EXPECT_EQ(script.getSoundSlot(4)->timer, -1);
}

// ---- Positioned sounds ----

class ScriptSound : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    cues.setManager(&sound);
    script.m_soundManager = &cues;
    script.m_camera = &camera;
    *camera.m_eye = Vector3D{100, 50, 100};
    script.getSoundSlot(0)->id = 5;
    script.getSoundSlot(0)->cue = 60;
    script.getSoundSlot(1)->id = 5;  // a later slot of the same id is never used
    script.getSoundSlot(1)->cue = 61;
    script.getSoundSlot(2)->id = 6;
    script.getSoundSlot(2)->cue = 3;  // a music cue
    load(
        "1 9 1 0 0 0\n"
        "0 0 19 0 5 3\n");
    ASSERT_TRUE(script.setScript(1, false));
    *script.getWorkPosition() = Vector3D{30, 7, 40};
  }

  RecordingSound sound;
  SKSoundManager cues;
  SKCamera camera;
};

TEST_F(ScriptSound, Command19PlaysTheFirstSlotOnTheGroundPlane) {
  script.script();
  ASSERT_EQ(sound.plays.size(), 1u);
  EXPECT_EQ(sound.plays[0].slot, 60);
  EXPECT_EQ(sound.plays[0].value, 3);
  expectVector(sound.plays[0].source, 30, 0, 40);
  expectVector(sound.plays[0].listener, 100, 0, 100);
  // The service keeps the listener vector itself: it is the script's, still valid.
  ASSERT_NE(sound.listener, nullptr);
  expectVector(*sound.listener, 100, 0, 100);
}

TEST_F(ScriptSound, NothingPlaysWhileMutedOrForAnUnknownIdOrAMusicCue) {
  TestScript muted;
  muted.m_soundManager = &cues;
  muted.getSoundSlot(0)->id = 5;
  muted.getSoundSlot(0)->cue = 60;
  load(
      "1 9 2 0 0 0\n"
      "0 30 32 1 0 0\n"  // mute
      "0 0 19 0 5 3\n");
  muted.getResourceData("skarnh/script/test.dat");
  ASSERT_TRUE(muted.setScript(1, false));
  muted.script();
  EXPECT_TRUE(sound.plays.empty());

  Vector3D at = {1, 2, 3};
  script.addSound(9, 1, &at);
  EXPECT_TRUE(sound.plays.empty());
  EXPECT_EQ(script.getRefusedLookupCount(), 1);
  script.addSound(6, 1, &at);
  EXPECT_TRUE(sound.plays.empty()) << "the cue layer plays no music at a position";
}

// ---- The counter camera ----

class CounterCamera : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    script.m_camera = &camera;
    script.m_actionUI = &ui;
    script.setPositionTransformer(new PositionTransformer());
    script.setCounterFieldOfView(30.0f);
    script.setSaveFieldOfView(40.21f);
    figure.setPosition(10, 0, 20);
    figure.setRotate(0, 90, 0);
    camera.setMotionType(SKCamera::eCameraMotionType_Follow);
  }
  // Command 30 over the duration, with p1 9, the cut frame and cut mode.
  void start(int duration, int cutFrame, int cutMode) {
    load("1 9 1 0 0 0\n0 " + std::to_string(duration) + " 30 9 " + std::to_string(cutFrame) + " " +
         std::to_string(cutMode) + "\n");
    ASSERT_TRUE(script.setScript(1, false));
    script.script();
    huntlog::clear();
  }
  // One frame of the view of the tests: eye offset (0, 10, -50) from the
  // look-at point (5 above the figure), turning 40 degrees, rising 8,
  // reaching 20 further and zooming by -10 over the whole view.
  void step(bool around = false) {
    script.counterCamera(&figure, 0, 10, -50, 0, 5, 0, 40, 8, 20, -10, around);
  }
  void expectView(float x, float y, float z, float fov) {
    expectVector(*camera.m_eye, x, y, z, 1e-3f);
    expectVector(*camera.m_lookAt, 10, 5, 20, 1e-4f);
    EXPECT_NEAR(camera.m_fFieldOfView, fov, 1e-4f);
  }

  // The scene change the HUD started since the last look ("speed kind"),
  // "" for none.
  std::string sceneChange() {
    if (!ui.m_bSeenChange) return "";
    ui.m_bSeenChange = false;
    return std::to_string(ui.m_iSeenChangeSpeed) + " " + std::to_string(ui.m_iSeenChangeKind);
  }

  SKCamera camera;
  SKActionUI ui;
  TestScript figure;
};

TEST_F(CounterCamera, PlacesTheEyeFrameByFrameAndRestoresTheView) {
  start(4, 2, 1);
  EXPECT_EQ(script.getCounterCameraFrames(), 4);
  EXPECT_EQ(script.getCounterCameraParam(), 9);
  // Frame k of 4 turns k x 10 degrees, rises 2k, reaches 5k further and
  // zooms -2.5k; the eye's heading is 180 (the offset points to -z) + the
  // figure's 90 + the turn, so it lies along (sin h, cos h) from the look-at.
  const float kDegrees = 3.14159265358979f / 180.0f;
  const float h[] = {270, 280, 290, 300};
  const float reach[] = {50, 55, 60, 65};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    step();
    EXPECT_EQ(camera.getMotionType(),
              k < 3 ? SKCamera::eCameraMotionType_EndCounter : SKCamera::eCameraMotionType_Follow);
    const float x = 10 + reach[k] * std::sin(h[k] * kDegrees);
    const float z = 20 + reach[k] * std::cos(h[k] * kDegrees);
    if (k < 3) {
      expectView(x, 10 + 2.0f * k, z, 30 - 2.5f * k);
      EXPECT_TRUE(camera.m_bPerspective);
    } else {
      expectVector(*camera.m_eye, x, 16, z, 1e-3f);
      EXPECT_EQ(camera.m_fFieldOfView, 40.21f) << "back to the saved field of view";
    }
    // The cut: at 2 frames left the HUD fades over them (255 / 2).
    EXPECT_EQ(sceneChange(), k == 1 ? "127 1" : "");
  }
  EXPECT_EQ(script.getCounterCameraFrames(), 0);
  EXPECT_EQ(script.getCounterCameraParam(), -1);
  EXPECT_EQ(script.getCounterCameraCutFrame(), -1);
  const Vector3D eye = *camera.m_eye;
  step();  // no frames left: nothing
  expectVector(*camera.m_eye, eye.x, eye.y, eye.z);
}

TEST_F(CounterCamera, CutModeTwoLeavesTheEndToTheHuntCamera) {
  start(2, 0, 2);
  step();
  step();
  EXPECT_EQ(camera.getMotionType(), SKCamera::eCameraMotionType_EndCounter);
  EXPECT_NEAR(camera.m_fFieldOfView, 25.0f, 1e-4f) << "the last zoom stays";
  EXPECT_EQ(sceneChange(), "") << "no fade: the cut mode is not 1";
}

TEST_F(CounterCamera, ACutAtTheLastFrameFadesWithSpeedZero) {
  start(1, 0, 1);
  step();
  EXPECT_EQ(sceneChange(), "0 1");
}

TEST_F(CounterCamera, WithoutTotalFramesThereIsNoProgress) {
  script.setCounterCamera(2, 0, -1, 0);
  step();
  expectView(10 - 50, 10, 20, 30);  // heading 270, the offset's own length
  EXPECT_EQ(script.getCounterCameraFrames(), 1);
}

TEST_F(CounterCamera, AroundTheFigureTheEyeReachesOutFromTheOffset) {
  start(4, -1, 0);
  *camera.m_eye = Vector3D{10, 30, 70};  // straight ahead of the figure: heading 0
  step(true);
  expectView(0, 10, -50, 30);  // the offset's ground point, no reach yet
  // Now seen from the figure the eye lies along (-10, -70): 5 units that way.
  step(true);
  const float length = std::sqrt(5000.0f);
  expectView(5 * -10 / length, 12, -50 + 5 * -70 / length, 27.5f);
}

}  // namespace
