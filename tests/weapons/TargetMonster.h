#pragma once

// The monster the weapon's tests hit: the real base (monsters/), with its
// damage entry recorded call by call (the sphere as it stood) and answered
// as a test says; by default no hit lands. Everything else is the real
// monster's.

#include <functional>
#include <vector>

#include "engine/Sphere.h"
#include "engine/graphics/Vector3D.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"

class Player;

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

class TargetMonster : public Monster {
 public:
  int damage(Player* attacker, Sphere* sphere, Weapon::eElement element, int power,
             Weapon::eElement2 element2, int power2, float critical, int hitNumber,
             bool last) override {
    DamageCall call;
    call.hunter = attacker;
    if (sphere != nullptr) {
      call.centre = *sphere->m_center;
      call.radius = sphere->m_fRadius;
    }
    call.kind = element;
    call.power = power;
    call.element = element2;
    call.power2 = power2;
    call.critical = critical;
    call.hitNumber = hitNumber;
    call.lastFrame = last;
    calls.push_back(call);
    if (accept) return accept(call) ? 1 : 0;
    return damageAnswer;
  }

  // What damage returns; accept, when set, decides each call instead.
  int damageAnswer = 0;
  std::function<bool(const DamageCall&)> accept;
  std::vector<DamageCall> calls;
};
