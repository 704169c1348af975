#pragma once

#include "engine/String.h"

// The licence pages' notice: a fixed table of plain ASCII lines, the same in
// every language, read one line at a time. The pages show lines 0 to 224,
// fifteen to a page; the table holds a few empty lines more, which no page
// reaches. The notice names the components that the desktop host and the
// build bring, their licences, and where each full licence text is installed;
// it quotes none of them.
namespace licensenotice {

constexpr int kLineCount = 244;
// Lines 224 to 243 are empty: the last page ends on an empty line.
constexpr int kFirstTrailingEmptyLine = 224;
constexpr int kMaxLineLength = 100;

// Line i; an empty text for any index outside 0 to kLineCount - 1.
String getLine(int i);

}  // namespace licensenotice
