// Large-file calls: a 32-bit stat() or readdir() of a folder on a 64-bit
// file system fails on an inode number that does not fit.
#define _FILE_OFFSET_BITS 64

#include "tests/replay/RoadSaves.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

namespace replayroad {

namespace {

// Gives the path exactly one separator to append a file name to: "a/b" becomes "a/b/", and "a/b/"
// stays. The empty test comes first because back() on an empty string is undefined.
std::string folder(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

bool copyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  // Reading through rdbuf() leaves the state of in alone, so in reports a failed open and out a
  // failed write.
  return in && out;
}

// "DebugFlagData.bbf": one bundle entry, the block of the 50 flags.
std::vector<char> flagFile() {
  const std::string key = "DEBUG_FLAG_MANAGE";
  // The result is 79 bytes: these 4, the key's 17, the block's 8 and 50 flags, which puts flag 4
  // at offset 33.
  std::vector<char> bytes = {0, 1, 0, static_cast<char>(key.size())};
  bytes.insert(bytes.end(), key.begin(), key.end());
  // The closing 50 must match the size of flags below.
  const char block[] = {0, 0, 0, 1, 0, 0, 0, 50};
  bytes.insert(bytes.end(), block, block + sizeof block);
  std::vector<char> flags(50, 0);
  flags[4] = 1;  // computer hunters in single hunts
  bytes.insert(bytes.end(), flags.begin(), flags.end());
  return bytes;
}

}  // namespace

bool copySaves(const std::string& fromFolder, const std::string& toFolder) {
  const std::string from = folder(fromFolder), to = folder(toFolder);
  DIR* dir = opendir(from.c_str());
  if (dir == nullptr) {
    std::cerr << "replay_road: no folder " << from << "\n";
    return false;
  }
  // A failure is remembered while the loop goes on, so one run reports every bad entry.
  bool whole = true;
  while (dirent* entry = readdir(dir)) {
    struct stat info;
    const std::string name = entry->d_name;
    if (stat((from + name).c_str(), &info) != 0) {
      std::cerr << "replay_road: cannot read " << from + name << "\n";
      whole = false;
      continue;
    }
    // Passes over "." and ".." as well as subfolders, so the copy is not recursive.
    if (!S_ISREG(info.st_mode)) continue;
    if (!copyFile(from + name, to + name)) {
      std::cerr << "replay_road: cannot copy " << from + name << "\n";
      whole = false;
    }
  }
  closedir(dir);
  return whole;
}

bool prepareSaves(const std::string& preset, const std::string& to) {
  if (!copySaves(preset, to)) return false;
  const std::vector<char> flags = flagFile();
  // Written after the copy so that it replaces a flag file the preset brought along.
  std::ofstream out(folder(to) + "DebugFlagData.bbf", std::ios::binary);
  out.write(flags.data(), static_cast<std::streamsize>(flags.size()));
  return static_cast<bool>(out);
}

}  // namespace replayroad
