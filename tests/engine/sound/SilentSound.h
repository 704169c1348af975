/*
 * Answers each call from a constant and holds no fields, so no call affects a later one: after
 * setMasterVolume(0.8f), getMasterVolume still gives 0. Pointer arguments are not read, so null
 * may be passed for a position, a listener or a file system. The methods do not call one another
 * either, so a derived double that overrides one of them sees just the direct calls to it.
 */
#pragma once

// A sound service that plays nothing and answers nothing: every operation
// does nothing and every question answers zero, false or none. The recording
// doubles of the tests derive from it and override only what they record.

#include "engine/sound/ISoundManager.h"

class SilentSound : public ISoundManager {
 public:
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
  // Null for each index, so code run against this service must cope with a sound that has no data.
  ISoundData* getSoundData(int) override { return nullptr; }
  int playSE(int, int, bool) override { return 0; }
  int playSE3D(int, int, Vector3D*) override { return 0; }
  int playBGM(int, bool) override { return 0; }
  bool pushBGM(int, bool) override { return false; }
  void setLisner(Vector3D*) override {}
  int readSound(int, String, ISoundData::eFileType, IFileSystem*, int) override { return 0; }
  // Both overloads are overridden here. A derived class that overrides just one hides the other
  // from calls made through its own type, though not from calls through ISoundManager.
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
  // Differs from Sound, which answers true without a host; code that waits for effects to end does
  // not wait here.
  bool isPlayingSE() override { return false; }
  int getNowBgmIndex() override { return 0; }
  void pause() override {}
  void resume() override {}
};
