// The kinds' answers to a flash (flashDamage), to a co-op peer's script
// (otherChance), to a hit (damage) and to a bomb (bakudanDamage), each
// through the Monster interface as the HUD, the co-op synchronisation, the
// weapon and the bomb effect call them. The fixture's status tables have a
// flash length (row 0 column 13) of 10 and a trap length (column 14) of 20:
// a long flash hold shows its lines int(10 x 4.3 + 80) = 123 frames, a short
// one int(10 x 4.3) = 43; a trap hold lasts 3 x 20 = 60 frames.
#include <cmath>
#include <functional>

#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "tests/monsters/kinds/KindTestSupport.h"

namespace monstertest {
namespace {

// The running level's frame of a script, which only the interpreter moves.
struct LevelFrames : Script {
  // A derived struct may name a protected member of its base, and the pointer formed this way has
  // the type of a Script member, so it applies to a plain Script pointer without casting the
  // object. The reference returned is the counter of the level that runs at the moment of the
  // call, so take it after a script switch, not before.
  static int& of(Script* script) {
    int(Script::*frames)[kLevelCount] = &LevelFrames::m_levelFrame;
    return (script->*frames)[script->getLevel()];
  }
};

// The helpers work on kind(), so a test calls ready() before flashAt(), inScript() or hit(). The
// tables below store their set-ups as functions that take the fixture, and ready() must also come
// before these, because they change the monster it has just made.
class KindReactions : public KindTest {
 public:
  // (Public: the cases' set-ups reach them through the fixture.)
  Monster* ready(int id) {
    // The one frame lets the kind's opening run, which settles such things as the hidden parts,
    // before a test sets any state by hand. The speed is set afterwards, so the elapsed frames and
    // the script time differ by exactly 1 from here on.
    Monster* monster = makeKind(id);
    frame();
    monster->setSpeed(100);  // script time = elapsed frames - 1
    return monster;
  }
  // A flash d to the side of the monster.
  int flashAt(float d, float radius = 1000.0f) {
    // The position is copied and moved along x alone, so the distance to the monster's own
    // position is exactly d. That lets a row test the edge of the radius, such as 1000 against
    // 1000.5.
    Vector3D at = *kind()->getPosition();
    at.x += d;
    return kind()->flashDamage(&at, radius);
  }
  // The script running with its script time at t.
  void inScript(int script, int t) {
    // The switch comes first, because the counter written next must belong to the level and script
    // that now run. Script time is elapsed frames minus 1, so a wanted time of 14 is stored as 15.
    kind()->setScript(script, true);
    LevelFrames::of(kind()) = t + 1;
  }
  // Hunter 0's blade on a bone, power 100, a cut.
  int hit(int bone, Weapon::eElement2 element = Weapon::ELEMENT2_NONE, int power2 = 0,
          int power = 100, Player* hunter = nullptr) {
    // The sphere is centred on the bone's point, so the blow lands there. The previous weapon
    // centre is cleared first, so that an earlier blow's place has no part in this one. Without a
    // hunter given, hunter 0 strikes.
    const Vector3D at = kindBonePoint(bone);
    kind()->m_prevWeaponCentre = nullptr;
    return kind()->damage(hunter != nullptr ? hunter : hunters[0],
                          weaponSphere(at.x, at.y, at.z, 0.5f), Weapon::ELEMENT_CUT, power, element,
                          power2, 0.0f, 1, false);
  }
  // The local hunter at the bearing h from the monster's facing (+z), 40 off.
  void localAt(float degrees) {
    // Bearing 0 gives the point (0, 40), 90 gives (40, 0) and 180 gives (0, -40), so positive
    // bearings turn towards +x. The tests that call this rely on the fractions, such as 70.5, to
    // check how the bearing is truncated.
    const float turn = degrees * 3.14159265f / 180.0f;
    placeHunter(0, 40.0f * std::sin(turn), 40.0f * std::cos(turn));
  }
  // The action number means something only while the request flag is set, so the flag is read
  // first and -1 stands for no request. Tests clear the flag alone to forget a queued action.
  int queued() { return kind()->m_bNextAction ? kind()->m_iNextAction : -1; }
};

using Parts = std::set<int>;

// ---- Flashes ----

struct FlashCase {
  // One row of the flash table. The test presets the factor to 2.5 and the latch to false before
  // the set-up runs, so a factor of 2.5 means the kind left it alone, while 1.0 and 4.3 are values
  // it wrote.
  int id;
  std::function<void(KindReactions*)> setUp;
  float distance;
  int result;
  bool flashed, here;
  float factor;
  int hold;  // the lines' and message timer's frames; 0 for none
  bool latch;
  const char* why;
};

// Rows come in pairs around a limit where a kind has one: script time 14 and 15, distance 1000 and
// 1000.5, height 4.5 and 4.0. A change to a comparison from "less than" to "at most" therefore
// fails a row.
TEST_F(KindReactions, EachKindAnswersAFlashByItsRow) {
  auto none = [](KindReactions*) {};
  // The inner function captures the script and time by value, since it is called long after this
  // one has returned.
  auto script = [](int id, int t) {
    return [id, t](KindReactions* test) { test->inScript(id, t); };
  };
  // Timer slot 29 is set to 20 and no frame runs before the flash, so the slot is still running
  // when the kind looks at it.
  auto slot29 = [](KindReactions* test) { test->kind()->setTimerSlot(29, 20); };
  auto noDamage = [](KindReactions* test) { test->kind()->m_bNoDamage = 1; };
  // clang-format off
  const FlashCase cases[] = {
      { 1, none,             5,    1, true,  true,  2.5f, 0,   false, "the base: flashed, its factor left"},
      { 1, none,          1001,    0, false, false, 2.5f, 0,   false, "the base: out of reach"},
      { 8, script(100, 30),  5,    1, true,  true,  4.3f, 123, true,  "Quillfang in script 100: a long hold"},
      { 8, script(101, 14),  5,    1, true,  true,  4.3f, 123, true,  "script 101 at script time 14"},
      { 8, script(101, 15),  5,    1, true,  true,  1.0f, 0,   true,  "at 15 only flashed"},
      { 8, none,          1000,    1, true,  true,  1.0f, 0,   true,  "exactly at the radius is in reach"},
      { 8, none,          1000.5f, 0, false, false, 1.0f, 0,   false, "beyond it"},
      { 8, noDamage,         5,    0, false, false, 1.0f, 0,   false, "the no-damage flag"},
      { 5, script(73, 3),    5,    1, true,  true,  4.3f, 43,  true,  "QuillbeakAsyu in 73: a short hold"},
      { 5, script(97, 3),    5,    1, true,  true,  4.3f, 43,  true,  "in 97"},
      { 5, script(113, 3),   5,    1, true,  true,  4.3f, 43,  true,  "in 113"},
      { 5, script(114, 3),   5,    1, true,  true,  1.0f, 0,   true,  "in another script"},
      { 5, [](KindReactions* t) { t->kind()->m_iStunTimer = 1; },
                             5,    0, false, false, 1.0f, 0,   false, "already stunned: ignored"},
      {12, [](KindReactions* t) { t->kind()->setPosition(0.0f, 4.5f, 0.0f); },
                             5,    1, true,  true,  4.3f, 123, false, "SorvexaAsyu above ground + 3"},
      {12, [](KindReactions* t) { t->kind()->setPosition(0.0f, 4.0f, 0.0f); },
                             5,    1, true,  true,  1.0f, 0,   false, "at ground + 3 exactly"},
      {16, slot29,           5,    1, true,  true,  4.3f, 123, true,  "Twinhorn while slot 29 runs"},
      {16, none,             5,    1, true,  true,  1.0f, 0,   true,  "Twinhorn outside it"},
      {21, slot29,           5,    1, true,  true,  4.3f, 123, true,  "Emberking"},
      {23, none,             5,    1, true,  true,  1.0f, 0,   false, "Abyssmaw: flashed"},
      {23, slot29,        1000,    1, true,  true,  1.0f, 0,   false, "slot 29, far from its head"},
      {11, noDamage,         5,    1, true,  false, 2.5f, 0,   false, "Spikehorn: no no-damage test, no flashed-here, its factor left"},
      {11, none,          1001,    0, false, false, 2.5f, 0,   false, "Spikehorn out of reach"},
      {11, script(149, 3),   5,    1, false, false, 2.5f, 0,   false, "in its weak-strike reaction: nothing, but 1"},
      {17, none,             5,    1, true,  true,  2.5f, 0,   false, "SorvexoAsyu has the base's flash"},
  };
  // clang-format on
  for (const FlashCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + ": " + c.why);
    Monster* monster = ready(c.id);
    // 2.5 is neither the 1.0 of a plain flash nor the 4.3 of a hold, so a kind that does not write
    // the factor can be told from one that does.
    monster->m_fFlashStunFactor = 2.5f;
    monster->setBoneTimerResetLatch(false);
    // The display counters start at 0, so that any frames read below were put there by this flash
    // and not by an earlier row's hold.
    ui.m_iLineFrame = 0;
    ui.m_iMessageFrame = 0;
    // The set-up runs after the presets and directly before the flash, with no frame between them
    // that could count down a timer or move the script on.
    c.setUp(this);
    EXPECT_EQ(flashAt(c.distance), c.result);
    // The result and the flags are checked apart because they need not agree: Spikehorn in script
    // 149 returns 1 and yet is not flashed.
    EXPECT_EQ(monster->m_bFlashed != 0, c.flashed);
    EXPECT_EQ(monster->m_bFlashedHere != 0, c.here);
    EXPECT_EQ(monster->isBoneTimerResetLatch(), c.latch);
    // An ignored flash leaves the preset 2.5 for Quillfang and QuillbeakAsyu too, but their rows
    // with result 0 carry 1.0 in the table. Those factors are not compared; for result 0 the
    // factor counts only for ids 1 and 11.
    if (c.result == 1 || c.id == 11 || c.id == 1)
      EXPECT_FLOAT_EQ(monster->m_fFlashStunFactor, c.factor);
    // A hold writes the same number of frames to four places: the monster's message timer and
    // attack window, and the display's line and message counters. A 0 in all four shows that no
    // hold began.
    EXPECT_EQ(monster->getMessageTimer(), c.hold);
    EXPECT_EQ(monster->getAttackWindow(), c.hold);
    EXPECT_EQ(ui.m_iLineFrame, c.hold);
    EXPECT_EQ(ui.m_iMessageFrame, c.hold);
    // The line kind and message number are not reset between rows, so they are compared only where
    // a hold has just set them.
    if (c.hold > 0) {
      EXPECT_EQ(ui.m_iLineKind, 4);
      EXPECT_EQ(ui.m_iMessage, 1) << "the chance message";
    }
  }
}

TEST_F(KindReactions, AFlashHoldDazesTheMonsterForTheBasesLongDaze) {
  // Both holds daze for int(10 x 4.3) = 43 frames; a plain flash for 10.
  for (int id : {8, 5}) {
    SCOPED_TRACE(id);
    ready(id);
    // Each kind needs the script in which its flash becomes a hold: 100 gives Quillfang the long
    // one, 73 gives QuillbeakAsyu the short one. The lines differ, 123 frames against 43, but the
    // extra 80 belongs to the display and not to the daze.
    inScript(id == 8 ? 100 : 73, 1);
    flashAt(5.0f);
    // The flash itself sets flags and the factor; the daze script 19 and its timer are looked for
    // after the next frame.
    frame();
    EXPECT_EQ(kind()->getCurrentScriptID(), 19);
    EXPECT_EQ(kind()->m_iStunTimer, 43);
  }
  // No script is set here, so the factor becomes 1.0 and the daze is int(10 x 1.0) = 10 frames.
  ready(8);
  flashAt(5.0f);
  frame();
  EXPECT_EQ(kind()->m_iStunTimer, 10);
}

TEST_F(KindReactions, AbyssmawTurnsAFlashAtItsHeadIntoItsWeakStrikeReaction) {
  // The flash 60 from the head bone's sphere, timer slot 29 running: no
  // daze, action 116 (its weak-strike reaction).
  struct Case {
    // The distance from the centre of the head bone's sphere. 60 still counts as at the head and
    // 61 does not.
    float fromHead;
    bool turned;
  } cases[] = {{60.0f, true}, {61.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromHead);
    Monster* maw = ready(23);
    maw->setTimerSlot(29, 20);
    // The centre is read after ready() and no frame follows, so the head cannot move between the
    // measurement and the flash. The flash is raised straight up, which makes the distance exactly
    // fromHead.
    Vector3D at = *maw->getBoneSphere(maw->m_iHeadBone)->m_center;
    at.y += c.fromHead;
    // Both cases return 1, so the caller cannot tell them apart by the result. The flags and the
    // queued action show which way the flash went.
    EXPECT_EQ(maw->flashDamage(&at, 1000.0f), 1);
    EXPECT_EQ(maw->m_bFlashed != 0, !c.turned);
    EXPECT_EQ(maw->m_bFlashedHere != 0, !c.turned);
    EXPECT_EQ(queued(), c.turned ? 116 : -1);
    // The factor is set to 1.0 even when the flash is turned into the reaction.
    EXPECT_FLOAT_EQ(maw->m_fFlashStunFactor, 1.0f);
  }
}

TEST_F(KindReactions, AbyssmawWithoutAHeadBoneCountsTheFlashAsAwayFromIt) {
  // A status table without part code 33: no head bone, no sphere to read.
  monsterfixture::StatusTable table = monsterkinds::statusTable(98);
  // Row 2 holds the bones' part codes. Giving the head bone code 1 leaves no bone with code 33, so
  // the search for the head finds nothing and m_iHeadBone stays at -1.
  table.at(2, monsterkinds::kHeadBone) = 1;
  // The table has to be written before ready(), because the kind reads its status table when it is
  // made.
  writeTable("skarnh/script/em_098/db_em_098.dat", table.describe());
  Monster* maw = ready(23);
  // This guards the test's premise. If a head bone were still found, the checks below could pass
  // simply because the flash is far from it.
  ASSERT_EQ(maw->m_iHeadBone, -1);
  maw->setTimerSlot(29, 20);
  Vector3D at = *maw->getPosition();
  EXPECT_EQ(maw->flashDamage(&at, 1000.0f), 1);
  EXPECT_TRUE(maw->m_bFlashed) << "flashed as when far from the head";
  EXPECT_EQ(queued(), -1);
}

TEST_F(KindReactions, ABurrowedSpikehornAnswersAFlashWithItsWeakStrikeReaction) {
  Monster* spike = ready(11);
  // Burrowing is worked out by the frame from the depth and the running slot 8, so both are set
  // before it. 1000 is large enough that the slot does not run out during the test.
  spike->setPosition(0.0f, -10.0f, 0.0f);
  spike->setTimerSlot(8, 1000);
  frame();
  ASSERT_TRUE(spike->m_bBurrowed);
  EXPECT_EQ(flashAt(0.0f), 1);
  // Here the flash and the reaction go together, unlike Abyssmaw's flash at the head, where the
  // reaction takes the flash's place.
  EXPECT_TRUE(spike->m_bFlashed);
  EXPECT_EQ(queued(), 149);
}

TEST_F(KindReactions, NoFlashReachesAKindWithoutAFlashLength) {
  // Spikehorn, Quillfang and Abyssmaw have flash rules of their own and kind 1 uses the base's, so
  // the zero length is tested on four different paths.
  for (int id : {11, 8, 23, 1}) {
    SCOPED_TRACE(id);
    // The files are named by the number in kNumbers and not by the kind's id: kind 23, for
    // example, reads the table of number 98.
    monsterfixture::StatusTable table = monsterkinds::statusTable(monsterkinds::kNumbers[id]);
    table.at(0, 13) = 0;
    char name[64];
    std::snprintf(name, sizeof name, "skarnh/script/em_%03d/db_em_%03d.dat",
                  monsterkinds::kNumbers[id], monsterkinds::kNumbers[id]);
    writeTable(name, table.describe());
    ready(id);
    // The flash is at distance 0, so reach cannot be the cause of the 0.
    EXPECT_EQ(flashAt(0.0f), 0);
    EXPECT_FALSE(kind()->m_bFlashed);
  }
}

// ---- A co-op peer's script ----

TEST_F(KindReactions, EachKindRebuildsTheHoldOfAPeersScript) {
  // One row of a peer's script. A factor of 1.0, a message of 0 and a hold timer of 0 together
  // mean that only the switch took place. A flash hold shows as 4.3 with 123 or 43 frames, a trap
  // hold as 60 in both the message and the hold timer.
  struct Case {
    int id, script;
    bool flashed;
    float factor;
    int message;  // the hold's frames
    int holdTimer;
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      { 8, 117, false, 1.0f,   0,  0, "Quillfang's passing script: only the switch"},
      { 8, 116, true,  4.3f, 123,  0, "any other: flashed and a long flash hold"},
      {16, 116, true,  4.3f, 123,  0, "Twinhorn"},
      {21, 117, false, 1.0f,   0,  0, "Emberking's passing script"},
      { 5, 125, false, 1.0f,   0,  0, "QuillbeakAsyu's passing script"},
      { 5, 116, true,  4.3f,  43,  0, "a short flash hold"},
      {12, 116, false, 4.3f,  43,  0, "SorvexaAsyu: the flashed flag untouched"},
      {10, 113, false, 1.0f,   0,  0, "Shellmarshal's passing script"},
      {10, 116, false, 1.0f,  60, 60, "a trap hold"},
      {13, 91,  false, 1.0f,   0,  0, "Roarclaw's passing script"},
      {13, 116, false, 1.0f,  60, 60, "a trap hold"},
      {17, 116, false, 1.0f,   0,  0, "SorvexoAsyu: the base's switch"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Monster* monster = ready(c.id);
    // The flag is raised first so that a clearing of it can be seen. Of the kinds listed only
    // SorvexoAsyu, which uses the base's switch, clears it.
    monster->m_bRetarget = 1;
    ui.m_iLineFrame = 0;
    monster->otherChance(c.script);
    EXPECT_EQ(monster->getCurrentScriptID(), c.script);
    EXPECT_EQ(monster->getTimerSlot(16), 1) << "after the switch";
    EXPECT_EQ(monster->m_bFlashed != 0, c.flashed);
    EXPECT_FLOAT_EQ(monster->m_fFlashStunFactor, c.factor);
    EXPECT_EQ(monster->getMessageTimer(), c.message);
    EXPECT_EQ(ui.m_iLineFrame, c.message);
    EXPECT_EQ(monster->m_iHoldTimer, c.holdTimer);
    // The order matters: the hold comes first and the switch after it, so the attack window is
    // cleared while the message timer keeps its frames. After a flash, which switches no script,
    // the window equals the hold instead.
    EXPECT_EQ(monster->getAttackWindow(), 0) << "the switch cleared the hold's window";
    EXPECT_EQ(monster->m_bRetarget, c.id == 17 ? 0 : 1) << "only the base clears the idle flag";
  }
}

TEST_F(KindReactions, FrostmaneAndFuryapeLoseTheirHeadPartOnAPeersScript) {
  struct Case {
    // The hidden parts before and after. For both kinds part 2 goes into hiding and part 3 comes
    // out: Frostmane goes from {3} to {2}, while Furyape, which already hides 2, goes from {2, 3,
    // 7, 8} to {2, 7, 8}.
    int id;
    Parts before, after;
  } cases[] = {
      {6, {3}, {2}},                  // hide 2, show 3
      {22, {2, 3, 7, 8}, {2, 7, 8}},  // the same change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Monster* monster = ready(c.id);
    ASSERT_EQ(hiddenParts(), c.before);
    // Bone 5 is given some damage so that the reset to 0 can be seen. The break clears the damage
    // and takes one break from each of the bones 5, 6 and 7, since they belong to the same part;
    // bone 1 keeps its 3.
    monster->m_iBonePartDamage[5] = 70;
    monster->otherChance(116);
    EXPECT_EQ(monster->m_iPartBreaksLeft[0], 2);
    EXPECT_EQ(monster->m_iBreaksMade, 1);
    EXPECT_EQ(monster->m_iBreakCount[0], 0) << "no count of code 1 here";
    for (int bone : {5, 6, 7}) {
      EXPECT_EQ(monster->m_iBonePartDamage[bone], 0) << bone;
      EXPECT_EQ(monster->m_iBoneBreaksLeft[bone], 2) << bone;
    }
    EXPECT_EQ(monster->m_iBoneBreaksLeft[1], 3) << "a bone of another part";
    const std::vector<Effect*> breaks = spawned(574);
    // One break spawns one effect, aimed at the head bone and credited to hunter 0.
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0]->m_iTargetBone, monsterkinds::kHeadBone);
    EXPECT_EQ(breaks[0]->getFigureB(), hunters[0]);
    EXPECT_EQ(hiddenParts(), c.after);
    EXPECT_EQ(monster->m_iHoldTimer, 60) << "then a trap hold";
  }
  // With no breaks left only the trap hold.
  Monster* frost = ready(6);
  // The count of breaks left guards the whole break: the parts shown, the counters and the effect.
  // The trap hold stands outside that guard and still gives 3 x 20 = 60 frames.
  frost->m_iPartBreaksLeft[0] = 0;
  frost->otherChance(116);
  EXPECT_EQ(frost->m_iBreaksMade, 0);
  EXPECT_TRUE(spawned(574).empty());
  EXPECT_EQ(hiddenParts(), Parts{3});
  EXPECT_EQ(frost->m_iHoldTimer, 60);
}

TEST_F(KindReactions, APartZeroBreakWithoutAHeadBoneSpawnsNoEffectAndGoesOn) {
  // A status table without part code 33: the break has no head sphere to
  // spawn its effect at, and still breaks the part and holds the monster.
  monsterfixture::StatusTable table = monsterkinds::statusTable(51);
  // As with Abyssmaw, code 33 is taken from the head bone before the kind is made, so the search
  // for the head gives -1.
  table.at(2, monsterkinds::kHeadBone) = 1;
  writeTable("skarnh/script/em_051/db_em_051.dat", table.describe());
  Monster* frost = ready(6);
  ASSERT_EQ(frost->m_iHeadBone, -1);
  frost->otherChance(116);
  EXPECT_TRUE(spawned(574).empty());
  // The break is counted and the part changes its look although no effect could be placed. Only
  // the effect depends on the head's sphere.
  EXPECT_EQ(frost->m_iBreaksMade, 1);
  EXPECT_EQ(frost->m_iPartBreaksLeft[0], 2);
  EXPECT_EQ(hiddenParts(), Parts{2});
  EXPECT_EQ(frost->m_iHoldTimer, 60);
}

// ---- Hits ----

TEST_F(KindReactions, TheKindsThatAnswerALandedHitQueueTheirAction) {
  struct Case {
    int id;
    std::function<void(KindReactions*)> setUp;
    int bone;
    Weapon::eElement2 element;
    int power2;
    int action;  // queued; -1 none
    const char* why;
  };
  auto slot29 = [](KindReactions* t) { t->kind()->setTimerSlot(29, 20); };
  // The type is set on hunter 0, who strikes in this test. The loop sets it back to 0 before each
  // set-up, so a row without this function strikes with type 0.
  auto slot29Type = [](int type) {
    return [type](KindReactions* t) {
      t->kind()->setTimerSlot(29, 20);
      t->hunters[0]->setAttackType(type);
    };
  };
  auto none = [](KindReactions*) {};
  const Weapon::eElement2 poison = Weapon::ELEMENT2_POISON;
  const Weapon::eElement2 plain = Weapon::ELEMENT2_NONE;
  // clang-format off
  const Case cases[] = {
      { 3, slot29,        1, poison, -1, 141, "Palewyrm: a poison that starts at once, slot 29"},
      { 3, slot29,        1, poison,  0,  -1, "power2 0 does not"},
      { 3, none,          1, poison, -1,  -1, "nor outside slot 29"},
      { 9, slot29,        1, poison, -1, 147, "PalewyrmAsyu: Palewyrm's rule, its own reaction"},
      {14, slot29,       19, poison, -1, 101, "Rockmaul: bones 18 to 20"},
      {14, slot29,       21, poison, -1,  -1, "bone 21 is not"},
      {20, slot29,       19, poison, -1,  -1, "RockmaulAsyu takes the plain rule"},
      { 7, slot29Type(2), 1, plain,   0, 153, "Sorvexa: the local hunter's attack type 2"},
      { 7, slot29Type(0), 1, plain,   0,  -1, "type 0 takes the hit normally"},
      {17, slot29Type(1), 1, plain,   0, 116, "SorvexoAsyu: Sorvexa's rule"},
      {12, slot29Type(1), 1, plain,   0,  -1, "SorvexaAsyu: the plain rule"},
      {24, slot29Type(1), 1, plain,   0,  -1, "SorvexaKisyo: the plain rule"},
      {15, slot29Type(1), 1, plain,   0,  -1, "Sorvexo: no rule of its own"},
      { 2, [](KindReactions* t) { t->kind()->setTimerSlot(5, 20); },
                          1, plain,   0, 151, "Shellwarden while its armour is on"},
      { 2, none,          1, plain,   0,  -1, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + ": " + c.why);
    ready(c.id);
    hunters[0]->setAttackType(0);
    c.setUp(this);
    // The blow lands in every row, with or without a queued action, so the kind's rule adds to a
    // landed hit and does not replace its result.
    EXPECT_EQ(hit(c.bone, c.element, c.power2), 1);
    EXPECT_EQ(queued(), c.action);
    // A sphere that misses is no hit: no rule.
    kind()->m_bNextAction = 0;
    // The first blow's centre lay on the bone, so it is cleared again to let the second sphere be
    // judged by its own place. Slot 29 and the attack type are still set, which leaves the miss as
    // the only reason for no action.
    kind()->m_prevWeaponCentre = nullptr;
    EXPECT_EQ(kind()->damage(hunters[0], weaponSphere(500.0f, 0.0f, 500.0f, 0.5f),
                             Weapon::ELEMENT_CUT, 100, c.element, c.power2, 0.0f, 1, false),
              0);
    EXPECT_EQ(queued(), -1);
  }
}

TEST_F(KindReactions, RoarclawHitInItsOpeningIsHeldAsATrapWouldHoldIt) {
  Monster* roarclaw = ready(13);
  roarclaw->setTimerSlot(29, 20);
  // The blow starts the same hold as a trap, 3 x 20 = 60 frames in the hold timer, the message
  // timer, the attack window and the display's lines, and queues action 27.
  EXPECT_EQ(hit(1), 1);
  EXPECT_EQ(roarclaw->m_iHoldTimer, 60);
  EXPECT_EQ(roarclaw->getMessageTimer(), 60);
  EXPECT_EQ(roarclaw->getAttackWindow(), 60);
  EXPECT_EQ(ui.m_iLineFrame, 60);
  EXPECT_EQ(queued(), 27);
  // The request and the hold timer are cleared but the message timer keeps its 60. The second blow
  // lands in the same opening, so the running message alone stops a new hold.
  roarclaw->m_bNextAction = 0;
  roarclaw->m_iHoldTimer = 0;
  EXPECT_EQ(hit(1), 1);
  EXPECT_EQ(roarclaw->m_iHoldTimer, 0) << "not while the message runs";
  EXPECT_EQ(queued(), -1);
}

TEST_F(KindReactions, ATrappedFrostmaneHitFromTheFrontLosesItsHeadPartOnce) {
  // The bearing is truncated: 70.5 degrees counts as 70, 71.5 as 71. As
  // written it covers the front on the right only: an angle of -70.5 (to
  // the left) gives int(-70.5 - 0 + 360) % 360 = 289.
  struct Case {
    // One row of the trapped hit. The limits lie between 70 and 71 degrees after truncation, and
    // the attack type matters for Furyape alone.
    int id;
    float bearing;
    int attackType;
    bool breaks;
    Parts after;
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      { 6,  70.5f, 0, true,  {2},          "Frostmane from 70 degrees: hide 2, show 3"},
      { 6, -70.5f, 0, false, {3},          "the left side: int(-70.5 + 360) % 360 = 289, not in front"},
      { 6,  71.5f, 0, false, {3},          "from 71 it only takes the hit"},
      {22,  70.5f, 1, true,  {0, 3, 7, 8}, "Furyape, a skill attack: 0 shown, so hide 0, show 2"},
      {22,  70.5f, 0, false, {2, 3, 7, 8}, "Furyape only for attack types 1 and 2"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Monster* monster = ready(c.id);
    localAt(c.bearing);
    hunters[0]->setAttackType(c.attackType);
    // 30 differs from the 60 of a new hold, so the timer shows whether the blow trapped the
    // monster again. The trapped flag is set with it to match a monster that is held.
    monster->m_iHoldTimer = 30;
    monster->m_bTrapped = 1;
    EXPECT_EQ(hit(1), 1);
    EXPECT_EQ(hiddenParts(), c.after);
    EXPECT_EQ(monster->m_iBreaksMade, c.breaks ? 1 : 0);
    // This count tells the hit's break from the one a peer's script makes: there Frostmane's count
    // of code 1 stays 0, here it becomes 1. Furyape's stays 0 in both.
    EXPECT_EQ(monster->m_iBreakCount[0], c.breaks && c.id == 6 ? 1 : 0)
        << "Frostmane also counts part code 1";
    EXPECT_EQ(monster->m_iHoldTimer, c.breaks ? 60 : 30) << "trapped again for 3 x column 14";
    EXPECT_EQ(queued(), c.breaks ? 27 : -1);
    EXPECT_EQ(spawned(574).size(), c.breaks ? 1u : 0u);
    if (!c.breaks) continue;
    // The break began a hold and with it the message timer. The second blow has the same bearing
    // and type, so the count of 1 shows that the running message shuts out a further break.
    EXPECT_EQ(hit(1), 1);
    EXPECT_EQ(monster->m_iBreaksMade, 1) << "once: the hold's message now runs";
  }
}

TEST_F(KindReactions, ASkillAttackFromBehindStrikesThroughGrubmawsArmour) {
  // The armour is on (timer slot 5, every sphere armoured by the frame): a
  // type 1 blow from behind (h = 180) keeps bone 1's cut zone 50: 100 power
  // deals ceil(100 x 0.2 / 100 x 50) = 10 and queues action 142; from h = 99
  // the zone is 0 and the blade bounces.
  struct Case {
    float bearing;
    int attackType;
    int damage;
    int queuedAction;
    const char* why;
  };
  const Case cases[] = {
      {180.0f, 1, 10, 142, "from straight behind"},
      {-120.0f, 2, 10, 142, "-120 is behind too"},
      {99.0f, 1, 0, -1, "99 is not behind"},
      {180.0f, 0, 0, -1, "no skill attack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Monster* grub = ready(1);
    // The frame carries slot 5 over to the spheres' armour flags, so it has to run between setting
    // the slot and striking. Without it the blade would meet an unarmoured bone and the row would
    // prove nothing.
    grub->setTimerSlot(5, 50);
    frame();
    ASSERT_TRUE(grub->m_bArmored[1]);
    localAt(c.bearing);
    hunters[0]->setAttackType(c.attackType);
    grub->m_iPendingDamage = 0;
    // A bounce also returns 1, because the sphere did touch the bone. The pending damage, 10 or 0,
    // tells a blow that went through from one that bounced.
    EXPECT_EQ(hit(1), 1);
    EXPECT_EQ(grub->m_iPendingDamage, c.damage);
    EXPECT_EQ(queued(), c.queuedAction);
    EXPECT_EQ(grub->m_iArmorWindowTimer, 0) << "closed by the landed hit, or never opened";
  }
  // A sphere that misses leaves the window open; it runs down over 25 frames.
  Monster* grub = ready(1);
  grub->setTimerSlot(5, 50);
  frame();
  localAt(180.0f);
  hunters[0]->setAttackType(1);
  grub->m_prevWeaponCentre = nullptr;
  // The window is opened by the bearing and attack type before the sphere is tested, and a landed
  // hit closes it. A miss therefore leaves it open at its full 25, as no frame has run since.
  EXPECT_EQ(grub->damage(hunters[0], weaponSphere(500.0f, 0.0f, 500.0f, 0.5f), Weapon::ELEMENT_CUT,
                         100, Weapon::ELEMENT2_NONE, 0, 0.0f, 1, false),
            0);
  EXPECT_EQ(grub->m_iArmorWindowTimer, 25);
}

TEST_F(KindReactions, ShellmarshalsThreeCases) {
  // Skill mode strikes with hit zone 100: 100 power deals 20, 200 deals 40.
  struct Case {
    // One row of Shellmarshal's rules. The plain hit on bone 1 uses cut zone 50, so power 100
    // deals ceil(100 x 0.2 / 100 x 50) = 10; zone 100 makes it 20, and doubled power 40.
    bool trapped;
    int message, attackType;
    bool skill;
    int damage, holdTimer, queuedAction;
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      {true,  0,  1, false, 10, 60, 27, "trapped, a skill attack: held on as by a trap"},
      {true,  30, 0, true,  40, 30, -1, "trapped with the message running, in a skill: double power"},
      {false, 30, 0, true,  20,  0, -1, "not trapped: the plain hit"},
      {true,  30, 0, false, 10, 30, -1, "no skill"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Monster* marshal = ready(10);
    marshal->m_iHoldTimer = c.trapped ? 30 : 0;
    marshal->m_bTrapped = c.trapped ? 1 : 0;
    // The message timer chooses between the first two rules: at 0 a skill attack starts a new
    // hold, while a running message blocks that and leaves room for the doubled power.
    marshal->setMessageTimer(c.message);
    // The move timer and velocity get values other than 0 so that the new hold's stopping of the
    // movement can be seen. The other rows must leave them alone.
    marshal->setMoveTimer(9);
    *marshal->getVelocity() = Vector3D{{1.0f, 2.0f, 3.0f}};
    hunters[0]->setAttackType(c.attackType);
    hunters[0]->m_bSkill = c.skill ? 1 : 0;
    marshal->m_iPendingDamage = 0;
    EXPECT_EQ(hit(1), 1);
    EXPECT_EQ(marshal->m_iPendingDamage, c.damage);
    EXPECT_EQ(marshal->m_iHoldTimer, c.holdTimer);
    EXPECT_EQ(queued(), c.queuedAction);
    const bool heldOn = c.queuedAction == 27;
    EXPECT_EQ(marshal->getMoveTimer(), heldOn ? 0 : 9);
    EXPECT_EQ(marshal->getVelocity()->x, heldOn ? 0.0f : 1.0f);
    // The flag is lowered before the next row, whose ready() runs a frame before setting it again.
    hunters[0]->m_bSkill = 0;
  }
}

// ---- Bombs ----

TEST_F(KindReactions, EachKindAnswersABombByItsRow) {
  struct Case {
    int id;
    std::function<void(KindReactions*)> setUp;
    // An offset from the monster's place as it is after the set-up, except for Spikehorn, whose
    // bomb is put at height 0.
    Vector3D bomb;  // from the monster's feet
    float radius;
    int result;
    // A bomb's 30 goes into one counter or the other, never both: Palewyrm and PalewyrmAsyu take
    // it as poison damage, the other kinds listed as pending damage.
    int pending, poison;  // the damage counters after a bomb of 30
    int reaction;
    float size;  // the damage number's; 0 for none
    const char* why;
  };
  auto none = [](KindReactions*) {};
  auto noDamage = [](KindReactions* t) { t->kind()->m_bNoDamage = 1; };
  auto slot29 = [](KindReactions* t) { t->kind()->setTimerSlot(29, 20); };
  // Only the height changes. For Palewyrm at -1.5 the bomb moves along and stays 5 away, within
  // the radius of 10, so the height is what makes it miss.
  auto at = [](float y) {
    return [y](KindReactions* t) {
      t->kind()->setPosition(t->kind()->getPositionX(), y, t->kind()->getPositionZ());
    };
  };
  // clang-format off
  const Case cases[] = {
      { 1, none,     {{5, 0, 0}}, 10, 1, 30,  0,  48, 3.5f, "the base: 48, a number of size 3.5"},
      { 1, noDamage, {{5, 0, 0}}, 10, 0,  0,  0,   5, 0.0f, "the base's no-damage flag"},
      { 3, noDamage, {{5, 0, 0}}, 10, 1,  0, 30,   5, 2.0f, "Palewyrm: no no-damage test; into the poison counter"},
      { 3, slot29,   {{5, 0, 0}}, 10, 1,  0, 30, 141, 2.0f, "141 while slot 29 runs"},
      { 9, slot29,   {{5, 0, 0}}, 10, 1,  0, 30, 141, 2.0f, "PalewyrmAsyu: 141, not its own 147"},
      { 3, at(-1.5f),{{5, 0, 0}}, 10, 0,  0,  0,   5, 0.0f, "below -1.0"},
      { 2, noDamage, {{5, 0, 0}}, 10, 0,  0,  0,   5, 0.0f, "Shellwarden tests the no-damage flag"},
      { 2, [](KindReactions* t) { t->kind()->setTimerSlot(5, 20); },
                     {{5, 0, 0}}, 10, 1, 30,  0, 149, 2.0f, "its weak-strike reaction while armoured"},
      { 2, none,     {{5, 0, 0}}, 10, 1, 30,  0,   5, 2.0f, "else 5"},
      {11, at(-200), {{0, 0, 0}}, 10, 1, 30,  0,  48, 2.0f, "Spikehorn at -200 is reached on the ground above"},
      {11, noDamage, {{0, 0, 0}}, 10, 0,  0,  0,   5, 0.0f, ""},
      {15, at(51),   {{0, -50, 0}}, 10, 1, 30, 0,  48, 2.0f, "Sorvexo 50 above the ground, the bomb below it"},
      {25, slot29,   {{5, 0, 0}}, 10, 1, 30,  0, 116, 2.0f, "SorvexoKisyo: Sorvexo's rule, its own reaction"},
      {15, slot29,   {{5, 0, 0}}, 10, 1, 30,  0, 115, 2.0f, "Sorvexo's"},
      {17, slot29,   {{5, 0, 0}}, 10, 1, 30,  0, 116, 2.0f, "SorvexoAsyu"},
      {18, slot29,   {{5, 0, 0}}, 10, 1, 30,  0, 102, 2.0f, "Sparkmane"},
      {18, none,     {{5, 0, 0}}, 10, 1, 30,  0,  48, 2.0f, ""},
      {20, none,     {{15, 0, 0}}, 10, 1, 30, 0,  48, 2.0f, "RockmaulAsyu: reached at twice the radius"},
      {20, none,     {{21, 0, 0}}, 10, 0,  0, 0,   5, 0.0f, "not beyond it"},
      {14, none,     {{15, 0, 0}}, 10, 0,  0, 0,   5, 0.0f, "Rockmaul: the base's reach"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + ": " + c.why);
    Monster* monster = ready(c.id);
    c.setUp(this);
    // Default popups have a life of -1, which marks a free place. With all of them free, the
    // bomb's number goes into the first one, where the checks look for it.
    for (Monster::DamagePopup& popup : monster->m_popups) popup = Monster::DamagePopup{};
    monster->m_iPendingDamage = 0;
    monster->m_iPoisonDamage = 0;
    const Vector3D* feet = monster->getPosition();
    Vector3D bomb = {{feet->x + c.bomb.x, feet->y + c.bomb.y, feet->z + c.bomb.z}};
    // Spikehorn at -200 then lies 200 below a bomb of radius 10 and is still hit, which shows that
    // its depth does not count towards the distance.
    if (c.id == 11) bomb.y = 0.0f;  // on the ground above the burrowed one
    EXPECT_EQ(monster->bakudanDamage(&bomb, c.radius, 30), c.result);
    EXPECT_EQ(monster->m_iPendingDamage, c.pending);
    EXPECT_EQ(monster->m_iPoisonDamage, c.poison);
    EXPECT_EQ(monster->m_bBombHit != 0, c.result == 1);
    // 5 is the resting value, so a bomb out of reach and one that brings no special reaction both
    // leave 5.
    EXPECT_EQ(monster->m_iBombReaction, c.reaction);
    if (c.size > 0.0f) {
      EXPECT_EQ(monster->m_popups[0].value, 30);
      EXPECT_EQ(monster->m_popups[0].life, 255);
      EXPECT_FLOAT_EQ(monster->m_popups[0].size, c.size);
      // The number shrinks to half its first size: 3.5 goes to 1.75 for the base and 2.0 to 1.0
      // for the kinds with their own rule.
      EXPECT_FLOAT_EQ(monster->m_popups[0].targetSize, c.size / 2.0f);
    } else {
      EXPECT_EQ(monster->m_popups[0].life, -1) << "no number";
    }
  }
}

TEST_F(KindReactions, ShellwardensBombEndsAHoldsDisplay) {
  Monster* warden = ready(2);
  // The four values set here stand for a hold being shown: the message timer, slot 16, which a
  // peer's script also sets to 1, and the display's two counters. The bomb has to end them
  // together, or lines would stay up for a hold that is over.
  warden->setMessageTimer(40);
  warden->setTimerSlot(16, 1);
  ui.m_iLineFrame = 40;
  ui.m_iMessageFrame = 40;
  Vector3D bomb = *warden->getPosition();
  EXPECT_EQ(warden->bakudanDamage(&bomb, 10.0f, 30), 1);
  EXPECT_EQ(warden->getMessageTimer(), 0);
  EXPECT_EQ(warden->getTimerSlot(16), 0);
  EXPECT_EQ(ui.m_iLineFrame, 0);
  EXPECT_EQ(ui.m_iMessageFrame, 0);
}

TEST_F(KindReactions, ABurrowedSpikehornIsDugOutByABombEarlyInItsDive) {
  struct Case {
    // The script and script time at the blast, with the reaction expected. Time matters for script
    // 113 alone: the rule tests the script time minus 1, and 15 is the last value that digs
    // Spikehorn out.
    int script, time, reaction;
    const char* why;
  };
  const Case cases[] = {
      {111, 40, 149, "diving (script 111): its weak-strike reaction"},
      {113, 16, 149, "digging out (113), script time - 1 = 15"},
      {113, 17, 48, "script time - 1 = 16"},
      {149, 1, 48, "already in its weak-strike reaction"},
      {5, 1, 48, "another script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Monster* spike = ready(11);
    spike->setPosition(0.0f, -10.0f, 0.0f);
    spike->setTimerSlot(8, 1000);
    frame();
    ASSERT_TRUE(spike->m_bBurrowed);
    // The speed is set again after the frame, because inScript() gives the right script time only
    // at speed 100.
    spike->setSpeed(100);
    inScript(c.script, c.time);
    // The bomb lies 10 above the burrowed Spikehorn, at ground level, and its hit counts in all
    // five rows. Only the reaction changes.
    Vector3D bomb = {{0.0f, 0.0f, 0.0f}};
    EXPECT_EQ(spike->bakudanDamage(&bomb, 10.0f, 30), 1);
    EXPECT_EQ(spike->m_iBombReaction, c.reaction);
  }
}

TEST_F(KindReactions, TheBombReactionIsQueuedOnTheNextFrameAndReturnsTo5) {
  Monster* wyrm = ready(3);
  wyrm->setTimerSlot(29, 20);
  Vector3D bomb = *wyrm->getPosition();
  wyrm->bakudanDamage(&bomb, 10.0f, 30);
  // The bomb only stores its reaction. This frame turns it into the queued action and sets the
  // store back to 5, so one bomb cannot queue the same reaction twice.
  frame();
  EXPECT_EQ(wyrm->m_iNextAction, 141);
  EXPECT_EQ(wyrm->m_iBombReaction, 5);
  EXPECT_EQ(wyrm->m_iPoisonDamage, 30) << "the counter the division test adds directly";
}

}  // namespace
}  // namespace monstertest
