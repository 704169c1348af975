// The HUD's frame for a busy co-op hunt (animations in all three layers, a
// caption, the message, a stamp, lines, a flash bomb, both gauge shakes,
// small effects, trap pings, the help panel, the result screen, the fade,
// teammates and the minimap): motion() alone, and draw() with the result
// screen and the fade while the 3D engine stand-in records every draw (no
// rasterising). The busy state is set again, untimed, every 60 frames so
// that nothing has run out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "engine/app/ApplicationHooks.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/HostEntry.h"
#include "tests/hud/HudScene.h"
#include "tests/support/IdleTestApplication.h"
#include "tests/ui/FakeTextHost.h"

// The start-up's application builds nothing: the benchmark makes its hunt.
IApplication* createAppilcation() { return new IdleTestApplication(); }

namespace {

// The engine started on the small display with the HUD's hunt made over the
// fixture files.
struct BusyHunt : hudtest::HudScene {
  BusyHunt() {
    char pattern[] = "/tmp/sk-hud-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    root = pattern;
    const std::string resources = root + "/res/";
    host.resourcePath = resources;
    if (!writeFixtures(resources) || !writeBusyAnimations(resources)) std::abort();
    testsupport::makeFolders(root + "/save/");
    ResourceFileSystem::setSaveFolder((root + "/save/").c_str());
    Start(480, 320, false, 480, 320);
    states = new GameStateManager(ApplicationManager::instance, nullptr, nullptr);
    if (!openHunt()) std::abort();
    hud->m_soundManager = nullptr;
    makeBusy();
  }
  ~BusyHunt() {
    closeHunt();
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete states;
    Stop();
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
    testsupport::removeTree(root);
  }
  // The busy state again, every 60 frames.
  void refresh(benchmark::State& state, int frame) {
    if (frame % 60 != 0) return;
    state.PauseTiming();
    makeBusy();
    host.clear();
    state.ResumeTiming();
  }

  uitest::FakeTextHost host;
  std::string root;
  GameStateManager* states = nullptr;
};

void BM_HudMotion(benchmark::State& state) {
  BusyHunt hunt;
  int frame = 0;
  for (auto _ : state) {
    hunt.refresh(state, frame++);
    hunt.hud->motion();
  }
}
BENCHMARK(BM_HudMotion);

void BM_HudDraw(benchmark::State& state) {
  BusyHunt hunt;
  int frame = 0;
  for (auto _ : state) {
    hunt.refresh(state, frame);
    if (frame % 60 == 0) hunt.hud->motion();  // the first frame after the set-up
    ++frame;
    SKIF::resetString2DView();
    hunt.graphics->drawBegin();
    hunt.hud->draw(false);
    hunt.hud->drawResult();
    hunt.hud->drawFade();
    hunt.graphics->drawEnd();
    SKIF::update2DView();
  }
}
BENCHMARK(BM_HudDraw);

}  // namespace
