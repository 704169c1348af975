// The sound service's own state, and the hunt's cue layer routing to it.
// (What reaches the host is checked through the desktop host in the JVM.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/AndroidNative.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplication.h"
#include "engine/files/Localize.h"
#include "engine/sound/IVibeManager.h"
#include "engine/sound/SKSoundManager.h"
#include "engine/sound/Sound.h"
#include "tests/support/IdleTestApplication.h"

// This program runs the frame with an application that builds nothing, so
// that it tests the frame alone whatever the game's application does.
IApplication* createAppilcation() { return new IdleTestApplication(); }

namespace {

using Lines = std::vector<std::string>;

// The distance getters take an index but the setters do not: there is one value for all, whichever
// index is asked. Defaults are read at 3 and the new values at 0 to show that neither is tied to
// an index. The default model, 0xD002, is inverse distance with clamping.
TEST(Sound, StartsSilentWithTheDefaultDistanceModel) {
  Sound sound;
  EXPECT_EQ(sound.getMasterVolume(), 0.0f);
  EXPECT_EQ(sound.getAlMaxDistance(3), 9.0f);
  EXPECT_EQ(sound.getAlRolloffFactor(3), 1.25f);
  EXPECT_EQ(sound.getAlReferenceDistance(3), 1.8f);
  EXPECT_EQ(sound.getAlDistanceModel(3), 0xD002);
  EXPECT_EQ(sound.getNowBgmIndex(), 0);
  sound.setAlMaxDistance(20.0f);
  sound.setAlRolloffFactor(2.0f);
  sound.setAlReferenceDistance(0.5f);
  sound.setAlDistanceModel(0xD005);
  EXPECT_EQ(sound.getAlMaxDistance(0), 20.0f);
  EXPECT_EQ(sound.getAlRolloffFactor(0), 2.0f);
  EXPECT_EQ(sound.getAlReferenceDistance(0), 0.5f);
  EXPECT_EQ(sound.getAlDistanceModel(0), 0xD005);
  sound.setMasterVolume(0.8f);  // without a host only the value stays
  EXPECT_EQ(sound.getMasterVolume(), 0.8f);
}

// The index records the request, not its success. pushBGM fails here for want of a host, yet the
// slot moves from 12 to 7, so getNowBgmIndex does not prove that music is sounding.
TEST(Sound, KeepsTheMusicSlotItWasLastAskedToPlay) {
  Sound sound;
  sound.playBGM(12, true);
  EXPECT_EQ(sound.getNowBgmIndex(), 12);
  EXPECT_FALSE(sound.pushBGM(7, false)) << "no host answered";
  EXPECT_EQ(sound.getNowBgmIndex(), 7);
}

// Two answers are not plain zeros: the port name is the text "0", not an empty string, and
// isPlayingSE is true even though nothing plays. Code that waits for effects to finish must not
// rely on the latter turning false.
TEST(Sound, AnswersWhatThisPlatformLeavesToTheHost) {
  Sound sound;
  EXPECT_EQ(sound.getSePorts(), 0);
  EXPECT_EQ(sound.getSePlayPorts(), 0);
  EXPECT_EQ(sound.getSeFreePorts(), 0);
  EXPECT_EQ(sound.getPortPriority(1), 0);
  EXPECT_TRUE(sound.getPortdataName(1) == "0");
  EXPECT_EQ(sound.getLoopTimeOffset(1), 0.0f);
  EXPECT_EQ(sound.getMsTime(), 0);
  EXPECT_EQ(sound.getElapsedTime(1), 0);
  EXPECT_EQ(sound.getOffset(1), 0);
  EXPECT_EQ(sound.getSoundData(1), nullptr);
  EXPECT_TRUE(sound.isPlayingSE());
  EXPECT_EQ(sound.readSound(1, String("x"), ISoundData::eFileTypeAac, nullptr, 0), 0);
  EXPECT_EQ(sound.playSE(1, 0, false), 0);
  EXPECT_EQ(sound.playSE3D(1, 0, nullptr), 0) << "no listener and no position: the origin";
}

// A sound service that writes down what the cue layer asks of it.
class RecordingSound : public Sound {
 public:
  // One line per call in the order received, as name and arguments with spaces between;
  // std::to_string writes a bool as 1 or 0.
  Lines calls;
  // Starts as a non-null marker that is never dereferenced, so that a null file system passed to
  // readSound would still show as a change.
  IFileSystem* lastFiles = reinterpret_cast<IFileSystem*>(1);

  // Does not pass the call on to Sound, so getNowBgmIndex does not follow the music played through
  // this double.
  int playBGM(int slot, bool flag) override {
    calls.push_back("playBGM " + std::to_string(slot) + " " + std::to_string(flag));
    return 1;
  }
  bool pushBGM(int slot, bool flag) override {
    calls.push_back("pushBGM " + std::to_string(slot) + " " + std::to_string(flag));
    return true;
  }
  int playSE(int slot, int value, bool flag) override {
    calls.push_back("playSE " + std::to_string(slot) + " " + std::to_string(value) + " " +
                    std::to_string(flag));
    return 0;
  }
  int playSE3D(int slot, int value, Vector3D* position) override {
    // The cast drops the fraction, giving "300" where std::to_string of a float would give
    // "300.000000". The position is read without a check, so tests must pass one.
    calls.push_back("playSE3D " + std::to_string(slot) + " " + std::to_string(value) + " at " +
                    std::to_string(static_cast<int>(position->x)));
    return 0;
  }
  void setLisner(Vector3D* listener) override {
    calls.push_back("setLisner " + std::to_string(static_cast<int>(listener->x)));
  }
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files,
                int option) override {
    calls.push_back("readSound " + std::to_string(slot) + " " + name.toCharArray() + " type " +
                    std::to_string(type) + " option " + std::to_string(option));
    // Kept apart from the text because an address differs from run to run.
    lastFiles = files;
    return 0;
  }
  void stopBGM() override { calls.push_back("stopBGM"); }
  void pause() override { calls.push_back("pause"); }
  void resume() override { calls.push_back("resume"); }
  void release(int slot, int option) override {
    calls.push_back("release " + std::to_string(slot) + " " + std::to_string(option));
  }
};

// The split lies between slots 28 and 29: up to 28 is music, from 29 on is an effect. Play hands
// music the flag and drops the number, so play(0, false, 5) becomes "playBGM 0 0"; an effect gets
// both, number first. Eleven calls leave ten lines: two are ignored for being on the wrong side,
// and one playSE makes two.
TEST(SKSoundManager, SplitsCuesBetweenMusicAndEffects) {
  RecordingSound sound;
  SKSoundManager cues;
  cues.setManager(&sound);
  // The x values differ so that the log shows which vector went where: 300 must reach playSE3D and
  // 100 setLisner. The listener has to be set first, as the order of the lines checks.
  Vector3D position = {300, 0, 0};
  Vector3D listener = {100, 0, 0};
  cues.play(28, true, 0);
  cues.play(29, false, 200);
  cues.play(0, false, 5);
  cues.push(28, true);
  cues.push(29, true);                       // an effect cue: nothing
  cues.playSE(5, 10, &position, &listener);  // a music cue: nothing
  cues.playSE(35, 40, &position, &listener);
  cues.stopBGM();
  cues.pause();
  cues.resume();
  cues.release(44);
  EXPECT_EQ(sound.calls, (Lines{"playBGM 28 1", "playSE 29 200 0", "playBGM 0 0", "pushBGM 28 1",
                                "setLisner 100", "playSE3D 35 40 at 300", "stopBGM", "pause",
                                "resume", "release 44 0"}));
}

TEST(SKSoundManager, LoadsThroughTheLocalisationsFileSystem) {
  // Must come first, since ApplicationManager::instance is used on the next line and again for the
  // localisation.
  AndroidNativeMain(480, 320, false, 480, 320);
  auto* states = new GameStateManager(ApplicationManager::instance, nullptr, nullptr);
  RecordingSound sound;
  SKSoundManager cues;
  cues.setManager(&sound);
  cues.readSound(28, "iphone_sk_b05");
  EXPECT_EQ(sound.lastFiles, ApplicationManager::instance->getLocalize()->getFileSystem());
  cues.readSoundAif(30, "iphone_sk_s003");
  // The two loaders differ in the file type they pass on, 0 for readSound and 2 for readSoundAif.
  // The names go through unchanged, with no extension added.
  EXPECT_EQ(sound.calls, (Lines{"readSound 28 iphone_sk_b05 type 0 option 0",
                                "readSound 30 iphone_sk_s003 type 2 option 0"}));
  // Built from the application manager, so it goes before AndroidNativeExit, in reverse order of
  // the set-up.
  delete states;
  AndroidNativeExit();
}

// setManager is not called, so each method has to check for a missing manager before using it.
// Slots 3 and 40 take both the music and the effect branch; reaching the end without a crash is
// the test.
TEST(SKSoundManager, DoesNothingWithoutASoundManager) {
  SKSoundManager cues;
  Vector3D position = {0, 0, 0};
  cues.play(3, true, 0);
  cues.play(40, false, 0);
  cues.push(3, true);
  cues.playSE(40, 0, &position, &position);
  cues.readSound(3, "x");
  cues.readSoundAif(40, "y");
  cues.stopBGM();
  cues.pause();
  cues.resume();
  cues.release(3);
  SUCCEED();
}

// The frame count belongs to the base class, but it is update in the derived class that advances
// it.
class CountingVibe : public IVibeManager {
 public:
  int stops = 0;
  void vibrate(int) override {}
  void stop() override { ++stops; }
  void update(IApplicationManager*) override { ++m_frame; }
};

// Switching on what is already on changes nothing: the count stays at 2 and stop is not called.
// Switching off calls stop once and sets the count back to 0.
TEST(IVibeManager, SwitchingOffStopsAndRestartsTheCount) {
  CountingVibe vibe;
  EXPECT_TRUE(vibe.isEnable());
  EXPECT_EQ(vibe.getFrame(), 0);
  vibe.update(nullptr);
  vibe.update(nullptr);
  vibe.setEnable(true);
  EXPECT_EQ(vibe.stops, 0);
  EXPECT_EQ(vibe.getFrame(), 2);
  vibe.setEnable(false);
  EXPECT_EQ(vibe.stops, 1);
  EXPECT_EQ(vibe.getFrame(), 0);
  EXPECT_FALSE(vibe.isEnable());
}

}  // namespace
