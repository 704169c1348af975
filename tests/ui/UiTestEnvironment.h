#pragma once

// A running engine as far as the widgets need one: the host bridge started
// at a display size (so the display type, the touch manager and the 3D
// context are the real ones), a state manager through which the dialogs
// reach the file system, the widgets' textures in a fresh resource folder,
// the options in a chosen language, and the test host of FakeTextHost.h.
// A screen's drawing context (`screen`) holds the button sheet in slot 0 and
// the icon sheet in slot 1, as a menu screen would.
//
// Frames are driven as the host drives them: touches through the touch
// entries, loop() for the touch update, and drawFrame() bracketing a draw
// between a reset and an update of the text view, with the stand-in's
// record cleared first so that each frame's draws can be read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/host/HostEntry.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchHandlers.h"
#include "engine/input/TouchManager.h"
#include "platform/mce/mce_inspect.h"
#include "tests/support/TestFolders.h"
#include "tests/ui/FakeTextHost.h"
#include "tests/ui/RecordedRects.h"
#include "tests/ui/UiSheets.h"

namespace uitest {

using testsupport::makeFolders;
using testsupport::removeTree;

// The textures are painted once per program, into a resource folder that
// every test reads and none writes; it goes when the program ends.
inline const std::string& sharedResourceFolder() {
  static const std::string folder =
      testsupport::programFolder("sk-ui-res", [](const std::string& path) {
        makeFolders(path + "skarnh/Texture/");
        return uisheet::writeSheets(path, 0.5f);
      });
  return folder;
}

class UiTest : public ::testing::Test {
 protected:
  // The display a test starts with; a test may restart at another size.
  virtual int displayWidth() const { return 480; }
  virtual int displayHeight() const { return 320; }

  void SetUp() override {
    char pattern[] = "/tmp/sk-ui-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    host_.resourcePath = sharedResourceFolder();
    ASSERT_FALSE(host_.resourcePath.empty());
    makeFolders(root_ + "/save/");
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder((root_ + "/save/").c_str()));
    start(displayWidth(), displayHeight());
  }

  void TearDown() override {
    stop();
    removeTree(root_);
  }

  // The engine started at a display size, with the options in English.
  void start(int width, int height) {
    Start(width, height, false, width, height);
    states_ = new GameStateManager(ApplicationManager::instance, nullptr, nullptr);
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    PlayerDataManager::m_iVersion = 4;
    screen = new GraphicsMC();
    screen->initTextures(2);
    IFileSystem* files = ApplicationManager::instance->getLocalize()->getFileSystem();
    ASSERT_EQ(screen->readTexture(0, "skarnh/Texture/UI-03", files), 0);
    ASSERT_EQ(screen->readTexture(1, "skarnh/Texture/icons", files), 0);
    mceTest_resetRecord();
    host_.clear();
  }

  // Widgets made by the test must be gone before this.
  void stop() {
    delete screen;
    screen = nullptr;
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete states_;
    states_ = nullptr;
    Stop();
    delete MCGraphics3D::instance;
    SKIF::displayType = 0;
    SKIF::m_languageID = 0;
  }

  void setLanguage(int language) { OptionData::getInstance()->setLanguage(language); }

  // ---- Touches and frames ----

  void touchBegin(int x, int y, int id = 0) { AndroidTouchesBeganHandler(x, y, id); }
  void touchEnd(int x, int y, int id = 0) { AndroidTouchesEndedHandler(x, y, id); }
  // One frame of logic: the touch manager moves on, as at the top of every loop.
  void loop() { RunningLoop(); }
  // A tap: the finger goes down before one loop and up before the next.
  void tapAndLoop(int x, int y) {
    touchBegin(x, y);
    loop();
    touchEnd(x, y);
  }
  TouchManager* touches() { return ApplicationManager::instance->getTouchManager(); }

  // One frame of drawing, as the state manager brackets a screen's draw.
  void drawFrame(const std::function<void()>& draw) {
    mceTest_resetRecord();
    SKIF::resetString2DView();
    screen->drawBegin();
    mceTest_resetRecord();  // the viewport set-up is not the widgets'
    draw();
    screen->drawEnd();
    SKIF::update2DView();
  }

  // The rectangles drawn since the last reset of the record.
  std::vector<Drawn> drawn() const { return recordedRects(); }
  const std::vector<HostText>& texts() const { return host_.texts; }
  const std::vector<std::string>& measured() const { return host_.measured; }
  void clearHost() { host_.clear(); }

  // The stand-in's serial of the texture in a slot of a context.
  static uint32_t serialOf(GraphicsMC* graphics, int slot) {
    return textureSerialOf(graphics, slot);
  }

  static int width(const std::string& text, int size) {
    return FakeTextHost::desktopWidth(text, size);
  }

  GraphicsMC* screen = nullptr;

 private:
  FakeTextHost host_;
  std::string root_;
  GameStateManager* states_ = nullptr;
};

// The library's colour number of r, g, b, a.
inline uint32_t abgr(int r, int g, int b, int a) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

}  // namespace uitest
