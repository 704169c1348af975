// The hunt's loader step by step: the protocol, what each step reads (tick
// steps read nothing), which slots each set fills, the loading screens, the
// dots by the host's clock, the sound cues, the wiring of the neighbours,
// the drinks, the end of loading and the hand-over, and the drawing of the
// loading screen. The fixture folder holds every file the loader names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/net/INetworkManager.h"
#include "hud/Effect2dto3d.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/Player.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "hunt/SKNetworkManager.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/HuntTestEnvironment.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tools/fixtures/FixtureFile.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"
#include "weapons/Weapon.h"

namespace {

using PDM = PlayerDataManager;
using Lines = std::vector<std::string>;
using hunttest::folderQueries;
using hunttest::soundLog;

// What one load step did.
struct Step {
  // What load() returned: 0 for steps 0 to 43 and 1 for step 44, the last one.
  int result;
  int opens;  // resource opens (every one asks the host for the folder)
  Lines sound;
  Lines log;
};

// A transport that counts the standby marks the hunt sends (channel 3, one
// byte) and takes nothing in.
class StandbyMarks : public INetworkManager {
 public:
  // A send adds one to exactly one of the two counters. A test that finds `other` at 0 therefore
  // knows that whatever went out was a cleared standby mark, and `cleared` is then the number of
  // sends.
  bool sendPacketToAll(unsigned int type, void* data, unsigned int length, eSendMode,
                       INetworkError**) override {
    // The order of the three tests matters: the payload is read last, once the channel and the
    // length of one byte are known to fit. A packet on another channel or of another length counts
    // as `other` without its data being touched.
    const bool clearedMark = type == SKNetworkManager::CHANNEL_STANDBY && length == 1 &&
                             *static_cast<uint8_t*>(data) == 0;
    // Both counters are int members, so the conditional names the member itself and the increment
    // lands in it, not in a copy.
    ++(clearedMark ? cleared : other);
    return true;
  }
  // A send to a single peer is not the standby broadcast, so it counts as `other` whatever it
  // carries.
  bool sendPacket(unsigned int, String, void*, unsigned int, eSendMode, INetworkError**) override {
    ++other;
    return true;
  }
  // Answering false leaves the caller's packet pointer unwritten. To the hunt this looks like a
  // partner who has sent nothing.
  bool popReceivePacketResult(unsigned int, INetworkPacket**) override { return false; }
  bool popChangePeerStateResult(NetworkPeer**) override { return false; }
  bool popMatchFailedResult(INetworkError**) override { return false; }
  void quitMatch() override {}

  int cleared = 0;
  int other = 0;
};

// Drives the loader one step at a time. A test sets the static PlayerDataManager values first,
// then makes the hunt, because makeHunt already takes some of them over (the weapon elements, the
// training flag). It then moves with loadTo, step or stepAt and compares snapshots of the slot
// tables or the images.
class HuntLoading : public hunttest::HuntTest {
 protected:
  // Equip a weapon of the fixture database for the local hunter.
  void equip(int weapon) { PDM::m_iEquipWeapon = weapon; }

  // Runs one load() and reports what that call alone did. The open counter, the sound log and the
  // hunt log are emptied just before the call; without that, the steps passed by loadTo would show
  // up in the result.
  Step step() {
    folderQueries() = 0;
    soundLog().clear();
    huntlog::clear();
    Step s;
    s.result = hunt->load();
    s.opens = folderQueries();
    s.sound = soundLog();
    s.log = huntlog::take();
    return s;
  }
  // Steps until the next one is `next`.
  void loadTo(int next) {
    while (hunt->m_iLoadStep < next) hunt->load();
  }
  // Runs step k and records it; the steps before it run unrecorded. Calls in one test must go
  // upwards: loadTo does nothing if the hunt is already past k, and step() would then run whatever
  // step is current. Afterwards the current step is k + 1, so a plain step() carries on from
  // there. Step 44 is the exception and stays current, so loadTo(45) would loop for ever.
  Step stepAt(int k) {
    loadTo(k);
    return step();
  }

  GraphicsMC* g() { return hunt->getGraphicsMC(); }
  // An empty slot gives an empty name instead of a null access, so a test can also state that a
  // model is not loaded yet.
  std::string figureName(int slot) {
    MCFigure* figure = g()->getFigure(slot);
    return figure != nullptr ? mceTest_figureName(figure->getModel()) : "";
  }
  // The filled figure slots as a set. The sweep ends at slot 293, so its bound, like those of the
  // two sweeps below, has to grow with the table or a higher slot goes unnoticed.
  std::set<int> figures() {
    std::set<int> out;
    for (int slot = 0; slot < 294; ++slot) {
      if (g()->getFigure(slot) != nullptr) out.insert(slot);
    }
    return out;
  }
  std::set<int> actions() {
    std::set<int> out;
    for (int slot = 0; slot < 274; ++slot) {
      if (g()->getActionTable(slot) != nullptr) out.insert(slot);
    }
    return out;
  }
  std::set<int> textures() {
    std::set<int> out;
    for (int slot = 0; slot < 281; ++slot) {
      if (g()->getTexture(slot) != nullptr) out.insert(slot);
    }
    return out;
  }
  // What is in `after` but not in `before`, so the argument order matters. Applied to slots it
  // gives the newly filled ones: a slot that was emptied, or filled again with something else,
  // does not appear.
  static std::set<int> minus(const std::set<int>& after, const std::set<int>& before) {
    std::set<int> out;
    for (int v : after) {
      if (before.count(v) == 0) out.insert(v);
    }
    return out;
  }

  Image* image(int k) { return hunt->m_images[k]; }
  // Place, size, source and sheet of an image as one vector.
  std::vector<int> placed(int k) {
    Image* i = image(k);
    // The order is draw x, y, width, height, then source x, y, then the texture slot. {0, 48, 256,
    // 32, 256, 128, 51} is a 256 x 32 picture drawn at (0, 48), cut from (256, 128) of texture
    // slot 51.
    return {i->m_iDrawX, i->m_iDrawY, i->m_iDrawW,     i->m_iDrawH,
            i->m_iClipX, i->m_iClipY, i->m_iTextureNum};
  }
  // The indices come out in rising order, so the lists the tests expect must be written that way
  // too.
  std::vector<int> shown() {
    std::vector<int> out;
    for (int k = 0; k < StateAction::kImageCount; ++k) {
      if (hunt->m_bShowImage[k]) out.push_back(k);
    }
    return out;
  }
};

// Counts the loader's calls twice: by calling load() directly, where 44 zeros and a 1 are
// expected, and through run(), which does one load step a frame.
TEST_F(HuntLoading, FortyFiveStepsOneACallTheLastReturnsOne) {
  makeHunt();
  std::vector<int> results;
  for (int call = 0; call < 45; ++call) results.push_back(hunt->load());
  std::vector<int> expected(44, 0);
  expected.push_back(1);
  EXPECT_EQ(results, expected);
  EXPECT_EQ(hunt->m_iLoadStep, 44) << "the last step stays the current one";
  // The frame loop: loading ends on the 45th frame, and only there.
  makeHunt();
  // After 44 frames steps 0 to 43 are done and step 44 is current but has not run, so the hunt
  // still counts as loading. The next run() does step 44 and ends it.
  for (int frame = 0; frame < 44; ++frame) hunt->run();
  EXPECT_TRUE(hunt->m_bLoading);
  hunt->run();
  EXPECT_FALSE(hunt->m_bLoading);
  EXPECT_EQ(hunt->m_iLoadStep, 44);
}

// Sorts the 45 steps by whether they open a resource: 15 read, 12 are ticks and the remaining 18
// wire objects, set values or queue cues. Weapon 1 has element 1, so step 7 reads an element set
// here as well.
TEST_F(HuntLoading, TickStepsAndWiringStepsReadNoFile) {
  equip(1);
  makeHunt();
  const std::set<int> ticks = {2, 3, 10, 11, 15, 16, 26, 27, 33, 34, 39, 40};
  // The monster reads its own files as it is set up (steps 20 to 22: its
  // model and tables, its effect list, its sound list), the hunters theirs
  // (steps 23 to 25 and 29): the body, its motions, the player table; step
  // 30 reads the HUD's animation tables and line figure (its initialize).
  const std::set<int> reading = {0, 1, 5, 6, 7, 20, 21, 22, 23, 24, 25, 29, 30, 32, 36};
  for (int k = 0; k < 45; ++k) {
    const Step s = step();
    if (reading.count(k) != 0) {
      EXPECT_GT(s.opens, 0) << "step " << k;
    } else {
      // Ticks are not the only steps to come here. Steps such as 4 and 35 hand cues to the sound
      // manager, yet must open nothing themselves; for the ticks the two checks below ask for
      // silence as well.
      EXPECT_EQ(s.opens, 0) << "step " << k;
    }
    if (ticks.count(k) != 0) {
      EXPECT_EQ(s.sound, Lines{}) << "tick " << k;
      EXPECT_EQ(s.log, Lines{}) << "tick " << k;
    }
  }
}

// Takes the loader's reading steps one by one and pins the exact slots each fills. Between two
// rows nothing may appear: before step 32, for instance, steps 22 to 25, 29 and 30 have opened
// files of their own without filling a slot in these three tables.
TEST_F(HuntLoading, EachSetFillsItsSlotsAndNothingIsReadEarlier) {
  equip(0);  // a hunter without an element: set D alone
  makeHunt();
  loadTo(1);  // past the loading screen's own sheets
  std::set<int> f = figures(), a = actions(), t = textures();
  struct Expected {
    int step;
    std::set<int> figures, actions, textures;
  };
  // clang-format off
  const Expected sets[] = {
      {1, {18, 19, 23, 24, 25, 26, 40, 44}, {14, 15, 19, 20, 21, 23, 38}, {26, 43, 44}},
      {5, {30, 33, 34, 36, 41, 46, 47, 48}, {26, 29, 30, 32, 36, 40, 41, 42}, {}},
      {6, {21, 22, 27, 28, 29, 31, 38, 39, 42, 43, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59},
          {17, 18, 22, 24, 25, 31, 34, 35, 37, 43, 44, 45, 46, 47, 48, 49, 50},
          {24, 25, 27, 28, 30}},
      {7, {32, 45, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 92},
          {13, 28, 39, 51, 52, 53, 54, 55, 56, 57, 59, 64}, {29, 31, 32}},
      {20, {4}, {1}, {4}},          // the monster's model, motions and texture
      {21, {94}, {}, {81}},         // its effect list's figure and texture
      {32, {5}, {}, {6, 7}},        // field 0, first part
      {36, {}, {3}, {8, 9, 41}},    // second part and the minimap
  };
  // clang-format on
  for (const Expected& e : sets) {
    loadTo(e.step);
    // These three checks compare with the snapshot taken after the previous row, so a slot filled
    // by a step between the two rows is reported here and not blamed on step e.step.
    EXPECT_EQ(minus(figures(), f), std::set<int>{}) << "before step " << e.step;
    EXPECT_EQ(minus(actions(), a), std::set<int>{}) << "before step " << e.step;
    EXPECT_EQ(minus(textures(), t), std::set<int>{}) << "before step " << e.step;
    // Taken anew even though the checks above expect no change: after a failure there, the stray
    // slots would otherwise be reported again as part of this step's set.
    f = figures();
    a = actions();
    t = textures();
    step();
    EXPECT_EQ(minus(figures(), f), e.figures) << "figures of step " << e.step;
    EXPECT_EQ(minus(actions(), a), e.actions) << "action tables of step " << e.step;
    EXPECT_EQ(minus(textures(), t), e.textures) << "textures of step " << e.step;
    f = figures();
    a = actions();
    t = textures();
  }
  // The same file in two places.
  EXPECT_EQ(figureName(53), "ef/ef_69");
  // Slots 22 and 53 are both filled by step 6, while 24 and 62 come from steps 1 and 7. Each slot
  // has its own reading of the file, so neither can be dropped as a duplicate.
  EXPECT_EQ(figureName(22), "ef/ef_69");
  EXPECT_EQ(figureName(24), "ef/ef_37");
  EXPECT_EQ(figureName(62), "ef/ef_37");
  EXPECT_EQ(figureName(38), "ef/f_ef_021");
  EXPECT_EQ(figureName(5), "field/morioka/map_00");
  EXPECT_EQ(figureName(6), "") << "field 0 reads one model";
}

// Stops before step 8, when the sets of steps 1, 5, 6 and 7 are in place. The slots named here
// must be filled by then, because the lambda follows the figure pointer without a null test.
TEST_F(HuntLoading, TreatmentsLandOnTheModelJustRead) {
  equip(0);
  makeHunt();
  loadTo(8);
  auto appearance = [&](int slot, int part) {
    mceTestAppearanceState state{};
    mceTest_appearanceState(g()->getFigure(slot)->getAppearance(part)->getHandle(), &state);
    return state;
  };
  // Set B's ef_26 and set D's ef_41 and ef_44 are filtered on unit 0, on
  // every part; ef_25 is not.
  for (int slot : {30, 66, 69}) {
    // Both parts are checked because a treatment applied to the first part alone would pass a test
    // of part 0.
    for (int part = 0; part < 2; ++part) {
      EXPECT_EQ(appearance(slot, part).textureFilter[0][0], 1) << slot;
      EXPECT_EQ(appearance(slot, part).textureFilter[0][1], 1) << slot;
    }
  }
  EXPECT_EQ(appearance(33, 0).textureFilter[0][0], 0);
  // ef_05's colour is reset to white.
  EXPECT_EQ(appearance(31, 0).color[0] & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(HuntLoading, AnElementSetTwoHuntersShareIsReadTwiceItsTablesOnce) {
  // Weapon 9 is a water sword (element 2); the first run has it once, the
  // second twice.
  int opens[2] = {};
  // The two runs differ in hunter 1's weapon alone, so every other resource opened in step 7
  // cancels out in the subtraction at the end.
  for (int run = 0; run < 2; ++run) {
    deleteHunt();
    equip(9);
    PDM::setBattlePlayerWeapon(1, run == 1 ? 9 : 0);
    makeHunt();
    // The elements are known as soon as the hunt is made. The test stops here if the fixture's
    // weapons do not give one water hunter and then two, since the counts below would then mean
    // nothing.
    ASSERT_EQ(hunt->m_iWeaponElement[0], 2);
    ASSERT_EQ(hunt->m_iWeaponElement[1], run == 1 ? 2 : 0);
    opens[run] = stepAt(7).opens;
    for (int slot : {77, 78, 79, 80}) EXPECT_NE(g()->getFigure(slot), nullptr) << slot;
    for (int slot : {67, 68}) EXPECT_NE(g()->getActionTable(slot), nullptr) << slot;
    auto color = [&](int slot) {
      mceTestAppearanceState state{};
      mceTest_appearanceState(g()->getFigure(slot)->getAppearance(0)->getHandle(), &state);
      return state.color[0] & 0xFFFFFFu;
    };
    // Red is in the low byte: 150 is 0x96, 200 is 0xC8 and 255 is 0xFF, which makes 0xFFC896. The
    // mask in the lambda drops the top byte, so alpha takes no part in the comparison.
    const uint32_t blue = 150u | 200u << 8 | 255u << 16;
    EXPECT_EQ(color(77), blue);
    EXPECT_EQ(color(78), blue);
  }
  // The second reading opens the four models again; the two action tables
  // refuse before opening anything.
  EXPECT_EQ(opens[1] - opens[0], 4);
}

// The arena is read in two parts, steps 32 and 36. The snapshot is taken before the first and
// compared after the second, so a row lists the sum of both. Field 9 shows that an id out of range
// reads nothing and still leaves a usable Field object.
TEST_F(HuntLoading, FieldSetsByField) {
  struct Case {
    int field;
    std::set<int> figures, actions, textures;
    const char* why;
  };
  const Case cases[] = {
      {2, {5, 6}, {3, 4}, {6, 7, 8, 9, 10, 41}, "two models"},
      {3, {5, 6}, {3, 4}, {6, 7, 8, 41}, "two models, no texture 9"},
      {4, {5}, {3}, {6, 7, 8, 9, 10, 11, 41}, "textures 6 to 11"},
      {8, {5, 6}, {3, 4}, {6, 7, 8, 9, 10, 41}, "two models, both action tables at the end"},
      {9, {}, {}, {}, "outside 0 to 8: nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    deleteHunt();
    PDM::m_iBattleFieldID = c.field;
    makeHunt();
    loadTo(32);
    const std::set<int> f = figures(), a = actions(), t = textures();
    step();
    const Step last = stepAt(36);
    EXPECT_EQ(minus(figures(), f), c.figures);
    EXPECT_EQ(minus(actions(), a), c.actions);
    EXPECT_EQ(minus(textures(), t), c.textures);
    EXPECT_EQ(hunt->m_field->getSize(), 350.0f) << "every field id builds its arena";
  }
}

TEST_F(HuntLoading, TheFieldsMusicAndAmbience) {
  const char* music[9] = {"b07", "b08", "b09", "b17", "b20", "b19", "b11", "b18", "b11"};
  const char* ambience[9] = {"s018", "s018", "s019", "s023", "s020",
                             "s021", "s019", "s022", "s022"};
  // Runs one past the last entry on purpose. The two tables have nine entries, so they are indexed
  // only under field < 9; field 9 stands for the ids without music.
  for (int field = 0; field <= 9; ++field) {
    deleteHunt();
    PDM::m_iBattleFieldID = field;
    makeHunt();
    hunt->setFieldType(static_cast<eField>(5));  // replaced at step 17
    const Step s = stepAt(17);
    // The type set by hand before the step was 5. Finding the battle field's id here shows that
    // step 17 takes it from PlayerDataManager and overwrites what the hunt held.
    EXPECT_EQ(hunt->m_iFieldType, field);
    if (field < 9) {
      EXPECT_EQ(s.sound,
                (Lines{"readSound(25, iphone_sk_" + std::string(music[field]) + ", wave)",
                       "readSound(29, iphone_sk_" + std::string(ambience[field]) + ", aiff)"}))
          << field;
    } else {
      EXPECT_EQ(s.sound, Lines{}) << "no music for a field outside 0 to 8";
    }
  }
}

// The order inside a step is part of the check, because the lines are compared as a sequence. Cues
// 36, 37 and 39 in step 35 depend on the local weapon, so the list holds for weapon 0; the other
// kinds and elements have their own test below.
TEST_F(HuntLoading, TheCuesOfEachStepInOrder) {
  equip(0);
  makeHunt();
  EXPECT_EQ(stepAt(0).sound, Lines{"release(-1)"}) << "handed to the host's unloading";
  EXPECT_EQ(stepAt(4).sound, Lines{"readSound(28, iphone_sk_b05, wave)"});
  EXPECT_EQ(stepAt(12).sound, (Lines{"release(1)", "release(2)", "release(3)", "release(6)",
                                     "readSound(27, iphone_sk_b06, wave)"}));
  EXPECT_EQ(stepAt(28).sound, Lines{"readSound(26, iphone_sk_b13, wave)"});
  EXPECT_EQ(stepAt(35).sound,
            (Lines{"readSound(34, iphone_sk_s002, wave)", "readSound(35, iphone_sk_s184, aiff)",
                   "readSound(38, iphone_sk_s038, aiff)", "readSound(39, iphone_sk_s048, aiff)",
                   "readSound(36, iphone_sk_s048, aiff)", "readSound(37, iphone_sk_s038, aiff)",
                   "readSound(40, iphone_sk_s053, aiff)", "readSound(41, iphone_sk_s046, aiff)",
                   "readSound(42, iphone_sk_s047, aiff)", "readSound(43, iphone_sk_s039, aiff)",
                   "readSound(44, iphone_sk_s015, aiff)", "readSound(45, iphone_sk_s198, aiff)",
                   "readSound(46, iphone_sk_s197, aiff)", "readSound(47, iphone_sk_s200, aiff)",
                   "readSound(48, iphone_sk_s203, aiff)", "readSound(49, iphone_sk_s204, aiff)",
                   "readSound(50, iphone_sk_s205, aiff)", "readSound(52, iphone_sk_s207, aiff)"}));
  EXPECT_EQ(stepAt(41).sound,
            (Lines{"readSound(30, iphone_sk_s003, aiff)", "readSound(31, iphone_sk_s008, aiff)",
                   "readSound(32, iphone_sk_s005, aiff)", "readSound(51, iphone_sk_s038, aiff)",
                   "readSound(53, iphone_sk_s188, aiff)"}));
  EXPECT_EQ(stepAt(44).sound, Lines{"pushBGM(25, 1)"}) << "the field music starts, looping";
}

TEST_F(HuntLoading, CuesThirtySixToThirtyNineByTheLocalWeapon) {
  struct Case {
    int kind, element;
    const char *cue39, *cue36, *cue37;
  };
  // Cue 39 follows the weapon's kind: s050 for the hammer, s045 for lance and gunlance, s048 for
  // the others. Cues 36 and 37 follow the element, except that with element 0 cue 36 follows the
  // kind as well: s050 for the hammer, s048 for the sword. The last row takes element 9 and gets
  // what element 0 would give.
  const Case cases[] = {
      {WEAPON_TYPE_HAMMER, 0, "s050", "s050", "s038"},
      {WEAPON_TYPE_HAMMER, 2, "s050", "s224", "s232"},
      {WEAPON_TYPE_LANCE, 1, "s045", "s269", "s231"},
      {WEAPON_TYPE_GUNLANCE, 4, "s045", "s271", "s233"},
      {WEAPON_TYPE_BOW, 7, "s048", "s222", "s236"},
      {WEAPON_TYPE_CLAYMORE, 5, "s048", "s035", "s235"},
      {WEAPON_TYPE_TWOSWORD, 6, "s048", "s041", "s237"},
      {WEAPON_TYPE_SWORD, 3, "s048", "s034", "s234"},
      {WEAPON_TYPE_SWORD, 9, "s048", "s048", "s038"},  // an element outside 0 to 7: element 0's
  };
  for (const Case& c : cases) {
    deleteHunt();
    // Hunter 1 becomes the local one, so that index 0 cannot pass by accident for the local
    // hunter.
    PDM::m_iBattlePlayerID = 1;
    makeHunt();
    // The local hunter's weapon chooses; another hunter's does not.
    hunt->m_iWeaponType[0] = WEAPON_TYPE_HAMMER;
    // The values are written over what makeHunt stored, which works because step 35 reads them
    // when it runs. Hunter 0 is a decoy: hammers have s050 as cue 39 in the first two rows, so the
    // bow's s048 can only come from hunter 1.
    hunt->m_iWeaponElement[0] = 1;
    hunt->m_iWeaponType[1] = c.kind;
    hunt->m_iWeaponElement[1] = c.element;
    const Lines sound = stepAt(35).sound;
    // The test has to stop on a shorter list, since entries 3 to 5 are read next. They are cues
    // 39, 36 and 37 in the loader's order, which is not the order of their numbers.
    ASSERT_EQ(sound.size(), 18u);
    EXPECT_EQ(sound[3], "readSound(39, iphone_sk_" + std::string(c.cue39) + ", aiff)") << c.kind;
    EXPECT_EQ(sound[4], "readSound(36, iphone_sk_" + std::string(c.cue36) + ", aiff)") << c.kind;
    EXPECT_EQ(sound[5], "readSound(37, iphone_sk_" + std::string(c.cue37) + ", aiff)") << c.kind;
  }
}

// Everything here is the work of step 0. Monster id 9 is quest 10, so two digits are needed; image
// 14, the three dots and the replay mark stay hidden, though the dots and the mark are already
// placed.
TEST_F(HuntLoading, TheNormalLoadingScreen) {
  equip(4);                     // a lance
  PDM::m_iBattleMonsterID = 9;  // quest number 10
  OptionData::getInstance()->setLanguage(3);
  makeHunt();
  stepAt(0);
  EXPECT_EQ(shown(),
            (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
  EXPECT_EQ(placed(7), (std::vector<int>{0, 0, 480, 320, 0, 0, 49}));
  EXPECT_EQ(placed(8), (std::vector<int>{-136, 0, 480, 80, 0, 320, 36}));
  EXPECT_EQ(placed(9), (std::vector<int>{0, 0, 480, 320, 0, 0, 50}));
  // Source x 256 is the right-hand column of the sheet, and source y 128 is row 4 at 32 a row,
  // counted from 0.
  EXPECT_EQ(placed(10), (std::vector<int>{0, 48, 256, 32, 256, 128, 51}))
      << "id 9: right column, row 4";
  EXPECT_EQ(placed(11), (std::vector<int>{0, 0, 144, 48, 360, 0, 35})) << "languages 2 to 5";
  EXPECT_EQ(placed(12), (std::vector<int>{142, 6, 32, 40, 368, 112, 35})) << "the digit 1";
  // The digits stand 20 apart (142 and 162) although a glyph is 32 wide, so their boxes overlap by
  // 12.
  EXPECT_EQ(placed(13), (std::vector<int>{162, 6, 32, 40, 336, 112, 35})) << "the digit 0";
  EXPECT_EQ(placed(23), (std::vector<int>{384, 0, 96, 24, 144, 168, 48}));
  for (int k = 0; k < 3; ++k) {
    // The dots stand at x 460, 464 and 468. They are placed in step 0 while still hidden; later
    // steps only turn their flags on and off.
    EXPECT_EQ(placed(24 + k), (std::vector<int>{460 + 4 * k, 0, 8, 24, 240, 168, 48}));
  }
  EXPECT_EQ(placed(27), (std::vector<int>{295, 0, 72, 24, 184, 64, 48}));
  // The replay mark blinks by a looping fade of 5 frames, hidden outside replays.
  EXPECT_TRUE(image(27)->m_bLoop);
  EXPECT_EQ(image(27)->m_eFade, Image::FADE_OUT);
  EXPECT_FLOAT_EQ(image(27)->m_fFadeAmount, 0.7f);
  EXPECT_EQ(image(27)->m_iFrame, 5);
  for (int slot : {48, 49, 50, 51}) EXPECT_NE(g()->getTexture(slot), nullptr) << slot;
}

TEST_F(HuntLoading, QuestNumbersByLanguageAndKind) {
  struct Case {
    int monster, language;
    bool extra;
    std::vector<int> twelve, thirteen, fourteen;  // empty: hidden
    std::vector<int> label;
    const char* why;
  };
  // A normal quest number is the monster id plus 1, so id 8 needs one glyph and id 9 two.
  // Languages 0 and 1 move the digits left by 28: 142 becomes 114 and 162 becomes 134. An extra
  // quest has two numbers, four to a group: id 25 gives 25 / 4 + 1 = 7 and 25 % 4 + 1 = 2. Image
  // 14 stands between them at x 82 and has the same source in both rows. There the language moves
  // nothing.
  const Case cases[] = {
      {8,
       3,
       false,
       {142, 6, 32, 40, 464, 152, 35},
       {},
       {},
       {0, 0, 144, 48, 360, 0, 35},
       "quest 9: one glyph"},
      {8,
       1,
       false,
       {114, 6, 32, 40, 464, 152, 35},
       {},
       {},
       {0, 0, 144, 48, 216, 0, 35},
       "languages 0 and 1 stand 28 further left"},
      {9,
       0,
       false,
       {114, 6, 32, 40, 368, 112, 35},
       {134, 6, 32, 40, 336, 112, 35},
       {},
       {0, 0, 144, 48, 216, 0, 35},
       "quest 10 in Japanese"},
      {25,
       1,
       true,
       {50, 6, 32, 40, 176, 456, 39},
       {112, 6, 32, 40, 176, 416, 39},
       {82, 6, 32, 40, 272, 456, 39},
       {2, 6, 48, 40, 112, 376, 39},
       "extra 7-2"},
      {0,
       3,
       true,
       {50, 6, 32, 40, 144, 416, 39},
       {112, 6, 32, 40, 144, 416, 39},
       {82, 6, 32, 40, 272, 456, 39},
       {2, 6, 48, 40, 112, 376, 39},
       "extra 1-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    deleteHunt();
    PDM::m_iBattleMonsterID = c.monster;
    PDM::m_bExtraMode = c.extra;
    OptionData::getInstance()->setLanguage(c.language);
    makeHunt();
    stepAt(0);
    EXPECT_EQ(placed(11), c.label);
    EXPECT_TRUE(hunt->m_bShowImage[12]);
    EXPECT_EQ(placed(12), c.twelve);
    // An empty vector in the row means the picture must be hidden. Its place is then not compared,
    // because a hidden image may hold any values.
    EXPECT_EQ(hunt->m_bShowImage[13], !c.thirteen.empty());
    if (!c.thirteen.empty()) {
      EXPECT_EQ(placed(13), c.thirteen);
    }
    EXPECT_EQ(hunt->m_bShowImage[14], !c.fourteen.empty());
    if (!c.fourteen.empty()) {
      EXPECT_EQ(placed(14), c.fourteen);
    }
  }
}

TEST_F(HuntLoading, WeaponHintsByTheLocalWeaponsClass) {
  struct Case {
    int weapon;
    // Pair k is the source position of image 15 + k. Read against the first row, a class shows
    // what it replaces: weapon 1 differs in pair 5 alone, image 20, whose y goes from 32 to 128.
    // Pair 1, image 16, is the same in every row.
    int sources[8][2];
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      {8, {{0, 160}, {0, 64}, {0, 0}, {0, 32}, {136, 0}, {136, 32}, {72, 480}, {144, 192}}, "defaults"},
      {0, {{48, 160}, {0, 64}, {0, 96}, {0, 32}, {136, 0}, {136, 32}, {72, 480}, {176, 192}}, "class 1"},
      {1, {{0, 160}, {0, 64}, {0, 0}, {0, 32}, {136, 0}, {136, 128}, {72, 480}, {144, 192}}, "class 2: image 20 only"},
      {2, {{96, 160}, {0, 64}, {0, 0}, {0, 128}, {136, 96}, {136, 128}, {72, 480}, {208, 192}}, "class 3"},
      {3, {{0, 208}, {0, 64}, {0, 0}, {0, 128}, {136, 96}, {136, 32}, {72, 480}, {176, 192}}, "class 4"},
      {4, {{48, 208}, {0, 64}, {0, 0}, {0, 32}, {136, 0}, {136, 128}, {0, 480}, {176, 224}}, "class 5"},
      {5, {{48, 208}, {0, 64}, {0, 0}, {0, 32}, {136, 0}, {136, 128}, {0, 480}, {176, 224}}, "class 6 as 5"},
      {6, {{96, 208}, {0, 64}, {0, 96}, {0, 32}, {136, 96}, {136, 32}, {72, 480}, {208, 224}}, "class 7"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    deleteHunt();
    equip(c.weapon);
    makeHunt();
    stepAt(0);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(image(15 + k)->m_iClipX, c.sources[k][0]) << 15 + k;
      EXPECT_EQ(image(15 + k)->m_iClipY, c.sources[k][1]) << 15 + k;
    }
    // The bow's image 17 stands on image 18's place; every other class keeps it.
    EXPECT_EQ(image(17)->m_iDrawX, c.weapon == 6 ? 344 : 208);
    // The class chooses where image 21 is cut from, {72, 480} or {0, 480}, but not the sheet,
    // which is slot 51 for each of these weapons.
    EXPECT_EQ(image(21)->m_iTextureNum, 51);
  }
}

TEST_F(HuntLoading, TheTrainingAndReplayLoadingScreens) {
  PDM::m_bTutorialFlag = true;
  // Together with the tutorial flag, category 4 makes this a training-weapon hunt. Both must be
  // set before makeHunt, which settles m_bTrainingWeapon.
  PDM::m_iTrainingCategory = 4;
  makeHunt();
  ASSERT_TRUE(hunt->m_bTrainingWeapon);
  stepAt(0);
  EXPECT_EQ(shown(), (std::vector<int>{7, 9, 23})) << "no banner, number or hints";
  EXPECT_EQ(placed(9), (std::vector<int>{0, 0, 273, 320, 0, 0, 50}));
  EXPECT_EQ(placed(23), (std::vector<int>{384, 0, 96, 24, 144, 168, 48}))
      << "the training screen reads UI-17 and places images 23 to 27 too";
  EXPECT_NE(g()->getTexture(48), nullptr);
  // Slot 51 holds the sheet of the banner and the hints. This screen shows neither, so the sheet
  // is not read.
  EXPECT_EQ(g()->getTexture(51), nullptr);

  deleteHunt();
  // The flag is static and outlives the deleted hunt. Left on, it would turn the replay half into
  // another training screen.
  PDM::m_bTutorialFlag = false;
  PDM::m_bReplay = true;
  makeHunt();
  stepAt(0);
  EXPECT_TRUE(hunt->m_bShowImage[27]);
  EXPECT_FALSE(hunt->m_bShowImage[23]);
  hunttest::hostClock() = 0;
  // At 700 ms a step, more than 999 ms gather every second step, so a normal hunt would show dots
  // many times over in these 43 steps. The loop stops short of step 44, which ends the loading.
  for (int k = 1; k < 44; ++k) {
    hunttest::hostClock() += 700;
    step();
    EXPECT_FALSE(hunt->m_bShowImage[24] || hunt->m_bShowImage[25] || hunt->m_bShowImage[26])
        << "a replay never shows the dots";
  }
}

// Steps the host's clock by hand. The gathered time starts again from 0 at each dot: steps 1 to 3
// gather 400, 800 and 1200, the last giving a dot. Were the surplus kept, the second dot would
// come at step 5 instead of step 6. After three dots the count returns to 0.
TEST_F(HuntLoading, TheDotsFollowTheHostsMillisecondClock) {
  makeHunt();
  // Far beyond 32 bits; the first step counts no time.
  hunttest::hostClock() = 5000000000LL;
  std::vector<int> dots;
  for (int k = 0; k < 16; ++k) {
    step();
    dots.push_back(hunt->m_iLoadDots);
    // The number of visible dots must match the counter, and the check below asks that the last of
    // them, image 23 + dots, is among them.
    const int count = (hunt->m_bShowImage[24] ? 1 : 0) + (hunt->m_bShowImage[25] ? 1 : 0) +
                      (hunt->m_bShowImage[26] ? 1 : 0);
    EXPECT_EQ(count, hunt->m_iLoadDots) << "images 24 to 26 show the dots";
    if (hunt->m_iLoadDots > 0) {
      EXPECT_TRUE(hunt->m_bShowImage[23 + hunt->m_iLoadDots]);
    }
    hunttest::hostClock() += 400;
  }
  // 400 ms a step: a dot each time more than 999 ms have gathered.
  EXPECT_EQ(dots, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 1}));
  // A long step still gives one dot, and the clock going back counts nothing.
  hunttest::hostClock() += 10000;
  // 10400 ms have passed since the last step, enough for ten dots if the time were divided out.
  // One is added: 1 becomes 2.
  step();
  EXPECT_EQ(hunt->m_iLoadDots, 2);
  hunttest::hostClock() -= 50000;
  step();
  EXPECT_EQ(hunt->m_iLoadDots, 2);
}

// Follows the loader upwards from step 13 and reads the pointers after the step that hands them
// over. The plain step() calls run the step after the previous one, so removing or adding a call
// shifts the ones that follow, up to the next stepAt.
TEST_F(HuntLoading, TheWiringSteps) {
  equip(1);
  makeHunt();
  Step s = stepAt(13);
  Monster* monster = hunt->m_monster;
  EXPECT_EQ(monster->m_camera, hunt->m_camera);
  EXPECT_EQ(monster->m_soundManager, hunt->m_soundManager);
  EXPECT_EQ(monster->m_random, hunt->m_random);
  EXPECT_EQ(monster->m_effectManager, hunt->m_effectManager);
  EXPECT_EQ(monster->getGraphics(), g());
  EXPECT_EQ(monster->getBlendMode(), MCFigure::eBlendModeAlpha);
  EXPECT_EQ(monster->m_light0, hunt->m_lights[0]);
  EXPECT_EQ(monster->m_light1, hunt->m_lights[1]);
  EXPECT_EQ(monster->m_bCoop, 0);

  s = step();  // 14
  EffectManager* pool = hunt->m_effectManager;
  EXPECT_EQ(pool->m_graphics, g());
  EXPECT_EQ(pool->m_camera, hunt->m_camera);
  EXPECT_EQ(pool->m_ambLight, hunt->m_lights[0]);
  EXPECT_EQ(pool->m_dirLight, hunt->m_lights[1]);
  EXPECT_EQ(pool->m_actionUI, hunt->m_actionUI);
  EXPECT_EQ(pool->getEffect(99)->getCamera(), hunt->m_camera) << "handed to every effect";
  EXPECT_EQ(hunt->m_effectManager->m_player, hunt->m_players[0]);
  EXPECT_EQ(hunt->m_effectManager->m_monster, monster);

  stepAt(18);
  EXPECT_EQ(hunt->m_camera->m_player, hunt->m_players[0]);
  EXPECT_EQ(hunt->m_camera->m_target, monster);
  EXPECT_EQ(hunt->m_camera->m_fade, hunt->m_fade);
  EXPECT_EQ(hunt->m_camera->m_fFieldOfView, 40.21f) << "initialised";
  EXPECT_EQ(hunt->m_replayCamera->m_figureA, hunt->m_players[0]);
  EXPECT_EQ(hunt->m_replayCamera->m_figureB, monster);
  EXPECT_EQ(hunt->m_replayCamera->m_camera, hunt->m_camera);

  s = step();  // 19
  Player* last = hunt->m_players[3];
  EXPECT_EQ(last->getNumber(), 3);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(last->getItemData(k), hunt->m_itemData[k]) << k;
  // Hunter 3's teammates are the other three in index order, without itself.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(last->getTeammate(k), hunt->m_players[k]) << k;
  EXPECT_FALSE(hunt->m_players[0]->isTeammate()) << "the local hunter is no co-op partner";
  // Each row is x, y, z and the turn in degrees. The hunters stand 85 from the centre, one on each
  // side; taking 0 as looking along +z and 90 along +x, all four face the centre.
  const float starts[4][4] = {
      {0, 0.2f, 85, 180}, {0, 0.2f, -85, 0}, {-85, 0.2f, 0, 90}, {85, 0.2f, 0, 270}};
  for (int i = 0; i < 4; ++i) {
    Player* p = hunt->m_players[i];
    EXPECT_EQ((std::vector<float>{p->getPositionX(), p->getPositionY(), p->getPositionZ(),
                                  p->getRotateY()}),
              (std::vector<float>(starts[i], starts[i] + 4)))
        << i;
    EXPECT_EQ(p->m_light1, hunt->m_lights[1]);
    EXPECT_EQ(p->getGraphics(), g());
  }

  // 20: the kind's initialize, with the hunters and the HUD handed over
  // first: Quillbeak's model and its status table (each fixture file names
  // itself: 1000 + 35).
  EXPECT_EQ(figureName(4), "");
  s = step();
  EXPECT_TRUE(s.log.empty());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(monster->getPlayer(i), hunt->m_players[i]) << i;
  EXPECT_EQ(monster->m_actionUI, hunt->m_actionUI);
  EXPECT_EQ(figureName(4), "f_em_035");
  EXPECT_EQ(monster->m_iHp, 1035);
  // The value before the step is checked as well as the one after it. -1 here and 1035 after the
  // next call pin the effect list to step 21, just as the sound slot's -1 and 1035 pin the sound
  // list to step 22.
  EXPECT_EQ(monster->getEffectNo(0), -1) << "no list yet";
  step();  // 21: its effect list (the fixture has no global one)
  EXPECT_EQ(monster->getEffectNo(0), 1035);
  EXPECT_EQ(monster->getSoundSlot(0)->id, -1);
  step();  // 22: its sound list
  EXPECT_EQ(monster->getSoundSlot(0)->id, 1035);
  step();  // 23: the local hunter, set up and hidden until step 29
  EXPECT_EQ(hunt->m_players[0]->getWeaponElement(), 1);
  EXPECT_EQ(hunt->m_players[0]->getNpcState(), 1001) << "initialised";
  EXPECT_TRUE(hunt->m_players[0]->m_bNoItemUsed);
  EXPECT_FALSE(hunt->m_players[0]->isVisible());
  EXPECT_FALSE(hunt->m_players[1]->m_bNoItemUsed) << "the next one waits for its step";
  stepAt(29);
  EXPECT_TRUE(hunt->m_players[0]->isVisible()) << "one hunter shown in a single hunt";
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(hunt->m_players[i]->isVisible()) << i;

  s = step();  // 30: the HUD wired in the loader's order
  EXPECT_TRUE(s.log.empty());
  SKActionUI* hud = hunt->m_actionUI;
  for (int k = 0; k < 12; ++k) EXPECT_EQ(hud->m_itemData[k], hunt->m_itemData[k]) << k;
  EXPECT_EQ(hud->m_graphics, g());
  // The test must stop here on null, because the next line follows the pointer.
  ASSERT_NE(hud->m_lineFigure, nullptr) << "initialize ran";
  EXPECT_EQ(hud->m_lineFigure->getGraphics(), g()) << "after the graphics were given";
  EXPECT_EQ(hud->m_iWeaponType, 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(hud->m_iNameWidth[i], 0) << i;
    EXPECT_EQ(hud->m_iNameHeight[i], 32) << i;
    EXPECT_EQ(hud->getPlayer(i), hunt->m_players[i]) << i;
  }
  EXPECT_EQ(hud->m_iVerWidth, 0);
  EXPECT_EQ(hud->m_iVerHeight, 0);
  EXPECT_EQ(hud->m_effectManager, hunt->m_effectManager);
  EXPECT_EQ(hud->m_fade, hunt->m_fade);
  EXPECT_EQ(hud->m_random, hunt->m_random);
  EXPECT_EQ(hud->m_field, hunt->m_field);
  EXPECT_EQ(hud->m_monster, hunt->m_monster);
  EXPECT_EQ(hud->m_iPlayerNumber, 0);
  EXPECT_EQ(hud->m_soundManager, hunt->m_soundManager) << "the hunt's cues, as the loader says";
  EXPECT_EQ(hud->m_camera, hunt->m_camera);
  EXPECT_EQ(hud->m_replayCamera, hunt->m_replayCamera);
  EXPECT_FALSE(hud->m_bCoop);
  EXPECT_FALSE(hud->m_bMonsterGaugeHidden);

  s = step();  // 31
  EXPECT_EQ(hunt->m_field->getGraphics(), g());
  EXPECT_EQ(hunt->m_field->m_player, hunt->m_players[0]);
  EXPECT_EQ(hunt->m_field->m_monster, monster);
  EXPECT_EQ(hunt->m_field->getType(), FIELD_MORIOKA);
  stepAt(37);
  EXPECT_EQ(hunt->m_iTimeMinute, 3);
  EXPECT_EQ(hunt->m_iTimeLimit, 18000);
  stepAt(38);
  EXPECT_EQ(hunt->m_yesButton->m_iDrawX, 88);
  // The yes button is 152 wide, so 88 + 152 = 240 puts the no button directly against it.
  EXPECT_EQ(hunt->m_noButton->m_iDrawX, 240);
  EXPECT_EQ(hunt->m_yesButton->m_iClipSelectX, 152);
  EXPECT_EQ(hunt->m_yesButton->m_iTextureNum, 37);
  stepAt(42);
  // From 88 and 304 wide, image 0 ends at 392 and so covers exactly the width of the two buttons.
  EXPECT_EQ(placed(0), (std::vector<int>{88, 74, 304, 40, 0, 376, 43}));
  EXPECT_EQ(placed(2), (std::vector<int>{188, 148, 104, 24, 0, 128, 34}));
  EXPECT_EQ(placed(6), (std::vector<int>{148, 184, 16, 16, 440, 64, 34}));
}

// The order is the point: step 19 marks all four hunters as replaying, step 23 sets up hunter 0,
// whose weapon then has a code record, and the recorded codes are copied into it. Copying before
// the set-up would find no record to fill.
TEST_F(HuntLoading, AReplayReadsTheRecordedInputOfHunterZero) {
  // Slot 4 holds a recording whose first frames are a run, an attack and
  // an escape.
  PDM::m_iReplayDataIndex = 4;
  std::string error;
  ASSERT_TRUE(writeFixtureFile(savePath("Replay.bbf4"),
                               "int replaySaveDataTable 77\n"
                               "array replaySaveDataChangeActionData 01 02 04\n",
                               false, &error))
      << error;
  // The flag has to be on before the hunt is made and the steps run; the recording itself is not
  // needed until step 23.
  PDM::m_bReplay = true;
  makeHunt();
  stepAt(19);
  for (Player* p : hunt->m_players) EXPECT_EQ(p->m_bReplay, 1);
  stepAt(23);
  EXPECT_TRUE(hunt->m_players[0]->m_bNoItemUsed);
  // Hunter 0's weapon made its records in the hunter's set-up and the
  // replay filled them after it.
  const uint8_t* codes = hunt->m_players[0]->getWeapon()->getCodeRecord();
  ASSERT_NE(codes, nullptr);
  EXPECT_EQ((std::vector<int>{codes[0], codes[1], codes[2], codes[3]}),
            (std::vector<int>{1, 2, 4, 0}))
      << "the short block is copied and the rest zeroed";
  stepAt(24);
  EXPECT_EQ(hunt->m_players[1]->getWeapon()->getCodeRecord(), nullptr) << "hunter 0 only";
}

// Step 43 turns the equipped drinks into a blink mark on the local hunter and a clock mark on the
// HUD. The last three rows equip the same pair as the first, so the kind of hunt alone accounts
// for the missing marks.
TEST_F(HuntLoading, TheDrinksOfStepFortyThree) {
  struct Case {
    int drinks[2];
    bool replay, coop, training, blink, clock;
    const char* why;
  };
  const Case cases[] = {
      {{0, 1}, false, false, false, true, true, "drinks 0 and 1 set both marks"},
      {{3, 4}, false, false, false, true, true, "and their G versions"},
      {{2, 5}, false, false, false, false, false, "the lucky drinks set neither"},
      {{0, 1}, true, false, false, false, false, "not in a replay"},
      {{0, 1}, false, true, false, false, false, "not in co-op"},
      {{0, 1}, false, false, true, false, false, "not in a training-weapon hunt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    deleteHunt();
    // All six are written, not just the row's two, because the equipment is static and the
    // previous row's drinks would still be on.
    for (int d = 0; d < 6; ++d) PDM::setEquipDrink(d, d == c.drinks[0] || d == c.drinks[1]);
    PDM::m_bReplay = c.replay;
    PDM::m_bTutorialFlag = c.training;
    PDM::m_iTrainingCategory = c.training ? 4 : 0;
    makeHunt();
    // Co-op can be set up only once the hunt exists, and must be before step 43 looks at it. No
    // transport and no players are needed for that decision.
    if (c.coop) hunt->initializeMultiPlay(nullptr, {}, "me");
    stepAt(43);
    EXPECT_EQ(hunt->m_players[0]->m_bBlink, c.blink ? 1 : 0);
    EXPECT_EQ(hunt->m_actionUI->m_bClockDrink, c.clock);
  }
}

TEST_F(HuntLoading, DeveloperFlagFourShowsFourHuntersAndSetsThePartners) {
  struct Case {
    bool coop;
    int playerId, send, recv, partnerSlot;
    int teammate;  // the hunter made a partner, or -1
  };
  // The partners are fixed by the local id. Player 0 sends for slot 2 and receives for slot 3, and
  // player 1 the other way round; the hunter received for is the one made a teammate. A single
  // hunt and player 2 get no partner, which is -1 in every field.
  const Case cases[] = {
      {false, 0, -1, -1, -1, -1},
      {true, 0, 2, 3, 2, 3},
      {true, 1, 3, 2, 3, 2},
      {true, 2, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerId);
    deleteHunt();
    PDM::setDebugFlag(DEBUG_FLAG_CPU, true);
    PDM::m_iBattlePlayerID = c.playerId;
    makeHunt();
    if (c.coop) hunt->initializeMultiPlay(nullptr, {}, "me");
    loadTo(29);
    const Step s = step();
    EXPECT_EQ(hunt->m_iSessionPlayerNum, 4);
    EXPECT_EQ(hunt->m_iSendPartner, c.send);
    EXPECT_EQ(hunt->m_iRecvPartner, c.recv);
    EXPECT_EQ(hunt->m_networkManager->m_iPartnerSlot, c.partnerSlot);
    for (Player* p : hunt->m_players) EXPECT_TRUE(p->isVisible());
    // A single hunt's other three are computer hunters; a co-op hunt's
    // players keep what the match gave them.
    for (int i = 0; i < 4; ++i) {
      // In a single hunt everyone but the local hunter is a computer hunter. In co-op nobody is,
      // since the empty player list given above made none.
      EXPECT_EQ(hunt->m_players[i]->isCpu(), !c.coop && i != c.playerId) << "hunter " << i;
    }
    if (c.teammate >= 0) {
      EXPECT_TRUE(hunt->m_players[c.teammate]->isTeammate());
    }
  }
  // The flag is static and would otherwise still be on after this test.
  PDM::setDebugFlag(DEBUG_FLAG_CPU, false);
}

// Compares the end of loading in a single hunt, a replay and a co-op hunt. All take 45 frames;
// they differ in what is left of the loading screen and its sheets.
TEST_F(HuntLoading, TheEndOfLoadingAndTheHandOver) {
  makeHunt();
  for (int frame = 0; frame < 44; ++frame) hunt->run();
  EXPECT_FALSE(shown().empty());
  hunt->run();
  EXPECT_EQ(shown(), std::vector<int>{}) << "a single hunt hides the loading screen";
  EXPECT_FALSE(hunt->m_bLoading);
  EXPECT_TRUE(hunt->m_bSkipDraw);
  for (int slot : {48, 49, 50, 51}) EXPECT_EQ(g()->getTexture(slot), nullptr) << slot;
  // Step 0 had the mark blinking at 5 frames and 0.7 for the loading screen. The end of loading
  // changes it to the slower blink used during the replay.
  EXPECT_EQ(image(27)->m_iFrame, 20);
  EXPECT_FLOAT_EQ(image(27)->m_fFadeAmount, 1.0f);
  EXPECT_TRUE(image(27)->m_bLoop);
  mceTest_resetRecord();
  hunt->draw();
  EXPECT_EQ(mceTest_recordCount(), 0) << "the frame loading ends draws nothing";
  // The skip lasts for one frame: the first running frame takes it back, and the hunt is drawn
  // from then on.
  hunt->run();
  EXPECT_FALSE(hunt->m_bSkipDraw);

  // A replay keeps its mark's sheet; a co-op hunt keeps its screen.
  deleteHunt();
  PDM::m_bReplay = true;
  makeHunt();
  for (int frame = 0; frame < 45; ++frame) hunt->run();
  // The replay mark, image 27, is cut from slot 48, so releasing that sheet with the others would
  // leave the mark without its texture.
  EXPECT_NE(g()->getTexture(48), nullptr);
  EXPECT_EQ(g()->getTexture(50), nullptr);

  deleteHunt();
  makeHunt();
  StandbyMarks marks;
  hunt->initializeMultiPlay(&marks, {}, "me");
  for (int frame = 0; frame < 45; ++frame) hunt->run();
  EXPECT_FALSE(hunt->m_bLoading);
  EXPECT_FALSE(hunt->m_bSkipDraw);
  EXPECT_FALSE(shown().empty()) << "the first co-op frame takes the screen over";
  EXPECT_NE(g()->getTexture(48), nullptr);
  // One mark for each run(), the one that ends the loading included. It says "not ready", so a
  // partner cannot start while this side is still loading.
  EXPECT_EQ(marks.cleared, 45) << "the own standby mark goes out cleared every loading frame";
  EXPECT_EQ(marks.other, 0);
  // `marks` is a local and the hunt was handed a pointer to it. The hunt has to go first, while
  // the transport still exists.
  deleteHunt();
}

TEST_F(HuntLoading, WhileLoadingOnlyTheShownImagesAreDrawnButNeverImageTwo) {
  makeHunt();
  hunt->run();
  // Counted before any flag is changed by hand. draw() runs no load step, so this number stays
  // valid for the three comparisons below.
  const size_t images = shown().size();
  auto rects = [&]() {
    mceTest_resetRecord();
    hunt->draw();
    int count = 0;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      if (mceTest_record(i)->kind == MCE_REC_DRAW_RECT) ++count;
    }
    return count;
  };
  EXPECT_EQ(rects(), static_cast<int>(images));
  hunt->m_bShowImage[2] = true;
  EXPECT_EQ(rects(), static_cast<int>(images)) << "image 2 belongs to the HUD's pause overlay";
  // Put back first, so that the drop by one below can come from image 7 alone.
  hunt->m_bShowImage[2] = false;
  hunt->m_bShowImage[7] = false;
  EXPECT_EQ(rects(), static_cast<int>(images) - 1);
}

}  // namespace
