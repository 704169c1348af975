// The co-op loopback's test build: two devices in one process, device A on
// the real ad-hoc transport (its frames reach the desktop host's btSend,
// and it takes what the host queues under other addresses), device B on the
// co-op tests' fake transport. The Java side carries the frames between the
// two. Each device keeps its own copy of what lives in statics on a device
// (hunt slot, battle globals, game list, chosen host, hunter's name); every
// action swaps that copy in around the device's calls. The natives of
// org.skengine.test.CoopProbe run on the engine thread between frames:
//
//   setup A_SLOT B_ID B_SLOT   two fresh devices; A's id is the host's address
//   game-list ID...            both game lists (the id "A" is A's address)
//   players ID...              both peer maps, one hunter a slot
//   card DEV ID CODE NAME N*12 a game-list record's code, name and guild card
//   host DEV ID                the host DEV chose to join
//   set DEV KEY=VALUE...       monster, field, level, retry, name
//   DEV stage | list | ready STATE | ready-to ID STATE | standby 0|1
//   DEV receive-stage | receive-ready | receive-list      ("1" or "0")
//   DEV describe               what the device holds
//   to-b HEXFRAME              a frame A sent, handed to B under A's address
//   b-sent                     B's sends since the last call: CHANNEL TO HEX
//   teardown                   both devices freed
//
// DEV is a or b. A hunt of the two, each with the monster tests' world over
// the files written into FOLDER (the host's resource folder):
//
//   hunt-setup FOLDER/         A in slot 0, B ("BB:BB:BB:BB:BB:02") in slot 1
//   hunt DEV [walk] [hit] [pose X Z HEADING]
//                              one hunt frame of the device: its hunter steps
//                              (A +x, B -x) and lands a hit of 90, or stands
//                              where it is told, before its monster's frame
//   hunt-state                 what each device holds of both hunters, the
//                              monster and the clock
//   hunt-teardown              both hunts end
//
// While a hunt runs, to-b and b-sent carry its B's frames.
#include <jni.h>

#include <cstdio>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "data/GameFiles.h"
#include "engine/app/ClassFactory.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IStateBase.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "hunt/ApplicationSkarnhold.h"
#include "hunt/Player.h"
#include "hunt/SKNetworkManager.h"
#include "tests/hunt/net/CoopHuntDevice.h"
#include "tests/hunt/net/NetBytes.h"
#include "tests/hunt/net/NetDevice.h"
#include "tests/hunt/net/NetSnapshot.h"
#include "tests/jvm/native/Probe.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/ResourceScramble.h"

namespace {

using nettest::DeviceStatics;
using nettest::NetDevice;

// Device A: the real transport.
struct RealDevice {
  DeviceStatics statics;
  SKNetworkManager manager;
  std::string id;

  template <typename F>
  auto run(F f) -> decltype(f()) {
    return statics.run(f);
  }
  ~RealDevice() {
    run([] { AdHocMatchDataManager::initialize(); });
  }
};

std::unique_ptr<RealDevice> g_a;
std::unique_ptr<NetDevice> g_b;
std::vector<std::unique_ptr<Player>> g_players;

// The hunt: A on the real transport, B on its own fake one.
std::unique_ptr<nettest::CoopHuntDevice> g_huntA;
std::unique_ptr<nettest::FakeNetwork> g_huntBNet;
std::unique_ptr<nettest::CoopHuntDevice> g_huntB;
std::string g_huntAId;
const char kHuntB[] = "BB:BB:BB:BB:BB:02";

// The fake transport B is on now.
nettest::FakeNetwork* bNetwork() {
  if (g_huntB) return g_huntBNet.get();
  return g_b ? &g_b->net : nullptr;
}
const std::string& aId() { return g_huntB ? g_huntAId : g_a->id; }

std::string bytesText(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

std::vector<uint8_t> textBytes(const std::string& text) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// Runs f on the device's manager with its statics in place.
template <typename F>
std::string onDevice(const std::string& device, F f) {
  if (device == "a" && g_a) return g_a->run([&] { return f(g_a->manager, g_a->id); });
  if (device == "b" && g_b) return g_b->run([&] { return f(g_b->manager, g_b->id()); });
  return "no device " + device;
}

DeviceStatics* staticsOf(const std::string& device) {
  if (device == "a" && g_a) return &g_a->statics;
  if (device == "b" && g_b) return &g_b->statics;
  return nullptr;
}

std::string describe(const std::string& device) {
  if (device == "b" && g_b) return nettest::snapshot(*g_b);
  DeviceStatics* s = staticsOf(device);
  if (s == nullptr) return "no device " + device;
  std::ostringstream out;
  out << "slot " << s->battlePlayerID << " stage " << s->battleMonsterID << "/" << s->battleFieldID
      << "/" << s->battleLevel << "/" << s->battleStageNum << " players " << s->battlePlayerNum
      << " retry " << g_a->manager.m_iRetryFlag << "\n";
  for (const auto* p : s->gamePlayerList) out << "  game " << nettest::describe(*p) << "\n";
  for (const SKNetworkManager::SPlayerMap& e : g_a->manager.m_playerMap) {
    out << "  peer " << e.peerId.toCharArray() << " alive " << e.alive << " seen "
        << int(e.standbySeen) << " visible " << (e.player->isVisible() ? 1 : 0) << "\n";
  }
  return out.str();
}

// The monster tests' world over the host's resource folder.
void writeScrambled(const std::string& folder, const std::string& name,
                    std::vector<uint8_t> bytes) {
  scrambleResource(bytes);
  const std::string path = folder + name;
  testsupport::makeFolders(path.substr(0, path.rfind('/')));
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::string huntState() {
  std::ostringstream out;
  for (nettest::CoopHuntDevice* d : {g_huntA.get(), g_huntB.get()}) {
    out << (d == g_huntA.get() ? "a" : "b") << ":";
    for (int i = 0; i < 2; ++i) {
      Player* p = d->hunter(i);
      out << " hunter" << i << " " << p->getPositionX() << "," << p->getPositionZ() << " hp "
          << p->getHp() << " visible " << p->isVisible();
    }
    Monster* m = d->monster();
    out << " monster " << m->m_iDivisionsLeft << " " << m->m_iAppliedDamage << " script "
        << m->getCurrentScriptID() << " | host " << d->manager.isMonsterHost() << " | clock "
        << d->clock() << "\n";
  }
  return out.str();
}

std::string huntAction(const std::string& verb, std::istringstream& words) {
  if (verb == "hunt-setup") {
    std::string folder;
    words >> folder;
    auto writer = [folder](const std::string& name, std::vector<uint8_t> bytes) {
      writeScrambled(folder, name, std::move(bytes));
    };
    auto files = [] { return GameFiles::getFileSystem(); };
    IAdHocNetworkManager* transport = ClassFactory::createAdHocNetworkManager();
    if (transport == nullptr) return std::string("no transport");
    g_huntAId = transport->getLocalPeerId().toCharArray();
    g_huntA.reset(new nettest::CoopHuntDevice(transport, 0, writer, files));
    g_huntBNet.reset(new nettest::FakeNetwork(nullptr, kHuntB));
    g_huntB.reset(new nettest::CoopHuntDevice(g_huntBNet.get(), 1, writer, files));
    for (nettest::CoopHuntDevice* d : {g_huntA.get(), g_huntB.get()}) d->setUp({g_huntAId, kHuntB});
    g_huntA->own()->setPosition(-20.0f, 0.0f, -60.0f);
    g_huntB->own()->setPosition(20.0f, 0.0f, -60.0f);
    return "hunt a=" + g_huntAId + " b=" + kHuntB;
  }
  if (!g_huntA || !g_huntB) return std::string("no hunt");
  if (verb == "hunt") {
    std::string device, word;
    words >> device;
    nettest::CoopHuntDevice* d = device == "a" ? g_huntA.get() : g_huntB.get();
    bool walk = false, hit = false, pose = false;
    float x = 0.0f, z = 0.0f, heading = 0.0f;
    while (words >> word) {
      if (word == "walk") walk = true;
      if (word == "hit") hit = true;
      if (word == "pose") {
        pose = true;
        words >> x >> z >> heading;
      }
    }
    d->frame([&](nettest::CoopHuntDevice& h) {
      Player* own = h.own();
      if (walk) {
        own->setPosition(own->getPositionX() + (h.slot == 0 ? 0.25f : -0.25f), 0.0f,
                         own->getPositionZ() + 0.1f);
      }
      if (pose) {
        own->setPosition(x, 0.0f, z);
        own->setRotateY(heading);
      }
      if (hit) h.monster()->m_iPendingDamage += 90;
    });
    return std::string("frame");
  }
  if (verb == "hunt-state") return huntState();
  if (verb == "hunt-teardown") {
    for (nettest::CoopHuntDevice* d : {g_huntA.get(), g_huntB.get()}) d->tearDown();
    g_huntA.reset();
    g_huntB.reset();
    g_huntBNet.reset();
    return std::string("hunt torn down");
  }
  return "unknown hunt action " + verb;
}

std::string idOf(const std::string& word) { return word == "A" && g_a ? g_a->id : word; }

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  if (verb == "setup") {
    int aSlot = 0, bSlot = 1;
    std::string bId;
    words >> aSlot >> bId >> bSlot;
    g_players.clear();
    g_a.reset(new RealDevice());
    g_a->manager.setManager(ClassFactory::createAdHocNetworkManager());
    g_a->id = g_a->manager.getManager() != nullptr
                  ? static_cast<IAdHocNetworkManager*>(g_a->manager.getManager())
                        ->getLocalPeerId()
                        .toCharArray()
                  : "";
    g_a->statics.battlePlayerID = aSlot;
    g_b.reset(new NetDevice(nullptr, bId, bSlot));
    return "a=" + g_a->id + " b=" + bId;
  }
  if (verb == "teardown") {
    g_a.reset();
    g_b.reset();
    g_players.clear();
    return "torn down";
  }
  if (verb.rfind("hunt", 0) == 0) return huntAction(verb, words);
  if (verb == "to-b" || verb == "b-sent") {
    nettest::FakeNetwork* net = bNetwork();
    if (net == nullptr) return "no setup";
    if (verb == "b-sent") {
      std::string lines;
      for (const nettest::SentPacket& p : net->sent) {
        lines += std::to_string(p.channel) + " " + p.to + " " + bytesText(p.data) + "\n";
      }
      net->sent.clear();
      return lines;
    }
    std::string hex;
    words >> hex;
    const std::vector<uint8_t> frame = textBytes(hex);
    if (frame.size() < 4) return "short frame";
    const unsigned int channel =
        frame[0] | frame[1] << 8 | frame[2] << 16 | static_cast<unsigned int>(frame[3]) << 24;
    net->queue(aId(), channel, std::vector<uint8_t>(frame.begin() + 4, frame.end()));
    return "queued";
  }
  if (!g_a || !g_b) return "no setup";
  if (verb == "game-list") {
    std::string id;
    while (words >> id) {
      for (DeviceStatics* s : {&g_a->statics, &g_b->statics}) {
        auto* player = new AdHocMatchDataManager::MatchPlayer();
        player->peerId = idOf(id).c_str();
        player->peerState = 4;
        s->gamePlayerList.push_back(player);
      }
    }
    return "game list";
  }
  if (verb == "players") {
    std::string id;
    while (words >> id) {
      for (SKNetworkManager* m : {&g_a->manager, &g_b->manager}) {
        g_players.emplace_back(new Player(WEAPON_TYPE_SWORD));
        g_players.back()->setVisible(true);  // as its initialize leaves it
        m->setPlayer(g_players.back().get(), String(idOf(id).c_str()));
      }
    }
    return "players";
  }
  if (verb == "card") {
    // card DEV ID CODE NAME weapon armour rank title wlevel alevel time y m d h min
    std::string device, id, code, name;
    words >> device >> id >> code >> name;
    DeviceStatics* s = staticsOf(device);
    if (s == nullptr) return "no device " + device;
    for (auto* p : s->gamePlayerList) {
      if (!(p->peerId == idOf(id).c_str())) continue;
      p->sessionCode = code.c_str();
      p->playerName = name.c_str();
      words >> p->weaponId >> p->armorId >> p->hunterRank >> p->titleId >> p->weaponLevel >>
          p->armorLevel >> p->playTime >> p->lastUpdateYear >> p->lastUpdateMonth >>
          p->lastUpdateDay >> p->lastUpdateHour >> p->lastUpdateMinute;
      return "card";
    }
    return "no record " + id;
  }
  if (verb == "host") {
    std::string device, id;
    words >> device >> id;
    if (DeviceStatics* s = staticsOf(device)) s->hostPeerId = idOf(id).c_str();
    return "host " + idOf(id);
  }
  if (verb == "set") {
    std::string device, pair;
    words >> device;
    DeviceStatics* s = staticsOf(device);
    SKNetworkManager* m = device == "a" ? &g_a->manager : &g_b->manager;
    if (s == nullptr) return "no device " + device;
    while (words >> pair) {
      const size_t equals = pair.find('=');
      if (equals == std::string::npos) return "bad pair " + pair;
      const std::string key = pair.substr(0, equals), text = pair.substr(equals + 1);
      if (key == "name") {
        s->myName = text.c_str();
        continue;
      }
      const int value = std::stoi(text);
      if (key == "monster") s->battleMonsterID = value;
      if (key == "field") s->battleFieldID = value;
      if (key == "level") s->battleLevel = value;
      if (key == "retry") m->setRetry(value != 0);
    }
    return "set";
  }
  // The device calls.
  std::string call;
  words >> call;
  if (call == "describe") return describe(verb);
  return onDevice(verb, [&](SKNetworkManager& m, const std::string& own) -> std::string {
    const String ownId(own.c_str());
    if (call == "stage") {
      m.sendStage();
    } else if (call == "list") {
      m.sendPlayerList();
    } else if (call == "ready") {
      int state = 0;
      words >> state;
      m.sendAllReadyState(ownId, static_cast<eReadyState>(state));
    } else if (call == "ready-to") {
      std::string to;
      int state = 0;
      words >> to >> state;
      m.sendReadyState(String(idOf(to).c_str()), ownId, static_cast<eReadyState>(state));
    } else if (call == "standby") {
      int ready = 0;
      words >> ready;
      return m.isStandBy(ready != 0) ? "1" : "0";
    } else if (call == "receive-stage") {
      return m.receiveStage() ? "1" : "0";
    } else if (call == "receive-ready") {
      return m.receiveReadyState(ownId) ? "1" : "0";
    } else if (call == "receive-list") {
      return m.receivePlayerList() ? "1" : "0";
    } else {
      return "unknown call " + call;
    }
    return "done";
  });
}

}  // namespace

namespace {

// The first screen: nothing; the probe drives the devices between frames.
class IdleScreen : public IStateBase {
 public:
  int getClassID() override { return 102; }
  void onStateChange(IGameState*) override {}
  void run() override {}
  void draw() override {}
  void initSound() override {}
};

// The game's managers (the state manager through which files are read, the
// databases, the progress), with an idle first screen.
class CoopJvmApplication : public ApplicationSkarnhold {
 public:
  void onInitialize(IApplicationManager* manager) override {
    buildGame(manager);
    if (getStateManager() != nullptr) getStateManager()->pushState(new IdleScreen());
  }
};

}  // namespace

// The seam: this library's application is the co-op test's.
IApplication* createAppilcation() { return new (std::nothrow) CoopJvmApplication(); }

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_CoopProbe_action(JNIEnv* env, jclass,
                                                                             jstring action) {
  return probe::answer(env, action, &act);
}
