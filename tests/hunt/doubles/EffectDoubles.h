#pragma once

// What the effect pool's double hands out: the effects a test offers, in
// order, then none (a full pool).

class Effect;

namespace effectdouble {

void offer(Effect* effect);
void clearOffers();

}  // namespace effectdouble
