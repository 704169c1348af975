// What the seven kinds share: their files, the set-up of the weapon model,
// its mesh-part sets, in hand and on the back, the frame count of an
// attack, the ending of a gesture, and the built-in reaction motions.
#include "data/GameFiles.h"
#include "engine/Sphere.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/sound/SKSoundManager.h"
#include "hunt/MotionScript.h"
#include "hunt/Player.h"
#include "weapons/Weapon.h"

namespace {

// Part numbers run from 0 to 5, and part n is bit n of the masks given to applyParts, so higher
// bits have no effect.
constexpr int kMeshParts = 6;
constexpr float kBoneSphereRadius = 8.0f;
constexpr float kKindEscapeSpeed = 0.3f;
constexpr int kKindFigureFlag = 4;

// One segment of a reaction motion: while start <= frame < start + length
// the owner shows from + (frame - start) / length x (to - from).
struct Segment {
  // The second blade row {1, 3, 1, 1.5} at frame 2.5 gives 1 + 1.5 / 3 x 0.5 = 1.25. length is a
  // divisor, so it must not be zero.
  float start, length, from, to;
};

// clang-format off
constexpr Segment kHajikare1Blade[] = {{0, 5, 0, 1}, {5, 1, 1, 0}};
constexpr Segment kHajikare1Lance[] = {{0, 3, 0, 1}, {3, 3, 1, 2}};
constexpr Segment kHajikare1Sword[] = {{0, 2, 0, 1}, {2, 2, 1, 4}, {4, 2, 4, 5}};
// Neighbouring rows need not meet: at frame 4 the shown value jumps from 1.5 to 1.9.
constexpr Segment kHajikare2Blade[] = {
    {0, 1, 0, 1}, {1, 3, 1, 1.5f}, {4, 1, 1.9f, 2}, {5, 2, 2, 3}, {7, 2, 3, 4}, {9, 3, 4, 5},
    {12, 6, 5, 6}};
constexpr Segment kHajikare2Lance[] = {
    {0, 2, 0, 1}, {2, 3, 1, 2}, {5, 4, 2, 3}, {9, 3, 3, 4}, {12, 3, 4, 5}};
constexpr Segment kHajikare2Sword[] = {
    {0, 8, 0, 4}, {8, 4, 4, 4.5f}, {12, 3, 4.5f, 5}, {15, 3, 5, 5.5f}, {18, 3, 5.5f, 6.5f},
    {21, 2, 6.5f, 7}};
// The fall: four segments of the first animation, four of the second.
constexpr Segment kSirimoti[] = {
    {0, 2, 0, 1}, {2, 1, 1, 2}, {3, 1, 2, 3}, {4, 1, 3, 5},
    {5, 3, 1, 1.1f}, {8, 2, 1.1f, 2}, {10, 3, 2, 3}, {13, 3, 3, 4}};
// An index into kSirimoti, not a frame: row 4 is the one that starts at frame 5. A row added to or
// taken from the first half has to move this number too.
constexpr int kSirimotiSecondFrom = 4;
// from may be greater than to, which plays the animation backwards: frame 1.5 shows 5 + 1.5 / 3 x
// (4 - 5) = 4.5.
constexpr Segment kUseClaymore[] = {
    {0, 3, 5, 4}, {3, 1, 4, 3.5f}, {4, 2, 3.5f, 2}, {6, 2, 2, 1}, {8, 1, 1, 0}};
constexpr Segment kUseBow[] = {
    {0, 1, 6, 5}, {1, 2, 5, 3.2f}, {3, 1, 3.2f, 2}, {4, 1, 2, 1}, {5, 1, 1, 0.9f},
    {6, 1, 0.8f, 0.9f}, {7, 3, 0.9f, 1}, {10, 1, 0.7f, 0}};
constexpr Segment kUseHammer[] = {
    {0, 1, 1, 1.3f}, {1, 1, 1.3f, 2}, {2, 3, 2, 2.8f}, {5, 1, 2.8f, 4}, {6, 2, 4, 5},
    {8, 2, 5, 6}, {10, 1, 6, 6.9f}, {11, 1, 6.9f, 7}};
// With 13 rows this is the longest reaction list, so it sets how many records playReactionMotion
// fills at most. Its last row holds 7 for one frame.
constexpr Segment kUseLance[] = {
    {0, 2, 0, 1}, {2, 1, 1, 2.3f}, {3, 1, 2.3f, 3.3f}, {4, 1, 3.3f, 3.8f}, {5, 1, 3.8f, 3.9f},
    {6, 1, 3.9f, 4}, {7, 1, 4, 4.8f}, {8, 1, 4.8f, 4.9f}, {9, 1, 4.9f, 5}, {10, 1, 5, 5.8f},
    {11, 1, 5.8f, 6.9f}, {12, 1, 6.9f, 7}, {13, 1, 7, 7}};
constexpr Segment kUseGunLance[] = {
    {0, 1, 1, 1.9f}, {1, 1, 1.9f, 2}, {2, 1, 2, 3}, {3, 2, 3, 4.4f}, {5, 1, 4.3f, 5.1f},
    {6, 2, 5.1f, 6.3f}, {8, 1, 6.4f, 7.8f}, {9, 1, 7.9f, 8}};
constexpr Segment kUseSword[] = {{0, 3, 1, 4}};
constexpr Segment kUseTwoSword[] = {{0, 1, 0, 1}, {1, 1, 1, 2}, {2, 2, 2, 3}, {4, 1, 3, 4}};
constexpr Segment kGuardBlade[] = {{0, 1, 0.3f, 0.8f}, {1, 1, 0.8f, 1.9f}, {2, 1, 1.9f, 2}};
constexpr Segment kGuardBladeUp[] = {{0, 5, 2, 0}};
constexpr Segment kGuardLance[] = {{0, 2, 1.5f, 0.4f}, {2, 1, 0.4f, 0}};
constexpr Segment kGuardLanceUp[] = {{0, 5, 0, 2}};
constexpr Segment kGuardSword[] = {{0, 2, 0, 3}};
constexpr Segment kGuardSwordUp[] = {{0, 3, 3, 0}};
// clang-format on

struct SegmentList {
  // Points into the constant tables above, which live as long as the program; nothing here is
  // owned or freed.
  const Segment* rows;
  int count;
  int secondFrom;  // the first segment of the second animation
};

// The row count comes from the array's type, so a longer table needs no other edit. The default
// secondFrom equals the count, an index no row reaches, and so the whole list plays the first
// animation.
template <int N>
constexpr SegmentList listOf(const Segment (&rows)[N], int secondFrom = N) {
  return SegmentList{rows, N, secondFrom};
}

// In the order of Weapon::eReactionMotion.
constexpr SegmentList kReactionMotions[] = {
    listOf(kHajikare1Blade),
    listOf(kHajikare1Lance),
    listOf(kHajikare1Sword),
    listOf(kHajikare2Blade),
    listOf(kHajikare2Lance),
    listOf(kHajikare2Sword),
    listOf(kSirimoti, kSirimotiSecondFrom),
    listOf(kUseClaymore),
    listOf(kUseBow),
    listOf(kUseHammer),
    listOf(kUseLance),
    listOf(kUseGunLance),
    listOf(kUseSword),
    listOf(kUseTwoSword),
    listOf(kGuardBlade),
    listOf(kGuardBladeUp),
    listOf(kGuardLance),
    listOf(kGuardLanceUp),
    listOf(kGuardSword),
    listOf(kGuardSwordUp),
};

}  // namespace

// ---- Files and the weapon model ----

void Weapon::applyParts(Figure* figure, int shown, int hidden) {
  // Callers pass m_zanzouFigure without testing it, so a missing afterimage figure ends here.
  if (figure == nullptr) return;
  for (int part = 0; part < kMeshParts; ++part) {
    // A shown mask of 5 (binary 101) uncovers parts 0 and 2. A part in neither mask keeps its
    // present flag.
    if ((shown & (1 << part)) != 0) {
      figure->setIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide, false);
    }
    // Tested second, so a part named in both masks ends up hidden.
    if ((hidden & (1 << part)) != 0) {
      figure->setIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide, true);
    }
  }
}

void Weapon::readKindFigure(int slot, const char* name) {
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) graphics->readFigure(slot, String(name), GameFiles::getFileSystem());
}

void Weapon::readKindAction(int slot, const char* name) {
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) graphics->readAction(slot, String(name), GameFiles::getFileSystem());
}

void Weapon::readKindTexture(int slot, const char* name) {
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) graphics->readTexture(slot, String(name), GameFiles::getFileSystem());
}

// Only the figure, table and textures depend on the graphics. The afterimage table, figure flag,
// escape speed and elements are set without them as well.
void Weapon::setUpKindFigure(bool secondTexture, eElement element, eElement2 element2) {
  if (getGraphics() != nullptr) {
    setFigure(m_iFigureNumber1);
    setActionTableNumber(m_iActionTable1);
    addTexture(m_iTextureNumber1);
    if (secondTexture) addTexture(m_iTextureNumber2);
  }
  m_iZanzouTable = m_iActionTable1;
  setFigureFlag(kKindFigureFlag, true);
  m_fEscapeSpeed = kKindEscapeSpeed;
  m_eElement = element;
  m_eElement2 = element2;
}

// Gives the spheres of the model's bones a common radius and the bones' present positions, then
// resizes one sphere. Without graphics the bone count is 0 and only the numbers and the sized
// sphere are set.
void Weapon::placeKindSpheres(int number, int number2, float size) {
  // A model of more bones than spheres puts spheres on its first 30 only.
  const int bones = getGraphics() != nullptr ? getBoneCount() : 0;
  for (int i = 0; i < bones && i < kSphereCount; ++i) {
    Sphere* sphere = m_hitSpheres[i];
    if (sphere == nullptr) continue;
    *sphere->m_center = Vector3D{0.0f, 0.0f, 0.0f};
    sphere->m_fRadius = kBoneSphereRadius;
    getBonePosition(i, sphere->m_center);
  }
  m_iSphereNumber = number;
  m_iSphereNumber2 = number2;
  m_fSphereSize = size;
  // Has to follow the loop, which would otherwise put the common radius of 8 back over this size.
  Sphere* sized = getHitSphere(number);
  if (sized != nullptr) sized->m_fRadius = size;
}

// ---- In hand and on the back ----

void Weapon::takeInHand() {
  m_bInHand = true;
  setActionTableNumber(m_iActionTable1);
  // Weapon and owner change tables together here and in putOnBack, so that both follow the same
  // set of motions.
  if (m_owner != nullptr) m_owner->setActionTableNumber(m_iActionTable1);
}

void Weapon::putOnBack(int shown, int hidden, bool afterimage) {
  m_bInHand = false;
  applyParts(this, shown, hidden);
  // The afterimage follows only when the caller asks for it and the hunter is the local one;
  // applyKindParts leaves out the first condition.
  if (afterimage && isLocalHunter()) applyParts(m_zanzouFigure, shown, hidden);
  setActionTableNumber(m_iActionTable0);
  if (m_owner != nullptr) m_owner->setActionTableNumber(m_iActionTable0);
}

// ---- Attacks ----

void Weapon::applyKindParts(int shown, int hidden) {
  applyParts(this, shown, hidden);
  if (isLocalHunter()) applyParts(m_zanzouFigure, shown, hidden);
}

// The frame that ends a hit stop already counts. With m_iHitStopTime at 3, two calls leave
// m_iActionTime alone and the third clears the stop and advances it. Charging also holds the
// action time, but the hit stop runs down meanwhile.
void Weapon::countAttackFrame() {
  if (m_bHitStop) {
    --m_iHitStopTime;
    if (m_iHitStopTime <= 0) {
      m_iHitStopTime = 0;
      m_bHitStop = false;
    }
  }
  if (!m_bCharging && !m_bHitStop) ++m_iActionTime;
}

void Weapon::countAttackFrameWithCue() {
  countAttackFrame();
  // Asked after the count, so the cue is chosen for the new action time. A negative number means
  // no sound.
  const int cue = checkCondition_playSE();
  if (cue >= 0 && m_soundManager != nullptr) m_soundManager->play(cue, false, 0);
}

void Weapon::stepKindScript(bool skipInHitStop) {
  // A skipped script counts as unfinished, yet endAttack still runs, so a reserved action can
  // cancel the attack during a hit stop.
  const int result = skipInHitStop && m_bHitStop ? 0 : exeScript(m_kindScript);
  endAttack(result == 1);
}

void Weapon::endSkillOutsideAttack() {
  if (m_owner->getState() != PLAYER_STATE_ATTACK) m_owner->endSkill();
}

// An attack starts at once when the hunter has no current action or the caller forces it.
// Otherwise it is reserved while m_bCancelReserve is set, for endAttack to start later, and
// dropped when it is not.
void Weapon::decideAttack(int action, bool forced, bool evenWhenCurrent) {
  if (m_owner == nullptr) return;
  const int current = m_owner->getCurrentAction();
  if (action == current && !evenWhenCurrent) return;
  if (current == PLAYER_ACTION_NONE || forced) {
    startAttack(static_cast<ePlayerAction>(action));
  } else if (m_bCancelReserve) {
    m_owner->setNextAction(action);
  }
}

// Returns 1 for every touched action, even if decideAttack drops it or decide is false, and
// records it in both cases. The replay parameter is one byte, and getReplayParam takes
// kChargeEndParam off values that reach it, so action numbers must stay below that mark.
int Weapon::takeTouchedAttack(int action, bool forced, bool evenWhenCurrent, bool decide) {
  if (action == PLAYER_ACTION_NONE) return 0;
  if (decide) decideAttack(action, forced, evenWhenCurrent);
  writeReplayParam(action);
  return 1;
}

// Clears what a run, shake or charge left on the owner before the new action is set. The owner
// must exist; it is not tested here.
void Weapon::enterAttack(ePlayerAction action) {
  m_owner->setRunAttack(false);
  m_owner->setShake(false);
  m_owner->setChargeTime(0);
  m_owner->setReleaseAttack(false);
  m_owner->setState(PLAYER_STATE_ATTACK);
  m_owner->setCurrentAction(action);
}

void Weapon::playSkillToEnd() {
  if (m_owner == nullptr) return;
  m_owner->setFrame(m_owner->getFrame() + m_owner->getAnimationSpeed());
  // The frame may step past the end: 9.5 at speed 1 becomes 10.5, which stops a skill whose last
  // frame is 10.
  if (m_owner->getFrame() >= m_owner->getMaxFrame()) m_owner->stop();
}

// ---- Reaction motions ----

int Weapon::playReactionMotion(eReactionMotion motion, int animation, int secondAnimation,
                               int table, double step, bool stepWhileRunning) {
  MotionScript* evaluator = motionScript();
  // Reports 1, the value the motions take for a finished script, so a caller waiting for the end
  // is not held up.
  if (evaluator == nullptr || m_owner == nullptr || motion < 0 || motion >= REACTION_MOTION_COUNT) {
    return 1;
  }
  // The motion number indexes the table directly, so a new enum value without its list must fail
  // to build.
  static_assert(sizeof kReactionMotions / sizeof kReactionMotions[0] == REACTION_MOTION_COUNT,
                "one segment list per reaction motion");
  const SegmentList& list = kReactionMotions[motion];
  // The first record row is scratch space, filled again on every call and shared with
  // playBuiltInAnimation.
  MotionScriptParam* records = m_records[0];
  for (int i = 0; i < list.count; ++i) {
    const Segment& s = list.rows[i];
    evaluator->setAnimationParam(&records[i], s.start, s.length, s.from, s.to,
                                 i >= list.secondFrom ? secondAnimation : animation, table);
  }
  const int result = evaluator->play(m_owner, list.count, m_fFrame, records);
  // The pose is played before the frame advances, so a motion entered at frame 0 shows frame 0.
  // With stepWhileRunning the frame stays put once play returns anything but 0; without it the
  // frame moves on every call.
  if (!stepWhileRunning || result == 0) {
    m_fFrame = static_cast<float>(static_cast<double>(m_fFrame) + step);
  }
  return result;
}
