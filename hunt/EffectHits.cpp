// An effect's hits: on the hunter it is aimed at (and the computer
// teammates, whose results never decide), and on the monster.
#include "engine/Common.h"
#include "engine/Sphere.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/SKCamera.h"
#include "hunt/ScriptNumbers.h"
#include "monsters/Monster.h"

using scriptnumbers::headingOfTurns;

namespace {

// Attack kinds (the script's hit value E) with handling of their own.
enum eAttackKind : int {
  // Effect::scriptAttacks and scriptFrame test 12, 24 and 30 as bare numbers, so a change to these
  // values must be made there too.
  ATTACK_TRAP = 12,
  ATTACK_ROAR = 13,
  ATTACK_WIND = 15,
  ATTACK_ENDS_ON_HIT = 23,
  ATTACK_HUNTERS_OWN = 24,
  ATTACK_TREMOR = 25,
  ATTACK_BOMB = 30,
  ATTACK_BURNING = 31,
};

constexpr float kRollReach = 50.0f;  // beyond the hit sphere, a roll still dodges
constexpr int kRollInvincible = 35;
constexpr int kBurnFrames = 50;
constexpr int kMonsterHitSound = 35;
// More steps than any swept test of real spheres takes; a corrupt script
// with a vanishing radius ends there.
constexpr int kMaxSweepSteps = 1024;

// The element a kind gives Player::damage.
Weapon::eElement2 elementOfKind(int kind) {
  switch (kind) {
    case 1:
    case ATTACK_BURNING:
      return Weapon::ELEMENT2_FIRE;
    case 2:
      return Weapon::ELEMENT2_WATER;
    case 3:
    case 26:
      return Weapon::ELEMENT2_THUNDER;
    case 4:
      return Weapon::ELEMENT2_ICE;
    case 5:
    case 6:
    case 7:
    case 8:
      // Kinds 5 to 8 are cast unchanged, so they rely on eElement2 using the same numbers; kind 6
      // becomes the element with value 6.
      return static_cast<Weapon::eElement2>(kind);
    default:
      return Weapon::ELEMENT2_NONE;
  }
}

// 1 is a hit and 2 a guard; with any other result hitPlayers goes on to its next test.
bool hits(int result) { return result == 1 || result == 2; }

// The computer teammates a hunter's effect also reaches.
bool reachable(Player* teammate) {
  return teammate != nullptr && teammate->isCpu() && teammate->isVisible();
}

}  // namespace

void Effect::evaluationCaption(Player* hunter) {
  if (m_actionUI == nullptr) return;
  const int kind = hunter->getWeaponType();
  const bool lance = kind == WEAPON_TYPE_LANCE || kind == WEAPON_TYPE_GUNLANCE;
  m_actionUI->showAnimationUI(lance && !hunter->m_bAutoGuarded ? SKActionUI::ANIMATION_UI_09
                                                               : SKActionUI::ANIMATION_UI_04);
}

void Effect::setBothTestFlags(bool on) {
  setTestFlag1(on);
  if (m_monster != nullptr) m_monster->setTestFlag1(on);
}

int Effect::damageOf(Player* player, Sphere* sphere, int element) {
  const float angle = m_figureA != nullptr
                          ? headingOfTurns(Common::positionToAngle(
                                m_figureA->getPositionX(), m_figureA->getPositionZ(),
                                player->getPositionX(), player->getPositionZ()))
                          : 0.0f;
  return player->damage(sphere, m_iHitF, angle, m_iHitG, 0, static_cast<Weapon::eElement2>(element),
                        m_iBonusPair[0], m_iBonusPair[1]);
}

// Runs from motion() while m_bHitPlayer is set. Roar, tremor and bomb return early, while wind
// goes on to the damage tests. Those run from hit sphere to armed bones to sweep, each tried only
// if the one before gave neither hit nor guard.
void Effect::hitPlayers() {
  Player* hunter = m_player;
  if (hunter == nullptr) return;
  // 1. The hit sphere on its bone.
  updatePostures();
  Sphere* hitSphere = getBoneSphere(m_iHitSphere);
  if (hitSphere != nullptr) {
    *hitSphere->m_center = Vector3D{0.0f, 0.0f, 0.0f};
    getBonePosition(m_iHitSphere, hitSphere->m_center);
  }
  const int kind = m_iHitE;
  const int range = m_iAttackB;
  const bool topLevel = m_monster != nullptr && m_monster->isTopLevel();

  // 3. A roar: no damage.
  if (kind == ATTACK_ROAR) {
    // The flag sits on the monster, so all effects sharing it stop once one has reached the
    // hunter. A houkou result of 0 leaves it clear, and the next call tries again.
    if (m_monster == nullptr || m_monster->m_bRoarDone) return;
    const int reached = hunter->houkou(getPosition(), static_cast<float>(range));
    m_monster->m_bRoarDone = reached != 0;
    for (int k = 0; k < Player::kTeammateCount; ++k) {
      Player* teammate = hunter->getTeammate(k);
      if (reachable(teammate)) teammate->houkou(getPosition(), static_cast<float>(range));
    }
    if (reached == 0) return;
    if (hunter->getState() == PLAYER_STATE_MIMIHUSAGI) {
      setBothTestFlags(false);
      m_monster->setScreenWordWindow(0);
    } else {
      setBothTestFlags(true);
      if (!topLevel && !hunter->m_bNoValuation) evaluationCaption(hunter);
    }
    return;
  }
  // 4. A tremor: no damage.
  if (kind == ATTACK_TREMOR) {
    const int shaken = hunter->sindou(getPosition(), static_cast<float>(range));
    for (int k = 0; k < Player::kTeammateCount; ++k) {
      Player* teammate = hunter->getTeammate(k);
      if (reachable(teammate)) teammate->sindou(getPosition(), static_cast<float>(range));
    }
    if (shaken != 0 && hunter->getState() == PLAYER_STATE_STOP) {
      setBothTestFlags(true);
      if (!topLevel) evaluationCaption(hunter);
    }
    return;
  }
  if (kind == ATTACK_BOMB) return;  // the script's bomb hits the monster only
  // 5. Wind pressure from each armed bone, then the damage.
  if (kind == ATTACK_WIND) {
    int blown = 0;
    const int bones = getBoneCount();
    for (int i = 0; i < bones && i < kHitSphereCount; ++i) {
      if (getBoneAttackTimer(i) <= 0) continue;
      Sphere* sphere = getBoneSphere(i);
      const float radius = sphere != nullptr ? sphere->m_fRadius : 0.0f;
      // Once the hunter is in HUUATU no further call is made, so blown keeps the answer of the
      // last one. The bone timers are only read here; step 8 counts them down.
      if (hunter->getState() != PLAYER_STATE_HUUATU) blown = hunter->huuatu(getPosition(), radius);
      for (int k = 0; k < Player::kTeammateCount; ++k) {
        Player* teammate = hunter->getTeammate(k);
        if (reachable(teammate) && teammate->getState() != PLAYER_STATE_HUUATU) {
          teammate->huuatu(getPosition(), radius);
        }
      }
    }
    if (blown != 0 && hunter->getState() == PLAYER_STATE_STOP) {
      setBothTestFlags(true);
      if (!topLevel) evaluationCaption(hunter);
    }
  }

  // 6. The element, and the roll that dodges in time.
  int element = elementOfKind(kind);
  if (kind == ATTACK_BURNING) m_bBurn = 1;
  if (kind != ATTACK_TRAP && kind != ATTACK_HUNTERS_OWN && m_monster != nullptr) {
    // Measured from the effect's position, not the sphere's centre: with a radius of 20, a roll
    // started within 70 counts.
    const float reach = (hitSphere != nullptr ? hitSphere->m_fRadius : 0.0f) + kRollReach;
    if (getPosition()->getLength(hunter->getPosition()) <= reach && hunter->isStartEscape()) {
      // A window above 0 rewards the roll, exactly 0 clears the pending word, and a negative one
      // changes nothing. This comes before step 7 so that invincible() has been called when
      // damage() runs.
      if (m_monster->getScreenWordWindow() > 0) {
        m_monster->setPendingScreenWord(2);
        m_monster->setTimerSlot(22, 1);
        hunter->invincible(kRollInvincible);
      } else if (m_monster->getScreenWordWindow() == 0) {
        m_monster->setPendingScreenWord(0);
        m_monster->setTimerSlot(22, 0);
      }
    }
  }

  // 7. The hit sphere on the hunter, then on each teammate.
  int result = damageOf(hunter, hitSphere, element);
  for (int k = 0; k < Player::kTeammateCount; ++k) {
    Player* teammate = hunter->getTeammate(k);
    if (reachable(teammate)) damageOf(teammate, hitSphere, element);
  }
  // 8. The armed bones, then the sweep between the pair of spheres.
  if (!hits(result)) {
    const int bones = getBoneCount();
    for (int i = 0; i < bones && i < kHitSphereCount; ++i) {
      if (getBoneAttackTimer(i) <= 0) continue;
      // Time is spent here only in frames where the hit sphere missed: a timer of 3 drops to 2,
      // and at 0 the bone is skipped.
      setBoneAttackTimer(i, getBoneAttackTimer(i) - 1);
      result = damageOf(hunter, getBoneSphere(i), element);
    }
  }
  if (!hits(result) && m_iPairTimer > 0) result = sweep(hunter, element);

  // 9. A hit; 10. a guard the hunter survived.
  if (result == 1) {
    if (m_bBurn) hunter->burn(kBurnFrames);
    if (kind == ATTACK_ENDS_ON_HIT) {
      // m_bEndedByHit lets scriptFrame end even a looping effect once its script has run out.
      setScript(kHitScript, true);
      m_bEndedByHit = 1;
    }
    // With F at 0 the effect stays armed and the monster's counter and window are left alone.
    // Otherwise it is disarmed, though scriptFrame can arm it again.
    if (m_iHitF != 0) {
      m_bHitPlayer = 0;
      if (m_monster != nullptr) {
        m_monster->endCounter();
        m_monster->setScreenWordWindow(0);
      }
      setBothTestFlags(false);
    }
  } else if (result == 2 && getScreenWordWindow() > 0) {
    // The window tested is the effect's own, not the monster's. A guard leaves m_bHitPlayer set,
    // so the effect stays armed.
    setBothTestFlags(true);
    if (!topLevel) {
      if (!hunter->m_bNoValuation) evaluationCaption(hunter);
      hunter->noValuation();
    }
  }
}

// Slides a test sphere of q's radius along the line from p to q and returns the first hit or
// guard, else 0. The ends are not tested. A length of 100 and a radius of 10 give 5 steps and 6
// parts, so the centres lie about 16.7, 33.3, 50, 66.7 and 83.3 along it.
int Effect::sweep(Player* hunter, int element) {
  // Spheres only where they exist: an effect has spheres 0 to 6.
  const Sphere* p = getBoneSphere(m_iPairBoneP);
  const Sphere* q = getBoneSphere(m_iPairBoneQ);
  if (p == nullptr || q == nullptr || m_sweepSphere == nullptr) return 0;
  const Vector3D from = *p->m_center;
  const Vector3D to = *q->m_center;
  const float radius = q->m_fRadius;
  const float length = from.getLength(&to);
  // A zero radius would mean dividing by zero, so it gives no steps; neither does a gap shorter
  // than one diameter.
  int steps = radius != 0.0f ? scriptnumbers::toInt(length / (2.0f * radius)) : 0;
  if (steps > kMaxSweepSteps) steps = kMaxSweepSteps;
  m_sweepSphere->m_fRadius = radius;
  for (int k = 1; k <= steps; ++k) {
    const float kf = static_cast<float>(k);
    const float parts = static_cast<float>(steps + 1);
    *m_sweepSphere->m_center =
        Vector3D{from.x + kf * (to.x - from.x) / parts, from.y + kf * (to.y - from.y) / parts,
                 from.z + kf * (to.z - from.z) / parts};
    const int result = damageOf(hunter, m_sweepSphere, element);
    if (hits(result)) return result;
  }
  return 0;
}

// Tests the hit sphere against the monster. Each early return leaves m_bHitMonster set, so a later
// motion() can try again; only a landed hit clears it here.
void Effect::hitMonster() {
  if (m_monster == nullptr) return;
  updatePostures();
  Sphere* hitSphere = getBoneSphere(m_iHitSphere);
  if (hitSphere == nullptr) return;
  *hitSphere->m_center = Vector3D{0.0f, 0.0f, 0.0f};
  getBonePosition(m_iHitSphere, hitSphere->m_center);
  // A centre at or below height 0 cannot hit; written as a negation, the test also turns away NaN.
  if (!(hitSphere->m_center->y > 0.0f)) return;
  const int landed =
      m_monster->damage(m_player, hitSphere, Weapon::ELEMENT_SHOT, scriptnumbers::toInt(m_fPower2),
                        m_eElement, m_iElementPower, m_fCriticalRate, 0, true);
  if (landed == 0) return;
  if (m_soundManager != nullptr) {
    m_soundManager->play(kMonsterHitSound, false, 0);
    if (m_camera != nullptr) {
      m_soundManager->playSE(kMonsterHitSound, 40, hitSphere->m_center, m_camera->m_eye);
    }
  }
  m_bHitMonster = 0;
  // Without m_bThrough the effect is spent on its first hit; hiding it lets the next motion()
  // release its slot.
  if (!m_bThrough) m_bVisible = 0;
}
