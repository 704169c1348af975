// The weapon-script records: what each setter fills, and the evaluators on a
// real figure over the 3D engine stand-in (action, action table, frame and
// mesh parts as the stand-in's record shows them) and through a weapon to
// the monster (the hit attempts and the rows marked landed).
#include "hunt/MotionScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/ActionTable.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCActionTable.h"
#include "hunt/Player.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/weapons/TargetMonster.h"
#include "weapons/Weapon.h"

namespace {

using Lines = std::vector<std::string>;

// A record with every field at a value no setter writes, so that what a
// setter leaves alone shows.
MotionScriptParam untouched() {
  // The forward flag has just two values, so it starts true and the move case passes false, which
  // makes that write show as the closing 0.
  MotionScriptParam p;
  p.start = p.length = p.value1 = p.value2 = p.value3 = p.value4 = p.value5 = -7.0f;
  p.number1 = p.number2 = p.number3 = p.number4 = -7;
  p.forward = true;
  return p;
}

// The fields as text: "s l v1 v2 v3 v4 v5 | n1 n2 n3 n4 f".
std::string fields(const MotionScriptParam& p) {
  // Shortens std::to_string's six decimals: "3.900000" becomes "3.9", and "10.000000" becomes
  // "10." and then "10". The decimal point stops the stripping, so the zeros of a whole number are
  // kept.
  auto f = [](float v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
  };
  return f(p.start) + " " + f(p.length) + " " + f(p.value1) + " " + f(p.value2) + " " +
         f(p.value3) + " " + f(p.value4) + " " + f(p.value5) + " | " + std::to_string(p.number1) +
         " " + std::to_string(p.number2) + " " + std::to_string(p.number3) + " " +
         std::to_string(p.number4) + " " + (p.forward ? "1" : "0");
}

// The cases pass rising numbers, so an argument stored in the wrong field shows as a wrong digit
// in that column. The expected texts thus also document which field each argument lands in, which
// the evaluators rely on.
TEST(MotionScriptSetters, EachFillsOnlyItsFields) {
  MotionScript m;
  struct Case {
    const char* what;
    std::function<void(MotionScriptParam*)> set;
    const char* after;
  };
  // The short animation form writes -1 into number 4, where the longer one writes its table
  // number; play takes -1 as keeping the figure's current table. In the effect case 3.9 is stored
  // twice, whole in value 1 and cut to 3 in number 2.
  const Case cases[] = {
      {"animation", [&](MotionScriptParam* p) { m.setAnimationParam(p, 1, 2, 3, 4, 5); },
       "1 2 3 4 -7 -7 -7 | 5 -7 -7 -1 1"},
      {"animation with a table",
       [&](MotionScriptParam* p) { m.setAnimationParam(p, 1, 2, 3, 4, 5, 6); },
       "1 2 3 4 -7 -7 -7 | 5 -7 -7 6 1"},
      {"move", [&](MotionScriptParam* p) { m.setMoveParam(p, 1, 2, 3, 4, false, 5); },
       "1 2 3 4 -7 -7 -7 | 5 -7 -7 -7 0"},
      {"escape move", [&](MotionScriptParam* p) { m.setEscapeMoveParam(p, 1, 2); },
       "1 2 -7 -7 -7 -7 -7 | -7 -7 -7 -7 1"},
      {"invincible", [&](MotionScriptParam* p) { m.setInvincible(p, 1, 2); },
       "1 2 -7 -7 -7 -7 -7 | -7 -7 -7 -7 1"},
      {"zanzou", [&](MotionScriptParam* p) { m.setZanzou(p, 1, 2); },
       "1 2 -7 -7 -7 -7 -7 | -7 -7 -7 -7 1"},
      {"mesh part", [&](MotionScriptParam* p) { m.setDoutekiPolygonParam(p, 1, 11, 0); },
       "1 -7 -7 -7 -7 -7 -7 | 11 0 -7 -7 1"},
      {"hit",
       [&](MotionScriptParam* p) { m.setHitParam(p, 1, 2, 3, 4, 5, 6.5f, 7, 8, 9.5f, 10.5f); },
       "1 2 3 4 6.5 9.5 10.5 | 5 7 8 -7 1"},
      {"cancel", [&](MotionScriptParam* p) { m.setCancelParam(p, 1, 2, 3, 4); },
       "1 -7 4 -7 -7 -7 -7 | 2 3 -7 -7 1"},
      {"use item", [&](MotionScriptParam* p) { m.setUseItem(p, 1, 2); },
       "1 -7 -7 -7 -7 -7 -7 | 2 -7 -7 -7 1"},
      {"stamina", [&](MotionScriptParam* p) { m.setStamina(p, 1, 2); },
       "1 -7 -7 -7 -7 -7 -7 | 2 -7 -7 -7 1"},
      {"vibe", [&](MotionScriptParam* p) { m.setVibeParam(p, 1, 2); },
       "1 -7 -7 -7 -7 -7 -7 | 2 -7 -7 -7 1"},
      {"reset hit", [&](MotionScriptParam* p) { m.setResetHitParam(p, 1, 2); },
       "1 -7 -7 -7 -7 -7 -7 | 2 -7 -7 -7 1"},
      {"cpu escape", [&](MotionScriptParam* p) { m.setCpuEscapeParam(p, 1, 2); },
       "1 -7 -7 -7 -7 -7 -7 | 2 -7 -7 -7 1"},
      {"charge", [&](MotionScriptParam* p) { m.setCharge(p, 1); },
       "1 -7 -7 -7 -7 -7 -7 | -7 -7 -7 -7 1"},
      {"flash", [&](MotionScriptParam* p) { m.setFlash(p, 1); },
       "1 -7 -7 -7 -7 -7 -7 | -7 -7 -7 -7 1"},
      {"escape", [&](MotionScriptParam* p) { m.setEscapeParam(p, 1); },
       "1 -7 -7 -7 -7 -7 -7 | -7 -7 -7 -7 1"},
      {"anten", [&](MotionScriptParam* p) { m.setAnten(p, 1, 2, 3, 4); },
       "1 2 3 4 -7 -7 -7 | -7 -7 -7 -7 1"},
      {"effect: number 2 is the first value truncated",
       [&](MotionScriptParam* p) { m.setEffectParam(p, 1, 2, 3.9f, 4, 5, 6); },
       "1 -7 3.9 4 5 6 -7 | 2 3 -7 -7 1"},
      {"arrow: c and d in tenths, no length",
       [&](MotionScriptParam* p) { m.setArrowParam(p, 1, 2, 3, 40, 50, 6, 7); },
       "1 -7 2 3 4 5 6 | 7 -7 -7 -7 1"},
      {"sound", [&](MotionScriptParam* p) { m.setSEParam(p, 1, 2, 3); },
       "1 -7 -7 -7 -7 -7 -7 | 2 3 -7 -7 1"},
      {"frame jump", [&](MotionScriptParam* p) { m.setFrameJumpParam(p, 1, 2, 3); },
       "1 -7 -7 -7 -7 -7 -7 | 2 3 -7 -7 1"},
      {"change", [&](MotionScriptParam* p) { m.setChangeParam(p, 1, 2, 3); },
       "1 -7 -7 -7 -7 -7 -7 | 2 3 -7 -7 1"},
      {"attack element", [&](MotionScriptParam* p) { m.setAttackElement(p, 12, 3); },
       "12 -7 -7 -7 -7 -7 -7 | 3 -7 -7 -7 1"},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, or the fields written by an earlier setter would pass for
    // writes of this one.
    MotionScriptParam p = untouched();
    c.set(&p);
    EXPECT_EQ(fields(p), c.after) << c.what;
  }
  // A skip has its own record type, so it is checked field by field: the arguments are count,
  // trigger frame and step, and setting them also switches the record on.
  MotionSkipParam skip;
  m.setSkipParam(&skip, 2, 5, 3);
  EXPECT_TRUE(skip.active);
  EXPECT_EQ(skip.count, 2);
  EXPECT_EQ(skip.triggerFrame, 5);
  EXPECT_EQ(skip.step, 3);
}

// A window holds its start but not its end. The two records meet at 10, and that time belongs to
// the second one alone, so no frame is moved twice or left out between them.
TEST(MotionScriptMove, GivesTheSpeedOfTheOpenWindow) {
  MotionScript m;
  MotionScriptParam records[2];
  m.setMoveParam(&records[0], 0, 10, 100, 50, true, 0);
  m.setMoveParam(&records[1], 10, 10, 100, 50, false, 1);
  // (100 / 10) / 10 x (50 / 10) / 10 = 0.5.
  EXPECT_EQ(m.move(2, 0.0f, records), 0.5f);
  EXPECT_EQ(m.move(2, 9.9f, records), 0.5f);
  // The same 0.5 as before, x 1.2 for the number above 0 and negated for backward: -0.6.
  EXPECT_EQ(m.move(2, 10.0f, records), -0.6f) << "number 1 above 0: x 1.2; backward: negative";
  EXPECT_EQ(m.move(2, 20.0f, records), 0.0f) << "outside every window";
  // Backward with number 1 at 0 gives plain -0.5: the sign comes from the flag and the factor 1.2
  // from the number, each without the other.
  m.setMoveParam(&records[0], 0, 10, 100, 50, false, 0);
  EXPECT_EQ(m.move(1, 5.0f, records), -0.5f);
  // With a count of 0 no record is looked at, although the array holds an open window at 5.
  EXPECT_EQ(m.move(0, 5.0f, records), 0.0f);
}

// ---- On a figure ----

class Hunter : public GameFigure {
 public:
  // Empty, so the hunter's action and frame change only through what a test sets and what the
  // script evaluators write.
  void motion() override {}
};

class MotionScriptFigure : public gfxtest::DrawingContextTest {
 protected:
  // Figure slot 0: three parts (ids 10, 11, 12). Action tables 0 and 1 each
  // with animations of 30 and 10 frames.
  void SetUp() override {
    gfxtest::DrawingContextTest::SetUp();
    startDisplay(480, 320, 480, 320, 0);
    // The resource files have to exist before the reads below. The readers take names without
    // number or ending: "skarnh/m" stands for m_00 and m_01, the two animations of one table.
    writeResource("skarnh/f.mcm", writeMcm(gfxtest::sampleModel(3)));
    writeResource("skarnh/m_00.mca", writeMca(gfxtest::sampleAction(30, 2)));
    writeResource("skarnh/m_01.mca", writeMca(gfxtest::sampleAction(10, 1)));
    graphics = new GraphicsMC();
    graphics->initFigures(1);
    // The slots are made before the reads fill them. Both tables are read from the same files, so
    // they have equal lengths and can be told apart by their serials.
    graphics->initActionTables(2);
    ASSERT_EQ(graphics->readFigure(0, "skarnh/f", files()), 0);
    ASSERT_EQ(graphics->readAction(0, "skarnh/m", files()), 0);
    ASSERT_EQ(graphics->readAction(1, "skarnh/m", files()), 0);
    hunter.setGraphics(graphics);
    hunter.setFigure(0);
    hunter.setActionTableNumber(0);
  }
  const mceTestFigureDraw* drawOnce() {
    mceTest_resetRecord();
    hunter.draw();
    const auto draws = records(MCE_REC_DRAW_FIGURE);
    return draws.size() == 1 ? &draws[0]->figure : nullptr;
  }
  uint32_t actionSerial(int table, int index) {
    return mceTest_serial(graphics->getActionTable(table)->getActionTable(index)->getActionTable());
  }

  MotionScript motion;
  Hunter hunter;
};

TEST_F(MotionScriptFigure, PlaySetsTheActionTableAndFrameOfTheOpenWindow) {
  MotionScriptParam records[2];
  motion.setAnimationParam(&records[0], 0, 10, 0, 100, 1);    // keeps table 0
  motion.setAnimationParam(&records[1], 10, 5, 0, 20, 0, 1);  // table 1

  // Time 5 lies in the first window. The figure keeps the computed frame 50 even though action 1
  // has 10 frames; the limit shows in the draw, not in the stored frame.
  EXPECT_EQ(motion.play(&hunter, 2, 5.0f, records), 0);
  EXPECT_EQ(hunter.getActionIndex(), 1);
  EXPECT_EQ(hunter.getFrame(), 50.0f);  // 0 + 5 / 10 x 100
  EXPECT_EQ(hunter.m_iActionTableNumber, 0);
  const mceTestFigureDraw* d = drawOnce();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->actionSerial, actionSerial(0, 1));
  EXPECT_EQ(d->frame, 10.0f) << "posed at the action's last frame";

  // Time 12 is 2 into the second window, whose table number 1 replaces the figure's table. Frame 8
  // lies within the 30 frames of action 0, so it is drawn unchanged.
  EXPECT_EQ(motion.play(&hunter, 2, 12.0f, records), 0);
  EXPECT_EQ(hunter.m_iActionTableNumber, 1);
  EXPECT_EQ(hunter.getActionIndex(), 0);
  EXPECT_EQ(hunter.getFrame(), 8.0f);  // 0 + 2 / 5 x 20
  d = drawOnce();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->actionSerial, actionSerial(1, 0));
  EXPECT_EQ(d->frame, 8.0f);

  // The return value tells a caller whether the script is over: 0 while a window is open, 1 once
  // none is.
  EXPECT_EQ(motion.play(&hunter, 2, 14.9f, records), 0) << "the window holds 14.9";
  EXPECT_EQ(motion.play(&hunter, 2, 15.0f, records), 1) << "but not 15";
  EXPECT_EQ(hunter.getFrame(), 20.0f) << "the last record's last frame";
  EXPECT_EQ(hunter.getActionIndex(), 0);
}

// The records are out of time order on purpose. At 30 both windows are past, and play falls back
// on the last array entry (last frame 100), not on the window that ended latest (last frame 20). A
// script's closing pose therefore depends on the order of its rows.
TEST_F(MotionScriptFigure, PlayPastEveryWindowTakesTheLastRecordNotTheLatest) {
  MotionScriptParam records[2];
  motion.setAnimationParam(&records[0], 10, 5, 0, 20, 0);
  motion.setAnimationParam(&records[1], 0, 10, 0, 100, 1);
  // Frame 3 is a marker that neither record would produce at this time, so a write by play shows,
  // and so does its absence below.
  hunter.setFrame(3.0f);
  EXPECT_EQ(motion.play(&hunter, 2, 30.0f, records), 1);
  EXPECT_EQ(hunter.getFrame(), 100.0f);
  hunter.setFrame(3.0f);
  EXPECT_EQ(motion.play(&hunter, 0, 30.0f, records), 1) << "no records: nothing is set";
  EXPECT_EQ(hunter.getFrame(), 3.0f);
}

// The two times are the current frame's and the previous one's. A part switches when the previous
// time is below the start and the current one has reached it, so a start between two frames is not
// missed and one already passed is not repeated.
TEST_F(MotionScriptFigure, MeshPartsSwitchOnceAsTheTimePassesTheirStart) {
  MotionScriptParam records[2];
  motion.setDoutekiPolygonParam(&records[0], 12, 11, 0);  // hide part 11 at 12
  motion.setDoutekiPolygonParam(&records[1], 12, 10, 1);  // show part 10 at 12
  // Part 10 starts hidden, since showing a part that is already visible would prove nothing.
  hunter.setIndexBufferDrawFlagFromID(10, Figure::kDrawFlagHide, true);
  motion.doutekiPolygon(&hunter, 2, 11.9f, 11.5f, records);
  EXPECT_FALSE(hunter.getIndexBufferDrawFlagFromID(11, 1)) << "not yet";
  // From 11.5 to 12.0 the time reaches the start 12, so both records act in the same call: part 11
  // gets its hide flag and part 10 loses its own.
  motion.doutekiPolygon(&hunter, 2, 12.0f, 11.5f, records);
  EXPECT_TRUE(hunter.getIndexBufferDrawFlagFromID(11, 1));
  EXPECT_FALSE(hunter.getIndexBufferDrawFlagFromID(10, 1));
  const mceTestFigureDraw* d = drawOnce();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->parts[0].appearance.properties & 0x400u, 0x400u);
  EXPECT_EQ(d->parts[1].appearance.properties & 0x400u, 0u) << "part 11 is hidden";
  // Shown again by hand: the next frame does not switch it once more.
  hunter.setIndexBufferDrawFlagFromID(11, Figure::kDrawFlagHide, false);
  // The previous time 12.0 is no longer below the start 12, so the record stays quiet and the
  // change made by hand survives.
  motion.doutekiPolygon(&hunter, 2, 12.5f, 12.0f, records);
  EXPECT_FALSE(hunter.getIndexBufferDrawFlagFromID(11, 1));
}

// The trigger is met by the whole frame: 5.5 and 5.25 both count as frame 5, and 4.5 does not. The
// fraction is carried over the jump, so 5.5 becomes 9.5 and 5.25 becomes 9.25.
TEST_F(MotionScriptFigure, AFrameSkipJumpsItsStepCountTimes) {
  MotionSkipParam skip;
  motion.setSkipParam(&skip, 2, 5, 3);
  hunter.setFrame(4.5f);
  motion.checkSkip(&hunter, &skip, 0);
  EXPECT_EQ(hunter.getFrame(), 4.5f) << "not at the trigger frame";
  hunter.setFrame(5.5f);
  motion.checkSkip(&hunter, &skip, 0);
  EXPECT_EQ(hunter.getFrame(), 9.5f);  // + 3 + 1
  EXPECT_TRUE(skip.active);
  // The frame is put back by hand to meet the trigger a second time, which uses up the count of 2
  // and switches the record off.
  hunter.setFrame(5.25f);
  motion.checkSkip(&hunter, &skip, 0);
  EXPECT_EQ(hunter.getFrame(), 9.25f);
  EXPECT_FALSE(skip.active) << "the count is used up";
  hunter.setFrame(5.0f);
  motion.checkSkip(&hunter, &skip, 0);
  EXPECT_EQ(hunter.getFrame(), 5.0f);
}

// ---- Hits ----

// The hits go through the weapon (a kind's test definition) to the monster
// (tests/weapons/TargetMonster.h), which keeps every damage call; a hit
// attempt shows as one call.
class MotionScriptHits : public ::testing::Test {
 protected:
  void SetUp() override {
    huntlog::clear();
    hunter.setNumber(0);
    // The hit evaluator is handed the weapon alone, so the weapon needs its owner and its target
    // before any pass.
    weapon = hunter.getWeapon();
    weapon->setOwner(&hunter);
    weapon->setTarget(&monster);
    // Rows 0 and 1 are one window (same start, length and bone); row 2
    // another bone of the same time; row 3 a later window.
    motion.setHitParam(&records[0], 0, 10, 3, 50, 4, 1.5f, 1, 7, 2.5f, 0.25f);
    // Differs from row 0 in value 2 (80 for 50), number 2 and hit number, none of which take part
    // in deciding that two rows share a window. The hit numbers 7 to 10 name the rows in the
    // recorded calls.
    motion.setHitParam(&records[1], 0, 10, 3, 80, 4, 1.5f, 0, 8, 2.5f, 0.25f);
    motion.setHitParam(&records[2], 0, 10, 4, 50, 4, 1.5f, 1, 9, 2.5f, 0.25f);
    motion.setHitParam(&records[3], 20, 5, 3, 50, 4, 1.5f, 1, 10, 2.5f, 0.25f);
    // Drops what the wiring above may have logged.
    huntlog::clear();
  }

  // "hit N last L" for each damage call since the last look.
  Lines attempts() {
    // Empties the monster's list as it reads it, so each look shows just the passes since the one
    // before.
    Lines lines;
    for (const DamageCall& call : monster.calls) {
      lines.push_back("hit " + std::to_string(call.hitNumber) + " last " +
                      std::to_string(call.lastFrame ? 1 : 0));
    }
    monster.calls.clear();
    return lines;
  }

  MotionScript motion;
  Player hunter{WEAPON_TYPE_CLAYMORE};
  TargetMonster monster;
  Weapon* weapon = nullptr;
  MotionScriptParam records[4];
};

TEST_F(MotionScriptHits, ALandedHitMarksEveryRowOfItsWindow) {
  // Only the hits of row 0 (hit number 7) land.
  monster.accept = [](const DamageCall& call) { return call.hitNumber == 7; };
  // Raised beforehand so that its clearing at the end of the pass can be seen.
  weapon->setHit(true);
  // Row 0 lands and marks row 1 along with itself, row 2 is tried and refused, and row 3 is not
  // open until 20. Without the shared mark, one swing would strike twice through two rows of the
  // same bone and time.
  motion.hit(weapon, 4, 5.0f, records, 6.0f);
  EXPECT_EQ(attempts(), (Lines{"hit 7 last 0", "hit 9 last 0"}))
      << "row 1 is marked before its turn";
  EXPECT_TRUE(weapon->isHitParam(0));
  EXPECT_TRUE(weapon->isHitParam(1));
  EXPECT_FALSE(weapon->isHitParam(2));
  EXPECT_FALSE(weapon->isHit()) << "cleared after every pass";
  // The next frame: rows 0 and 1 are done, row 2 tries again.
  motion.hit(weapon, 4, 6.0f, records, 7.0f);
  EXPECT_EQ(attempts(), (Lines{"hit 9 last 0"}));
}

TEST_F(MotionScriptHits, TheLastFrameOfAWindowIsSaid) {
  monster.damageAnswer = 0;
  // The last argument is the time of the next frame. Window 0 to 10 no longer holds 10, so the
  // pass at 9 is its last chance; the pass at 5 with 6 to follow was not.
  motion.hit(weapon, 1, 9.0f, records, 10.0f);
  EXPECT_EQ(attempts(), (Lines{"hit 7 last 1"}));
  motion.hit(weapon, 4, 10.0f, records, 11.0f);
  EXPECT_EQ(attempts(), Lines{}) << "no window open at 10";
}

}  // namespace
