#pragma once

// A running engine for the menu screens' tests without a JVM: the host
// bridge started at a display size with the test host of FakeTextHost.h
// (the host's text view, recorded), a test application with a recording
// sound manager (and, when a test asks, a game-centre fake) whose state
// manager runs the screen under test, a resource folder of plain textures
// under the names the screens read, and a save folder of its own.
//
// Frames are driven as the host drives them: touches through the touch
// entries between frames, then one loop and one draw. The draw record of
// the 3D engine stand-in is cleared before each draw, so after frame() it
// holds that frame's rectangles; the host's texts are those of the frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/GameFiles.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplication.h"
#include "engine/app/IGameCenterNetworkManager.h"
#include "engine/app/ITwitterManager.h"
#include "engine/files/Bundle.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/host/HostEntry.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchHandlers.h"
#include "menus/StateOptions.h"
#include "platform/mce/mce_inspect.h"
#include "tests/engine/sound/SilentSound.h"
#include "tests/support/TestFolders.h"
#include "tests/ui/FakeTextHost.h"
#include "tests/ui/RecordedRects.h"
#include "tools/fixtures/MceByteWriter.h"
#include "tools/fixtures/MctWriter.h"

namespace menutest {

// Every call the screens make of the sound service, spelled like the call:
// "readSound(7, iphone_sk_s001, 4, 1)", "playSE(8, 0)", "playBGM(1, 1)",
// "stopBGM()", "setMasterVolume(0.75)".
class RecordingSound : public SilentSound {
 public:
  std::vector<std::string> calls;
  int nowBgm = 0;

  void initSePorts(int ports) override { calls.push_back("initSePorts(" + n(ports) + ")"); }
  void initSounds(int sounds) override { calls.push_back("initSounds(" + n(sounds) + ")"); }
  void setMasterVolume(float volume) override {
    master_ = volume;
    calls.push_back("setMasterVolume(" + f(volume) + ")");
  }
  float getMasterVolume() override { return master_; }
  int playSE(int slot, int value, bool flag) override {
    calls.push_back("playSE(" + n(slot) + ", " + n(value) + (flag ? ", true)" : ")"));
    return 0;
  }
  int playBGM(int slot, bool loop) override {
    nowBgm = slot;
    calls.push_back("playBGM(" + n(slot) + ", " + n(loop) + ")");
    return 0;
  }
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem*,
                int option) override {
    calls.push_back("readSound(" + n(slot) + ", " + name.toCharArray() + ", " + n(type) + ", " +
                    n(option) + ")");
    return 0;
  }
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files, int, int,
                int option) override {
    return readSound(slot, name, type, files, option);
  }
  void stopBGM() override { calls.push_back("stopBGM()"); }
  void initialize() override { calls.push_back("initialize()"); }
  bool isPlayingSE() override { return true; }
  int getNowBgmIndex() override { return nowBgm; }
  void pause() override { calls.push_back("pause()"); }
  void resume() override { calls.push_back("resume()"); }

  // The calls since the last take, and forgets them.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }

 private:
  static std::string n(int v) { return std::to_string(v); }
  static std::string f(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
  }
  float master_ = 0.0f;
};

// A game-centre service that records its calls and answers the sign-in
// status it is told.
class FakeGameCenter : public IGameCenterNetworkManager {
 public:
  std::vector<std::string> calls;
  int signInAnswer = 0;

  void startSignIn() override { calls.push_back("startSignIn"); }
  int getSignInStatus(int* status) override {
    calls.push_back("getSignInStatus");
    *status = 7;
    return signInAnswer;
  }
  void reportAchievement(String id, double percent) override {
    char text[64];
    std::snprintf(text, sizeof text, "achievement %s %.1f", id.toCharArray(), percent);
    calls.push_back(text);
  }
  void reportScore(String id, int64_t score) override {
    calls.push_back(std::string("score ") + id.toCharArray() + " " + std::to_string(score));
  }
};

// The application of the menu tests: a state manager given the recording
// sound manager, through which every state made afterwards reaches it. It
// follows the state manager's switches (by the same rule), so that it can
// delete the current state at the end.
class MenuTestApplication : public IApplication {
 public:
  static MenuTestApplication*& instance() {
    static MenuTestApplication* app = nullptr;
    return app;
  }
  MenuTestApplication() { instance() = this; }
  // The social-network manager the next start hands the state manager (the
  // test's; none unless a test sets one before its start).
  static ITwitterManager*& twitterAtStart() {
    static ITwitterManager* twitter = nullptr;
    return twitter;
  }
  ~MenuTestApplication() override {
    deleteCurrent();
    delete states;
    if (instance() == this) instance() = nullptr;
  }

  void onInitialize(IApplicationManager* manager) override {
    states = new GameStateManager(manager, &sound, twitterAtStart());
  }
  void onLoop(IApplicationManager*) override {
    if (states != nullptr) states->loop();
  }
  void onDraw(IApplicationManager*) override {
    if (states == nullptr || current == nullptr) return;
    IGameState* next = current->getNextState();
    states->draw();
    if (next != nullptr && next != current) current = next;
  }
  void onSuspend(IApplicationManager*) override {
    if (states != nullptr) states->suspend();
  }
  void onResume(IApplicationManager*) override {
    if (states != nullptr) states->resume();
  }
  void onFinalize(IApplicationManager*) override {}
  ISoundManager* getSoundManager() override { return &sound; }
  IGameCenterNetworkManager* getGameCenterNetworkManager() override { return gameCenter; }
  IAdHocNetworkManager* getAdHocNetworkManager() override { return adHoc; }

  void push(IGameState* state) {
    current = state;
    states->pushState(state);
  }
  // The current state, and the parent an options screen protects.
  void deleteCurrent() {
    if (current == nullptr) return;
    if (StateOptions* options = dynamic_cast<StateOptions*>(current)) delete options->m_pParent;
    delete current;
    current = nullptr;
  }

  RecordingSound sound;
  FakeGameCenter* gameCenter = nullptr;  // the test's; states made afterwards see it
  IAdHocNetworkManager* adHoc = nullptr;  // likewise
  GameStateManager* states = nullptr;
  IGameState* current = nullptr;
};

// The rectangles of a frame as the stand-in recorded them (RecordedRects.h).
using uitest::Drawn;
using uitest::kBlendAdd;
using uitest::kBlendAlpha;
using uitest::kBlendReplace;

// A texture the engine sees as 1024 a side, stored as 2 x 2 pixels of one
// colour: where only that a slot holds a texture of its own matters.
inline MctTexture plainTexture(uint32_t colour) {
  MctTexture texture;
  texture.width = texture.height = 1024;
  texture.storedWidth = texture.storedHeight = 2;
  texture.pixels.assign(4, colour);
  return texture;
}

// The textures the screens read, each a plain colour (the pictures do not
// matter here, only that each slot holds a texture of its own).
inline const std::vector<std::string>& textureNames() {
  static const std::vector<std::string> names = {
      "skarnh/Texture/map-bg_00", "skarnh/Texture/UI-03",         "skarnh/Texture/UI-02",
      "skarnh/Texture/UI-04",     "skarnh/Texture/item-icon",     "skarnh/Texture/window",
      "skarnh/title/title",       "skarnh/Texture/talvenor-logo", "skarnh/Texture/loading",
      "skarnh/Texture/chr_01",    "skarnh/Texture/window2",       "skarnh/Texture/inst-01",
      "skarnh/Texture/inst-02",   "skarnh/Texture/inst-03",       "skarnh/Texture/inst-04",
      "skarnh/Texture/inst-05",
  };
  return names;
}

inline const std::string& sharedResourceFolder() {
  static const std::string folder =
      testsupport::programFolder("sk-menu-res", [](const std::string& path) {
        testsupport::makeFolders(path + "skarnh/Texture/");
        testsupport::makeFolders(path + "skarnh/title/");
        uint32_t colour = 0xff203040u;
        for (const std::string& name : textureNames()) {
          const MctTexture texture = plainTexture(colour);
          colour += 0x00101010u;
          if (!writeResourceFile(path + name + ".mct", writeMct(texture))) return false;
        }
        return true;
      });
  return folder;
}

class MenuTest : public ::testing::Test {
 protected:
  // The display a test starts with: 480 x 320 (type 0) unless a test
  // says otherwise.
  virtual int displayWidth() const { return 480; }
  virtual int displayHeight() const { return 320; }

  void SetUp() override {
    char pattern[] = "/tmp/sk-menu-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    host_.resourcePath = sharedResourceFolder();
    ASSERT_FALSE(host_.resourcePath.empty());
    testsupport::makeFolders(root_ + "/save/");
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder((root_ + "/save/").c_str()));
    PlayerDataManager::initialize();
    PlayerDataManager::m_iVersion = 3;
    PlayerDataManager::m_bFinishFirstTutorial = true;
    PlayerDataManager::m_iPlayingSound = -1;
    PlayerDataManager::m_bReadSE = false;
    Start(displayWidth(), displayHeight(), false, displayWidth(), displayHeight());
    ASSERT_NE(app(), nullptr);
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    sound().take();
    host_.clear();
  }

  void TearDown() override {
    Stop();
    delete PlayerDataManager::mPlayerDataBundle;
    PlayerDataManager::mPlayerDataBundle = nullptr;
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
    SKIF::displayType = 0;
    SKIF::m_languageID = 0;
    testsupport::removeTree(root_);
  }

  MenuTestApplication* app() { return MenuTestApplication::instance(); }
  RecordingSound& sound() { return app()->sound; }
  int scale() const { return SKIF::displayType == 1 ? 2 : 1; }

  // Starts a screen as the application's first state.
  template <class Screen>
  Screen* push(Screen* screen) {
    app()->push(screen);
    return screen;
  }
  IGameState* current() { return app()->current; }
  // The current screen hands over to another one (drawing once more, as a
  // switch always follows a draw).
  template <class Screen>
  Screen* replaceWith(Screen* next) {
    static_cast<IStateBase*>(current())->setNextState(next);
    RunningDraw();
    return next;
  }

  // ---- Touches (logical coordinates) and frames ----

  void touchBegin(int x, int y, int id = 0) {
    AndroidTouchesBeganHandler(x * scale(), y * scale(), id);
  }
  void touchMove(int x, int y, int id = 0) {
    AndroidTouchesMovedHandler(x * scale(), y * scale(), id);
  }
  void touchEnd(int x, int y, int id = 0) {
    AndroidTouchesEndedHandler(x * scale(), y * scale(), id);
  }
  // In display pixels, as the host passes them.
  void touchBeginRaw(int x, int y, int id = 0) { AndroidTouchesBeganHandler(x, y, id); }
  void touchMoveRaw(int x, int y, int id = 0) { AndroidTouchesMovedHandler(x, y, id); }
  void touchEndRaw(int x, int y, int id = 0) { AndroidTouchesEndedHandler(x, y, id); }
  // One loop and one draw, the draw record and the texts being that frame's.
  void frame() {
    RunningLoop();
    mceTest_resetRecord();
    host_.texts.clear();
    RunningDraw();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A tap: down before this frame, up before the next.
  void tapFrame(int x, int y) {
    touchBegin(x, y);
    frame();
    touchEnd(x, y);
  }

  // The rectangles of the last frame; a fill's texture serial is 0.
  std::vector<Drawn> drawn() const {
    std::vector<Drawn> out = uitest::recordedRects();
    for (Drawn& d : out) {
      if (!d.textured) d.textureSerial = 0;
    }
    return out;
  }
  // The rectangles of the last frame drawn from a slot of a context.
  std::vector<Drawn> drawnFrom(GraphicsMC* graphics, int slot) const {
    const uint32_t serial = serialOf(graphics, slot);
    std::vector<Drawn> out;
    for (const Drawn& d : drawn()) {
      if (serial != 0 && d.textureSerial == serial) out.push_back(d);
    }
    return out;
  }
  // Whether the last frame drew the cell cut from (sx, sy) of a slot of a
  // context; the first such rectangle goes to found when one is given.
  bool drewCellOf(GraphicsMC* graphics, int slot, float sx, float sy,
                  Drawn* found = nullptr) const {
    for (const Drawn& d : drawnFrom(graphics, slot)) {
      if (d.sx == sx && d.sy == sy) {
        if (found != nullptr) *found = d;
        return true;
      }
    }
    return false;
  }
  // The untextured rectangles (fills) of the last frame.
  std::vector<Drawn> fills() const {
    std::vector<Drawn> out;
    for (const Drawn& d : drawn()) {
      if (d.textureSerial == 0) out.push_back(d);
    }
    return out;
  }
  static uint32_t serialOf(GraphicsMC* graphics, int slot) {
    return uitest::textureSerialOf(graphics, slot);
  }
  // The texts of the last frame.
  const std::vector<uitest::HostText>& texts() const { return host_.texts; }
  std::vector<std::string> textStrings() const {
    std::vector<std::string> out;
    for (const uitest::HostText& t : host_.texts) out.push_back(t.text);
    return out;
  }
  // The host's clock in milliseconds, as getCurrentTimeMillis answers it.
  void setHostClock(int64_t millis) { host_.clockMillis = millis; }
  // Every host call since the last clear, by method name.
  const std::vector<std::string>& hostCalls() const { return host_.calls; }
  void clearHost() { host_.clear(); }
  // The test host itself (its editor's script, say).
  uitest::FakeTextHost& host() { return host_; }
  // One frame with the host editor's two answers and what it holds.
  void editorFrame(int first, int second, const std::string& typing,
                   const std::string& final = "") {
    host_.editorStates = {first, second};
    host_.editorTyping = typing;
    host_.editorFinal = final;
    host_.editorCalls.clear();
    frame();
  }
  const std::string& saveFolder() const { return saveFolder_ = root_ + "/save/"; }

  // ---- The saved "playerData.bbf", read back from the disk ----

  // A number; otherwise when the file or the key is missing.
  int savedNumber(const char* key, int otherwise = -12345) const {
    Bundle saved;
    if (!GameFiles::loadBundle(&saved, "playerData.bbf")) return otherwise;
    return saved.getS32(String(key), otherwise);
  }
  // Entry i of an int array (-12345 when missing).
  int savedInt(const char* key, int i) const {
    Bundle saved;
    int size = 0;
    if (!GameFiles::loadBundle(&saved, "playerData.bbf")) return -12345;
    const unsigned char* bytes = saved.getArray(String(key), &size);
    if (bytes == nullptr || 4 * i + 3 >= size) return -12345;
    return static_cast<int>(static_cast<uint32_t>(bytes[4 * i]) |
                            static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
                            static_cast<uint32_t>(bytes[4 * i + 2]) << 16 |
                            static_cast<uint32_t>(bytes[4 * i + 3]) << 24);
  }
  // Entry i of a flag array (-1 when missing).
  int savedFlag(const char* key, int i) const {
    Bundle saved;
    int size = 0;
    if (!GameFiles::loadBundle(&saved, "playerData.bbf")) return -1;
    const unsigned char* bytes = saved.getArray(String(key), &size);
    return bytes != nullptr && i < size ? bytes[i] : -1;
  }

 private:
  uitest::FakeTextHost host_;
  std::string root_;
  mutable std::string saveFolder_;
};

// The same on the doubled display (type 1).
class MenuTestDoubled : public MenuTest {
 protected:
  int displayWidth() const override { return 960; }
  int displayHeight() const override { return 640; }
};

}  // namespace menutest
