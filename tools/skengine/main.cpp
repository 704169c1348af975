// skengine: prints the game's files.
//
//   skengine FILE.bbf     every entry of a save file: key, type and value
//   skengine FILE.dat     a table, unscrambled: its columns and rows
//   skengine FILE.mct     a texture, unscrambled: its format and sizes
//
// Files are read from the path given, not through the engine's save and
// resource folders. The kind follows the file name as in the engine: a name
// holding ".bbf" after its first byte is a save file, any other a table.
// --bbf or --dat forces the kind.
#include "tools/skengine/SaveFilePrinter.h"
#include "tools/skengine/TablePrinter.h"
#include "tools/skengine/TexturePrinter.h"

#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

int usage() {
  std::fprintf(stderr, "usage: skengine [--bbf | --dat] FILE\n");
  return 2;
}

bool isSaveFileName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  const char* name = slash != nullptr ? slash + 1 : path;
  const char* at = std::strstr(name, ".bbf");
  return at != nullptr && at > name;
}

// A folder opens like a file but reports an endless size; only plain files
// are read.
bool isPlainFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  int kind = 0;  // 0 by name, 1 save file, 2 table
  if (arg < argc && std::strcmp(argv[arg], "--bbf") == 0) {
    kind = 1;
    ++arg;
  } else if (arg < argc && std::strcmp(argv[arg], "--dat") == 0) {
    kind = 2;
    ++arg;
  }
  if (argc - arg != 1) return usage();
  const char* path = argv[arg];
  const std::size_t length = std::strlen(path);
  const bool texture = kind == 0 && length > 4 && std::strcmp(path + length - 4, ".mct") == 0;
  if (kind == 0) kind = isSaveFileName(path) ? 1 : 2;
  const bool ok = isPlainFile(path) && (texture     ? printTexture(path, stdout)
                                        : kind == 1 ? printSaveFile(path, stdout)
                                                    : printTable(path, stdout));
  if (!ok) {
    std::fprintf(stderr, "skengine: cannot read %s\n", path);
    return 1;
  }
  return 0;
}
