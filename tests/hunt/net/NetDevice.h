#pragma once

// One device of a co-op test: its transport on the shared link, its
// manager, and its own copy of what lives in statics on a real device (this
// device's hunt slot, the battle globals, the match roster's game list and
// chosen host). run() swaps the copy in around the device's calls, so two
// or more devices share one process; the product code reads the statics as
// it would on a device.
#include <list>
#include <string>
#include <utility>

#include "coop/AdHocMatchDataManager.h"
#include "data/PlayerDataManager.h"
#include "hunt/SKNetworkManager.h"
#include "tests/hunt/net/FakeNetwork.h"

namespace nettest {

struct DeviceStatics {
  int battlePlayerID = 0;
  int battleMonsterID = 0;
  int battleFieldID = 0;
  int battleLevel = 0;
  int battleStageNum = 0;
  int battlePlayerNum = 0;
  std::list<AdHocMatchDataManager::MatchPlayer*> gamePlayerList;
  String hostPeerId;
  String myName;  // the hunter's name the own guild card takes

  void swapWithGlobals() {
    using PDM = PlayerDataManager;
    using Roster = AdHocMatchDataManager;
    std::swap(battlePlayerID, PDM::m_iBattlePlayerID);
    std::swap(battleMonsterID, PDM::m_iBattleMonsterID);
    std::swap(battleFieldID, PDM::m_iBattleFieldID);
    std::swap(battleLevel, PDM::m_iBattleLevel);
    std::swap(battleStageNum, PDM::m_iBattleStageNum);
    std::swap(battlePlayerNum, PDM::m_iBattlePlayerNum);
    gamePlayerList.swap(Roster::m_gamePlayerList);
    std::swap(hostPeerId, Roster::m_hostPeerId);
    std::swap(myName, PDM::m_sMyName);
  }

  // Runs f with these statics in place of the globals.
  template <typename F>
  auto run(F f) -> decltype(f()) {
    struct Scope {
      DeviceStatics* s;
      explicit Scope(DeviceStatics* statics) : s(statics) { s->swapWithGlobals(); }
      ~Scope() { s->swapWithGlobals(); }
    } scope(this);
    return f();
  }
};

class NetDevice {
 public:
  NetDevice(FakeLink* link, const std::string& id, int slot) : net(link, id) {
    statics.battlePlayerID = slot;
    manager.setManager(&net);
  }
  ~NetDevice() {
    run([] { AdHocMatchDataManager::initialize(); });
  }

  NetDevice(const NetDevice&) = delete;
  NetDevice& operator=(const NetDevice&) = delete;

  // Runs f with this device's statics in place.
  template <typename F>
  auto run(F f) -> decltype(f()) {
    return statics.run(f);
  }

  // A game-list record for this device's roster (which owns it).
  AdHocMatchDataManager::MatchPlayer* addGamePlayer(const std::string& peerId) {
    auto* player = new AdHocMatchDataManager::MatchPlayer();
    player->peerId = String(peerId.c_str());
    player->peerState = 4;
    statics.gamePlayerList.push_back(player);
    return player;
  }
  AdHocMatchDataManager::MatchPlayer* gamePlayer(const std::string& peerId) {
    return run([&] { return AdHocMatchDataManager::getGamePlayer(String(peerId.c_str())); });
  }

  const std::string& id() const { return net.id(); }

  FakeNetwork net;
  SKNetworkManager manager;
  DeviceStatics statics;
};

}  // namespace nettest
