#pragma once

#include <cstdint>

#include "engine/sound/ISoundManager.h"

// The sound service of this platform. The host loads, mixes and plays every
// sound; Sound forwards by slot, scales every play by the master volume, and
// works out the volume of positioned effects itself from the listener with
// the OpenAL distance models. Until the master volume is first set it is 0,
// so everything plays silent.
class Sound : public ISoundManager {
 public:
  Sound();
  ~Sound() override = default;

  void initSePorts(int ports) override;
  void initSounds(int sounds) override;
  int getSePorts() override;
  int getSePlayPorts() override;
  int getSeFreePorts() override;
  int getPortPriority(int port) override;
  String getPortdataName(int port) override;
  void setAlRolloffFactor(float factor) override;
  void setAlMaxDistance(float distance) override;
  void setAlReferenceDistance(float distance) override;
  void setAlDistanceModel(int model) override;
  float getAlRolloffFactor(int slot) override;
  float getAlMaxDistance(int slot) override;
  float getAlReferenceDistance(int slot) override;
  int getAlDistanceModel(int slot) override;
  void setLoopTimeOffset(float seconds, int slot) override;
  float getLoopTimeOffset(int slot) override;
  void setMasterVolume(float volume) override;
  float getMasterVolume() override;
  ISoundData* getSoundData(int slot) override;
  int playSE(int slot, int value, bool flag) override;
  // Plays at the master volume scaled by the gain of the effect's horizontal
  // distance from the listener (in hundreds of units).
  int playSE3D(int slot, int value, Vector3D* position) override;
  int playBGM(int slot, bool flag) override;
  bool pushBGM(int slot, bool flag) override;
  // Keeps the caller's vector itself, which must outlive the positioned plays.
  void setLisner(Vector3D* listener) override;
  // The host finds the sound by its name: the file type and the file system
  // are not needed.
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files,
                int option) override;
  // The loop points are not used; the last int goes to the host as with the
  // shorter form.
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files, int start,
                int end, int option) override;
  void onLoop() override;
  int getMsTime() override;
  void stopBGM() override;
  void stopSE() override;
  int getElapsedTime(int slot) override;
  void release(int slot, int option) override;
  int getOffset(int slot) override;
  void setOffset(int slot, int offset) override;
  void onSuspend() override;
  void onResume() override;
  void initialize() override;
  bool isPlayingSE() override;
  int getNowBgmIndex() override;
  void pause() override;
  void resume() override;

 private:
  float m_masterVolume = 0.0f;
  Vector3D* m_listener = nullptr;
  float m_maxDistance = 9.0f;
  float m_rolloffFactor = 1.25f;
  float m_referenceDistance = 1.8f;
  int32_t m_distanceModel = 0xD002;  // inverse distance, clamped
  int32_t m_currentBgm = 0;
};
