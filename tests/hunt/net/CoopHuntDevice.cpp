// A device of the co-op hunt tests (see CoopHuntDevice.h).
#include "tests/hunt/net/CoopHuntDevice.h"

#include "hunt/EffectManager.h"
#include "hunt/Player.h"

namespace nettest {

// The slot goes into the device's own statics and not into PlayerDataManager, because no swap is
// in force here. The first run() carries it into the globals.
CoopHuntDevice::CoopHuntDevice(INetworkManager* transport, int slot, CoopHuntWorld::Writer writer,
                               CoopHuntWorld::Files files)
    : slot(slot), world(writer, files) {
  statics.battlePlayerID = slot;
  manager.setManager(transport);
}

CoopHuntDevice::~CoopHuntDevice() {
  // initialize() acts on the global roster, so it goes through run() to reach this device's list
  // and host and not those of another device in the process.
  run([] { AdHocMatchDataManager::initialize(); });
}

void CoopHuntDevice::setUp(const std::vector<std::string>& peerIds) {
  run([&] {
    world.setUpWorld();
    // Written again after setUpWorld(), so that the monster's set-up below sees this device's slot
    // whatever the world's set-up left there.
    PlayerDataManager::m_iBattlePlayerID = slot;
    makeCoopMonster();
  });
  world.effects->m_player = own();
  for (int i = 0; i < 4; ++i) {
    Player* hunter = world.hunters[i];
    // With two peer ids, slots 0 and 1 take part; hunters 2 and 3 stay hidden and are not given to
    // the manager.
    const bool taking = i < static_cast<int>(peerIds.size());
    hunter->m_iMaxHp = 150;
    hunter->setHp(150);
    hunter->setNet(true);
    hunter->setVisible(taking);
    hunter->setTeammate(taking && i != slot);
    if (taking) manager.setPlayer(hunter, String(peerIds[i].c_str()));
  }
  manager.m_actionUI = &world.ui;
  manager.m_effectManager = world.effects;
  world.ui.initTrapIcon();
}

void CoopHuntDevice::tearDown() {
  run([&] { world.tearDownWorld(); });
}

void CoopHuntDevice::makeCoopMonster() {
  monstertest::MonsterWorld& w = world;
  w.monster = new monstertest::FixtureMonster();
  Monster* m = w.monster;
  m->m_bCoop = 1;
  m->setGraphics(w.graphics);
  m->m_light0 = w.ambient;
  m->m_light1 = w.directional;
  m->m_fLight0Intensity = 1.0f;
  m->m_fLight1Intensity = 1.0f;
  m->m_random = &w.random;
  m->m_soundManager = &w.cues;
  m->m_camera = &w.camera;
  m->setEffectManager(w.effects);
  m->m_actionUI = &w.ui;
  for (int i = 0; i < 4; ++i) {
    m->setPlayer(w.hunters[i], i);
    w.hunters[i]->setTarget(m);
  }
  w.effects->m_monster = m;
  w.camera.setPlayer(own());
  w.camera.setTarget(m);
  m->initialize();
  m->initializeEffectList();
  m->initializeSoundList();
}

void CoopHuntDevice::frame(const std::function<void(CoopHuntDevice&)>& move) {
  run([&] {
    manager.update();
    // The clock goes in by address so that a peer's can replace it. The send below passes the
    // result by value, before tickClock() takes this frame's hundredths off.
    manager.updateGameData(monster(), own(), &minutes, &seconds, &hundredths, nullptr);
    if (move) move(*this);
    monster()->motion();
    manager.sendGameData(own(), monster(), minutes, seconds, hundredths, nullptr);
    world.effects->motion();
    tickClock();
  });
}

// The clock counts down once the fight is on.
void CoopHuntDevice::tickClock() {
  if (!monster()->m_bSlot30Flag) return;
  // From 3:00:00 one frame gives -4 hundredths, which becomes 96 with a second borrowed; the
  // seconds fall to -1, become 59 and borrow a minute: 2:59:96.
  hundredths -= kTick;
  if (hundredths < 0.0f) {
    hundredths += 100.0f;
    if (--seconds < 0) {
      seconds = 59;
      if (minutes > 0) --minutes;
    }
  }
}

int CoopHuntDevice::visibleEffects() {
  int count = 0;
  for (int i = 0; i < EffectManager::kEffectCount; ++i) {
    if (world.effects->getEffect(i)->isVisible()) ++count;
  }
  return count;
}

}  // namespace nettest
