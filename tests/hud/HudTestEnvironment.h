#pragma once

// The HUD's test fixture: the host bridge started at a display size (so the
// display type, the 3D context and the text view are the real ones, the
// texts recorded by the host of tests/ui/FakeTextHost.h), a state manager,
// the fixture files in a fresh folder that the host reports, and the hunt
// of HudScene.h. Frames are drawn between a reset and an update of the text
// view, with the stand-in's record cleared first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/HostEntry.h"
#include "tests/hud/HudScene.h"
#include "tests/ui/FakeTextHost.h"

namespace hudtest {

using uitest::HostText;

// The lines of a frame's draws that hold a part ("src 80,408 56x56", say).
inline std::vector<std::string> withPart(const std::vector<std::string>& frame,
                                         const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : frame) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

class HudTest : public ::testing::Test, public HudScene {
 protected:
  virtual int displayWidth() const { return 480; }
  virtual int displayHeight() const { return 320; }
  // Tests that write their own animation tables do so before the HUD reads
  // them (in prepare()).
  virtual void prepare() {}

  void SetUp() override {
    ASSERT_EQ(mceTest_liveObjects(-1), 0) << "objects left by an earlier test";
    mceTest_resetInvalidHandles();
    char pattern[] = "/tmp/sk-hud-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    resources_ = root_ + "/res/";
    testsupport::makeFolders(root_ + "/save/");
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder((root_ + "/save/").c_str()));
    host_.resourcePath = resources_;
    ASSERT_TRUE(writeFixtures(resources_));
    prepare();
    PlayerDataManager::m_bTutorialFlag = false;
    PlayerDataManager::m_bFinishFirstTutorial = true;
    PlayerDataManager::m_bExtraMode = false;
    PlayerDataManager::m_iBattleMonsterID = 0;
    start(displayWidth(), displayHeight());
  }

  void TearDown() override {
    stop();
    testsupport::removeTree(root_);
    EXPECT_EQ(mceTest_liveObjects(-1), 0) << "objects still alive at the end of the test";
    EXPECT_EQ(mceTest_invalidHandles(), 0u) << mceTest_lastInvalidCall();
  }

  void writeResource(const std::string& name, std::vector<uint8_t> bytes) {
    ASSERT_TRUE(HudScene::writeResource(resources_, name, std::move(bytes))) << name;
  }
  void writeAnimation(int slot, const std::string& description) {
    ASSERT_TRUE(HudScene::writeAnimation(resources_, slot, description)) << description;
  }
  const std::string& resourceFolder() const { return resources_; }
  void removeResource(const std::string& name) { std::remove((resources_ + name).c_str()); }

  void start(int width, int height) {
    Start(width, height, false, width, height);
    states_ = new GameStateManager(ApplicationManager::instance, nullptr, nullptr);
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    ASSERT_TRUE(openHunt());
    mceTest_resetRecord();
    host_.clear();
    huntlog::clear();
    sounds();
  }

  void stop() {
    closeHunt();
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete states_;
    states_ = nullptr;
    Stop();
    delete MCGraphics3D::instance;
    SKIF::displayType = 0;
    SKIF::m_languageID = 0;
  }

  const std::vector<HostText>& texts() const { return host_.texts; }
  void clearHost() { host_.clear(); }

 private:
  uitest::FakeTextHost host_;
  std::string root_;
  std::string resources_;
  GameStateManager* states_ = nullptr;
};

// The same hunt on the doubled display.
class HudTestLarge : public HudTest {
 protected:
  int displayWidth() const override { return 960; }
  int displayHeight() const override { return 640; }
};

}  // namespace hudtest
