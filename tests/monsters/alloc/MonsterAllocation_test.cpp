// The monster allocates nothing in a frame or a hit: every allocation of this
// program is counted while a 45-bone monster runs 300 frames of its behaviour
// and takes hits of every kind on every part, swept and not. The hunter
// stands out of the monster's reach and no blow bounces, since a blow on a
// hunter reaches the weapon's recording double, which allocates for its log,
// and no part breaks: a break starts a scripted effect, which reads its
// script's file.
#include <gtest/gtest.h>

#include "tests/hunt/doubles/WeaponAnswers.h"
#include "tests/monsters/MonsterTestSupport.h"
#include "tests/support/CountedAllocations.h"

namespace monstertest {
namespace {

class MonsterAllocation : public MonsterTest {
 protected:
  MonsterAllocation() { figureBones = 45; }
  void SetUp() override {
    MonsterTest::SetUp();
    for (int k = 0; k < Monster::kPartRecords; ++k) status.at(0, 75 + 16 * k) = 0;
    writeTables();
  }
};

TEST_F(MonsterAllocation, FramesAndHitsAllocateNothing) {
  makeMonster();
  // No HUD and no sound record: their lines allocate.
  monster->m_actionUI = nullptr;
  sound.recording = false;
  for (Player* hunter : hunters) hunter->setUI(nullptr);
  hunters[0]->m_iRapidHitGoal = 10;
  placeHunter(0, 0.0f, 200.0f);
  monster->m_bNoBounce = 1;
  hunters[0]->setHp(100000);
  hunters[0]->m_iDefence = 100;
  ASSERT_EQ(monster->getBoneCount(), 45);
  frames(60);
  warmEffects();
  weapondouble::of(hunters[0]->getWeapon());  // the double makes its record on first use
  Sphere* weapon = weaponSphere(0.0f, 0.0f, 0.0f, 1.5f);
  const int bones[7] = {2, kHeadBone, 10, 14, 21, 33, 44};
  const Weapon::eElement kinds[4] = {Weapon::ELEMENT_CUT, Weapon::ELEMENT_IMPACT,
                                     Weapon::ELEMENT_CUT_OR_IMPACT, Weapon::ELEMENT_SHOT};
  int hits = 0;
  const std::size_t before = testsupport::allocationCount();
  for (int f = 0; f < 300; ++f) {
    handOverBeforeHunters();
    if (f % 5 == 0) {
      const int n = f / 5;
      *weapon->m_center = *monster->sphere(bones[n % 7])->m_center;
      hunters[0]->setAttackType(n % 4 == 3 ? 3 : 0);
      if (n % 3 == 0) monster->m_prevWeaponCentre = nullptr;
      hits += monster->damage(hunters[0], weapon, kinds[n % 4], 200, Weapon::ELEMENT2_NONE, 0,
                              20.0f, 1 + n % 3, n % 3 == 2);
    }
    handOverBeforeMonster();
    monster->motion();
    effects->motion();
    monster->m_iPendingDamage = 0;
    hunters[0]->setState(PLAYER_STATE_STOP);
  }
  EXPECT_EQ(testsupport::allocationCount(), before);
  EXPECT_EQ(hits, 60) << "every blow landed";
}

}  // namespace
}  // namespace monstertest
