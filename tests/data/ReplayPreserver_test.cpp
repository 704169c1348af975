// Replay slots: "Replay.bbf" copied entry for entry into "Replay.bbf<slot>".
#include "data/ReplayPreserver.h"
#include "tests/data/DataTestEnvironment.h"

namespace {

// A recording as the weapon writes it: the seed, then the three blocks, each
// filled with a pattern of its own so that a mix-up shows.
Bytes patterned(int size, int seed) {
  Bytes bytes(size);
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + seed) & 0xFF);
  return bytes;
}

Bytes recording(int seed) {
  return BbfBytes(4)
      .number("replaySaveDataTable", seed)
      .block("replaySaveDataRotate", patterned(37200, seed))
      .block("replaySaveDataChangeActionData", patterned(9300, seed + 1))
      .block("replaySaveDataParam", patterned(9300, seed + 2))
      .bytes();
}

class ReplaySlots : public DataTestEnvironment {};

// The sizes of the three recorded blocks: 9,300 frames of 4, 1 and 1 bytes.
TEST(ReplayBlockSizes, NineThousandThreeHundredFrames) {
  EXPECT_EQ(ReplayPreserver::kRotateSize, 37200);
  EXPECT_EQ(ReplayPreserver::kChangeActionDataSize, 9300);
  EXPECT_EQ(ReplayPreserver::kParamSize, 9300);
}

TEST_F(ReplaySlots, ASlotIsAByteForByteCopyOfTheRecording) {
  const Bytes current = recording(0x1234567);
  writeSave("Replay.bbf", current);
  ReplayPreserver preserver;
  EXPECT_TRUE(preserver.saveReplayData(7));
  EXPECT_TRUE(sameBytes(readSave("Replay.bbf7"), current));
  EXPECT_EQ(readSave("Replay.bbf"), current);  // the recording itself is untouched
}

TEST_F(ReplaySlots, SlotNames) {
  writeSave("Replay.bbf", recording(5));
  ReplayPreserver preserver;
  for (int slot : {0, 29, 10}) {
    EXPECT_TRUE(preserver.saveReplayData(slot)) << slot;
    EXPECT_TRUE(saveExists("Replay.bbf" + std::to_string(slot))) << slot;
  }
  EXPECT_FALSE(saveExists("Replay.bbf00"));
  EXPECT_FALSE(saveExists("Replay.bbf1"));
}

TEST_F(ReplaySlots, StoringASlotAgainKeepsOnlyTheSecondRecording) {
  ReplayPreserver preserver;
  writeSave("Replay.bbf", recording(1));
  ASSERT_TRUE(preserver.saveReplayData(3));
  // The second recording has an extra entry the first lacked, and the first
  // had one that the second lacks: the slot must be the second, exactly.
  const Bytes second = BbfBytes(5)
                           .number("replaySaveDataTable", 2)
                           .text("extra", "second only")
                           .block("replaySaveDataRotate", patterned(37200, 2))
                           .block("replaySaveDataChangeActionData", patterned(9300, 3))
                           .block("replaySaveDataParam", patterned(9300, 4))
                           .bytes();
  writeSave("Replay.bbf", BbfBytes(5)
                              .number("replaySaveDataTable", 1)
                              .number("first only", 1)
                              .block("replaySaveDataRotate", patterned(37200, 1))
                              .block("replaySaveDataChangeActionData", patterned(9300, 1))
                              .block("replaySaveDataParam", patterned(9300, 1))
                              .bytes());
  ASSERT_TRUE(preserver.saveReplayData(3));
  writeSave("Replay.bbf", second);
  ASSERT_TRUE(preserver.saveReplayData(3));
  EXPECT_TRUE(sameBytes(readSave("Replay.bbf3"), second));
}

TEST_F(ReplaySlots, NoRecordingWritesNothingAndFails) {
  ReplayPreserver preserver;
  EXPECT_FALSE(preserver.saveReplayData(4));
  EXPECT_FALSE(saveExists("Replay.bbf4"));
}

TEST_F(ReplaySlots, AMissingBlockIsWrittenZeroFilledAndAShortOneCompleted) {
  writeSave("Replay.bbf",
            BbfBytes(3)
                .number("replaySaveDataTable", 99)
                .block("replaySaveDataRotate", Bytes{1, 2, 3})
                .block("replaySaveDataParam", patterned(9400, 9))  // longer than its size
                .bytes());
  ReplayPreserver preserver;
  ASSERT_TRUE(preserver.saveReplayData(12));
  Bytes rotate(37200, 0);
  rotate[0] = 1;
  rotate[1] = 2;
  rotate[2] = 3;
  const Bytes param = patterned(9400, 9);
  EXPECT_TRUE(
      sameBytes(readSave("Replay.bbf12"),
                BbfBytes(4)
                    .number("replaySaveDataTable", 99)
                    .block("replaySaveDataRotate", rotate)
                    .block("replaySaveDataParam", Bytes(param.begin(), param.begin() + 9300))
                    .block("replaySaveDataChangeActionData", Bytes(9300, 0))
                    .bytes()));
}

TEST_F(ReplaySlots, ASlotFileThatCannotBeMadeFailsAndKeepsTheOldSlot) {
  writeSave("Replay.bbf", recording(8));
  ReplayPreserver preserver;
  ASSERT_TRUE(preserver.saveReplayData(6));
  writeSave("Replay.bbf", recording(9));
  // The file system writes the new file beside the old one first: a folder
  // at that name means the new file cannot be made at all.
  datatest::makeFolders(savePath("Replay.bbf6.tmp"));
  EXPECT_FALSE(preserver.saveReplayData(6));
  EXPECT_TRUE(sameBytes(readSave("Replay.bbf6"), recording(8)));
}

TEST_F(ReplaySlots, WithoutAFileSystemNothingHappens) {
  writeSave("Replay.bbf", recording(8));
  stopApplication();
  ReplayPreserver preserver;
  EXPECT_FALSE(preserver.saveReplayData(2));
  startApplication();
  EXPECT_FALSE(saveExists("Replay.bbf2"));
}

TEST_F(ReplaySlots, LoadArrayCopiesAtMostWhatWasStored) {
  writeSave("Replay.bbf", BbfBytes(1).block("replaySaveDataParam", Bytes{7, 8}).bytes());
  ReplayPreserver preserver;
  ASSERT_TRUE(preserver.saveReplayData(1));
  uint8_t buffer[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  EXPECT_TRUE(preserver.loadArray(String("replaySaveDataParam"), buffer, 4));
  // The recording's two bytes were made whole (9,300 bytes) for the slot;
  // the object keeps the completed copy.
  EXPECT_EQ(buffer[0], 7);
  EXPECT_EQ(buffer[1], 8);
  EXPECT_EQ(buffer[2], 0);
  uint8_t untouched[2] = {0x55, 0x55};
  EXPECT_FALSE(preserver.loadArray(String("no such key"), untouched, 2));
  EXPECT_EQ(untouched[0], 0x55);
}

}  // namespace
