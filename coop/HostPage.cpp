/*
 * Decodes the session code a host advertises and composes the four text lines of that host's page.
 * read accepts a code of any length or content and reports trouble through its readable flag
 * instead of failing. Its quest always ends up between 0 and 25, and lines relies on that range to
 * work out the level and quest shown.
 */
#include "coop/HostPage.h"

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"

namespace hostpage {

namespace {

String text(int id) { return DataBaseManager::getStringData(id); }

}  // namespace

SessionCode read(const String& code) {
  SessionCode out;
  const char* c = code.length() > 0 ? code.toCharArray() : "";
  const int n = code.length();
  out.major = n > 0 ? PlayerDataManager::getIntVer(c[0]) : 0;
  out.minor = n > 1 ? PlayerDataManager::getIntVer(c[1]) : 0;
  int digits[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    // A missing digit stays 0 and leaves the code readable; only a character that is present and
    // not a digit spoils it.
    if (n <= 2 + k) continue;
    const char d = c[2 + k];
    if (d < '0' || d > '9') {
      out.readable = false;
      continue;
    }
    digits[k] = d - '0';
  }
  int quest = digits[0] * 10 + digits[1];
  if (quest >= 2 * kQuestCount) out.readable = false;
  // Zeroed before the split below, so an unreadable code also comes out as a normal quest. A
  // readable 31 becomes extra quest 5.
  if (!out.readable) quest = 0;
  out.extra = quest >= kQuestCount;
  out.quest = out.extra ? quest - kQuestCount : quest;
  return out;
}

void lines(int language, const String& name, const SessionCode& code, const String& monster,
           String out[4]) {
  // Four quests make a level, and quest numbers run on across levels: quest 5 shows as level 2,
  // quest 6.
  const int level = code.quest / 4 + 1;
  const int quest = code.quest + 1;
  // Languages without a case below, such as 4 and 5, leave all four lines empty.
  for (int k = 0; k < 4; ++k) out[k] = String();
  switch (language) {
    case 0:
      out[0] = text(886) + name + text(887);
      out[1] = code.extra ? String("EX ") + level + "-" + quest + " "
                          : text(717) + " " + level + " " + text(716) + " " + quest + " ";
      out[2] = text(888) + monster + text(889);
      out[3] = text(890);
      break;
    case 1:
    case 3:
      out[0] = name + " " + text(886);
      out[1] = text(887);
      out[2] = text(888) + " " + monster + " " + text(889);
      // Language 3 has one form for both kinds of quest.
      out[3] = code.extra && language == 1
                   ? String("EX ") + level + "-" + quest + " !"
                   : text(717) + " " + level + ", " + text(716) + " " + quest + " !";
      break;
    case 2:
      out[0] = name + " " + text(886);
      out[1] = text(887);
      out[2] = text(888) + " " + quest + " " + text(889) + " " + level + " " + text(890);
      out[3] = monster;
      break;
    default:
      break;
  }
}

}  // namespace hostpage
