#pragma once

#include <string>

namespace content {

// Makes the pack from the plain copy: every file scrambled as resources are
// stored (byte i combined with i mod 256), at the same name under packDir,
// which is emptied first. Writes the checksum list (sha256sum's format, names
// relative to the pack, in byte order) to sumsFile.
bool packContent(const std::string& plainDir, const std::string& packDir,
                 const std::string& sumsFile, std::string* error);

}  // namespace content
