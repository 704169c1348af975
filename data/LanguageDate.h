#pragma once

#include "engine/String.h"

// A date and time as the language writes it: the day, month and year in the
// language's order and separator, then the hour and the minute, with no
// leading zeros but the minute's ("3/5/2012 9:07" in English, "2012/3/5
// 9:07" in Japanese, "5/3/2012 9:07" in Spanish and French, "2012-3-5 9:07"
// in both Chinese). The guild card's last save and the replay slots read so.
String languageDateText(int language, int year, int month, int day, int hour, int minute);
