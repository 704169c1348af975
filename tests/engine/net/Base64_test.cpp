// Base64 of the transport's texts: RFC 4648's own test vectors, bytes that
// are not text, and input that is not Base64 decoded without a fault.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/AdHocNetworkManager.h"

namespace {

std::string bytesOf(const String& text) { return std::string(text.toCharArray(), text.length()); }

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
  const char* const cases[][2] = {{"", ""},
                                  {"f", "Zg=="},
                                  {"fo", "Zm8="},
                                  {"foo", "Zm9v"},
                                  {"foob", "Zm9vYg=="},
                                  {"fooba", "Zm9vYmE="},
                                  {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(bytesOf(AdHocNetworkManager::encodeBase64(String(c[0]))), c[1]) << c[0];
    EXPECT_EQ(bytesOf(AdHocNetworkManager::decodeBase64(String(c[1]))), c[0]) << c[1];
  }
}

TEST(Base64, CarriesEveryByteValue) {
  // 00 ff fe: 000000 001111 111111 111110
  const char raw[] = {'\x00', '\xff', '\xfe'};
  const String bytes(raw, 0, 3);
  EXPECT_EQ(bytesOf(AdHocNetworkManager::encodeBase64(bytes)), "AP/+");
  EXPECT_EQ(bytesOf(AdHocNetworkManager::decodeBase64(String("AP/+"))), std::string(raw, 3));
  // "狩" in UTF-8 is e7 8b a9: 111001 111000 101110 101001
  EXPECT_EQ(bytesOf(AdHocNetworkManager::encodeBase64(String("狩"))), "54up");
}

TEST(Base64, DecodingDoesNotCheckItsInput) {
  const char* const cases[][2] = {
      {"Zm9vYg", "foob"},  // padding left off
      {"Zg==Zm9v", "f"},   // stops at the first "="
      {"Z", ""},           // six bits make no byte
      {"====", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bytesOf(AdHocNetworkManager::decodeBase64(String(c[0]))), c[1]) << c[0];
  }
  // Characters outside the alphabet count as zero bits.
  EXPECT_EQ(bytesOf(AdHocNetworkManager::decodeBase64(String("Zm9v!*\x01 "))),
            std::string("foo\0\0\0", 6));
}

}  // namespace
