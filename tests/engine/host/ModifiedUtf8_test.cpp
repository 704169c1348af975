// Texts on their way to the JVM: plain UTF-8 in, modified UTF-8 out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/host/ModifiedUtf8.h"

namespace {

std::string converted(const char* text) {
  std::vector<char> out(modifiedUtf8Capacity(std::strlen(text)));
  const size_t length = toModifiedUtf8(text, out.data());
  EXPECT_EQ(length, std::strlen(out.data()));
  return out.data();
}

TEST(ModifiedUtf8, PassesWhatTheJvmTakesAndRewritesTheRest) {
  struct Case {
    const char* text;
    bool valid;
    const char* expected;
  };
  const Case cases[] = {
      {"plain ASCII", true, "plain ASCII"},
      {"caf\xC3\xA9", true, "caf\xC3\xA9"},                            // é
      {"\xE7\x8B\xA9\xE3\x82\x8A", true, "\xE7\x8B\xA9\xE3\x82\x8A"},  // 狩り
      {"\xED\xA0\xBD\xED\xB8\x80", true,
       "\xED\xA0\xBD\xED\xB8\x80"},  // a pair, as the JVM writes it
      // U+1F600 as four bytes becomes the pair D83D DE00.
      {"a\xF0\x9F\x98\x80z", false, "a\xED\xA0\xBD\xED\xB8\x80z"},
      // Malformed bytes become U+FFFD, one for each byte not taken.
      {"\xFF", false, "\xEF\xBF\xBD"},
      {"x\x80y", false, "x\xEF\xBF\xBDy"},              // stray continuation
      {"\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong '/'
      {"\xE7\x8B", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut at the end
      {"\xF4\x90\x80\x80", false,                       // past U+10FFFF
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isModifiedUtf8(c.text), c.valid) << c.text;
    EXPECT_EQ(converted(c.text), c.expected) << c.text;
  }
}

}  // namespace
