/*
 * Lets game code load, play and release sounds without knowing what plays them. readSound fills a
 * slot, the play calls use it as music or as an effect, and release gives it up. Positioned
 * effects also depend on shared state: the listener from setLisner and the distance settings from
 * the setAl calls.
 */
#pragma once

#include "engine/String.h"
#include "engine/graphics/Vector3D.h"
#include "engine/sound/ISoundData.h"

class IFileSystem;

// The sound service every state reaches through getSoundManager(). Sounds are
// named by integer slots that the caller chooses when loading and reuses to
// play and release them.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;

  virtual void initSePorts(int ports) = 0;
  virtual void initSounds(int sounds) = 0;
  virtual int getSePorts() = 0;
  virtual int getSePlayPorts() = 0;
  virtual int getSeFreePorts() = 0;
  virtual int getPortPriority(int port) = 0;
  virtual String getPortdataName(int port) = 0;
  // The four setters take no slot, so a change reaches every positioned effect played later; the
  // getters take one, but Sound answers the same for each.
  virtual void setAlRolloffFactor(float factor) = 0;
  virtual void setAlMaxDistance(float distance) = 0;
  virtual void setAlReferenceDistance(float distance) = 0;
  virtual void setAlDistanceModel(int model) = 0;
  virtual float getAlRolloffFactor(int slot) = 0;
  virtual float getAlMaxDistance(int slot) = 0;
  virtual float getAlReferenceDistance(int slot) = 0;
  virtual int getAlDistanceModel(int slot) = 0;
  virtual void setLoopTimeOffset(float seconds, int slot) = 0;
  virtual float getLoopTimeOffset(int slot) = 0;
  virtual void setMasterVolume(float volume) = 0;
  virtual float getMasterVolume() = 0;
  virtual ISoundData* getSoundData(int slot) = 0;
  virtual int playSE(int slot, int value, bool flag) = 0;
  // Unlike playSE it has no flag; Sound passes the host 0 in its place.
  virtual int playSE3D(int slot, int value, Vector3D* position) = 0;
  virtual int playBGM(int slot, bool flag) = 0;
  virtual bool pushBGM(int slot, bool flag) = 0;
  // Call before playSE3D, which measures the distance from this point.
  virtual void setLisner(Vector3D* listener) = 0;
  virtual int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files,
                        int option) = 0;
  // The overloads differ only in their number of ints, so start and end must be given together.
  virtual int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files,
                        int start, int end, int option) = 0;
  virtual void onLoop() = 0;
  virtual int getMsTime() = 0;
  virtual void stopBGM() = 0;
  virtual void stopSE() = 0;
  virtual int getElapsedTime(int slot) = 0;
  virtual void release(int slot, int option) = 0;
  virtual int getOffset(int slot) = 0;
  virtual void setOffset(int slot, int offset) = 0;
  virtual void onSuspend() = 0;
  virtual void onResume() = 0;
  virtual void initialize() = 0;
  virtual bool isPlayingSE() = 0;
  // In Sound this is the slot last passed to playBGM or pushBGM.
  virtual int getNowBgmIndex() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
};
