#pragma once

#include "weapons/Weapon.h"

// A weapon of no kind for the hunter's own tests: every slot a kind could
// fill answers from the weapon's answers (WeaponAnswers.h) and is logged as
// "weapon CALL"; its state handlers only log and run a test's step. The
// hunt scene's hunters carry one in place of their kind's weapon, so their
// tests see the hunter's side of every call; the base's own operations
// (wiring, hits, the replay record, the handlers of the base alone) are the
// real weapon's.
class ScriptedWeapon : public Weapon {
 public:
  ScriptedWeapon();
  ~ScriptedWeapon() override;

  void motion() override;
  void draw() override;
  void initialize() override;
  void attack() override;
  void use(bool flag) override;
  void keep() override;
  int checkCondition_hit() override;
  int checkCondition_playSE() override;
  int getAnimation_run() override;
  int getAnimation_run2() override;
  int getAnimation_escape() override;
  int getAnimation_guard() override;
  int getAnimation_stop() override;
  int getAnimation_use() override;
  int getAnimation_drink() override;
  int getAnimation_attack() override;
  int getAnimation_attack2() override;
  int getAnimation_attack3() override;
  int getAnimation_attack4() override;
  int getAnimation_attack5() override;
  int getAnimation_hajikare1() override;
  int getAnimation_hajikare2() override;
  int getAnimation_sirimoti() override;
  bool checkCondition_cancel() override;
  bool checkCondition_cancelReserve() override;
  int getStopTime() override;
  int checkTouch() override;
  void checkCpu() override;
  int checkTouch_item() override;
  int checkTouch_skill() override;
  int checkTouch_guard() override;
  int checkTouch_escape() override;
  int checkTouch_attack() override;
  int checkTouch_run() override;
  void checkReplay_guard() override;
  void checkReplay_attack() override;
  void motion_stop() override;
  void motion_attack() override;
  void motion_guard() override;
  void motion_kenHajikare() override;
  void motion_guardHajikare() override;
  void motion_item() override;
  void motion_damage() override;
  void setLevel(int level) override;
  float calcPower() override;
  void releaseAttack() override;
  int checkAutoGuard() override;
  int playAnimation_use() override;
  int playAnimation_sirimoti() override;
  int playAnimation_drink() override;
  int playAnimation_guard(bool flag) override;
  void playAnimation_hajikare1() override;
  void playAnimation_hajikare2() override;
  void motion_run() override;
  void downSharpness() override;
  void attack(ePlayerAction action) override;
  bool checkCondition_guard() override;
  int checkCondition_autoGuard() override;
  void scriptArrow(MotionScriptParam* records, int count) override;
  void startAttack(ePlayerAction action) override;
  int getActionNumber_run() override;
  int getActionNumber_run2() override;
  int getActionNumber_guardHajikare1() override;
  int getActionNumber_guardHajikare2() override;
  int getActionNumber_use() override;
  int getActionNumber_sirimoti() override;
  int getActionNumber_sirimoti2() override;
  int getActionNumber_hirumi() override;
  int getActionNumber_escape() override;
  int getActionNumber_guard() override;
  int getActionNumber_endGuard() override;
  int getActionNumber_kenHajikare() override;
  int getStartComboAcionNumber() override;
  int getYokogiriNumber() override;
  int getTategiriNumber() override;
  int getChargeAttackNumber() override;
};
