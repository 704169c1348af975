// One co-op frame of a four-player hunt, on the device of slot 0: the three
// peers' records of the frame taken in (update), applied to their hunters,
// the monster and the clock (updateGameData), and the own record built and
// sent to the three (sendGameData). The transport hands the records over as
// a real one does, one new packet each, and the sends go nowhere. Apart from
// the transport's packets a frame allocates nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/net/INetworkManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/PlayerState.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "tests/hunt/net/FakeNetwork.h"
#include "tests/support/CountedAllocations.h"

namespace {

const char* const kPeers[4] = {"AA", "BB", "CC", "DD"};

// Each frame: one record from each of the three peers.
class FrameTransport : public INetworkManager {
 public:
  bool sendPacketToAll(unsigned int, void*, unsigned int, eSendMode, INetworkError**) override {
    ++sends;
    return true;
  }
  bool sendPacket(unsigned int, String, void*, unsigned int, eSendMode, INetworkError**) override {
    ++sends;
    return true;
  }
  bool popReceivePacketResult(unsigned int type, INetworkPacket** packet) override {
    if (type != SKNetworkManager::CHANNEL_GAME_DATA || next >= 3) return false;
    const std::size_t before = testsupport::allocationCount();
    *packet = new nettest::FakePacket(kPeers[next + 1], type, records[next]);
    packetAllocations += testsupport::allocationCount() - before;
    ++next;
    return true;
  }
  bool popChangePeerStateResult(NetworkPeer**) override { return false; }
  bool popMatchFailedResult(INetworkError**) override { return false; }
  void quitMatch() override {}

  std::vector<uint8_t> records[3];
  int next = 0;
  long sends = 0;
  std::size_t packetAllocations = 0;
};

void BM_CoopFrameFourPlayers(benchmark::State& state) {
  PlayerDataManager::m_iBattlePlayerID = 0;
  SKActionUI ui;
  EffectManager effects;
  Monster monster;
  monster.m_actionUI = &ui;
  monster.setEffectManager(&effects);
  monster.m_iDivisionsLeft = 6;
  FrameTransport transport;
  SKNetworkManager manager;
  manager.setManager(&transport);
  manager.m_actionUI = &ui;
  manager.m_effectManager = &effects;
  Player* players[4];
  for (int i = 0; i < 4; ++i) {
    players[i] = new Player(WEAPON_TYPE_SWORD);
    players[i]->setNumber(i);
    players[i]->m_iMaxHp = 150;
    players[i]->setHp(150);
    players[i]->setVisible(true);
    manager.setPlayer(players[i], kPeers[i]);
  }
  // The peers' records: moving hunters, damage and build-ups, the clock.
  for (int peer = 0; peer < 3; ++peer) {
    SKNetworkManager::SGameRecord r;
    r.hp = 120 - peer;
    r.position[0] = 10.0f * peer;
    r.position[2] = -5.0f;
    r.heading = 45.0f * peer;
    r.actionIndex = 3;
    r.actionTable = 0;
    r.frame = 4.5f;
    r.state = PLAYER_STATE_ATTACK;
    r.pendingDamage = 300 + peer;
    r.divisionsLeft = 6;
    r.pendingPoison = 10;
    r.pendingParalysis = 5;
    for (int k = 0; k < 8; ++k) r.partDamage[k] = k * 10;
    r.idle = 1;
    r.seconds = 30;
    r.minutes = 2;
    r.hundredths = 25.0f;
    transport.records[peer].assign(SKNetworkManager::kRecordSize, 0);
    r.write(transport.records[peer].data());
  }
  int minutes = 2, seconds = 40;
  float hundredths = 0.0f;
  const std::size_t before = testsupport::allocationCount();
  long frames = 0;
  for (auto _ : state) {
    transport.next = 0;
    manager.update();
    manager.updateGameData(&monster, players[0], &minutes, &seconds, &hundredths, nullptr);
    manager.sendGameData(players[0], &monster, minutes, seconds, hundredths, nullptr);
    benchmark::DoNotOptimize(monster.m_iAppliedDamage);
    ++frames;
  }
  const std::size_t allocations =
      testsupport::allocationCount() - before - transport.packetAllocations;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("a frame allocated memory beyond its packets");
  if (transport.sends != 3 * frames) state.SkipWithError("not every peer was sent the record");
  for (Player* player : players) delete player;
}
BENCHMARK(BM_CoopFrameFourPlayers);

}  // namespace
