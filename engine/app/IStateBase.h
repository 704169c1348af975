#pragma once

#include "engine/app/IGameState.h"

class GraphicsMC;
class IApplicationManager;
class IVibeManager;
class ISoundManager;
class IAdHocNetworkManager;
class IGameCenterNetworkManager;
class INimbaraManager;
class TouchManager;

// The base of every game state. A state is made with new, finishes its
// construction in its own initialize() and is handed to setNextState of the
// current state; the state manager switches to it after the current frame's
// draw. The application's managers are copied once, when the state is made:
// a state sees exactly the managers that existed when it was constructed.
class IStateBase : public IGameState {
 public:
  IStateBase();
  ~IStateBase() override;

  IStateBase(const IStateBase&) = delete;
  IStateBase& operator=(const IStateBase&) = delete;

  IGameState* getNextState() override;
  void suspend() override;
  void resume() override;
  void setProtect(bool protect) override;
  bool isProtect() override;
  void resetNextState() override;

  virtual IVibeManager* getVibeManager();
  virtual ISoundManager* getSoundManager();
  virtual IAdHocNetworkManager* getAdHocNetworkManager();
  virtual IGameCenterNetworkManager* getGameCenterNetworkManager();
  virtual INimbaraManager* getNimbaraManager();
  // The state's own drawing context.
  virtual GraphicsMC* getGraphicsMC();
  virtual IApplicationManager* getAppManager();
  // The application manager's touch manager, asked anew at every call.
  virtual TouchManager* getTouchManager();
  // Names the successor; the state itself withdraws it, and none stops the
  // state from running without any switch.
  virtual void setNextState(IStateBase* next);

 private:
  bool m_protect = false;
  IStateBase* m_nextState;
  GraphicsMC* m_graphics = nullptr;
  IApplicationManager* m_appManager = nullptr;
  IVibeManager* m_vibeManager = nullptr;
  ISoundManager* m_soundManager = nullptr;
  IAdHocNetworkManager* m_adHocNetworkManager = nullptr;
  IGameCenterNetworkManager* m_gameCenterNetworkManager = nullptr;
  INimbaraManager* m_nimbaraManager = nullptr;
};
