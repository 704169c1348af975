#include "menus/base/ReplayStore.h"

#include "data/PlayerDataManager.h"
#include "data/ReplayPreserver.h"

namespace {

using PDM = PlayerDataManager;

// An extra quest's number is its monster's plus this.
constexpr int kExtraQuest = 100;
constexpr int kDateParts = 5;  // year, month, day, hour, minute

}  // namespace

namespace replaystore {

bool storeLastHunt(ReplayPreserver* preserver, int slot) {
  // The copy first: a record must never point at a file that did not reach
  // the disk.
  if (preserver == nullptr || !preserver->saveReplayData(slot)) return false;
  const int monster = PDM::m_iBattleMonsterID;
  PDM::setReplaySave(slot, true);
  for (int kind = 0; kind < kDateParts; ++kind) PDM::setReplayData(slot, kind);
  PDM::setReplayQuestNum(slot, PDM::m_bExtraMode ? monster + kExtraQuest : monster);
  PDM::setReplayQuestScore(slot, PDM::m_iBattleStageScore);
  PDM::setReplayQuestGread(slot, PDM::getBattleGrade(0));
  PDM::setReplayWepon(slot, PDM::m_iEquipWeapon);
  PDM::setReplayArmor(slot, PDM::m_iEquipArmor);
  PDM::setReplayWeponLV(slot, PDM::getHaveWeapon(PDM::m_iEquipWeapon));
  PDM::setReplayArmorLV(slot, PDM::getHaveArmor(PDM::m_iEquipArmor));
  PDM::save();
  PDM::m_iReplaySaveGameFlag = 1;
  return true;
}

}  // namespace replaystore
