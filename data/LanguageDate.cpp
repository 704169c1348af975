/*
 * Joins plain decimal numbers in the order and with the separator of the language; a number
 * outside the known languages falls to the year-first form with slashes, as Japanese does.
 */
#include "data/LanguageDate.h"

#include "data/LanguageCode.h"

String languageDateText(int language, int year, int month, int day, int hour, int minute) {
  const String y(year);
  const String m(month);
  const String d(day);
  String date;
  switch (language) {
    case LANGUAGE_EN:
      date = m + "/" + d + "/" + y;
      break;
    case LANGUAGE_SP:
    case LANGUAGE_FR:
      date = d + "/" + m + "/" + y;
      break;
    case LANGUAGE_KN:
    case LANGUAGE_HN:
      date = y + "-" + m + "-" + d;
      break;
    default:
      date = y + "/" + m + "/" + d;
      break;
  }
  // Minute 7 reads "07", minute 10 stays "10".
  return date + " " + String(hour) + ":" + (minute <= 9 ? "0" : "") + String(minute);
}
