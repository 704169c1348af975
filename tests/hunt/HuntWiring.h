#pragma once

// The hunt's services wired together as the hunt's load wires them, for the
// hunt's tests, benchmarks and JVM exercises: the effect pool over the
// drawing context, the cue layer, the camera, the lights and the HUD; the
// monster beside it; and a hunter given all of them, carrying the
// scriptable test weapon (tests/hunt/doubles/ScriptedWeapon.h) in place of
// its kind's.
// Set-up of files, slots and the camera's view is each user's own.

#include <vector>

#include "engine/Random.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/ScriptedWeapon.h"

namespace huntwiring {

struct Services {
  GraphicsMC* graphics = nullptr;
  Light* ambient = nullptr;
  Light* directional = nullptr;
  Random* random = nullptr;
  SKSoundManager* cues = nullptr;
  SKCamera* camera = nullptr;
  SKActionUI* ui = nullptr;
  EffectManager* pool = nullptr;
  Monster* monster = nullptr;
};

// The pool, made afresh (every effect released), and the monster.
inline void wirePoolAndMonster(const Services& s) {
  EffectManager& pool = *s.pool;
  pool.setGraphics(s.graphics);
  pool.initialize();
  pool.setSoundManager(s.cues);
  pool.setCamera(s.camera);
  pool.setAmbLight(s.ambient);
  pool.setDirLight(s.directional);
  pool.setUI(s.ui);
  pool.m_monster = s.monster;
  Monster& monster = *s.monster;
  monster.setGraphics(s.graphics);
  monster.m_bPushOut = 1;
  monster.m_random = s.random;
  monster.m_effectManager = s.pool;
  monster.m_soundManager = s.cues;
  monster.m_camera = s.camera;
  monster.m_actionUI = s.ui;
}

// A hunter of the kind in the slot, wired with the services and the item
// records (not yet initialised); the caller owns it.
inline Player* makeHunter(const Services& s, eWeaponType kind, int slot,
                          const std::vector<ItemData*>& items) {
  Player* player = new Player(kind);
  // The swap itself is not logged.
  if (player->m_weapon != nullptr) {
    huntlog::setEnabled(false);
    delete player->m_weapon;
    player->m_weapon = new ScriptedWeapon();
    huntlog::setEnabled(true);
  }
  player->setUI(s.ui);
  player->setGraphics(s.graphics);
  player->setCamera(s.camera);
  player->setEffectManager(s.pool);
  player->setSoundManager(s.cues);
  player->setTarget(s.monster);
  player->setRandom(s.random);
  player->setNumber(slot);
  player->m_light0 = s.ambient;
  player->m_light1 = s.directional;
  for (int k = 0; k < static_cast<int>(items.size()); ++k) player->setItemData(items[k], k);
  return player;
}

}  // namespace huntwiring
