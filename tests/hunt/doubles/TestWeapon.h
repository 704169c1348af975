#pragma once

#include <vector>

#include "weapons/Weapon.h"

// A weapon kind for tests, standing in for the seven kinds until they are
// built: its settings and constant answers are plain fields a test sets,
// and its attack gesture and replay follow the kinds' common pattern (the
// recognisers give an action, which starts at once when the hunter is idle
// or forced, else waits as the next action while the cancel reserve is
// open; the action goes into the parameter record).
class TestWeapon : public Weapon {
 public:
  TestWeapon();

  // The settings a kind writes at initialize (before the base's).
  void setCpuAttackBound(int bound) { m_iCpuAttackBound = bound; }
  void setCanGuard(bool on) { m_bCanGuard = on; }
  void setFlickSkill(bool on) { m_bFlickSkill = on; }
  void setRunWhileCharging(bool on) { m_bRunWhileCharging = on; }
  void setChargeStopsAtTop(bool on) { m_bChargeStopsAtTop = on; }
  void setDrift(bool on) { m_bDrift = on; }
  void setEscapeOnlyInWindows(bool on) { m_bEscapeOnlyInWindows = on; }
  void setMaxLevel(int level) { m_iMaxLevel = level; }
  void setElement(eElement element) { m_eElement = element; }
  void setSphereNumber(int n) { m_iSphereNumber = n; }
  void setActionTable0(int slot) { m_iActionTable0 = slot; }
  void setKindScript(ByteDataControl* table);  // owned from now on
  void setCommonScript(ByteDataControl* table);
  ByteDataControl* getCommonScript() const { return m_commonScript; }
  void setHitStop(bool on, int frames) {
    m_bHitStop = on;
    m_iHitStopTime = frames;
  }
  void setEscapeRequested(bool on) { m_bEscapeRequested = on; }
  void setCancelOpen(bool on) { m_bCancelOpen = on; }
  void setCancelReserve(bool on) { m_bCancelReserve = on; }
  void setCancelResult(float result) { m_fCancelResult = result; }
  void setChargeHold(bool on) { m_bChargeHold = on; }
  void setCpuCancel(bool on) { m_bCpuCancel = on; }
  void setCpuAttackCount(int count) { m_iCpuAttackCount = count; }
  void setCpuTimer(int frames) { m_iCpuTimer = frames; }
  void setCpuDirection(int direction) { m_iCpuDirection = direction; }
  void setCpuSide(bool on) { m_bCpuSide = on; }
  void setReplayFrame(int frame) { m_iReplayFrame = frame; }
  void setZanzou(bool on) { m_bZanzou = on; }
  void setTrails(Effect* a, Effect* b) {
    m_trailA = a;
    m_trailB = b;
  }
  using Weapon::isLocalRecording;
  using Weapon::isRecordedChargeEnd;
  using Weapon::recordingWeapon;

  // ---- The kind's side ----

  // The code of the last decision, as checkTouch returned it.
  int checkTouch() override {
    lastCode = Weapon::checkTouch();
    return lastCode;
  }
  void initialize() override;
  void attack() override;
  void use(bool flag) override;
  void keep() override;
  int getAnimation_run() override { return animationRun; }
  int getAnimation_run2() override { return animationRun2; }
  int getAnimation_escape() override { return animationEscape; }
  int getAnimation_guard() override { return animationGuard; }
  int getAnimation_stop() override { return animationStop; }
  int getAnimation_use() override { return animationUse; }
  bool checkCondition_cancel() override { return cancelAllowed; }
  int checkTouch_attack() override;
  void checkReplay_attack() override;
  void motion_attack() override;
  void startAttack(ePlayerAction action) override;
  int getActionNumber_run() override { return actionRun; }
  int getActionNumber_run2() override { return actionRun2; }
  int getActionNumber_guardHajikare1() override { return actionGuardHajikare1; }
  int getActionNumber_guardHajikare2() override { return actionGuardHajikare2; }
  int getActionNumber_use() override { return actionUse; }
  int getActionNumber_sirimoti() override { return actionSirimoti; }
  int getActionNumber_sirimoti2() override { return actionSirimoti2; }
  int getActionNumber_escape() override { return actionEscape; }
  int getActionNumber_guard() override { return actionGuard; }
  int getActionNumber_endGuard() override { return actionEndGuard; }
  int getActionNumber_kenHajikare() override { return actionKenHajikare; }
  int getStartComboAcionNumber() override { return actionCombo; }
  int getYokogiriNumber() override { return actionYokogiri; }
  int getTategiriNumber() override { return actionTategiri; }
  int getChargeAttackNumber() override { return actionChargeAttack; }
  // The arrow rows are the bow's: here they are kept.
  void scriptArrow(MotionScriptParam* records, int count) override {
    for (int i = 0; i < count; ++i) arrows.push_back(records[i]);
  }

  // Answers.
  int animationRun = 7, animationRun2 = 8, animationEscape = 1, animationGuard = 13,
      animationStop = 0, animationUse = 6;
  bool cancelAllowed = true;
  int actionRun = 10, actionRun2 = 11, actionUse = 12, actionGuardHajikare1 = 13,
      actionGuardHajikare2 = 14, actionSirimoti = 15, actionSirimoti2 = 16, actionEscape = 18,
      actionKenHajikare = 19, actionGuard = 20, actionEndGuard = 21, actionCombo = -1,
      actionYokogiri = 3, actionTategiri = 7, actionChargeAttack = 22;
  // The gesture mapping: tap, press (charge), horizontal and vertical
  // skill flick, and the weapon button.
  int tapAction = 0, pressAction = 8, horizontalAction = 3, verticalAction = 2, buttonAction = 9;
  std::vector<MotionScriptParam> arrows;
  int lastCode = TOUCH_CODE_NONE;
  // Actions started, in order.
  int startedCount = 0;
  int lastStarted = -1;
};
