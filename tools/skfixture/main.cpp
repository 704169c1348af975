// skfixture: writes a game file from a readable description.
//
//   skfixture [--plain] DESCRIPTION OUTPUT
//
// OUTPUT holding ".bbf" after its first byte gets a save file (a bundle);
// any other name a ".dat" table, stored scrambled as resources are unless
// --plain is given. DESCRIPTION "-" reads the standard input. The two
// description formats are documented in tools/fixtures/DatTableFixture.h and
// tools/fixtures/BundleFixture.h.
#include "tools/fixtures/FixtureFile.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace {

int usage() {
  std::fprintf(stderr, "usage: skfixture [--plain] DESCRIPTION OUTPUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool plain = false;
  int arg = 1;
  if (arg < argc && std::strcmp(argv[arg], "--plain") == 0) {
    plain = true;
    ++arg;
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
