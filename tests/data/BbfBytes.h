#pragma once

// Expected ".bbf" files, written out entry by entry the way the format is
// defined: a big-endian 16-bit entry count, then per entry the key (16-bit
// length and bytes), a 32-bit type and the value (type 0 a 32-bit number,
// type 1 a 32-bit length and the bytes, type 2 a 16-bit length and the bytes).
// Tests spell out what a save must hold with this, independently of the code
// that writes saves.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

class BbfBytes {
 public:
  explicit BbfBytes(int entryCount) { be16(entryCount); }

  BbfBytes& number(const std::string& key, int32_t value) {
    name(key);
    be32(0);
    be32(static_cast<uint32_t>(value));
    return *this;
  }
  BbfBytes& floatNumber(const std::string& key, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    name(key);
    be32(0);
    be32(bits);
    return *this;
  }
  BbfBytes& block(const std::string& key, const Bytes& bytes) {
    name(key);
    be32(1);
    be32(static_cast<uint32_t>(bytes.size()));
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  BbfBytes& text(const std::string& key, const std::string& value) {
    name(key);
    be32(2);
    be16(static_cast<int>(value.size()));
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
    return *this;
  }
  // Any type code with a 4-byte value (the reader takes unknown codes so).
  BbfBytes& typed(const std::string& key, int32_t type, int32_t value) {
    name(key);
    be32(static_cast<uint32_t>(type));
    be32(static_cast<uint32_t>(value));
    return *this;
  }

  const Bytes& bytes() const { return m_bytes; }

 private:
  void be16(int v) {
    m_bytes.push_back(static_cast<uint8_t>(v >> 8));
    m_bytes.push_back(static_cast<uint8_t>(v));
  }
  void be32(uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
      m_bytes.push_back(static_cast<uint8_t>(v >> shift));
  }
  void name(const std::string& key) {
    be16(static_cast<int>(key.size()));
    m_bytes.insert(m_bytes.end(), key.begin(), key.end());
  }

  Bytes m_bytes;
};

// A block of 32-bit elements as the progress stores them: least significant
// byte first.
inline Bytes intBlock(const std::vector<int32_t>& values) {
  Bytes out;
  for (int32_t v : values) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
  }
  return out;
}

// n elements of 0 with the value `one` at the given indexes.
inline std::vector<int32_t> valuesAt(int n, std::initializer_list<int> indexes, int32_t one = 1) {
  std::vector<int32_t> values(n, 0);
  for (int i : indexes) values[i] = one;
  return values;
}

inline Bytes flagBlock(int n, std::initializer_list<int> onIndexes = {}) {
  Bytes out(n, 0);
  for (int i : onIndexes) out[i] = 1;
  return out;
}
