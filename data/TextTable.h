#pragma once

#include "data/TextTableSource.h"
#include "engine/String.h"

// The text table and the banned-word lists, built once when the library is
// loaded, before any entry point runs, and read-only afterwards. Read them
// through DataBaseManager::getStringData, getNameNGStringData and
// getTweetNGStringData, which bound the indexes.
//
// Every entry is a String with its own buffer, so a lookup hands out a
// sharing copy: no text is copied and nothing is allocated. An id that a
// language lacks is the empty String without a buffer.
extern String DefStringData[textsource::kLanguageCount][textsource::kTextCount];
// Words a hunter's name may not contain.
extern String NameNGStringData[textsource::kNameNGCount];
// Words a social-network post may not contain.
extern String TweetNGStringData[textsource::kTweetNGCount];
