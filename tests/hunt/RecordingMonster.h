#pragma once

// The monster of the hunt's, the HUD's and the hunters' tests: the real base
// (monsters/), with its three virtual hit entry points recorded in the hunt
// log and answered as a test says, so that what the hunters, the effects and
// the HUD hand over can be read without a monster's spheres and tables:
// "monster damage(player 0, r 1, 5, 180, 2, 12, 0, 10, 1)",
// "monster bakudanDamage((1, 2, 3), 90, 81)",
// "monster flashDamage(1.5, 0, -2, 1000)". Everything else is the real
// monster's.
#include <sstream>

#include "engine/Sphere.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "tests/hunt/doubles/HuntLog.h"

class RecordingMonster : public Monster {
 public:
  // What the three return: by default nothing lands.
  struct Answers {
    int damage = 0;
    int flashDamage = 0;
    int bakudanDamage = 0;
  };
  Answers answers;

  int damage(Player* attacker, Sphere* sphere, Weapon::eElement element, int power,
             Weapon::eElement2 element2, int power2, float critical, int hitNumber,
             bool last) override {
    std::ostringstream line;
    line << "monster damage(player " << (attacker != nullptr ? attacker->getNumber() : -1) << ", r "
         << (sphere != nullptr ? sphere->m_fRadius : -1.0f) << ", " << element << ", " << power
         << ", " << element2 << ", " << power2 << ", " << critical << ", " << hitNumber << ", "
         << last << ")";
    huntlog::add(line.str());
    return answers.damage;
  }
  int flashDamage(Vector3D* position, float radius) override {
    std::ostringstream line;
    line << "monster flashDamage(" << position->x << ", " << position->y << ", " << position->z
         << ", " << radius << ")";
    huntlog::add(line.str());
    return answers.flashDamage;
  }
  int bakudanDamage(Vector3D* position, float radius, int damage) override {
    std::ostringstream line;
    line << "monster bakudanDamage((" << position->x << ", " << position->y << ", " << position->z
         << "), " << radius << ", " << damage << ")";
    huntlog::add(line.str());
    return answers.bakudanDamage;
  }
};
