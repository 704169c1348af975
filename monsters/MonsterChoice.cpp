// The behaviour choice: the next action from the behaviour table's zones,
// conditions and chances.
#include "engine/Random.h"
#include "engine/files/ByteDataControl.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"

using namespace monster_tables;

namespace {

constexpr int kTrainingAction = 63;

}  // namespace

void Monster::chooseNextAction() {
  // Only at an action's end, and never over an action queued earlier in the
  // frame (a hit, rage, a bomb, a flinch, paralysis): that one plays first.
  if (!m_bActionEnd || m_bNextAction) return;
  const int draw = m_random != nullptr ? m_random->nextS32() : 0;
  int action = selectAction(draw);
  Player* local = getLocalPlayer();
  if (local != nullptr && local->m_bTrainingLesson) action = kTrainingAction;
  changeNextAction(action);
}

int Monster::selectAction(int draw) {
  ByteDataControl* table = getDataTable(kBehaviourTable);
  if (table == nullptr || table->getRowCount() <= kFirstRule) return 0;

  // Where the target stands: the distance on the monster's ground and the
  // angle off the monster's heading, -180 to 180.
  Vector3D ground = {};
  ground.x = getPositionX();
  ground.y = m_fGroundHeight;
  ground.z = getPositionZ();
  const float distance = ground.getLength(m_targetPosition);
  float angle = calcLookAngleYLocal(m_targetPosition);
  if (angle > 180.0f) angle -= 360.0f;
  const float absAngle = angle < 0.0f ? -angle : angle;

  bool conditions[kConditions] = {};
  conditions[1] = getPositionY() > m_fGroundHeight + 5.0f;
  conditions[2] = getPositionY() - (m_fGroundHeight + 5.0f) > m_targetPosition->y;
  conditions[3] = m_bEnraged != 0;
  conditions[4] = m_bWeakened != 0;
  const int64_t remaining = getRemainingHp();
  for (int p = 1; p <= 10; ++p) {
    conditions[26 + p] = remaining * 100 <= static_cast<int64_t>(p * 10) * m_iHp;
  }
  for (int k = 0; k < kPartRecords; ++k) {
    const int breaks = partCell(k, kPartBreaks);
    conditions[37 + k] = breaks > 0 && m_iPartBreaksLeft[k] < breaks;
  }

  auto zoneHolds = [table, distance, absAngle](int zone) {
    if (zone < 0 || zone >= kZones) return false;
    const int row = zone / 3;
    const int c = (zone % 3) * 4;
    const float maxAngle = static_cast<float>(table->getNumber(row, c + 1));
    const float minDistance = static_cast<float>(table->getNumber(row, c + 2));
    const float maxDistance = static_cast<float>(table->getNumber(row, c + 3));
    return minDistance <= distance && distance <= maxDistance && absAngle <= maxAngle;
  };

  const int columns = table->getColumnCount();
  for (int row = kFirstRule; row < table->getRowCount(); ++row) {
    const int key = table->getNumber(row, 0);
    const int zone = (key >> 6) - 1;
    const int condition = key & 63;
    const bool holds =
        condition == kConditionAlways || (condition < kConditions && conditions[condition]);
    if (!zoneHolds(zone) || !holds) continue;
    const int roll = draw % 100;
    if (roll <= table->getNumber(row, 2)) return table->getNumber(row, 1);
    int sum = table->getNumber(row, 2);
    int c = 4;
    for (; c <= columns; c += 2) {
      sum += table->getNumber(row, c);
      if (roll <= sum) return table->getNumber(row, c - 1);
    }
    // Past the last pair: the column before c lies past the table, so 0.
    return table->getNumber(row, c - 1);
  }
  return 0;
}
