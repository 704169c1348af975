#pragma once

// One device of a co-op hunt in a test: the monster tests' world (hunters,
// a co-op monster, effect pool, HUD), the co-op manager on a transport the
// caller gives (the fake link, or the real ad-hoc transport in the JVM), the
// statics a device keeps (swapped in around each of its calls), and the
// hunt's clock. frame() runs one hunt frame in the hunt's co-op order:
// records in and applied, the own hunter's move, the monster's frame, the
// own record out, the effects, the clock.
#include <functional>
#include <string>
#include <vector>

#include "hunt/SKNetworkManager.h"
#include "tests/hunt/net/NetDevice.h"
#include "tests/monsters/MonsterWorld.h"

namespace nettest {

// The monster tests' world over files the owner writes and reads.
class CoopHuntWorld : public monstertest::MonsterWorld {
 public:
  using Writer = std::function<void(const std::string&, std::vector<uint8_t>)>;
  using Files = std::function<IFileSystem*()>;
  CoopHuntWorld(Writer writer, Files files) : m_writer(writer), m_files(files) {}
  void writeResource(const std::string& name, std::vector<uint8_t> bytes) override {
    m_writer(name, std::move(bytes));
  }
  IFileSystem* files() override { return m_files(); }

 private:
  Writer m_writer;
  Files m_files;
};

class CoopHuntDevice {
 public:
  static constexpr float kTick = 4.0f;  // hundredths of the clock a frame

  CoopHuntDevice(INetworkManager* transport, int slot, CoopHuntWorld::Writer writer,
                 CoopHuntWorld::Files files);
  ~CoopHuntDevice();

  CoopHuntDevice(const CoopHuntDevice&) = delete;
  CoopHuntDevice& operator=(const CoopHuntDevice&) = delete;

  // The world, a co-op monster, the hunters of the peers (slot i is
  // peerIds[i]; the others stay hidden), each 150 of 150 hit points.
  void setUp(const std::vector<std::string>& peerIds);
  void tearDown();

  // One hunt frame; move, when given, is the own hunter's part of it.
  void frame(const std::function<void(CoopHuntDevice&)>& move = nullptr);

  template <typename F>
  auto run(F f) -> decltype(f()) {
    return statics.run(f);
  }

  Monster* monster() { return world.monster; }
  Player* hunter(int i) { return world.hunters[i]; }
  Player* own() { return world.hunters[slot]; }
  // The clock in hundredths, as the peers compare it.
  float clock() const { return hundredths + seconds * 100 + minutes * 6000; }
  int visibleEffects();

  const int slot;  // (the statics hold it only outside run)
  DeviceStatics statics;
  SKNetworkManager manager;
  CoopHuntWorld world;
  int minutes = 3;
  int seconds = 0;
  float hundredths = 0.0f;

 private:
  // The hunt's loader for a co-op hunt: the co-op flag before the
  // monster's set-up, which doubles its life.
  void makeCoopMonster();
  void tickClock();
};

}  // namespace nettest
