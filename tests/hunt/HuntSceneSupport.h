#pragma once

// The hunters', effects' and arena's tests: a display with its application
// and state managers, a resource folder of files made with the fixture
// writers (tables with the fixture tool, models, motions and textures with
// the 3D stand-in's writers, all stored scrambled), a drawing context with
// the hunt's slot counts, the hunt's services (camera, lights, generator,
// pool, cue layer over a recording sound service, the HUD) and the real
// monster with its hits recorded (RecordingMonster.h), wired as the hunt
// wires them. The figures and tables
// themselves are in HuntModels.h.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/hunt/DrawCount.h"
#include "tests/hunt/HudShows.h"
#include "tests/hunt/HuntModels.h"
#include "tests/hunt/HuntWiring.h"
#include "tests/hunt/RecordingMonster.h"
#include "tests/hunt/RecordingSound.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/ScriptedWeapon.h"
#include "tests/hunt/doubles/WeaponAnswers.h"
#include "tools/fixtures/DatTableFixture.h"

namespace huntscene {

// ---- The fixture ----

class SceneTest : public gfxtest::GraphicsTest {
 protected:
  // Figure, action-table and texture slots as the hunt sizes them.
  static constexpr int kFigureSlots = 160;
  static constexpr int kActionSlots = 120;
  static constexpr int kTextureSlots = 140;
  static constexpr int kSeed = 4021;

  void SetUp() override {
    gfxtest::GraphicsTest::SetUp();
    startDisplay(480, 320, 480, 320, 0);
    PlayerDataManager::initialize();
    PlayerDataManager::m_iBattlePlayerID = 0;
    PlayerDataManager::m_bExtraMode = false;
    huntlog::clear();
    weapondouble::reset();
    database = new DataBaseManager();
    graphics = new GraphicsMC();
    graphics->initFigures(kFigureSlots);
    graphics->initActionTables(kActionSlots);
    graphics->initTextures(kTextureSlots);
    ambient = Light::createInstance(Light::eLightTypeAmbient);
    directional = Light::createInstance(Light::eLightTypeDirection);
    cues.setManager(&sound);
    huntwiring::wirePoolAndMonster(services());
    *camera.m_eye = Vector3D{0, 30, 100};
    *camera.m_lookAt = Vector3D{0, 10, 0};
    camera.m_fNear = 1.0f;
    camera.m_fFar = 1000.0f;
    camera.m_fFieldOfView = 40.21f;
    camera.m_bPerspective = true;
    // The camera was made before the display: its view size is the display's
    // now (SKCamera's own m_fHeight is the eye height, so through the base).
    Camera& view = camera;
    view.m_fWidth = 480.0f;
    view.m_fHeight = 320.0f;
  }

  void TearDown() override {
    for (Player* player : players) delete player;
    players.clear();
    for (ItemData* item : items) delete item;
    items.clear();
    delete ambient;
    delete directional;
    ambient = nullptr;
    directional = nullptr;
    pool.setGraphics(nullptr);
    monster.setGraphics(nullptr);
    delete graphics;
    graphics = nullptr;
    delete database;
    database = nullptr;
    PlayerDataManager::initialize();
    huntlog::clear();
    weapondouble::reset();
    gfxtest::GraphicsTest::TearDown();
  }

  // Writes a table from the fixture tool's description, stored scrambled.
  void writeTable(const std::string& name, const std::string& description) {
    std::vector<uint8_t> plain;
    std::string error;
    ASSERT_TRUE(buildDatTable(description, &plain, &error)) << name << ": " << error;
    writeResource(name, plain);
  }
  void writeModel(const std::string& name, const McmModel& model) {
    writeResource(name + ".mcm", writeMcm(model));
  }
  void writeAction(const std::string& name, const McaAction& action) {
    writeResource(name + "_00.mca", writeMca(action));
  }
  // Loads a written model into a figure slot (and an action and a texture).
  void loadFigure(int slot, const std::string& name, const McmModel& model) {
    writeModel(name, model);
    ASSERT_EQ(graphics->readFigure(slot, String(name.c_str()), files()), 0) << name;
  }
  void loadAction(int slot, const std::string& name, const McaAction& action) {
    writeAction(name, action);
    ASSERT_EQ(graphics->readAction(slot, String(name.c_str()), files()), 0) << name;
  }
  void loadTexture(int slot, const std::string& name, uint32_t colour) {
    writeResource(name + ".mct", writeMct(gfxtest::plainTexture(4, 4, colour)));
    ASSERT_EQ(graphics->readTexture(slot, String(name.c_str()), files()), 0) << name;
  }

  // The armour table opened as the database does; rows 0 to 26 get the
  // given row for the equipped armour and a plain one for the others.
  void openArmour(const std::string& rows) {
    writeTable("skarnh/ItemDataBase/armor_db.dat", armourColumns() + rows);
    DataBaseManager::openDB(DataBaseManager::DB_ARMOR);
    ASSERT_NE(DataBaseManager::m_dbArmor, nullptr);
  }
  void writePlayerTable(const std::string& rows) {
    writeTable("skarnh/script/player/player.dat", playerColumns() + rows);
  }
  // The hunter's own files: its body, its motions and its texture.
  void writeHunterFiles() {
    writeModel("skarnh/ar/pl_body", hunterModel());
    writeAction("skarnh/pl/m_pl", stillAction(30));
    writeResource("skarnh/ar/pl_t00.mct",
                  writeMct(gfxtest::plainTexture(4, 4, gfxtest::abgr(255, 255, 255, 255))));
    writeResource("skarnh/ar/pl_b00.mct",
                  writeMct(gfxtest::plainTexture(4, 4, gfxtest::abgr(255, 255, 255, 255))));
  }

  // The twelve item records of the hunt.
  void makeItems() {
    for (int k = 0; k < Player::kItemCount; ++k)
      items.push_back(new ItemData(String("item"), 4 * k));
  }

  // A hunter of the kind in the slot, wired as the hunt wires it (not yet
  // initialised).
  Player* makePlayer(eWeaponType kind, int slot) {
    Player* player = huntwiring::makeHunter(services(), kind, slot, items);
    players.push_back(player);
    return player;
  }
  huntwiring::Services services() {
    return {graphics, ambient, directional, &random, &cues, &camera, &ui, &pool, &monster};
  }

  // The pool's visible effects, by slot.
  std::vector<Effect*> liveEffects() {
    std::vector<Effect*> live;
    for (int i = 0; i < EffectManager::kEffectCount; ++i) {
      if (pool.getEffect(i)->isVisible()) live.push_back(pool.getEffect(i));
    }
    return live;
  }

  // The doubles' log and what the HUD shows (HudShows.h) cleared together.
  void clearLogs() {
    huntlog::clear();
    hudshows::clear(ui);
  }
  // What the HUD shows now; then it shows nothing.
  std::vector<std::string> takeHud() {
    std::vector<std::string> shown = hudshows::shown(ui);
    hudshows::clear(ui);
    return shown;
  }

  DataBaseManager* database = nullptr;
  GraphicsMC* graphics = nullptr;
  Light* ambient = nullptr;
  Light* directional = nullptr;
  Random random{kSeed};
  RecordingSound sound;
  SKSoundManager cues;
  SKCamera camera;
  SKActionUI ui;
  EffectManager pool;
  RecordingMonster monster;
  std::vector<ItemData*> items;
  std::vector<Player*> players;
};

// A hunt with one Sword hunter in slot 0, this device's: 150 HP and defence
// 90 (40 at level 2), guard levels 20 and 60, guard factors 0.5, 0.3 and
// 0.1, ailment thresholds 50 (poison), 40 (paralysis), 30 (sleep), stun
// points up to 100, resistances 5, 6, 8, 7, 9 by element 1 to 5, run speed
// 1.5, standing at the origin with its body sphere (3.5) on its hips at
// height 8.
class HunterTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::string armour;
    for (int id = 0; id < 27; ++id) {
      armour += id == 5 ? armourRow(id, 40, {5, 6, 7, 8, 9}, {-1, -1, -1})
                        : armourRow(id, 40, {0, 0, 0, 0, 0}, {-1, -1, -1});
    }
    openArmour(armour);
    writePlayerTable(
        "0 150 0 0 0\n2 100 0 0 0\n3 50 40 30 0\n4 1 20 60 0\n5 35 0 0 0\n6 1 15 0 0\n"
        "9 25 40 0 0\n11 1 50 30 10\n9999 0 0 0 0\n");
    writeHunterFiles();
    makeItems();
    for (int slot = 0; slot < 4; ++slot) PlayerDataManager::setBattlePlayerArmor(slot, 5);
    PlayerDataManager::setHaveArmor(5, 3);
    PlayerDataManager::m_iEquipArmor = 5;
    freshHunter();
  }

  // A new hunter, set up, its spheres on their bones, with an empty pool.
  // A new hunter (a sword unless said; the auto guard is the lances').
  void freshHunter(eWeaponType kind = WEAPON_TYPE_SWORD) {
    pool.initialize();
    pool.motion();  // every effect released
    hunter = makePlayer(kind, 0);
    hunter->initialize();
    pool.m_player = hunter;
    hunter->motion();
    clearLogs();
    sound.cues.clear();
    sound.plays.clear();
  }

  // How many numbers have been drawn from the hunt's generator since the
  // start, by its position in the seed's sequence.
  int drawsSoFar() { return m_draws.drawsSoFar(); }

  Player* hunter = nullptr;

 private:
  DrawCount m_draws{&random, kSeed};
};

}  // namespace huntscene
