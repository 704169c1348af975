// The banned-word filter and the character cut of typed texts.
#include "town/NGWordFilter.h"

#include "data/DataBaseManager.h"

namespace ngword {

namespace {

// Masks banned words with stars and cuts text at UTF-8 character boundaries. filter() feeds
// checkStringNGWord() its own result until a pass changes nothing, each pass handling one match;
// cutToCharacters() walks the bytes with characterBytes().
constexpr int kNameListCount = 192;
constexpr int kTweetListCount = 142;

// The bytes of the character that starts with this byte, by its leading
// one-bits (one for a byte below 0x80).
int characterBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  int span = 0;
  // The mask limits the span to 6 and the shift counts leading ones: 0xE3 becomes 0xE0 and gives
  // 3. A lone continuation byte such as 0x80 gives 1, so the caller still advances.
  for (unsigned char bits = lead & 0xFC; bits & 0x80;
       bits = static_cast<unsigned char>(bits << 1)) {
    ++span;
  }
  return span;
}

}  // namespace

List nameList() { return List{&DataBaseManager::getNameNGStringData, kNameListCount}; }

List tweetList() { return List{&DataBaseManager::getTweetNGStringData, kTweetListCount}; }

String checkStringNGWord(const String& name, const List& list) {
  const String folded = name.toUpperCase();
  for (int i = 0; i < list.count; ++i) {
    const String entry = list.entry(i);
    if (entry.length() == 0) continue;
    const String word = entry.toUpperCase();
    const int at = folded.indexOf(word.toCharArray(), 0);
    if (at < 0) continue;
    String stars;
    const int characters = String::stringLength(entry.toCharArray(), nullptr, nullptr);
    for (int k = 0; k < characters; ++k) stars += '*';
    // Offsets found in the folded text fit the original because folding keeps byte lengths:
    // "abXYcd" with entry "xy" matches at 2 and gives "ab**cd".
    return name.substring(0, at) + stars + name.substring(at + entry.length());
  }
  return name;
}

String filter(const String& name, const List& list) {
  String current = name;
  for (;;) {
    String next = checkStringNGWord(current, list);
    if (next == current) return current;
    current = next;
  }
}

String cutToCharacters(const String& text, int limit) {
  const char* bytes = text.toCharArray();
  int at = 0;
  for (int kept = 0; kept < limit && at < text.length(); ++kept) {
    at += characterBytes(static_cast<unsigned char>(bytes[at]));
  }
  // A last character that announces more bytes than remain takes the offset past the end; the text
  // then comes back whole.
  if (at >= text.length()) return text;
  return text.substring(0, at);
}

}  // namespace ngword
