// The HUD's keyframe animations: the UIAnimation tables as the fixture tool
// writes them (scrambled), the rows outside the format, every key type step
// by step with its truncation, the skill-stock rows and their two counters,
// a group coming back after a gap, what starting each slot counts and shows
// even with its layer full, and the drawing of a layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hud/HudTestEnvironment.h"

namespace {

using hudtest::HudTest;

// Eight signed columns, as the animation files are kept.
const char* const kColumns = "columns s2 s2 s2 s2 s2 s2 s2 s2\n";

class HudAnimation : public HudTest {
 protected:
  // Writes the table of a slot and reads it again, as initialize does.
  void table(int slot, const std::string& rows, int layer = 0) {
    writeAnimation(slot, kColumns + rows);
    hud->readAnimationUI(slot, hudtest::animationFiles()[slot], layer);
  }
  SKActionUI::AnimationInstance& instance(int layer, int i) {
    return hud->m_animationInstance[layer][i];
  }
  void start(int slot) { hud->showAnimationUI(static_cast<SKActionUI::eAnimationUI>(slot)); }
  // One step of every animation (the HUD frame's first work).
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) hud->exeAnimationUI();
  }
};

TEST_F(HudAnimation, ReadsHeadersAsKeyZeroAndKeysAfterThemUpToTheEndRow) {
  table(10,
        "9000 7 1 2 3 4 34 8\n"      // group 0: source (1, 2, 3 x 4), texture kind 34
        "0 0 10 100 50 20 30 255\n"  // show
        "5 10 0 0 0 0 0 0\n"         // end
        "9000 0 9 9 9 9 1 0\n"       // group 1
        "3 1 4 0 200 0 0 0\n"        // fade
        "9999 0 0 0 0 0 0 0\n"
        "0 0 99 0 0 0 0 0\n",  // after the end row: not read
        2);
  const SKActionUI::AnimationTable& t = hud->m_animationTable[10];
  EXPECT_EQ(t.layer, 2);
  EXPECT_EQ(t.groupU[0], 1);
  EXPECT_EQ(t.groupV[0], 2);
  EXPECT_EQ(t.groupWidth[0], 3);
  EXPECT_EQ(t.groupHeight[0], 4);
  EXPECT_EQ(t.groupTextureKind[0], 34);
  // Stored as key 0: start column 1, end column 2, values columns 3 to 7.
  EXPECT_EQ(t.keyType[0][0], 9000);
  EXPECT_EQ(t.keyStart[0][0], 7);
  EXPECT_EQ(t.keyEnd[0][0], 1);
  const int header[5] = {2, 3, 4, 34, 8};
  for (int v = 0; v < 5; ++v) EXPECT_EQ(t.keyValue[0][0][v], header[v]) << "value " << v;
  EXPECT_EQ(t.keyType[0][1], 0);
  EXPECT_EQ(t.keyEnd[0][1], 10);
  EXPECT_EQ(t.keyValue[0][1][4], 255) << "value E is column 7";
  EXPECT_EQ(t.keyType[0][2], 5);
  EXPECT_EQ(t.keyType[0][3], -1);
  EXPECT_EQ(t.groupTextureKind[1], 1);
  EXPECT_EQ(t.keyType[1][1], 3);
  EXPECT_EQ(t.keyValue[1][1][1], 200);
  EXPECT_EQ(t.keyType[1][2], -1) << "the end row is not stored";
  for (int g = 2; g < 8; ++g) EXPECT_EQ(t.keyType[g][0], -1);
}

TEST_F(HudAnimation, RowsOutsideTheFormatAreDroppedNotStored) {
  std::string rows = "3 0 1 0 0 0 0 0\n";  // a key before any header
  for (int g = 0; g < 9; ++g) {
    rows += "9000 0 " + std::to_string(g) + " 0 1 1 34 0\n";
    const int keys = g == 0 ? 9 : 1;  // group 0 has nine keys: one too many
    for (int k = 0; k < keys; ++k) rows += "7 0 0 " + std::to_string(k + 1) + " 0 0 0 0\n";
  }
  table(10, rows + "9999 0 0 0 0 0 0 0\n");
  const SKActionUI::AnimationTable& t = hud->m_animationTable[10];
  EXPECT_EQ(t.keyType[0][0], 9000) << "the key before the header was dropped";
  EXPECT_EQ(t.keyValue[0][7][0], 7) << "the header and seven keys fill the group";
  for (int g = 0; g < 8; ++g) EXPECT_EQ(t.groupU[g], g);
  EXPECT_EQ(t.keyType[7][1], 7);
  // The ninth group and the ninth row went nowhere: no table beyond this one
  // changed.
  EXPECT_EQ(hud->m_animationTable[11].keyType[0][0], -1);
}

TEST_F(HudAnimation, AMissingFileShowsNothingButItsStartStillCounts) {
  table(10, "9000 0 0 0 8 8 34 0\n0 0 20 100 100 16 16 255\n9999 0 0 0 0 0 0 0\n");
  removeResource("skarnh/script/player/UIAnimationWeapon.dat");
  hud->readAnimationUI(10, "UIAnimationWeapon", 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(hud->m_animationTable[10].keyType[0][k], -1);
  start(10);
  step();
  EXPECT_TRUE(instance(0, 0).active) << "an animation without an end key keeps its instance";
  for (bool visible : instance(0, 0).visible) EXPECT_FALSE(visible);
  mceTest_resetRecord();
  hud->drawAnimationUI(0);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(HudAnimation, EveryKeyTypeStepByStepWithTruncationTowardZero) {
  table(10,
        "9000 0 10 20 30 40 34 0\n"
        "0 0 9 100 50 20 30 200\n"  // show: at (100, 50), 20 x 30, alpha 200
        "1 2 5 100 50 110 40 0\n"   // move to (110, 40) over 3 frames
        "2 2 5 20 30 30 20 0\n"     // resize to 30 x 20
        "3 6 9 200 100 0 0 0\n"     // fade 200 to 100
        "6 6 9 0 -10 0 0 0\n"       // rotate 0 to -10
        "7 8 9 1 0 0 0 0\n"         // additive from frame 8
        "5 9 0 0 0 0 0 0\n"         // end at 9
        "9999 0 0 0 0 0 0 0\n");
  start(10);
  struct Row {
    int x, y, w, h, alpha, rotation, blend;
    bool active;
  };
  // Frames 0 to 9. 10 / 3 x t truncates: 3, 6, then 10 at the key's end;
  // -10 / 3 x t gives -3, -6 (toward zero), -10.
  const Row rows[] = {
      {100, 50, 20, 30, 200, 0, 0, true},     // 0: shown
      {100, 50, 20, 30, 200, 0, 0, true},     // 1
      {100, 50, 20, 30, 200, 0, 0, true},     // 2: moves start at t = 0
      {103, 47, 23, 27, 200, 0, 0, true},     // 3
      {106, 44, 26, 24, 200, 0, 0, true},     // 4
      {110, 40, 30, 20, 200, 0, 0, true},     // 5: the end values
      {110, 40, 30, 20, 200, 0, 0, true},     // 6: fade and rotate start
      {110, 40, 30, 20, 167, -3, 0, true},    // 7: 200 - 33
      {110, 40, 30, 20, 134, -6, 1, true},    // 8: additive
      {110, 40, 30, 20, 100, -10, 1, false},  // 9: the end key fires
  };
  for (int f = 0; f < 10; ++f) {
    step();
    const SKActionUI::AnimationInstance& a = instance(0, 0);
    EXPECT_EQ(a.x[0], rows[f].x) << "frame " << f;
    EXPECT_EQ(a.y[0], rows[f].y) << "frame " << f;
    EXPECT_EQ(a.width[0], rows[f].w) << "frame " << f;
    EXPECT_EQ(a.height[0], rows[f].h) << "frame " << f;
    EXPECT_EQ(a.alpha[0], rows[f].alpha) << "frame " << f;
    EXPECT_EQ(a.rotation[0], rows[f].rotation) << "frame " << f;
    EXPECT_EQ(a.blendKind[0], rows[f].blend) << "frame " << f;
    EXPECT_EQ(a.active, rows[f].active) << "frame " << f;
    EXPECT_TRUE(a.visible[0]) << "frame " << f;
    EXPECT_EQ(a.u[0], 10);
    EXPECT_EQ(a.sourceHeight[0], 40);
    EXPECT_EQ(a.textureKind[0], 34);
  }
}

TEST_F(HudAnimation, AKeyWhoseEndIsItsStartTakesItsEndValue) {
  table(10,
        "9000 0 0 0 8 8 34 0\n"
        "0 0 5 0 0 10 10 100\n"
        "1 1 1 0 0 60 70 0\n"
        "2 1 1 10 10 40 50 0\n"
        "3 1 1 100 7 0 0 0\n"
        "6 1 1 0 90 0 0 0\n"
        "9999 0 0 0 0 0 0 0\n");
  start(10);
  step(2);
  const SKActionUI::AnimationInstance& a = instance(0, 0);
  EXPECT_EQ(a.x[0], 60);
  EXPECT_EQ(a.y[0], 70);
  EXPECT_EQ(a.width[0], 40);
  EXPECT_EQ(a.height[0], 50);
  EXPECT_EQ(a.alpha[0], 7);
  EXPECT_EQ(a.rotation[0], 90);
}

TEST_F(HudAnimation, AGroupComesBackFromItsShowKeyAfterAGap) {
  table(10,
        "9000 0 0 0 8 8 34 0\n"
        "0 0 5 10 10 8 8 255\n"
        "3 0 5 255 5 0 0 0\n"  // fades to 5 by frame 5
        "0 10 15 20 20 8 8 240\n"
        "9999 0 0 0 0 0 0 0\n");
  start(10);
  step(6);
  EXPECT_EQ(instance(0, 0).alpha[0], 5);
  for (int f = 6; f <= 9; ++f) {
    step();
    EXPECT_FALSE(instance(0, 0).visible[0]) << "frame " << f << " lies in the gap";
  }
  step();
  EXPECT_TRUE(instance(0, 0).visible[0]);
  EXPECT_EQ(instance(0, 0).alpha[0], 240) << "re-initialised from the second show key";
  EXPECT_EQ(instance(0, 0).x[0], 20);
}

TEST_F(HudAnimation, StockSpritesStartedTogetherTakeTheNextStockPlaces) {
  table(11,
        "9000 0 0 0 8 8 34 0\n"
        "0 0 30 10001 0 16 16 255\n"
        "9999 0 0 0 0 0 0 0\n");
  hunter().skillPoint = 2;
  start(11);
  start(11);
  start(11);
  step();
  // (skill points + n) x 18 + 164, y 308.
  EXPECT_EQ(instance(0, 0).x[0], 200);
  EXPECT_EQ(instance(0, 1).x[0], 218);
  EXPECT_EQ(instance(0, 2).x[0], 236);
  EXPECT_EQ(instance(0, 2).y[0], 308);
  step();
  EXPECT_EQ(instance(0, 2).x[0], 236) << "placed once, when the group appears";
}

TEST_F(HudAnimation, SpawnKeysStopOnceTheStockWouldBeFull) {
  table(10, "9000 0 0 0 8 8 34 0\n4 0 0 0 0 0 0 0\n9999 0 0 0 0 0 0 0\n");
  table(11, "9000 0 0 0 8 8 34 0\n0 0 30 0 0 16 16 255\n9999 0 0 0 0 0 0 0\n");
  hunter().skillPoint = 4;
  hunter().skillPointStart = 6;
  start(10);
  start(10);
  start(10);
  step();
  int spawned = 0;
  for (int i = 0; i < 8; ++i) spawned += instance(0, i).active && instance(0, i).slot == 11;
  EXPECT_EQ(spawned, 2) << "4 points + 2 spawned reach the stock of 6";
  step();
  for (int i = 0; i < 8; ++i) spawned -= instance(0, i).active && instance(0, i).slot == 11;
  EXPECT_EQ(spawned, 0) << "a spawn key acts on the step its frame is reached only";
}

TEST_F(HudAnimation, StockMovesAndGainsFollowTheHuntersPoints) {
  table(11,
        "9000 0 0 0 8 8 34 0\n"
        "0 0 9 0 0 16 16 255\n"
        "1 1 5 100 100 10001 0 0\n"  // to the next stock place
        "8 5 0 0 0 0 0 0\n"          // the point is gained on landing
        "9999 0 0 0 0 0 0 0\n");
  hunter().skillPoint = 1;
  start(11);
  step(2);
  // Target ((1 + 1) x 18 + 156, 300) = (192, 300), fixed on frame 1 and kept.
  EXPECT_EQ(instance(0, 0).stockTargetX[0], 192);
  EXPECT_EQ(instance(0, 0).stockTargetY[0], 300);
  hunter().skillPoint = 3;
  step(4);
  EXPECT_EQ(instance(0, 0).x[0], 192) << "the target stays the one fixed at the start";
  EXPECT_EQ(instance(0, 0).y[0], 300);
  EXPECT_EQ(hunter().skillPoint, 4);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sound se 53 130"});

  // A full stock neither gains nor aims beyond its last place.
  hunter().skillPoint = 6;
  start(11);
  step(6);
  EXPECT_EQ(instance(0, 1).stockTargetX[0], 6 * 18 + 156);
  EXPECT_EQ(hunter().skillPoint, 6);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(HudAnimation, StartingASlotCountsItsBonusAndShowsItsCaptionEvenWhenItsLayerIsFull) {
  // A layer-0 animation that never ends fills all eight instances.
  for (int slot = 0; slot < 17; ++slot) table(slot, "9000 0 0 0 8 8 34 0\n9999 0 0 0 0 0 0 0\n");
  for (int i = 0; i < 8; ++i) start(2);
  struct Case {
    int slot;
    int bonus;    // -1: none
    int caption;  // -1: none
  };
  const Case cases[] = {
      {0, 5, 0},    {1, 4, 6},    {2, -1, -1},  {3, -1, 7},   {4, 6, 5},    {5, 6, 5},
      {6, 2, 4},    {7, 1, 3},    {8, 0, 2},    {9, -1, 1},   {10, -1, -1}, {11, -1, -1},
      {12, -1, -1}, {13, -1, -1}, {14, -1, -1}, {15, -1, -1}, {16, -1, -1},
  };
  for (const Case& c : cases) {
    int before[7];
    for (int b = 0; b < 7; ++b) before[b] = hud->m_iActionBonusCount[b];
    hud->m_bEvaluation = false;
    start(c.slot);
    for (int b = 0; b < 7; ++b) {
      EXPECT_EQ(hud->m_iActionBonusCount[b], before[b] + (b == c.bonus ? 1 : 0))
          << "slot " << c.slot << " bonus " << b;
    }
    EXPECT_EQ(hud->m_bEvaluation, c.caption >= 0) << "slot " << c.slot;
    if (c.caption >= 0) {
      EXPECT_EQ(hud->m_iEvaluation, c.caption) << "slot " << c.slot;
      EXPECT_EQ(hud->m_iEvaluationFrames, 30);
    }
  }
  EXPECT_EQ(players[0]->m_bCounterChance, 0) << "slot 8 found no free instance";
  hud->m_animationInstance[0][3].active = false;
  start(8);
  EXPECT_EQ(players[0]->m_bCounterChance, 1);
  EXPECT_EQ(hud->m_animationInstance[0][3].slot, 8);
  // Slots outside the table start nothing and count nothing.
  int total = 0;
  for (int b = 0; b < 7; ++b) total += hud->m_iActionBonusCount[b];
  start(17);
  start(-1);
  for (int b = 0; b < 7; ++b) total -= hud->m_iActionBonusCount[b];
  EXPECT_EQ(total, 0);
}

TEST_F(HudAnimation, ALayerDrawsItsGroupsCentredByTextureKind) {
  graphics->readTexture(3, "hudtest/hud-sheet",
                        ApplicationManager::instance->getLocalize()->getFileSystem());
  table(14,
        "9000 0 10 20 30 40 3 0\n"   // group 0: texture slot 3
        "0 0 9 100 50 25 31 128\n"   // odd sizes: halves truncate
        "6 0 9 45 45 0 0 0\n"        // rotated 45 degrees
        "9000 0 12 14 16 18 1 0\n"   // group 1: the HUD sheet, additive
        "0 0 9 200 100 16 18 300\n"  // alpha 300: its low byte, 44
        "9000 0 0 0 80 60 0 0\n"     // group 2: a caption texture (slot 14 has no row)
        "0 0 9 240 160 40 30 255\n"
        "9999 0 0 0 0 0 0 0\n",
        2);
  start(14);
  step();
  hud->drawAnimationUI(2);
  const std::vector<std::string> expected = {
      hudtest::rect(88, 35, 25, 31, 3, 10, 20, 30, 40, 255, 255, 255, 128, 1, 1, 45.0f),
      hudtest::rect(192, 91, 16, 18, 34, 12, 14, 16, 18, 255, 255, 255, 44, 2, 1),
  };
  EXPECT_EQ(drawn(), expected) << "slot 14 draws its caption group from the empty slot 0";

  // Erased, no animation is drawn at all.
  mceTest_resetRecord();
  hud->eraseUI(40, 10);
  hud->drawAnimationUI(2);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(HudAnimation, CaptionGroupsDrawTheirCaptionTexturesWhole) {
  table(8,
        "9000 0 0 0 80 60 0 0\n0 0 40 240 160 40 30 255\n"
        "9000 0 0 0 80 60 0 0\n0 0 40 240 160 40 30 255\n"
        "9000 0 0 0 80 60 0 0\n0 0 40 240 160 40 30 255\n"
        "9000 0 0 0 80 60 0 0\n0 0 40 240 160 40 30 255\n"
        "9000 0 0 0 80 60 0 0\n0 0 40 240 160 40 30 255\n"
        "9999 0 0 0 0 0 0 0\n");
  start(8);  // caption 2: row 56, 56, 58, 57
  step();
  mceTest_resetRecord();
  hud->drawAnimationUI(0);
  const std::vector<std::string> expected = {
      hudtest::rect(220, 145, 40, 30, 56, 0, 0, 40, 30, 255, 255, 255, 255, 1, 1),
      hudtest::rect(220, 145, 40, 30, 56, 0, 0, 40, 30, 255, 255, 255, 255, 1, 1),
      hudtest::rect(220, 145, 40, 30, 58, 0, 0, 40, 30, 255, 255, 255, 255, 1, 1),
      hudtest::rect(220, 145, 40, 30, 57, 0, 0, 40, 30, 255, 255, 255, 255, 1, 1),
  };
  EXPECT_EQ(drawn(), expected) << "group 4 has no column and draws nothing";
}

}  // namespace
