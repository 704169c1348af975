#include "engine/app/IStateBase.h"

#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplication.h"

IStateBase::IStateBase() : m_nextState(this) {
  if (GameStateManager::instance != nullptr) {
    m_appManager = GameStateManager::instance->getApplicationManager();
  }
  IApplication* application = ApplicationManager::instance != nullptr
                                  ? ApplicationManager::instance->getApplication()
                                  : nullptr;
  if (application != nullptr) {
    m_vibeManager = application->getVibeManager();
    m_soundManager = application->getSoundManager();
    m_adHocNetworkManager = application->getAdHocNetworkManager();
    m_gameCenterNetworkManager = application->getGameCenterNetworkManager();
    m_nimbaraManager = application->getNimbaraManager();
  }
  // The state's own drawing context is made here once the drawing context
  // exists; until then a state has none.
}

IStateBase::~IStateBase() {}

IGameState* IStateBase::getNextState() { return m_nextState; }

void IStateBase::suspend() {}

void IStateBase::resume() {}

void IStateBase::setProtect(bool protect) { m_protect = protect; }

bool IStateBase::isProtect() { return m_protect; }

void IStateBase::resetNextState() { m_nextState = this; }

IVibeManager* IStateBase::getVibeManager() { return m_vibeManager; }

ISoundManager* IStateBase::getSoundManager() { return m_soundManager; }

IAdHocNetworkManager* IStateBase::getAdHocNetworkManager() { return m_adHocNetworkManager; }

IGameCenterNetworkManager* IStateBase::getGameCenterNetworkManager() {
  return m_gameCenterNetworkManager;
}

INimbaraManager* IStateBase::getNimbaraManager() { return m_nimbaraManager; }

GraphicsMC* IStateBase::getGraphicsMC() { return m_graphics; }

IApplicationManager* IStateBase::getAppManager() { return m_appManager; }

TouchManager* IStateBase::getTouchManager() {
  IApplicationManager* manager = getAppManager();
  return manager != nullptr ? manager->getTouchManager() : nullptr;
}

void IStateBase::setNextState(IStateBase* next) { m_nextState = next; }
