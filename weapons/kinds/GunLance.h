/*
 * Gives the gunlance its answers to the virtual slots of Weapon, from set-up and frame steps to
 * gestures, guard, reactions and fixed numbers. It adds no fields and no new slots, so whatever
 * lasts between frames is kept in Weapon's members and in the hunter. The touch and replay checks
 * choose an attack, startAttack prepares it, and motion_attack carries it on.
 */
#pragma once

#include "weapons/Weapon.h"

// The gunlance (weapon kind 5). Its settings, constant answers, gestures and
// reaction motions fill the slots below; the kinds' files define them.
class GunLance : public Weapon {
 public:
  GunLance();
  ~GunLance() override;

  // The slots every kind fills.
  void motion() override;
  void initialize() override;
  void attack() override;
  // The flag has no effect for this kind, which just takes the weapon in hand.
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
  int getAnimation_run() override;
  int getAnimation_hajikare1() override;
  int getAnimation_hajikare2() override;
  int checkTouch_guard() override;
  void checkReplay_guard() override;
  // Counterpart of checkTouch_attack that takes its action from a record instead of the fingers;
  // keep their forced rules alike.
  void checkReplay_attack() override;
  int checkAutoGuard() override;
  bool checkCondition_guard() override;
  int checkCondition_autoGuard() override;
};
