#pragma once

#include "engine/String.h"

// What the host list reads from a host's session code and writes on its
// page. The code comes from another device, so nothing in it is trusted.
namespace hostpage {

// Normal quests are numbered 0 to 25 and extra quests 26 to 51.
constexpr int kQuestCount = 26;

struct SessionCode {
  int major = 0;  // characters 1 and 2 (base 62); a missing one reads 0
  int minor = 0;
  int quest = 0;  // 0 to 25, lowered for an extra quest
  bool extra = false;
  // Characters 3 and 4 are digits (or missing) and the number is at most 51.
  bool readable = true;
};

SessionCode read(const String& code);

// The four lines of a host's page in the language (0 to 5): the host's
// name, its level (quest / 4 + 1) and quest (quest + 1), and the monster.
void lines(int language, const String& name, const SessionCode& code, const String& monster,
           String out[4]);

}  // namespace hostpage
