#pragma once

// The weapon double's answers. Hit attempts land for the rows a test names;
// the values the hunter reads (guard levels, spheres, animation numbers,
// condition checks, power) are a test's to set per weapon, and each state
// handler can run a test's step (to switch the owner's state, say). Every
// call the hunter makes is logged as "weapon CALL" in the hunt log.

#include <functional>
#include <string>

class Player;
class Weapon;

namespace weapondouble {

// What one weapon answers and what it was last told.
struct Script {
  // Answers.
  int guardLevel[2] = {0, 0};
  int sphereNumber = -1;
  int sphereNumber2 = -1;
  float sphereSize = 0.0f;
  float escapeSpeed = 0.5f;
  int defaultPower = 100;
  int autoGuardCondition = 0;  // checkCondition_autoGuard
  int autoGuard = 0;           // checkAutoGuard
  int guardCondition = 0;      // checkCondition_guard
  int cancelCondition = 0;     // checkCondition_cancel
  bool canGuard = true;
  bool charge = false;
  float keepFrame = 0.0f;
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
  // Set by the hunter.
  int power = 0;
  int power2 = 0;
  int element2 = 0;
  int level = 0;
  int actionTime = -1;
  int actionStep = -1;
  float animationFrame = -1.0f;
  float prevAnimationFrame = 0.0f;
  int jumpCount = -1;
  int struggleCount = -1;
  int lastUse = -1;  // the flag of the last use, -1 before any
  int zanzouColor[3] = {-1, -1, -1};
  Player* owner = nullptr;
  // Run by the state handlers ("motion_attack", "motion_stop", ...), after
  // logging them.
  std::function<void(Weapon*, const std::string&)> onHandler;
};

// The weapon's script (made on first use).
Script& of(Weapon* weapon);
// Attempts of the row land (1) from now on.
void landRow(Weapon* weapon, int row);
// Every weapon answers the defaults again, lands nothing and is marked none.
void reset();

}  // namespace weapondouble
