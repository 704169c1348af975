#pragma once

class Monster;

// Frame rules that more than one kind adds to the pattern in its own
// pre-steps (KindPattern.h gives the order of a kind's frame).
namespace monster_kinds {

// A flash that found the monster under ground: it is pushed down to
// y = -200 (working position and figure), timer slot 8 becomes 5 and the
// flashed flag is taken before the base can daze it (Spikehorn, Roarclaw).
void sinkWhenFlashedBurrowed(Monster* monster);
// The same flash only taken (Twinhorn).
void dropFlashWhileBurrowed(Monster* monster);

// The fire elders' aura: a skill of the local hunter between actions is
// answered with action 75; then the local hunter's terrain damage runs while
// it stands within 120 of the monster and nothing blocks the aura (a status
// state, the special animation, a hold's message, the first part broken).
// delay is Emberqueen's countdown (none for Emberking): it falls by 1 a
// frame, and the aura may only start once it is 0.
void fireAura(Monster* monster, int amount, int* delay);

}  // namespace monster_kinds
