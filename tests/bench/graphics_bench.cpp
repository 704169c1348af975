// The per-frame drawing paths: a screen's worth of 2D images from a texture
// slot, and the object transform every placed figure builds at each draw.
// The 3D engine stand-in keeps no record and rasterises nothing here, so what
// is measured is the engine's own work per draw and the calls it makes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/IGraphicsBitmap.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/Transform.h"
#include "engine/host/SKIF.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"

namespace {

class SolidBitmap : public IGraphicsBitmap {
 public:
  SolidBitmap() : m_pixels(256 * 256, 0xFF808080u) {}
  int getWidth() override { return 256; }
  int getHeight() override { return 256; }
  const void* getPixels() override { return m_pixels.data(); }
  void setColor(int, int, int, int) override {}
  void drawString(String, int, int, int*, int*) override {}

 private:
  std::vector<uint32_t> m_pixels;
};

// A display and a drawing context, with the record off.
struct Scene {
  Scene() : manager(960, 640, 960, 640), states(&manager, nullptr, nullptr) {
    SKIF::displayType = 1;
    mceTest_setRecordLimit(0);
    mceFrame_setRasterEnabled(0);
    graphics = new GraphicsMC();
    graphics->initTextures(1);
    SolidBitmap bitmap;
    graphics->setTexture(0, MCTextureTable::createInstance(&bitmap));
  }
  ~Scene() {
    delete graphics;
    delete MCGraphics3D::instance;
  }
  ApplicationManager manager;
  GameStateManager states;
  GraphicsMC* graphics;
};

void BM_ScreenOfImages(benchmark::State& state) {
  Scene scene;
  GraphicsMC* g = scene.graphics;
  for (auto _ : state) {
    g->drawBegin();
    for (int i = 0; i < 60; ++i) {  // a busy menu or the hunt's HUD
      g->setColorRGBA(255, 255, 255, static_cast<unsigned char>(i * 4));
      g->drawImage(i * 7, i * 5, 64, 32, static_cast<float>(i), 0, 0, 0, 32, 16,
                   MCAppearance::eTextureFilterNearest);
    }
    g->fillRect(0, 0, 480, 320);
    g->drawEnd();
  }
  state.SetItemsProcessed(state.iterations() * 61);
}
BENCHMARK(BM_ScreenOfImages);

void BM_TransformOfAPlacedFigure(benchmark::State& state) {
  Figure figure;
  figure.setPosition(10, 0, 5);
  figure.setRotate(5, 120, 2);
  figure.setScale(1.5f);
  Transform out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(figure.getTransform(&out));
  }
}
BENCHMARK(BM_TransformOfAPlacedFigure);

}  // namespace
