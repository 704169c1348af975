// The equipment overview's frame (its logic and its drawing) with the hunter
// and the weapon in hand, on the sample content's pack: both figures posed,
// turned and drawn through the stage, the tiles, lines and icons. Nothing is
// read after initialize (the run fails if the stand-in's loader is called).
// The stand-in keeps no record and rasterises nothing; without a host the
// texts go nowhere, so what is measured is the screen's own work.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "town/StateEquipment.h"

namespace {

char* packFolder() { return strdup(SK_BENCH_CONTENT_DIR "/pack/"); }

struct Scene {
  Scene() : manager(960, 640, 960, 640), states(&manager, nullptr, nullptr) {
    SKIF::displayType = 1;
    mceTest_setRecordLimit(0);
    mceFrame_setRasterEnabled(0);
    previous = getResourceFolderQuery();
    setResourceFolderQuery(&packFolder);
    for (int category = 0; category < DataBaseManager::DB_CATEGORY_COUNT; ++category) {
      DataBaseManager::openDB(category);
    }
    PlayerDataManager::initialize();
    PlayerDataManager::m_sMyName = "Aki";
  }
  ~Scene() {
    setResourceFolderQuery(previous);
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
  }
  ApplicationManager manager;
  GameStateManager states;
  ResourceFolderQuery previous;
};

// Frames of the overview at rest, the hunter holding the weapon of the class
// given (27 sword and shield, 136 bow).
void BM_EquipmentFrame(benchmark::State& state) {
  Scene scene;
  PlayerDataManager::m_iEquipWeapon = static_cast<int>(state.range(0));
  StateEquipment* screen = (new StateEquipment(0))->initialize();
  for (int i = 0; i < 6; ++i) screen->run();  // past the start animation
  const int loads = mceTest_loadCalls();
  for (auto _ : state) {
    screen->run();
    screen->draw();
  }
  if (mceTest_loadCalls() != loads) state.SkipWithError("the overview read a file after initialize");
  delete screen;
}
BENCHMARK(BM_EquipmentFrame)->Arg(27)->Arg(136);

}  // namespace
