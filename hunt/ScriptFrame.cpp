// The interpreter's per-frame services: the interpolations after the scan,
// the timer countdown, the base register refresh, gravity and landing, and
// the rescaling of a running script.
#include <cstdint>

#include "engine/Common.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "hunt/Script.h"
#include "hunt/ScriptNumbers.h"

using scriptnumbers::clampInt;
using scriptnumbers::multiply;
using scriptnumbers::remainder;
using scriptnumbers::toInt;

namespace {

void countDown(int* timer) {
  if (*timer > 0) --*timer;
}

// An angle brought into 0 to 359 as the scripts do it: int(a + 3600) mod 360.
float normalizedHeading(float degrees) {
  return static_cast<float>(remainder(toInt(degrees + 3600.0f), 360));
}

}  // namespace

void Script::applyMaterialColor(int red, int green, int blue) {
  GraphicsMC* graphics = getGraphics();
  if (graphics == nullptr) return;
  // The model is shared by every figure of the slot; an empty slot stays as it is.
  MCFigure* model = graphics->getFigure(m_iFigureNumber);
  if (model != nullptr) model->setMaterialColor(red, green, blue);
}

void Script::setAnimetiion() {
  // 1. Movement, in thousandths of a unit per frame.
  if (m_iMoveTimer > 0) {
    m_workPosition.x += m_velocity.x / 1000.0f;
    m_workPosition.y += m_velocity.y / 1000.0f;
    m_workPosition.z += m_velocity.z / 1000.0f;
    --m_iMoveTimer;
    if (m_iMoveTimer == 0) m_velocity = Vector3D{};
  }
  // 2. Turning: the rest of the way spread over the frames left.
  if (m_iTurnTimer > 0) {
    const float frames = static_cast<float>(m_iTurnTimer);
    m_rotation.x += (m_turnTarget.x - m_rotation.x) / frames;
    m_rotation.y += (m_turnTarget.y - m_rotation.y) / frames;
    m_rotation.z += (m_turnTarget.z - m_rotation.z) / frames;
    --m_iTurnTimer;
    if (m_iTurnTimer == 0) m_rotation.y = normalizedHeading(m_rotation.y);
  }
  // 3. Colour: the step is divided first, so the last value set stops one
  // step short of the target.
  if (m_iColorTimer > 0) {
    const int64_t duration = m_iColorDuration;
    if (duration != 0) {
      for (int channel = 0; channel < 3; ++channel) {
        const int64_t start = m_iColorStart[channel];
        const int64_t step = (m_iColorTarget[channel] - start) / duration;
        m_iColor[channel] = clampInt(start + multiply(step, duration - m_iColorTimer));
      }
    }
    applyMaterialColor(m_iColor[0], m_iColor[1], m_iColor[2]);
    --m_iColorTimer;
  }
  // 4. Animation: a frame just set stands for one frame.
  if (m_fAnimationStart != 0.0f) {
    m_fAnimationStart = 0.0f;
  } else if (m_fAnimationFramesLeft > 0.0f) {
    m_fAnimationFrame += (m_fAnimationEndFrame - m_fAnimationFrame) / m_fAnimationFramesLeft;
    m_fAnimationFramesLeft -= 1.0f;
  }
  // 5. The pending screen word, then the window closes.
  if (m_iPendingScreenWord >= 0) {
    setScreenWord(m_iPendingScreenWord);
    m_iScreenWordWindow = -1;
    m_iPendingScreenWord = -1;
  }
  // 6. Small timers.
  for (SoundSlot& slot : m_soundSlots) countDown(&slot.timer);
  countDown(&m_iCommand38Timer);
  countDown(&m_iAttackWindow);
  countDown(&m_iAttackLength);
  // 7. The message timer; its first frame frees every bone for new hits once.
  if (m_iMessageTimer > 0) {
    --m_iMessageTimer;
    if (m_bBoneTimerResetLatch == 0) {
      resetBoneAttackTimers();
      m_bBoneTimerResetLatch = 1;
    }
  }
  // 8. The screen-word countdown, cut short while a message runs.
  if (m_iScreenWordCountdown > 0) {
    --m_iScreenWordCountdown;
    if (m_iMessageTimer > 0) m_iScreenWordCountdown = 0;
  }
}

int Script::checkFlg() {
  int* const slots = m_iTimerSlots;
  countDown(&slots[2]);
  countDown(&slots[5]);
  countDown(&slots[8]);
  countDown(&m_iSubclassCountdown);
  countDown(&slots[10]);
  countDown(&slots[15]);
  countDown(&slots[18]);
  countDown(&m_iBonusTimer);
  if (m_iBonusTimer <= 0) {
    m_iBonusPair[0] = 0;
    m_iBonusPair[1] = 0;
  }
  countDown(&slots[19]);
  countDown(&slots[20]);
  countDown(&slots[21]);
  countDown(&slots[23]);
  countDown(&slots[24]);
  countDown(&slots[27]);
  countDown(&slots[29]);
  countDown(&slots[27]);  // slot 27 runs at twice the speed
  countDown(&slots[28]);
  countDown(&m_iAttackTimer);
  countDown(&m_iPairTimer);
  return 1;
}

float Script::getAngle(Vector3D* from, Vector3D* to) {
  if (from->x == to->x && from->z == to->z) return -1.0f;
  return Common::atan2(to->x - from->x, to->z - from->z) * 360.0f;
}

int Script::getHomingAng() { return toInt(m_registers[38].x); }

void Script::setData(Vector3D* target, float value, float angle) {
  m_workPosition = *getPosition();
  Vector3D* const r = m_registers;
  const Vector3D goal = target != nullptr ? *target : m_workPosition;
  r[10] = m_workPosition;
  r[11].x = m_rotation.y;
  r[12] = goal;
  r[13].x = value;
  const Vector3D own = {m_workPosition.x, m_fGroundHeight, m_workPosition.z};
  const Vector3D other = {goal.x, m_fGroundHeight, goal.z};
  const float distance = own.getLength(&other);
  r[14] = Vector3D{distance, distance, distance};
  Vector3D from = m_workPosition;
  Vector3D to = goal;
  r[15].x = getAngle(&from, &to);
  for (int n = 16; n <= 25; ++n) r[n] = Vector3D{};
  r[27] = Vector3D{static_cast<float>(m_iRegister27Value), 0.0f, 0.0f};
  r[29].x = static_cast<float>(remainder(toInt(m_rotation.y - angle + 360.0f), 360));
  r[32].x = static_cast<float>(remainder(toInt(getAngle(&to, &from)), 360));
  r[37] = own;
  int bearing = remainder(toInt(getAngle(&from, &to) - m_rotation.y + 360.0f), 360);
  if (bearing > 180) bearing -= 360;
  r[38].x = static_cast<float>(bearing);
}

void Script::kyuchaku() {
  const float ground = m_fGroundHeight;
  float y = m_workPosition.y;
  float below = ground - y;
  if (m_iTimerSlots[2] > 0) {
    m_fFallSpeed = 1.0f;  // held in the air
  } else if (below < 0.0f) {
    y -= m_fFallSpeed;
    below += m_fFallSpeed;
    m_fFallSpeed += 0.8f;
    if (m_fFallSpeed > 6.0f) m_fFallSpeed = 6.0f;
  } else {
    m_fFallSpeed = 1.0f;
  }
  if (m_iTimerSlots[8] <= 0) {
    if (below > 3.0f) {
      if (y - m_storedPoint.y < 3.0f) {
        y = ground;
      } else {
        y += 3.0f;
      }
    } else if (below > 0.0f) {
      y = ground;
    }
  }
  m_workPosition.y = y;
}

void Script::changeSpeedFrame() {
  const float k = static_cast<float>(m_iChangeSpeedFactor) / 100.0f;
  m_iMoveTimer = toInt(static_cast<float>(m_iMoveTimer) * k);
  m_iTurnTimer = toInt(static_cast<float>(m_iTurnTimer) * k);
  m_iColorTimer = toInt(static_cast<float>(m_iColorTimer) * k);
  m_fAnimationFramesLeft *= k;
  for (int level = m_iLevel; level >= 0; --level) {
    const float length = static_cast<float>(m_levelLastFrame[level]);
    int frame = 0;
    if (m_levelLastFrame[level] != 0) {
      frame = toInt(static_cast<float>(m_levelFrame[level]) / length * length * k);
    }
    if (frame > 0) --frame;
    m_levelFrame[level] = frame;
    int last = toInt(length * k);
    if (last > 0) --last;
    m_levelLastFrame[level] = last;
  }
}
