#pragma once

#include <string>
#include <vector>

#include "tools/skcontent/Checker.h"

// The whole content build in one call (skcontent build): every table and
// texture into OUT/plain, the pack into OUT/pack, the checksum list to
// OUT/SHA256SUMS, then the checker. The CMake target makes the same files
// one by one, so that an edit rebuilds only what it touches.
namespace content {

struct BuildPaths {
  std::string contentDir;
  std::string textsFile;
  std::string fontFolder;
};

// Sources of each kind under the content folder, sorted.
std::vector<std::string> tableSources(const std::string& contentDir);
std::vector<std::string> textureSources(const std::string& contentDir);

bool buildContent(const BuildPaths& paths, const std::string& outDir,
                  std::vector<Problem>* problems, std::string* error);

// "rule: message" lines.
std::string describeProblems(const std::vector<Problem>& problems);

}  // namespace content
