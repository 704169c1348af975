// The replay: hunter 0's per-frame records, "Replay.bbf" and its slots, the
// playback of recorded decisions, and the event log.
//
// A replay stores the hunt's seed and hunter 0's decision of every frame it
// advances; playing the hunt again from the seed with the same decisions
// repeats it, as long as live play and playback take one path. So every
// value that playback needs is recorded where live play decides it: the
// code and its parameter, the rotation a run was given, the charge end, and
// the struggle presses of sleeping or paralysed hunters (which the screen
// gives to computer hunters too, in frames where hunter 0's record may not
// advance). What the per-frame records cannot hold goes into the event log.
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

// The event log: absent from a record written without events, and read as
// none when missing.
const char kReplayKeyEvent[] = "replaySaveDataEvent";
constexpr int kStrugglePoints = 2;  // touch points 0 and 1
constexpr uint8_t kTakenEvent = 0xff;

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
  if (m_owner->isStop()) {
    // The replay frame of a held-still frame is the next frame's too: a
    // mark there would end playback's hold at the wrong frame.
    recordReplayEvent(m_owner->getNumber(), 0);
    return;
  }
  // The frame's own parameter (an escape's direction, say) stays readable
  // under the mark.
  const int own = m_bParamWritten ? m_paramRecord[m_iReplayFrame] : 0;
  const int marked = kChargeEndParam + (own < kChargeEndParam ? own : own - kChargeEndParam);
  m_paramRecord[m_iReplayFrame] = static_cast<uint8_t>(marked > 255 ? 255 : marked);
  m_bParamWritten = true;
}

bool Weapon::isRecordedChargeEnd() {
  if (m_owner->isStop()) return takeReplayEvent(m_owner->getNumber(), true) >= 0;
  return m_paramRecord != nullptr && m_paramRecord[m_iReplayFrame] >= kChargeEndParam;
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

// ---- The event log ----

int Weapon::takeStrugglePresses() {
  if (m_owner == nullptr) return 0;
  if (m_owner->m_bReplay) {
    const int presses = takeReplayEvent(m_owner->getNumber(), false);
    return presses > 0 ? presses : 0;
  }
  int presses = 0;
  TouchManager* touches = touchManager();
  if (touches != nullptr) {
    for (int i = 0; i < kStrugglePoints; ++i) {
      ITouchPoint* point = touches->getEnableTouchPoint(i);
      if (point != nullptr && point->isTouchOnce()) ++presses;
    }
  }
  if (presses > 0) recordReplayEvent(m_owner->getNumber(), presses > 255 ? 255 : presses);
  return presses;
}

void Weapon::recordReplayEvent(int hunter, int value) {
  Weapon* recorder = recordingWeapon();
  if (recorder == nullptr || recorder->m_eventLog == nullptr ||
      recorder->m_iReplayEvents >= kReplayEventCount) {
    return;
  }
  uint8_t* event = recorder->m_eventLog + recorder->m_iReplayEvents * kReplayEventSize;
  putLittleEndian32(event, static_cast<uint32_t>(recorder->m_iReplayTick));
  event[4] = static_cast<uint8_t>(hunter);
  event[5] = static_cast<uint8_t>(value);
  ++recorder->m_iReplayEvents;
}

int Weapon::takeReplayEvent(int hunter, bool chargeEnd) {
  Weapon* recorder = recordingWeapon();
  if (recorder == nullptr || !recorder->isReplayPlayback()) return -1;
  const uint32_t tick = static_cast<uint32_t>(recorder->m_iReplayTick);
  uint8_t* log = recorder->m_eventLog;
  int& cursor = recorder->m_iEventCursor;
  // Events of ticks gone by were never asked for (a damaged log).
  while (cursor < recorder->m_iReplayEvents &&
         getLittleEndian32(log + cursor * kReplayEventSize) < tick) {
    ++cursor;
  }
  for (int i = cursor; i < recorder->m_iReplayEvents; ++i) {
    uint8_t* event = log + i * kReplayEventSize;
    if (getLittleEndian32(event) != tick) break;
    if (event[4] != static_cast<uint8_t>(hunter) || (event[5] == 0) != chargeEnd) continue;
    // Taken: no hunter has this number.
    event[4] = kTakenEvent;
    return event[5];
  }
  return -1;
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
  if (m_iReplayEvents > 0) {
    m_replayBundle->setArray(String(kReplayKeyEvent), m_eventLog,
                             m_iReplayEvents * kReplayEventSize);
  }
  delete[] rotate;
  delete[] zeros;
  GameFiles::saveBundle(m_replayBundle, ReplayFileName.toCharArray());
}

void Weapon::loadReplayData() {
  m_iReplayFrame = 0;
  m_iReplayTick = 0;
  m_iEventCursor = 0;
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
  m_iReplayEvents = 0;
  int stored = 0;
  if (m_eventLog != nullptr &&
      m_replayBundle->getArray(String(kReplayKeyEvent), &stored) != nullptr) {
    int events = stored / kReplayEventSize;
    if (events > kReplayEventCount) events = kReplayEventCount;
    loadArray(String(kReplayKeyEvent), m_eventLog, events * kReplayEventSize);
    m_iReplayEvents = events;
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
