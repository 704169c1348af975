// The frame-script command set: the dispatch, and the commands that act on
// the figure itself (movement, turning, animation, transparency, mesh parts,
// scale, timers, flow and attack values).
#include <cstdint>

#include "engine/Common.h"
#include "engine/Random.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/host/SKIF.h"
#include "hunt/Script.h"
#include "hunt/ScriptNumbers.h"

using scriptnumbers::clampInt;
using scriptnumbers::multiply;
using scriptnumbers::remainder;
using scriptnumbers::toInt;

namespace {

// The command methods take register numbers straight from a row, so a number has to pass this test
// before it indexes m_registers. A row that fails it is dropped.
bool isRegister(int n) { return n >= 0 && n < Script::kRegisterCount; }
bool isBone(int n) { return n >= 0 && n < Script::kBoneCount; }

// Modes of command 1.
constexpr int kMoveByRegister = 1;
constexpr int kMoveUp = 2;
constexpr int kMoveDown = 3;
// Mode 9 uses p2 twice: as the register whose x gives the height, and as the plain forward
// distance.
constexpr int kMoveVerticalThenForward = 9;
// From here on p2 names a register whose x is the distance. Mode numbers above 11 take this same
// path and go forward, since only mode 11 adds the 90 degree offset.
constexpr int kMoveForwardByRegister = 10;
constexpr int kMoveRightByRegister = 11;

}  // namespace

// Runs one row and tells the scan how to go on. Most rows answer SCAN_NEXT; a call can answer
// SCAN_STOP and a return SCAN_END. Commands 11, 14 and 22 may also move *rowIndex, and they set it
// to the row before the next one to be read, because the scan steps on by one afterwards.
Script::eScanStep Script::runCommand(const Row& row, int* rowIndex) {
  switch (row.command) {
    case 1:
      commandMove(row);
      break;
    case 2:
      commandTurn(row);
      break;
    case 3:
      commandAnimation(row);
      break;
    case 4:
      commandRegisterLoad(row);
      break;
    case 5:
      commandRegisterBound(row);
      break;
    case 6:
      commandRegisterArithmetic(row);
      break;
    case 7:
      commandBoneAttack(row);
      break;
    case 8:
      commandHitValues(row);
      break;
    case 10:
      // p2 is a percentage, so 50 gives an alpha of 0.5. A p3 other than 0, 32 or 64 changes the
      // alpha and leaves the blend mode as it was.
      setAlpha(static_cast<float>(row.p2) / 100.0f);
      if (row.p3 == 0) setBlendMode(MCFigure::eBlendModeNone);
      if (row.p3 == 32) setBlendMode(MCFigure::eBlendModeAlpha);
      if (row.p3 == 64) setBlendMode(MCFigure::eBlendModeAdd);
      break;
    case 11:
      if (row.p2 == 16) refillRandomRegister();  // before any test
      if (!commandTest(row)) {
        // The next p3 rows are not read in this frame; a negative count skips nothing.
        if (row.p3 > 0) {
          // With the test on row 12 and a p3 of 3 the index becomes 15, so rows 13 to 15 are
          // passed over and the scan resumes at 16. The sum is 64-bit so that a huge p3 cannot
          // wrap, and it is held to the level's last row.
          const int64_t target = int64_t{*rowIndex} + row.p3;
          const int last = m_levelLastRow[m_iLevel];
          *rowIndex = target > last ? last : static_cast<int>(target);
        }
      }
      break;
    case 12:
      commandTimerSlot(row);
      break;
    case 13:
      // A p3 of 0 raises the hide flag and any other value lowers it. Test 6 of command 11 reads
      // the same flag back.
      if (row.p1 == 0) setIndexBufferDrawFlagFromID(row.p2, kDrawFlagHide, row.p3 == 0);
      break;
    case 14:
      return commandCall(row, rowIndex);
    case 15:
      commandJump(row);
      break;
    case 17:
    case 26:
    case 27:
      commandEffect(row);
      break;
    case 19:
      addSound(row.p2, row.p3, &m_workPosition);
      break;
    case 21:
      commandRegisterConstant(row);
      break;
    case 22:
      return commandReturn(rowIndex);
    case 23:
      // With p2 at 0 the scale is p1 times the base scale. Otherwise figure A's x scale is added
      // to p1 first, and without a figure A the row does nothing.
      if (row.p2 == 0) {
        setScale(static_cast<float>(row.p1) * m_fBaseScale);
      } else if (m_figureA != nullptr) {
        setScale((static_cast<float>(row.p1) + m_figureA->getScale()->x) * m_fBaseScale);
      }
      break;
    case 24:
      shakeCamera(static_cast<float>(row.p1));
      break;
    case 25:
      m_iAttackC = row.p1;
      m_iAttackD = row.p2;
      m_iAttackB = row.p3;
      break;
    case 28:
      commandColor(row);
      break;
    case 29:
      commandHudLine(row);
      break;
    case 30:
      // Both counts start equal because counterCamera takes total minus frames left as its
      // progress: the first step is at 0, and the view moves on as the frames run down.
      m_iCounterCameraFrames = row.duration;
      m_iCounterCameraTotal = row.duration;
      m_iCounterCameraParam = row.p1;
      // The cut frame is compared with the count of frames left, so at a speed other than 100 it
      // has to be rescaled too.
      m_iCounterCameraCutFrame = m_iSpeed != 100 ? rescaleFrame(row.p2) : row.p2;
      m_iCounterCameraCutMode = row.p3;
      break;
    case 31:
      commandScreenWordRequest(row);
      break;
    case 32:
      commandStamp(row);
      break;
    case 33:
    case 34:
    case 35:
      commandHudParts(row);
      break;
    case 36:
      m_iBonusTimer = row.duration;
      m_iBonusPair[0] = 200;
      m_iBonusPair[1] = row.p2;
      break;
    case 37:
      commandAttackFlash(row);
      break;
    case 38:
      // The timer is a product of two row values, formed in 64 bits and clamped so that it cannot
      // overflow an int.
      m_iCommand38Timer = clampInt(int64_t{row.p1} * row.duration);
      m_iCommand38Value = row.p2;
      break;
    case 39:
      commandPairedAttack(row);
      break;
    default:
      break;  // 9, 16, 18, 20 and anything outside 1 to 39 do nothing
  }
  return SCAN_NEXT;
}

// ---- Movement ----

void Script::commandMove(const Row& row) {
  // Each mode has up to three outcomes. A positive duration sets a velocity for the move timer to
  // use; a raw duration of 0 shifts the work position at once by the full amount; a raw duration
  // that is not 0 while the duration is no longer positive makes one small shift instead. The
  // modes that end in moveForward have only the first.
  const int mode = row.p1;
  const bool registerMode =
      mode == kMoveByRegister || mode == kMoveVerticalThenForward || mode >= kMoveForwardByRegister;
  // Checked before anything is written, so a bad register number leaves the timer and the velocity
  // of a running move untouched.
  if (registerMode && !isRegister(row.p2)) return;
  m_iScratch = 0;
  // A p3 of 0 means the default factor, so a row cannot ask for a factor of zero.
  const int factor = row.p3 != 0 ? row.p3 : m_iDefaultMoveFactor;
  const int duration = row.duration;
  const bool moving = duration > 0;
  if (moving) m_iMoveTimer = duration;
  if (mode <= 0) return;  // only the timer restarts, with the velocity already set

  if (mode == kMoveByRegister) {
    const Vector3D& source = m_registers[row.p2];
    if (moving) {
      const float frames = static_cast<float>(duration);
      // The velocity is the register in hundredths spread over the frames: an x of 5 over 20
      // frames gives 25.
      m_velocity.x = source.x * 100.0f / frames;
      m_velocity.y = source.y * 100.0f / frames;
      m_velocity.z = source.z * 100.0f / frames;
    } else if (row.rawDuration == 0) {
      m_workPosition.x += source.x;
      m_workPosition.y += source.y;
      m_workPosition.z += source.z;
    } else {
      m_workPosition.x += source.x / 10.0f;
      m_workPosition.y += source.y / 10.0f;
      m_workPosition.z += source.z / 10.0f;
    }
    return;
  }
  if (mode == kMoveUp || mode == kMoveDown) {
    // The division below is done on whole numbers and drops the fraction: a factor of 100 with a
    // p2 of 7 over 30 frames is 700 / 30, so 23. Mode 9 divides floats and keeps it.
    const int64_t amount = int64_t{factor} * row.p2;
    const float sign = mode == kMoveUp ? 1.0f : -1.0f;
    if (moving) {
      m_velocity.y = sign * static_cast<float>(amount / duration);
    } else if (row.rawDuration == 0) {
      m_workPosition.y += sign * static_cast<float>(row.p2);
    } else {
      m_workPosition.y += sign * static_cast<float>(amount / 1000);
    }
    return;
  }
  if (mode == kMoveVerticalThenForward) {
    const float height = m_registers[row.p2].x;
    if (moving) {
      m_velocity.y = static_cast<float>(factor) * height / static_cast<float>(duration);
    } else if (row.rawDuration == 0) {
      m_workPosition.y += height;
    } else {
      m_workPosition.y += static_cast<float>(factor) * height / 1000.0f;
    }
    // Then forward by the register number itself: scripts rely on it.
    moveForward(row, row.p2, 0.0f, factor);
    return;
  }
  if (mode >= kMoveForwardByRegister) {
    const int distance = toInt(m_registers[row.p2].x);
    moveForward(row, distance, mode == kMoveRightByRegister ? 90.0f : 0.0f, factor);
    return;
  }
  // Modes 4 to 8: a distance along the heading or beside it.
  float offset = 0.0f;
  // Modes 4 and 8 keep the offset at 0 and go straight along the heading.
  if (mode == 5) offset = 180.0f;
  if (mode == 6) offset = -90.0f;
  if (mode == 7) offset = 90.0f;
  moveForward(row, row.p2, offset, factor);
}

void Script::moveForward(const Row& row, int distance, float offset, int factor) {
  // A move of no frames has no settled step: it does nothing.
  if (row.duration <= 0 || m_positionTransformer == nullptr) return;
  // A distance of 3 with a factor of 100 over 20 frames gives 15. The product is taken in 64 bits,
  // as both numbers can come from script rows or registers.
  const float speed =
      static_cast<float>(int64_t{distance} * factor) / static_cast<float>(row.duration);
  Vector3D base;
  const bool moving = m_velocity.x != 0.0f && m_velocity.y != 0.0f && m_velocity.z != 0.0f;
  if (moving || m_iCurrentScriptID == 19) {
    base = m_velocity;
  } else {
    base = Vector3D{getPositionX(), 0.0f, getPositionZ()};
  }
  Vector3D out;
  m_positionTransformer->transformPosition(&base, m_rotation.y + offset, speed, &out);
  // Only x and z are replaced. The vertical velocity stays, which mode 9 depends on, having set it
  // just before this call.
  m_velocity.x = out.x;
  m_velocity.z = out.z;
  m_iMoveTimer = row.duration;
}

// ---- Turning ----

void Script::commandTurn(const Row& row) {
  const int mode = row.p1;
  if (mode == 1 && !isRegister(row.p2)) return;
  // The target starts as the present rotation, so the two axes a mode does not touch keep their
  // angles when the target is reached.
  m_turnTarget = m_rotation;
  m_iTurnTimer = row.duration;
  if (mode <= 3) {
    float amount = m_rotation.y;  // mode 0 or less: the heading itself
    float sign = 1.0f;
    if (mode == 1) {
      // Picks the shorter way round. Facing 10 with a register of 350, the difference is 340,
      // which becomes 20 with a negative sign, so the target is -10 rather than 350. Adding 360
      // first keeps the difference from going negative for angles within one turn.
      int difference = remainder(toInt(m_registers[row.p2].x - m_rotation.y + 360.0f), 360);
      if (difference > 180) {
        difference = 360 - difference;
        sign = -1.0f;
      }
      amount = static_cast<float>(difference);
    } else if (mode == 2) {
      amount = static_cast<float>(row.p2);
      sign = -1.0f;
    } else if (mode == 3) {
      amount = static_cast<float>(row.p2);
    }
    // p3 caps the size of the turn, in degrees, for the heading modes. A p3 of 0 therefore allows
    // no turn at all. The x and z modes below have no cap.
    const float limit = static_cast<float>(row.p3);
    if (amount < -limit) amount = -limit;
    if (amount > limit) amount = limit;
    m_turnTarget.y = sign * amount + m_rotation.y;
  } else if (mode == 4) {
    m_turnTarget.x = m_rotation.x + static_cast<float>(row.p2);
  } else {
    m_turnTarget.z = m_rotation.z + static_cast<float>(row.p2);
  }
  // Without frames to turn over, the target is taken at once.
  if (row.duration == 0) m_rotation = m_turnTarget;
}

// ---- Animation ----

void Script::commandAnimation(const Row& row) {
  int action = row.p1;
  int first = row.p2;
  int last = row.p3;
  // Action 127 is a marker, not an action: p2 then holds the action and p3 the register whose x is
  // the frame. First and last are the same, so a single pose is held.
  if (action == 127) {
    if (!isRegister(row.p3)) return;
    action = row.p2;
    first = toInt(m_registers[row.p3].x);
    last = first;
  }
  m_fAnimationFramesLeft = static_cast<float>(row.duration);
  m_fActionIndex = static_cast<float>(action);
  m_fAnimationFrame = static_cast<float>(first);
  if (row.duration > 0) {
    m_fAnimationStart = 1.0f;
    m_fAnimationEndFrame = static_cast<float>(last);
    return;
  }
  m_fAnimationEndFrame = static_cast<float>(first);
  // Only a row written with no duration poses the figure here; one whose raw duration is not 0
  // just leaves its values in the fields. The row counts in tenths of a frame, so 25 sets frame
  // 2.5.
  if (row.rawDuration == 0) {
    setActionIndex(action);
    setFrame(static_cast<float>(first) / 10.0f);
  }
}

// ---- Registers ----

void Script::refillRandomRegister() {
  // Without a random source register 16 keeps its old contents.
  if (m_random == nullptr) return;
  Vector3D& r = m_registers[16];
  // The shift keeps the upper 16 bits of a draw with its sign, so each component runs from -32768
  // to 32767.
  r.x = static_cast<float>(m_random->nextS32() >> 16);
  r.y = static_cast<float>(m_random->nextS32() >> 16);
  r.z = static_cast<float>(m_random->nextS32() >> 16);
}

void Script::commandRegisterLoad(const Row& row) {
  const int operation = row.p1;
  if (!isRegister(row.p2)) return;
  // For these operations p3 is a register number; for 2 to 4 it is the value itself and needs no
  // range check.
  const bool sourceIsRegister = operation == 1 || (operation >= 5 && operation <= 8);
  if (sourceIsRegister && !isRegister(row.p3)) return;
  Vector3D& target = m_registers[row.p2];
  // Only the whole copy draws fresh random numbers. Operations 5 to 8 on register 16 read what the
  // last refill left, so a script can take the components of one draw apart.
  if (operation == 1 && row.p3 == 16) refillRandomRegister();
  const Vector3D source = sourceIsRegister ? m_registers[row.p3] : Vector3D{};
  const float number = static_cast<float>(row.p3);
  switch (operation) {
    case 1:
      target = source;
      break;
    case 2:
      target.x = number;
      break;
    case 3:
      target.y = number;
      break;
    case 4:
      target.z = number;
      break;
    case 5:
      // Operations 5 to 7 move one component into x and clear the other two, since most tests and
      // moves look at x alone.
      target = Vector3D{source.x, 0.0f, 0.0f};
      break;
    case 6:
      target = Vector3D{source.y, 0.0f, 0.0f};
      break;
    case 7:
      target = Vector3D{source.z, 0.0f, 0.0f};
      break;
    case 8:
      target = Vector3D{source.x, source.x, source.x};
      break;
    default:
      break;
  }
}

void Script::commandRegisterBound(const Row& row) {
  // A p3 above 48 does nothing, as scripts have it (p3 is a number here).
  if (!isRegister(row.p2) || row.p3 > 48) return;
  Vector3D& target = m_registers[row.p2];
  const float bound = static_cast<float>(row.p3);
  // p1 of 1 is a lower bound and 2 an upper one. Only x is compared, but all three components are
  // overwritten: an x of 5 with a lower bound of 10 gives 10, 10, 10.
  if ((row.p1 == 1 && bound > target.x) || (row.p1 == 2 && bound < target.x)) {
    target = Vector3D{bound, bound, bound};
  }
}

void Script::commandRegisterArithmetic(const Row& row) {
  if (!isRegister(row.p2) || !isRegister(row.p3)) return;
  Vector3D& target = m_registers[row.p2];
  const Vector3D source = m_registers[row.p3];
  float* const t[3] = {&target.x, &target.y, &target.z};
  const float s[3] = {source.x, source.y, source.z};
  switch (row.p1) {
    case 1:
      for (int i = 0; i < 3; ++i) *t[i] += s[i];
      break;
    case 2:
      for (int i = 0; i < 3; ++i) *t[i] -= s[i];
      break;
    case 3:
      for (int i = 0; i < 3; ++i) *t[i] *= s[i];
      break;
    case 4:
      for (int i = 0; i < 3; ++i) {
        // The divisor is turned into an int first, and one that comes out as 0 is replaced by 1,
        // which leaves the component unchanged.
        const int divisor = toInt(s[i]);
        *t[i] /= divisor != 0 ? static_cast<float>(divisor) : 1.0f;
      }
      break;
    case 5:
      for (int i = 0; i < 3; ++i) *t[i] = static_cast<float>(remainder(toInt(*t[i]), toInt(s[i])));
      break;
    case 6:
      // In 4096ths of a turn, as scripts have it.
      if (source.x != 0.0f && source.z != 0.0f) {
        const float turns =
            Common::atan2(static_cast<float>(toInt(source.x)), static_cast<float>(toInt(source.z)));
        // Turns 4096ths into degrees: 1024 becomes 90.
        target.x = turns * 360.0f * (1.0f / 4096.0f);
      }
      break;
    case 7:
      target.x = target.getLength(&source);
      break;
    case 8:
      if (m_positionTransformer != nullptr) {
        const Vector3D origin = {};
        Vector3D out;
        // A step of length 1 from the origin along the heading in source.x, which leaves a
        // direction in x and z.
        m_positionTransformer->transformPosition(&origin, source.x, 1.0f, &out);
        target = Vector3D{out.x, 0.0f, out.z};
      }
      break;
    default:
      break;
  }
}

void Script::commandRegisterConstant(const Row& row) {
  if (!isRegister(row.p2)) return;
  Vector3D& target = m_registers[row.p2];
  float* const t[3] = {&target.x, &target.y, &target.z};
  const float number = static_cast<float>(row.p3);
  switch (row.p1) {
    case 1:
      for (float* c : t) *c += number;
      break;
    case 2:
      for (float* c : t) *c -= number;
      break;
    case 3:
      for (float* c : t) *c *= number;
      break;
    case 4:
      // A zero divisor leaves the register as it is, here and for the remainder below.
      if (row.p3 != 0) {
        for (float* c : t) *c /= number;
      }
      break;
    case 5:
      if (row.p3 != 0) {
        for (float* c : t) *c = static_cast<float>(remainder(toInt(*c), row.p3));
      }
      break;
    default:
      break;
  }
}

// ---- Tests ----

bool Script::commandTest(const Row& row) {
  // True lets the following rows run; false makes command 11 skip p3 rows. Unusable register
  // numbers and unlisted slots in tests 7 and 8 count as passed, while an unknown test number
  // counts as failed.
  const int test = row.p1;
  const int n = row.p2;
  // Such rows do nothing: no test, no skip. Here "passing" is that nothing.
  if (n > 48) return true;
  const bool registerTest = test >= 1 && test <= 5;
  if (registerTest && (n == 48 || n < 0)) return true;
  const Vector3D* r = registerTest ? &m_registers[n] : nullptr;
  switch (test) {
    case 1:
    case 4:
      return r->x > 0.0f;
    case 2:
      // A band around zero instead of an exact comparison, because registers are floats: 0.5
      // counts as zero, 0.8 does not.
      return -0.8f < r->x && r->x < 0.8f;
    case 3:
      return r->x < 0.0f;
    case 5:
      return r->y > 0.0f;
    case 6:
      return !getIndexBufferDrawFlagFromID(n, kDrawFlagHide);
    case 7:
      if (n == 16) return m_iTimerSlots[16] > 0;
      if (n == 22) return m_iTimerSlots[22] > 0;
      if (n == 31) return m_bExtraMode != 0;
      return true;
    case 8:
      if (n == 16) return m_iTimerSlots[16] <= 0;
      if (n == 22) return m_iTimerSlots[22] <= 0;
      if (n == 31) return m_bExtraMode == 0;
      return true;
    case 9:
      return m_bTestFlag1 != 0;
    case 10:
      return m_bTestFlag1 == 0;
    case 11:
      return m_iOwnerMode == 1;
    case 12:
      return m_iOwnerMode == 0;
    case 13:
      // Reading the flag uses it up. A second test 13 fails until the flag is set again, so the
      // order of such rows matters.
      if (m_bTestFlag2 == 0) return false;
      m_bTestFlag2 = 0;
      return true;
    default:
      return false;
  }
}

// ---- Timer slots ----

void Script::commandTimerSlot(const Row& row) {
  const int slot = row.p1;
  const int64_t frames = int64_t{row.duration} * row.p2;
  // Below speed 100 the slots of the second group get one frame more: a duration of 4 with a p2 of
  // 5 gives 21 instead of 20. Slots 2, 5 and 8 do not.
  const int64_t slow = m_iSpeed < 100 ? 1 : 0;
  switch (slot) {
    case 2:
    case 5:
    case 8:
      m_iTimerSlots[slot] = clampInt(frames);
      break;
    case 3:
    case 10:
    case 13:
    case 14:
    case 15:
    case 18:
    case 19:
    case 20:
    case 21:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
      m_iTimerSlots[slot] = clampInt(frames + slow);
      break;
    case 16:
    case 22:
      // These two take p2 as it stands, without the duration. They are the timer slots that tests
      // 7 and 8 of command 11 can ask about.
      m_iTimerSlots[slot] = row.p2;
      break;
    case 30:
      m_bSlot30Flag = row.p2 == 1 ? 1 : 0;
      if (row.p2 == 1) SKIF::expectTouch(true);
      break;
    default:
      break;  // 1, 4, 6, 7, 9, 11, 12, 17 and above 30 are not slots
  }
}

// ---- Flow ----

Script::eScanStep Script::commandCall(const Row& row, int* rowIndex) {
  // p3 is the chance of the call in percent. The remainder never exceeds 99, so 100 always calls;
  // with no random source the chance is 0 and any positive p3 does.
  const int chance = m_random != nullptr ? m_random->nextS32() % 100 : 0;
  if (row.p3 <= chance) return SCAN_NEXT;
  const int level = m_iLevel;
  if (level >= kDeepestLevel) {
    // No deeper level: this one stops, and its rows run on from frame 1.
    m_levelScriptID[level] = 0;
    m_levelFrame[level] = 0;
    return SCAN_STOP;
  }
  if (row.p1 == 0) {
    m_levelScriptID[level] = 0;
    m_levelFrame[level] = 1000;
    return SCAN_STOP;
  }
  // The return row belongs to the calling level and must be stored before m_iLevel goes up.
  // commandReturn reads it after stepping back down to that level.
  m_levelReturnRow[level] = *rowIndex;
  m_iLevel = level + 1;
  if (!setScript(row.p1, false)) {
    // An id no header carries: the call is dropped and the deeper level's
    // old rows never run.
    m_iLevel = level;
    return SCAN_NEXT;
  }
  // p2 is the frame the callee starts at, given at normal speed and rescaled to the present one.
  m_levelFrame[m_iLevel] = rescaleFrame(row.p2);
  *rowIndex = m_levelFirstRow[m_iLevel] - 1;  // the scan goes on at the callee's first row
  return SCAN_NEXT;
}

void Script::commandJump(const Row& row) {
  // The target counts from the row's own start as written in the script, so the speed is applied
  // once, to the sum, and not to a start already rescaled.
  const int64_t target = int64_t{row.rawStart} + row.p1;
  int& frame = m_levelFrame[m_iLevel];
  if (target < 0) {
    frame = -1;
    return;
  }
  // At speed 100 the target comes out unchanged: 10 gives 1199 / 100 - 1, which is 10. At speed 50
  // it gives 599 / 100 - 1, which is 4.
  const int64_t scaled = (multiply(target + 2, m_iSpeed) - 1) / 100 - 1;
  const int last = m_levelLastFrame[m_iLevel];
  if (scaled < 0) {
    frame = -1;
  } else if (scaled > last) {
    frame = last;
  } else {
    frame = static_cast<int>(scaled);
  }
}

Script::eScanStep Script::commandReturn(int* rowIndex) {
  // The outermost script runs at level 1, so a return there reaches 0 and ends the whole run
  // instead of resuming a caller.
  m_iLevel -= 1;
  if (m_iLevel <= 0) {
    resetInterpreter();
    return SCAN_END;
  }
  *rowIndex = m_levelReturnRow[m_iLevel];  // the scan goes on after the call row
  return SCAN_NEXT;
}

// ---- Colour ----

void Script::commandColor(const Row& row) {
  const int channel = row.p1;
  const bool known = channel >= 0 && channel < 3;
  if (row.duration == 0) {
    // An unknown channel stores nothing, but the three colours already held are still applied.
    if (known) m_iColor[channel] = row.p2;
    applyMaterialColor(m_iColor[0], m_iColor[1], m_iColor[2]);
  } else if (row.duration > 0) {
    if (known) {
      m_iColor[channel] = row.p2;
      m_iColorStart[channel] = row.p2;
      m_iColorTarget[channel] = row.p3;
    }
    // One timer serves all three channels, so a row that starts a fade on one channel restarts the
    // count for the others as well.
    m_iColorTimer = row.duration;
    m_iColorDuration = row.duration;
  }
}

// ---- Attacks ----

void Script::commandBoneAttack(const Row& row) {
  // A raw duration of 0 is the command's off switch. It is tested on the raw value, so an attack
  // whose duration was merely scaled down to 0 still starts.
  if (row.rawDuration == 0) {
    resetBoneAttackTimers();
    m_iAttackB = row.p3;
    m_bHitLanded = 0;
    return;
  }
  if (!isBone(row.p1)) return;
  startAttack(row);
  // The bone's timer is at least 2 frames, even when the attack itself is shorter.
  m_iBoneAttackTimers[row.p1] = row.duration <= 1 ? 2 : row.duration;
  m_iAttackBone = row.p1;
  m_iAttackA = row.p2;
}

void Script::startAttack(const Row& row) {
  // Common start for commands 7 and 39. It puts m_iAttackC and m_iAttackD back to 0 and 360, so a
  // command 25 row that narrows them has to run after the attack row.
  m_bAttackStart = 1;
  m_iAttackTimer = row.duration;
  m_iAttackB = row.p3;
  m_iAttackC = 0;
  m_iAttackD = 360;
  // The window outlasts the attack by 60 frames: an attack of 20 gives 80.
  m_iAttackWindow = clampInt(int64_t{row.duration} + 60);
  m_iAttackLength = row.duration;
  m_bHitLanded = 0;
}

void Script::commandHitValues(const Row& row) {
  if (row.rawDuration == 0) {
    resetBoneAttackTimers();
    return;
  }
  m_iHitE = row.p1;
  // Extra mode doubles this value, clamped to the int range.
  m_iHitF = m_bExtraMode != 0 ? clampInt(int64_t{row.p2} * 2) : row.p2;
  // While timer slot 15 is running, -1 replaces the row's p3. The slot is read only here, when the
  // row runs, so starting it later does not alter a value already stored.
  m_iHitG = m_iTimerSlots[15] > 0 ? -1 : row.p3;
}

void Script::commandPairedAttack(const Row& row) {
  if (row.rawDuration == 0) {
    // Ends the pair alone: unlike the off switch of command 7, it leaves the single-bone timers
    // running.
    m_iPairBoneP = -1;
    m_iPairBoneQ = -1;
    m_iPairTimer = 0;
    m_iAttackB = row.p3;
    m_bHitLanded = 0;
    return;
  }
  // Both bones must have spheres: 0 to 44.
  if (!isBone(row.p1) || !isBone(row.p2)) return;
  startAttack(row);
  m_iPairBoneP = row.p1;
  m_iPairBoneQ = row.p2;
  m_iPairTimer = row.duration;
}
