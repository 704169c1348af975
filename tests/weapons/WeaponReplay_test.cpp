// The replay records: "Replay.bbf" byte for byte against the fixture tool's
// independent writer, the slot files and what a damaged or partial file
// leaves, the replay frame's advance, the playback table (with the mended
// held-still stop, the charge-end mark and the checks on recorded values)
// and the event log (struggle presses, charge ends in held-still frames).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/input/TouchManager.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "tools/fixtures/BundleFixture.h"

namespace {

using weapontest::readFile;
using weapontest::WeaponTest;

// Shared base of the replay tests. The accessors below point straight into the weapon's own record
// arrays, so a test fills or reads a frame in place, and a load shows up through the same
// expressions.
class WeaponReplay : public WeaponTest {
 protected:
  // A failed build is reported with EXPECT because gtest's ASSERT macros return without a value
  // and cannot stand in a function that returns bytes. The caller then goes on with whatever the
  // tool left in the vector.
  std::vector<uint8_t> bundle(const std::string& description) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(buildBundleFile(description, &bytes, &error)) << error;
    return bytes;
  }
  // A save file made by the fixture tool.
  void writeSave(const std::string& name, const std::string& description) {
    // The name carries the slot number as a suffix, so "Replay.bbf3" is slot 3. The ASSERTs below
    // leave only this helper: after a failure the calling test still runs on, without a complete
    // file.
    const std::vector<uint8_t> bytes = bundle(description);
    FILE* file = std::fopen(savePath(name).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
  }
  // Each record has 9,300 entries, so the valid indices are 0 to 9299. A rotation is a four-byte
  // float, which gives its 37,200 bytes; codes and parameters take one byte a frame.
  float* rotations() { return weapon->getRotateRecord(); }
  uint8_t* codes() { return weapon->getCodeRecord(); }
  uint8_t* params() { return weapon->getParamRecord(); }

  // The records of a short hunt: frame 0 a run at 90 degrees, frame 1 the
  // right item button at -45.5 degrees.
  void recordTwoFrames() {
    // The parameter of frame 0 is not set here. Comparing a save with kTwoFrames, which has 00
    // there, therefore holds only while that entry is still 0, as on a fresh weapon.
    rotations()[0] = 90.0f;
    rotations()[1] = -45.5f;
    codes()[0] = Weapon::TOUCH_CODE_RUN;
    codes()[1] = Weapon::TOUCH_CODE_ITEM;
    params()[1] = 1;
  }
};

// 90 = 1.40625 x 2^6: bits 0x42b40000; -45.5 = -1.421875 x 2^5: bits
// 0xc2360000. Little-endian, frame by frame.
const char kTwoFrames[] =
    "int replaySaveDataTable 1234\n"
    "array replaySaveDataRotate 00 00 b4 42 00 00 36 c2 00*37192\n"
    "array replaySaveDataChangeActionData 01 05 00*9298\n"
    "array replaySaveDataParam 00 01 00*9298\n";

// ---- "Replay.bbf" ----

TEST_F(WeaponReplay, TheFileIsTheSeedAndTheThreeRecordsByteForByte) {
  recordTwoFrames();
  weapon->saveReplayData(1234);
  const std::vector<uint8_t> written = readFile(savePath("Replay.bbf"));
  // 2 (the count) + the seed 2 + 19 + 4 + 4 + the rotations 2 + 20 + 4 + 4
  // + 37,200 + the codes 2 + 30 + 4 + 4 + 9,300 + the parameters 2 + 19 +
  // 4 + 4 + 9,300.
  EXPECT_EQ(written.size(), 55930u);
  // Both sides must agree on key order, lengths and padding. In kTwoFrames the eight bytes of the
  // two rotations and 37,192 zeros make 37,200; two bytes and 9,298 zeros make 9,300.
  EXPECT_EQ(written, bundle(kTwoFrames));
}

TEST_F(WeaponReplay, AFreshWeaponWritesZeroRecords) {
  // A negative seed checks that the integer is stored with its sign, and the untouched records
  // check that the full arrays are written even when nothing was recorded.
  weapon->saveReplayData(-7);
  EXPECT_EQ(readFile(savePath("Replay.bbf")),
            bundle("int replaySaveDataTable -7\n"
                   "array replaySaveDataRotate 00*37200\n"
                   "array replaySaveDataChangeActionData 00*9300\n"
                   "array replaySaveDataParam 00*9300\n"));
}

TEST_F(WeaponReplay, WithoutAWriterNothingIsWritten) {
  // A folder where the file would go: no writer can be made.
  ASSERT_EQ(mkdir(savePath("Replay.bbf").c_str(), 0700), 0);
  recordTwoFrames();
  weapon->saveReplayData(1);
  struct stat info;
  // Asking again after the save shows that the folder is still a folder, so the failed save
  // neither removed nor replaced it.
  ASSERT_EQ(stat(savePath("Replay.bbf").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(codes()[0], Weapon::TOUCH_CODE_RUN) << "the records stay";
}

TEST_F(WeaponReplay, TheSlotNamedByTheIndexLoads) {
  writeSave("Replay.bbf3", kTwoFrames);
  // A decoy under the name without a number: all its codes are 6. If the load took this file
  // instead of slot 3, codes()[2] would be 6 and not 0.
  writeSave("Replay.bbf", "array replaySaveDataChangeActionData 06*9300\n");
  PlayerDataManager::m_iReplayDataIndex = 3;
  // Any frame but 0 would do; it makes the reset done by the load visible.
  weapon->setReplayFrame(40);
  weapon->loadReplayData();
  EXPECT_EQ(weapon->getReplayFrame(), 0);
  EXPECT_EQ(rotations()[0], 90.0f);
  EXPECT_EQ(rotations()[1], -45.5f);
  EXPECT_EQ(rotations()[2], 0.0f);
  EXPECT_EQ(codes()[0], Weapon::TOUCH_CODE_RUN);
  EXPECT_EQ(codes()[1], Weapon::TOUCH_CODE_ITEM);
  EXPECT_EQ(codes()[2], 0) << "slot 3, not the plain file";
  EXPECT_EQ(params()[1], 1);
  // The slot has no event key, which loads as an empty log.
  EXPECT_EQ(weapon->getReplayEventCount(), 0);
}

TEST_F(WeaponReplay, AMissingSlotLeavesTheRecordsAndResetsTheFrame) {
  recordTwoFrames();
  // No file of slot 12 exists. The frame must go back to 0 all the same, since playback starts at
  // the first entry whether or not a file was read.
  PlayerDataManager::m_iReplayDataIndex = 12;
  weapon->setReplayFrame(40);
  weapon->loadReplayData();
  EXPECT_EQ(weapon->getReplayFrame(), 0);
  EXPECT_EQ(rotations()[1], -45.5f);
  EXPECT_EQ(codes()[1], Weapon::TOUCH_CODE_ITEM);
}

TEST_F(WeaponReplay, AMissingKeyLeavesItsRecordAndAShortArrayIsZeroFilled) {
  recordTwoFrames();
  // This entry lies past the three parameter bytes stored below, so it tells zero filling (0) from
  // copying just the stored bytes (33 would remain).
  params()[5] = 33;
  // The index is not set here, so the test counts on slot 0 being the current one. The four
  // rotation bytes are 0x3f800000 in little-endian order; they replace 90 with 1.0, and the old
  // -45.5 behind them becomes 0.
  writeSave("Replay.bbf0",
            "int replaySaveDataTable 9\n"
            "array replaySaveDataParam 07 08 09\n"
            "array replaySaveDataRotate 00 00 80 3f\n");  // 1.0
  weapon->loadReplayData();
  EXPECT_EQ(codes()[0], Weapon::TOUCH_CODE_RUN) << "no code key: the codes stay";
  EXPECT_EQ(codes()[1], Weapon::TOUCH_CODE_ITEM);
  EXPECT_EQ(params()[0], 7);
  EXPECT_EQ(params()[1], 8);
  EXPECT_EQ(params()[2], 9);
  EXPECT_EQ(params()[5], 0) << "past the stored bytes: zero";
  EXPECT_EQ(rotations()[0], 1.0f);
  EXPECT_EQ(rotations()[1], 0.0f);
}

TEST_F(WeaponReplay, AnEmptyArrayZeroesItsRecord) {
  recordTwoFrames();
  // The key is present but holds no bytes. That is the shortest short array, so the whole record
  // is cleared, unlike a key that is absent, which leaves its record as it was.
  writeSave("Replay.bbf0", "array replaySaveDataChangeActionData\n");
  weapon->loadReplayData();
  EXPECT_EQ(codes()[0], 0);
  EXPECT_EQ(codes()[1], 0);
  EXPECT_EQ(params()[1], 1) << "the parameters had no key";
}

TEST_F(WeaponReplay, AWeaponWithoutRecordsCopiesNothing) {
  writeSave("Replay.bbf0", kTwoFrames);
  Player other(WEAPON_TYPE_CLAYMORE);
  other.setNumber(1);
  // Declared after its owner, so it is destroyed first and the owner is still there while the
  // weapon goes.
  TestWeapon second;
  second.setOwner(&other);
  second.initialize();
  // The precondition of the test: this weapon of hunter 1 has no record arrays even after
  // initialize(). The load must then skip the copying but still put the frame back to 0.
  ASSERT_EQ(second.getCodeRecord(), nullptr);
  second.setReplayFrame(5);
  second.loadReplayData();
  EXPECT_EQ(second.getReplayFrame(), 0);
  EXPECT_EQ(second.getCodeRecord(), nullptr);
}

TEST_F(WeaponReplay, WhatIsSavedLoadsBack) {
  recordTwoFrames();
  // Index 9299 is the last entry, so the round trip also covers the end of the arrays.
  rotations()[9299] = 1.0e-40f;  // a denormal keeps its bits
  codes()[9299] = Weapon::TOUCH_CODE_GUARD;
  weapon->saveReplayData(5);
  // Saving writes the name without a number while loading reads a numbered slot, so the file has
  // to be renamed before it can be loaded back.
  ASSERT_EQ(std::rename(savePath("Replay.bbf").c_str(), savePath("Replay.bbf2").c_str()), 0);
  recordTwoFrames();
  // The checked entries are cleared first; otherwise the values left from recording would pass the
  // test even if the load copied nothing.
  rotations()[0] = 0.0f;
  rotations()[9299] = 0.0f;
  codes()[9299] = 0;
  PlayerDataManager::m_iReplayDataIndex = 2;
  weapon->loadReplayData();
  EXPECT_EQ(rotations()[0], 90.0f);
  EXPECT_EQ(rotations()[9299], 1.0e-40f);
  EXPECT_EQ(codes()[9299], Weapon::TOUCH_CODE_GUARD);
}

// ---- The replay frame ----

TEST_F(WeaponReplay, TheFrameAdvancesForLiveHunterZeroNeitherHeldStillNorDown) {
  weapon->updateReplayData_rotate();
  EXPECT_EQ(weapon->getReplayFrame(), 1);
  // Each condition is switched on alone and off again before the next, so the frame standing at 1
  // can be put down to that one condition.
  record().stop = true;
  weapon->updateReplayData_rotate();
  EXPECT_EQ(weapon->getReplayFrame(), 1) << "held still";
  record().stop = false;
  hunter->m_bDown = 1;
  weapon->updateReplayData_rotate();
  EXPECT_EQ(weapon->getReplayFrame(), 1) << "down";
  hunter->m_bDown = 0;
  hunter->setNumber(2);
  weapon->updateReplayData_rotate();
  EXPECT_EQ(weapon->getReplayFrame(), 1) << "another hunter";
  hunter->setNumber(0);
  hunter->m_bReplay = 1;
  weapon->updateReplayData_rotate();
  EXPECT_EQ(weapon->getReplayFrame(), 2) << "playback advances alike";
}

TEST_F(WeaponReplay, ALongHuntKeepsOverwritingTheLastEntry) {
  // One short of the last index. The first update reaches 9299 and the second stays there, which
  // keeps later writes inside the 9,300 entries.
  weapon->setReplayFrame(9298);
  weapon->updateReplayData_rotate();
  EXPECT_EQ(weapon->getReplayFrame(), 9299);
  weapon->updateReplayData_rotate();
  EXPECT_EQ(weapon->getReplayFrame(), 9299);
  // From standing, the first run starts the running state and records 12. The second finds the
  // hunter running already and must still write 13 over the same last entry.
  record().state = PLAYER_STATE_STOP;
  weapon->run(12.0f);
  EXPECT_EQ(rotations()[9299], 12.0f);
  weapon->updateReplayData_rotate();
  weapon->run(13.0f);  // already running: the run's rotation is still recorded
  EXPECT_EQ(rotations()[9299], 13.0f);
}

// ---- Playback ----

class WeaponPlayback : public WeaponReplay {
 protected:
  // Button 0 holds item slot 2 with three left and button 1 holds slot 8 with one left, so the
  // slot that gets used tells which button was read from the record.
  void SetUp() override {
    WeaponReplay::SetUp();
    hunter->m_bReplay = 1;
    hud.m_iItemButton[0] = 2;
    hud.m_iItemButton[1] = 8;
    items[2]->m_iCount = 3;
    items[8]->m_iCount = 1;
    record().haveItem = true;
  }
  // The decision of frame 0 from the record.
  int play(int code, int param = 0, float rotation = 0.0f) {
    // Nothing here advances the replay frame, so it stays 0 and a test can call this repeatedly,
    // each time replacing the same entry. The casts keep the low byte, which leaves 200 and 255 as
    // they are.
    codes()[0] = static_cast<uint8_t>(code);
    params()[0] = static_cast<uint8_t>(param);
    rotations()[0] = rotation;
    return weapon->checkTouch();
  }
};

TEST_F(WeaponPlayback, AnItemCodeUsesTheItemOfTheRecordedButton) {
  // Parameter 1 names button 1, whose item is slot 8. That slot number becomes the current action,
  // and the HUD is told that side 1 was pressed.
  EXPECT_EQ(play(Weapon::TOUCH_CODE_ITEM, 1), Weapon::TOUCH_CODE_ITEM);
  EXPECT_EQ(record().state, PLAYER_STATE_ITEM);
  EXPECT_EQ(record().currentAction, 8);
  EXPECT_EQ(hunter->getActionIndex(), 27);
  EXPECT_EQ(hud.m_iItemPressSide, 1);
  EXPECT_EQ(hud.m_iItemPressPhase, 1);
}

TEST_F(WeaponPlayback, AnItemCodeIsRefusedLikeTheLivePress) {
  struct Case {
    int param;
    int count;
    int state;
    const char* what;
  };
  // A parameter from kChargeEndParam (50) up also carries the charge-end mark. 255 without it is
  // 205, which is no button either, so both readings of that byte have to be refused.
  const Case cases[] = {
      {0, 0, PLAYER_STATE_STOP, "none left"},
      {0, 3, PLAYER_STATE_DAMAGE, "knocked back"},
      {2, 3, PLAYER_STATE_STOP, "no button 2"},
      {255, 3, PLAYER_STATE_STOP, "no button 205 under a charge mark either"},
  };
  for (const Case& c : cases) {
    items[2]->m_iCount = c.count;
    record().state = c.state;
    hud.m_iItemPressPhase = 0;
    // The code is returned even when the item is refused; the refusal shows in the unchanged state
    // and in the press phase staying at the 0 set above.
    EXPECT_EQ(play(Weapon::TOUCH_CODE_ITEM, c.param), Weapon::TOUCH_CODE_ITEM) << c.what;
    EXPECT_EQ(record().state, c.state) << c.what;
    EXPECT_EQ(hud.m_iItemPressPhase, 0) << c.what;
  }
}

TEST_F(WeaponPlayback, AnEscapeCodeRollsTheRecordedWay) {
  play(Weapon::TOUCH_CODE_ESCAPE, 1);
  EXPECT_EQ(record().state, PLAYER_STATE_ESCAPE);
  EXPECT_EQ(record().escapeDirection, 1);
  record().state = PLAYER_STATE_STOP;
  play(Weapon::TOUCH_CODE_ESCAPE, 7);
  EXPECT_EQ(record().escapeDirection, 0) << "anything but 1 is 0";
  record().state = PLAYER_STATE_STOP;
  // The stored byte is 50 + 1 = 51. Compared as it stands it would not be 1 and would give
  // direction 0, so the mark has to be taken off before the direction is read.
  play(Weapon::TOUCH_CODE_ESCAPE, Weapon::kChargeEndParam + 1);
  EXPECT_EQ(record().escapeDirection, 1) << "a roll out of a charge: the mark comes off";
  EXPECT_EQ(record().state, PLAYER_STATE_ESCAPE);
}

TEST_F(WeaponPlayback, AGuardCodeGuardsWhenTheKindCan) {
  play(Weapon::TOUCH_CODE_GUARD);
  EXPECT_EQ(record().state, PLAYER_STATE_GUARD);
  EXPECT_EQ(record().guardTime, 1);
  // A second guard code while guarding must not begin the guard anew or count its time; the guard
  // time stays 1.
  play(Weapon::TOUCH_CODE_GUARD);
  EXPECT_EQ(record().guardTime, 1) << "already guarding";
  record().state = PLAYER_STATE_STOP;
  weapon->setCanGuard(false);
  play(Weapon::TOUCH_CODE_GUARD);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP);
  weapon->setCanGuard(true);
  record().runAttack = true;
  play(Weapon::TOUCH_CODE_GUARD);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP) << "running into an attack";
}

TEST_F(WeaponPlayback, AnAttackCodeIsTheKinds) {
  EXPECT_EQ(play(Weapon::TOUCH_CODE_ATTACK, 3), Weapon::TOUCH_CODE_ATTACK);
  EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
  EXPECT_EQ(record().currentAction, 3);
  EXPECT_EQ(weapon->lastStarted, 3);
}

TEST_F(WeaponPlayback, ARunCodeRunsAtTheRecordedRotation) {
  EXPECT_EQ(play(Weapon::TOUCH_CODE_RUN, 0, 212.5f), Weapon::TOUCH_CODE_RUN);
  EXPECT_EQ(record().state, PLAYER_STATE_RUN);
  EXPECT_EQ(record().movementRotate, 212.5f);
  EXPECT_EQ(rotations()[0], 212.5f) << "playback writes no record";
}

TEST_F(WeaponPlayback, ANonFiniteRotationRunsAtZero) {
  const float rotations[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
  for (float r : rotations) {
    record().state = PLAYER_STATE_STOP;
    // A value that is neither the recorded rotation nor 0, so the check below proves that 0 was
    // really written and not just left over.
    record().movementRotate = 77.0f;
    play(Weapon::TOUCH_CODE_RUN, 0, r);
    EXPECT_EQ(record().state, PLAYER_STATE_RUN);
    EXPECT_EQ(record().movementRotate, 0.0f) << r;
  }
}

TEST_F(WeaponPlayback, AStopCodeStopsARunOrAGuard) {
  record().state = PLAYER_STATE_RUN;
  EXPECT_EQ(play(Weapon::TOUCH_CODE_STOP), Weapon::TOUCH_CODE_STOP);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP);
  record().state = PLAYER_STATE_ATTACK;
  EXPECT_EQ(play(Weapon::TOUCH_CODE_STOP), Weapon::TOUCH_CODE_NONE)
      << "live play decided nothing here: it stops only a run or a guard";
  EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
}

TEST_F(WeaponPlayback, OtherCodesDoNothing) {
  const int others[] = {Weapon::TOUCH_CODE_SKILL, 7, 200};
  for (int code : others) {
    // Starting from a run makes a wrong fall-through visible: a code treated as a stop would end
    // it.
    record().state = PLAYER_STATE_RUN;
    EXPECT_EQ(play(code), Weapon::TOUCH_CODE_NONE) << code;
    EXPECT_EQ(record().state, PLAYER_STATE_RUN) << code;
  }
}

TEST_F(WeaponPlayback, HeldStillOnlyTheStopRuleApplies) {
  record().stop = true;
  record().state = PLAYER_STATE_RUN;
  // The recorded escape is ignored in a held-still frame. The run is ended by the stop rule alone,
  // so the result is a stop and not an escape.
  EXPECT_EQ(play(Weapon::TOUCH_CODE_ESCAPE, 1), Weapon::TOUCH_CODE_STOP);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP) << "stopped as live play stops";
  record().state = PLAYER_STATE_ATTACK;
  EXPECT_EQ(play(Weapon::TOUCH_CODE_RUN, 0, 10.0f), Weapon::TOUCH_CODE_NONE);
  EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
}

TEST_F(WeaponPlayback, TheScreenIsNotRead) {
  record().state = PLAYER_STATE_STOP;
  // A real tap is waiting in the touch manager when playback decides. Were it read, an attack
  // would start and startedCount would rise above 0.
  begin(240, 160);
  frame();
  EXPECT_EQ(play(Weapon::TOUCH_CODE_STOP), Weapon::TOUCH_CODE_NONE);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP) << "the tap starts no attack";
  EXPECT_EQ(weapon->startedCount, 0);
}

// ---- The event log ----

class WeaponStruggle : public WeaponReplay {
 protected:
  void SetUp() override {
    WeaponReplay::SetUp();
    other.reset(new Player(WEAPON_TYPE_CLAYMORE));
    // The weapon the player came with is replaced by the recording one. From then on it belongs to
    // the player: TearDown releases just the player and does not delete second itself.
    delete other->m_weapon;
    second = new TestWeapon();
    other->m_weapon = second;
    other->setNumber(1);
    second->setOwner(other.get());
    second->setTeammate(hunter.get(), 0);
    weapon->setTeammate(other.get(), 0);
    second->initialize();
  }
  void TearDown() override {
    // The second hunter and its weapon go before the base fixture is torn down, as they point at
    // the hunter that belongs to it.
    other.reset();
    WeaponReplay::TearDown();
  }
  // Fingers down on touch points 0 .. n - 1, in the loop they go down.
  void press(int n) {
    // Each finger gets its own touch number and a place 40 further right, so n calls make n
    // separate presses that the one frame() call takes in together.
    for (int i = 0; i < n; ++i) begin(100 + 40 * i, 100, i);
    frame();
  }
  void liftAll(int n) {
    for (int i = 0; i < n; ++i) end(100 + 40 * i, 100, i);
    frame();
    frame();
  }
  void tick(int frames) {
    // Each call is one tick of the event log's clock. The replay frame moves along with it except
    // in held-still frames, where only the clock goes on.
    for (int k = 0; k < frames; ++k) weapon->updateReplayData_rotate();
  }

  std::unique_ptr<Player> other;
  TestWeapon* second = nullptr;
};

TEST_F(WeaponStruggle, LivePressesAreLoggedForWhicheverHunterStruggles) {
  press(2);
  EXPECT_EQ(weapon->takeStrugglePresses(), 2);
  liftAll(2);
  tick(3);
  record().stop = true;  // a held-still frame still counts on the log's clock
  // Three ticks and this held-still one bring the clock to 4 while the replay frame is 3. The
  // second event is stored under 4.
  tick(1);
  press(1);
  EXPECT_EQ(second->takeStrugglePresses(), 1) << "the computer hunter gets the screen's press";
  EXPECT_EQ(weapon->getReplayEventCount(), 2);
  EXPECT_EQ(second->getReplayEventCount(), 0) << "hunter 0 keeps the log";
  weapon->saveReplayData(3);
  const std::vector<uint8_t> written = readFile(savePath("Replay.bbf"));
  // 55,930 + 2 + 19 + 4 + 4 + two events of 6.
  EXPECT_EQ(written.size(), 55971u);
  // An event is six bytes: the tick in four, little-endian, then the hunter and the number of
  // presses. Here tick 0, hunter 0, two presses, then tick 4, hunter 1, one press.
  EXPECT_EQ(written, bundle("int replaySaveDataTable 3\n"
                            "array replaySaveDataRotate 00*37200\n"
                            "array replaySaveDataChangeActionData 00*9300\n"
                            "array replaySaveDataParam 00*9300\n"
                            "array replaySaveDataEvent 00 00 00 00 00 02 04 00 00 00 01 01\n"));
}

TEST_F(WeaponStruggle, AFingerStillDownIsNoNewPress) {
  press(1);
  EXPECT_EQ(weapon->takeStrugglePresses(), 1);
  // Another frame without a new touch: the finger is still down but counted already, so nothing is
  // taken and no second event is logged.
  frame();
  EXPECT_EQ(weapon->takeStrugglePresses(), 0);
  EXPECT_EQ(weapon->getReplayEventCount(), 1);
}

TEST_F(WeaponStruggle, PlaybackTakesThePressesOfTheTickAndHunter) {
  // Three events: tick 0 with two presses and tick 6 with three for hunter 0, and tick 4 with one
  // press for hunter 1.
  writeSave("Replay.bbf0",
            "array replaySaveDataEvent 00 00 00 00 00 02 04 00 00 00 01 01 "
            "06 00 00 00 00 03\n");
  hunter->m_bReplay = 1;
  other->m_bReplay = 1;
  weapon->loadReplayData();
  ASSERT_EQ(weapon->getReplayEventCount(), 3);
  press(2);  // the screen is not read
  EXPECT_EQ(weapon->takeStrugglePresses(), 2);
  EXPECT_EQ(weapon->takeStrugglePresses(), 0) << "taken once";
  tick(4);
  EXPECT_EQ(weapon->takeStrugglePresses(), 0) << "tick 4 is hunter 1's";
  // Only the first weapon loaded the file and is ticked, so this answer comes from hunter 0's log
  // and clock.
  EXPECT_EQ(second->takeStrugglePresses(), 1);
  tick(1);
  EXPECT_EQ(weapon->takeStrugglePresses(), 0) << "tick 5 has none";
  tick(1);
  EXPECT_EQ(weapon->takeStrugglePresses(), 3);
  EXPECT_EQ(weapon->getReplayEventCount(), 3) << "playback logs nothing";
}

TEST_F(WeaponStruggle, AnEventMissedIsSkippedAndNoKeyIsNoPresses) {
  writeSave("Replay.bbf0", "array replaySaveDataEvent 01 00 00 00 00 02 03 00 00 00 00 01\n");
  hunter->m_bReplay = 1;
  weapon->loadReplayData();
  // Straight to tick 3 without asking at tick 1. The two presses stored there are dropped and not
  // added, so the answer is 1 and not 3.
  tick(3);
  EXPECT_EQ(weapon->takeStrugglePresses(), 1) << "tick 1 passed unasked";

  writeSave("Replay.bbf1", kTwoFrames);
  PlayerDataManager::m_iReplayDataIndex = 1;
  // A new weapon, so that the empty log comes from a file without the event key and not from the
  // slot loaded before.
  Player fresh(WEAPON_TYPE_CLAYMORE);
  fresh.m_bReplay = 1;
  TestWeapon third;
  third.setOwner(&fresh);
  third.initialize();
  third.loadReplayData();
  EXPECT_EQ(third.getReplayEventCount(), 0);
  press(2);
  EXPECT_EQ(third.takeStrugglePresses(), 0);
}

TEST_F(WeaponStruggle, EventsOfOneTickAreFoundWhateverTheirOrder) {
  // Tick 5: hunter 1's presses, then hunter 0's charge end.
  writeSave("Replay.bbf0", "array replaySaveDataEvent 05 00 00 00 01 02 05 00 00 00 00 00\n");
  hunter->m_bReplay = 1;
  other->m_bReplay = 1;
  weapon->loadReplayData();
  tick(5);
  // A press count of 0 marks a charge end. Asking for presses must pass over that event without
  // using it up, or the check below would find nothing.
  EXPECT_EQ(weapon->takeStrugglePresses(), 0) << "hunter 0 has only its charge end";
  record().stop = true;
  EXPECT_TRUE(weapon->isRecordedChargeEnd());
  EXPECT_FALSE(weapon->isRecordedChargeEnd()) << "taken once";
  // Hunter 1's event stands first in the log and is asked for last. It is still found, so taking a
  // later event of the same tick does not skip the earlier ones.
  EXPECT_EQ(second->takeStrugglePresses(), 2);
}

TEST_F(WeaponStruggle, ARecordOfTheOddLengthKeepsItsWholeEvents) {
  // Nine bytes hold one event of six; the three left over are no whole event and are dropped.
  writeSave("Replay.bbf0", "array replaySaveDataEvent 00 00 00 00 00 02 04 00 00\n");
  hunter->m_bReplay = 1;
  weapon->loadReplayData();
  EXPECT_EQ(weapon->getReplayEventCount(), 1);
}

}  // namespace
