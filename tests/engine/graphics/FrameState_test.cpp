// A game state drawn through the whole frame, as the host drives it: start,
// loop, draw, pause, resume and stop. The state loads a model, an animation
// series and textures written with the stand-in's writers, draws the posed
// figure, images and a rectangle on display types 0 and 1, and the
// rasterised frame is checked pixel by pixel and written as a PNG picture
// into the build tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/AndroidNative.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplication.h"
#include "engine/app/IStateBase.h"
#include "engine/files/Localize.h"
#include "engine/graphics/ActionTable.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCActionTable.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/Vector3D.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

#ifndef SK_FRAMES_DIR
#define SK_FRAMES_DIR "frames"
#endif

namespace {

IStateBase* (*g_firstState)() = nullptr;

// The game's application as far as the frame needs it: a state manager with
// the test's first state.
class FrameTestApplication : public IApplication {
 public:
  ~FrameTestApplication() override { delete m_states; }
  void onInitialize(IApplicationManager* manager) override {
    m_states = new GameStateManager(manager, nullptr, nullptr);
    if (g_firstState != nullptr) m_states->pushState(g_firstState());
  }
  void onLoop(IApplicationManager*) override {
    if (m_states != nullptr) m_states->loop();
  }
  void onDraw(IApplicationManager*) override {
    if (m_states != nullptr) m_states->draw();
  }
  void onSuspend(IApplicationManager*) override {
    if (m_states != nullptr) m_states->suspend();
  }
  void onResume(IApplicationManager*) override {
    if (m_states != nullptr) m_states->resume();
  }
  void onFinalize(IApplicationManager*) override {}

 private:
  GameStateManager* m_states = nullptr;
};

}  // namespace

// The seam: this test program's application.
IApplication* createAppilcation() { return new FrameTestApplication(); }

namespace {

using gfxtest::abgr;

const uint32_t kBackground = abgr(0, 0, 64, 255);
const uint32_t kGreen = abgr(0, 255, 0, 255);
const uint32_t kRed = abgr(255, 0, 0, 255);
const uint32_t kOrange = abgr(255, 128, 0, 255);
const uint32_t kBlue = abgr(0, 0, 255, 255);
const uint32_t kMagenta = abgr(255, 0, 255, 255);
// Yellow at alpha 128 over the background: (255 x 128 + 0 x 127 + 127) / 255
// for red and green, (0 x 128 + 64 x 127 + 127) / 255 for blue.
const uint32_t kVeiled = abgr(128, 128, 32, 255);

// A hunting scene in miniature. Resources (under skarnh/test/): the model
// f_box, one square part 40 x 40 around bone 0 drawing bound texture 0; the
// series m_box (bone 0 from x 0 at frame 0 to x 100 at frame 10); t_box
// (green), t_sheet (64 x 64 in quadrants: red, orange / white, blue) and
// t_key (4 x 2: the left half pure green, the right half magenta).
class SceneState : public IStateBase {
 public:
  static SceneState* last;

  SceneState() {
    last = this;
    GraphicsMC* g = getGraphicsMC();
    IFileSystem* files = getAppManager()->getLocalize()->getFileSystem();
    g->initFigures(1);
    g->initActionTables(1);
    g->initTextures(3);
    results[0] = g->readFigure(0, "skarnh/test/f_box", files);
    results[1] = g->readAction(0, "skarnh/test/m_box", files);
    results[2] = g->readTexture(0, "skarnh/test/t_box", files);
    results[3] = g->readTexture(1, "skarnh/test/t_sheet", files);
    results[4] = g->readTexture(2, "skarnh/test/t_key", files);
    if (MCTextureTable* key = g->getTexture(2)) key->setTransparentColorRGB(0, 255, 0);

    // A parallel view one world unit to the pixel, from +z.
    camera = new Camera();
    *camera->m_eye = Vector3D{0, 0, 100};
    camera->m_fNear = 1;
    camera->m_fFar = 1000;
    ambient = Light::createInstance(Light::eLightTypeAmbient);
    sun = Light::createInstance(Light::eLightTypeDirection);
    figure.setGraphics(g);
    figure.setFigure(0);
    figure.setActionTableNumber(0);
    figure.addTexture(0);
    figure.setPosition(0, 10, 0);
    figure.setFigureFlag(Figure::kFlagUnlit, true);  // its colour as it is
    figure.setAnimationSpeed(2.5f);
    fade.m_uColor = 0xFFFFFF00u;  // idle and clear: covers nothing visibly
  }
  ~SceneState() override {
    delete camera;
    delete ambient;
    delete sun;
    if (last == this) last = nullptr;
  }

  int getClassID() override { return 99; }
  void onStateChange(IGameState*) override {}
  void run() override {
    figure.nextAnimationFrame();  // 2.5 frames a loop: frame 5 after two
    ++runs;
  }
  void draw() override {
    GraphicsMC* g = getGraphicsMC();
    g->drawBegin();
    g->setColorRGBA(0, 0, 64, 255);
    g->clear();
    g->bindDevice(camera);
    g->bindDevice(0, ambient);
    g->bindDevice(1, sun);
    figure.draw();

    g->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    g->setColorRGBA(255, 255, 255, 255);
    g->drawImage(10, 10, 32, 32, 0.0f, 1, 0, 0, 16, 16, MCAppearance::eTextureFilterNearest);
    g->drawImage(100, 10, 32, 16, 0.0f, 1, 8, 0, 16, 8, MCAppearance::eTextureFilterNearest);
    g->drawImage(150, 40, 32, 16, 90.0f, 1, 16, 16, 16, 8, MCAppearance::eTextureFilterNearest);
    g->drawImage(200, 100, 40, 20, 0.0f, 2, 0, 0, 2, 1, MCAppearance::eTextureFilterNearest);
    g->drawImage(5, 5, 10, 10, 0.0f, 7, 0, 0, 4, 4,
                 MCAppearance::eTextureFilterNearest);  // no slot 7
    g->setColorRGBA(255, 255, 0, 128);
    g->fillRect(300, 250, 40, 30);
    fade.draw(g);
    g->drawEnd();
  }
  void initSound() override {}

  int results[5] = {-1, -1, -1, -1, -1};
  int runs = 0;
  Camera* camera;
  Light* ambient;
  Light* sun;
  Figure figure;
  Fade fade;
};

SceneState* SceneState::last = nullptr;

class FrameState : public gfxtest::GraphicsTest {
 protected:
  void SetUp() override {
    gfxtest::GraphicsTest::SetUp();
    McmModel box;
    box.userId = 1;
    box.name = "box";
    box.bones.push_back(McmBone{0, -1, mcetest::pose({0, 0, 0})});
    McmPart part;
    part.userId = 20;
    part.textureIndex = 0;
    part.cullingMode = MCE_CULL_NONE;
    mcetest::addQuad(box, part, -20, -20, 20, 20, 0, 0);
    box.parts.push_back(part);
    writeResource("skarnh/test/f_box.mcm", writeMcm(box));

    McaAction slide;
    slide.maxFrame = 10;
    McaTrack track;
    track.bone = 0;
    track.keys.push_back(McaKey{0, mcetest::pose({0, 0, 0})});
    track.keys.push_back(McaKey{10, mcetest::pose({100, 0, 0})});
    slide.tracks.push_back(track);
    writeResource("skarnh/test/m_box_00.mca", writeMca(slide));

    writeResource("skarnh/test/t_box.mct", writeMct(gfxtest::plainTexture(8, 8, kGreen)));
    writeResource("skarnh/test/t_sheet.mct",
                  writeMct(mcetest::rgbaTexture(64, 64, 2, 2,
                                                {kRed, kOrange, abgr(255, 255, 255, 255), kBlue})));
    MctTexture key;
    key.pixelFormat = MCE_PIXEL_PALETTE8;
    key.width = 4;
    key.height = 2;
    key.storedWidth = 2;
    key.storedHeight = 1;
    key.palette = {kGreen, kMagenta};
    key.pixels = {0, 1};
    writeResource("skarnh/test/t_key.mct", writeMct(key));
    g_firstState = []() -> IStateBase* { return new SceneState(); };
    mceFrame_setRasterEnabled(1);
  }
  void TearDown() override {
    g_firstState = nullptr;
    gfxtest::GraphicsTest::TearDown();
  }

  // Every pixel of [x0, x1) x [y0, y1) has the colour.
  static void expectArea(int x0, int y0, int x1, int y1, uint32_t color, const char* what) {
    const tagGraphics3D* context = MCGraphics3D::instance->getContext();
    int wrong = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint32_t seen = mceFrame_pixel(context, x, y);
        if (seen != color && wrong++ < 3) {
          ADD_FAILURE() << what << ": pixel " << x << "," << y << " is " << std::hex << seen
                        << ", not " << color;
        }
      }
    }
  }
  // The area has the colour and the pixels just outside each edge do not
  // belong to it (they show the background).
  static void expectShape(int x0, int y0, int x1, int y1, uint32_t color, const char* what) {
    expectArea(x0, y0, x1, y1, color, what);
    const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    expectArea(x0 - 1, my, x0, my + 1, kBackground, what);
    expectArea(x1, my, x1 + 1, my + 1, kBackground, what);
    expectArea(mx, y0 - 1, mx + 1, y0, kBackground, what);
    expectArea(mx, y1, mx + 1, y1 + 1, kBackground, what);
  }

  // Where the scene's pieces land on one display.
  struct Layout {
    int width, height, displayType;
    int figure[4];  // x0, y0, x1, y1 of the green square
    int image[4];   // the red quadrant
    int split[4];   // red left half, orange right half
    int turned[4];  // the blue quadrant turned a quarter (with a margin)
    int keyed[4];   // background left half, magenta right half
    int veil[4];    // the half-transparent rectangle
    const char* picture;
  };

  void runScene(const Layout& l) {
    AndroidNativeMain(l.width, l.height, false, l.width, l.height);
    ASSERT_NE(SceneState::last, nullptr);
    SceneState* scene = SceneState::last;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(scene->results[i], GraphicsMC::kLoadOk) << "resource " << i;
    ASSERT_NE(MCGraphics3D::instance, nullptr);  // made by the first state's drawing context

    AndroidNativeRunningLoop();
    AndroidNativeRunningLoop();
    EXPECT_EQ(scene->runs, 2);
    mceTest_resetRecord();
    AndroidNativeRunningDraw();

    // The figure reached the library posed at frame 5 with its action and texture.
    const auto draws = records(MCE_REC_DRAW_FIGURE);
    ASSERT_EQ(draws.size(), 1u);
    GraphicsMC* g = scene->getGraphicsMC();
    EXPECT_EQ(draws[0]->figure.frame, 5.0f);
    EXPECT_EQ(draws[0]->figure.actionSerial,
              mceTest_serial(g->getActionTable(0)->getActionTable(0)->getActionTable()));
    ASSERT_EQ(draws[0]->figure.textureCount, 1);
    EXPECT_EQ(draws[0]->figure.textureSerials[0],
              mceTest_serial(g->getTexture(0)->getTextureTable()));

    checkPicture(l);
    const std::string folder = SK_FRAMES_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_EQ(
        mceFrame_writePng(MCGraphics3D::instance->getContext(), (folder + "/" + l.picture).c_str()),
        MCE_OK);

    // Pause and resume: the context goes and comes back; everything loaded
    // stays and the next frame is the same picture.
    AndroidNativePause();
    EXPECT_EQ(MCGraphics3D::instance->getContext(), nullptr);
    EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_GRAPHICS3D), 0);
    AndroidNativeRestart();
    EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_GRAPHICS3D), 1);
    AndroidNativeRunningDraw();
    checkPicture(l);

    // Stop: the manager and the 3D context go. The state current at the stop
    // is not deleted by the frame; once it is, with its drawing context,
    // nothing of the library is left.
    AndroidNativeExit();
    EXPECT_EQ(MCGraphics3D::instance, nullptr);
    EXPECT_GT(mceTest_liveObjects(-1), 0);
    delete scene;
    EXPECT_EQ(mceTest_liveObjects(-1), 0);
  }

  void checkPicture(const Layout& l) {
    const tagGraphics3D* context = MCGraphics3D::instance->getContext();
    int w = 0, h = 0;
    ASSERT_NE(mceFrame_pixels(context, &w, &h), nullptr);
    EXPECT_EQ(w, l.width);
    EXPECT_EQ(h, l.height);
    expectArea(0, 0, 4, 4, kBackground, "corner");
    expectArea(l.width - 4, l.height - 4, l.width, l.height, kBackground, "far corner");
    expectShape(l.figure[0], l.figure[1], l.figure[2], l.figure[3], kGreen, "figure");
    expectShape(l.image[0], l.image[1], l.image[2], l.image[3], kRed, "image");
    const int half = (l.split[0] + l.split[2]) / 2;
    expectArea(l.split[0], l.split[1], half, l.split[3], kRed, "split, left");
    expectArea(half, l.split[1], l.split[2], l.split[3], kOrange, "split, right");
    expectArea(l.split[0] - 1, l.split[1], l.split[0], l.split[3], kBackground, "split, before");
    expectArea(l.split[2], l.split[1], l.split[2] + 1, l.split[3], kBackground, "split, after");
    expectArea(l.turned[0], l.turned[1], l.turned[2], l.turned[3], kBlue, "turned");
    expectArea(l.turned[0] - 3, (l.turned[1] + l.turned[3]) / 2, l.turned[0] - 2,
               (l.turned[1] + l.turned[3]) / 2 + 1, kBackground, "turned, beside");
    expectArea(l.turned[2] + 2, l.turned[1], l.turned[2] + 3, l.turned[1] + 1, kBackground,
               "turned, beside");
    const int keyHalf = (l.keyed[0] + l.keyed[2]) / 2;
    expectArea(l.keyed[0], l.keyed[1], keyHalf, l.keyed[3], kBackground, "keyed, transparent half");
    expectArea(keyHalf, l.keyed[1], l.keyed[2], l.keyed[3], kMagenta, "keyed, opaque half");
    expectShape(l.veil[0], l.veil[1], l.veil[2], l.veil[3], kVeiled, "veil");
  }
};

TEST_F(FrameState, DisplayType0DrawsAtLogicalPositionsMovedByTheOrigin) {
  // 500 x 340: the origin offset is (10, 10); the display's centre (250, 170).
  const Layout layout = {
      500,
      340,
      0,
      {280, 140, 320, 180},  // bone at x 50, figure at y 10: 250 + 50 +- 20, 170 - 10 +- 20
      {20, 20, 52, 52},      // (10, 10) + offset, 32 x 32
      {110, 20, 142, 36},    // (100, 10) + offset, 32 x 16; source x 16 to 48 texture pixels
      {170, 44, 182, 72},    // centred at (176, 58), 16 wide and 32 high once turned
      {210, 110, 250, 130},  // (200, 100) + offset, 40 x 20
      {310, 260, 350, 290},  // (300, 250) + offset, 40 x 30
      "scene_display_type_0.png",
  };
  SKIF::displayType = layout.displayType;
  runScene(layout);
}

TEST_F(FrameState, DisplayType1DoublesTheLayoutButNotTheScene) {
  // 1000 x 700: the origin offset is (20, 30); the display's centre (500, 350).
  const Layout layout = {
      1000,
      700,
      1,
      {530, 320, 570, 360},  // the 3D view is not doubled
      {40, 50, 104, 114},    // (20, 20) + offset, 64 x 64
      {220, 50, 284, 82},    // (200, 20) + offset, 64 x 32
      {338, 96, 366, 156},   // centred at (352, 126), 32 wide and 64 high once turned
      {420, 230, 500, 270},  // (400, 200) + offset, 80 x 40
      {620, 530, 700, 590},  // (600, 500) + offset, 80 x 60
      "scene_display_type_1.png",
  };
  SKIF::displayType = layout.displayType;
  runScene(layout);
}

}  // namespace
