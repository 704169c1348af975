/*
 * Exercises ResourceFileSystem on real temporary folders: the name decides whether a file is a
 * save or a resource, and with that its folder and whether reads unscramble it. A FileTestFolders
 * object must be alive before files are touched, because it sets the static save folder and
 * answers the query for the resource folder. Files are planted and inspected with the plain
 * helpers in filetest, so the readers and writers are judged against raw bytes. Writers are
 * followed through their whole life: bytes go to a temporary file, and finish() puts it in the
 * place of the old one.
 */
#include "engine/files/ResourceFileSystem.h"
#include "engine/String.h"
#include "engine/files/FileBufferReader.h"
#include "engine/files/FileBufferWriter.h"
#include "engine/files/IBufferReader.h"
#include "engine/files/IBufferWriter.h"
#include "engine/files/WholeFile.h"
#include "tests/engine/files/FileTestFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using filetest::FileTestFolders;

// Reads a reader whole in one call.
Bytes readAll(IBufferReader* reader) {
  // The size comes from the concrete reader, as the interface has no getSize() call in use here.
  // Another kind of reader, or null, gives no bytes. The single call matters because unscrambling
  // starts over with each read.
  FileBufferReader* file = dynamic_cast<FileBufferReader*>(reader);
  Bytes bytes(file != nullptr ? static_cast<std::size_t>(file->getSize()) : 0u);
  if (!bytes.empty()) reader->readBuffer(bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

// 13 is odd, so any 256 neighbouring bytes are all different, and a lost or shifted byte shows up
// in a comparison.
Bytes counting(std::size_t n) {
  Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 13 + 5);
  return bytes;
}

// What a resource looks like after one whole read: byte i ^ (i & 0xFF).
Bytes unscrambled(Bytes bytes) {
  // XOR undoes itself, so the same step both scrambles and unscrambles.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<uint8_t>(i & 0xFF);
  return bytes;
}

TEST(ResourceFileSystem, NamesHoldingBbfAfterTheirFirstByteAreSaveFiles) {
  struct Case {
    const char* name;
    bool save;
  };
  // The test is for ".bbf" anywhere past position 0, so text may follow it, as in Replay.bbf17. A
  // plain "bbf" lacks the dot.
  const Case cases[] = {
      {"playerData.bbf", true},
      {"Replay.bbf17", true},
      {"a.bbf", true},
      {".bbf", false},  // at position 0
      {"skarnh/script/player/score.dat", false},
      {"skarnh/em/em_035/t_em_035.mct", false},
      {"bbf", false},
  };
  FileTestFolders folders;
  ResourceFileSystem files;
  const Bytes content = counting(40);
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceFileSystem::isSaveFileName(c.name), c.save) << c.name;
    const std::string folder = c.save ? folders.saveFolder() : folders.resourceFolder();
    // The file is put only into the folder the name should lead to, so getting a reader back also
    // proves the choice of folder.
    ASSERT_TRUE(filetest::writeFile(folder + c.name, content)) << c.name;
    IBufferReader* reader = files.createBufferReader(c.name, true);
    ASSERT_NE(reader, nullptr) << c.name;
    // Saves are read as they stand, resources unscrambled.
    EXPECT_EQ(readAll(reader), c.save ? content : unscrambled(content)) << c.name;
    delete reader;
  }
}

TEST(ResourceFileSystem, AResourceReadInOneCallIsUnscrambledByPositionModulo256) {
  FileTestFolders folders;
  // Zero bytes come out as the XOR values themselves, so each output byte shows its position
  // modulo 256: 299 - 256 = 43.
  ASSERT_TRUE(filetest::writeFile(folders.resourceFolder() + "zeros.bin", Bytes(300, 0)));
  ResourceFileSystem files;
  IBufferReader* reader = files.createBufferReader("zeros.bin", true);
  ASSERT_NE(reader, nullptr);
  Bytes out(300);
  EXPECT_EQ(reader->readBuffer(out.data(), 300), 300);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[255], 255);
  EXPECT_EQ(out[256], 0);
  EXPECT_EQ(out[257], 1);
  EXPECT_EQ(out[299], 43);
  delete reader;
}

TEST(ResourceFileSystem, EachReadCountsItsUnscramblingFromItsOwnFirstByte) {
  FileTestFolders folders;
  ASSERT_TRUE(filetest::writeFile(folders.resourceFolder() + "parts.bin", Bytes(8, 0x10)));
  ResourceFileSystem files;
  IBufferReader* reader = files.createBufferReader("parts.bin", true);
  ASSERT_NE(reader, nullptr);
  uint8_t first[3];
  uint8_t second[3];
  reader->readBuffer(first, 3);
  // These are bytes 3 to 5 of the file, yet the first is XORed with 0 and stays 0x10; counting on
  // from the file position would give 0x13. A file scrambled as a whole must therefore be read in
  // one call.
  reader->readBuffer(second, 3);
  EXPECT_EQ(first[2], 0x12);
  EXPECT_EQ(second[0], 0x10);
  EXPECT_EQ(second[2], 0x12);
  delete reader;
}

TEST(ResourceFileSystem, AShortReadZeroesTheBytesTheFileDidNotDeliver) {
  FileTestFolders folders;
  ASSERT_TRUE(filetest::writeFile(folders.resourceFolder() + "three.bin", {0xA0, 0xA1, 0xA2}));
  ASSERT_TRUE(filetest::writeFile(folders.saveFolder() + "three.bbf", {0xA0, 0xA1, 0xA2}));
  ResourceFileSystem files;
  for (const char* name : {"three.bin", "three.bbf"}) {
    IBufferReader* reader = files.createBufferReader(name, true);
    ASSERT_NE(reader, nullptr);
    // Filled with 0xCC so that cleared bytes can be told from untouched ones.
    Bytes out(8, 0xCC);
    EXPECT_EQ(reader->readBuffer(out.data(), 8), 3) << name;
    // The filler is not unscrambled: byte 3 of the resource is 0, not 0 ^ 3.
    for (int i = 3; i < 8; ++i) EXPECT_EQ(out[i], 0) << name << " byte " << i;
    EXPECT_EQ(reader->readBuffer(out.data(), 2), 0) << name;
    EXPECT_EQ(out[0], 0) << name;
    delete reader;
  }
}

TEST(ResourceFileSystem, AFileReaderKnowsItsSizeButNotItsPosition) {
  FileTestFolders folders;
  ASSERT_TRUE(filetest::writeFile(folders.saveFolder() + "size.bbf", counting(1234)));
  ResourceFileSystem files;
  IBufferReader* reader = files.createBufferReader("size.bbf", false);
  ASSERT_NE(reader, nullptr);
  FileBufferReader* file = dynamic_cast<FileBufferReader*>(reader);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(reader->getClassID(), 0xFF01);
  EXPECT_EQ(file->getSize(), 1234);
  // A file reader answers -1 here, so code that needs the bytes left has to use getReadableSize(),
  // which follows the position: 1234 - 34 = 1200. getSize() stays at the full length.
  EXPECT_EQ(reader->getBufferSize(), -1);
  EXPECT_EQ(reader->seek(IBufferReader::eSeekSet, 0), 1);
  EXPECT_EQ(getReadableSize(reader), 1234);
  uint8_t some[34];
  reader->readBuffer(some, 34);
  EXPECT_EQ(getReadableSize(reader), 1200);
  EXPECT_EQ(file->getSize(), 1234);
  delete reader;
}

TEST(ResourceFileSystem, AMissingFileGivesNoReader) {
  FileTestFolders folders;
  ResourceFileSystem files;
  EXPECT_EQ(files.createBufferReader("skarnh/none.dat", true), nullptr);
  EXPECT_EQ(files.createBufferReader("none.bbf", false), nullptr);
  // A save is looked for in the save folder only.
  ASSERT_TRUE(filetest::writeFile(folders.resourceFolder() + "elsewhere.bbf", {1}));
  EXPECT_EQ(files.createBufferReader("elsewhere.bbf", false), nullptr);
}

TEST(ResourceFileSystem, ANameThatLeadsToAFolderGivesNoReader) {
  FileTestFolders folders;
  // On Linux, fopen can open a folder for reading, so a successful open alone does not prove that
  // there is a file to read.
  std::filesystem::create_directories(folders.resourceFolder() + "skarnh/script");
  std::filesystem::create_directories(folders.saveFolder() + "old.bbf");
  ResourceFileSystem files;
  // The empty name is the resource folder itself.
  for (const char* name : {"", "skarnh", "skarnh/script/", "old.bbf"}) {
    EXPECT_EQ(files.createBufferReader(name, true), nullptr) << '"' << name << '"';
    int size = -1;
    EXPECT_EQ(readWholeFile(&files, name, &size), nullptr) << '"' << name << '"';
    EXPECT_EQ(size, 0) << '"' << name << '"';
  }
}

TEST(ResourceFileSystem, OnlyResourceOpensAskTheHostForTheResourceFolder) {
  FileTestFolders folders;
  ResourceFileSystem files;
  ASSERT_TRUE(filetest::writeFile(folders.saveFolder() + "option.bbf", {0, 0}));
  delete files.createBufferReader("option.bbf", false);
  delete files.createBufferWriter("option.bbf");
  // Neither reading nor writing a save may trouble the host.
  EXPECT_EQ(folders.resourceFolderQueries(), 0);
  // Asked anew at every resource open, found or not.
  delete files.createBufferReader("skarnh/a.dat", true);
  // Neither file exists, so both opens give null, which delete accepts; the query is counted all
  // the same.
  delete files.createBufferReader("skarnh/b.dat", true);
  EXPECT_EQ(folders.resourceFolderQueries(), 2);
}

TEST(ResourceFileSystem, ResourceNamesAreAppendedToTheHostsFolderAsTheyStand) {
  FileTestFolders folders;
  // The host's answer without a separator: the name is glued on.
  const std::string prefix = folders.resourceFolder() + "pre";
  // The folder ends in "pre" with no separator, so "fix.dat" leads to the file "prefix.dat".
  folders.answerResourceFolder(prefix.c_str());
  ASSERT_TRUE(filetest::writeFile(prefix + "fix.dat", {0}));
  ResourceFileSystem files;
  IBufferReader* reader = files.createBufferReader("fix.dat", true);
  EXPECT_NE(reader, nullptr);
  delete reader;
  // No answer counts as the empty path: the name alone, which is not here.
  folders.answerResourceFolder(nullptr);
  EXPECT_EQ(files.createBufferReader("skarnh/not-in-the-working-folder.dat", true), nullptr);
}

TEST(ResourceFileSystem, AFullPathLongerThan255BytesFailsTheOpen) {
  FileTestFolders folders;
  ResourceFileSystem files;
  const std::size_t folderLength = folders.saveFolder().size();
  // Keeps the unsigned subtraction below from wrapping around and leaves room for a name.
  ASSERT_LT(folderLength, 200u);
  // A name that makes the full path exactly 255 bytes, and one byte more.
  const std::string fits = std::string(255 - folderLength - 4, 'n') + ".bbf";
  const std::string tooLong = "m" + fits;
  ASSERT_EQ(folders.saveFolder().size() + fits.size(), 255u);

  IBufferWriter* writer = files.createBufferWriter(fits.c_str());
  ASSERT_NE(writer, nullptr);
  // The temporary name is four bytes longer, 259 in all, and the save still succeeds: the limit
  // applies to the final path.
  EXPECT_TRUE(writer->finish());
  delete writer;
  IBufferReader* reader = files.createBufferReader(fits.c_str(), false);
  EXPECT_NE(reader, nullptr);
  delete reader;

  // The file really exists, so the null reader below comes from the length of the path and not
  // from a missing file.
  ASSERT_TRUE(filetest::writeFile(folders.saveFolder() + tooLong, {1}));
  EXPECT_EQ(files.createBufferReader(tooLong.c_str(), false), nullptr);
  EXPECT_EQ(files.createBufferWriter(tooLong.c_str()), nullptr);
  // The writer is refused before it creates its temporary file.
  EXPECT_FALSE(filetest::exists(folders.saveFolder() + tooLong + ".tmp"));
  // The same rule holds under the resource folder.
  const std::string resource = std::string(256 - folders.resourceFolder().size(), 'r');
  EXPECT_EQ(files.createBufferReader(resource.c_str(), true), nullptr);
}

TEST(ResourceFileSystem, ASaveReplacesTheOldFileOnlyWhenItIsComplete) {
  FileTestFolders folders;
  ResourceFileSystem files;
  const std::string path = folders.saveFolder() + "playerData.bbf";
  ASSERT_TRUE(filetest::writeFile(path, {1, 2, 3}));

  IBufferWriter* writer = files.createBufferWriter("playerData.bbf");
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(writer->getClassID(), 0xFF01);
  EXPECT_EQ(writer->seek(IBufferWriter::eSeekSet, 0), 1);
  const uint8_t bytes[4] = {9, 8, 7, 6};
  // Success here means only that the bytes were taken; the old file is not replaced until
  // finish().
  EXPECT_EQ(writer->writeBuffer(bytes, 4), 4);
  // While the save is being written, the old file is whole, and the new one
  // sits beside it under a name that still holds ".bbf".
  EXPECT_EQ(filetest::readFile(path), (Bytes{1, 2, 3}));
  EXPECT_TRUE(filetest::exists(path + ".tmp"));
  EXPECT_TRUE(ResourceFileSystem::isSaveFileName("playerData.bbf.tmp"));
  EXPECT_TRUE(writer->finish());
  EXPECT_EQ(filetest::readFile(path), (Bytes{9, 8, 7, 6}));
  EXPECT_FALSE(filetest::exists(path + ".tmp"));
  // Finished once: the answer stands, and nothing more reaches the file.
  EXPECT_EQ(writer->writeBuffer(bytes, 4), 0);
  EXPECT_TRUE(writer->finish());
  delete writer;
  EXPECT_EQ(filetest::readFile(path), (Bytes{9, 8, 7, 6}));
}

TEST(ResourceFileSystem, AWriterDeletedUnfinishedReplacesNothing) {
  FileTestFolders folders;
  ResourceFileSystem files;
  const std::string path = folders.saveFolder() + "option.bbf";
  ASSERT_TRUE(filetest::writeFile(path, {1, 2, 3}));
  IBufferWriter* writer = files.createBufferWriter("option.bbf");
  ASSERT_NE(writer, nullptr);
  const uint8_t bytes[2] = {4, 5};
  writer->writeBuffer(bytes, 2);
  // Deleting is not saving: without finish() the temporary file is removed and the old save stays.
  // Code that wants its bytes kept must call finish() and look at the answer.
  delete writer;  // nobody asked whether the bytes arrived
  EXPECT_EQ(filetest::readFile(path), (Bytes{1, 2, 3}));
  EXPECT_FALSE(filetest::exists(path + ".tmp"));
}

TEST(ResourceFileSystem, AFailedSaveReportsItAndLeavesTheOldFileWhole) {
  // Each case hands the writer a file whose bytes cannot all reach the disk,
  // or a final name that cannot take the new file.
  struct Case {
    const char* what;
    const char* device;    // the file actually written, or none for the temporary one
    bool folderAtTheName;  // a folder stands where the file must go
  };
  // /dev/full refuses bytes once they are flushed, and /dev/null takes them but cannot be synced.
  // In the third case all the bytes arrive, and only the rename fails, because a file cannot
  // replace a folder.
  const Case cases[] = {
      {"the disk is full: the flush fails", "/dev/full", false},
      {"the bytes cannot be synced to a disk", "/dev/null", false},
      {"the rename over a folder fails", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileTestFolders folders;
    const std::string path = folders.saveFolder() + "option.bbf";
    const std::string temporary = path + ".tmp";
    if (c.folderAtTheName) {
      std::filesystem::create_directories(path);
    } else {
      ASSERT_TRUE(filetest::writeFile(path, {1, 2, 3}));
    }
    // Created in the device cases too, although the bytes go elsewhere, so that the last check can
    // show that a failed finish() removes the temporary file.
    ASSERT_TRUE(filetest::writeFile(temporary, {}));
    FILE* file = std::fopen(c.device != nullptr ? c.device : temporary.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    FileBufferWriter writer(file, temporary.c_str(), path.c_str());
    const Bytes big(100000, 0x55);
    // The full count comes back even for the full device, so the result of writeBuffer does not
    // prove that anything was stored; that answer comes from finish().
    EXPECT_EQ(writer.writeBuffer(big.data(), static_cast<int>(big.size())), 100000);
    EXPECT_FALSE(writer.finish());
    EXPECT_FALSE(writer.finish());  // asked again, the same answer
    if (c.folderAtTheName) {
      EXPECT_TRUE(std::filesystem::is_directory(path));
      EXPECT_TRUE(std::filesystem::is_empty(path));
    } else {
      EXPECT_EQ(filetest::readFile(path), (Bytes{1, 2, 3}));
    }
    EXPECT_FALSE(filetest::exists(temporary));
  }
}

TEST(ResourceFileSystem, WritersNeverScrambleAndFollowTheNameToItsFolder) {
  FileTestFolders folders;
  ResourceFileSystem files;
  const Bytes content = counting(20);
  // The folder for skarnh/out.bin has to exist first, as opening a file for writing does not
  // create folders.
  std::filesystem::create_directories(folders.resourceFolder() + "skarnh");
  for (const char* name : {"DebugFlagData.bbf", "skarnh/out.bin"}) {
    IBufferWriter* writer = files.createBufferWriter(name);
    ASSERT_NE(writer, nullptr) << name;
    writer->writeBuffer(content.data(), static_cast<int>(content.size()));
    EXPECT_TRUE(writer->finish()) << name;
    delete writer;
  }
  EXPECT_EQ(filetest::readFile(folders.saveFolder() + "DebugFlagData.bbf"), content);
  // The resource lies on disk exactly as given. Reading it back through createBufferReader would
  // XOR it by position, so what a writer stores as a resource does not come back unchanged unless
  // it was scrambled beforehand.
  EXPECT_EQ(filetest::readFile(folders.resourceFolder() + "skarnh/out.bin"), content);
}

TEST(ResourceFileSystem, TheSaveFolderIsASettingThatEndsInASeparator) {
  // Copied into a string before the setting changes, to be put back at the end: the setting is
  // static, and other tests in the same process would see it.
  const std::string previous = ResourceFileSystem::getSaveFolder();
  EXPECT_TRUE(ResourceFileSystem::setSaveFolder("/some/where"));
  EXPECT_STREQ(ResourceFileSystem::getSaveFolder(), "/some/where/");
  EXPECT_TRUE(ResourceFileSystem::setSaveFolder("/else/"));
  EXPECT_STREQ(ResourceFileSystem::getSaveFolder(), "/else/");
  // A folder that is too long is refused, and the former one stays in force.
  EXPECT_FALSE(ResourceFileSystem::setSaveFolder(std::string(300, 'x').c_str()));
  EXPECT_STREQ(ResourceFileSystem::getSaveFolder(), "/else/");
  ResourceFileSystem::setSaveFolder(previous.c_str());
}

TEST(ResourceFileSystem, ReadWholeFileGivesTheBytesOfTheFile) {
  FileTestFolders folders;
  ResourceFileSystem files;
  const Bytes content = counting(500);
  ASSERT_TRUE(filetest::writeFile(folders.resourceFolder() + "w.bin", content));
  int size = -1;
  unsigned char* bytes = readWholeFile(&files, "w.bin", &size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(Bytes(bytes, bytes + size), unscrambled(content));
  // A zero follows the content and is not counted in size, so the array holds at least size + 1
  // bytes.
  EXPECT_EQ(bytes[size], 0);
  delete[] bytes;
  size = -1;
  EXPECT_EQ(readWholeFile(&files, "missing.bin", &size), nullptr);
  EXPECT_EQ(size, 0);
  // A missing file system gives null, just as a missing file does.
  EXPECT_EQ(readWholeFile(nullptr, "w.bin", &size), nullptr);
}

TEST(ResourceFileSystem, KeepsTheLocalisationCodeForLanguageFileNames) {
  ResourceFileSystem files;
  EXPECT_TRUE(files.getRealFileName("t_logo.mct") == "t_logo.mct");
  files.setLocalize("EN");
  EXPECT_TRUE(files.getLocalizeCode() == "EN");
  // The code goes in with an underscore four characters before the end, which is just before an
  // extension such as ".mct".
  EXPECT_TRUE(files.getRealFileName("t_logo.mct") == "t_logo_EN.mct");
  // Counted in characters: a two-byte character before the extension stays whole.
  EXPECT_TRUE(files.getRealFileName("\xC3\xA9.mct") == "\xC3\xA9_EN.mct");
  // No extension is looked for. The name has five characters, so the code goes in after the first;
  // counting its six bytes would put it after "ab".
  EXPECT_TRUE(files.getRealFileName("ab\xC3\xA9xy") == "a_ENb\xC3\xA9xy");
  EXPECT_FALSE(files.isFileExist("t_logo.mct"));
  char data[2] = {1, 2};
  EXPECT_EQ(files.writeToFile("x.bbf", data, 2), 0);
}

}  // namespace
