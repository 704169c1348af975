/*
 * Copies a plain folder into a scrambled pack, one file at a time in sorted order, and keeps the
 * checksum lines in memory until the last file is written, so a run that fails midway leaves the
 * list as it was.
 */
#include "tools/skcontent/Pack.h"

#include <fstream>
#include <vector>

#include "tools/fixtures/ResourceScramble.h"
#include "tools/skcontent/PlainFiles.h"
#include "tools/skcontent/Sha256.h"

namespace content {

bool packContent(const std::string& plainDir, const std::string& packDir,
                 const std::string& sumsFile, std::string* error) {
  removeFolder(packDir);
  std::string sums;
  for (const std::string& name : listFiles(plainDir)) {
    std::vector<uint8_t> bytes;
    if (!readBytes(plainDir + "/" + name, &bytes, error)) return false;
    scrambleResource(bytes);
    if (!writePlainFile(packDir, name, bytes, error)) return false;
    // Taken after scrambleResource has changed the buffer in place, so the sum matches the file in
    // the pack and not the plain one.
    sums += sha256Hex(bytes) + "  " + name + "\n";
  }
  std::ofstream out(sumsFile, std::ios::binary | std::ios::trunc);
  out << sums;
  out.close();
  if (!out) {
    *error = sumsFile + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace content
