// The sample pack's scripts of the five further weapon kinds (weapon03-07.dat,
// weapon03-07.wsc) run by the real kinds: each kind reads its own script from
// the resource folder as a hunt does, every attack starts through the kind's
// own start and its script offers the monster a blow (the bow's shots loose
// arrows at it) and ends, the charges hold on the finger and hand over to
// their release, and the runs loop while the reactions end. The monster
// records every blow it is offered and takes none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "tests/weapons/KindAccess.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "tools/skcontent/PlainFiles.h"
#include "weapons/Weapon.h"

namespace {

struct Kind {
  eWeaponType type;
  const char* table;
  int attackPower;             // the kind's starter in weapon_db
  std::vector<int> blows;      // the attacks that strike the monster themselves
  int run;                     // getActionNumber_run: loops
  std::vector<int> reactions;  // the rest of the constant table: they end
};

// clang-format off
const Kind kKinds[] = {
    {WEAPON_TYPE_BOW,      "skarnh/script/player/weapon03.dat", 180, {1, 2},
     8,  {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    {WEAPON_TYPE_HAMMER,   "skarnh/script/player/weapon04.dat", 450, {0, 1, 2, 3, 4, 5, 22, 23},
     10, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
    {WEAPON_TYPE_LANCE,    "skarnh/script/player/weapon05.dat", 260, {0, 1, 2, 3, 4, 5, 6, 7},
     8,  {9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {WEAPON_TYPE_GUNLANCE, "skarnh/script/player/weapon06.dat", 280, {0, 1, 2, 3, 4, 5, 6},
     7,  {8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {WEAPON_TYPE_TWOSWORD, "skarnh/script/player/weapon07.dat", 160, {0, 1, 2, 3, 4, 5, 6},
     7,  {8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
};
// clang-format on

std::string kindName(const Kind& kind) {
  const std::string table = kind.table;
  return table.substr(table.rfind('/') + 1);
}

class SampleWeaponKinds : public weapontest::WeaponTest {
 protected:
  // The real kind on the pack's script, read from the resource folder by
  // the kind's own initialize.
  Weapon* kindOnPack(const Kind& kind) {
    std::vector<uint8_t> plain;
    std::string error;
    EXPECT_TRUE(content::readBytes(std::string(SK_TEST_CONTENT_DIR) + "/plain/" + kind.table,
                                   &plain, &error))
        << error;
    writeResource(kind.table, plain);
    Weapon* w = useKind(kind.type);
    EXPECT_NE(w->getScript(), nullptr) << kind.table << " is read";
    w->setPower(kind.attackPower);
    monster.damageAnswer = 0;
    return w;
  }
  // The action started by the kind, then script steps until it ends; the
  // steps taken, or -1 within `limit`.
  int runAttack(Weapon* w, int action, int limit) {
    w->startAttack(static_cast<ePlayerAction>(action));
    return steps(w, limit);
  }
  int runAction(Weapon* w, int action, int limit) {
    record().currentAction = action;
    w->swing();
    return steps(w, limit);
  }
  int steps(Weapon* w, int limit) {
    for (int k = 1; k <= limit; ++k) {
      if (w->exeScript(w->getScript()) == 1) return k;
    }
    return -1;
  }
  // The arrows in flight at the monster: visible effects that strike it.
  std::vector<Effect*> arrows() {
    std::vector<Effect*> out;
    for (int slot = 0; slot < 100; ++slot) {
      Effect* e = effects.getEffect(slot);
      if (e != nullptr && e->isVisible() && e->getMonster() != nullptr) out.push_back(e);
    }
    return out;
  }
};

TEST_F(SampleWeaponKinds, EveryBlowSwingsThroughAHitAndEnds) {
  for (const Kind& kind : kKinds) {
    Weapon* w = kindOnPack(kind);
    for (int action : kind.blows) {
      SCOPED_TRACE(kindName(kind) + " action " + std::to_string(action));
      monster.calls.clear();
      // The longest block is 40 script frames: 67 game frames at the step 0.6.
      const int taken = runAttack(w, action, 200);
      EXPECT_GT(taken, 10) << "it ends, after its swing";
      EXPECT_LE(taken, 70);
      ASSERT_FALSE(monster.calls.empty()) << "its hit window offers the monster a blow";
      // Power 80 % to 200 % of the weapon's attack, on a sphere of the
      // weapon's bones.
      EXPECT_GE(monster.calls[0].power, kind.attackPower * 80 / 100);
      EXPECT_LE(monster.calls[0].power, kind.attackPower * 200 / 100);
      EXPECT_GE(monster.calls[0].radius, 6.0f);
    }
  }
}

TEST_F(SampleWeaponKinds, TheBowsShotsLooseArrowsAtTheMonster) {
  const Kind& bow = kKinds[0];
  Weapon* w = kindOnPack(bow);
  struct Shot {
    int action;
    int arrows;   // loosed by its script step
    float power;  // the first arrow's: attack x the section's percent
    const char* why;
  };
  // clang-format off
  const Shot shots[] = {
      {0, 1, 180.0f, "the quick shot: one arrow at level 0, 100 %"},
      {3, 1, 180.0f, "the charged shot at level 0 (the kind's start keeps the level, 0)"},
      {5, 5, 216.0f, "the skill's spread: five arrows, 120 % (a skill arrow is not scaled by level)"},
      {6, 2, 180.0f, "the double shot of level 3"},
      {7, 3, 180.0f, "the triple shot of level 3"},
  };
  // clang-format on
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.why);
    for (Effect* e : arrows()) e->setVisible(false);
    monster.calls.clear();
    const int taken = runAttack(w, shot.action, 200);
    EXPECT_GT(taken, 10);
    EXPECT_LE(taken, 70);
    const std::vector<Effect*> loosed = arrows();
    ASSERT_EQ(static_cast<int>(loosed.size()), shot.arrows);
    EXPECT_FLOAT_EQ(loosed[0]->m_fPower2, shot.power);
    EXPECT_EQ(loosed[0]->getMonster(), static_cast<Monster*>(&monster));
    EXPECT_TRUE(monster.calls.empty()) << "a shot strikes only through its arrows";
  }
}

TEST_F(SampleWeaponKinds, ChargesHoldOnTheFingerAndHandOverToTheirRelease) {
  // The bow's draw: with no finger down the hold ends at once and the draw
  // runs out into the charged shot (its next action).
  Weapon* bow = kindOnPack(kKinds[0]);
  EXPECT_GT(runAttack(bow, 4, 200), 0) << "the draw ends";
  EXPECT_EQ(record().nextAction, 3) << "and hands over to the charged shot";
  EXPECT_TRUE(monster.calls.empty()) << "the draw itself strikes nothing";

  // The hammer's wind-up holds while a finger stays down and runs out once
  // it is lifted; the kind starts the release itself (22 or 23).
  Weapon* hammer = kindOnPack(kKinds[1]);
  hold({{240, 160, 240, 160, 2, 0}});
  hammer->startAttack(static_cast<ePlayerAction>(8));
  EXPECT_EQ(steps(hammer, 60), -1) << "held while the finger is down";
  EXPECT_TRUE(KindAccess::chargeHold(hammer));
  end(240, 160, 0);
  frame();
  EXPECT_GT(steps(hammer, 200), 0) << "the wind-up ends once the finger is lifted";
  EXPECT_TRUE(monster.calls.empty()) << "the wind-up strikes nothing";
}

TEST_F(SampleWeaponKinds, RunsLoopWhileReactionsEnd) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kindName(kind));
    Weapon* w = kindOnPack(kind);
    EXPECT_EQ(runAction(w, kind.run, 400), -1) << "the run loops";
    for (int action : kind.reactions) {
      EXPECT_GT(runAction(w, action, 200), 0) << "action " << action << " ends";
    }
  }
}

}  // namespace
