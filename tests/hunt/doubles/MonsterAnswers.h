#pragma once

// The monster double's answers to the hits the hunters and effects try on
// it: by default none lands; a test sets what damage, wanaDamage and
// bakudanDamage return. Each call is logged with its arguments in the hunt
// log ("monster damage(...)").

namespace monsterdouble {

struct Answers {
  int damage = 0;
  int wanaDamage = 0;
  int bakudanDamage = 0;
};

Answers& answers();
void reset();

}  // namespace monsterdouble
