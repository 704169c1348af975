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
// DEV is a or b.
#include <jni.h>

#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/ClassFactory.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "hunt/Player.h"
#include "hunt/SKNetworkManager.h"
#include "tests/hunt/net/NetBytes.h"
#include "tests/hunt/net/NetDevice.h"
#include "tests/hunt/net/NetSnapshot.h"
#include "tests/support/IdleTestApplication.h"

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
    struct Scope {
      DeviceStatics* s;
      explicit Scope(DeviceStatics* statics) : s(statics) { s->swapWithGlobals(); }
      ~Scope() { s->swapWithGlobals(); }
    } scope(&statics);
    return f();
  }
  ~RealDevice() {
    run([] { AdHocMatchDataManager::initialize(); });
  }
};

std::unique_ptr<RealDevice> g_a;
std::unique_ptr<NetDevice> g_b;
std::vector<std::unique_ptr<Player>> g_players;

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
  if (verb == "to-b") {
    std::string hex;
    words >> hex;
    const std::vector<uint8_t> frame = textBytes(hex);
    if (frame.size() < 4) return "short frame";
    const unsigned int channel =
        frame[0] | frame[1] << 8 | frame[2] << 16 | static_cast<unsigned int>(frame[3]) << 24;
    g_b->net.queue(g_a->id, channel, std::vector<uint8_t>(frame.begin() + 4, frame.end()));
    return "queued";
  }
  if (verb == "b-sent") {
    std::string lines;
    for (const nettest::SentPacket& p : g_b->net.sent) {
      lines += std::to_string(p.channel) + " " + p.to + " " + bytesText(p.data) + "\n";
    }
    g_b->net.sent.clear();
    return lines;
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

// The seam: this library runs no game; the probe drives the devices.
IApplication* createAppilcation() { return new (std::nothrow) IdleTestApplication(); }

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_CoopProbe_action(JNIEnv* env, jclass,
                                                                             jstring action) {
  const char* chars = env->GetStringUTFChars(action, nullptr);
  if (chars == nullptr) return nullptr;
  const std::string result = act(chars);
  env->ReleaseStringUTFChars(action, chars);
  return env->NewStringUTF(result.c_str());
}
