// Quest 0's monster's script table of the sample pack, run by the hunt's own
// frame-script interpreter: the opening sets the battle flag on its last
// frame at the speed the hunt starts it with, the idle runs out so that the
// next action is chosen, the death holds, every action the behaviour table
// picks ends, and the attacks carry the powers the tuning worked out
// (scr_em_035.fsc and db_em_035.tbl). The frame counts follow the
// interpreter's speed rescaling: a script of length L at speed s ends after
// ((L + 1) * s - 1) / 100 + 1 frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hunt/ScriptTestSupport.h"
#include "tools/skcontent/PlainFiles.h"

namespace {

class SampleMonsterScript : public scripttest::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    std::vector<uint8_t> plain;
    std::string error;
    const std::string name = "skarnh/script/em_035/scr_em_035.dat";
    ASSERT_TRUE(
        content::readBytes(std::string(SK_TEST_CONTENT_DIR) + "/plain/" + name, &plain, &error))
        << error;
    writeResource(name, plain);
    script.getResourceData(String(name.c_str()));
    ASSERT_NE(script.getScriptTable(), nullptr);
  }
  // Frames until the script runs out (its id 0), at most `limit`.
  int framesToEnd(int id, int speed, int limit) {
    script.setSpeed(speed);
    script.setScript(id, true);
    for (int f = 1; f <= limit; ++f) {
      script.script();
      if (script.getCurrentScriptID() == 0) return f;
    }
    return -1;
  }
};

TEST_F(SampleMonsterScript, TheOpeningSetsTheBattleFlagOnItsLastFrameAtTheStartSpeed) {
  // Length 72 at speed 199: last frame (73 * 199 - 1) / 100 = 145; the flag's
  // row at 72 is rescaled to (73 * 199 - 1) / 100 = 145 as well.
  script.setSpeed(199);
  script.setScript(36, true);
  for (int f = 0; f < 145; ++f) {
    script.script();
    ASSERT_EQ(script.getTimerSlot(30), 0) << "frame " << f;
    ASSERT_EQ(script.getCurrentScriptID(), 36) << "frame " << f;
  }
  script.script();
  EXPECT_EQ(script.getTimerSlot(30), 1) << "the clock starts as the opening ends";
  EXPECT_EQ(script.getCurrentScriptID(), 0);
}

TEST_F(SampleMonsterScript, IdleRunsOutDeathHoldsAndEveryActionEnds) {
  struct Case {
    int id;
    int frames;  // the length + 1 at speed 100
    const char* what;
  };
  const Case cases[] = {
      {47, 29, "the idle, so the next action is chosen"},
      {50, 49, "walk"},
      // Each attack ends in 24 frames of standing.
      {51, 65, "bite"},
      {52, 69, "tail sweep"},
      {53, 85, "charge"},
      {54, 61, "roar"},
      {55, 25, "turn"},
      {46, 31, "flinch at a lost division"},
      {3, 51, "the rage's roar"},
      {10, 41, "fall"},
      {16, 97, "paralysis"},
      {19, 121, "daze"},
      {27, 201, "trap"},
      {40, 31, "recovery"},
      {42, 31, "recovery"},
      {45, 41, "the answer"},
      {48, 31, "bomb reaction"},
      {49, 41, "weak strike"},
      {63, 97, "the training dummy"},
      {114, 49, "the tutorial's retreat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(framesToEnd(c.id, 100, 1000), c.frames) << c.id << " " << c.what;
  }
  EXPECT_EQ(framesToEnd(4, 100, 2000), -1) << "the dead monster never stands up";
  EXPECT_EQ(script.getCurrentScriptID(), 4);
}

TEST_F(SampleMonsterScript, AttacksCarryTheTunedPowerAndImpact) {
  // With defence 40 the powers take int(power * 100 / 40) of the hunter's
  // 150 HP: a bite 45, the tail 60, the charge 75; impact 0 would do no
  // damage, and a roar (kind 13) none at all.
  struct Case {
    int id;
    int kind, power, impact;
    int bone;   // an attacking bone whose timer runs in the window
    int frame;  // a frame of the window (from 0)
  };
  const Case cases[] = {
      {51, 0, 18, 30, 21, 16},  // the beak
      {52, 0, 24, 40, 4, 20},   // the tail's tip
      {53, 0, 30, 80, 20, 30},  // the head in the charge
      {54, 13, 0, 1, 20, 20},   // the roar's reach from the head
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    script.setSpeed(100);
    script.setScript(c.id, true);
    for (int f = 0; f <= c.frame; ++f) script.script();
    EXPECT_EQ(script.getHitE(), c.kind);
    EXPECT_EQ(script.getHitF(), c.power);
    EXPECT_EQ(script.getHitG(), c.impact);
    EXPECT_GT(script.getBoneAttackTimer(c.bone), 0);
  }
}

}  // namespace
