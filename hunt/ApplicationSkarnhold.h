#pragma once

#include "engine/app/IApplication.h"

class DataBaseManager;
class GameStateManager;
class IAdHocNetworkManager;
class IGameCenterNetworkManager;
class INimbaraManager;
class ISoundManager;
class ITwitterManager;
class IVibeManager;
class PlayerDataManager;

// The game's application object: made at start by createAppilcation, it
// builds and owns the game's managers (of which this platform has only the
// sound manager), the state manager, the databases and the saved progress,
// and pushes the first screen. Every state copies its manager pointers from
// it when it is made, so no state can exist before onInitialize has made the
// state manager.
//
// Deleting it at stop saves the progress (with the developer flags) while
// the state manager still exists, then deletes the state manager; the
// current state is not deleted, so no state code runs after the managers
// are gone.
class ApplicationSkarnhold : public IApplication {
 public:
  // The one object, from its constructor to its destructor.
  static ApplicationSkarnhold* instance;

  // Every field none; the game is built by onInitialize.
  ApplicationSkarnhold();
  ~ApplicationSkarnhold() override;

  ApplicationSkarnhold(const ApplicationSkarnhold&) = delete;
  ApplicationSkarnhold& operator=(const ApplicationSkarnhold&) = delete;

  // Builds the game and pushes the boot logo, the only push of the system.
  void onInitialize(IApplicationManager* manager) override;
  // The vibration manager's frame, the sound service's loop, then the state
  // manager's loop; each skipped when it is missing.
  void onLoop(IApplicationManager* manager) override;
  void onDraw(IApplicationManager* manager) override;
  // The state manager's suspend (the current state, then the 3D context),
  // then the sound manager's; the host's sound is paused by the states that
  // want it.
  void onSuspend(IApplicationManager* manager) override;
  void onResume(IApplicationManager* manager) override;
  void onFinalize(IApplicationManager* manager) override;

  IVibeManager* getVibeManager() override { return m_vibeManager; }
  ISoundManager* getSoundManager() override { return m_soundManager; }
  IAdHocNetworkManager* getAdHocNetworkManager() override { return m_adHocNetworkManager; }
  IGameCenterNetworkManager* getGameCenterNetworkManager() override {
    return m_gameCenterNetworkManager;
  }
  INimbaraManager* getNimbaraManager() override { return m_nimbaraManager; }

 protected:
  // Every step of onInitialize before the first screen: the managers, the
  // state manager, the databases, the progress and the options, and the six
  // databases opened. A test application builds the game so and pushes a
  // screen of its own.
  void buildGame(IApplicationManager* manager);
  GameStateManager* getStateManager() const { return m_stateManager; }

 private:
  GameStateManager* m_stateManager = nullptr;
  IVibeManager* m_vibeManager = nullptr;
  ISoundManager* m_soundManager = nullptr;
  // Never requested on this platform, so no co-op match can start.
  IAdHocNetworkManager* m_adHocNetworkManager = nullptr;
  IGameCenterNetworkManager* m_gameCenterNetworkManager = nullptr;
  INimbaraManager* m_nimbaraManager = nullptr;
  ITwitterManager* m_twitterManager = nullptr;
  DataBaseManager* m_dataBase = nullptr;
  PlayerDataManager* m_playerData = nullptr;
};
