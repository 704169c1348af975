// The replay: hunter 0's per-frame records, "Replay.bbf" and its slots, the
// playback of recorded decisions, and the struggle log.
//
// A replay stores the hunt's seed and hunter 0's decision of every frame it
// advances; playing the hunt again from the seed with the same decisions
// repeats it, as long as live play and playback take one path. So every
// value that playback needs is recorded where live play decides it: the
// code and its parameter, the rotation a run was given, the charge end, and
// the struggle presses of sleeping or paralysed hunters (which the screen
// gives to computer hunters too, in frames where hunter 0's record may not
// advance).
#include <cmath>
#include <cstring>
#include <new>

#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "data/SharedStrings.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Bundle.h"
#include "engine/files/IBufferReader.h"
#include "engine/files/IFileSystem.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"
#include "hud/SKActionUI.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "weapons/Weapon.h"

namespace {

// The struggle log: absent from a record written without struggling, and
// read as no presses when missing.
const char kReplayKeyStruggle[] = "replaySaveDataStruggle";
constexpr int kStrugglePoints = 2;  // touch points 0 and 1

void putLittleEndian32(uint8_t* out, uint32_t value) {
  out[0] = static_cast<uint8_t>(value);
  out[1] = static_cast<uint8_t>(value >> 8);
  out[2] = static_cast<uint8_t>(value >> 16);
  out[3] = static_cast<uint8_t>(value >> 24);
}

uint32_t getLittleEndian32(const uint8_t* in) {
  return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
         static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
}

}  // namespace

// ---- Who records ----

bool Weapon::isReplayPlayback() const {
  return m_owner != nullptr && m_owner->m_bReplay && m_codeRecord != nullptr;
}

bool Weapon::isLocalRecording() const {
  return m_owner != nullptr && !m_owner->m_bReplay && !m_owner->isStop() && !m_owner->m_bDown &&
         m_owner->getNumber() == 0;
}

Weapon* Weapon::recordingWeapon() {
  if (m_owner == nullptr) return nullptr;
  if (m_owner->getNumber() == 0) return this;
  for (Player* teammate : m_teammates) {
    if (teammate != nullptr && teammate->getNumber() == 0) return teammate->getWeapon();
  }
  return nullptr;
}

// ---- Writing the frame ----

void Weapon::writeReplayCode(int code) {
  if (m_codeRecord == nullptr || m_owner->m_bReplay) return;
  m_codeRecord[m_iReplayFrame] = static_cast<uint8_t>(code);
}

void Weapon::writeReplayParam(int value) {
  if (m_paramRecord == nullptr || m_owner == nullptr || m_owner->m_bReplay) return;
  m_paramRecord[m_iReplayFrame] = static_cast<uint8_t>(value);
  m_bParamWritten = true;
}

void Weapon::markChargeEnd() {
  if (m_paramRecord == nullptr || m_owner->m_bReplay) return;
  // The frame's own parameter (an escape's direction, say) stays readable
  // under the mark.
  const int own = m_bParamWritten ? m_paramRecord[m_iReplayFrame] : 0;
  const int marked = kChargeEndParam + (own < kChargeEndParam ? own : own - kChargeEndParam);
  m_paramRecord[m_iReplayFrame] = static_cast<uint8_t>(marked > 255 ? 255 : marked);
  m_bParamWritten = true;
}

int Weapon::getReplayParam() const {
  if (m_paramRecord == nullptr) return 0;
  const int raw = m_paramRecord[m_iReplayFrame];
  return raw >= kChargeEndParam ? raw - kChargeEndParam : raw;
}

void Weapon::updateReplayData_rotate() {
  m_bRunRecorded = false;
  m_bParamWritten = false;
  if (m_owner == nullptr) return;
  ++m_iReplayTick;
  if (m_owner->isStop() || m_owner->m_bDown || m_owner->getNumber() != 0) return;
  if (m_iReplayFrame < kLastReplayFrame) ++m_iReplayFrame;
}

// ---- Playback ----

void Weapon::checkReplay_item() {
  const int button = getReplayParam();
  if (button != 0 && button != 1) return;  // a record holds only buttons 0 and 1
  if (m_actionUI == nullptr) return;
  const int item = m_actionUI->m_iItemButton[button];
  ItemData* data = item >= 0 && item < kItemCount ? m_items[item] : nullptr;
  if (data != nullptr && data->m_iCount > 0 && m_owner->getState() != PLAYER_STATE_DAMAGE) {
    startItem(button, item);
  }
}

void Weapon::checkReplay_escape() {
  m_owner->setEscapeDirection(getReplayParam() == 1 ? 1 : 0);
  applyEscape();
}

void Weapon::checkReplay_guard() {
  if (m_owner->getState() != PLAYER_STATE_GUARD && !m_owner->isRunAttack() && m_bCanGuard) guard();
}

void Weapon::checkReplay_run() {
  float rotation = m_rotateRecord != nullptr ? m_rotateRecord[m_iReplayFrame] : 0.0f;
  if (!std::isfinite(rotation)) rotation = 0.0f;
  run(rotation);
}

// ---- Struggle presses ----

int Weapon::takeStrugglePresses() {
  Weapon* recorder = recordingWeapon();
  if (m_owner != nullptr && m_owner->m_bReplay) {
    if (recorder == nullptr || !recorder->isReplayPlayback()) return 0;
    // The event of this hunter at this tick, if one was recorded.
    while (recorder->m_iStruggleCursor < recorder->m_iStruggleEvents) {
      const uint8_t* event =
          recorder->m_struggleLog + recorder->m_iStruggleCursor * kStruggleEventSize;
      const uint32_t tick = getLittleEndian32(event);
      if (tick < static_cast<uint32_t>(recorder->m_iReplayTick)) {
        ++recorder->m_iStruggleCursor;  // a stale event of a damaged log
        continue;
      }
      if (tick != static_cast<uint32_t>(recorder->m_iReplayTick) ||
          event[4] != static_cast<uint8_t>(m_owner->getNumber())) {
        return 0;
      }
      ++recorder->m_iStruggleCursor;
      return event[5];
    }
    return 0;
  }
  int presses = 0;
  TouchManager* touches = touchManager();
  if (touches != nullptr) {
    for (int i = 0; i < kStrugglePoints; ++i) {
      ITouchPoint* point = touches->getEnableTouchPoint(i);
      if (point != nullptr && point->isTouchOnce()) ++presses;
    }
  }
  if (presses > 0 && recorder != nullptr && m_owner != nullptr) {
    recorder->recordStruggle(m_owner->getNumber(), presses);
  }
  return presses;
}

void Weapon::recordStruggle(int hunter, int presses) {
  if (m_struggleLog == nullptr || m_iStruggleEvents >= kStruggleEventCount) return;
  uint8_t* event = m_struggleLog + m_iStruggleEvents * kStruggleEventSize;
  putLittleEndian32(event, static_cast<uint32_t>(m_iReplayTick));
  event[4] = static_cast<uint8_t>(hunter);
  event[5] = static_cast<uint8_t>(presses);
  ++m_iStruggleEvents;
}

// ---- "Replay.bbf" ----

void Weapon::saveReplayData(int seed) {
  if (m_replayBundle == nullptr) return;
  uint8_t* rotate = new (std::nothrow) uint8_t[kRotateRecordSize]();
  uint8_t* zeros = new (std::nothrow) uint8_t[kReplayFrameCount]();
  if (rotate == nullptr || zeros == nullptr) {
    delete[] rotate;
    delete[] zeros;
    return;
  }
  // Rotations as little-endian IEEE floats, whatever the target.
  if (m_rotateRecord != nullptr) {
    for (int i = 0; i < kReplayFrameCount; ++i) {
      uint32_t bits;
      std::memcpy(&bits, &m_rotateRecord[i], sizeof bits);
      putLittleEndian32(rotate + 4 * i, bits);
    }
  }
  m_replayBundle->setS32(ReplayKeyTable, seed);
  m_replayBundle->setArray(ReplayKeyRotate, rotate, kRotateRecordSize);
  m_replayBundle->setArray(ReplayKeyChangeActionData,
                           m_codeRecord != nullptr ? m_codeRecord : zeros, kReplayFrameCount);
  m_replayBundle->setArray(ReplayKeyParam, m_paramRecord != nullptr ? m_paramRecord : zeros,
                           kReplayFrameCount);
  if (m_iStruggleEvents > 0) {
    m_replayBundle->setArray(String(kReplayKeyStruggle), m_struggleLog,
                             m_iStruggleEvents * kStruggleEventSize);
  }
  delete[] rotate;
  delete[] zeros;
  GameFiles::saveBundle(m_replayBundle, ReplayFileName.toCharArray());
}

void Weapon::loadReplayData() {
  m_iReplayFrame = 0;
  m_iReplayTick = 0;
  m_iStruggleCursor = 0;
  if (m_replayBundle == nullptr) return;
  IFileSystem* files = GameFiles::getFileSystem();
  if (files == nullptr) return;
  const String name = String::getFormatString("%s%d", ReplayFileName.toCharArray(),
                                              PlayerDataManager::m_iReplayDataIndex);
  IBufferReader* reader = files->createBufferReader(name, false);
  if (reader == nullptr) return;
  m_replayBundle->deserialize(reader);
  delete reader;
  // A weapon without records (not hunter 0) takes nothing.
  if (m_codeRecord == nullptr) return;
  if (loadArray(ReplayKeyRotate, m_rotateRecord, kRotateRecordSize)) {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(m_rotateRecord);
    for (int i = 0; i < kReplayFrameCount; ++i) {
      const uint32_t bits = getLittleEndian32(bytes + 4 * i);
      std::memcpy(&m_rotateRecord[i], &bits, sizeof bits);
    }
  }
  loadArray(ReplayKeyChangeActionData, m_codeRecord, kReplayFrameCount);
  loadArray(ReplayKeyParam, m_paramRecord, kReplayFrameCount);
  m_iStruggleEvents = 0;
  int stored = 0;
  if (m_struggleLog != nullptr &&
      m_replayBundle->getArray(String(kReplayKeyStruggle), &stored) != nullptr) {
    int events = stored / kStruggleEventSize;
    if (events > kStruggleEventCount) events = kStruggleEventCount;
    loadArray(String(kReplayKeyStruggle), m_struggleLog, events * kStruggleEventSize);
    m_iStruggleEvents = events;
  }
}

bool Weapon::loadArray(String key, void* target, int length) {
  if (m_replayBundle == nullptr || target == nullptr || length <= 0) return false;
  int stored = 0;
  const unsigned char* bytes = m_replayBundle->getArray(key, &stored);
  if (bytes == nullptr) return false;
  const int copied = stored < length ? (stored > 0 ? stored : 0) : length;
  if (copied > 0) std::memcpy(target, bytes, static_cast<size_t>(copied));
  if (copied < length) {
    std::memset(static_cast<unsigned char*>(target) + copied, 0,
                static_cast<size_t>(length - copied));
  }
  return true;
}
