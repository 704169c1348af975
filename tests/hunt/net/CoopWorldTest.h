#pragma once

// The world of the tests that apply peers' records: the monster tests'
// world (tests/monsters) with its monster idle, this device in slot 0 of
// three ("AA", "BB", "CC") on a fake transport, every hunter visible with
// 150 of 150 hit points, and the effects the messages make in the lists.
#include <gtest/gtest.h>

#include <memory>

#include "coop/AdHocMatchDataManager.h"
#include "hunt/PlayerState.h"
#include "tests/hunt/net/FakeNetwork.h"
#include "tests/hunt/net/NetBytes.h"
#include "tests/monsters/MonsterTestSupport.h"

namespace nettest {

using Record = SKNetworkManager::SGameRecord;

// The break script of the test's paralysis traps.
constexpr int kTrapScript = 4;

class CoopWorldTest : public monstertest::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // The effects the messages make: the paralysis trap (280, with a break
    // script 4), trap 281 and the power-up 277, besides the world's own.
    writeTable("skarnh/effect_list/effect_info.dat",
               monstertest::effectList(
                   {{574, "ef_break", "ef_break_a", "ef_tex", "ef_scr_574", 0, 100, 6, 0},
                    {280, "ef_break", "NULL", "ef_tex", "ef_scr_trap", 0, 100, 100, 0},
                    {281, "ef_break", "NULL", "ef_tex", "ef_scr_trap", 0, 100, 100, 0},
                    {277, "ef_break", "NULL", "ef_tex", "ef_scr_574", 0, 100, 100, 0}}));
    writeTable("skarnh/script/effect/ef_scr_trap.dat",
               monstertest::signedColumns(6) + "37 30 0 0 0 0\n4 10 0 0 0 0\n");
    makeMonster();
    for (int i = 0; i < 40 && monster->getCurrentScriptID() != 47; ++i) frame();
    ui.initTrapIcon();
    network.reset(new nettest::FakeNetwork(nullptr, "AA"));
    manager.setManager(network.get());
    manager.m_actionUI = &ui;
    manager.m_effectManager = effects;
    manager.setPlayer(hunters[0], "AA");  // this device (slot 0)
    manager.setPlayer(hunters[1], "BB");
    manager.setPlayer(hunters[2], "CC");
    for (int i = 0; i < 4; ++i) {
      hunters[i]->m_iMaxHp = 150;
      hunters[i]->setHp(150);
      hunters[i]->setVisible(true);
      hunters[i]->setEffectManager(effects);
    }
  }
  void TearDown() override {
    AdHocMatchDataManager::initialize();
    MonsterTest::TearDown();
  }

  void receive(const char* sender, const Record& record) {
    Bytes bytes(SKNetworkManager::kRecordSize);
    record.write(bytes.data());
    network->queue(sender, SKNetworkManager::CHANNEL_GAME_DATA, bytes);
  }
  void receive(const char* sender, const Bytes& bytes) {
    network->queue(sender, SKNetworkManager::CHANNEL_GAME_DATA, bytes);
  }
  void apply(Player* partner = nullptr) {
    manager.update();
    manager.updateGameData(monster, hunters[0], &minutes, &seconds, &hundredths, partner);
  }
  // A record that keeps its peer's share at this device's division.
  Record peerRecord() {
    Record r;
    r.hp = 150;
    r.divisionsLeft = monster->m_iDivisionsLeft;
    r.idle = 1;
    return r;
  }
  int visibleEffects() {
    int count = 0;
    for (int i = 0; i < EffectManager::kEffectCount; ++i) {
      if (effects->getEffect(i)->isVisible()) ++count;
    }
    return count;
  }

  std::unique_ptr<nettest::FakeNetwork> network;
  SKNetworkManager manager;
  int minutes = 2;
  int seconds = 30;
  float hundredths = 0.0f;
};

}  // namespace nettest
