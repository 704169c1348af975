// One frame of an effect, in the order replays rely on: release, delay,
// following, the script or the built-in animation, the hits, then the
// built-in motions, flipbooks, placement and scale channels.
#include "engine/Sphere.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/SKCamera.h"
#include "hunt/ScriptNumbers.h"
#include "monsters/Monster.h"

namespace {

// The monster's scripts below this id are its own reactions: an effect
// following the monster ends when the monster starts one.
constexpr int kLastReactionScript = 49;
constexpr int kFlashSound = 44;
constexpr float kBounceHeight = 1.0f;
constexpr float kLandingDepth = -40.0f;

// C's truncation of a double, held to the int range.
int wholePart(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

}  // namespace

void Effect::motion() {
  // 1. to 3. Release, the start delay, a hidden effect.
  if (!m_bVisible) m_bReleased = 1;
  if (m_iStartTime > 0) {
    --m_iStartTime;
    return;
  }
  if (!m_bVisible) {
    m_bScriptLoaded = 0;
    setEnable(false);
    return;
  }
  // 4. A stopped monster silences its effects.
  if (m_monster != nullptr && m_monster->isStop()) m_bMute = 1;

  // 5. Following the owner's bone or the parent script.
  bool detached = false;
  if (m_bAttached && m_figureA != nullptr) {
    m_figureA->updatePostures();
    Vector3D base = {0.0f, 0.0f, 0.0f};
    if (m_iAttachBone < 0) {
      if (m_parentScript != nullptr) base = *m_parentScript->getPosition();
    } else {
      m_figureA->getBonePosition(m_iAttachBone, &base);
    }
    Vector3D at = base;
    if (m_positionTransformer != nullptr) {
      m_positionTransformer->transformPosition(&base, m_fHeading, -1.0f, &at);
    }
    setPosition(&at);
    if (m_monster != nullptr && m_parentScript == m_monster &&
        (m_monster->m_bNextAction || m_monster->getCurrentScriptID() <= kLastReactionScript)) {
      m_bVisible = 0;
      m_bScriptLoaded = 0;
      m_bAttached = 0;
      m_parentScript = nullptr;
      detached = true;
    }
  }

  // 6. The script, 7. or the built-in animation.
  if (m_bScriptLoaded && !detached) scriptFrame();
  if (!m_bScriptLoaded) builtInFrame();

  // 8. and 9. The hits.
  if (m_bHitPlayer) hitPlayers();
  if (m_bHitMonster) hitMonster();

  // 10. to 17.
  builtInMotions();

  // 18.
  ++m_iActionTime;
  setEnable(m_bVisible != 0);
}

void Effect::scriptFrame() {
  // 6.1 The monster's mode, and its counter slot while it owns the effect.
  if (m_monster != nullptr) {
    m_iOwnerMode = m_monster->getOwnerMode();
    if (m_figureA == m_monster && m_monster->getTimerSlot(15) > 0) {
      setTimerSlot(15, m_monster->getTimerSlot(15));
    }
  }
  // 6.2 One frame of the interpreter.
  checkFlg();
  setTargetVec();
  setData(m_figureB != nullptr ? m_figureB->getPosition() : getPosition(),
          m_figureA != nullptr ? m_figureA->getRotateY() : 0.0f, 0.0f);
  script();
  kyuchaku();
  // 6.3 Slot 3 goes to the monster.
  if (getTimerSlot(3) > 0 && m_monster != nullptr) {
    m_monster->setTimerSlot(3, getTimerSlot(3));
    setTimerSlot(3, 0);
  }
  // 6.4 The figure takes the script's placement and animation.
  if (m_iAttachBone < 0 || m_figureA == nullptr) {
    setPosition(&m_workPosition);
  } else {
    m_figureA->updatePostures();
    Vector3D bone = {0.0f, 0.0f, 0.0f};
    m_figureA->getBonePosition(m_iAttachBone, &bone);
    setPosition(&bone);
  }
  setRotate(&m_rotation);
  setActionIndex(scriptnumbers::toInt(m_fActionIndex));
  setFrame(static_cast<float>(m_fAnimationFrame / 10.0));
  updatePostures();
  // 6.5 The hit spheres on bones 0 to 6, sized by range B.
  const int bones = getBoneCount();
  for (int i = 0; i < bones && i < kHitSphereCount; ++i) {
    Sphere* sphere = getBoneSphere(i);
    if (sphere == nullptr) continue;
    *sphere->m_center = Vector3D{0.0f, 0.0f, 0.0f};
    getBonePosition(i, sphere->m_center);
    sphere->m_fRadius = getScale()->x * static_cast<float>(m_iAttackB) / 100.0f;
  }
  // 6.6 The armed attack.
  if (m_iAttackTimer > 0) {
    scriptAttacks();
    if (m_iHitE != 24 && m_iHitE != 30) m_bHitPlayer = 1;
  }
  // 6.7 The script has run out; 6.8 the parent has ended.
  if (m_iCurrentScriptID == 0 && (!m_bLoop || m_bEndedByHit)) {
    m_bVisible = 0;
    m_bScriptLoaded = 0;
  }
  if (m_parentScript != nullptr && !m_parentScript->isEnable()) {
    m_bVisible = 0;
    m_bScriptLoaded = 0;
    m_bAttached = 0;
    m_parentScript = nullptr;
  }
  // 6.9 A trap until it has caught the monster.
  if (m_bTrap && m_iTrapSprung == 0 && m_monster != nullptr &&
      m_monster->wanaDamage(this, 20.0f) != 0) {
    m_bTrap = 0;
    m_iTrapSprung = 1;
  }
  // 6.10 A bomb's fuse; an ended effect resets its interpreter.
  if (m_bBomb) {
    --m_iBombFuse;
    if (m_iBombFuse <= 0) {
      if (m_monster != nullptr) m_monster->bakudanDamage(getPosition(), 100.0f, 100);
      m_bVisible = 0;
      clear();
      return;
    }
  }
  if (!m_bVisible) clear();
}

void Effect::scriptAttacks() {
  const int kind = m_iHitE;
  if (kind == 24) {
    // The hunter's own attack on the monster, once it has landed.
    if (m_bHitPlayer || m_player == nullptr || m_monster == nullptr) return;
    Weapon* weapon = m_player->getWeapon();
    if (m_iHitG > 50) m_player->setAttackType(4);
    const int power =
        weapon != nullptr
            ? wholePart(static_cast<double>(weapon->getDefaultPower()) * m_iHitF / 100.0)
            : 0;
    const int landed = m_monster->damage(
        m_player, getBoneSphere(m_iHitSphere), Weapon::ELEMENT_FIXED_75, power,
        m_player->getWeaponElement(), weapon != nullptr ? weapon->getPower2() : 0, 0.0f, 10, true);
    m_bHitPlayer = landed != 0;
    if (m_iHitG >= 1 && m_iHitG <= 50 && landed != 0 && !m_player->m_bEscapeAttack &&
        m_monster->getMessageTimer() <= 0 && m_monster->getTimerSlot(5) <= 0 &&
        m_monster->m_iHoldTimer <= 0 && m_monster->m_iStunTimer <= 0 &&
        (!m_monster->m_bNextAction ||
         (m_monster->m_iNextAction != 49 && m_monster->m_iNextAction != 46 &&
          m_monster->getCurrentScriptID() != 49 && m_monster->getCurrentScriptID() != 46))) {
      if (m_actionUI != nullptr) m_actionUI->showAnimationUI(SKActionUI::ANIMATION_UI_02);
      m_monster->changeNextAction(48);
    }
  } else if (kind == 12) {
    if (!m_bTrapTested && m_monster != nullptr) {
      m_bTrapTested = 1;
      m_monster->wanaDamage(this, static_cast<float>(m_iAttackB));
    }
  } else if (kind == 30) {
    if (!m_bBombTested && m_monster != nullptr) {
      m_bBombTested = 1;
      m_monster->bakudanDamage(getPosition(), static_cast<float>(m_iAttackB),
                               m_bExtraMode ? m_iHitF / 2 : m_iHitF);
    }
  }
}

void Effect::builtInFrame() {
  // 7.1 The effect's own animation.
  if (m_bHaveAction) {
    const float last = getMaxFrame();
    if (getFrame() > last) {
      if (!m_bLoop) {
        m_bVisible = 0;
      } else if (m_iNextAnimation >= 0) {
        setActionIndex(m_iNextAnimation);
        m_iNextAnimation = -1;
      } else {
        setFrame(getFrame() - last);
      }
    }
    setFrame(getFrame() + getAnimationSpeed());
  }
  // 7.2 The delete time; a flash bomb flashes the screen as it goes.
  if (m_iDeleteTime > 0 && m_iActionTime >= m_iDeleteTime) {
    if (m_bFlash) {
      if (m_soundManager != nullptr) m_soundManager->play(kFlashSound, false, 70);
      if (m_actionUI != nullptr) m_actionUI->flash(getPosition(), m_bFlashNoDamage != 0);
    }
    m_bVisible = 0;
  }
}

void Effect::builtInMotions() {
  // 10. Fade.
  if (m_bAlphaDown) {
    if (m_iAlphaDownStartTime > 0) --m_iAlphaDownStartTime;
    if (m_iAlphaDownStartTime <= 0 && getAlpha() > 0.0f) {
      const float alpha = getAlpha() - m_fAlphaDownSpeed;
      setAlpha(alpha < 0.0f ? 0.0f : alpha);
    }
  }
  // 11. Forward, on the ground plane.
  if (m_bForward && m_positionTransformer != nullptr) {
    Vector3D at;
    m_positionTransformer->transformPosition(getPosition(), m_fHeading, m_fForwardSpeed, &at);
    setPositionX(at.x);
    setPositionZ(at.z);
  }
  // 12. Rise.
  if (m_bRise) {
    if (m_iRiseDelay > 0) {
      --m_iRiseDelay;
    } else {
      setPositionY(getPositionY() + m_fRiseSpeed);
    }
  }
  // 13. Jump: one bounce at height 1, then the fall below -40.
  if (m_bJump) {
    const float y = getPositionY();
    float next = y + m_fJumpSpeed;
    m_fJumpSpeed = m_fJumpSpeed - m_fJumpGravity;
    if (y > kBounceHeight && next <= kBounceHeight) {
      next = kBounceHeight;
      m_fJumpSpeed = -0.1f;
      m_fJumpGravity = 0.2f;
      m_fForwardSpeed = 0.1f;
    } else if (next < kLandingDepth) {
      m_bLand = 1;
      if (m_bRemoveOnLanding) m_bVisible = 0;
    }
    setPositionY(next);
  }
  // 14. The part table by action time, or the point-sprite steps.
  if (m_bDoutekiPolygon) {
    if (m_iActionTime >= 0 && m_iActionTime < kPartColumns) {
      for (int row = 0; row < kPartRows; ++row) {
        const int id = m_iPartId[row][m_iActionTime];
        if (id > 0) {
          setIndexBufferDrawFlagFromID(id, kDrawFlagHide, m_bPartFlag[row][m_iActionTime] != 0);
        }
      }
    }
  } else if (m_bPointSprite) {
    if (m_iActionTime == m_iPointSpriteFrames) {
      m_iActionTime = 0;
      ++m_iPointSpriteStep;
      if (m_iPointSpriteStep >= m_iPointSpriteSteps) m_bVisible = 0;
    }
  }
  // 15. The flipbooks.
  flipbooks();
  // 16. Placed before the camera every frame, then the screen flash.
  if (m_iFlashSide >= 0) {
    Vector3D at = *getPosition();
    placeBeforeCamera(m_camera, m_positionTransformer, m_iFlashSide, &at);
    setPosition(&at);
    if (getFrame() >= getMaxFrame()) {
      m_iFlashSide = -1;
      if (m_actionUI != nullptr) {
        m_actionUI->attackFlash(m_iFlashColor[0], m_iFlashColor[1], m_iFlashColor[2]);
      }
    }
  }
  // 17. Scale channels; a duration of -1 never ends.
  for (int i = 0; i < kScaleChannels; ++i) {
    if (!m_bMagnification[i]) continue;
    if (m_iMagnificationDelay[i] > 0) {
      --m_iMagnificationDelay[i];
    } else if (m_iMagnificationDuration[i] != 0) {
      setScale(getScale()->x + m_fMagnificationRate[i]);
      if (m_iMagnificationDuration[i] > 0) --m_iMagnificationDuration[i];
    }
  }
}

void Effect::flipbooks() {
  if (m_bThirteenPartFlipbook) {
    if (m_iFlipSteps <= 0) {
      m_bVisible = 0;
    } else if (m_iFlipWait <= 0) {
      for (int part = 0; part < 13; ++part) setIndexBufferDrawFlagFromID(part, kDrawFlagHide, true);
      setIndexBufferDrawFlagFromID(m_iFlipPart, kDrawFlagHide, false);
      ++m_iFlipPart;
      --m_iFlipSteps;
      m_iFlipWait = m_iFlipFrames - 1;
    } else {
      --m_iFlipWait;
    }
  }
  if (m_bFivePartFlipbook) {
    if (m_iFlipSteps <= 0) {
      m_bVisible = 0;
    } else if (m_iFlipWait <= 0) {
      for (int part = 0; part < 5; ++part) setIndexBufferDrawFlagFromID(part, kDrawFlagHide, true);
      // Steps left 5 to 1 show parts 0, 1, 2, 3, 3.
      static constexpr int kShown[6] = {-1, 3, 3, 2, 1, 0};
      if (m_iFlipSteps <= 5)
        setIndexBufferDrawFlagFromID(kShown[m_iFlipSteps], kDrawFlagHide, false);
      --m_iFlipSteps;
      m_iFlipWait = m_iFlipFrames - 1;
    } else {
      --m_iFlipWait;
    }
  }
}
