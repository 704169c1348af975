#pragma once

// A running engine as far as a hunt needs one, without a host: an
// application manager whose millisecond clock the test sets, a state
// manager, the databases, the progress and the options, the save folder in a
// fresh temporary folder, and the resource folder pointing at the hunt's
// fixture folder (written once per program, every open counted). The
// application behind it lends every state a sound manager that records the
// cue calls (HuntApplication.cpp); the hunt's neighbours are the recording
// doubles of tests/hunt/doubles.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/ApplicationManager.h"
#include "engine/sound/Sound.h"

class DataBaseManager;
class ITwitterManager;
class GameStateManager;
class PlayerDataManager;
class StateAction;

namespace hunttest {

// What the sound manager was asked, one line a call: "readSound(28,
// iphone_sk_b05, wave)", "release(25)", "pushBGM(25, 1)", "playBGM(27, 1)",
// "playSE(30, 0, 0)", ...
std::vector<std::string>& soundLog();
// Whether the test application lends its states the sound manager.
bool& lendSound();
// The host's millisecond clock as the hunt reads it.
int64_t& hostClock();
// The social-network manager the next SetUp hands the state manager (none
// unless a test sets one first).
ITwitterManager*& twitterAtStart();
// How often the file system asked for the resource folder (once per open).
int& folderQueries();

class ClockedManager : public ApplicationManager {
 public:
  ClockedManager(int width, int height) : ApplicationManager(width, height, width, height) {}
  int64_t getTime(eTime) override { return hostClock(); }
};

class HuntTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The hunt as a screen makes it: new, then initialize.
  StateAction* makeHunt();
  void deleteHunt();
  // Frames of the hunt's run until loading has ended (45 frames).
  void loadAll();

  // Points the resource folder elsewhere (a folder of the test's own) until
  // the test ends.
  void useResourceFolder(const std::string& folder);

  std::string savePath(const std::string& name) const { return saves_ + name; }
  bool saveExists(const std::string& name) const;
  const std::string& resources() const;

  StateAction* hunt = nullptr;

 private:
  std::string root_;
  std::string saves_;
  ClockedManager* manager_ = nullptr;
  GameStateManager* states_ = nullptr;
  DataBaseManager* dataBase_ = nullptr;
  PlayerDataManager* progress_ = nullptr;
};

}  // namespace hunttest
