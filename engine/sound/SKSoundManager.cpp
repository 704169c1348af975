/*
 * Chooses the sound service call by cue number and passes it on, holding nothing but the borrowed
 * manager pointer. The service's return values are dropped, so a caller does not learn here that a
 * load or a play failed.
 */
#include "engine/sound/SKSoundManager.h"

#include "engine/app/GameStateManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/sound/ISoundManager.h"

namespace {

// Follows the chain from the game state manager to the localisation and gives null at the first
// missing link; the load is still requested then, with a null file system.
IFileSystem* localisationFileSystem() {
  if (GameStateManager::instance == nullptr) return nullptr;
  IApplicationManager* application = GameStateManager::instance->getApplicationManager();
  if (application == nullptr) return nullptr;
  Localize* localize = application->getLocalize();
  return localize != nullptr ? localize->getFileSystem() : nullptr;
}

}  // namespace

void SKSoundManager::setManager(ISoundManager* manager) { m_manager = manager; }

void SKSoundManager::readSound(int cue, String name) {
  if (m_manager == nullptr) return;
  m_manager->readSound(cue, name, ISoundData::eFileTypeWave, localisationFileSystem(), 0);
}

void SKSoundManager::readSoundAif(int cue, String name) {
  if (m_manager == nullptr) return;
  m_manager->readSound(cue, name, ISoundData::eFileTypeAiff, localisationFileSystem(), 0);
}

void SKSoundManager::play(int cue, bool flag, int value) {
  if (m_manager == nullptr) return;
  // Cue 28 goes to playBGM, which has no use for value; cue 29 goes to playSE with both value and
  // flag.
  if (cue <= eSoundIndexLastMusic) {
    m_manager->playBGM(cue, flag);
  } else {
    m_manager->playSE(cue, value, flag);
  }
}

void SKSoundManager::push(int cue, bool flag) {
  if (m_manager == nullptr || cue > eSoundIndexLastMusic) return;
  m_manager->pushBGM(cue, flag);
}

void SKSoundManager::playSE(int cue, int value, Vector3D* position, Vector3D* listener) {
  if (m_manager == nullptr || cue < eSoundIndexFirstEffect) return;
  // The listener goes first because the positioned play measures its distance from it.
  m_manager->setLisner(listener);
  m_manager->playSE3D(cue, value, position);
}

void SKSoundManager::stopBGM() {
  if (m_manager != nullptr) m_manager->stopBGM();
}

void SKSoundManager::pause() {
  if (m_manager != nullptr) m_manager->pause();
}

void SKSoundManager::resume() {
  if (m_manager != nullptr) m_manager->resume();
}

void SKSoundManager::release(int cue) {
  if (m_manager != nullptr) m_manager->release(cue, 0);
}
