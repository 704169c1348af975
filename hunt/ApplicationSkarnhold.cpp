#include "hunt/ApplicationSkarnhold.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ClassFactory.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IGameCenterNetworkManager.h"
#include "engine/app/INimbaraManager.h"
#include "engine/app/ITwitterManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "engine/sound/ISoundManager.h"
#include "engine/sound/IVibeManager.h"
#include "menus/StateTalvenorLogo.h"

ApplicationSkarnhold* ApplicationSkarnhold::instance = nullptr;

namespace {

// Deletes and clears one owned pointer; an absent one is skipped.
template <class T>
void release(T*& pointer) {
  delete pointer;
  pointer = nullptr;
}

}  // namespace

ApplicationSkarnhold::ApplicationSkarnhold() { instance = this; }

ApplicationSkarnhold::~ApplicationSkarnhold() {
  release(m_vibeManager);
  release(m_soundManager);
  release(m_adHocNetworkManager);
  release(m_gameCenterNetworkManager);
  release(m_nimbaraManager);
  release(m_twitterManager);
  release(m_dataBase);
  // Saves "playerData.bbf", then "DebugFlagData.bbf", through the state
  // manager's application manager: the state manager goes after it.
  release(m_playerData);
  release(m_stateManager);
  if (instance == this) instance = nullptr;
}

void ApplicationSkarnhold::buildGame(IApplicationManager* manager) {
  m_twitterManager = ClassFactory::createTwitterManager();
  m_soundManager = ClassFactory::createSoundManager();
  // From here on GameStateManager::instance exists, which every state needs.
  m_stateManager = new (std::nothrow) GameStateManager(manager, m_soundManager, m_twitterManager);
  m_vibeManager = ClassFactory::createVibeManager();
  m_gameCenterNetworkManager = ClassFactory::createGameCenterNetworkManager();
  m_nimbaraManager = ClassFactory::createNimbaraManager();
  m_dataBase = new (std::nothrow) DataBaseManager();
  // Loads "playerData.bbf" and makes the developer flags, which load theirs.
  m_playerData = new (std::nothrow) PlayerDataManager();
  // Made and loaded here, so the first screen sees the stored language.
  if (OptionData* options = OptionData::getInstance()) options->setLocalizeLanguage();
  for (int category = DataBaseManager::DB_WEAPON; category <= DataBaseManager::DB_MONSTER;
       ++category) {
    DataBaseManager::openDB(category);
  }
}

void ApplicationSkarnhold::onInitialize(IApplicationManager* manager) {
  buildGame(manager);
  if (m_stateManager == nullptr) return;
  // The only push of the system: every later screen follows from the logo.
  StateTalvenorLogo* logo = new (std::nothrow) StateTalvenorLogo();
  if (logo != nullptr) m_stateManager->pushState(logo->initialize());
}

void ApplicationSkarnhold::onLoop(IApplicationManager* manager) {
  if (m_vibeManager != nullptr) m_vibeManager->update(manager);
  if (m_soundManager != nullptr) m_soundManager->onLoop();
  if (m_stateManager != nullptr) m_stateManager->loop();
}

void ApplicationSkarnhold::onDraw(IApplicationManager*) {
  if (m_stateManager != nullptr) m_stateManager->draw();
}

void ApplicationSkarnhold::onSuspend(IApplicationManager*) {
  if (m_stateManager != nullptr) m_stateManager->suspend();
  if (m_soundManager != nullptr) m_soundManager->onSuspend();
}

void ApplicationSkarnhold::onResume(IApplicationManager*) {
  if (m_soundManager != nullptr) m_soundManager->onResume();
  if (m_stateManager != nullptr) m_stateManager->resume();
}

void ApplicationSkarnhold::onFinalize(IApplicationManager*) {}
