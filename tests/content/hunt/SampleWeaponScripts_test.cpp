// The sample pack's weapon scripts run by the weapon's own interpreter
// (weapon00-02.dat, weapon00/01/02.wsc): every attack of the Sword and the
// Claymore swings through a hit window and ends, the runs and the ailments
// loop, the reactions end, and the Healing Tonic heals what the tuning
// says. The hunter, its weapon base and the monster base are the real ones
// (the weapon's tests' environment); the monster records every hit it is
// offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/ByteDataControl.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "tools/skcontent/PlainFiles.h"
#include "weapons/Weapon.h"

namespace {

ByteDataControl* packTable(const std::string& name) {
  std::vector<uint8_t> plain;
  std::string error;
  if (!content::readBytes(std::string(SK_TEST_CONTENT_DIR) + "/plain/" + name, &plain, &error)) {
    return nullptr;
  }
  ByteDataControl* table = new ByteDataControl(plain.data(), static_cast<int>(plain.size()));
  Weapon::checkScriptMax(table);
  return table;
}

class SampleWeaponScripts : public weapontest::WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    weapon->setField(&field);
    // The monster is offered every blow but takes none: a blow that lands
    // holds the swing in hit stop until the kind (not here) ends it.
    monster.damageAnswer = 0;
  }
  // Steps of the action until its script ends, or -1 within `limit`.
  int stepsToEnd(ByteDataControl* table, int action, int limit) {
    record().currentAction = action;
    weapon->swing();
    for (int k = 1; k <= limit; ++k) {
      if (weapon->exeScript(table) == 1) return k;
    }
    return -1;
  }
};

TEST_F(SampleWeaponScripts, EveryAttackSwingsThroughAHitAndEnds) {
  struct Kind {
    const char* table;
    std::vector<int> attacks;
    int attackPower;      // weapon_db: the Sword (27) 200, the Claymore (0) 480
    int lowest, highest;  // the first blow's power, in percent of the attack
  };
  // The great sword's blows weigh 1.7 times the sword's shares (weapon01.wsc).
  const Kind kinds[] = {
      {"skarnh/script/player/weapon02.dat", {0, 1, 2, 3, 4, 5, 6}, 200, 80, 150},
      {"skarnh/script/player/weapon01.dat",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 19},
       480,
       136,
       255},
  };
  for (const Kind& kind : kinds) {
    ByteDataControl* table = packTable(kind.table);
    ASSERT_NE(table, nullptr) << kind.table;
    weapon->setKindScript(table);
    weapon->setPower(kind.attackPower);
    for (int action : kind.attacks) {
      SCOPED_TRACE(std::string(kind.table) + " action " + std::to_string(action));
      monster.calls.clear();
      // The longest block is 30 script frames: 50 game frames at the step 0.6.
      const int steps = stepsToEnd(table, action, 200);
      EXPECT_GT(steps, 15);
      EXPECT_LE(steps, 52);
      ASSERT_FALSE(monster.calls.empty()) << "its hit window offers the monster a blow";
      // Power within the kind's share of the weapon's attack, on a blade sphere.
      EXPECT_GE(monster.calls[0].power, kind.attackPower * kind.lowest / 100);
      EXPECT_LE(monster.calls[0].power, kind.attackPower * kind.highest / 100);
      EXPECT_GE(monster.calls[0].radius, 6.0f);
    }
  }
}

TEST_F(SampleWeaponScripts, RunsAndAilmentsLoopWhileReactionsEnd) {
  ByteDataControl* sword = packTable("skarnh/script/player/weapon02.dat");
  ASSERT_NE(sword, nullptr);
  weapon->setKindScript(sword);
  EXPECT_EQ(stepsToEnd(sword, 11, 400), -1) << "the Sword's run loops";
  for (int action : {12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
    EXPECT_GT(stepsToEnd(sword, action, 200), 0) << "Sword action " << action;
  }
  ByteDataControl* common = packTable("skarnh/script/player/weapon00.dat");
  ASSERT_NE(common, nullptr);
  weapon->setCommonScript(common);
  for (int action : {19, 20, 21, 22, 23}) {
    EXPECT_EQ(stepsToEnd(common, action, 400), -1) << "common action " << action << " holds";
  }
  for (int action : {12, 14, 15, 16, 17, 18}) {
    EXPECT_GT(stepsToEnd(common, action, 200), 0) << "common action " << action;
  }
}

TEST_F(SampleWeaponScripts, TheHealingTonicGivesBackFortyPercent) {
  ByteDataControl* common = packTable("skarnh/script/player/weapon00.dat");
  ASSERT_NE(common, nullptr);
  weapon->setCommonScript(common);
  record().maxHp = 150;
  record().hp = 30;
  items[1]->m_iCount = 5;
  record().haveItem = true;
  EXPECT_GT(stepsToEnd(common, 1, 200), 0);
  EXPECT_EQ(record().hp, 90) << "int(150 * 40 / 100) = 60 back";
  EXPECT_EQ(items[1]->m_iCount, 4) << "one tonic used";
}

}  // namespace
