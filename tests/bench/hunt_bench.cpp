// One running frame of a whole hunt, as the engine drives it: the touch
// manager's update, StateAction::run (the hunters, the monster, the arena,
// the cameras, the effect pool, the rules, the music, the widgets, the HUD
// and the pause button) and StateAction::draw, after the 45 load steps over
// the hunt's fixture folder. The 3D stand-in records every draw but
// rasterises nothing, so what is measured is the engine's own work; the
// monster kind is the tests' recording kind (its log off). The clock is set
// back, untimed, before it can run out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchManager.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/fixtures/HuntFixture.h"
#include "tests/support/IdleTestApplication.h"

// The hunt is made by the benchmark itself.
IApplication* createAppilcation() { return new IdleTestApplication(); }

namespace {

std::string& resourceFolder() {
  static std::string folder;
  return folder;
}
char* reportFolder() { return strdup(resourceFolder().c_str()); }

struct RunningHunt {
  RunningHunt() {
    SKIF::displayType = 0;
    huntlog::setEnabled(false);
    mceFrame_setRasterEnabled(0);
    root = (std::filesystem::temp_directory_path() / "sk-hunt-frame-bench").string();
    std::filesystem::create_directories(root + "/save");
    resourceFolder() = root + "/res/";
    std::string error;
    if (!huntfixture::writeResources(resourceFolder(), huntfixture::Options{}, &error)) {
      std::abort();
    }
    ResourceFileSystem::setSaveFolder((root + "/save/").c_str());
    setResourceFolderQuery(&reportFolder);
    manager = new ApplicationManager(480, 320, 480, 320);
    MCGraphics3D::getInstance();
    states = new GameStateManager(manager, nullptr, nullptr);
    database = new DataBaseManager();
    for (int category = 0; category < DataBaseManager::DB_CATEGORY_COUNT; ++category) {
      DataBaseManager::openDB(category);
    }
    progress = new PlayerDataManager();
    PlayerDataManager::m_bFinishFirstTutorial = true;
    PlayerDataManager::m_iBattlePlayerNum = 1;
    hunt = new StateAction();
    hunt->initialize();
    while (hunt->m_bLoading) hunt->run();
    hunt->m_monster->m_bSlot30Flag = 1;  // the fight is on
    hunt->m_monster->m_iDivisionsLeft = 3;
  }
  ~RunningHunt() {
    delete hunt;
    delete progress;
    delete database;
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete states;
    delete manager;
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
    setResourceFolderQuery(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    huntlog::setEnabled(true);
    mceFrame_setRasterEnabled(1);
  }

  std::string root;
  ApplicationManager* manager = nullptr;
  GameStateManager* states = nullptr;
  DataBaseManager* database = nullptr;
  PlayerDataManager* progress = nullptr;
  StateAction* hunt = nullptr;
};

void BM_HuntFrame(benchmark::State& state) {
  RunningHunt scene;
  StateAction* hunt = scene.hunt;
  TouchManager* touches = scene.manager->getTouchManager();
  int frame = 0;
  for (auto _ : state) {
    if (frame % 1000 == 0) {
      state.PauseTiming();
      hunt->initTime();  // about 6100 frames to the time over
      mceTest_resetRecord();
      state.ResumeTiming();
    }
    touches->update();
    hunt->run();
    hunt->draw();
    benchmark::DoNotOptimize(hunt->m_fTimeHundredth);
    ++frame;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_HuntFrame);

}  // namespace
