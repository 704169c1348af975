// A list screen's frame (its logic and its drawing) with a short and a full
// list: only the six slots around the scroll position are drawn and the six
// rows around the selection animated, so both lists cost the same. The 3D
// engine stand-in keeps no record and rasterises nothing; without a host the
// texts go nowhere, so what is measured is the screen's own work.
#include <benchmark/benchmark.h>

#include "data/OptionData.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "menus/base/StateMenuListBase.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "ui/MenuButton.h"

namespace {

class BenchList : public StateMenuListBase {
 public:
  explicit BenchList(int rows) { m_iButtonNum = rows; }
  int getClassID() override { return 300; }
  void onStateChange(IGameState*) override {}
  BenchList* initialize() override {
    StateMenuListBase::initialize();
    initializeButtons(m_iButtonNum);
    for (int i = 0; i < m_iButtonNum; ++i) {
      SetCommonList1(getMenuButton(i), m_iBoxX, m_iBoxY, String("Row ") + i, 1024);
      getMenuButton(i)->setIcon(2, static_cast<MenuButton::eIconID>(1 + i % 30));
    }
    SetSelectIndex(0);
    setStringParam("Attack", 250, 200);
    return this;
  }
};

struct Scene {
  Scene() : manager(960, 640, 960, 640), states(&manager, nullptr, nullptr) {
    SKIF::displayType = 1;
    mceTest_setRecordLimit(0);
    mceFrame_setRasterEnabled(0);
  }
  ~Scene() {
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
  }
  ApplicationManager manager;
  GameStateManager states;
};

// Frames of a list settled on a row in its middle.
void BM_ListFrameAtRest(benchmark::State& state) {
  Scene scene;
  const int rows = static_cast<int>(state.range(0));
  BenchList* list = (new BenchList(rows))->initialize();
  list->m_iSelectIndex = rows / 2;
  list->SetSelectIndex(rows / 2);
  for (int i = 0; i < 6; ++i) list->run();  // past the start animation
  for (auto _ : state) {
    list->run();
    list->draw();
  }
  delete list;
}
BENCHMARK(BM_ListFrameAtRest)->Arg(6)->Arg(128);

// Frames of a list gliding: every eighth frame the selection moves on by one
// row, so the position eases and the details are filled again. (A tap that
// moves the selection sets every row's state once; that is the tap's work,
// not the frames'.)
void BM_ListFrameGliding(benchmark::State& state) {
  Scene scene;
  const int rows = static_cast<int>(state.range(0));
  BenchList* list = (new BenchList(rows))->initialize();
  for (int i = 0; i < 6; ++i) list->run();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 8 == 0) {
      list->getMenuButton(list->m_iSelectIndex)->setNormalState();
      list->m_iSelectIndex = (list->m_iSelectIndex + 1) % rows;
      list->getMenuButton(list->m_iSelectIndex)->setSelectState();
    }
    list->run();
    list->draw();
  }
  delete list;
}
BENCHMARK(BM_ListFrameGliding)->Arg(6)->Arg(128);

}  // namespace
