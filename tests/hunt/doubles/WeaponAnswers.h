#pragma once

// The weapon double's answers to hit attempts: by default no hit lands; a
// test names the rows whose attempts land.

class Weapon;

namespace weapondouble {

// Attempts of the row land (1) from now on.
void landRow(Weapon* weapon, int row);
// Every row of every weapon lands nothing again, and none is marked.
void reset();

}  // namespace weapondouble
