// The monster's breakable parts: part damage per record, the breaks of a
// frame, the tail cut, and the destruction score the grading reads.
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"
#include "weapons/WeaponType.h"

using namespace monster_tables;

namespace {

constexpr int kBreakEffect = 574;

// The break count of a part code: codes 1, 2, 4, ..., 64 have one each.
int breakCountIndex(int code) {
  for (int i = 0; i < Monster::kBreakCodes; ++i) {
    if (code == 1 << i) return i;
  }
  return -1;
}

}  // namespace

int Monster::getPartDestroy(int k) {
  if (k < 0 || k >= kPartRecords) return 0;
  int sum = 0;
  const int bones = boneLimit();
  for (int j = 0; j < bones; ++j) {
    if (m_iBonePartCode[j] == m_iPartCode[k]) sum += m_iBonePartDamage[j];
  }
  return sum;
}

int Monster::getDesPartsCount(int i) { return i >= 0 && i < kBreakCodes ? m_iBreakCount[i] : 0; }

void Monster::breakParts() {
  Player* local = getLocalPlayer();
  for (int k = 0; k < kPartRecords; ++k) {
    if (m_iPartHpLeft[k] > 0 || m_iPartBreaksLeft[k] <= 0 || m_iPartBreakValue[k] <= 0) continue;
    if (m_iPartBreakValue[k] == kTailBreakValue && m_bTail) {
      // The tail comes off. The script is the break value that bone k
      // carries: the record's number stands for a bone number here, and the
      // kinds' tables are written for it.
      const int script = m_iBoneBreakValue[k];
      setScript(script, true);
      clearHudTimers();
      m_iMessageTimer = 0;
      setTimerSlot(16, 0);
      m_bNextAction = 0;
      m_iNextAction = script;
      m_iHoldTimer = 0;
      if (m_actionUI != nullptr) m_actionUI->showLine(15, 1);
      setSubclassCountdown(15);
      m_iActionTimer = 15;
      setTimerSlot(18, 0);
      for (int bone : m_iTailBones) {
        if (bone >= 0 && bone < kBones) m_iBoneIndex[bone] = -1;
      }
    } else {
      if (m_actionUI != nullptr) {
        if (m_iMessageTimer > 0) {
          m_actionUI->changeLineColor(15, 255, 255, 255);
        } else {
          m_actionUI->showLine(15, 1);
        }
      }
      // Bone k, again standing for record k.
      Sphere* sphere = getBoneSphere(k);
      addEffect(kBreakEffect, sphere != nullptr ? sphere->m_center : getPosition(), getRotateY(),
                m_iBoneIndex[k], this, local);
      m_iBreakEvent = m_iPartBreakValue[k];
    }

    resetBoneAttackTimersAll();
    ++m_iBreaksMade;
    const int count = breakCountIndex(m_iPartCode[k]);
    if (count >= 0) ++m_iBreakCount[count];
    bool weakened = false;
    for (int j = 0; j < kBones; ++j) {
      if (m_iBonePartCode[j] == m_iPartCode[k]) --m_iBoneBreaksLeft[j];
      bool listed = false;
      for (int code : m_iWeakList) listed = listed || (code != -1 && code == m_iBonePartCode[j]);
      if (!listed) continue;
      m_iCutZone[j] = saturate(static_cast<float>(m_iCutZone[j]) * m_fWeakMultiplier);
      m_iImpactZone[j] = m_iShotZone[j] =
          saturate(static_cast<float>(m_iCutZone[j]) * m_fWeakMultiplier);
      weakened = true;
    }
    if (weakened) m_fWeakMultiplier = 1.0f;
    --m_iPartBreaksLeft[k];
  }
}

// ---- The destruction score ----

namespace {

struct DestructionBand {
  float from;  // the share made, in percent, from which the band holds
  int score;
  int rank;
  int points;
};

// clang-format off
constexpr DestructionBand kBands[] = {
    {100.0f, 5000, 0, 6},
    { 75.0f, 4000, 1, 4},
    { 50.0f, 3000, 2, 3},
    { 25.0f, 2000, 3, 2},
    {  1.0f, 1000, 3, 1},
};
constexpr DestructionBand kNoBreaks = {0.0f, 0, 4, 0};
// clang-format on

const DestructionBand& destructionBand(int possible, int made) {
  if (possible == 0) return kBands[0];  // nothing to break counts as all broken
  const float share = static_cast<float>(made) / static_cast<float>(possible) * 100.0f;
  for (const DestructionBand& band : kBands) {
    if (share >= band.from) return band;
  }
  return kNoBreaks;
}

}  // namespace

int Monster::possibleBreaks() {
  int possible = 0;
  for (int k = 0; k < kPartRecords; ++k) possible += partCell(k, kPartBreaks);
  // A hammer cannot cut the tail.
  Player* local = getLocalPlayer();
  if (local != nullptr && local->getWeaponType() == WEAPON_TYPE_HAMMER && m_bTail) --possible;
  return possible;
}

int Monster::getDestructionScore() {
  return destructionBand(possibleBreaks(), m_iBreaksMade).score;
}

int Monster::getDestructionRunk() { return destructionBand(possibleBreaks(), m_iBreaksMade).rank; }

int Monster::getDestructionPts() { return destructionBand(possibleBreaks(), m_iBreaksMade).points; }

int Monster::getDesItem(int i) {
  if (i < 0 || i > 4 || m_iBreakCount[i] <= 0) return 0;
  const int code = 1 << i;
  int entry = -1;
  for (int b = 0; b < kRewardEntries && entry < 0; ++b) {
    if (status(kRewardRow, kRewardCode + 13 * b) == code) entry = b;
  }
  if (entry < 0) return 0;  // no reward names the part
  const int chances = kRewardChance + 5 * entry;
  const int sure = kRewardSure + 13 * entry;
  const int draw = m_random != nullptr ? m_random->nextS32() % 100 : 0;
  int sum = status(kRewardRow, chances);
  if (draw <= sum) return status(kRewardRow, sure);
  for (int n = 1; n <= 4; ++n) {
    sum += status(kRewardRow, chances + n);
    if (draw <= sum) return status(kRewardRow, sure + n);
  }
  return 0;
}
