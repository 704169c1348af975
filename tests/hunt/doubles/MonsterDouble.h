#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Vector3D.h"
#include "weapons/Weapon.h"

class Player;

// What the monster double was asked to take, and what it answers.
namespace monsterdouble {

// One call of damage, with the sphere as it stood.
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
  bool takes = true;  // damage answers 1, unless accept says otherwise
  std::function<bool(const DamageCall&)> accept;
  float bodyRadius = 20.0f;
  std::vector<DamageCall> calls;
};

// The one set of answers every monster of the double shares.
Answers& get();

}  // namespace monsterdouble
