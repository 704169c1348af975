// Base64 (RFC 4648, standard alphabet, "=" padding) for texts that must
// travel through channels that only carry printable characters.
#include <cstddef>
#include <vector>

#include "engine/net/AdHocNetworkManager.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The six bits of a Base64 character; anything outside the alphabet counts
// as zero bits, as decoding does not check its input.
unsigned int sextet(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return 0;
}

}  // namespace

String AdHocNetworkManager::encodeBase64(String text) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.toCharArray());
  const int length = text.length();
  std::vector<char> out;
  out.reserve(static_cast<size_t>((length + 2) / 3) * 4);
  for (int i = 0; i < length; i += 3) {
    const int left = length - i;
    const unsigned int group = static_cast<unsigned int>(bytes[i]) << 16 |
                               (left > 1 ? static_cast<unsigned int>(bytes[i + 1]) << 8 : 0u) |
                               (left > 2 ? static_cast<unsigned int>(bytes[i + 2]) : 0u);
    out.push_back(kAlphabet[group >> 18 & 63]);
    out.push_back(kAlphabet[group >> 12 & 63]);
    out.push_back(left > 1 ? kAlphabet[group >> 6 & 63] : '=');
    out.push_back(left > 2 ? kAlphabet[group & 63] : '=');
  }
  return String(out.data(), 0, static_cast<int>(out.size()));
}

String AdHocNetworkManager::decodeBase64(String text) {
  const unsigned char* chars = reinterpret_cast<const unsigned char*>(text.toCharArray());
  const int length = text.length();
  std::vector<char> out;
  out.reserve(static_cast<size_t>(length / 4 + 1) * 3);
  unsigned int bits = 0;
  int bitCount = 0;
  for (int i = 0; i < length && chars[i] != '='; ++i) {
    bits = (bits << 6 | sextet(chars[i])) & 0xffffffu;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      out.push_back(static_cast<char>(bits >> bitCount & 0xff));
    }
  }
  return String(out.data(), 0, static_cast<int>(out.size()));
}
