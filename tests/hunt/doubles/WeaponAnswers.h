#pragma once

// The answers of the scripted weapon (ScriptedWeapon.h) over the real
// Weapon base: what a kind would answer is a test's to set per weapon, and
// every slot a kind fills is logged as "weapon CALL" in the hunt log
// ("weapon motion_stop", "weapon use(0)"). Its state handlers do nothing
// but log and run a test's step; the base's own operations (wiring, hits,
// the replay record, the handlers no kind overrides) are the real weapon's.

#include <functional>
#include <string>

class Player;
class Weapon;

namespace weapondouble {

// What one weapon answers.
struct Script {
  // The settings a kind writes (apply puts them into the weapon).
  int sphereNumber = -1;
  int sphereNumber2 = -1;
  float sphereSize = 0.0f;
  float escapeSpeed = 0.5f;
  int defaultPower = 100;
  bool canGuard = true;
  float keepFrame = 0.0f;
  // The answers of the kinds' slots.
  int autoGuardCondition = 0;  // checkCondition_autoGuard
  int autoGuard = 0;           // checkAutoGuard
  int guardCondition = 0;      // checkCondition_guard
  int cancelCondition = 0;     // checkCondition_cancel
  // The player animation numbers of the kind.
  int animationStop = 1;
  int animationEscape = 2;
  int animationGuard = 3;
  int animationAttack = 4;
  int animationAttack2 = 5;
  int animationAttack3 = 6;
  int animationHajikare1 = 8;
  int animationHajikare2 = 9;
  int animationSirimoti = 10;
  int actionSirimoti = 40;
  int actionSirimoti2 = 41;
  // The flag of the last use, -1 before any.
  int lastUse = -1;
  // Run by the kinds' state handlers ("motion_attack", "motion_stop", ...),
  // after logging them.
  std::function<void(Weapon*, const std::string&)> onHandler;
};

// The weapon's answers (made on first use).
Script& of(Weapon* weapon);
// Writes the settings of the weapon's answers into the weapon, as a kind's
// initialize does (the kinds' initialize applies them too).
void apply(Weapon* weapon);
// The weapon is gone: its answers too.
void forget(Weapon* weapon);
// Every weapon answers the defaults again.
void reset();

}  // namespace weapondouble
