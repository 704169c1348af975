#pragma once

// Test definitions of the HUD's neighbours that are not built yet: the
// hunters, the monster (on the real frame-script interpreter), the effect
// pool and its effects, the arena and the replay camera.
// Each answers the HUD from a record the test fills, and logs the calls the
// HUD makes of it ("monster flashDamage(1.5, 0, -2, 1000)"). The figure
// operations are the real figure's.

#include <string>
#include <vector>

#include "engine/graphics/Vector3D.h"
#include "weapons/WeaponType.h"

class Effect;
class Player;

namespace huddouble {

// What a hunter shows the HUD.
struct PlayerRecord {
  int hp = 0;
  int addHpPoint = 0;
  int skillPoint = 0;
  int skillPointStart = 6;
  int skillGauge = 0;
  int skillGaugeMax = 1000;
  bool gaugeMax = false;
  bool gaugeEnd = false;
  bool poison = false;
  bool kairiki = false;
  bool nintai = false;
  bool haveItem = false;
  int hitCount = 0;
  int state = 0;
  bool visible = false;
  eWeaponType weaponType = WEAPON_TYPE_SWORD;
};
PlayerRecord& recordOf(const Player* player);

// The monster's current-division percentage (getPerHpGauge).
extern float monsterPerHpGauge;
// The arena's size (Field::getSize).
extern float fieldSize;

// The effect pool hands out these effects in turn, as many as the test
// allows (0: a full pool), and logs each request with its position.
void setFreeEffects(int count);
Effect* lastEffect();
// The position pointer of the last createEffect.
Vector3D* lastEffectPosition();

void log(const std::string& line);
// Every call logged since the last take, oldest first; the log empties.
std::vector<std::string> take();

}  // namespace huddouble
