// The test kind: the base's set-up and state motions with the kinds'
// common attack pattern over configurable answers.
#include "tests/hunt/doubles/TestWeapon.h"

#include "engine/files/ByteDataControl.h"
#include "hunt/Player.h"

// Plays a simple attack kind on top of the real weapon base. Touch and replay both end in an
// action number, which either starts through startAttack or waits as the hunter's next action.
// Once the hunter attacks, motion_attack steps the time and runs the kind's script until it
// reports its end. The touch path needs an owner set, as it reads the current action from it.
TestWeapon::TestWeapon() {
  m_iCpuAttackBound = 3;
  m_bCanGuard = true;
  m_iSphereNumber = 14;
  m_iSphereNumber2 = -1;
  m_fSphereSize = 10.0f;
}

void TestWeapon::setKindScript(ByteDataControl* table) {
  // The weapon owns the table, and deleting null is harmless on the first call. Passing the table
  // already held would delete it and keep the dead pointer, so each call needs a new one.
  delete m_kindScript;
  m_kindScript = table;
  checkScriptMax(table);
}

void TestWeapon::setCommonScript(ByteDataControl* table) {
  delete m_commonScript;
  m_commonScript = table;
  checkScriptMax(table);
}

void TestWeapon::initialize() {
  ByteDataControl* kind = m_kindScript;
  // Hides the test's table while the base initializes, which then sees null and cannot release or
  // read it; the last line puts it back.
  m_kindScript = nullptr;
  Weapon::initialize();
  if (getGraphics() != nullptr) {
    setFigure(m_iFigureNumber1);
    setActionTableNumber(m_iActionTable1);
    addTexture(m_iTextureNumber1);
  }
  m_iZanzouTable = m_iActionTable1;
  m_fEscapeSpeed = 0.3f;
  m_kindScript = kind;
}

void TestWeapon::attack() {
  // With a stop of 3 frames the count goes 2, 1, 0 over three calls. The third clears the flag, so
  // the action time stands still for two calls and grows again in the third.
  if (m_bHitStop && --m_iHitStopTime <= 0) {
    m_iHitStopTime = 0;
    m_bHitStop = false;
  }
  if (!m_bCharging && !m_bHitStop) ++m_iActionTime;
}

void TestWeapon::use(bool) {
  m_bInHand = true;
  setActionTableNumber(m_iActionTable1);
  if (m_owner != nullptr) m_owner->setActionTableNumber(m_iActionTable1);
}

void TestWeapon::keep() {
  m_bInHand = false;
  setActionTableNumber(0);
  if (m_owner != nullptr) m_owner->setActionTableNumber(0);
}

int TestWeapon::checkTouch_attack() {
  if (m_bCharging) return 0;
  int action = -1;
  bool forced = false;
  if (checkTouch_weapon() == 1) {
    action = buttonAction;
    forced = true;
  } else {
    const int slide = checkTouch_attack_slide();
    if (slide == 1) {
      action = horizontalAction;
    } else if (slide == 2) {
      action = verticalAction;
    } else if (slide == 3 || checkTouch_attack_once() != 0) {
      action = tapAction;
    } else if (checkTouch_attack_press() != 0) {
      action = pressAction;
    }
  }
  if (action < 0) return 0;
  const int current = m_owner->getCurrentAction();
  if (action != current) {
    if (current == PLAYER_ACTION_NONE || forced) {
      startAttack(static_cast<ePlayerAction>(action));
    } else if (m_bCancelReserve) {
      m_owner->setNextAction(action);
    }
  }
  // Recorded even when the action neither started nor was queued. The replay applies the same
  // conditions again and comes to the same choice.
  writeReplayParam(action);
  return 1;
}

void TestWeapon::checkReplay_attack() {
  const int action = getReplayParam();
  const int current = m_owner->getCurrentAction();
  if (action == current) return;
  // The record holds no forced flag, so the number itself tells it. buttonAction must therefore
  // differ from the other gestures' actions, or those would also interrupt an attack in replay.
  if (current == PLAYER_ACTION_NONE || action == buttonAction) {
    startAttack(static_cast<ePlayerAction>(action));
  } else if (m_bCancelReserve) {
    m_owner->setNextAction(action);
  }
}

void TestWeapon::motion_attack() {
  Weapon::motion_attack();
  attack();
  endAttack(exeScript(m_kindScript) == 1);
}

void TestWeapon::startAttack(ePlayerAction action) {
  swing();
  m_owner->setState(PLAYER_STATE_ATTACK);
  m_owner->setCurrentAction(action);
  ++startedCount;
  lastStarted = action;
}
