/*
 * Checks that a Bundle, an ordered list of keyed numbers, arrays and strings, keeps its exact byte
 * layout and survives loading, including from damaged input. Text descriptions are turned into
 * file bytes, loaded through a memory reader, and the result is compared by key order, by value or
 * by serialising again. The layout is big-endian: a 16-bit entry count, then for each entry a
 * 16-bit key length, the key, a 32-bit type code and the payload. Getters take part in the state
 * under test, because asking for a missing key adds it. The last test takes the same route through
 * real files.
 */
#include "engine/files/Bundle.h"
#include "engine/String.h"
#include "engine/files/ByteArrayBufferReader.h"
#include "engine/files/ByteArrayBufferWriter.h"
#include "engine/files/IBufferReader.h"
#include "engine/files/IBufferWriter.h"
#include "engine/files/ResourceFileSystem.h"
#include "tests/engine/files/FileTestFolders.h"
#include "tools/fixtures/BundleFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The block is static and reused by each call, so the bytes are copied out before returning. It
// holds 65536 bytes; the writer takes only what fits, so a larger bundle would come back cut
// short. The largest one here, with a 37200-byte array, still fits.
Bytes serialized(Bundle& bundle) {
  static unsigned char block[1 << 16];
  ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, block, sizeof block);
  bundle.serialize(&writer);
  return Bytes(block, block + writer.getWriteSize());
}

// The bytes come by value and die when this returns, while the reader merely points into them.
// Whatever a test reads from the bundle afterwards must therefore be the bundle's own copy.
void load(Bundle& bundle, Bytes bytes) {
  ByteArrayBufferReader reader(ByteArrayBufferReader::eMemoryNotOwned, bytes.data(),
                               static_cast<int>(bytes.size()));
  bundle.deserialize(&reader);
}

// A description that does not build fails the test through EXPECT but does not stop it, so the
// caller goes on with whatever bytes there are.
Bytes fixture(const std::string& description) {
  Bytes bytes;
  std::string error;
  EXPECT_TRUE(buildBundleFile(description, &bytes, &error)) << error;
  return bytes;
}

// Keys in entry order, which is also the order in which serialize writes them.
std::vector<std::string> keys(const Bundle& bundle) {
  std::vector<std::string> out;
  for (int i = 0; i < bundle.getEntryCount(); ++i)
    out.push_back(bundle.getEntry(i)->key.toCharArray());
  return out;
}

TEST(Bundle, AnEmptyBundleIsTwoZeroBytes) {
  Bundle bundle;
  EXPECT_EQ(serialized(bundle), (Bytes{0x00, 0x00}));
}

TEST(Bundle, SerialisesEachTypeByteForByte) {
  Bundle bundle;
  bundle.setS32("a", 1);
  // Count 1, key length 1, 'a' (0x61), four bytes of type 0, then four bytes of value: 2 + 2 + 1 +
  // 4 + 4 = 13 bytes.
  EXPECT_EQ(serialized(bundle), (Bytes{0x00, 0x01, 0x00, 0x01, 0x61, 0, 0, 0, 0, 0, 0, 0, 1}));

  Bundle all;
  all.setFloat("f", 1.5f);
  const unsigned char blob[3] = {0xDE, 0xAD, 0x01};
  all.setArray("ar", blob, 3);
  all.setString("s", "hi");
  // Numbers and floats share type 0, arrays are type 1 and strings type 2. An array's length takes
  // four bytes but a string's only two, so the two payloads cannot be read by the same code.
  const Bytes expected = {
      0x00, 0x03,                                                 // three entries
      0x00, 0x01, 'f',  0,    0,   0, 0, 0x3F, 0xC0, 0x00, 0x00,  // 1.5 as its bits
      0x00, 0x02, 'a',  'r',  0,   0, 0, 1,    0,    0,    0,    3,   0xDE,
      0xAD, 0x01, 0x00, 0x01, 's', 0, 0, 0,    2,    0x00, 0x02, 'h', 'i',
  };
  EXPECT_EQ(serialized(all), expected);
}

TEST(Bundle, GettersOfMissingKeysAddThemSoTheNextSaveWritesThem) {
  Bundle bundle;
  EXPECT_EQ(bundle.getS32("k", 7), 7);
  EXPECT_EQ(bundle.getFloat("v", -0.5f), -0.5f);
  EXPECT_TRUE(bundle.getString("n", "x") == "x");
  EXPECT_EQ(bundle.getArray("r"), nullptr);
  // Each default was stored under the type of the getter that asked. The array getter has no
  // default and leaves a type 1 entry of length 0.
  const Bytes expected = {
      0x00, 0x04, 0x00, 0x01, 'k', 0, 0, 0,    0,    0,    0,    0,
      7,    0x00, 0x01, 'v',  0,   0, 0, 0,    0xBF, 0x00, 0x00, 0x00,  // -0.5f
      0x00, 0x01, 'n',  0,    0,   0, 2, 0x00, 0x01, 'x',  0x00, 0x01,
      'r',  0,    0,    0,    1,   0, 0, 0,    0,  // an empty array
  };
  EXPECT_EQ(serialized(bundle), expected);
  // Once present, the stored value wins over any default.
  EXPECT_EQ(bundle.getS32("k", 99), 7);
  EXPECT_EQ(bundle.getFloat("v", 3.0f), -0.5f);
  EXPECT_TRUE(bundle.getString("n", "other") == "x");
}

TEST(Bundle, FloatsAreKeptAsTheirBits) {
  Bundle bundle;
  bundle.setFloat("f", 1.5f);
  // 1.5f has sign 0, exponent 127 and top mantissa bit set, which gives 0x3FC00000. Since both
  // kinds are type 0, the integer getter hands out those bits unconverted.
  EXPECT_EQ(bundle.getS32("f", 0), 0x3FC00000);
  EXPECT_EQ(bundle.getFloat("f", 0.0f), 1.5f);
  EXPECT_EQ(bundle.getFloat("f", 123.0f), 1.5f);
}

TEST(Bundle, GettersDoNotLookAtTheType) {
  Bundle bundle;
  bundle.setS32("number", 5);
  bundle.setString("text", "abc");
  // The key exists, so the default is not used; the entry simply has no text to give. The
  // mismatched getters neither convert the entry nor add a second one, hence the count of 2 below.
  EXPECT_TRUE(bundle.getString("number", "default") == "");
  EXPECT_EQ(bundle.getS32("text", 9), 0);
  EXPECT_EQ(bundle.getArray("number"), nullptr);
  EXPECT_EQ(bundle.getEntryCount(), 2);
}

TEST(Bundle, AnArrayTellsItsStoredSize) {
  Bundle bundle;
  const unsigned char bytes[5] = {1, 2, 3, 4, 5};
  bundle.setArray("five", bytes, 5);
  int size = -1;
  unsigned char* stored = bundle.getArray("five", &size);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(size, 5);
  EXPECT_EQ(stored[4], 5);
  EXPECT_NE(stored, bytes);  // a copy
  // The size is set to -1 before each call so that a 0 afterwards proves the getter wrote it, even
  // when it returns null.
  size = -1;
  EXPECT_EQ(bundle.getArray("missing", &size), nullptr);
  EXPECT_EQ(size, 0);
  size = -1;
  bundle.setS32("n", 1);
  EXPECT_EQ(bundle.getArray("n", &size), nullptr);
  EXPECT_EQ(size, 0);
  // Replacing an array by part of itself copies before the old one goes.
  bundle.setArray("five", stored + 3, 2);
  // The pointer has to be fetched again, because replacing the array ended the life of the old
  // one. The source, stored + 3, pointed at the values 4 and 5.
  stored = bundle.getArray("five", &size);
  EXPECT_EQ(size, 2);
  EXPECT_EQ(stored[0], 4);
  EXPECT_EQ(stored[1], 5);
}

TEST(Bundle, AnEmptyArrayComesBackFromAFileAsZeroBytesNotNone) {
  Bundle saved;
  saved.getArray("r");
  Bundle loaded;
  // In memory the added entry answers null, but once read from a file with length 0 it answers a
  // non-null pointer. Callers must go by the size, not the pointer, to see that an array is empty.
  load(loaded, serialized(saved));
  int size = -1;
  EXPECT_NE(loaded.getArray("r", &size), nullptr);
  EXPECT_EQ(size, 0);
}

TEST(Bundle, SettersKeepAKeysPlaceAndNewKeysGoAtTheEnd) {
  Bundle bundle;
  bundle.setS32("b", 1);
  bundle.setString("a", "x");
  bundle.setS32("c", 2);
  bundle.setS32("a", 3);  // now a number, still second
  // The second entry changed from string to number in place, so its type bytes below are 0 instead
  // of 2.
  EXPECT_EQ(keys(bundle), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(serialized(bundle), (Bytes{0, 3,                               //
                                       0, 1, 'b', 0, 0, 0, 0, 0, 0, 0, 1,  //
                                       0, 1, 'a', 0, 0, 0, 0, 0, 0, 0, 3,  //
                                       0, 1, 'c', 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(Bundle, ReadsAFileMergingIntoTheEntriesItHolds) {
  Bundle bundle;
  bundle.setS32("kept", 1);
  bundle.setS32("gold", 10);
  load(bundle, fixture(R"(
    int    gold   1500
    string name   "Hunter"
    float  volume 0.75
    array  rec    01 02 03
  )"));
  // "kept" is not in the file and stays untouched, "gold" takes the file's value at its old place,
  // and the new keys follow in file order.
  EXPECT_EQ(keys(bundle), (std::vector<std::string>{"kept", "gold", "name", "volume", "rec"}));
  EXPECT_EQ(bundle.getS32("kept", 0), 1);
  EXPECT_EQ(bundle.getS32("gold", 0), 1500);
  EXPECT_TRUE(bundle.getString("name", "") == "Hunter");
  EXPECT_EQ(bundle.getFloat("volume", 0.0f), 0.75f);
  int size = 0;
  const unsigned char* rec = bundle.getArray("rec", &size);
  ASSERT_EQ(size, 3);
  EXPECT_EQ(rec[2], 3);
}

TEST(Bundle, AKeyReadTwiceKeepsItsFirstPlaceAndLaterValue) {
  Bundle bundle;
  load(bundle, fixture("int a 1\nint b 2\nint a 3\n"));
  // Three entries are read but two remain: the second "a" overwrites the first.
  EXPECT_EQ(keys(bundle), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(bundle.getS32("a", 0), 3);
}

TEST(Bundle, AnUnknownTypeCodeIsReadAsANumberAndWrittenBackAsType0) {
  Bundle bundle;
  load(bundle, fixture("type 7 odd 5\n"));
  EXPECT_EQ(bundle.getS32("odd", 0), 5);
  // The code 7 is not remembered, so loading and saving such an entry changes its type on disk.
  EXPECT_EQ(serialized(bundle), (Bytes{0, 1, 0, 3, 'o', 'd', 'd', 0, 0, 0, 0, 0, 0, 0, 5}));
}

TEST(Bundle, NothingIsReadForANonPositiveCountOrWithoutAReader) {
  // The count line sets the declared count apart from the entries that follow, so an entry is
  // present in the bytes yet must not be read. The count is signed: -3 must not be taken for
  // 65533.
  for (const char* description : {"count 0\nint a 1\n", "count -3\nint a 1\n"}) {
    Bundle bundle;
    load(bundle, fixture(description));
    EXPECT_EQ(bundle.getEntryCount(), 0) << description;
  }
  Bundle bundle;
  bundle.deserialize(nullptr);
  bundle.serialize(nullptr);
  EXPECT_EQ(bundle.getEntryCount(), 0);
}

TEST(Bundle, ADamagedFileKeepsTheEntriesReadWholeBeforeTheDamage) {
  struct Case {
    const char* what;
    const char* description;
    std::vector<std::string> kept;
  };
  // Each "bytes" line is a broken second entry. For example, 00 01 62 is the key "b", 00 00 00 01
  // the array type and FF FF FF FF a length of -1; 80 00 is a key length of -32768. The damaged
  // entry must leave nothing behind, not even its key.
  const Case cases[] = {
      {"more entries declared than stored", "count 5\nint a 1\nint b 2\n", {"a", "b"}},
      {"negative key length", "count 2\nint a 1\nbytes 80 00 61\n", {"a"}},
      {"key longer than the file", "count 2\nint a 1\nbytes 00 09 61 62\n", {"a"}},
      {"negative array length",
       "count 2\nint a 1\nbytes 00 01 62 00 00 00 01 FF FF FF FF 00\n",
       {"a"}},
      {"array of nearly 2 GB",
       "count 2\nint a 1\nbytes 00 01 62 00 00 00 01 7F FF FF FF 00 00\n",
       {"a"}},
      {"negative string length", "count 2\nint a 1\nbytes 00 01 62 00 00 00 02 FF F0 61\n", {"a"}},
      {"number cut short", "count 2\nint a 1\nbytes 00 01 62 00 00 00 00 12 34\n", {"a"}},
      {"type cut short", "count 2\nint a 1\nbytes 00 01 62 00 00\n", {"a"}},
  };
  for (const Case& c : cases) {
    Bundle bundle;
    load(bundle, fixture(c.description));
    EXPECT_EQ(keys(bundle), c.kept) << c.what;
  }
}

TEST(Bundle, EveryTruncationOfASaveKeepsTheWholeEntriesBeforeTheCut) {
  const std::vector<std::string> lines = {
      "int gold 1500\n",
      "string name \"Hunter\"\n",
      "array rec 01 02 03 04 05\n",
      "float volume 0.5\n",
      "array empty\n",
      "string blank \"\"\n",
  };
  // Where each entry ends, worked out from the fixture of the first k entries.
  std::vector<std::size_t> ends;
  std::string description;
  for (const std::string& line : lines) {
    description += line;
    // The count field is two bytes whatever its value, so the size of a file with the first k
    // entries is also the offset where entry k ends in the whole file. The first ends at 2 + 2 + 4
    // + 4 + 4 = 16, the second at 34.
    ends.push_back(fixture(description).size());
  }
  const Bytes whole = fixture(description);
  // Runs from no bytes at all, where even the count is missing, up to the uncut file.
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    Bundle bundle;
    load(bundle, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
    // The entries that end at or before the cut: a cut at 33 leaves one, a cut at 34 leaves two.
    std::size_t complete = 0;
    while (complete < ends.size() && ends[complete] <= cut) ++complete;
    EXPECT_EQ(static_cast<std::size_t>(bundle.getEntryCount()), complete) << "cut at " << cut;
  }
}

TEST(Bundle, ASaveFileComesBackThroughTheFileSystem) {
  filetest::FileTestFolders folders;
  ResourceFileSystem files;
  Bundle saved;
  saved.setS32("replaySaveDataTable", 0x12345678);
  // The length is above 32767, so a signed 16-bit length could not carry it. The pattern i * 7
  // runs through all 256 byte values before repeating, which makes shifted or lost bytes show.
  std::vector<unsigned char> rotate(37200);
  for (std::size_t i = 0; i < rotate.size(); ++i) rotate[i] = static_cast<unsigned char>(i * 7);
  saved.setArray("replaySaveDataRotate", rotate.data(), static_cast<int>(rotate.size()));
  saved.setString("name", "\xE7\x8B\xA9");
  IBufferWriter* writer = files.createBufferWriter("Replay.bbf3");
  ASSERT_NE(writer, nullptr);
  saved.serialize(writer);
  EXPECT_TRUE(writer->finish());
  delete writer;
  // The file holds exactly the serialised bytes, unscrambled.
  EXPECT_EQ(filetest::readFile(folders.saveFolder() + "Replay.bbf3"), serialized(saved));

  IBufferReader* reader = files.createBufferReader("Replay.bbf3", false);
  ASSERT_NE(reader, nullptr);
  Bundle loaded;
  loaded.deserialize(reader);
  // The reader goes before the lookups, so the loaded entries cannot lean on it.
  delete reader;
  EXPECT_EQ(loaded.getS32("replaySaveDataTable", 0), 0x12345678);
  int size = 0;
  const unsigned char* back = loaded.getArray("replaySaveDataRotate", &size);
  // Must stop the test on a mismatch, since memcmp reads the full 37200 bytes from the returned
  // pointer.
  ASSERT_EQ(size, 37200);
  EXPECT_EQ(std::memcmp(back, rotate.data(), rotate.size()), 0);
  EXPECT_TRUE(loaded.getString("name", "") == "\xE7\x8B\xA9");
}

}  // namespace
