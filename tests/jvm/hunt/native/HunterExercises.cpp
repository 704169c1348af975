// The hunters and effects driven from the JVM through the desktop host: the
// player and armour tables (made with the fixture tool), a hunter's body and
// an effect figure (the 3D stand-in's writers) written into the folder the
// host reports and read through the application's real file system; then a
// Sword hunter and the effect pool, wired as the hunt wires them over the
// test application's sound service, whose cues reach the host's "SetSE".
// The weapon is the scriptable test weapon, the HUD the real one and the
// monster the real base with its hits recorded
// (tests/hunt/RecordingMonster.h). The natives run on the engine thread
// between the host's entry calls.
//
// Actions (HunterProbe.action), words separated by spaces:
//   setup FOLDER/   writes the files under the folder and opens the armour
//                   table
//   volume V        the sound service's master volume
//   cues            the five scenes below, one fresh hunter each, in order:
//                   an auto guard (cue 51), a hit that costs a skill point
//                   (43), the skill gauge filling (49), a flash bomb's end
//                   (44) and an arrow hitting the monster (35); reports each
//                   scene's outcome
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Vector3D.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "tests/hunt/HuntModels.h"
#include "tests/hunt/HuntWiring.h"
#include "tests/hunt/RecordingMonster.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/WeaponAnswers.h"
#include "tests/jvm/hunt/native/ExerciseSound.h"
#include "tests/jvm/native/Probe.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmShapes.h"
#include "tools/fixtures/ResourceScramble.h"

namespace {

constexpr int kEffectFigure = 94;
constexpr int kEffectAction = 74;

bool writeFile(const std::string& path, std::vector<uint8_t> bytes) {
  scrambleResource(bytes);
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos) testsupport::makeFolders(path.substr(0, slash));
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return written == bytes.size();
}

bool writeTable(const std::string& path, const std::string& description, std::string* error) {
  std::vector<uint8_t> plain;
  if (!buildDatTable(description, &plain, error)) return false;
  return writeFile(path, plain);
}

// The hunt's tables and figures: armour 5 with defence 40 and resistances
// 5 to 9, the others plain; 150 HP, guard levels 20 and 60 and guard
// factors 0.5, 0.3, 0.1 for every weapon kind.
std::string setup(const std::string& folder) {
  std::string armour = huntscene::armourColumns();
  for (int id = 0; id < 27; ++id) {
    armour += id == 5 ? huntscene::armourRow(id, 40, {5, 6, 7, 8, 9}, {-1, -1, -1})
                      : huntscene::armourRow(id, 40, {0, 0, 0, 0, 0}, {-1, -1, -1});
  }
  std::string error;
  if (!writeTable(folder + "skarnh/ItemDataBase/armor_db.dat", armour, &error) ||
      !writeTable(folder + "skarnh/script/player/player.dat",
                  huntscene::playerColumns() +
                      "0 150 0 0 0\n2 100 0 0 0\n3 50 40 30 0\n4 1 20 60 0\n5 35 0 0 0\n"
                      "6 1 15 0 0\n11 1 50 30 10\n9999 0 0 0 0\n",
                  &error)) {
    return "setup failed: " + error;
  }
  if (!writeFile(folder + "skarnh/ar/pl_body.mcm", writeMcm(huntscene::hunterModel())) ||
      !writeFile(folder + "skarnh/pl/m_pl_00.mca", writeMca(huntscene::stillAction(30))) ||
      !writeFile(folder + "skarnh/ef/ef_test.mcm",
                 writeMcm(huntscene::effectModel(7, 0xFF40C0FFu))) ||
      !writeFile(folder + "skarnh/ef/ef_test_00.mca", writeMca(huntscene::stillAction(10)))) {
    return "setup cannot write the figures";
  }
  DataBaseManager::openDB(DataBaseManager::DB_ARMOR);
  return DataBaseManager::m_dbArmor != nullptr ? "setup 0" : "setup: no armour table";
}

// The hunt's services, a Sword hunter in slot 0 (this device's) and the
// recording monster, as the hunt wires them; the camera's eye at the origin.
struct Hunt {
  Hunt() {
    huntlog::clear();
    weapondouble::reset();
    PlayerDataManager::m_iBattlePlayerID = 0;
    for (int slot = 0; slot < 4; ++slot) PlayerDataManager::setBattlePlayerArmor(slot, 5);
    PlayerDataManager::setHaveArmor(5, 3);
    PlayerDataManager::m_iEquipArmor = 5;
    graphics.initFigures(160);
    graphics.initActionTables(120);
    graphics.initTextures(140);
    graphics.readFigure(kEffectFigure, String("skarnh/ef/ef_test"), GameFiles::getFileSystem());
    graphics.readAction(kEffectAction, String("skarnh/ef/ef_test"), GameFiles::getFileSystem());
    cues.setManager(exercises::soundService());
    *camera.m_eye = Vector3D{0, 30, 0};
    *camera.m_lookAt = Vector3D{0, 10, -100};
    huntwiring::wirePoolAndMonster(services());
    for (int k = 0; k < Player::kItemCount; ++k)
      items.push_back(new ItemData(String("item"), 4 * k));
    hunter = huntwiring::makeHunter(services(), WEAPON_TYPE_SWORD, 0, items);
    hunter->initialize();
    pool.m_player = hunter;
    hunter->motion();
  }
  ~Hunt() {
    delete hunter;
    for (ItemData* item : items) delete item;
    pool.setGraphics(nullptr);
    monster.setGraphics(nullptr);
    delete ambient;
    delete directional;
    huntlog::clear();
    weapondouble::reset();
  }
  Hunt(const Hunt&) = delete;
  Hunt& operator=(const Hunt&) = delete;

  // A hit on the hips from the front (the hunter faces +z).
  int hit(int power, int impact) {
    Sphere blow(2.0f);
    *blow.m_center = Vector3D{0, 8, 2};
    return hunter->damage(&blow, power, 90.0f, impact, 0, Weapon::ELEMENT2_NONE, 0, 0);
  }
  huntwiring::Services services() {
    return {&graphics, ambient, directional, &random, &cues, &camera, &ui, &pool, &monster};
  }
  Effect* effect(Vector3D at) { return pool.createEffect(&at, kEffectFigure, -1, -1); }

  GraphicsMC graphics;
  Light* ambient = Light::createInstance(Light::eLightTypeAmbient);
  Light* directional = Light::createInstance(Light::eLightTypeDirection);
  Random random{4021};
  SKSoundManager cues;
  SKCamera camera;
  SKActionUI ui;
  EffectManager pool;
  RecordingMonster monster;
  std::vector<ItemData*> items;
  Player* hunter = nullptr;
};

std::string cues() {
  if (exercises::soundService() == nullptr) return "no sound manager";
  std::string report;
  {
    // An auto guard from a run: guard class 0 sounds cue 51.
    Hunt hunt;
    weapondouble::Script& weapon = weapondouble::of(hunt.hunter->getWeapon());
    weapon.autoGuardCondition = 1;
    weapon.autoGuard = 1;
    hunt.hunter->setSkillPoint(4);
    hunt.hunter->setState(PLAYER_STATE_RUN);
    report += "guard " + std::to_string(hunt.hit(50, 5));
  }
  {
    // A hit taken with skill points left: cue 43; the HP by the tables.
    Hunt hunt;
    hunt.hunter->setSkillPoint(2);
    const int result = hunt.hit(50, 30);
    report += " hit " + std::to_string(result) + " hp " + std::to_string(hunt.hunter->getHp()) +
              " skill " + std::to_string(hunt.hunter->getSkillPoint());
  }
  {
    // The gauge reaches its maximum in the second frame: cue 49.
    Hunt hunt;
    hunt.hunter->m_iGauge = 985;
    hunt.hunter->addCounterPoint(30);
    hunt.hunter->motion();
    hunt.hunter->motion();
    report += " gauge " + std::to_string(hunt.hunter->m_bGaugeFull ? 1 : 0);
  }
  {
    // A flash bomb whose delete time comes in its third frame: cue 44.
    Hunt hunt;
    Effect* bomb = hunt.effect({30, 0, 40});
    if (bomb == nullptr) return report + " no effect";
    bomb->setDeleteTime(2);
    bomb->flash();
    for (int i = 0; i < 3; ++i) bomb->motion();
    report += " flash " + std::to_string(bomb->isVisible() ? 1 : 0);
  }
  {
    // An arrow at (300, 5, -400) that the monster takes: cue 35, plain, then
    // from the arrow heard at the eye.
    Hunt hunt;
    hunt.monster.answers.damage = 1;
    Effect* arrow = hunt.effect({300, 5, -400});
    if (arrow == nullptr) return report + " no effect";
    arrow->setHitMonster(&hunt.monster, 0, 2.0f);
    arrow->motion();
    report += " arrow " + std::to_string(arrow->isVisible() ? 1 : 0);
  }
  return report;
}

std::string act(const std::string& action) {
  std::string verb, argument;
  exercises::split(action, &verb, &argument);
  if (verb == "setup") return setup(argument);
  if (verb == "volume") return exercises::setVolume(argument);
  if (verb == "cues") return cues();
  return "unknown action " + action;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_HunterProbe_action(JNIEnv* env, jclass,
                                                                               jstring action) {
  return probe::answer(env, action, &act);
}
