// skfixture: writes a game file from a readable description.
//
//   skfixture [--plain] DESCRIPTION OUTPUT
//   skfixture [--plain] --monster-kinds FOLDER
//   skfixture [--plain] --logo-pictures FOLDER
//
// OUTPUT holding ".bbf" after its first byte gets a save file (a bundle);
// any other name a ".dat" table, stored scrambled as resources are unless
// --plain is given. DESCRIPTION "-" reads the standard input. The two
// description formats are documented in tools/fixtures/DatTableFixture.h and
// tools/fixtures/BundleFixture.h.
//
// --monster-kinds writes the resources of the 26 monster kinds into FOLDER
// (tools/fixtures/MonsterKindFixture.h says what each file holds);
// --logo-pictures the boot logo's two pictures into FOLDER/skarnh/Texture/
// (tools/fixtures/LogoPictureFixture.h).
#include "tools/fixtures/FixtureFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/fixtures/LogoPictureFixture.h"
#include "tools/fixtures/MonsterKindFixture.h"
#include "tools/fixtures/ResourceScramble.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: skfixture [--plain] DESCRIPTION OUTPUT\n"
               "       skfixture [--plain] --monster-kinds FOLDER\n"
               "       skfixture [--plain] --logo-pictures FOLDER\n");
  return 2;
}

int writeKinds(const std::string& folder, bool plain) {
  std::string error;
  const bool written = monsterkinds::writeMonsterKinds(
      [&](const std::string& name, std::vector<uint8_t> bytes) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        if (!plain) scrambleResource(bytes);
        std::string reason;
        return writeBytesFile(path.string(), bytes, &reason);
      },
      &error);
  if (!written) {
    std::fprintf(stderr, "skfixture: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool plain = false;
  int arg = 1;
  if (arg < argc && std::strcmp(argv[arg], "--plain") == 0) {
    plain = true;
    ++arg;
  }
  if (argc - arg == 2 && std::strcmp(argv[arg], "--monster-kinds") == 0) {
    return writeKinds(argv[arg + 1], plain);
  }
  if (argc - arg == 2 && std::strcmp(argv[arg], "--logo-pictures") == 0) {
    std::string error;
    if (logopictures::writeLogoPictures(argv[arg + 1], plain, &error)) return 0;
    std::fprintf(stderr, "skfixture: %s\n", error.c_str());
    return 1;
  }
  if (argc - arg != 2) return usage();
  const std::string input = argv[arg];
  const std::string output = argv[arg + 1];

  std::string description;
  std::string error;
  if (input == "-") {
    description.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else if (!readTextFile(input, &description, &error)) {
    std::fprintf(stderr, "skfixture: %s\n", error.c_str());
    return 1;
  }
  if (!writeFixtureFile(output, description, plain, &error)) {
    std::fprintf(stderr, "skfixture: %s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
