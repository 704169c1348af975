// The kinds' common frame and drawing pattern: the map icon in the HUD, the
// mesh changes of the break events and of the weak look (read back from the
// stand-in's record of what was drawn), the break event spent, the enraged
// effect, the ground marker, and the shell kinds' extras.
#include "hud/SKActionUI.h"
#include "hunt/Field.h"
#include "monsters/kinds/Quillbeak.h"
#include "monsters/kinds/Quillfang.h"
#include "tests/monsters/kinds/KindTestSupport.h"

namespace monstertest {
namespace {

using Parts = std::set<int>;

class KindFrame : public KindTest {
 protected:
  // The parts the record showed, as the parts hidden.
  Parts hiddenInRecord() {
    const Parts shown = drawnParts();
    Parts hidden;
    for (int part = 0; part < monsterkinds::kMeshParts; ++part) {
      if (shown.count(part) == 0) hidden.insert(part);
    }
    return hidden;
  }
  // The hunt's hand-over and the monster's frame, without the effects'
  // frame (which moves what the monster spawned).
  void monsterFrame() {
    handOverBeforeHunters();
    handOverBeforeMonster();
    kind()->motion();
  }
  // Kept under ground: timer slot 8 keeps the script's gravity off.
  void bury(float y) {
    kind()->setPosition(kind()->getPositionX(), y, kind()->getPositionZ());
    kind()->setTimerSlot(8, 1000);
  }
  void surface() {
    kind()->setPosition(kind()->getPositionX(), 1.0f, kind()->getPositionZ());
    kind()->setTimerSlot(8, 0);
  }
};

// ---- The map icon ----

TEST_F(KindFrame, EveryKindShowsItsMapIconInTheHud) {
  // clang-format off
  const int icons[26] = {1, 5, 6, 3, 3, 1, 5, 3, 1, 3, 6, 3, 3,
                         3, 3, 3, 3, 3, 5, 3, 3, 3, 5, 5, 3, 3};
  // clang-format on
  for (int id = 0; id < 26; ++id) {
    makeKind(id);
    ui.m_iMonsterMapIcon = 99;
    frame();
    EXPECT_EQ(ui.m_iMonsterMapIcon, icons[id]) << id;
  }
}

TEST_F(KindFrame, TheHudsMinimapDrawsTheKindsIconCell) {
  // Grubmaw's icon 5: the cell at ((5 % 4 + 21) x 16, (5 / 4 + 11) x 16) =
  // (352, 192) of the HUD sheet, in units of two texels.
  Field field;
  field.m_fSize = Field::kSize;
  ui.setGraphics(graphics);
  ui.setField(&field);
  ui.setMonster(makeKind(1));
  ui.m_bCoop = true;
  frame();
  mceTest_resetRecord();
  graphics->drawBegin();
  ui.drawMap();
  int icons = 0;
  for (const mceTestRecord* r : records(MCE_REC_DRAW_RECT)) {
    const mceTestRectDraw& d = r->rect;
    if (d.w != 16 || d.h != 16) continue;
    EXPECT_NEAR(d.region.left * 1024.0f, 2.0f * 352.0f, 0.01f);
    EXPECT_NEAR(d.region.top * 256.0f, 2.0f * 192.0f, 0.01f);
    ++icons;
  }
  EXPECT_EQ(icons, 1);
  ui.setMonster(nullptr);
  ui.setField(nullptr);
}

// ---- Break events ----

TEST_F(KindFrame, EachBreakEventChangesTheKindsMeshesOnceAndIsSpent) {
  struct Case {
    int id;
    std::vector<int> events;  // one a frame
    Parts hidden;             // after the last
    const char* why;
  };
  // The parts each fixture model hides at the start are its later looks
  // (tools/fixtures/MonsterKindFixture.cpp): Quillbeak 1-3, Quillfang 1 3
  // 4 5 7 9 11 13, Palewyrm 1 3, the fliers and fire elders 1 3 5, Grubmaw
  // 1 3 5, Shellwarden 1 3 7, Rockling 1, Frostmane 3, Shellmarshal 1 3 5 7,
  // Spikehorn 3, Roarclaw 3 6 7 10 11, Rockmaul 1 2 4, Twinhorn 2 3, Furyape
  // 2 3 7 8, Abyssmaw 2 3 5 7 10 11, Sparkmane none.
  // clang-format off
  const Case cases[] = {
      { 0, {11},     {0, 1, 3},    "Quillbeak: 0 shown, so hide 0, show 2"},
      { 0, {11, 11}, {0, 1},       "then 0 hidden: hide 1, show 3"},
      { 5, {11},     {0, 1, 3},    "QuillbeakAsyu through its base"},
      { 8, {11},     {1, 3, 4, 5, 7, 8, 11, 13}, "Quillfang: 8 shown: hide 8, show 9"},
      { 8, {11, 11}, {1, 2, 3, 5, 7, 8, 11, 13}, "then 2 shown: hide 2, show 4"},
      { 8, {12},     {1, 3, 4, 5, 7, 9, 10, 12}, "hide 10, show 11, hide 12, show 13"},
      { 8, {14},     {1, 3, 4, 5, 6, 9, 11, 13}, "hide 6, show 7"},
      { 3, {11},     {0, 3},       "Palewyrm"},
      { 3, {14},     {1, 2},       ""},
      { 9, {14},     {1, 2},       "PalewyrmAsyu through its base"},
      { 7, {11},     {0, 3, 5},    "Sorvexa"},
      { 7, {12},     {1, 2, 4},    "hide 2, show 3, hide 4, show 5"},
      {12, {12},     {1, 2, 4},    "SorvexaAsyu"},
      {15, {12},     {1, 2, 4},    "Sorvexo"},
      {25, {11},     {0, 3, 5},    "SorvexoKisyo"},
      {19, {11},     {0, 3, 5},    "Emberqueen"},
      {21, {12},     {1, 2, 4},    "Emberking"},
      { 1, {11},     {0, 3, 5},    "Grubmaw"},
      { 1, {12},     {1, 3, 4},    ""},
      { 1, {13},     {1, 2, 5},    ""},
      { 2, {12},     {0, 3, 7},    "Shellwarden"},
      { 2, {13},     {1, 2, 7},    ""},
      { 2, {14},     {1, 3, 6},    ""},
      { 4, {14},     {0},          "Rockling"},
      { 4, {11},     {1},          "an event Rockling does not list changes nothing"},
      { 6, {11},     {2},          "Frostmane"},
      { 6, {13},     {3, 4},       "hide 4 only"},
      {10, {12},     {1, 3, 5, 6}, "Shellmarshal: 6 shown: hide 6, show 7"},
      {10, {12, 12}, {1, 3, 4, 6}, "then 6 hidden: hide 4, show 5"},
      {10, {13},     {1, 2, 5, 7}, "2 shown: hide 2, show 3"},
      {10, {13, 13}, {0, 2, 5, 7}, "then 2 hidden: hide 0, show 1"},
      {10, {14},     {1, 3, 5, 7, 8, 9, 10}, "hide 8, 9 and 10"},
      {11, {11},     {2},          "Spikehorn"},
      {13, {11},     {2, 6, 7, 10, 11}, "Roarclaw"},
      {13, {14},     {3, 6, 7, 8, 9},   "hide 8, 9, show 10, 11"},
      {13, {15},     {3, 4, 5, 10, 11}, "hide 4, 5, show 6, 7"},
      {14, {14},     {0, 4},       "Rockmaul: 0 shown: hide 0, show 1 and 2"},
      {14, {14, 14}, {0, 2, 3},    "then 0 hidden: hide 2 and 3, show 4"},
      {20, {14},     {0, 4},       "RockmaulAsyu"},
      {16, {11},     {0, 3},       "Twinhorn: hide 0, show 2"},
      {16, {11, 11}, {0, 1},       "then hide 1, show 3"},
      {22, {11},     {0, 3, 7, 8}, "Furyape"},
      {22, {13},     {2, 3, 4, 8}, "not enraged: hide 4, show 7"},
      {23, {11},     {0, 3, 5, 7, 10, 11}, "Abyssmaw"},
      {23, {12},     {2, 3, 5, 6, 10, 11}, "6 shown: hide 6, show 7"},
      {23, {14},     {2, 3, 5, 7, 9, 10},  "hide 9, show 11"},
      {23, {15},     {2, 3, 5, 7, 8, 11},  "hide 8, show 10"},
      {18, {11},     {},           "Sparkmane has no break looks"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + ": " + c.why);
    makeKind(c.id);
    for (int event : c.events) {
      kind()->m_iBreakEvent = event;
      frame();
      EXPECT_EQ(kind()->m_iBreakEvent, -1) << "spent in the same frame";
    }
    EXPECT_EQ(hiddenInRecord(), c.hidden);
  }
}

TEST_F(KindFrame, FuryapesArmLookDependsOnTheRage) {
  makeKind(22);
  kind()->m_bEnraged = 1;
  kind()->m_iRageTimer = 1000;
  kind()->m_iBreakEvent = 13;
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{2, 3, 5, 7})) << "enraged: hide 5, show 8";
}

TEST_F(KindFrame, TheShellKindsClearTimerSlot18WithTheirBreakLooks) {
  struct Case {
    int id, event, slot18;
    const char* why;
  };
  const Case cases[] = {
      {2, 12, 0, "Shellwarden's look"},
      {10, 14, 0, "Shellmarshal's"},
      {2, 11, 49, "an event without a look: the slot only counts down"},
      {1, 11, 49, "Grubmaw's look leaves it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    makeKind(c.id);
    kind()->setTimerSlot(18, 50);
    kind()->m_iBreakEvent = c.event;
    frame();
    EXPECT_EQ(kind()->getTimerSlot(18), c.slot18);
  }
}

TEST_F(KindFrame, ShellmarshalStopsBouncingOnceParts8To10AreHidden) {
  Monster* marshal = makeKind(10);
  marshal->setIndexBufferDrawFlagFromID(8, Figure::kDrawFlagHide, true);
  marshal->setIndexBufferDrawFlagFromID(9, Figure::kDrawFlagHide, true);
  frame();
  EXPECT_EQ(marshal->m_bNoBounce, 0) << "part 10 still shown";
  marshal->m_iBreakEvent = 14;
  frame();
  EXPECT_EQ(marshal->m_bNoBounce, 1);
  Monster* warden = makeKind(2);
  warden->m_iBreakEvent = 14;
  frame();
  EXPECT_EQ(warden->m_bNoBounce, 0) << "only Shellmarshal";
}

// ---- The weak look ----

TEST_F(KindFrame, QuillbeaksBreakAndWeakLookGiveTheSameEndInEitherOrder) {
  // Break first: hide 0, show 2; weakened: 0 hidden, so hide 2, show 3.
  Quillbeak* q = static_cast<Quillbeak*>(makeKind(0));
  q->m_iBreakEvent = 11;
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 1, 3}));
  q->m_iHp = 250;  // remaining life at or below row 0 column 4 (300)
  frame();
  EXPECT_TRUE(q->m_bWeakened);
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 1, 2}));
  EXPECT_EQ(q->m_bWeakLookApplied, 1);
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 1, 2})) << "once";

  // Weakened first: hide 0, show 1; the break: 0 hidden, so hide 1, show 3.
  q = static_cast<Quillbeak*>(makeKind(0));
  q->m_iHp = 250;
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 2, 3}));
  q->m_iBreakEvent = 11;
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 1, 2}));

  // Both in one frame: the break's look first, then the weak look.
  q = static_cast<Quillbeak*>(makeKind(0));
  q->m_iHp = 250;
  q->m_iBreakEvent = 11;
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 1, 2}));
}

TEST_F(KindFrame, QuillfangsWeakLookDecidesWhichPartItsSecondBreakReplaces) {
  // Weak look: hide 0, show 1, then 2 shown: hide 2, show 3.
  Quillfang* f = static_cast<Quillfang*>(makeKind(8));
  f->m_iHp = 250;
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 2, 4, 5, 7, 9, 11, 13}));
  // The first event 11 replaces 8 by 9; the second, 2 being hidden, 3 by 5.
  f->m_iBreakEvent = 11;
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 2, 4, 5, 7, 8, 11, 13}));
  f->m_iBreakEvent = 11;
  frame();
  EXPECT_EQ(hiddenInRecord(), (Parts{0, 2, 3, 4, 7, 8, 11, 13}));
}

TEST_F(KindFrame, OnlyTheQuillKindsHaveAWeakLook) {
  for (int id : {5, 3, 22}) {
    SCOPED_TRACE(id);
    makeKind(id);
    frame();  // the opening script hides the later looks
    const Parts before = hiddenInRecord();
    kind()->m_iHp = 250;
    frame();
    EXPECT_TRUE(kind()->m_bWeakened);
    EXPECT_EQ(hiddenInRecord(), id == 5 ? (Parts{0, 2, 3}) : before)
        << "QuillbeakAsyu through its base; the others keep their looks";
  }
}

// ---- The enraged effect ----

TEST_F(KindFrame, TheEnragedEffectPuffsFromTheKindsBoneEveryTenFrames) {
  // clang-format off
  const int bones[26] = {19, 5, 34, 19, 19, 19, 5, 19, 19, 19, 30, 19, 19,
                         19, 19, 19, 19, 19, 5, -1, 19, -1, 5, 5, 19, 19};
  // clang-format on
  for (int id = 0; id < 26; ++id) {
    SCOPED_TRACE(id);
    Monster* monster = makeKind(id);
    frame();
    monster->m_bEnraged = 1;
    monster->m_iRageTimer = 1000;
    std::vector<int> puffs;
    std::set<Effect*> seen;
    for (int f = 1; f <= 25; ++f) {
      monsterFrame();
      for (Effect* effect : spawned(99)) {
        if (!seen.insert(effect).second) continue;
        puffs.push_back(f);
        const Vector3D* centre = monster->getBoneSphere(bones[id])->m_center;
        EXPECT_EQ(effect->getPositionX(), centre->x) << "at the bone's sphere";
        EXPECT_EQ(effect->getPositionY(), centre->y);
        EXPECT_EQ(effect->getPositionZ(), centre->z);
        EXPECT_EQ(effect->m_iTargetBone, bones[id]);
        EXPECT_EQ(effect->getFigureA(), monster);
        EXPECT_EQ(effect->getFigureB(), hunters[monster->m_iTargetIndex]);
      }
      effects->motion();
    }
    EXPECT_EQ(puffs, bones[id] < 0 ? std::vector<int>{} : (std::vector<int>{1, 11, 21}))
        << "none for the fire elders";
  }
}

TEST_F(KindFrame, TheEnragedEffectStopsWithTheRageAndTheCountdownWaitsForTheNext) {
  Monster* monster = makeKind(7);
  monster->m_bEnraged = 1;
  monster->m_iRageTimer = 1000;
  monsterFrame();  // puffs, 9 to go
  EXPECT_EQ(monster->m_iEnragedEffectCountdown, 9);
  for (int f = 0; f < 4; ++f) monsterFrame();
  EXPECT_EQ(monster->m_iEnragedEffectCountdown, 5);
  monster->m_bEnraged = 0;
  for (int f = 0; f < 10; ++f) monsterFrame();
  EXPECT_EQ(monster->m_iEnragedEffectCountdown, 5) << "kept while calm";
  const size_t before = spawned(99).size();
  monster->m_bEnraged = 1;
  for (int f = 0; f < 5; ++f) monsterFrame();
  EXPECT_EQ(spawned(99).size(), before) << "5 more frames before the next puff";
  monsterFrame();
  EXPECT_EQ(spawned(99).size(), before + 1);
}

TEST_F(KindFrame, ABurrowedShellKindPuffsNothingAndSurfacesPuffing) {
  for (int id : {2, 10, 11}) {
    SCOPED_TRACE(id);
    Monster* monster = makeKind(id);
    monster->m_bEnraged = 1;
    monster->m_iRageTimer = 1000;
    bury(-20.0f);
    for (int f = 0; f < 5; ++f) monsterFrame();
    EXPECT_TRUE(monster->m_bBurrowed);
    if (id == 11) {
      // Spikehorn burrows too, but is no shell kind: it puffs below ground.
      EXPECT_EQ(spawned(99).size(), 1u);
      continue;
    }
    EXPECT_TRUE(spawned(99).empty());
    EXPECT_EQ(monster->m_iEnragedEffectCountdown, -5) << "the countdown kept falling";
    surface();
    monsterFrame();
    EXPECT_FALSE(monster->m_bBurrowed);
    EXPECT_EQ(spawned(99).size(), 1u) << "the first frame above ground";
  }
}

TEST_F(KindFrame, ABoneTheModelLacksGivesNoEnragedEffectAndTheFrameGoesOn) {
  // A model of 19 bones: Quillbeak's effect bone 19 has no sphere.
  McmModel model = monsterkinds::kindModel(35);
  model.bones.resize(19);
  for (McmVertex& vertex : model.vertices) {
    if (vertex.bone >= 19) vertex.bone = 0;
  }
  writeResource("skarnh/em/em_035/f_em_035.mcm", writeMcm(model));
  Monster* monster = makeKind(0);
  ASSERT_EQ(monster->getBoneCount(), 19);
  monster->m_bEnraged = 1;
  monster->m_iRageTimer = 1000;
  monster->m_iBreakEvent = 11;
  monsterFrame();
  EXPECT_TRUE(spawned(99).empty());
  EXPECT_EQ(monster->m_iEnragedEffectCountdown, 9) << "the rest of the step ran";
  EXPECT_EQ(monster->m_iBreakEvent, -1);
}

// ---- The ground marker ----

TEST_F(KindFrame, TheMarkerIsDrawnAtTheKindsFactorOfTheMonstersScale) {
  // clang-format off
  const float factors[26] = {2, 1.5f, 2, 2, 2, 2, 1.5f, 2, 2, 2, 2, 2, 2,
                             2, 2, 2, 2, 2, 5, 1.5f, 2, 0, 1.5f, 1.5f, 2, 2};
  // clang-format on
  for (int id = 0; id < 26; ++id) {
    SCOPED_TRACE(id);
    Monster* monster = makeKind(id);
    monster->m_fScale = 1.5f;
    frame();
    drawKind();
    ASSERT_NE(monster->m_groundMarker, nullptr);
    // Emberking leaves the marker as the set-up scaled it: 100 / 300 = 0.
    EXPECT_FLOAT_EQ(monster->m_groundMarker->getScale()->x, 1.5f * factors[id]);
  }
}

TEST_F(KindFrame, TheMarkerOfABurrowedKindIsHiddenWhereItsRowSaysSo) {
  struct Case {
    int id;
    float y;
    float scale;
    const char* why;
  };
  const Case cases[] = {
      {2, -3.0f, 0.0f, "Shellwarden below 0"},
      {6, -3.0f, 1.5f, "Frostmane is not burrowed at -3 (its depth is -5)"},
      {6, -6.0f, 0.0f, "below -5 it is"},
      {23, -6.0f, 0.0f, "Abyssmaw"},
      {13, -1.0f, 0.0f, "Roarclaw"},
      {1, -6.0f, 1.5f, "Grubmaw does not burrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    makeKind(c.id);
    bury(c.y);
    frame();
    drawKind();
    EXPECT_FLOAT_EQ(kind()->m_groundMarker->getScale()->x, c.scale);
  }
  // Surfacing, the marker comes back at twice the monster's scale.
  makeKind(2);
  bury(-3.0f);
  frame();
  surface();
  frame();
  drawKind();
  EXPECT_FLOAT_EQ(kind()->m_groundMarker->getScale()->x, 2.0f);
}

}  // namespace
}  // namespace monstertest
