#pragma once

// What the effect pool's double hands out: the effects a test offers, in
// order, then none (a full pool).

class Effect;

namespace effectdouble {

void offer(Effect* effect);
void clearOffers();

// What an effect was given that the weapon reads back.
struct EffectRecord {
  bool visible = true;
  int actionTime = 0;
};
EffectRecord& recordOf(const Effect* effect);
// The pool's answers to the trap and bomb searches (-1: none placed).
void setPlaced(int shockTrap, int barrelBomb);

}  // namespace effectdouble
