/*
 * Gives every game state its shared parts: the named successor, the protect flag, a drawing
 * context and pointers to the application's managers. The constructor fills the pointers from two
 * singletons, and the getters then only hand them out. A successor equal to the state itself means
 * that no switch is wanted, which is how a new state starts and what resetNextState restores.
 */
#include "engine/app/IStateBase.h"

#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplication.h"
#include "engine/graphics/GraphicsMC.h"

#include <new>

IStateBase::IStateBase() : m_nextState(this) {
  // Either singleton may be absent; the pointers it would have supplied then stay null, so users
  // of the getters must check them.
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
  // The first state's drawing context makes the process's 3D context.
  m_graphics = new (std::nothrow) GraphicsMC();
}

// Only the drawing context is owned. The managers and the successor are borrowed pointers and
// outlive this call untouched.
IStateBase::~IStateBase() { delete m_graphics; }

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
