#pragma once

#include "weapons/Weapon.h"

class Effect;
class Figure;

// The bow (weapon kind 2). Its settings, constant answers, gestures and
// reaction motions fill the slots below; the kinds' files define them.
class Bow : public Weapon {
 public:
  Bow();
  ~Bow() override;

  // The slots every kind fills.
  void motion() override;
  void initialize() override;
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
  void motion_guard() override;
  void downSharpness() override;
  void attack(ePlayerAction action) override;
  void scriptArrow(MotionScriptParam* records, int count) override;
  int getActionNumber_run2() override;
  int getTategiriNumber() override;
  int getChargeAttackNumber() override;
  void draw() override;
  void checkReplay_attack() override;

  // Slots behind the base's.
  virtual int getAnimation_recover();
  virtual void motion_skill();

  // The arrow's power at the arrow level (nothing calls it; the level
  // stays 0).
  float calcArrowPower();
  // One flying arrow from the pool at a copy of the position, aimed and
  // armed; none when the pool is full.
  Effect* shootArrow(Vector3D* position, float speed, float heading, float jumpSpeed, float gravity,
                     float power);
  // The nocked arrow is drawn.
  bool isDrawArrow() const { return m_bDrawArrow; }
  Figure* getArrowFigure() const { return m_arrowFigure; }

 private:
  int32_t m_iArrowLevel = 0;
  Figure* m_arrowFigure = nullptr;  // owned: the arrow in the hunter's hands
  bool m_bDrawArrow = false;
};
