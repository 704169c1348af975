// A seeded fight of 600 frames: the test kind against the local hunter's
// scripted blows, bombs, a flash and a trap, through the hunt's hand-over.
// Every frame's state goes into one digest. A fight run twice from its seed
// ends in the same digest, and each lane writes its digest into the build
// tree, where tools/test compares the host's with the 32-bit ARM one.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tests/hunt/doubles/WeaponAnswers.h"
#include "tests/monsters/MonsterTestSupport.h"

#ifndef SK_DIGEST_DIR
#define SK_DIGEST_DIR "digests"
#endif

namespace monstertest {
namespace {

// FNV-1a over the bytes of every value put in, floats by their bits.
class Digest {
 public:
  void add(const void* data, size_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
      m_value ^= bytes[i];
      m_value *= 0x100000001B3ull;
    }
  }
  void add(int32_t value) { add(&value, sizeof(value)); }
  void add(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    add(&bits, sizeof(bits));
  }
  void add(const Vector3D& v) {
    add(v.x);
    add(v.y);
    add(v.z);
  }
  uint64_t value() const { return m_value; }

 private:
  uint64_t m_value = 0xCBF29CE484222325ull;
};

class MonsterFight : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // The behaviour's walk and charge move and turn the monster; the charge
    // attacks with the body.
    for (FixtureScript& script : scripts) {
      if (script.id == 50) {
        script.rows = {{0, 20, 2, 1, 15, 30}, {0, 20, 1, 4, 40, 0}};
      } else if (script.id == 53) {
        script.length = 30;
        script.rows = {{0, 10, 2, 1, 15, 90},
                       {10, 15, 1, 4, 80, 0},
                       {10, 15, 8, 0, 40, 30},
                       {10, 15, 7, 3, 0, 100}};
      }
    }
    writeTables();
  }

  // What the hunter does in frame f, in the hunters' place of the frame.
  void huntersTurn(int f) {
    Player* hunter = hunters[0];
    if (f % 11 == 3) {
      static const int kBones[6] = {2, kHeadBone, 10, 14, 21, 8};
      static const Weapon::eElement kKinds[4] = {Weapon::ELEMENT_CUT, Weapon::ELEMENT_IMPACT,
                                                 Weapon::ELEMENT_CUT_OR_IMPACT,
                                                 Weapon::ELEMENT_SHOT};
      static const int kElements[5] = {0, 1, 6, 7, 3};
      static const int kTypes[6] = {0, 0, 3, 0, 1, 2};
      const int n = f / 11;
      const int bone = kBones[n % 6];
      Sphere* target = monster->sphere(bone);
      const Vector3D at = *target->m_center;
      hunter->setAttackType(kTypes[n % 6]);
      hunter->m_bCombo = n % 11 == 5 ? 1 : 0;
      hunter->getWeapon()->setLevel(f >= 400 && n % 2 == 0 ? 1 : 0);
      if (n % 3 == 0) monster->m_prevWeaponCentre = nullptr;  // a new swing
      monster->damage(hunter, weaponSphere(at.x + 0.5f, at.y, at.z, 1.5f), kKinds[n % 4],
                      150 + 30 * (n % 6), static_cast<Weapon::eElement2>(kElements[n % 5]),
                      n % 5 == 0 ? 0 : 200, 30.0f, 1 + n % 3, n % 3 == 2);
    }
    if (f == 100) {
      Vector3D at = *monster->getPosition();
      monster->flashDamage(&at, 1000.0f);
    }
    if (f == 200 || f == 230) {
      Effect* trap = effects->createEffect(monster->getPosition(), 62, -1, 26);
      if (trap != nullptr) monster->wanaDamage(trap, 20.0f);
    }
    if (f == 300) {
      Vector3D at = *monster->getPosition();
      monster->bakudanDamage(&at, 30.0f, 120);
    }
  }

  void digestFrame(Digest& digest) {
    digest.add(*monster->getPosition());
    digest.add(monster->getRotateY());
    digest.add(monster->getCurrentScriptID());
    digest.add(monster->getCurrentFrame());
    digest.add(monster->m_iNextAction);
    digest.add(static_cast<int32_t>(monster->m_bNextAction));
    digest.add(monster->m_iTargetIndex);
    digest.add(monster->m_iPendingDamage);
    digest.add(monster->m_iAppliedDamage);
    digest.add(monster->m_iPoisonDamage);
    digest.add(monster->m_iDivisionsLeft);
    digest.add(monster->m_iStunTimer);
    digest.add(monster->m_iStunPoint);
    digest.add(monster->m_iHoldTimer);
    digest.add(monster->m_iRage);
    digest.add(monster->m_iPoisonTimer);
    digest.add(monster->m_iBreaksMade);
    digest.add(static_cast<int32_t>(monster->m_bDefeated));
    for (int k = 0; k < Monster::kPartRecords; ++k) digest.add(monster->m_iPartBreaksLeft[k]);
    for (int j = 0; j < Monster::kBones; ++j) {
      digest.add(monster->m_iFlinch[j]);
      digest.add(monster->m_iBonePartDamage[j]);
    }
    for (const Monster::DamagePopup& popup : monster->m_popups) {
      digest.add(popup.value);
      digest.add(popup.size);
      digest.add(popup.x);
      digest.add(popup.y);
      digest.add(popup.life);
    }
    for (Player* hunter : hunters) {
      digest.add(hunter->getHp());
      digest.add(hunter->getState());
      digest.add(hunter->m_iHitCount);
    }
    for (int i = 0; i < 100; ++i) {
      Effect* effect = effects->m_effect[i];
      digest.add(static_cast<int32_t>(effect->isVisible()));
      if (effect->isVisible()) digest.add(*effect->getPosition());
    }
  }

  uint64_t fight() {
    makeMonster();
    // In front of the monster, within the head's bite.
    placeHunter(0, 0.0f, 20.0f);
    hunters[0]->setHp(100000);
    hunters[0]->m_iMaxHp = 100000;
    hunters[0]->m_iDefence = 100;
    hunters[0]->m_iRapidHitGoal = 10;
    Digest digest;
    for (int f = 0; f < 600; ++f) {
      handOverBeforeHunters();
      huntersTurn(f);
      handOverBeforeMonster();
      monster->motion();
      effects->motion();
      digestFrame(digest);
      // The hunter's body follows the hunter, who stands its ground.
      *hunters[0]->getSphere(0)->m_center = Vector3D{{0.0f, 12.0f, 20.0f}};
      if (hunters[0]->getState() != PLAYER_STATE_STOP) hunters[0]->setState(PLAYER_STATE_STOP);
      hunters[0]->m_bInvincible = 0;
    }
    return digest.value();
  }

  static std::string hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(value));
    return text;
  }
};

TEST_F(MonsterFight, ASeededFightEndsInOneDigestRunAfterRun) {
  const uint64_t first = fight();
  // The fight did what a fight does.
  EXPECT_LT(monster->m_iDivisionsLeft, 7);
  EXPECT_GT(monster->m_iBreaksMade, 0);
  EXPECT_LT(hunters[0]->getHp(), 100000);
  const int left = monster->m_iDivisionsLeft;

  // Again from the seed, in a new world.
  freshWorld();
  const uint64_t second = fight();
  EXPECT_EQ(first, second);
  EXPECT_EQ(monster->m_iDivisionsLeft, left);

  const std::string folder = SK_DIGEST_DIR;
  std::filesystem::create_directories(folder);
  FILE* file = std::fopen((folder + "/monster-fight.txt").c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fprintf(file, "%s\n", hex(first).c_str());
  std::fclose(file);
}

}  // namespace
}  // namespace monstertest
