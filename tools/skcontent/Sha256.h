#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// The SHA-256 digest of the bytes as 64 lower-case hex digits, as sha256sum
// prints it: the pack's checksum list compares two builds byte for byte.
std::string sha256Hex(const std::vector<uint8_t>& bytes);

}  // namespace content
