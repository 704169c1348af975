#pragma once

#include "engine/String.h"

// The banned-word filter of the hunter's name (the equipment overview, the
// first-run tutorial) and of the social posts, each with its own list, and
// the cut of a typed text to the characters a screen asks the editor for.
// Pure functions of their arguments: nothing is read or changed besides.
//
// Characters are UTF-8 characters counted as String::stringLength counts
// them: a byte below 0x80 is one; a byte with the high bit set starts one
// together with the continuation bytes its leading one-bits announce.
namespace ngword {

// A list: entry i of count (an empty text outside the list).
struct List {
  String (*entry)(int index);
  int count;
};

// The banned-name list (192 entries) and the posts' list (142).
List nameList();
List tweetList();

// One step of the filter: the first entry of the list, in list order, that
// occurs anywhere in the name (matching with only the letters a to z folded
// to capitals) is replaced at its first occurrence by one "*" for each of
// its characters; the rest of the name keeps its own bytes. Later entries
// and later occurrences are left for the next call. An empty entry is
// skipped (it would match at byte 0 and end the scan). Without a match the
// name comes back unchanged.
String checkStringNGWord(const String& name, const List& list);

// The step repeated on its own result until nothing changes: every
// occurrence of every entry replaced. Each step replaces bytes that are not
// all stars by no more stars than bytes, so it comes to an end.
String filter(const String& name, const List& list);

// The text cut to its first `limit` characters (a character is never cut
// in two).
String cutToCharacters(const String& text, int limit);

}  // namespace ngword
