// A step of the weapon's script interpreter allocates nothing: every
// allocation of this program is counted while every action of the scripted
// hunt's kind and common scripts runs step by step for the local and the
// computer hunter (its hits landing on the monster, its trails and
// effects taken from the pool, items used, the charge held), and while the
// loops of the whole scripted hunt (tests/weapons/ReplayHunt.h) run, as it
// is recorded and then played back.
#include <gtest/gtest.h>

#include "data/PlayerDataManager.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/graphics/GraphicsMC.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/platform/mce/MceTestSupport.h"
#include "tests/support/CountedAllocations.h"
#include "tests/weapons/ReplayHunt.h"
#include "tests/weapons/WeaponModel.h"
#include "tools/fixtures/McmWriter.h"

namespace {

using replayhunt::ReplayHunt;

// The weapon tests' model with one part, a quad two units wide.
McmModel weaponModel() {
  McmModel m = weapontest::weaponModel(0);
  McmPart part;
  part.userId = 0;
  mcetest::addQuad(m, part, -1, -1, 1, 1, 0, 0);
  m.parts.push_back(part);
  return m;
}

class WeaponAllocation : public gfxtest::GraphicsTest {
 protected:
  void SetUp() override {
    gfxtest::GraphicsTest::SetUp();
    startDisplay(480, 320, 480, 320, 0);
    std::filesystem::create_directories(folder() + "save");
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder((folder() + "save/").c_str()));
    PlayerDataManager::initialize();
    PlayerDataManager::m_iBattlePlayerID = 0;
    PlayerDataManager::m_iReplayDataIndex = 0;
    huntlog::setEnabled(false);
    writeResource("skarnh/we/mcm/we000.mcm", writeMcm(weaponModel()));
    graphics = new GraphicsMC();
    graphics->initFigures(20);
    graphics->initActionTables(10);
    graphics->initTextures(20);
    ASSERT_EQ(graphics->readFigure(7, "skarnh/we/mcm/we000", files()), 0);
    ASSERT_EQ(graphics->readFigure(9, "skarnh/we/mcm/we000", files()), 0);
  }
  void TearDown() override {
    delete graphics;
    graphics = nullptr;
    huntlog::setEnabled(true);
    gfxtest::GraphicsTest::TearDown();
  }
  // Room for every damage call the double keeps, made before the count.
  static void reserveCalls(ReplayHunt* hunt) { hunt->monster().calls.reserve(4096); }
  // The allocations of frame k's loop; the world's events (a hunter put to
  // sleep makes its bubbles by name) and the host's touch entries come
  // before it, uncounted.
  static std::size_t loopCount(ReplayHunt* hunt, int k, const replayhunt::Touches& touches) {
    hunt->world(k);
    hunt->feed(k, touches);
    const std::size_t before = testsupport::allocationCount();
    hunt->loop();
    return testsupport::allocationCount() - before;
  }

  GraphicsMC* graphics = nullptr;
};

TEST_F(WeaponAllocation, EveryActionStepByStep) {
  ReplayHunt hunt(replayhunt::kSeed, false, graphics);
  reserveCalls(&hunt);
  TestWeapon* weapons[2] = {hunt.weapon(), hunt.computerWeapon()};
  Player* owners[2] = {hunt.hunter(), hunt.computer()};
  int landed = 0;
  for (int round = 0; round < 2; ++round) {
    const std::size_t before = testsupport::allocationCount();
    for (int i = 0; i < 2; ++i) {
      for (ByteDataControl* table : {weapons[i]->getScript(), weapons[i]->getCommonScript()}) {
        for (int row = 0; row < table->getRowCount(); ++row) {
          if (table->getNumber(row, 0) != 9000) continue;
          owners[i]->setCurrentAction(table->getNumber(row, 1));
          weapons[i]->swing();
          for (int k = 0; k < 12; ++k) weapons[i]->exeScript(table);
        }
      }
    }
    EXPECT_EQ(testsupport::allocationCount() - before, 0u) << "round " << round;
    landed = static_cast<int>(hunt.monster().calls.size());
  }
  EXPECT_GT(landed, 0) << "hits reached the monster";
}

TEST_F(WeaponAllocation, TheRecordedHuntAndItsPlayback) {
  const replayhunt::Touches recorded = replayhunt::recordedTouches();
  {
    ReplayHunt hunt(replayhunt::kSeed, false, graphics);
    reserveCalls(&hunt);
    std::size_t counted = 0;
    for (int k = 0; k < replayhunt::kFrames; ++k) counted += loopCount(&hunt, k, recorded);
    EXPECT_EQ(counted, 0u) << "recording";
    hunt.weapon()->saveReplayData(replayhunt::kSeed);
  }
  ASSERT_EQ(
      std::rename((folder() + "save/Replay.bbf").c_str(), (folder() + "save/Replay.bbf0").c_str()),
      0);
  const replayhunt::Touches unrelated = replayhunt::unrelatedTouches();
  ReplayHunt hunt(replayhunt::kSeed, true, graphics);
  reserveCalls(&hunt);
  std::size_t counted = 0;
  for (int k = 0; k < replayhunt::kFrames; ++k) counted += loopCount(&hunt, k, unrelated);
  EXPECT_EQ(counted, 0u) << "playback";
}

}  // namespace
