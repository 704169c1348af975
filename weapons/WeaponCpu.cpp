// The computer hunter: standing, closing in on a point of the circle round
// the monster, attacking and breaking off, and the npc table nothing in the
// hunt asks. Every choice draws from the hunt's Random, in this order.
#include <new>

#include "data/GameFiles.h"
#include "engine/Random.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/WholeFile.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"

namespace {

constexpr int kDirectionCount = 16;
constexpr float kDirectionStep = 22.0f;  // degrees between two directions
constexpr float kCircleRadius = 30.0f;   // the circle round the monster
constexpr float kFarDistance = 70.0f;    // run straight on beyond this
constexpr float kSwerve = 60.0f;         // degrees off the target while closing in
constexpr int kStandFrames = 6;          // (draw mod 6) x 2 + 5: 5 to 15 frames
constexpr int kNpcRows = 5;
const char kNpcTable[] = "skarnh/script/player/npc.dat";

}  // namespace

float Weapon::cpuHeading() const { return static_cast<float>(m_iCpuDirection) * kDirectionStep; }

void Weapon::placeCpuTarget() {
  if (m_target == nullptr || m_transformer == nullptr) return;
  const Vector3D centre = {m_target->getPositionX(), 0.0f, m_target->getPositionZ()};
  m_transformer->transformPosition(&centre, cpuHeading(), kCircleRadius, &m_cpuTarget);
}

void Weapon::checkCpu() {
  if (m_owner == nullptr || m_random == nullptr) return;
  switch (m_owner->getState()) {
    case PLAYER_STATE_STOP: {
      if (m_owner->m_bHuntCleared) return;
      if (--m_iCpuTimer > 0) return;
      m_iCpuDirection = m_random->nextS32() % kDirectionCount;
      m_bCpuSide = (m_random->nextS32() & 1) != 0;
      placeCpuTarget();
      faceTo(m_cpuTarget.x, m_cpuTarget.z);
      if (m_owner->getHp() < m_owner->getMaxHp() / 2) {
        // Below half health it drinks (item 0).
        m_iActionTime = 0;
        m_iActionStep = 0;
        m_owner->setCurrentAction(0);
        m_owner->setState(PLAYER_STATE_ITEM);
      } else {
        run(m_owner->getMovementRotate());
      }
      m_iCpuTimer = (m_random->nextS32() % kStandFrames) * 2 + 5;
      return;
    }
    case PLAYER_STATE_RUN: {
      placeCpuTarget();
      faceTo(m_cpuTarget.x, m_cpuTarget.z);
      const float distance = m_owner->calcDistanceLength(
          m_owner->getPositionX(), m_owner->getPositionZ(), m_cpuTarget.x, m_cpuTarget.z);
      if (distance > kFarDistance) return;
      if (distance > kCircleRadius) {
        const float rotation = m_owner->getMovementRotate();
        m_owner->setMovementRotate(m_bCpuSide ? rotation - kSwerve : rotation + kSwerve);
        return;
      }
      // Arrived. A kind without a bound (the bow) strings one attack; the
      // number is drawn all the same.
      const int bound = m_iCpuAttackBound > 0 ? m_iCpuAttackBound : 1;
      m_iCpuAttackCount = m_random->nextS32() % bound + 1;
      startAttack(static_cast<ePlayerAction>(0));
      return;
    }
    case PLAYER_STATE_ATTACK: {
      if (!m_bCpuCancel) return;
      const int next = m_owner->getNextAction();
      if (next != PLAYER_ACTION_NONE) {
        startAttack(static_cast<ePlayerAction>(next));
      } else {
        m_owner->setEscapeDirection((m_random->nextS32() & 1) != 0 ? 0 : 1);
        escape();
      }
      return;
    }
    default:
      return;
  }
}

// ---- The npc table ----

void Weapon::readNpcData() {
  IFileSystem* files = GameFiles::getFileSystem();
  if (files == nullptr) return;
  int size = 0;
  unsigned char* bytes = readWholeFile(files, String(kNpcTable), &size);
  if (bytes == nullptr) return;
  ByteDataControl* table = new (std::nothrow) ByteDataControl(bytes, size);
  delete[] bytes;
  if (table == nullptr) return;
  delete m_npcTable;
  m_npcTable = table;
}

int Weapon::searchNpcDataNumber(int key) {
  if (m_npcTable == nullptr) return -1;
  for (int row = 0; row < m_npcTable->getRowCount(); ++row) {
    if (m_npcTable->getNumber(row, 0) == key) return row;
  }
  return -1;
}

int Weapon::decideNpcAction(int row) {
  const int r = m_random != nullptr ? m_random->nextS32() % 100 : 0;
  if (m_npcTable == nullptr || row < 0) return -1;
  // Weights are meant to reach 100 within five rows; past the table or the
  // five rows, the draw finds no action.
  int sum = 0;
  for (int i = 1; i <= kNpcRows && row + i < m_npcTable->getRowCount(); ++i) {
    sum += m_npcTable->getNumber(row + i, 0);
    if (sum >= r) return m_npcTable->getNumber(row + i, 1);
    if (sum >= 100) break;
  }
  return -1;
}
