// Two devices through a whole co-op hunt of several hundred frames over the
// fake link, each with its own world (hunters, monster, effect pool, HUD)
// from the monster tests, its own statics swapped in around its frame, and
// the frame in the hunt's co-op order: records in and applied, the own
// hunter's move, the monster's frame, the own record out, the effects. The
// hunters, hit points, the monster's damage and divisions and the clock must
// stay in step; messages make their effects and HUD calls; a silent peer is
// hidden after 100 frames and the monster host re-chosen; the host's idle
// agreement ends an idle phase on both devices.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "data/DataBaseManager.h"
#include "hunt/PlayerState.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/hunt/net/CoopHuntDevice.h"

namespace {

using nettest::CoopHuntDevice;
using nettest::FakeLink;
using nettest::FakeNetwork;

// A device of the hunt: its fake transport on the link, and its hunt.
struct Device {
  Device(FakeLink* link, const std::string& id, int slot, nettest::CoopHuntWorld::Writer writer,
         nettest::CoopHuntWorld::Files files)
      : net(link, id), hunt(&net, slot, writer, files) {}
  FakeNetwork net;
  CoopHuntDevice hunt;
};

class CoopHunt : public gfxtest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    startDisplay(480, 320, 480, 320, 0);
    auto writer = [this](const std::string& name, std::vector<uint8_t> bytes) {
      writeResource(name, std::move(bytes));
    };
    auto fileSystem = [this] { return files(); };
    a.reset(new Device(&link, "AA", 0, writer, fileSystem));
    b.reset(new Device(&link, "BB", 1, writer, fileSystem));
    for (Device* d : {a.get(), b.get()}) d->hunt.setUp({"AA", "BB"});
    // Where the two hunters start.
    A().own()->setPosition(-20.0f, 0.0f, -60.0f);
    B().own()->setPosition(20.0f, 0.0f, -60.0f);
  }
  void TearDown() override {
    for (Device* d : {a.get(), b.get()}) d->hunt.tearDown();
    a.reset();
    b.reset();
    GraphicsTest::TearDown();
  }

  CoopHuntDevice& A() { return a->hunt; }
  CoopHuntDevice& B() { return b->hunt; }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frameNumber;
      A().frame(move);
      B().frame(move);
    }
  }
  // Both devices see the same two hunters and the same monster.
  void expectInStep(const char* when) {
    for (int i = 0; i < 2; ++i) {
      Player* ha = A().hunter(i);
      Player* hb = B().hunter(i);
      EXPECT_EQ(ha->getPositionX(), hb->getPositionX()) << when << " hunter " << i;
      EXPECT_EQ(ha->getPositionZ(), hb->getPositionZ()) << when << " hunter " << i;
      EXPECT_EQ(ha->getHp(), hb->getHp()) << when << " hunter " << i;
    }
    EXPECT_EQ(A().monster()->m_iDivisionsLeft, B().monster()->m_iDivisionsLeft) << when;
    EXPECT_EQ(A().monster()->m_iAppliedDamage, B().monster()->m_iAppliedDamage) << when;
    // A clock taken from a record is a frame old when it arrives: the
    // device that takes the other's runs one frame's tick ahead of it.
    EXPECT_LE(std::abs(A().clock() - B().clock()), CoopHuntDevice::kTick) << when;
  }

  FakeLink link;
  std::unique_ptr<Device> a, b;
  std::function<void(CoopHuntDevice&)> move;
  int frameNumber = 0;
};

TEST_F(CoopHunt, HuntersMonsterAndClockStayInStepThroughAHunt) {
  // B's clock starts two seconds behind; 60 applied records bring it to A's.
  B().seconds = 2;
  B().minutes = 2;
  B().hundredths = 98.0f;
  A().minutes = 2;
  A().seconds = 59;
  A().hundredths = 98.0f;
  // Each device's hunter walks; A's hits land every 10th frame, B's every
  // 15th, each worth 90.
  move = [&](CoopHuntDevice& d) {
    Player* own = d.own();
    const float step = d.slot == 0 ? 0.25f : -0.25f;
    own->setPosition(own->getPositionX() + step, 0.0f, own->getPositionZ() + 0.1f);
    const int every = d.slot == 0 ? 10 : 15;
    if (frameNumber % every == 0) d.monster()->m_iPendingDamage += 90;
    if (frameNumber % 50 == 0) own->setHp(own->getHp() - 3);
  };
  const int divisionsAtStart = A().monster()->m_iDivisionsLeft;
  ASSERT_EQ(divisionsAtStart, B().monster()->m_iDivisionsLeft);
  frames(400);
  move = nullptr;
  frames(2);  // the last records settle
  expectInStep("after 400 frames");
  EXPECT_LT(A().monster()->m_iDivisionsLeft, divisionsAtStart) << "the hits cost divisions";
  EXPECT_EQ(A().own()->getHp(), 150 - 3 * 8);
  EXPECT_EQ(B().hunter(0)->getHp(), 150 - 3 * 8);
  // A's clock came down to B's, which showed less time left.
  EXPECT_EQ(a->net.errorPointersGiven + b->net.errorPointersGiven, 0)
      << "no send asks the transport for an error";
  EXPECT_LT(A().clock(), 2 * 6000 + 3 * 100 - 400 * CoopHuntDevice::kTick + CoopHuntDevice::kTick);
}

TEST_F(CoopHunt, MessagesMakeTheirEffectsAndHudCallsOnThePeer) {
  frames(5);
  // A throws a paralysis trap; B wounds the monster with its element.
  A().run([&] {
    Vector3D at = {{30.0f, 0.0f, -12.0f}};
    A().manager.setSendEffect(SKNetworkManager::MESSAGE_EFFECT_PARALYSIS_TRAP, &at, -1, 0);
  });
  B().hunter(1)->setWeaponElement(Weapon::ELEMENT2_FIRE);
  A().hunter(1)->setWeaponElement(Weapon::ELEMENT2_FIRE);
  B().run([&] { B().manager.setWoundPos(monstertest::kHeadBone, true); });
  const int onA = A().visibleEffects();
  frames(1);  // A's record goes out; B's too
  frames(1);  // and are applied
  EXPECT_TRUE(B().world.ui.m_trapIcons[0].shown) << "A's trap icon on B's map";
  EXPECT_EQ(B().world.ui.m_trapIcons[0].x, 30.0f);
  EXPECT_GT(A().visibleEffects(), onA) << "B's wound shows on A";
  EXPECT_FALSE(A().world.ui.m_trapIcons[1].shown);
}

TEST_F(CoopHunt, ASilentPeerIsHiddenAfter100FramesAndTheMonsterHostChosenAgain) {
  frames(10);
  EXPECT_TRUE(A().manager.isMonsterHost());
  EXPECT_FALSE(B().manager.isMonsterHost());
  a->net.unplugged = true;  // A's records stop reaching B
  frames(99);
  EXPECT_TRUE(B().hunter(0)->isVisible());
  EXPECT_EQ(B().manager.getPlayerMap(0)->alive, 1);
  frames(1);
  EXPECT_FALSE(B().hunter(0)->isVisible()) << "hidden after 100 silent frames";
  EXPECT_EQ(B().manager.getPlayerMap(0)->alive, 0);
  EXPECT_TRUE(B().manager.isMonsterHost()) << "B is the first live slot now";
  // A's records, should they come back, no longer count.
  a->net.unplugged = false;
  A().own()->setPosition(99.0f, 0.0f, 99.0f);
  frames(3);
  EXPECT_NE(B().hunter(0)->getPositionX(), 99.0f);
}

TEST_F(CoopHunt, TheHostsIdleAgreementEndsAnIdlePhaseOnBothDevices) {
  // Both monsters reach their idle script; the host's agreement ends the
  // idle phase there, its monster chooses an action, and B follows it.
  int frame = 0;
  bool followed = false;
  bool agreed = false;
  int chosen = 0;
  for (; frame < 300 && !followed; ++frame) {
    frames(1);
    Monster* ma = A().monster();
    Monster* mb = B().monster();
    if (ma->m_bActionEnd) agreed = true;
    EXPECT_EQ(mb->m_bActionEnd, 0) << "only the host ends the idle phase (frame " << frame << ")";
    const int script = ma->getCurrentScriptID();
    if (script != 0 && script != 36 && script != 47 && mb->getCurrentScriptID() == script) {
      followed = true;
      chosen = script;
    }
  }
  EXPECT_TRUE(followed) << "after " << frame << " frames A runs "
                        << A().monster()->getCurrentScriptID() << ", B "
                        << B().monster()->getCurrentScriptID();
  EXPECT_TRUE(agreed) << "the host's agreement";
  EXPECT_NE(chosen, 0);
}

}  // namespace
