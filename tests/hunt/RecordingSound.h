#pragma once

// A sound service that records the positioned plays the hunt's cue layer
// makes and the plain sound effects (the JVM tests check what reaches the
// host; this lane has no host). Every other operation answers nothing.

#include <vector>

#include "engine/graphics/Vector3D.h"
#include "engine/sound/ISoundManager.h"

class RecordingSound : public ISoundManager {
 public:
  struct Play {
    int slot;
    int value;
    Vector3D source;    // as passed
    Vector3D listener;  // the listener vector as it read at the play
  };

  // A sound effect played where it is heard everywhere.
  struct Cue {
    int slot;
    int value;
  };

  std::vector<Play> plays;
  std::vector<Cue> cues;
  Vector3D* listener = nullptr;  // the vector setLisner was given

  int playSE3D(int slot, int value, Vector3D* position) override {
    plays.push_back(Play{slot, value, *position, listener != nullptr ? *listener : Vector3D{}});
    return 0;
  }
  void setLisner(Vector3D* l) override { listener = l; }

  void initSePorts(int) override {}
  void initSounds(int) override {}
  int getSePorts() override { return 0; }
  int getSePlayPorts() override { return 0; }
  int getSeFreePorts() override { return 0; }
  int getPortPriority(int) override { return 0; }
  String getPortdataName(int) override { return String(); }
  void setAlRolloffFactor(float) override {}
  void setAlMaxDistance(float) override {}
  void setAlReferenceDistance(float) override {}
  void setAlDistanceModel(int) override {}
  float getAlRolloffFactor(int) override { return 0.0f; }
  float getAlMaxDistance(int) override { return 0.0f; }
  float getAlReferenceDistance(int) override { return 0.0f; }
  int getAlDistanceModel(int) override { return 0; }
  void setLoopTimeOffset(float, int) override {}
  float getLoopTimeOffset(int) override { return 0.0f; }
  void setMasterVolume(float) override {}
  float getMasterVolume() override { return 0.0f; }
  ISoundData* getSoundData(int) override { return nullptr; }
  int playSE(int slot, int value, bool) override {
    cues.push_back(Cue{slot, value});
    return 0;
  }
  int playBGM(int, bool) override { return 0; }
  bool pushBGM(int, bool) override { return false; }
  int readSound(int, String, ISoundData::eFileType, IFileSystem*, int) override { return 0; }
  int readSound(int, String, ISoundData::eFileType, IFileSystem*, int, int, int) override {
    return 0;
  }
  void onLoop() override {}
  int getMsTime() override { return 0; }
  void stopBGM() override {}
  void stopSE() override {}
  int getElapsedTime(int) override { return 0; }
  void release(int, int) override {}
  int getOffset(int) override { return 0; }
  void setOffset(int, int) override {}
  void onSuspend() override {}
  void onResume() override {}
  void initialize() override {}
  bool isPlayingSE() override { return false; }
  int getNowBgmIndex() override { return 0; }
  void pause() override {}
  void resume() override {}
};
