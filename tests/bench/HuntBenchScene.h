#pragma once

// A hunt scene for the benchmarks of the hunters and effects: a display with
// its application and state managers, a temporary resource folder of files
// made with the fixture writers (an effect model, a hunter's body and
// motions, the armour table and player.dat), a drawing context with the
// hunt's slots, the hunt camera and lights, the effect pool, the monster
// and the HUD. The 3D stand-in keeps no record and rasterises nothing, so
// what is measured is the engine's own work.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/HuntWiring.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmShapes.h"
#include "tools/fixtures/MctWriter.h"
#include "tools/fixtures/ResourceScramble.h"

namespace huntbench {

inline std::string& folder() {
  static std::string path;
  return path;
}
inline char* reportFolder() { return strdup(folder().c_str()); }

// A model of `bones` bones in a chain up +y and one box part on each.
inline McmModel boxes(int bones, float size) {
  McmModel m;
  m.name = "bench";
  for (int i = 0; i < bones; ++i) {
    McmBone bone;
    bone.userId = i;
    bone.parent = i - 1;
    bone.rest.translation = McmVec3{0, i == 0 ? 8.0f : 2.0f, 0};
    m.bones.push_back(bone);
    McmPart part;
    part.userId = i;
    addMcmBox(m, part, {0, 0, 0}, {size, size, size}, i);
    m.parts.push_back(part);
  }
  return m;
}

struct Scene {
  Scene() : manager(480, 320, 480, 320), states(&manager, nullptr, nullptr) {
    SKIF::displayType = 0;
    mceTest_setRecordLimit(0);
    mceFrame_setRasterEnabled(0);
    huntlog::setEnabled(false);
    folder() = (std::filesystem::temp_directory_path() / "sk-hunt-bench/").string();
    std::filesystem::create_directories(folder());
    setResourceFolderQuery(&reportFolder);
    write("skarnh/ef/ef.mcm", writeMcm(boxes(7, 1.0f)));
    McaAction still;
    still.maxFrame = 10.0f;
    write("skarnh/ef/ef_00.mca", writeMca(still));
    write("skarnh/ar/pl_body.mcm", writeMcm(boxes(10, 3.0f)));
    still.maxFrame = 30.0f;
    write("skarnh/pl/m_pl_00.mca", writeMca(still));
    std::string armour =
        "columns s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 t16 t16 t16 t16\n";
    for (int id = 0; id < 27; ++id) {
      armour += std::to_string(id) +
                " 0 0 40 0 5 6 7 8 9 -1 -1 -1 -1 0 -1 0 -1 0 100 pl_body pl_t pl_body pl_t\n";
    }
    table("skarnh/ItemDataBase/armor_db.dat", armour);
    table("skarnh/script/player/player.dat",
          "columns s4 s4 s4 s4 s4\n0 150 0 0 0\n2 100 0 0 0\n3 50 40 30 0\n5 35 0 0 0\n"
          "6 1 15 0 0\n9999 0 0 0 0\n");
    database = new DataBaseManager();
    DataBaseManager::openDB(DataBaseManager::DB_ARMOR);
    graphics = new GraphicsMC();
    graphics->initFigures(160);
    graphics->initActionTables(120);
    graphics->initTextures(140);
    IFileSystem* files = manager.getLocalize()->getFileSystem();
    graphics->readFigure(94, "skarnh/ef/ef", files);
    graphics->readAction(74, "skarnh/ef/ef", files);
    ambient = Light::createInstance(Light::eLightTypeAmbient);
    directional = Light::createInstance(Light::eLightTypeDirection);
    Camera& view = camera;
    view.m_fWidth = 480.0f;
    view.m_fHeight = 320.0f;
    camera.m_fNear = 1.0f;
    camera.m_fFar = 1000.0f;
    camera.m_fFieldOfView = 40.21f;
    camera.m_bPerspective = true;
    *camera.m_eye = Vector3D{0, 30, 100};
    *camera.m_lookAt = Vector3D{0, 10, 0};
    huntwiring::wirePoolAndMonster(services());
    monster.m_bSlot30Flag = 1;
  }
  ~Scene() {
    pool.setGraphics(nullptr);
    monster.setGraphics(nullptr);
    delete ambient;
    delete directional;
    delete graphics;
    delete database;
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
    huntlog::setEnabled(true);
    mceTest_setRecordLimit(16384);
  }

  // No cue layer: the benchmarks play no sound.
  huntwiring::Services services() {
    return {graphics, ambient, directional, &random, nullptr, &camera, &ui, &pool, &monster};
  }

  void write(const std::string& name, std::vector<uint8_t> bytes) {
    scrambleResource(bytes);
    const std::string path = folder() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  void table(const std::string& name, const std::string& description) {
    std::vector<uint8_t> plain;
    std::string error;
    if (!buildDatTable(description, &plain, &error)) std::abort();
    write(name, plain);
  }

  ApplicationManager manager;
  GameStateManager states;
  DataBaseManager* database = nullptr;
  GraphicsMC* graphics = nullptr;
  Light* ambient = nullptr;
  Light* directional = nullptr;
  Random random{99};
  SKCamera camera;
  SKActionUI ui;
  EffectManager pool;
  Monster monster;
};

}  // namespace huntbench
