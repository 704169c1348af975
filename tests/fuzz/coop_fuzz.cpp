// Co-op packets come from other devices: whatever they hold and whoever
// sends them, taking them in must end without a crash, a hang or a
// sanitizer report, and must never grow the peer map or raise a counter
// past its start. The input is a device slot, then packets (channel,
// sender, 16-bit length, payload); a channel byte with its top bit set also
// ends a frame, in which the manager takes in everything queued, applies the
// records to four hunters and a monster and sends its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "coop/AdHocMatchDataManager.h"
#include "data/PlayerDataManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/PlayerState.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "tests/hunt/net/FakeNetwork.h"

namespace {

const char* const kSenders[] = {"AA", "BB", "CC", "DD", "", "ZZ"};
constexpr int kSenderCount = sizeof kSenders / sizeof kSenders[0];

void check(bool holds) {
  if (!holds) __builtin_trap();
}

// The hunt of one device: its hunters, the monster, the clock.
struct Hunt {
  Player* players[4] = {};
  Monster monster;
  int minutes = 2;
  int seconds = 30;
  float hundredths = 50.0f;
};

void frame(SKNetworkManager& manager, Hunt& hunt, bool ready) {
  manager.receiveStage();
  manager.receiveReadyState(String(kSenders[PlayerDataManager::m_iBattlePlayerID]));
  manager.receivePlayerList();
  manager.isStandBy(ready);
  manager.update();
  Player* own = hunt.players[PlayerDataManager::m_iBattlePlayerID];
  Player* partner = hunt.players[(PlayerDataManager::m_iBattlePlayerID + 2) % 4];
  manager.updateGameData(&hunt.monster, own, &hunt.minutes, &hunt.seconds, &hunt.hundredths,
                         ready ? partner : nullptr);
  manager.sendGameData(own, &hunt.monster, hunt.minutes, hunt.seconds, hunt.hundredths,
                       ready ? partner : nullptr);
  check(hunt.seconds >= 0 && hunt.seconds <= 59 && hunt.minutes >= 0);
  check(hunt.monster.m_iAppliedDamage >= 0 && hunt.monster.m_iAppliedPoison >= 0 &&
        hunt.monster.m_iAppliedParalysis >= 0);
  for (Player* player : hunt.players) {
    check(player->getHp() >= 0 && player->getHp() <= player->getMaxHp());
    check(player->getState() >= 0 && player->getState() <= PLAYER_STATE_END_GUARD);
  }
  check(manager.getPlayerCount() == SKNetworkManager::kMaxPlayers);
  for (int i = 0; i < manager.getPlayerCount(); ++i) {
    const SKNetworkManager::SPlayerMap* entry = manager.getPlayerMap(i);
    check(entry->alive <= SKNetworkManager::kAliveFrames);
    check(entry->standby <= SKNetworkManager::kStandbyFrames);
  }
  check(AdHocMatchDataManager::m_gamePlayerList.size() <= 4u + 4u * 64u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1 || size > (1 << 16)) return 0;
  PlayerDataManager::m_iBattlePlayerID = data[0] % 4;
  AdHocMatchDataManager::initialize();
  AdHocMatchDataManager::m_hostPeerId = "AA";
  for (int i = 0; i < 4; ++i) {
    auto* player = new AdHocMatchDataManager::MatchPlayer();
    player->peerId = kSenders[i];
    AdHocMatchDataManager::addGamePlayer(player);
  }

  nettest::FakeNetwork network(nullptr, kSenders[PlayerDataManager::m_iBattlePlayerID]);
  SKNetworkManager manager;
  manager.setManager(&network);
  SKActionUI ui;
  EffectManager effects;
  manager.m_actionUI = &ui;
  manager.m_effectManager = &effects;
  Hunt hunt;
  hunt.monster.m_actionUI = &ui;
  hunt.monster.setEffectManager(&effects);
  hunt.monster.m_iDivisionsLeft = 5;
  hunt.monster.getEffectSlot(0)->id = SKNetworkManager::MESSAGE_EFFECT_PARALYSIS_TRAP;
  hunt.monster.getEffectSlot(1)->id = SKNetworkManager::MESSAGE_EFFECT_REVIVAL;
  for (int i = 0; i < 4; ++i) {
    Player* player = new Player(WEAPON_TYPE_SWORD);
    player->setNumber(i);
    player->setEffectManager(&effects);
    player->m_iMaxHp = 150;
    player->setHp(150);
    player->setVisible(true);
    hunt.players[i] = player;
    manager.setPlayer(player, String(kSenders[i]));
  }

  int frames = 0;
  std::size_t at = 1;
  while (at + 4 <= size && frames < 256) {
    const uint8_t channel = data[at];
    const char* sender = kSenders[data[at + 1] % kSenderCount];
    std::size_t length = data[at + 2] | (static_cast<std::size_t>(data[at + 3]) << 8);
    at += 4;
    if (length > size - at) length = size - at;
    network.queue(sender, channel & 0x07, nettest::Bytes(data + at, data + at + length));
    at += length;
    if (channel & 0x80) {
      frame(manager, hunt, (channel & 0x40) != 0);
      ++frames;
    }
  }
  frame(manager, hunt, true);

  manager.resetPacket();
  for (Player* player : hunt.players) delete player;
  AdHocMatchDataManager::initialize();
  return 0;
}
