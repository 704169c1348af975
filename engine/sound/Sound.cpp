/*
 * Turns sound calls into host calls through SKIF, sending the master volume along with each play
 * and, for positioned effects, a gain by distance. setLisner and the setAl settings are kept here
 * and read when playSE3D runs, so they must be set beforehand and do not alter an effect already
 * started. Operations that the host is not asked for do nothing or return a fixed value.
 */
#include "engine/sound/Sound.h"

#include <cmath>

#include "engine/host/SKIF.h"
#include "engine/sound/DistanceGain.h"

Sound::Sound() {}

void Sound::initSePorts(int) {}
void Sound::initSounds(int) {}
int Sound::getSePorts() { return 0; }
int Sound::getSePlayPorts() { return 0; }
int Sound::getSeFreePorts() { return 0; }
int Sound::getPortPriority(int) { return 0; }
String Sound::getPortdataName(int) { return String("0"); }

void Sound::setAlRolloffFactor(float factor) { m_rolloffFactor = factor; }
void Sound::setAlMaxDistance(float distance) { m_maxDistance = distance; }
void Sound::setAlReferenceDistance(float distance) { m_referenceDistance = distance; }
void Sound::setAlDistanceModel(int model) { m_distanceModel = model; }
// One set of distance settings serves all slots, so the slot is ignored.
float Sound::getAlRolloffFactor(int) { return m_rolloffFactor; }
float Sound::getAlMaxDistance(int) { return m_maxDistance; }
float Sound::getAlReferenceDistance(int) { return m_referenceDistance; }
int Sound::getAlDistanceModel(int) { return m_distanceModel; }

void Sound::setLoopTimeOffset(float, int) {}
float Sound::getLoopTimeOffset(int) { return 0.0f; }

// Kept as well as sent to the host, because each later play passes m_masterVolume along.
void Sound::setMasterVolume(float volume) {
  m_masterVolume = volume;
  SKIF::setMasterVolume(volume);
}

float Sound::getMasterVolume() { return m_masterVolume; }

ISoundData* Sound::getSoundData(int) { return nullptr; }

// The 0 returned is fixed and says nothing about whether the host played the effect.
int Sound::playSE(int slot, int value, bool flag) {
  SKIF::PlayJSoundSE(slot, m_masterVolume, value, flag ? 1 : 0);
  return 0;
}

int Sound::playSE3D(int slot, int value, Vector3D* position) {
  // Only the horizontal offset counts; a missing vector stands at the origin.
  const float px = position != nullptr ? position->x : 0.0f;
  const float pz = position != nullptr ? position->z : 0.0f;
  const float lx = m_listener != nullptr ? m_listener->x : 0.0f;
  const float lz = m_listener != nullptr ? m_listener->z : 0.0f;
  const float dx = px - lx;
  const float dz = pz - lz;
  // The distance settings count in hundreds of units: offsets of 300 and 400 give a length of 500,
  // so d is 5.
  const float d = std::sqrt(dx * dx + dz * dz) / 100.0f;
  // With the default settings, d = 5 gives 1.8 / (1.8 + 1.25 * 3.2), about 0.31. Clamping holds
  // the gain at 1 up to d = 1.8 and at about 0.17 from d = 9 on.
  const float gain =
      distanceGain(m_distanceModel, d, m_referenceDistance, m_maxDistance, m_rolloffFactor);
  SKIF::PlayJSoundSE(slot, gain * m_masterVolume, value, 0);
  return 0;
}

int Sound::playBGM(int slot, bool flag) {
  // Recorded before the host answers and left alone by stopBGM, so getNowBgmIndex names the music
  // last asked for, whether or not it is playing.
  m_currentBgm = slot;
  return SKIF::PlayJSoundBGM(slot, m_masterVolume, flag ? 1 : 0, 0);
}

bool Sound::pushBGM(int slot, bool flag) {
  m_currentBgm = slot;
  // The last argument, 1 here and 0 in playBGM, is what tells the host the two requests apart.
  return SKIF::PlayJSoundBGM(slot, m_masterVolume, flag ? 1 : 0, 1) != 0;
}

void Sound::setLisner(Vector3D* listener) { m_listener = listener; }

int Sound::readSound(int slot, String name, ISoundData::eFileType, IFileSystem*, int option) {
  SKIF::readSound(slot, name.toCharArray(), option);
  return 0;
}

int Sound::readSound(int slot, String name, ISoundData::eFileType, IFileSystem*, int, int,
                     int option) {
  SKIF::readSound(slot, name.toCharArray(), option);
  return 0;
}

void Sound::onLoop() { SKIF::onSoundLoop(); }
int Sound::getMsTime() { return 0; }
void Sound::stopBGM() { SKIF::StopJSoundBGM(); }
void Sound::stopSE() {}
int Sound::getElapsedTime(int) { return 0; }
void Sound::release(int slot, int option) { SKIF::releaseSound(slot, option); }
int Sound::getOffset(int) { return 0; }
void Sound::setOffset(int, int) {}
void Sound::onSuspend() {}
void Sound::onResume() {}
void Sound::initialize() {}
bool Sound::isPlayingSE() { return true; }
int Sound::getNowBgmIndex() { return m_currentBgm; }
void Sound::pause() { SKIF::PauseSound(); }
void Sound::resume() { SKIF::ResumeSound(); }
