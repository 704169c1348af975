#pragma once

// The monster double's answers to the hits the hunters and effects try on
// it: by default none lands; a test sets what damage, wanaDamage and
// bakudanDamage return (or decides each damage call with accept). Each call
// is logged with its arguments in the hunt log ("monster damage(...)",
// "monster flashDamage(1.5, 0, -2, 1000)"), and every damage call is also
// kept with its sphere as it stood. The HUD reads what is left of the
// current HP division (percent).

#include <functional>
#include <vector>

#include "engine/graphics/Vector3D.h"
#include "weapons/Weapon.h"

class Player;

namespace monsterdouble {

// One call of damage.
struct DamageCall {
  Player* hunter = nullptr;
  Vector3D centre = {};
  float radius = 0.0f;
  Weapon::eElement kind = Weapon::ELEMENT_CUT;
  int power = 0;
  Weapon::eElement2 element = Weapon::ELEMENT2_NONE;
  int power2 = 0;
  float critical = 0.0f;
  int hitNumber = 0;
  bool lastFrame = false;
};

struct Answers {
  int damage = 0;
  int wanaDamage = 0;
  int bakudanDamage = 0;
  // When set, decides each damage call instead of damage.
  std::function<bool(const DamageCall&)> accept;
  std::vector<DamageCall> calls;
  float perHpGauge = 100.0f;
};

Answers& answers();
void reset();

}  // namespace monsterdouble
