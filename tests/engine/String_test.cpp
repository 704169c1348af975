/*
 * Holds String to its storage rules as well as to its text. A String refers to a counted buffer
 * that copies and suffix substrings share; a write goes into that buffer only while no other
 * String holds it and the new text fits, and otherwise moves to a new one. The tests tell the two
 * outcomes apart by toCharArray() addresses, referenceCount() and capacity(). A String may also
 * have no buffer, which reads as empty text with capacity 0. Comparison, searching, UTF-8 counting
 * and formatting are checked through the same public calls.
 */
#include "engine/String.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Reads through a const reference. BoundedRanges expects capacity 0 after calling this, so the
// const read must leave a bufferless String as it is, unlike the non-const toCharArray() in
// NullTextIsEmptyWithoutBuffer.
std::string textOf(const String& s) { return std::string(s.toCharArray(), s.length()); }

// A String holding exactly n copies of c, made from a C text.
String filled(int n, char c) { return String(std::string(n, c).c_str()); }

}  // namespace

// --- construction and the capacity rules ---------------------------------------

TEST(StringLayout, FiveFieldsOfTheTargetWordSize) {
  // length, capacity, buffer, count pointer, start offset.
  EXPECT_EQ(sizeof(String), sizeof(void*) == 4 ? 20u : 32u);
}

TEST(StringConstruction, NullTextIsEmptyWithoutBuffer) {
  String s(static_cast<const char*>(nullptr));
  EXPECT_EQ(s.length(), 0);
  EXPECT_EQ(s.capacity(), 0);
  EXPECT_EQ(s.referenceCount(), 0);
  // Reading it gives the empty text and a fresh 301-byte buffer.
  char* text = s.toCharArray();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(s.capacity(), 301);
  EXPECT_EQ(s.referenceCount(), 1);
}

TEST(StringConstruction, CapacityRules) {
  // C text: max(301, 2 * len + 1). Ranges: max(301, 2 * (len + 1)).
  struct Case {
    int length;
    int fromText;
    int fromRange;
  };
  const Case cases[] = {
      {0, 301, 301},      {1, 301, 301},
      {149, 301, 301},    {150, 301, 302},  // 2*150+1 = 301; 2*151 = 302
      {151, 303, 304},                      // 2*151+1 = 303; 2*152 = 304
      {1000, 2001, 2002},
  };
  for (const Case& c : cases) {
    std::string text(c.length, 'q');
    String fromText(text.c_str());
    String fromRange(text.data(), 0, c.length);
    // The rule applies to the sum of both ranges: 151 is split into 75 and 76 bytes. Both parts
    // start at text.data(), which is enough because every byte is 'q'.
    String fromTwoRanges(text.data(), c.length / 2, text.data(), c.length - c.length / 2);
    EXPECT_EQ(fromText.capacity(), c.fromText) << c.length;
    EXPECT_EQ(fromRange.capacity(), c.fromRange) << c.length;
    EXPECT_EQ(fromTwoRanges.capacity(), c.fromRange) << c.length;
    EXPECT_EQ(fromText.length(), c.length);
    EXPECT_EQ(textOf(fromRange), text);
    EXPECT_EQ(textOf(fromTwoRanges), text);
  }
}

// Unlike a null text, an empty one owns storage from the start: max(301, 2 * 0 + 1) = 301 bytes,
// held once.
TEST(StringConstruction, EmptyTextHasBuffer) {
  String s("");
  EXPECT_EQ(s.capacity(), 301);
  EXPECT_EQ(s.referenceCount(), 1);
  EXPECT_EQ(s.length(), 0);
}

TEST(StringConstruction, RangesAndNullRanges) {
  const char* data = "hello world";
  // The arguments are start and length, not start and end: bytes 6 to 10.
  EXPECT_EQ(textOf(String(data, 6, 5)), "world");
  EXPECT_EQ(textOf(String("ab", 2, "cd", 1)), "abc");
  // A null pointer stands for an empty range whatever length comes with it.
  EXPECT_EQ(textOf(String(nullptr, 7, "cd", 2)), "cd");
  EXPECT_EQ(textOf(String("ab", 2, nullptr, 9)), "ab");
  // Two null ranges add up to 0 bytes but still get a buffer, max(301, 2 * (0 + 1)), where a null
  // C text gets none.
  String none(nullptr, 3, nullptr, 4);
  EXPECT_EQ(none.length(), 0);
  EXPECT_EQ(none.capacity(), 301);
}

TEST(StringConstruction, NumbersUseSignedDecimal) {
  EXPECT_EQ(String(0), "0");
  EXPECT_EQ(String(-42), "-42");
  EXPECT_EQ(String(2147483647), "2147483647");
  EXPECT_EQ(String(static_cast<int>(0x80000000u)), "-2147483648");
  // Unsigned ints are written with "%d": 2^32 - 1 has the bits of -1,
  // 2^31 those of -2^31.
  EXPECT_EQ(String(4294967295u), "-1");
  EXPECT_EQ(String(2147483648u), "-2147483648");
  EXPECT_EQ(String(2147483647u), "2147483647");
  EXPECT_EQ(String(static_cast<short>(-32768)), "-32768");
  // Every unsigned short fits in an int, so "%d" keeps its value; only unsigned int can come out
  // negative.
  EXPECT_EQ(String(static_cast<unsigned short>(65535)), "65535");
  EXPECT_EQ(String('A'), "A");
  EXPECT_EQ(String(static_cast<char>(0xE3)).length(), 1);
}

// --- sharing and copy on write ----------------------------------------------------

TEST(StringSharing, CopiesShareOneBuffer) {
  String a("shared");
  String b(a);
  String c;
  c = b;
  EXPECT_EQ(a.toCharArray(), b.toCharArray());
  EXPECT_EQ(a.toCharArray(), c.toCharArray());
  // The count includes the String that is asked: a, b and c.
  EXPECT_EQ(a.referenceCount(), 3);
  {
    String d(c);
    // The block's end destroys d, which must give its reference back, or the buffer would outlive
    // its last holder.
    EXPECT_EQ(a.referenceCount(), 4);
  }
  EXPECT_EQ(a.referenceCount(), 3);
  // Clearing drops b's reference and leaves b without a buffer; it must not touch the bytes that a
  // and c still read.
  b.clear();
  EXPECT_EQ(a.referenceCount(), 2);
  EXPECT_EQ(b.length(), 0);
  EXPECT_EQ(b.capacity(), 0);
}

TEST(StringSharing, SelfAssignmentKeepsTheBuffer) {
  String a("mine");
  const char* before = a.toCharArray();
  String& alias = a;
  // The reference makes operator= receive its own object. With a count of 1, releasing the old
  // buffer before taking the new one would free the very text being assigned.
  a = alias;
  EXPECT_EQ(a.toCharArray(), before);
  EXPECT_EQ(a.referenceCount(), 1);
  EXPECT_EQ(a, "mine");
}

TEST(StringSharing, WritesToASharedBufferCopyFirst) {
  String a("original");
  String b(a);
  const char* oldBuffer = a.toCharArray();

  // "changed" would fit the 301 bytes, but the count is 2, so writing in place would change a as
  // well.
  b = "changed";
  EXPECT_EQ(a, "original");
  EXPECT_EQ(b, "changed");
  EXPECT_EQ(a.toCharArray(), oldBuffer);
  EXPECT_NE(b.toCharArray(), oldBuffer);
  EXPECT_EQ(a.referenceCount(), 1);
  EXPECT_EQ(b.referenceCount(), 1);
  EXPECT_EQ(b.capacity(), 301);  // made anew from the C text

  String c(a);
  // The ninth byte would fit too, yet in a shared buffer it would land on the zero that ends a's
  // text.
  c += "!";
  EXPECT_EQ(a, "original");
  EXPECT_EQ(c, "original!");
  EXPECT_NE(c.toCharArray(), oldBuffer);

  String d(a);
  d = 7;
  EXPECT_EQ(a, "original");
  EXPECT_EQ(d, "7");
}

TEST(StringSharing, UnsharedAssignmentWritesInPlace) {
  String a("a fairly long first text");
  const char* buffer = a.toCharArray();
  // The count is 1 and the text fits, so the address stays and only the contents and the length
  // change.
  a = "short";
  EXPECT_EQ(a.toCharArray(), buffer);
  EXPECT_EQ(a.length(), 5);
  a = 123;
  EXPECT_EQ(a.toCharArray(), buffer);
  EXPECT_EQ(a, "123");
  // 300 bytes still fit 301 (the zero takes the last); 301 do not.
  String fits = filled(300, 'x');
  a = fits.toCharArray();
  EXPECT_EQ(a.toCharArray(), buffer);
  String tooLong = filled(301, 'y');
  // 301 bytes and the zero need 302. The replacement follows the range rule even though the source
  // is a C text, whose own rule would give 2 * 301 + 1 = 603.
  a = tooLong.toCharArray();
  EXPECT_NE(a.toCharArray(), buffer);
  EXPECT_EQ(a.capacity(), 604);  // range rule: 2 * (301 + 1)
  EXPECT_EQ(a, tooLong);
}

TEST(StringSharing, SuffixSubstringSharesAndWriteDetaches) {
  String s("abcdef");
  String tail = s.substring(3);
  EXPECT_EQ(tail, "def");
  EXPECT_EQ(tail.length(), 3);
  // The suffix is the same buffer read from offset 3. No byte is copied, and both texts end at the
  // same zero, which is why a suffix can share.
  EXPECT_EQ(tail.toCharArray(), s.toCharArray() + 3);
  EXPECT_EQ(s.referenceCount(), 2);
  // The capacity is that of the whole buffer, not of the room left behind the offset.
  EXPECT_EQ(tail.capacity(), s.capacity());

  // With the buffer shared, the 3 bytes of tail are copied out first; in place, 'g' would
  // overwrite the zero behind s.
  tail += "g";
  EXPECT_EQ(tail, "defg");
  EXPECT_EQ(s, "abcdef");
  EXPECT_EQ(s.referenceCount(), 1);
}

// --- appending --------------------------------------------------------------------

TEST(StringAppend, InPlaceUntilTheBufferIsFull) {
  // 149 bytes from a C text get 301 bytes: appends stay in place while the
  // total stays at or below 300.
  String s = filled(149, 'a');
  ASSERT_EQ(s.capacity(), 301);
  const char* buffer = s.toCharArray();
  String piece = filled(151, 'b');
  // 149 + 151 = 300 bytes, and the zero takes the last of the 301.
  s += piece;
  EXPECT_EQ(s.length(), 300);
  EXPECT_EQ(s.toCharArray(), buffer);
  // Now 301 bytes and the zero need 302, one more than there is.
  s += "c";
  EXPECT_EQ(s.length(), 301);
  EXPECT_NE(s.toCharArray(), buffer);
  EXPECT_EQ(s.capacity(), 604);  // 2 * (301 + 1)
  EXPECT_EQ(textOf(s), std::string(149, 'a') + std::string(151, 'b') + "c");
}

TEST(StringAppend, SelfAppendGivesTheTextTwice) {
  String small("abc");
  small += small;
  EXPECT_EQ(small, "abcabc");

  // A C text of n bytes gets 2n + 1 bytes, so doubling it fits in place.
  String roomy = filled(200, 'z');
  const char* buffer = roomy.toCharArray();
  // 400 bytes and the zero fill the 401 exactly. Source and target are one buffer, and the first
  // byte appended overwrites the zero that ended the source, so the copy has to go by a length
  // fixed beforehand rather than run until it meets a zero.
  roomy += roomy;
  EXPECT_EQ(textOf(roomy), std::string(400, 'z'));
  EXPECT_EQ(roomy.toCharArray(), buffer);
  EXPECT_EQ(roomy.capacity(), 401);

  // 200 bytes assigned into a 301-byte buffer: 400 do not fit, and the new
  // buffer is filled from the old one before the old one is released.
  String tight("");
  String text = filled(200, 'y');
  // Assignment keeps the 301 bytes that tight already has; constructing from this text would give
  // 401 and leave room for the doubling.
  tight = text.toCharArray();
  ASSERT_EQ(tight.capacity(), 301);
  tight += tight;
  EXPECT_EQ(textOf(tight), std::string(400, 'y'));
  EXPECT_EQ(tight.capacity(), 802);  // 2 * (400 + 1)
}

TEST(StringAppend, NumbersAndCharacters) {
  struct Case {
    const char* name;
    // A lambda without captures converts to a plain function pointer, so each row selects one
    // operator+= by the type of its operand.
    void (*append)(String&);
    const char* expected;
  };
  // The signed and unsigned char rows append digits, 65 giving "65", while a plain char appends
  // the character itself. The null and empty rows must leave "x" alone.
  const Case cases[] = {
      {"int", [](String& s) { s += -12; }, "x-12"},
      {"unsigned int", [](String& s) { s += 4294967295u; }, "x-1"},
      {"short", [](String& s) { s += static_cast<short>(-7); }, "x-7"},
      {"unsigned short", [](String& s) { s += static_cast<unsigned short>(40000); }, "x40000"},
      {"signed char", [](String& s) { s += static_cast<signed char>(65); }, "x65"},
      {"unsigned char", [](String& s) { s += static_cast<unsigned char>(200); }, "x200"},
      {"char", [](String& s) { s += 'A'; }, "xA"},
      {"C text", [](String& s) { s += "yz"; }, "xyz"},
      {"empty C text", [](String& s) { s += ""; }, "x"},
      {"null C text", [](String& s) { s += static_cast<const char*>(nullptr); }, "x"},
      {"empty String", [](String& s) { s += String(); }, "x"},
  };
  for (const Case& c : cases) {
    String s("x");
    c.append(s);
    EXPECT_EQ(textOf(s), c.expected) << c.name;
  }
}

TEST(StringAppend, ToAStringWithoutBuffer) {
  String s;
  s += "";
  EXPECT_EQ(s.capacity(), 0);  // nothing to append: still no buffer
  s += "abc";
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(s.capacity(), 301);  // made as from a C text
}

// --- concatenation ----------------------------------------------------------------

TEST(StringConcatenation, MakesANewStringAndKeepsTheOperand) {
  String a("key");
  const char* buffer = a.toCharArray();
  String joined = a + String("_1");
  EXPECT_EQ(joined, "key_1");
  EXPECT_EQ(a, "key");
  // The operand keeps its address as well as its text: the sum is built elsewhere even though "_1"
  // would fit behind "key".
  EXPECT_EQ(a.toCharArray(), buffer);
  EXPECT_EQ(joined.referenceCount(), 1);
  EXPECT_EQ(a + ".bbf", "key.bbf");
  EXPECT_EQ(a + 12, "key12");
  EXPECT_EQ(a + 4294967295u, "key-1");
  EXPECT_EQ(a + static_cast<short>(-3), "key-3");
  EXPECT_EQ(a + static_cast<unsigned short>(9), "key9");
  // 66 is the code of 'B': signed and unsigned char are written as numbers, and only the plain
  // char further down gives the letter.
  EXPECT_EQ(a + static_cast<signed char>(66), "key66");
  EXPECT_EQ(a + static_cast<unsigned char>(66), "key66");
  EXPECT_EQ(a + 'B', "keyB");
  EXPECT_EQ(String() + "x", "x");
  // A C text on the left cannot be the object of a member operator, so this goes through a
  // non-member one.
  EXPECT_EQ("pre" + a, "prekey");
  // Always a new buffer by the range rule: 150 + 0 bytes give 302.
  EXPECT_EQ((filled(150, 'r') + "").capacity(), 302);
}

// --- comparison -------------------------------------------------------------------

TEST(StringComparison, EmptyFormsAreEqual) {
  // One String has no buffer and the other has 301 bytes with length 0; equality must look at the
  // text and not at the storage.
  String none;
  String empty("");
  EXPECT_TRUE(none == empty);
  EXPECT_TRUE(none == "");
  EXPECT_TRUE(empty == "");
  EXPECT_FALSE(none != empty);
  EXPECT_TRUE(none.equals(empty));
  EXPECT_TRUE(none == static_cast<const char*>(nullptr));
  EXPECT_EQ(none.capacity(), 0);  // comparing gives it no buffer
}

TEST(StringComparison, BytewiseOrder) {
  struct Case {
    const char* a;
    const char* b;
    // Sign of a compared with b: -1, 0 or 1. All six operators are checked against this one value,
    // so they cannot disagree with one another.
    int sign;
  };
  const Case cases[] = {
      {"abc", "abc", 0},    {"ab", "abc", -1},  // a shorter prefix sorts first
      {"abd", "abc", 1},    {"Z", "a", -1},     // 'Z' is 0x5A, 'a' 0x61
      {"\xC3\xA9", "z", 1},                     // bytes compare unsigned: 0xC3 > 'z'
      {"", "a", -1},
  };
  for (const Case& c : cases) {
    String a(c.a);
    String b(c.b);
    EXPECT_EQ(a == b, c.sign == 0) << c.a << " " << c.b;
    EXPECT_EQ(a != b, c.sign != 0) << c.a << " " << c.b;
    EXPECT_EQ(a < b, c.sign < 0) << c.a << " " << c.b;
    EXPECT_EQ(a > b, c.sign > 0) << c.a << " " << c.b;
    EXPECT_EQ(a <= b, c.sign <= 0) << c.a << " " << c.b;
    EXPECT_EQ(a >= b, c.sign >= 0) << c.a << " " << c.b;
    EXPECT_EQ(a == c.b, c.sign == 0) << c.a << " " << c.b;
    EXPECT_EQ(a != c.b, c.sign != 0) << c.a << " " << c.b;
  }
}

// --- substrings -------------------------------------------------------------------

TEST(StringSubstring, BoundedRanges) {
  String s("abcdef");
  struct Case {
    int begin;
    // Exclusive: 1 to 3 gives "bc", the bytes at 1 and 2.
    int end;
    const char* expected;
    int capacity;  // 0: the empty String without buffer
  };
  const Case cases[] = {
      {2, 10, "cdef", 301},                    // end lowered to the length
      {6, 8, "", 0},                           // begin at the length
      {9, 12, "", 0},        {4, 2, "", 0},    // begin above end
      {1, 3, "bc", 301},     {3, 3, "", 301},  // an empty range still gets a buffer
      {0, 6, "abcdef", 301},
  };
  for (const Case& c : cases) {
    String part = s.substring(c.begin, c.end);
    EXPECT_EQ(textOf(part), c.expected) << c.begin << "," << c.end;
    EXPECT_EQ(part.capacity(), c.capacity) << c.begin << "," << c.end;
  }
  EXPECT_EQ(s.referenceCount(), 1);  // bounded substrings never share
}

TEST(StringSubstring, StaticFromCText) {
  EXPECT_EQ(String::substring("hello", 1, 4), "ell");
  EXPECT_EQ(String::substring("hello", 0, 0), "");
}

// --- searching --------------------------------------------------------------------

TEST(StringSearch, IndexOfCharacter) {
  String s("abcabc");
  // A negative start counts as 0.
  EXPECT_EQ(s.indexOf('c', -5), 2);
  // The start itself is examined, so beginning at 1 passes over the 'a' at 0 and finds the one at
  // 3.
  EXPECT_EQ(s.indexOf('a', 1), 3);
  EXPECT_EQ(s.indexOf('c', 6), -1);
  EXPECT_EQ(s.indexOf('z', 0), -1);
  EXPECT_EQ(String().indexOf('a', 0), -1);
}

TEST(StringSearch, IndexOfText) {
  String s("playerData.bbf");
  EXPECT_EQ(s.indexOf(".bbf", 0), 10);
  EXPECT_EQ(s.indexOf(".bbf", -3), 10);
  // Only "bbf" is left from 11 on, shorter than the needle.
  EXPECT_EQ(s.indexOf(".bbf", 11), -1);
  EXPECT_EQ(s.indexOf("zz", 0), -1);
  // A null needle is never found, whereas the empty one below is; the two are not interchangeable
  // here.
  EXPECT_EQ(s.indexOf(static_cast<const char*>(nullptr), 0), -1);
  EXPECT_EQ(s.indexOf("", 4), 4);  // an empty needle is found where the search starts
  EXPECT_EQ(String(".bbf").indexOf(".bbf", 0), 0);
  EXPECT_EQ(String().indexOf("a", 0), -1);
  // The try at 0 matches "aa" and then fails on the third byte. The search must resume at 1, not
  // behind the matched part, or it would miss the text.
  EXPECT_EQ(String("aaab").indexOf("aab", 0), 1);
}

TEST(StringSearch, LastIndexOfCharacterSkipsTheStart) {
  String s("abc");
  EXPECT_EQ(s.lastIndexOf('c', 2), -1);  // position 2 itself is not examined
  // A start beyond the text is lowered to the length, 3, so position 2 is the first one examined.
  EXPECT_EQ(s.lastIndexOf('c', 99), 2);
  // A negative start means the end of the text here, while indexOf takes it as the beginning.
  EXPECT_EQ(s.lastIndexOf('c', -1), 2);
  EXPECT_EQ(s.lastIndexOf('a', 1), 0);
  EXPECT_EQ(s.lastIndexOf('a', 0), -1);
  EXPECT_EQ(String().lastIndexOf('a', 5), -1);
}

TEST(StringSearch, LastIndexOfTextUsesThreeByteWindows) {
  String s("xabcabc");
  // The start 99 is lowered to the length 7, so the first window begins at 7 - 3 = 4.
  EXPECT_EQ(s.lastIndexOf("abc", 99), 4);
  EXPECT_EQ(s.lastIndexOf("ab", 99), -1);  // never equals a three-byte window
  // "abca" does stand at 1, but a needle of four bytes is never equal to a window of three.
  EXPECT_EQ(s.lastIndexOf("abca", 99), -1);
  // from 6: windows start at 3 and go down: "cab" at 3, "bca" at 2, "abc" at 1.
  EXPECT_EQ(s.lastIndexOf("abc", 6), 1);
  EXPECT_EQ(s.lastIndexOf("xab", 3), 0);
  // From 2 the first window would begin at -1, before the text, so nothing is compared; from 3 it
  // begins at 0.
  EXPECT_EQ(s.lastIndexOf("xab", 2), -1);
  EXPECT_EQ(s.lastIndexOf(static_cast<const char*>(nullptr), 99), -1);
  EXPECT_EQ(String("ab").lastIndexOf("ab", 99), -1);
}

TEST(StringSearch, StartsWith) {
  String s("skarnh/Texture/window");
  EXPECT_TRUE(s.startsWith("skarnh", 0));
  EXPECT_TRUE(s.startsWith(String("Texture"), 7));
  EXPECT_FALSE(s.startsWith("Texture", 6));
  EXPECT_TRUE(s.startsWith("", 0));
  EXPECT_TRUE(s.startsWith(String(), 3));
  // 15 + 7 = 22 is more than the 21 bytes of s.
  EXPECT_FALSE(s.startsWith("windows", 15));  // runs past the end
  EXPECT_TRUE(s.startsWith("window", 15));
  EXPECT_TRUE(String::startsWith("abc", "bc", 1));
  EXPECT_FALSE(String::startsWith("abc", "bcd", 1));
  // The offset lies beyond the three bytes of the text, so the answer must come without reading
  // there.
  EXPECT_FALSE(String::startsWith("abc", "c", 5));
  EXPECT_TRUE(String::startsWith("abc", "", 0));
}

// --- conversion -------------------------------------------------------------------

TEST(StringConversion, UpperCaseChangesAsciiLettersOnly) {
  String s("caf\xC3\xA9 az-AZ 09");
  String upper = s.toUpperCase();
  // The bytes 0xC3 and 0xA9 lie outside 'a' to 'z' and pass unchanged, so a UTF-8 character is not
  // broken.
  EXPECT_EQ(upper, "CAF\xC3\xA9 AZ-AZ 09");
  EXPECT_EQ(s, "caf\xC3\xA9 az-AZ 09");
  EXPECT_EQ(upper.referenceCount(), 1);

  String none;
  EXPECT_EQ(none.toUpperCase(), "");
  EXPECT_EQ(none.capacity(), 301);  // given a buffer, as toCharArray does
}

TEST(StringConversion, StringLengthCountsUtf8Characters) {
  struct Case {
    const char* text;
    int multi;
    int single;
  };
  // The first byte of a character decides how many bytes it spans. Some literals are split in two
  // because a hex escape takes every hex digit that follows: without the split, the 'c' after \x82
  // would become part of the escape.
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 0, 3},
      {"ab\xE3\x81\x82"
       "c\xE3\x81\x84",
       2, 3},                               // three ASCII and two 3-byte characters
      {"\xC3\xA9", 1, 0},                   // 110xxxxx spans 2
      {"\xF0\x9F\x98\x80!", 1, 1},          // 11110xxx spans 4
      {"\xFC\x80\x80\x80\x80\x80z", 1, 1},  // 0xFC spans 6
      {"\xFF\x80\x80\x80\x80\x80z", 1, 1},  // so does 0xFF (low two bits ignored)
      {"\x80\x80"
       "a",
       2, 1},               // a stray continuation byte spans 1
      {"a\xE3\x81", 1, 1},  // cut short by the terminator
  };
  for (const Case& c : cases) {
    // No count can be -1, so an output left unwritten would show.
    int multi = -1;
    int single = -1;
    EXPECT_EQ(String::stringLength(c.text, &multi, &single), c.multi + c.single) << c.text;
    EXPECT_EQ(multi, c.multi) << c.text;
    EXPECT_EQ(single, c.single) << c.text;
    // Both outputs are optional, and the sum returned must not depend on them.
    EXPECT_EQ(String::stringLength(c.text, nullptr, nullptr), c.multi + c.single) << c.text;
  }
  EXPECT_EQ(String::stringLength(nullptr, nullptr, nullptr), 0);
}

TEST(StringConversion, FormatString) {
  EXPECT_EQ(String::getFormatString("_%02d.mca", 3), "_03.mca");
  // The 2 in "%02d" is a least width: 3 is padded to "03", and 100 keeps its three digits.
  EXPECT_EQ(String::getFormatString("_%02d.mca", 100), "_100.mca");
  EXPECT_EQ(String::getFormatString("%s-%d", "hunt", -5), "hunt--5");
  EXPECT_EQ(String::getFormatString("plain"), "plain");
  // Longer output is cut at strlen(format) + 150 - 1 bytes.
  String big(std::string(400, 'w').c_str());
  // "%s" reads a char pointer from the variable arguments, so the text is passed and not the
  // String object.
  String cut = String::getFormatString("%s", big.toCharArray());
  // The format "%s" has 2 bytes, giving 152 bytes of scratch space, the last of them for the zero.
  EXPECT_EQ(cut.length(), 2 + 150 - 1);
  EXPECT_EQ(textOf(cut), std::string(151, 'w'));
}

TEST(StringAssignment, NumbersAndCharacters) {
  struct Case {
    const char* name;
    void (*assign)(String&);
    const char* expected;
  };
  const Case cases[] = {
      {"int", [](String& s) { s = -2147483647 - 1; }, "-2147483648"},
      {"unsigned int", [](String& s) { s = 3000000000u; }, "-1294967296"},  // 3e9 - 2^32
      {"short", [](String& s) { s = static_cast<short>(-1); }, "-1"},
      {"unsigned short", [](String& s) { s = static_cast<unsigned short>(65535); }, "65535"},
      {"char", [](String& s) { s = 'q'; }, "q"},
      {"C text", [](String& s) { s = "text"; }, "text"},
      {"null C text", [](String& s) { s = static_cast<const char*>(nullptr); }, ""},
  };
  for (const Case& c : cases) {
    String unshared("old");
    // Each assignment runs twice: here on a buffer held once, and below on a shared one, where the
    // other holder must keep "old" and end up as its only owner.
    c.assign(unshared);
    EXPECT_EQ(textOf(unshared), c.expected) << c.name;

    String original("old");
    String shared(original);
    c.assign(shared);
    EXPECT_EQ(textOf(shared), c.expected) << c.name;
    EXPECT_EQ(original, "old") << c.name;
    EXPECT_EQ(original.referenceCount(), 1) << c.name;
  }
}

TEST(StringSharing, SuffixLeftAloneWritesInPlaceAfterItsOffset) {
  String whole("abcdef");
  String tail = whole.substring(2);
  // This leaves tail as the only holder of a buffer whose text begins at byte 2.
  whole.clear();
  ASSERT_EQ(tail.referenceCount(), 1);
  char* buffer = tail.toCharArray();  // buffer + 2

  tail += 'x';
  EXPECT_EQ(tail, "cdefx");
  EXPECT_EQ(tail.toCharArray(), buffer);

  // Room behind the offset: 301 - 2 - 1 = 298 bytes of text.
  String fits = filled(298, 'm');
  tail = fits.toCharArray();
  EXPECT_EQ(tail.toCharArray(), buffer);
  EXPECT_EQ(tail.length(), 298);

  String tooLong = filled(299, 'n');
  // 299 bytes would fit the 301 if they began at byte 0, but behind the offset they need 2 + 299 +
  // 1 = 302. A check that ignored the offset would write one byte past the end.
  tail = tooLong.toCharArray();
  EXPECT_NE(tail.toCharArray(), buffer);
  EXPECT_EQ(tail.capacity(), 600);  // 2 * (299 + 1)
  EXPECT_EQ(tail, tooLong);
}

TEST(StringSharing, BufferlessStringsStayBufferless) {
  String none;
  String copy(none);
  String assigned("x");
  // The buffer holding "x" is given up, not emptied: assigning a bufferless String makes the
  // target bufferless too.
  assigned = none;
  String tail = none.substring(0);
  EXPECT_EQ(copy.capacity(), 0);
  EXPECT_EQ(assigned.capacity(), 0);
  EXPECT_EQ(tail.capacity(), 0);
  EXPECT_EQ(tail.length(), 0);
  EXPECT_EQ(none.referenceCount(), 0);
}

TEST(StringSharing, SubstringOfASuffix) {
  String s("0123456789");
  String tail = s.substring(4);           // 456789, shared
  String inner = tail.substring(2);       // 6789, still shared
  String bounded = tail.substring(1, 3);  // 56, a new buffer
  EXPECT_EQ(inner, "6789");
  // Offsets add up: 4 from tail and 2 from inner give 6 in the common buffer.
  EXPECT_EQ(inner.toCharArray(), s.toCharArray() + 6);
  // The holders are s, tail and inner; bounded has its own bytes.
  EXPECT_EQ(s.referenceCount(), 3);
  EXPECT_EQ(bounded, "56");
  EXPECT_EQ(bounded.referenceCount(), 1);
  // Positions count from the String's own start: '8' is byte 8 of the buffer and position 4 of
  // tail.
  EXPECT_EQ(tail.indexOf('8', 0), 4);
  // The windows of "456789" go "789" at 3, "678" at 2, then "567" at 1.
  EXPECT_EQ(tail.lastIndexOf("567", 99), 1);
}

TEST(StringConversion, FormatStringWithALongFormat) {
  // A format of 400 bytes gives a scratch buffer of 550.
  std::string format(400, '.');
  format += "%d";
  // The output has 400 + 5 = 405 bytes, which fits only because the scratch space grows with the
  // format.
  String result = String::getFormatString(format.c_str(), 12345);
  EXPECT_EQ(textOf(result), std::string(400, '.') + "12345");
  // The C text rule gives 811 where the range rule would give 812.
  EXPECT_EQ(result.capacity(), 2 * 405 + 1);  // assigned as a C text
}
