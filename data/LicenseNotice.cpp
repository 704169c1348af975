// The licence pages' notice and the build's check of its shape.
#include "data/LicenseNotice.h"

namespace licensenotice {

namespace {

// One entry a line; "" separates paragraphs. Every line after the last one
// here up to kLineCount - 1 is empty. A page shows fifteen lines, so each
// block below starts a page of its own where it can.
// clang-format off
constexpr const char* kNotice[] = {
    // Page 1
    "Notices of the components this game is built and run with",
    "",
    "The game's engine library uses nothing beyond the C and C++ runtime libraries.",
    "The desktop host that runs it on a computer, the tools that make its sample",
    "content and the programs that test it bring the components listed on the",
    "following pages. Each entry names the component, the licence it is under and",
    "the file where the full licence text is installed on a Debian system. The",
    "licence texts themselves are not copied into these pages: read them there.",
    "",
    "The game's own code, texts, tables and pictures were written for this project.",
    "",
    "Runtime libraries ............... pages 2 to 4",
    "Desktop host .................... page 5",
    "Sample content tools ............ pages 6 and 7",
    "Test and measuring tools ........ pages 8 and 9",
    // Page 2
    "GNU C Library (glibc)",
    "",
    "Used by: the engine library, the desktop host and every tool.",
    "Licence: GNU Lesser General Public License, version 2.1 or later. A few",
    "parts are under other free licences, each listed in the copyright file.",
    "",
    "Full licence texts:",
    "  /usr/share/doc/libc6/copyright",
    "  /usr/share/common-licenses/LGPL-2.1",
    "",
    "The 32-bit ARM build uses the cross copy of the same library:",
    "  /usr/share/doc/libc6-armhf-cross/copyright",
    "",
    "",
    "",
    // Page 3
    "GNU C++ Library (libstdc++) and GCC runtime library (libgcc)",
    "",
    "Used by: the engine library and every program built from C++.",
    "Licence: GNU General Public License, version 3 or later, with the GCC",
    "Runtime Library Exception, version 3.1, which covers programs that use",
    "these libraries through the compiler.",
    "",
    "Full licence texts:",
    "  /usr/share/doc/libstdc++6/copyright",
    "  /usr/share/doc/libgcc-s1/copyright",
    "  /usr/share/common-licenses/GPL-3",
    "",
    "The 32-bit ARM build uses the cross copies of the same libraries:",
    "  /usr/share/doc/libstdc++6-armhf-cross/copyright",
    "",
    // Page 4
    "zlib and libpng",
    "",
    "Used by: FreeType (page 6) and the drawing stand-in's own tests,",
    "which decode the pictures they write.",
    "",
    "zlib licence: the zlib License.",
    "  /usr/share/doc/zlib1g/copyright",
    "",
    "libpng licence: the PNG Reference Library License, version 2; some files",
    "are under other licences, each listed in the copyright file.",
    "  /usr/share/doc/libpng16-16/copyright",
    "",
    "",
    "",
    "",
    // Page 5
    "OpenJDK 17 runtime",
    "",
    "Used by: the desktop host, which loads the engine library and drives it",
    "frame by frame on a computer, and the tests that run in a Java machine.",
    "Licence: GNU General Public License, version 2, with the Classpath",
    "Exception. Components bundled with the runtime keep their own licences,",
    "each described in a file of the legal folder.",
    "",
    "Full licence texts:",
    "  /usr/share/doc/openjdk-17-jre-headless/copyright",
    "  /usr/lib/jvm/java-17-openjdk-amd64/legal/",
    "  /usr/share/common-licenses/GPL-2",
    "",
    "",
    "",
    // Page 6
    "FreeType",
    "",
    "Used by: the sample content tool, which draws the words on the pictures.",
    "Licence: the FreeType License or the GNU General Public License, version 2",
    "or later, at the user's choice. A few files are under other licences, each",
    "listed in the copyright file.",
    "",
    "Full licence texts:",
    "  /usr/share/doc/libfreetype6/copyright",
    "  /usr/share/common-licenses/GPL-2",
    "",
    "",
    "",
    "",
    "",
    // Page 7
    "DejaVu fonts",
    "",
    "Used by: the sample content tool, whose pictures carry words in these fonts.",
    "Licence: the Bitstream Vera Fonts licence; the DejaVu changes are in the",
    "public domain. The fonts are not shipped with the game: only pictures",
    "drawn with them are.",
    "",
    "Full licence text:",
    "  /usr/share/doc/fonts-dejavu-core/copyright",
    "",
    "",
    "",
    "",
    "",
    "",
    // Page 8
    "GoogleTest and Google Benchmark",
    "",
    "Used by: the test programs and the benchmarks; neither is part of the game.",
    "",
    "GoogleTest licence: the BSD 3-Clause License.",
    "  /usr/share/doc/googletest/copyright",
    "",
    "Google Benchmark licence: the Apache License, Version 2.0.",
    "  /usr/share/doc/libbenchmark1debian/copyright",
    "  /usr/share/common-licenses/Apache-2.0",
    "",
    "",
    "",
    "",
    "",
    // Page 9
    "QEMU user-mode emulator",
    "",
    "Used by: the tests of the 32-bit ARM build, which run under it on a",
    "computer; it is not part of the game.",
    "Licence: GNU General Public License, version 2; some parts are under other",
    "free licences, each listed in the copyright file.",
    "",
    "Full licence texts:",
    "  /usr/share/doc/qemu-user/copyright",
    "  /usr/share/common-licenses/GPL-2",
    "",
    "",
    "",
    "",
    "",
    // Page 10 and after: empty.
};
// clang-format on

constexpr int kNoticeLines = static_cast<int>(sizeof kNotice / sizeof kNotice[0]);

// Counts up to the terminating zero by hand, because std::strlen is not constexpr and the checks
// below run while compiling. The pointer is read at once, so a null line must be refused before it
// gets here, as everyLinePlain does.
constexpr int lineLength(const char* line) {
  int length = 0;
  while (line[length] != '\0') ++length;
  return length;
}

// Plain ASCII (printable, no tab), at most kMaxLineLength characters.
constexpr bool isPlainLine(const char* line) {
  // An empty line never enters the loop, so the "" entries between paragraphs pass.
  for (int i = 0; line[i] != '\0'; ++i) {
    // 0x20 is the space and 0x7E the tilde, the two ends of printable ASCII. A byte of an accented
    // letter fails whether char is signed or not: 0xC3 is -61 as a signed char, below 0x20, and
    // 195 as an unsigned one, above 0x7E.
    if (line[i] < 0x20 || line[i] > 0x7E) return false;
  }
  // The limit itself is allowed: 100 characters pass, 101 do not.
  return lineLength(line) <= kMaxLineLength;
}

// Evaluated by the static_assert below, so a bad line stops the build and costs nothing at run
// time.
constexpr bool everyLinePlain() {
  for (const char* line : kNotice) {
    // The null test has to come first, since isPlainLine reads the line straight away. Null
    // pointers would appear if the table were given a fixed size larger than its entries. A
    // forgotten comma is another matter: it joins two neighbours into one line, which is caught
    // here only when the joined text is longer than 100 characters.
    if (line == nullptr || !isPlainLine(line)) return false;
  }
  return true;
}

// The pages read the notice in this shape; a change that breaks it fails the build.
static_assert(kNoticeLines <= kFirstTrailingEmptyLine,
              "the notice must leave lines 224 to 243 empty");
// Leaves at least one empty line at the end of the table; with 224 and 244 there are twenty, the
// indexes 224 to 243.
static_assert(kFirstTrailingEmptyLine < kLineCount, "the table holds 244 lines");
// The messages spell out 100, 224, 243 and 244 as words of text, so they have to be edited by hand
// when the constants in the header change.
static_assert(everyLinePlain(), "every notice line is printable ASCII of at most 100 characters");

}  // namespace

// Page p, counted from 1, starts at index 15 * (p - 1): index 15 is the title of page 2 and index
// 120 that of page 9. This holds only while each page block in the table keeps exactly fifteen
// entries, so adding a line to a page means taking out one of its empty ones.
String getLine(int i) {
  // Two limits meet here. The notice has 135 entries, nine pages of fifteen, while the table
  // promises 244 lines. Index 134 is the last entry read from the array; index 200 is a valid line
  // but lies past the entries, so the third test answers it with an empty text. A negative index,
  // or one from 244 up, gets the same answer.
  if (i < 0 || i >= kLineCount || i >= kNoticeLines) return String("");
  return String(kNotice[i]);
}

}  // namespace licensenotice
