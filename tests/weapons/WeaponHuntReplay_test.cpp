// A scripted hunt (tests/weapons/ReplayHunt.h) recorded from its seed, saved
// as "Replay.bbf", and played back from the slot file with unrelated touches
// fed in: every frame's state line must match. The recording holds every
// kind of decision the checks mean to cover. Each lane writes the digest of
// the hunt's frames into digests/ of its build tree and the recording and
// its last state into replays/; tools/test compares the digests of the two
// lanes and plays the host lane's recording on the 32-bit ARM lane
// (SK_HOST_REPLAY_DIR names the host lane's replays/).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/files/IFileSystem.h"
#include "engine/files/Localize.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCGraphics3D.h"
#include "tests/platform/mce/MceTestSupport.h"
#include "tests/replay/LinesDigest.h"
#include "tests/support/TestFolders.h"
#include "tests/weapons/ReplayHunt.h"
#include "tests/weapons/WeaponModel.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "tools/fixtures/McmWriter.h"

#ifndef SK_DIGEST_DIR
#define SK_DIGEST_DIR "digests"
#endif
#ifndef SK_REPLAY_DIR
#define SK_REPLAY_DIR "replays"
#endif

namespace {

using replayhunt::ReplayHunt;
using weapontest::readFile;
using weapontest::WeaponTest;

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && whole;
}

std::vector<uint8_t> bytesOf(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

class WeaponHuntReplay : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    writeResource("skarnh/we/mcm/we000.mcm", writeMcm(weapontest::weaponModel(2)));
    graphics = new GraphicsMC();
    graphics->initFigures(20);
    graphics->initActionTables(10);
    graphics->initTextures(20);
    IFileSystem* files = manager->getLocalize()->getFileSystem();
    ASSERT_EQ(graphics->readFigure(7, "skarnh/we/mcm/we000", files), 0);
    ASSERT_EQ(graphics->readFigure(9, "skarnh/we/mcm/we000", files), 0);
    PlayerDataManager::m_iReplayDataIndex = 0;
  }
  void TearDown() override {
    hunter.reset();
    delete graphics;
    graphics = nullptr;
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
    WeaponTest::TearDown();
  }

  // The recorded run: its lines, its records kept in the slot file 0.
  std::vector<std::string> record(std::vector<uint8_t>* recording = nullptr) {
    ReplayHunt hunt(replayhunt::kSeed, false, graphics);
    std::vector<std::string> lines = hunt.run(replayhunt::recordedTouches());
    hunt.weapon()->saveReplayData(replayhunt::kSeed);
    const std::vector<uint8_t> bytes = readFile(savePath("Replay.bbf"));
    EXPECT_FALSE(bytes.empty());
    EXPECT_TRUE(writeFile(savePath("Replay.bbf0"), bytes));
    if (recording != nullptr) *recording = bytes;
    return lines;
  }
  std::vector<std::string> playBack() {
    ReplayHunt hunt(replayhunt::kSeed, true, graphics);
    return hunt.run(replayhunt::unrelatedTouches());
  }
  static void expectSameFrames(const std::vector<std::string>& recorded,
                               const std::vector<std::string>& played) {
    ASSERT_EQ(recorded.size(), played.size());
    for (size_t k = 0; k < recorded.size(); ++k) {
      ASSERT_EQ(played[k], recorded[k]) << "frame " << k << ", the first that differs";
    }
  }

  GraphicsMC* graphics = nullptr;
};

TEST_F(WeaponHuntReplay, AHuntPlaysBackFromItsFileFrameByFrame) {
  std::vector<uint8_t> recording;
  const std::vector<std::string> recorded = record(&recording);
  expectSameFrames(recorded, playBack());

  // This lane's digest and recording, for the comparison of the lanes.
  testsupport::makeFolders(SK_DIGEST_DIR);
  testsupport::makeFolders(SK_REPLAY_DIR);
  const std::string folder = SK_DIGEST_DIR;
  const std::string replays = SK_REPLAY_DIR;
  EXPECT_TRUE(
      writeFile(folder + "/weapon-replay-hunt", bytesOf(replayroad::digestOf(recorded) + "\n")));
  EXPECT_TRUE(writeFile(replays + "/weapon-replay-hunt.bbf", recording));
  EXPECT_TRUE(writeFile(replays + "/weapon-replay-hunt.end", bytesOf(recorded.back() + "\n")));
}

TEST_F(WeaponHuntReplay, TheRecordingHoldsEveryKindOfDecision) {
  ReplayHunt hunt(replayhunt::kSeed, false, graphics);
  std::set<int> codes;
  std::set<int> states[2];
  int heldStillFrames = 0;
  int heldStillCharging = 0;
  int runsHeldStill = 0;
  int before = PLAYER_STATE_STOP;
  bool wasStill = false;
  for (int k = 0; k < replayhunt::kFrames; ++k) {
    hunt.frame(k, replayhunt::recordedTouches());
    if (hunt.lastCode() >= 0) codes.insert(hunt.lastCode());
    states[0].insert(hunt.hunter()->getState());
    states[1].insert(hunt.computer()->getState());
    const bool still = hunt.hunter()->isStop();
    if (still) {
      ++heldStillFrames;
      if (hunt.weapon()->isChargeHold()) ++heldStillCharging;
      // Held still stops a run at once: what it stopped ran the frame before.
      if (!wasStill && before == PLAYER_STATE_RUN) ++runsHeldStill;
    }
    wasStill = still;
    before = hunt.hunter()->getState();
  }
  EXPECT_EQ(codes, (std::set<int>{Weapon::TOUCH_CODE_STOP, Weapon::TOUCH_CODE_RUN,
                                  Weapon::TOUCH_CODE_ATTACK, Weapon::TOUCH_CODE_GUARD,
                                  Weapon::TOUCH_CODE_ESCAPE, Weapon::TOUCH_CODE_ITEM}));
  for (int state : {PLAYER_STATE_RUN, PLAYER_STATE_GUARD, PLAYER_STATE_ESCAPE, PLAYER_STATE_ATTACK,
                    PLAYER_STATE_ITEM, PLAYER_STATE_SLEEP, PLAYER_STATE_DAMAGE, PLAYER_STATE_DIE,
                    PLAYER_STATE_REVIVAL}) {
    EXPECT_EQ(states[0].count(state), 1u) << "hunter 0 in state " << state;
  }
  for (int state : {PLAYER_STATE_RUN, PLAYER_STATE_ATTACK, PLAYER_STATE_SLEEP}) {
    EXPECT_EQ(states[1].count(state), 1u) << "the computer hunter in state " << state;
  }
  EXPECT_EQ(heldStillFrames, 36) << "frames 55 to 64, 165 to 180 and 530 to 539";
  EXPECT_GT(heldStillCharging, 0) << "held still while charging";
  EXPECT_EQ(runsHeldStill, 2) << "held still while running, twice";

  // The records: the roll out of a charge (50 + direction 1 with code 4),
  // the refused right item button (code 5 with 1), two skills, the events.
  const uint8_t* code = hunt.weapon()->getCodeRecord();
  const uint8_t* param = hunt.weapon()->getParamRecord();
  bool rollOutOfCharge = false, refusedItem = false, usedItem = false;
  for (int f = 0; f < Weapon::kReplayFrameCount; ++f) {
    if (code[f] == Weapon::TOUCH_CODE_ESCAPE && param[f] == Weapon::kChargeEndParam + 1) {
      rollOutOfCharge = true;
    }
    if (code[f] == Weapon::TOUCH_CODE_ITEM && param[f] == 1) refusedItem = true;
    if (code[f] == Weapon::TOUCH_CODE_ITEM && param[f] == 0) usedItem = true;
  }
  EXPECT_TRUE(rollOutOfCharge);
  EXPECT_TRUE(refusedItem);
  EXPECT_TRUE(usedItem);
  EXPECT_EQ(hunt.hunter()->getSkillPoint(), 4) << "both flicks were skills";
  std::set<int> hunters;
  bool chargeEnd = false;
  const uint8_t* events = hunt.weapon()->getReplayEvents();
  for (int i = 0; i < hunt.weapon()->getReplayEventCount(); ++i) {
    const uint8_t* e = events + i * Weapon::kReplayEventSize;
    if (e[5] == 0) {
      chargeEnd = true;
    } else {
      hunters.insert(e[4]);
    }
  }
  EXPECT_TRUE(chargeEnd) << "the charge lifted while held still";
  EXPECT_EQ(hunters, (std::set<int>{0, 1})) << "both sleepers struggled";
  std::set<int> hitters;
  for (const DamageCall& c : hunt.monster().calls) {
    hitters.insert(c.hunter->getNumber());
  }
  EXPECT_EQ(hitters, (std::set<int>{0, 1}));
}

// The recorded hunt's touches with more for the kinds: taps that chain the
// combo, and a third finger struck out of the raised guard.
replayhunt::Touches kindTouches() {
  replayhunt::Touches t = replayhunt::recordedTouches();
  for (int f : {9, 13, 17}) {
    t.push_back({f, replayhunt::Touch::BEGAN, 240, 160, 3});
    t.push_back({f + 2, replayhunt::Touch::ENDED, 240, 160, 3});
  }
  t.push_back({280, replayhunt::Touch::BEGAN, 240, 200, 2});
  t.push_back({283, replayhunt::Touch::ENDED, 240, 200, 2});
  return t;
}

// The same hunt fought with each kind's real weapon (both hunters), its
// decisions recorded and played back: every frame's state line matches.
TEST_F(WeaponHuntReplay, AFightOfEachKindPlaysBackIdentically) {
  const char* names[] = {"claymore", "sword", "bow", "hammer", "lance", "gunlance", "twosword"};
  testsupport::makeFolders(SK_DIGEST_DIR);
  for (int kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(names[kind]);
    std::vector<std::string> recorded;
    std::set<int> states, actions;
    size_t hunterHits = 0;
    {
      ReplayHunt hunt(replayhunt::kSeed, false, graphics, static_cast<eWeaponType>(kind));
      for (int k = 0; k < replayhunt::kFrames; ++k) {
        hunt.frame(k, kindTouches());
        recorded.push_back(hunt.snapshot());
        states.insert(hunt.hunter()->getState());
        if (hunt.hunter()->getState() == PLAYER_STATE_ATTACK) {
          actions.insert(hunt.hunter()->getCurrentAction());
        }
      }
      for (const DamageCall& c : hunt.monster().calls) {
        if (c.hunter == hunt.hunter()) ++hunterHits;
      }
      hunt.hunterWeapon()->saveReplayData(replayhunt::kSeed);
    }
    EXPECT_GE(actions.size(), 3u)
        << "the hunter fought: a combo, a skill, a charge or a guard attack";
    EXPECT_EQ(states.count(PLAYER_STATE_RUN), 1u);
    EXPECT_GT(hunterHits, 0u) << "and hit";
    ASSERT_TRUE(writeFile(savePath("Replay.bbf0"), readFile(savePath("Replay.bbf"))));
    ReplayHunt playback(replayhunt::kSeed, true, graphics, static_cast<eWeaponType>(kind));
    expectSameFrames(recorded, playback.run(replayhunt::unrelatedTouches()));
    const std::string folder = SK_DIGEST_DIR;
    EXPECT_TRUE(writeFile(folder + "/weapon-replay-hunt-" + names[kind],
                          bytesOf(replayroad::digestOf(recorded) + "\n")));
  }
}

TEST_F(WeaponHuntReplay, AnotherLanesRecordingPlaysBackToItsEnd) {
  const char* folder = std::getenv("SK_HOST_REPLAY_DIR");
  if (folder == nullptr) GTEST_SKIP() << "run by tools/test with the host lane's replays";
  const std::string base = std::string(folder) + "/weapon-replay-hunt";
  const std::vector<uint8_t> recording = readFile(base + ".bbf");
  const std::vector<uint8_t> end = readFile(base + ".end");
  ASSERT_FALSE(recording.empty()) << base << ".bbf";
  ASSERT_FALSE(end.empty()) << base << ".end";
  ASSERT_TRUE(writeFile(savePath("Replay.bbf0"), recording));
  const std::vector<std::string> played = playBack();
  EXPECT_EQ(played.back() + "\n", std::string(end.begin(), end.end()));
}

}  // namespace
