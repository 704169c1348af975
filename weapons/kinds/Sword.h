/*
 * Declares a weapon kind that plugs into the frame, gesture and timing calls of Weapon by
 * overriding its virtual methods. It adds no data of its own: the action clock, settings and owner
 * it works with are inherited. The touch and replay methods choose an action, the attack methods
 * start or store it, and the condition methods answer from the current action and its time.
 */
#pragma once

#include "weapons/Weapon.h"

// The sword and shield (weapon kind 1). Its settings, constant answers, gestures and
// reaction motions fill the slots below; the kinds' files define them.
class Sword : public Weapon {
 public:
  Sword();
  ~Sword() override;

  // The slots every kind fills.
  void motion() override;
  void initialize() override;
  // Counts one frame of the running attack; motion_attack() calls it between the base step and the
  // script step.
  void attack() override;
  void use(bool flag) override;
  void keep() override;
  int getAnimation_escape() override;
  int getAnimation_guard() override;
  int getAnimation_stop() override;
  bool checkCondition_cancel() override;
  int checkTouch_skill() override;
  int checkTouch_attack() override;
  void motion_attack() override;
  int playAnimation_use() override;
  int playAnimation_sirimoti() override;
  int playAnimation_guard(bool flag) override;
  void playAnimation_hajikare1() override;
  void playAnimation_hajikare2() override;
  // Begins the action unconditionally and resets its clock, so window checks belong in the caller.
  void startAttack(ePlayerAction action) override;
  int getActionNumber_run() override;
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

  // The slots this kind fills beside them.
  int checkCondition_hit() override;
  int getAnimation_run() override;
  int getAnimation_run2() override;
  int getAnimation_use() override;
  int getAnimation_attack() override;
  int getAnimation_attack2() override;
  int getAnimation_attack3() override;
  int getAnimation_attack4() override;
  int getAnimation_attack5() override;
  int getAnimation_hajikare1() override;
  int getAnimation_hajikare2() override;
  int getAnimation_sirimoti() override;
  bool checkCondition_cancelReserve() override;
  int getStopTime() override;
  void checkReplay_attack() override;
  void motion_guard() override;
  // Starts or stores a blow. Both attack overloads are declared here because declaring just one
  // would hide the other from calls made inside this class.
  void attack(ePlayerAction action) override;

  // Slots behind the base's.
  virtual int getAnimation_recover();
  // A new virtual slot, not an override of the base's.
  virtual void motion_skill();

  // Does nothing.
  void checkAnimationSpeed();
};
