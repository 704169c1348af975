// The result screen's roll and booking: the rewards drawn from the hunted
// monster's status table in three stages, the money of the quest, the
// drinks that double them, and, at the decision, all of it booked into the
// progress.
#include <cstdint>
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "data/SharedStrings.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "engine/app/IGameCenterNetworkManager.h"
#include "menus/StateResultReward.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

// The money of each quest by its monster number (level x 4 + quest); the
// two quests after the last level have none.
constexpr int kRewardMoneyCount = 24;
// clang-format off
constexpr int RewardMoney[kRewardMoneyCount] = {
     500, 1000, 1500, 2000,
    1000, 1500, 2000, 2500,
    1500, 2000, 2500, 3000,
    2500, 3000, 3500, 4000,
    3000, 3500, 4000, 4500,
    4000, 4500, 5000, 6500,
};
// clang-format on

// Where the status table keeps the roll, by row and column. Per grade the
// columns run from grade 5 (offset 0) down to grade 1 (offset 4).
constexpr int kMonsterMaterials = 15;  // row 0: six materials
constexpr int kMonsterChances = 21;    // row 0: six chances a grade
constexpr int kMonsterDraws = 114;     // row 1: one count a grade
constexpr int kPartExists = 75;        // row 0: part j at 75 + 16 j
constexpr int kPartStride = 16;
constexpr int kPartBlock = 13;       // row 1: block k at 13 k
constexpr int kPartMaterials = 2;    //   its five materials
constexpr int kPartDraws = 7;        //   its draw counts by grade
constexpr int kPartChances = 130;    // row 1: five chances of part k at 130 + 5 k
constexpr int kExtraMaterials = 66;  // row 1: six materials
constexpr int kExtraChances = 72;    // row 1: six chances a grade
constexpr int kExtraDraws = 121;     // row 1: one count a grade
// The table holds five part blocks: a sixth existing part would read the
// extra rewards' columns as its materials, so it is never drawn.
constexpr int kPartBlockCount = 5;
constexpr int kMonsterPartCount = 8;
// Developer flag 1 (battle skip) always gives this.
constexpr int kBattleSkipMaterial = 79;

int st(int row, int column) { return DB::getMonsterSTData(row, column); }

}  // namespace

int StateResultReward::drawOnce(const int* chances, int count) {
  if (m_pRandom == nullptr) return -1;
  int r = m_pRandom->nextS32() % 100;
  for (int k = 0; k < count; ++k) {
    if (chances[k] > r) return k;
    r -= chances[k];
  }
  return -1;
}

void StateResultReward::addToCell(int material, int count, bool merge) {
  // A negative id is no material: in a cell it would read as empty and hide
  // every cell after it.
  if (material < 0) return;
  if (merge) {
    for (int i = 0; i < kCellCount && m_iRewardItemID[i] >= 0; ++i) {
      if (m_iRewardItemID[i] != material) continue;
      m_iRewardItemNum[i] += count;
      return;
    }
  }
  const int free = shownCellCount();
  if (free >= kCellCount) return;  // a thirteenth material has no cell
  m_iRewardItemID[free] = material;
  m_iRewardItemNum[free] = count;
}

void StateResultReward::rollStage(const int* materials, const int* chances, int count, int draws,
                                  bool merge) {
  int counts[kStageMaterialMax] = {};
  for (int d = 0; d < draws; ++d) {
    const int k = drawOnce(chances, count);
    if (k >= 0) ++counts[k];
  }
  for (int k = 0; k < count; ++k) {
    if (counts[k] > 0) addToCell(materials[k], counts[k], merge);
  }
}

void StateResultReward::reward() {
  delete m_pRandom;
  m_pRandom = new (std::nothrow) Random(static_cast<int>(WallClock::seconds()));
  for (int i = 0; i < kCellCount; ++i) {
    m_iRewardItemID[i] = -1;
    m_iRewardItemNum[i] = 0;
  }

  int grade = PDM::getBattleGrade(0);
  const int monster = PDM::m_iBattleMonsterID;
  int money = monster >= 0 && monster < kRewardMoneyCount ? RewardMoney[monster] : 0;
  if (m_bMaterialDrinkStrong) {
    money *= 2;
    if (grade <= 4) grade = 5;
  }
  m_iRewardMoney = money;

  // A grade outside 1 to 5 draws nothing.
  if (grade >= 1 && grade <= 5) {
    const int g = 5 - grade;
    int materials[kStageMaterialMax], chances[kStageMaterialMax];

    // The monster's own rewards: a cell each, in column order.
    for (int k = 0; k < 6; ++k) {
      materials[k] = st(0, kMonsterMaterials + k);
      chances[k] = st(0, kMonsterChances + 6 * g + k);
    }
    rollStage(materials, chances, 6, st(1, kMonsterDraws + g), false);

    // The parts: block k belongs to the k-th part the monster has, broken
    // or not; only the broken ones are drawn.
    int block = 0;
    for (int j = 0; j < kMonsterPartCount; ++j) {
      if (st(0, kPartExists + kPartStride * j) == 0) continue;
      const int k = block++;
      if (k >= kPartBlockCount || PDM::getBattleDestParts(j) <= 0) continue;
      for (int c = 0; c < 5; ++c) {
        materials[c] = st(1, kPartBlock * k + kPartMaterials + c);
        chances[c] = st(1, kPartChances + 5 * k + c);
      }
      rollStage(materials, chances, 5, st(1, kPartBlock * k + kPartDraws + g), true);
    }

    // The extras, merged like the parts.
    for (int k = 0; k < 6; ++k) {
      materials[k] = st(1, kExtraMaterials + k);
      chances[k] = st(1, kExtraChances + 6 * g + k);
    }
    rollStage(materials, chances, 6, st(1, kExtraDraws + g), true);
  }

  if (m_bMaterialDrink || m_bMaterialDrinkStrong) {
    for (int i = 0; i < kCellCount; ++i) m_iRewardItemNum[i] *= 2;
  }
  if (PDM::isDebugFlag(DEBUG_FLAG_BATTLE_SKIP)) {
    m_iRewardItemID[0] = kBattleSkipMaterial;
    m_iRewardItemNum[0] = 1;
  }
}

void StateResultReward::getReward() {
  const int64_t money = static_cast<int64_t>(PDM::m_iHaveMoney) + m_iRewardMoney;
  PDM::m_iHaveMoney = money < PDM::kMoneyCap ? static_cast<int>(money) : PDM::kMoneyCap;
  for (int i = 0; i < kCellCount && m_iRewardItemID[i] >= 0; ++i) {
    const int material = m_iRewardItemID[i];
    if (material == kFixedIconMaterial) continue;
    PDM::setHaveMaterial(material, PDM::getHaveMaterial(material) + m_iRewardItemNum[i]);
  }
  const int weaponClass = DB::getWeaponData(PDM::m_iEquipWeapon, DB::WEAPON_CLASS, 0);
  PDM::setUseWeaponNum(weaponClass, PDM::getUseWeaponNum(weaponClass) + 1);
  const int monster = PDM::m_iBattleMonsterID;
  PDM::setStageClearNum(monster, PDM::getStageClearNum(monster) + 1);
  if (PDM::isMultiMode()) return;

  if (PDM::m_iBattleStageScore > PDM::getStageBestScore(monster)) {
    PDM::setStageBestScore(monster, PDM::m_iBattleStageScore);
  }
  if (PDM::getBattleGrade(0) > PDM::getStageBestGrade(monster)) {
    PDM::setStageBestGrade(monster, PDM::getBattleGrade(0));
  }
  if (IGameCenterNetworkManager* gameCenter = getGameCenterNetworkManager()) {
    int64_t total = 0;
    for (int q = 0; q < PDM::kStageCount; ++q) total += PDM::getStageBestScore(q);
    gameCenter->reportScore(LeaderBoardID, total);
  }
  if (PDM::m_bExtraMode) PDM::setLevelExtraClearNum(monster, 1);
}
