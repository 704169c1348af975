// The frame-script interpreter: construction, tables, starting scripts, the
// per-frame scan of the command rows with its call levels, and the reset.
#include "hunt/Script.h"

#include <cstdint>

#include "data/GameFiles.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/ScriptNumbers.h"

using scriptnumbers::clampInt;
using scriptnumbers::multiply;
using scriptnumbers::toInt;

namespace {

// Table columns of header rows and command rows.
constexpr int kColumnID = 0;      // header: script id; command: start frame
constexpr int kColumnLength = 1;  // header: length; command: duration
constexpr int kColumnRows = 2;    // header: command rows that follow; command: the command
constexpr int kColumnP1 = 3;
constexpr int kColumnP2 = 4;
constexpr int kColumnP3 = 5;

// The commands that act on every frame of their window, not only at its start.
constexpr uint64_t bit(int command) { return uint64_t{1} << command; }
// Bit n stands for command n. A command missing here acts only on its start frame, so a new
// command that works over a duration must be added.
constexpr uint64_t kWindowCommands = bit(4) | bit(5) | bit(6) | bit(10) | bit(11) | bit(14) |
                                     bit(15) | bit(16) | bit(17) | bit(18) | bit(20) | bit(21) |
                                     bit(22) | bit(26) | bit(27) | bit(31);

// Scripts whose start clears every bone's attack timer.
bool clearsBoneTimers(int id) { return id == 46 || id == 48 || id == 49; }

}  // namespace

// The starting values come from the member initialisers in Script.h, so a new field needs its
// initialiser there.
Script::Script() {}

// Each owned object may sit in one slot only: the same sphere or table stored in two slots would
// be deleted twice.
Script::~Script() {
  for (Sphere*& sphere : m_boneSpheres) {
    delete sphere;
    sphere = nullptr;
  }
  delete m_positionTransformer;
  delete m_scriptTable;
  for (ByteDataControl*& table : m_dataTables) {
    delete table;
    table = nullptr;
  }
}

// ---- Tables ----

void Script::getResourceData(String name) {
  ByteDataControl* table = GameFiles::readTable(name);
  if (table == nullptr) return;
  // The old table goes only once the new one has been read. The levels keep their row numbers, so
  // start a script again after a swap.
  delete m_scriptTable;
  m_scriptTable = table;
}

void Script::setCameraData(String name) {
  ByteDataControl* table = GameFiles::readTable(name);
  // A null table is not passed on, because setDataTable() would store it and delete the camera
  // table held so far.
  if (table != nullptr) setDataTable(kCameraTable, table);
}

void Script::setDataTable(int index, ByteDataControl* table) {
  if (index < 0 || index >= kDataTableCount) {
    // Ownership passes to this method even on refusal, so the caller must not use or delete the
    // table after that.
    delete table;
    return;
  }
  // Setting the table already held must not delete it, or the slot would point to freed memory.
  if (m_dataTables[index] != table) delete m_dataTables[index];
  m_dataTables[index] = table;
}

ByteDataControl* Script::getDataTable(int index) const {
  return index >= 0 && index < kDataTableCount ? m_dataTables[index] : nullptr;
}

int Script::findScriptHeader(int id) const {
  if (m_scriptTable == nullptr) return -1;
  const int rows = m_scriptTable->getRowCount();
  // A corrupt count (negative, or pointing past the table) ends the walk:
  // no row past the table is read and the walk always ends.
  int64_t row = 0;
  while (row < rows) {
    const int header = static_cast<int>(row);
    // Only headers are compared, so a command row whose start frame equals the id is not mistaken
    // for one. With duplicate ids the first header wins.
    if (m_scriptTable->getNumber(header, kColumnID) == id) return header;
    const int count = m_scriptTable->getNumber(header, kColumnRows);
    if (count < 0) return -1;
    // A header at row 0 with 3 command rows puts the next header at row 4. The 64-bit sum cannot
    // overflow, however large the count.
    row += int64_t{count} + 1;
  }
  return -1;
}

int Script::rescaleFrame(int value) const {
  // Scales a last frame index through its frame count: 9 means ten frames, and at speed 200 (10 *
  // 200 - 1) / 100 = 19, the last of twenty. At speed 100 the value is unchanged.
  return clampInt((multiply(int64_t{value} + 1, m_iSpeed) - 1) / 100);
}

// ---- Starting a script ----

bool Script::setScript(int id, bool clearFirst) {
  if (id == 0) {
    m_levelScriptID[m_iLevel] = 0;
    m_iCurrentScriptID = 0;
    m_iCurrentFrame = m_levelFrame[m_iLevel];
    return false;
  }
  // The lookup comes before any change, so an unknown id leaves the running script alone and draws
  // no random number.
  const int header = findScriptHeader(id);
  if (header < 0) {
    ++m_iRefusedLookups;
    return false;
  }
  if (clearFirst) {
    m_levelScriptID[m_iLevel] = id;
    clear();  // back at level 1
  }
  // Read after clear(), which moves m_iLevel to 1; read earlier, it could start the script at the
  // level just left.
  const int level = m_iLevel;
  m_levelScriptID[level] = id;
  m_levelFrame[level] = 0;
  m_levelLastFrame[level] = rescaleFrame(m_scriptTable->getNumber(header, kColumnLength));
  const int64_t lastRow = int64_t{header} + m_scriptTable->getNumber(header, kColumnRows);
  const int lastTableRow = m_scriptTable->getRowCount() - 1;
  // Header row 10 with 5 command rows ends at row 15, but in a table of 13 rows it is cut to row
  // 12.
  m_levelLastRow[level] = lastRow > lastTableRow ? lastTableRow : clampInt(lastRow);
  // This is at least 1 for a started level, which is how script() tells it from one that has no
  // rows.
  m_levelFirstRow[level] = header + 1;
  // The draw happens on every start; replays rely on it.
  if (m_random != nullptr) m_iRandomPercent = m_random->nextS32() % 100;
  if (clearsBoneTimers(id)) resetBoneAttackTimers();
  refreshCurrent();
  return true;
}

void Script::refreshCurrent() {
  // Must follow any change of the level or its frame, as the getters for the current script read
  // these copies.
  m_iCurrentScriptID = m_levelScriptID[m_iLevel];
  m_iCurrentFrame = m_levelFrame[m_iLevel];
}

// ---- One frame ----

void Script::readRow(int row, Row* out) const {
  // The caller makes sure that the table exists and that the row lies inside it.
  const ByteDataControl* table = m_scriptTable;
  out->rawStart = table->getNumber(row, kColumnID);
  out->rawDuration = table->getNumber(row, kColumnLength);
  out->command = table->getNumber(row, kColumnRows);
  out->p1 = table->getNumber(row, kColumnP1);
  out->p2 = table->getNumber(row, kColumnP2);
  out->p3 = table->getNumber(row, kColumnP3);
  if (m_iSpeed == 100) {
    out->start = out->rawStart;
    out->duration = out->rawDuration;
    return;
  }
  const int64_t start = out->rawStart;
  // The window's end is scaled as a point and the duration taken from the difference. At speed
  // 200, start 10 and duration 5 give end (16 * 200 - 1) / 100 = 31 and start 21, so duration 10.
  const int64_t end = (multiply(start + out->rawDuration + 1, m_iSpeed) - 1) / 100;
  if (start >= 0) {
    const int64_t scaledStart = (multiply(start + 1, m_iSpeed) - 1) / 100;
    out->start = clampInt(scaledStart);
    // A short window can shrink to nothing: at speed 10, start 3 and duration 4 both scale to
    // frame 0. The row then still acts on that one frame.
    out->duration = end - scaledStart > 0 ? clampInt(end - scaledStart) : 0;
  } else {
    // Every negative start becomes -1, before a level's first frame 0, so a window command can be
    // active from frame 0 while a one-shot command does not match it.
    out->start = -1;
    out->duration = end > 0 ? clampInt(end) : 0;
  }
}

bool Script::rowActs(const Row& row, int frame) const {
  if (frame == row.start) return true;
  // The range test comes first because shifting by a negative number or by 64 and more is
  // undefined.
  const bool window = row.command >= 0 && row.command < 64 && (kWindowCommands & bit(row.command));
  // Both ends count: start 10 with duration 5 covers frames 10 to 15, six in all.
  return window && row.start <= frame && int64_t{frame} <= int64_t{row.start} + row.duration;
}

void Script::script() {
  // Rows are matched against the frame before it advances, so the first call after setScript()
  // runs frame 0. Both flags are cleared first and so hold for one frame only.
  m_bAttackStart = 0;
  m_bAttach = 0;
  // Before the first start, and after a return from level 1, the level's
  // first row is 0 (a header): nothing is scanned then.
  if (m_scriptTable != nullptr && m_levelFirstRow[m_iLevel] >= 1) {
    int rowsRead = 0;
    int r = m_levelFirstRow[m_iLevel];
    // The last row is read anew on every pass: calls and returns change the level.
    while (r <= m_levelLastRow[m_iLevel]) {
      // The count runs on across calls and jumps. Reaching the limit ends only the scan; the
      // interpolations and the frame advance still follow.
      if (++rowsRead > kMaxRowsPerFrame) {
        ++m_iRefusedLookups;
        break;
      }
      Row row;
      readRow(r, &row);
      if (rowActs(row, m_levelFrame[m_iLevel])) {
        // The command may move r. With SCAN_NEXT the increment below still happens, so a command
        // that moves r must leave it one row before the next one wanted.
        const eScanStep step = runCommand(row, &r);
        // Leaves without the steps below: resetInterpreter() has already run the interpolations,
        // and a second run would move them two steps in one frame.
        if (step == SCAN_END) return;
        if (step == SCAN_STOP) break;
      }
      ++r;
    }
  }
  setAnimetiion();
  // Taken after the scan, which may have changed the level, so a calling level's frame stands
  // still while the deeper one advances.
  const int level = m_iLevel;
  // The last frame is itself played: a last frame of 9 gives ten passes, frames 0 to 9.
  if (m_levelFrame[level] >= m_levelLastFrame[level]) {
    // Run out: the rows stay, so the script reruns from frame 0 unless the
    // owner starts another one (or, deeper down, a return was reached).
    m_levelScriptID[level] = 0;
    m_levelFrame[level] = 0;
    if (level == 1) m_bTopLevel = 0;
  } else {
    ++m_levelFrame[level];
  }
  refreshCurrent();
}

void Script::resetInterpreter() {
  // Zeroing the first rows is what keeps script() from scanning until the next setScript().
  for (int level = 0; level < kLevelCount; ++level) {
    m_levelScriptID[level] = 0;
    m_levelFrame[level] = 0;
    m_levelLastFrame[level] = 0;
    m_levelFirstRow[level] = 0;
    m_levelLastRow[level] = 0;
    m_levelReturnRow[level] = 0;
  }
  m_iLevel = 1;
  m_iCurrentScriptID = 0;
  m_iCurrentFrame = 0;
  setAnimetiion();
}

// ---- Reset ----

void Script::clear() {
  // The level arrays are not touched here; setScript() fills level 1 anew right after this call.
  m_iLevel = 1;
  int* const slots = m_iTimerSlots;
  slots[5] = 0;
  for (int slot : {2, 8, 15, 19, 20, 21, 24, 28, 29}) {
    // Only running timers are stopped; a negative value, such as -1, survives the reset, unlike in
    // slot 5 above.
    if (slots[slot] > 0) slots[slot] = 0;
  }
  if (m_iAttackTimer > 0) m_iAttackTimer = 0;
  slots[16] = 0;
  slots[22] = 0;
  m_iMoveTimer = 0;
  m_iTurnTimer = 0;
  m_iColorTimer = 0;
  for (int& channel : m_iColor) channel = 0;
  m_fAnimationFramesLeft = 0.0f;
  m_iAttackWindow = 0;
  m_iAttackLength = 0;
  m_rotation.x = 0.0f;
  // Brings the heading to whole degrees from 0 to 359. Adding ten full turns keeps moderately
  // negative angles positive for the remainder: -90 becomes 3510 and then 270.
  m_rotation.y = static_cast<float>(scriptnumbers::remainder(toInt(m_rotation.y + 3600.0f), 360));
  m_iBonusPair[0] = 0;
  m_iBonusPair[1] = 0;
  m_iCounterCameraFrames = 0;
  m_iCounterCameraTotal = 0;
  m_iScreenWordTimer = 0;
  m_bHitLanded = 0;
  m_iCurrentScriptID = 0;
  m_iScratch = 0;
  m_iRegister27Value = 0;
  // These fields use -1 as their unset value, matching their initialisers, so 0 would not be a
  // neutral reset.
  m_iCounterCameraParam = -1;
  m_iCounterCameraCutFrame = -1;
  m_iCounterCameraCutMode = -1;
  m_iOwnerMode = -1;
  slots[3] = 0;
  m_bMute = 0;
  m_bStop = 0;
  m_iPairBoneP = 0;
  m_iPairBoneQ = 0;
  m_iPairTimer = 0;
  m_iScreenWordCountdown = 0;
}

// While this is set, fillRecord() can report the counter to the peers; clear() also switches it
// off.
void Script::startCounter() { m_iTimerSlots[16] = 1; }

void Script::endCounter() { m_iTimerSlots[16] = 0; }

// ---- Accessors ----

void Script::setPositionTransformer(PositionTransformer* transformer) {
  if (transformer != m_positionTransformer) delete m_positionTransformer;
  m_positionTransformer = transformer;
}

void Script::setBoneSphere(int bone, Sphere* sphere) {
  if (bone < 0 || bone >= kBoneCount) {
    // As with the data tables, the sphere is taken over even when the bone number is refused.
    delete sphere;
    return;
  }
  if (m_boneSpheres[bone] != sphere) delete m_boneSpheres[bone];
  m_boneSpheres[bone] = sphere;
}

Sphere* Script::getBoneSphere(int bone) const {
  return bone >= 0 && bone < kBoneCount ? m_boneSpheres[bone] : nullptr;
}

Vector3D* Script::getRegister(int n) {
  // The pointer leads into this object, so it is valid only as long as the script lives, and
  // callers must check for null.
  return n >= 0 && n < kRegisterCount ? &m_registers[n] : nullptr;
}

int Script::getTimerSlot(int slot) const {
  // Slot 30 is kept in its own flag, so entry 30 of the array is not used by this pair of
  // accessors.
  if (slot == 30) return m_bSlot30Flag;
  return slot >= 0 && slot < kTimerSlotCount ? m_iTimerSlots[slot] : 0;
}

void Script::setTimerSlot(int slot, int value) {
  if (slot == 30) {
    // Any nonzero value is stored as 1: setting 5 reads back as 1.
    m_bSlot30Flag = value != 0 ? 1 : 0;
  } else if (slot >= 0 && slot < kTimerSlotCount) {
    m_iTimerSlots[slot] = value;
  }
}

int Script::getColorChannel(int channel) const {
  return channel >= 0 && channel < 3 ? m_iColor[channel] : 0;
}

int Script::getBoneAttackTimer(int bone) const {
  return bone >= 0 && bone < kBoneCount ? m_iBoneAttackTimers[bone] : 0;
}

void Script::setBoneAttackTimer(int bone, int frames) {
  if (bone >= 0 && bone < kBoneCount) m_iBoneAttackTimers[bone] = frames;
}

int Script::figureBoneCount() {
  const int count = getBoneCount();
  // The timer array has 45 entries, so a figure with 60 bones is treated as having 45.
  return count < kBoneCount ? count : kBoneCount;
}

void Script::resetBoneAttackTimers() {
  const int count = figureBoneCount();
  // Timers above the figure's bone count keep their values, and a count of zero or less clears
  // nothing.
  for (int bone = 0; bone < count; ++bone) m_iBoneAttackTimers[bone] = 0;
}
