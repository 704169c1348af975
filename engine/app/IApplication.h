#pragma once

class IApplicationManager;
class IVibeManager;
class ISoundManager;
class IAdHocNetworkManager;
class IGameCenterNetworkManager;
class INimbaraManager;

// The game's application object, driven by the application frame: built once
// at start, then one loop and one draw per frame, suspended and resumed with
// the host, finalised at stop and deleted with the application manager.
class IApplication {
 public:
  virtual ~IApplication() = default;
  virtual void onInitialize(IApplicationManager* manager) = 0;
  virtual void onLoop(IApplicationManager* manager) = 0;
  virtual void onDraw(IApplicationManager* manager) = 0;
  virtual void onSuspend(IApplicationManager* manager) = 0;
  virtual void onResume(IApplicationManager* manager) = 0;
  virtual void onFinalize(IApplicationManager* manager) = 0;

  // The managers the application owns, in the order in which every game
  // state copies them when it is made; none for a manager it lacks.
  virtual IVibeManager* getVibeManager() { return nullptr; }
  virtual ISoundManager* getSoundManager() { return nullptr; }
  virtual IAdHocNetworkManager* getAdHocNetworkManager() { return nullptr; }
  virtual IGameCenterNetworkManager* getGameCenterNetworkManager() { return nullptr; }
  virtual INimbaraManager* getNimbaraManager() { return nullptr; }
};
