#pragma once

// Folders that tests make for their files and remove again.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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

// A fresh folder /tmp/PREFIX-XXXXXX that fill writes (given the folder's
// path with its trailing slash) and that is removed when the program ends:
// for files that a whole test program reads and none writes, made once
// (`static const std::string folder = programFolder(...)`). Its path with
// the slash; "" when it cannot be made or fill fails.
inline std::string programFolder(const std::string& prefix,
                                 const std::function<bool(const std::string&)>& fill) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  if (mkdtemp(&pattern[0]) == nullptr) return std::string();
  // Registered after the list exists, so it runs before the list goes.
  static std::vector<std::string> roots;
  if (roots.empty()) {
    std::atexit([] {
      for (const std::string& root : roots) removeTree(root);
    });
  }
  roots.push_back(pattern);
  const std::string path = pattern + "/";
  return fill(path) ? path : std::string();
}

}  // namespace testsupport
