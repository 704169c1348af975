#pragma once

#include <string>

#include "weapons/WeaponType.h"

class EffectManager;
class Monster;
class MotionScript;
class Player;
class SKNetworkManager;
class Weapon;

// The side record of each player of the Player double: what it was set to
// and what it answers. A test reads and writes it through recordOf; the
// double's entry operations (stop, run, escape, the animations) change it
// as the hunter's own would, in the few ways the weapon sees.
namespace playerdouble {

struct PlayerRecord {
  int number = -1;
  eWeaponType kind = WEAPON_TYPE_CLAYMORE;
  bool visible = false;
  Weapon* weapon = nullptr;  // a TestWeapon, owned by the player
  Monster* target = nullptr;
  EffectManager* effectManager = nullptr;
  MotionScript* motionScript = nullptr;
  SKNetworkManager* network = nullptr;
  bool cpu = false;
  bool net = false;
  bool stop = false;
  bool haveItem = false;
  int state = 0;
  int currentAction = -1;
  int nextAction = -1;
  float movementRotate = 0.0f;
  float speed = 0.0f;
  float runSpeed = 1.5f;
  int hp = 100;
  int maxHp = 100;
  int itemCount = 10;
  int attackType = -1;
  int attackCount = 0;
  int escapeDirection = 0;
  int actionTime = 0;
  int guardTime = 0;
  int touchTime = 0;
  int chargeTime = 0;
  int skillPoint = 6;
  bool gaugeFull = false;
  bool skill = false;
  bool runAttack = false;
  bool releaseAttack = false;
  bool counter = false;
  bool huttobasiAttack = false;
  bool counterChance = false;
  bool escapeAttack = false;
  bool skillCost = true;
  int armor = 0;
  bool healShare = false;
  int healPoint = 0;
  bool hitLanded = false;
  bool cancelChain = false;
  bool showZanzou = false;
  int gestureMask = 3;
  float criticalRate = 5.0f;
  float mikiriCriticalRate = 25.0f;
  bool armorSkill[24] = {};
  int damageType = 0;
  int guardType = 0;
  int stunPoint = 0;
  int maxStunPoint = 100;
  int stunChecksLeft = 0;  // checkStunEffect answers 1 after this many calls
  int sleepTime = 0;
  int paralisysTime = 0;
  bool poison = false;
  bool combo = false;
};

PlayerRecord& recordOf(const Player* player);
// One line of the hunt log: "player N call".
void log(const Player* player, const std::string& call);

}  // namespace playerdouble
