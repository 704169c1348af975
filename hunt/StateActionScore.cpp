// The score table "skarnh/script/player/score.dat", read once when the hunt
// is made, and the scoring of a cleared hunt by its thresholds and points:
// the time, damage, action and destruction scores, their bands and the grade.
#include <cstdint>
#include <new>

#include "data/PlayerDataManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"

#include "engine/app/IApplicationManager.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/Localize.h"
#include "engine/files/WholeFile.h"
#include "hunt/StateAction.h"

namespace {

const char* const kScoreTable = "skarnh/script/player/score.dat";

// Row types: column 0; column 1 an index; columns 2 to 5 values.
enum ScoreRowType {
  kRecordRow = 0,  // index 0-19: columns 2 to 5 kept, not scored
  kTimeRow = 1,    // the k-th of its kind (0-4): column 2
  kDamageRow = 2,  // band 0-4: border, points
  kGradeRow = 3,   // entry 0-4: border
  kWeightRow = 5,  // counter 0-6: weight
  kActionRow = 6,  // band 0-4: border, points
  kEndRow = 9999,
};

bool inside(int index, int count) { return index >= 0 && index < count; }

}  // namespace

void StateAction::readScoreData() {
  IApplicationManager* manager = getAppManager();
  if (manager == nullptr || manager->getLocalize() == nullptr) return;
  int size = 0;
  unsigned char* bytes = readWholeFile(manager->getLocalize()->getFileSystem(), kScoreTable, &size);
  // Without the file every table stays 0 and no table is built.
  if (bytes == nullptr) return;
  delete m_pScoreData;
  m_pScoreData = new (std::nothrow) ByteDataControl(bytes, size);
  delete[] bytes;
  if (m_pScoreData == nullptr) return;

  const ByteDataControl& table = *m_pScoreData;
  int timeRows = 0;
  for (int row = 0; row < table.getRowCount(); ++row) {
    const int type = table.getNumber(row, 0);
    if (type == kEndRow) break;
    const int index = table.getNumber(row, 1);
    const int a = table.getNumber(row, 2);
    const int b = table.getNumber(row, 3);
    switch (type) {
      case kRecordRow:
        if (inside(index, 20)) {
          for (int column = 0; column < 4; ++column) {
            m_aScoreRecord[index][column] = table.getNumber(row, 2 + column);
          }
        }
        break;
      case kTimeRow:
        // Column 2 always: the other columns were chosen by whatever status
        // table an earlier hunt left open, which must not decide a score.
        if (inside(timeRows, 5)) m_aTimeBorder[timeRows] = a;
        ++timeRows;
        break;
      case kDamageRow:
        if (inside(index, 5)) {
          m_aDamageBorder[index] = a;
          m_aDamagePoint[index] = b;
        }
        break;
      case kGradeRow:
        if (inside(index, 5)) m_aGradeBorder[index] = a;
        break;
      case kWeightRow:
        if (inside(index, 7)) m_aActionWeight[index] = a;
        break;
      case kActionRow:
        if (inside(index, 5)) {
          m_aActionBorder[index] = a;
          m_aActionPoint[index] = b;
        }
        break;
      default:
        break;  // other kinds of row are not the scoring's
    }
  }
}

// ---- Scoring ----

namespace {

constexpr int kSparkmane = 18;  // scaled by six divisions whatever its life
constexpr int kBands = 5;
constexpr int kActionCounters = 7;

// A float truncated toward zero, held to int's range (a damaged table can
// ask for more).
int truncated(float value) {
  if (!(value > -2147483648.0f)) return value != value ? 0 : INT32_MIN;
  if (value >= 2147483648.0f) return INT32_MAX;
  return static_cast<int>(value);
}

int clampedInt(int64_t value) {
  return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

}  // namespace

void StateAction::calcScore() {
  using PDM = PlayerDataManager;
  // 1. The elapsed time, from the float sum of the clock.
  const float clock = static_cast<float>(m_iTimeSecond * 100) + m_fTimeHundredth +
                      static_cast<float>(m_iTimeMinute * 6000);
  const int elapsed = truncated(static_cast<float>(m_iTimeLimit) - clock);
  // 2. The division factors: F from the battle globals, G from the hunt's
  // own monster number (they differ after the quick start's override).
  const int divisions = m_monster != nullptr ? m_monster->m_iDivisionCount + 1 : 1;
  const int F = PDM::m_iBattleMonsterID == kSparkmane ? 6 : divisions;
  const int G = m_iMonsterType == kSparkmane ? 6 : divisions;

  // 3. The time band and score.
  int timeBand = 4;
  m_iTimeScore = 0;
  for (int i = 0; i < kBands; ++i) {
    if (elapsed <= static_cast<int64_t>(m_aTimeBorder[i]) * F) {
      timeBand = i;
      const float V = static_cast<float>(F) * static_cast<float>(m_aTimeBorder[4]) -
                      static_cast<float>(elapsed);
      if (V > 0.0f) {
        const float D = static_cast<float>(F) * static_cast<float>(m_aTimeBorder[4]) -
                        static_cast<float>(F) * static_cast<float>(m_aTimeBorder[0]);
        // With every border equal a clear scores as at the best border.
        const int v = D == 0.0f ? 10000 : truncated(static_cast<float>((10000.0 / D) * V));
        m_iTimeScore = v - v % 100;
      }
      break;
    }
  }
  const bool tutorial = !PDM::m_bFinishFirstTutorial || PDM::m_bTutorialFlag;
  const bool slowClock = m_actionUI != nullptr && m_actionUI->m_bClockDrink;
  if (tutorial || slowClock) {
    m_iTimeScore = 0;
    timeBand = 4;
  }

  // 4. The damage band and score.
  Player* own = localPlayer();
  const int taken = own != nullptr ? own->getTotalDamage() : 0;
  int damageBand = 4;
  m_iDamageScore = 0;
  for (int i = 0; i < kBands; ++i) {
    if (m_aDamageBorder[i] >= taken) {
      damageBand = i;
      m_iDamageScore = m_aDamagePoint[i];
      break;
    }
  }
  if (own != nullptr && own->m_bBlink != 0) {
    m_iDamageScore = 0;
    damageBand = 4;
  }

  // 5. The action sum, halved by one continue and lost with two.
  int64_t sum = 0;
  if (m_actionUI != nullptr) {
    for (int k = 0; k < kActionCounters; ++k) {
      sum += static_cast<int64_t>(
                 m_actionUI->getActionBonusCount(static_cast<SKActionUI::eActionBonus>(k))) *
             m_aActionWeight[k];
    }
  }
  int actionSum = clampedInt(sum);
  if (!PDM::m_bExtraMode) {
    if (m_iContinueCount == 1) {
      actionSum /= 2;
    } else if (m_iContinueCount >= 2) {
      actionSum = 0;
    }
  }
  // 6. The action band and score.
  int actionBand = 4;
  m_iActionScore = 0;
  for (int i = 0; i < kBands; ++i) {
    if (actionSum >= static_cast<int64_t>(m_aActionBorder[i]) * G) {
      actionBand = i;
      m_iActionScore = m_aActionPoint[i];
      break;
    }
  }
  // 7. The destruction.
  m_iDestructionScore = m_monster != nullptr ? m_monster->getDestructionScore() : 0;
  const int destructionRank = m_monster != nullptr ? m_monster->getDestructionRunk() : 4;
  // 8.
  if (m_actionUI != nullptr) {
    m_actionUI->setScore(m_iActionScore, m_iTimeScore, m_iDamageScore, m_iDestructionScore);
  }
  // 9. The grade from the grade points.
  const int points = 20 - actionBand - timeBand - damageBand - destructionRank - m_iPenalty;
  int gradeIndex = 4;
  for (int i = 0; i < kBands; ++i) {
    if (points >= m_aGradeBorder[i]) {
      gradeIndex = i;
      break;
    }
  }
  const int grade = 5 - gradeIndex;
  // 10.
  if (m_actionUI != nullptr) {
    m_actionUI->setGrade(actionBand, timeBand, damageBand, destructionRank, gradeIndex);
  }
  // 11. The battle results.
  const int stage = clampedInt(static_cast<int64_t>(m_iActionScore) + m_iTimeScore +
                               m_iDamageScore + m_iDestructionScore);
  PDM::m_iBattleTotalScore = clampedInt(static_cast<int64_t>(PDM::m_iBattleTotalScore) + stage);
  PDM::m_iBattleStageScore = stage;
  PDM::setBattleGrade(0, grade);
  for (int part = 0; part < 5; ++part) {
    PDM::setBattleDestParts(part, m_monster != nullptr ? m_monster->getDesPartsCount(part) : 0);
  }
}
