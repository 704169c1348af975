/*
 * Drives the state at the front of the list: loop selects and runs it, draw shows it and
 * afterwards puts its named successor in the same list slot. A state stays current by naming
 * itself as its next state.
 */
#include "engine/app/GameStateManager.h"

#include "engine/app/IGameState.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"

GameStateManager* GameStateManager::instance = nullptr;

GameStateManager::GameStateManager(IApplicationManager* applicationManager,
                                   ISoundManager* soundManager, ITwitterManager* twitterManager)
    : m_current(m_states.end()),
      m_applicationManager(applicationManager),
      m_soundManager(soundManager),
      m_twitterManager(twitterManager) {
  instance = this;
}

GameStateManager::~GameStateManager() {
  // This drops the pointers only.
  m_states.clear();
  m_hasCurrent = false;
  if (instance == this) instance = nullptr;
}

void GameStateManager::pushState(IGameState* state) { m_states.push_back(state); }

// The flag guards the iterator, which must not be dereferenced before a loop has found a state.
IGameState* GameStateManager::currentState() const { return m_hasCurrent ? *m_current : nullptr; }

void GameStateManager::loop() {
  m_hasCurrent = !m_states.empty();
  if (!m_hasCurrent) return;
  m_current = m_states.begin();
  IGameState* state = *m_current;
  // A state that has named a successor skips its run but is still drawn once more before the
  // switch.
  if (state != nullptr && state->getNextState() == state) state->run();
}

void GameStateManager::draw() {
  IGameState* state = currentState();
  if (state == nullptr) return;
  // If a state names its successor during run, this frame's draw switches; if it does so during
  // draw, the switch waits for the next draw.
  IGameState* next = state->getNextState();  // read before drawing
  SKIF::resetString2DView();
  state->draw();
  SKIF::update2DView();
  if (next == state || next == nullptr) return;
  // The old state is still alive here, so the new one can take over data from it.
  next->onStateChange(state);
  *m_current = next;
  if (state->isProtect()) {
    state->resetNextState();  // whoever protected it holds it
  } else {
    delete state;
  }
}

void GameStateManager::suspend() {
  if (IGameState* state = currentState()) state->suspend();
  // The context is released after the state's suspend, and resume goes in the opposite order, so
  // both state calls come while the context is up.
  if (MCGraphics3D* graphics = MCGraphics3D::getInstance()) graphics->suspend();
}

void GameStateManager::resume() {
  if (MCGraphics3D* graphics = MCGraphics3D::getInstance()) graphics->resume();
  if (IGameState* state = currentState()) state->resume();
}

IApplicationManager* GameStateManager::getApplicationManager() { return m_applicationManager; }

ITwitterManager* GameStateManager::getTwitterManager() { return m_twitterManager; }
