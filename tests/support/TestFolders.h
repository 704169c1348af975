#pragma once

// Folders that tests make for their files and remove again.

#include <cstdio>
#include <string>

#include <ftw.h>
#include <sys/stat.h>

namespace testsupport {

// Makes every folder of path that is missing, the last one too (whether or
// not path ends in a slash).
inline void makeFolders(const std::string& path) {
  for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    mkdir(path.substr(0, at).c_str(), 0755);
  }
  mkdir(path.c_str(), 0755);
}

inline int removeTreeEntry(const char* path, const struct stat*, int, struct FTW*) {
  return std::remove(path);
}

// Removes path and everything below it; links are removed, not followed.
inline void removeTree(const std::string& path) {
  nftw(path.c_str(), removeTreeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace testsupport
