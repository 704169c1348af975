#pragma once

// Byte helpers of the co-op tests: hex text into bytes, and a record block
// built from (offset, bytes) rows with every other byte zero.
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "hunt/SKNetworkManager.h"

namespace nettest {

// "00 0c ff" into its bytes; anything else than hex pairs and blanks is an
// error in the test itself.
inline std::vector<uint8_t> hex(const std::string& text) {
  std::vector<uint8_t> bytes;
  std::istringstream words(text);
  std::string word;
  while (words >> word) bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
  return bytes;
}

inline std::string hexText(const std::vector<uint8_t>& bytes) {
  std::string text;
  char cell[4];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(cell, sizeof cell, i == 0 ? "%02x" : " %02x", bytes[i]);
    text += cell;
  }
  return text;
}

struct RecordBytes {
  int offset;
  const char* bytes;
};

// A whole record: zero, but for the rows given.
template <size_t N>
std::vector<uint8_t> recordBlock(const RecordBytes (&rows)[N]) {
  std::vector<uint8_t> block(SKNetworkManager::kRecordSize, 0);
  for (const RecordBytes& row : rows) {
    const std::vector<uint8_t> bytes = hex(row.bytes);
    for (size_t i = 0; i < bytes.size(); ++i) block[static_cast<size_t>(row.offset) + i] = bytes[i];
  }
  return block;
}

}  // namespace nettest
