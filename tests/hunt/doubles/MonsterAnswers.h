#pragma once

// The monster double's answers to the hits the hunters and effects try on
// it: by default none lands; a test sets what damage, wanaDamage and
// bakudanDamage return. Each call is logged with its arguments in the hunt
// log ("monster damage(...)", "monster flashDamage(1.5, 0, -2, 1000)"). The
// HUD reads what is left of the current HP division (percent).

namespace monsterdouble {

struct Answers {
  int damage = 0;
  int wanaDamage = 0;
  int bakudanDamage = 0;
  float perHpGauge = 100.0f;
};

Answers& answers();
void reset();

}  // namespace monsterdouble
