#pragma once

// A text id: the same message in every language of the text table. Screens,
// dialogs and scripts name texts by number (a page or a paragraph is a run of
// consecutive ids), so the lookups also take plain ints.
enum eDefString : int {
  DEF_STRING_COUNT = 1710,  // ids run from 0 to DEF_STRING_COUNT - 1
};
