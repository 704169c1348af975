// The hunt camera: construction, set-up, the distance bands and every view.
#include "hunt/SKCamera.h"

#include <new>

#include "data/PlayerDataManager.h"
#include "engine/Common.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"

namespace {

// Allocates without throwing, so a failed allocation yields null instead of a vector at the
// origin. The destructor deletes the result, and deleting null does nothing.
Vector3D* newVector() {
  Vector3D* v = new (std::nothrow) Vector3D();
  if (v != nullptr) *v = Vector3D{0.0f, 0.0f, 0.0f};
  return v;
}

// Height is dropped to 0, so a length taken between two of these points depends on x and z alone,
// whatever height the figures stand at.
Vector3D groundPoint(Object3D* figure) {
  return Vector3D{figure->getPositionX(), 0.0f, figure->getPositionZ()};
}

// Moves value towards target by at most step, stopping on it.
float approach(float value, float target, float step) {
  // Comparing the stepped value with the target prevents an overshoot: from 3 towards 5 with step
  // 5, 8 is not below 5, so 5 is returned.
  if (value < target) return value + step < target ? value + step : target;
  if (value > target) return value - step > target ? value - step : target;
  return value;
}

// The alpha is the low byte of the colour and the other three bytes are kept. The value is not
// masked, so it must lie in 0 to 255 or it would spill into them.
void setFadeAlpha(Fade* fade, uint32_t alpha) {
  fade->m_uColor = (fade->m_uColor & 0xFFFFFF00u) | alpha;
}

// The initial values of initialize.
constexpr float kNear = 1.0f;
constexpr float kFar = 1000.0f;
constexpr float kFieldOfView = 40.21f;
constexpr float kNearDistance = 40.0f;
// Equal to the middle distance, so for these monsters the eye distance stays at 76 right through
// the near and middle bands.
constexpr float kNearDistanceLarge = 76.0f;  // monsters 14, 15 and 17
constexpr float kMiddleDistance = 76.0f;
constexpr float kFarDistance = 97.06f;
constexpr float kNearBand = 70.0f;
constexpr float kMiddleBand = 150.0f;
constexpr float kFarBand = 250.0f;
constexpr float kStartHeight = 30.0f;
constexpr float kNearHeight = 20.0f;
constexpr float kMiddleHeight = 30.0f;
constexpr float kFarHeight = 100.0f;
constexpr float kLookHeight = 20.0f;
// The first eye by start side: eye (x, 30, z), look-at (x, 30, z).
struct StartView {
  float eyeX, eyeZ, lookX, lookZ;
};
// Indexed by m_iPlayerIndex. The bound of 4 in initialize must match the number of rows.
constexpr StartView kStartViews[] = {
    {0.0f, 161.0f, 0.0f, 35.0f},
    {0.0f, -161.0f, 0.0f, -35.0f},
    {-161.0f, 0.0f, -35.0f, 0.0f},
    {161.0f, 0.0f, 35.0f, 0.0f},
};
constexpr float kStartY = 30.0f;

// The views.
constexpr float kHeightStep = 2.0f;    // easing in the near and far bands
constexpr float kFollowExtra = 30.0f;  // the eye stands this much beyond the band distance
constexpr float kEyeStep = 5.0f;       // the eye closes in at most this much a frame
constexpr float kLookAhead = 150.0f;
constexpr float kSwingStep = 5.0f;
constexpr float kCutInLookHeight = 20.0f;
constexpr float kCutInEyeHeight = 10.0f;
constexpr int kCutInFadeStep = 100;
constexpr int kOrbitFrames = 45;
constexpr float kOrbitTurn = 30.0f;
constexpr float kOrbitDistance = 80.0f;
constexpr float kOrbitGrowth = 0.2f;
constexpr float kOrbitStep = 1.5f;  // degrees a frame
constexpr float kEndShotHunter = 60.0f;
constexpr float kEndShotEye = 100.0f;
constexpr float kFramingStep = 5.0f;
constexpr float kFramingHeight = 180.0f;
constexpr float kFramingBehind = 100.0f;
constexpr int kFrameAlphaStep = 30;
constexpr int kFrameFlashes = 2;

}  // namespace

SKCamera::SKCamera()
    : m_lastMonsterPosition(newVector()),
      m_lastLookAt(newVector()),
      m_transformer(new (std::nothrow) PositionTransformer()) {}

SKCamera::~SKCamera() {
  delete m_transformer;
  delete m_lastMonsterPosition;
  delete m_lastLookAt;
}

void SKCamera::initialize() {
  m_fNear = kNear;
  m_fFar = kFar;
  m_fFieldOfView = kFieldOfView;
  m_bPerspective = true;

  const int monster = PlayerDataManager::m_iBattleMonsterID;
  // Chosen from the battle monster's id, so that id must be set before this runs.
  m_fNearDistance =
      (monster == 14 || monster == 15 || monster == 17) ? kNearDistanceLarge : kNearDistance;
  m_fMiddleDistance = kMiddleDistance;
  m_fDistance = kMiddleDistance;
  m_fFarDistance = kFarDistance;
  m_fNearBand = kNearBand;
  m_fMiddleBand = kMiddleBand;
  m_fFarBand = kFarBand;
  m_fHeight = kStartHeight;
  m_fNearHeight = kNearHeight;
  m_fMiddleHeight = kMiddleHeight;
  m_fFarHeight = kFarHeight;
  m_fLookHeight = kLookHeight;

  m_bShake = false;
  m_bCounterMode = false;
  m_bDrawFrame = false;
  m_bDrawLine = false;

  // A start side outside 0 to 3 leaves the eye and the look-at point as they were.
  if (m_iPlayerIndex >= 0 && m_iPlayerIndex < 4) {
    const StartView& view = kStartViews[m_iPlayerIndex];
    *m_eye = Vector3D{view.eyeX, kStartY, view.eyeZ};
    *m_lookAt = Vector3D{view.lookX, kStartY, view.lookZ};
  }
}

// Distance is recomputed on every call, never accumulated. The middle bands interpolate and meet
// their neighbours' limits, while the two outer bands ease the height by 2 a call, so a start at
// 30 needs five calls to sink to 20.
void SKCamera::checkDistance(float d) {
  if (d < m_fNearBand) {
    m_fDistance = m_fNearDistance;
    m_fHeight -= kHeightStep;
    if (m_fHeight < m_fNearHeight) m_fHeight = m_fNearHeight;
  } else if (d < m_fMiddleBand) {
    // With a near distance of 40 and d = 110, t = 40 / 80 = 0.5, giving height 25 and distance 58.
    const float t = (d - m_fNearBand) / (m_fMiddleBand - m_fNearBand);
    m_fHeight = m_fNearHeight + (m_fMiddleHeight - m_fNearHeight) * t;
    m_fDistance = m_fNearDistance + (m_fMiddleDistance - m_fNearDistance) * t;
  } else if (d < m_fFarBand) {
    // For d = 200, t = 50 / 100 = 0.5, giving height 65 and distance 86.53.
    const float t = (d - m_fMiddleBand) / (m_fFarBand - m_fMiddleBand);
    m_fHeight = m_fMiddleHeight + (m_fFarHeight - m_fMiddleHeight) * t;
    m_fDistance = m_fMiddleDistance + (m_fFarDistance - m_fMiddleDistance) * t;
  } else {
    m_fDistance = m_fFarDistance;
    m_fHeight += kHeightStep;
    if (m_fHeight > m_fFarHeight) m_fHeight = m_fFarHeight;
  }
}

void SKCamera::shake(float amplitude) {
  m_bShake = true;
  // A new shake replaces one still running. Starting at frame 0 makes the first offset negative.
  m_iShakeFrame = 0;
  m_fShakeAmplitude = amplitude;
}

// Only the state and the fade change here. The eye stays put until counterCutIn sees the fade
// finished, so the jump to the monster happens behind an opaque screen.
void SKCamera::startCounterMode() {
  m_eMotionType = eCameraMotionType_CounterCutIn;
  m_bCounterMode = true;
  m_bDrawLine = false;
  m_bDrawFrame = false;
  m_fCutInLookHeight = kCutInLookHeight;
  m_fCutInEyeHeight = kCutInEyeHeight;
  m_player->startCounterMode();
  m_player->eraseInterface();
  setFadeAlpha(m_fade, 0);
  m_fade->m_eMode = Fade::eModeRising;
  m_fade->m_iStep = kCutInFadeStep;
  // Tells the scripted view that its cut is still to come. fadeOutFinished clears it.
  m_bFadePending = true;
  m_iOrbitFrames = kOrbitFrames;
}

// Also called by counterCutIn when the orbit runs out. The fade's step is left as it is; the shot
// itself is set up later by endDirectShot.
void SKCamera::endDirect() {
  m_bFadePending = true;
  setFadeAlpha(m_fade, 0);
  m_fade->m_eMode = Fade::eModeRising;
  m_eMotionType = eCameraMotionType_EndDirect;
}

// m_bCounterMode stays true through the fade and is cleared only by endCounter.
void SKCamera::endCounterMode() {
  setFadeAlpha(m_fade, 0);
  m_fade->m_eMode = Fade::eModeRising;
  m_bFadePending = true;
  m_eMotionType = eCameraMotionType_EndCounter;
}

// Ends the counter view at once, without the fade that endCounterMode goes through.
void SKCamera::stopCounterMode() {
  m_eMotionType = eCameraMotionType_Follow;
  m_bCounterMode = false;
  m_bDrawLine = false;
  m_bDrawFrame = false;
}

// Restarts the flash from its first frame even if one is running; stepFrameFlash then advances it
// and switches it off.
void SKCamera::drawFrame() {
  m_bDrawFrame = true;
  m_iFrameAlpha = 0;
  m_iFrameAlphaStep = kFrameAlphaStep;
  m_iFrameCount = 0;
  m_player->startCounterJudge();
}

// ---- Geometry ----

float SKCamera::heading(float fromX, float fromZ, float toX, float toZ) {
  // The angle is treated as a fraction of a turn and its sense is reversed: 0.25 becomes -90, then
  // 270. The order of the two loops matters, because a tiny negative value plus 360 can round to
  // exactly 360, which the second loop brings back to 0.
  float h = Common::positionToAngle(fromX, fromZ, toX, toZ) * -360.0f;
  while (h < 0.0f) h += 360.0f;
  while (h >= 360.0f) h -= 360.0f;
  return h;
}

Vector3D SKCamera::place(const Vector3D& base, float heading, float distance) {
  // Starting from a copy means the result is the base itself when there is no transformer. A
  // separate result also lets callers pass *m_eye and assign back to it.
  Vector3D out = base;
  if (m_transformer != nullptr) m_transformer->transformPosition(&base, heading, distance, &out);
  return out;
}

// ---- One frame ----

float SKCamera::shakeOffset() {
  if (!m_bShake) return 0.0f;
  float offset;
  // The sign alternates and the amplitude drops by 1 on each even frame. An amplitude of 3 gives
  // -3, 2, -2, 1, -1 and then the shake ends.
  if (m_iShakeFrame % 2 != 0) {
    offset = m_fShakeAmplitude;
  } else {
    offset = -m_fShakeAmplitude;
    m_fShakeAmplitude -= 1.0f;
    if (m_fShakeAmplitude <= 0.0f) m_bShake = false;
  }
  ++m_iShakeFrame;
  return offset;
}

void SKCamera::motion() {
  // Taken before the view is chosen, so a shake runs down even in views that ignore the offset.
  const float offset = shakeOffset();
  switch (m_eMotionType) {
    case eCameraMotionType_Follow:
      follow(offset);
      break;
    case eCameraMotionType_FollowLast:
      followLast(offset);
      break;
    case eCameraMotionType_SwingToTarget:
      swingToTarget(offset);
      break;
    case eCameraMotionType_FollowLookAt:
      followLookAt(offset);
      break;
    case eCameraMotionType_CounterCutIn:
      counterCutIn();
      break;
    case eCameraMotionType_EndDirect:
      endDirectShot(offset);
      break;
    case eCameraMotionType_EndCounter:
      // The view has already been switched to Follow when this returns, so following starts with
      // the next call.
      if (!endCounter()) return;
      break;
    case eCameraMotionType_Framing:
      framing();
      break;
    case eCameraMotionType_Hold:
    case eCameraMotionType_None:
    default:
      break;
  }
  stepFrameFlash();
}

void SKCamera::closeInBehind(const Vector3D& player, float h, float offset) {
  // The eye's place lies the distance behind the hunter, away from what it
  // faces; the eye closes in on it by at most 5 a frame, keeping its height
  // until the height is set below.
  Vector3D candidate = place(player, h + 180.0f, m_fDistance);
  // With equal heights, the length below measures only the ground gap.
  candidate.y = m_eye->y;
  // Within 5 units the eye lands on the spot; a full step would carry it past and make it swing
  // back and forth.
  if (candidate.getLength(m_eye) < kEyeStep) {
    m_eye->x = candidate.x;
    m_eye->z = candidate.z;
  } else {
    *m_eye = place(*m_eye, heading(m_eye->x, m_eye->z, candidate.x, candidate.z), kEyeStep);
  }
  m_eye->y = m_fHeight + offset;
}

void SKCamera::follow(float offset) {
  const Vector3D player = groundPoint(m_player);
  const Vector3D monster = groundPoint(m_target);
  const float h = heading(player.x, player.z, monster.x, monster.z);
  checkDistance(player.getLength(&monster));
  // checkDistance has just set the distance afresh, so the extra does not build up: a near
  // distance of 40 gives 70 on each such frame.
  m_fDistance = m_fDistance + kFollowExtra;
  closeInBehind(player, h, offset);
  *m_lookAt = place(*m_eye, heading(m_eye->x, m_eye->z, monster.x, monster.z), kLookAhead);
  m_lookAt->y = m_fLookHeight;
  // Kept for followLast, which faces this point instead of the monster's current one.
  m_lastMonsterPosition->x = monster.x;
  m_lastMonsterPosition->z = monster.z;
  m_lastLookAt->x = m_lookAt->x;
  m_lastLookAt->z = m_lookAt->z;
}

// Distance and height are those left by the previous view, and the look-at point is not touched.
// The eye is placed directly, without the 5-unit limit of closeInBehind.
void SKCamera::followLast(float offset) {
  const Vector3D player = groundPoint(m_player);
  const float h = heading(player.x, player.z, m_lastMonsterPosition->x, m_lastMonsterPosition->z);
  *m_eye = place(player, h + 180.0f, m_fDistance);
  m_eye->y = m_fHeight + offset;
}

void SKCamera::swingToTarget(float offset) {
  const Vector3D target = {m_target->getPositionX(), m_fLookHeight, m_target->getPositionZ()};
  const float remaining = m_lookAt->getLength(&target);
  // Snapping here also keeps a remaining length of 0 out of the division below.
  if (remaining <= kSwingStep) {
    *m_lookAt = target;
    m_eMotionType = eCameraMotionType_Follow;
  } else {
    // The fraction of the gap that makes 5 units: with 20 remaining it is 0.25, so each coordinate
    // covers a quarter of its difference.
    const float step = kSwingStep / remaining;
    m_lookAt->x += (target.x - m_lookAt->x) * step;
    m_lookAt->y += (target.y - m_lookAt->y) * step;
    m_lookAt->z += (target.z - m_lookAt->z) * step;
  }
  const Vector3D player = groundPoint(m_player);
  *m_eye =
      place(player, heading(player.x, player.z, m_lookAt->x, m_lookAt->z) + 180.0f, m_fDistance);
  m_eye->y = m_fHeight + offset;
}

// The look-at point stands in for the monster when choosing heading and bands, and is itself left
// unchanged. The follow view's extra 30 is not added.
void SKCamera::followLookAt(float offset) {
  const Vector3D player = groundPoint(m_player);
  const Vector3D lookAt = {m_lookAt->x, 0.0f, m_lookAt->z};
  const float h = heading(player.x, player.z, lookAt.x, lookAt.z);
  checkDistance(player.getLength(&lookAt));
  closeInBehind(player, h, offset);
  m_lastMonsterPosition->x = m_target->getPositionX();
  m_lastMonsterPosition->z = m_target->getPositionZ();
  m_lastLookAt->x = m_lookAt->x;
  m_lastLookAt->z = m_lookAt->z;
}

// Succeeds once per fade, since callers test m_bFadePending first and it is cleared here. The
// screen is set fully opaque before fading in, so a caller must make its cut in the same frame.
bool SKCamera::fadeOutFinished() {
  if (m_fade->m_eMode != Fade::eModeIdle) return false;
  setFadeAlpha(m_fade, 255);
  m_fade->m_eMode = Fade::eModeFalling;
  m_bFadePending = false;
  return true;
}

void SKCamera::counterCutIn() {
  if (m_bFadePending) {
    if (!fadeOutFinished()) return;
    *m_eye = place(*m_target->getPosition(), m_target->getRotateY() + kOrbitTurn, kOrbitDistance);
    m_eye->y = m_fCutInEyeHeight;
    *m_lookAt = Vector3D{m_target->getPositionX(), m_fCutInLookHeight, m_target->getPositionZ()};
    const Vector3D centre = {m_lookAt->x, 0.0f, m_lookAt->z};
    // Measured after the eye height is set; later frames widen this radius instead of measuring it
    // again.
    m_fOrbitRadius = m_eye->getLength(&centre);
    m_player->setDraw(false);
    return;
  }
  m_fOrbitRadius = m_fOrbitRadius + kOrbitGrowth;
  const Vector3D centre = {m_lookAt->x, 0.0f, m_lookAt->z};
  *m_eye = place(centre, heading(m_lookAt->x, m_lookAt->z, m_eye->x, m_eye->z) - kOrbitStep,
                 m_fOrbitRadius);
  m_eye->y = m_fCutInEyeHeight;
  // Counted only after the cut, so the fade does not shorten the orbit.
  m_iOrbitFrames = m_iOrbitFrames - 1;
  if (m_iOrbitFrames <= 0) endDirect();
}

void SKCamera::endDirectShot(float offset) {
  if (m_bFadePending) {
    if (!fadeOutFinished()) return;
    // Hunter and eye are put on the same heading from the monster, at 60 and 100 units, so the
    // hunter stands between the monster and the eye.
    const Vector3D hunter = place(*m_target->getPosition(), m_target->getRotateY(), kEndShotHunter);
    m_player->setPosition(hunter.x, m_player->getPositionY(), hunter.z);
    *m_eye = place(groundPoint(m_target), m_target->getRotateY(), kEndShotEye);
    m_eye->y = m_fHeight + offset;
    *m_lookAt = Vector3D{m_target->getPositionX(), m_fCutInLookHeight, m_target->getPositionZ()};
    m_bDrawLine = true;
    return;
  }
  // Reached after the cut: the shot lasts until the fade-in is over, then the view is held.
  if (m_fade->m_eMode == Fade::eModeIdle) m_eMotionType = eCameraMotionType_Hold;
}

bool SKCamera::endCounter() {
  if (m_bFadePending) {
    if (m_fade->m_eMode == Fade::eModeIdle) {
      // The player's counter mode ends while the screen is still opaque, before the fade-in
      // starts.
      m_player->endCounterMode();
      fadeOutFinished();
    }
    return true;
  }
  // Runs on the call after the cut, so following resumes while the screen is still fading in.
  m_eMotionType = eCameraMotionType_Follow;
  m_bCounterMode = false;
  m_bDrawLine = false;
  m_bDrawFrame = false;
  return false;
}

void SKCamera::framing() {
  const float x = m_target->getPositionX();
  const float z = m_target->getPositionZ();
  // Each axis moves on its own by at most 5 a frame, so they can arrive at different times; a
  // height of 30 takes 30 frames to reach 180.
  m_eye->x = approach(m_eye->x, x, kFramingStep);
  m_eye->y = approach(m_eye->y, kFramingHeight, kFramingStep);
  m_eye->z = approach(m_eye->z, z + kFramingBehind, kFramingStep);
  *m_lookAt = Vector3D{x, 0.0f, z};
}

void SKCamera::stepFrameFlash() {
  if (!m_bDrawFrame) return;
  // With a step of 30 the alpha climbs to 240 in eight frames and wraps to 0 on the ninth, so the
  // two flashes take 18 frames.
  m_iFrameAlpha += m_iFrameAlphaStep;
  if (m_iFrameAlpha > 255) {
    m_iFrameAlpha = 0;
    ++m_iFrameCount;
  }
  if (m_iFrameCount >= kFrameFlashes) m_bDrawFrame = false;
}
