/*
 * Turns a preset's text into save files by running its lines against the game's own progress state
 * and letting the game's code save it. writePreset reads and splits the source, empties the save
 * folder, builds the application objects and a PlayerDataManager, then passes each line to apply
 * in file order. apply picks the setter by the first word and leaves the longer forms to records
 * and replay. The helpers write to static members of PlayerDataManager, so they take no object but
 * run while writePreset's one is alive. The first bad line ends the run with its message in
 * *error, and the save folder is removed.
 */
#include "tools/skcontent/Presets.h"

#include <filesystem>
#include <map>
#include <vector>

#include "data/DebugFlag.h"
#include "data/DebugFlagManager.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "tools/skcontent/SourceText.h"

namespace content {

namespace {

using PDM = PlayerDataManager;

// Token 0 is the keyword, so argument 1 is the first word after it. A missing token and one that
// is not a whole number give the same message.
bool number(const SourceLine& line, std::size_t at, long long* value, std::string* error) {
  if (at < line.tokens.size() && parseWhole(line.tokens[at].text, value)) return true;
  *error = line.where("argument " + std::to_string(at) + " is not a number");
  return false;
}

// "clears=N score=S grade=G" after the index.
bool records(const SourceLine& line, std::map<std::string, long long>* values, std::string* error) {
  // Tokens 0 and 1 are the keyword and the index. The three names may come in any order and be
  // left out; a repeated name overwrites the earlier value.
  for (std::size_t t = 2; t < line.tokens.size(); ++t) {
    std::string name, value;
    long long v = 0;
    if (!splitAssignment(line.tokens[t], &name, &value) || !parseWhole(value, &v) ||
        (name != "clears" && name != "score" && name != "grade")) {
      *error = line.where("clears=N score=S grade=G");
      return false;
    }
    (*values)[name] = v;
  }
  return true;
}

// "replay SLOT quest=Q score=S grade=G weapon=W armor=A weapon-level=L
// armor-level=L date=YEAR-MONTH-DAY time=HOUR:MINUTE": a stored replay's
// record (its recorded input is not part of a preset).
bool replay(const SourceLine& line, std::string* error) {
  long long slot = 0;
  if (!number(line, 1, &slot, error)) return false;
  // Checked on the long long before the cast to int, because the slot indexes the m_bReplay arrays
  // below directly.
  if (slot < 0 || slot >= PDM::kReplaySlotCount) {
    *error = line.where("no replay slot " + std::to_string(slot));
    return false;
  }
  const int s = static_cast<int>(slot);
  const std::string usage =
      "quest=Q score=S grade=G weapon=W armor=A weapon-level=L armor-level=L "
      "date=YEAR-MONTH-DAY time=HOUR:MINUTE";
  std::map<std::string, long long> values;
  for (std::size_t t = 2; t < line.tokens.size(); ++t) {
    std::string name, value;
    if (!splitAssignment(line.tokens[t], &name, &value)) {
      *error = line.where(usage);
      return false;
    }
    // The date and the time are numbers with separators between them.
    const char separator = name == "date" ? '-' : name == "time" ? ':' : '\0';
    std::vector<std::string> parts;
    if (separator == '\0') {
      parts.push_back(value);
    } else {
      std::size_t from = 0;
      // For time=9:30 the loop finds the separator at 1, stores "9" and moves from to 2; the line
      // after the loop adds the rest, "30". Without that last step the final part would be lost.
      for (std::size_t at; (at = value.find(separator, from)) != std::string::npos; from = at + 1) {
        parts.push_back(value.substr(from, at - from));
      }
      parts.push_back(value.substr(from));
    }
    const char* const dateNames[] = {"year", "month", "day"};
    const char* const timeNames[] = {"hour", "minute"};
    // A date needs three parts, a time two and any other value one, so time=9:30:15 is refused.
    // This also keeps k within dateNames and timeNames below.
    const std::size_t expected = name == "date" ? 3 : name == "time" ? 2 : 1;
    if (parts.size() != expected) {
      *error = line.where(usage);
      return false;
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
      long long v = 0;
      if (!parseWhole(parts[k], &v)) {
        *error = line.where(usage);
        return false;
      }
      // The parts of a date or time go in under their own names, "hour" and "minute" for example,
      // which is what the completeness check below looks for.
      values[name == "date" ? dateNames[k] : name == "time" ? timeNames[k] : name] = v;
    }
  }
  // All twelve values are required, and the check comes before the first write to the progress, so
  // an incomplete line changes nothing. It also matters because values[...] below would quietly
  // make a 0 for a missing name.
  for (const char* name : {"quest", "score", "grade", "weapon", "armor", "weapon-level",
                           "armor-level", "year", "month", "day", "hour", "minute"}) {
    if (!values.count(name)) {
      *error = line.where(usage);
      return false;
    }
  }
  PDM::setReplaySave(s, true);
  PDM::m_bReplayYear[s] = static_cast<int>(values["year"]);
  PDM::m_bReplayMonth[s] = static_cast<int>(values["month"]);
  PDM::m_bReplayDate[s] = static_cast<int>(values["day"]);
  PDM::m_bReplayTime[s] = static_cast<int>(values["hour"]);
  PDM::m_bReplayMint[s] = static_cast<int>(values["minute"]);
  PDM::setReplayQuestNum(s, static_cast<int>(values["quest"]));
  PDM::setReplayQuestScore(s, static_cast<int>(values["score"]));
  PDM::setReplayQuestGread(s, static_cast<int>(values["grade"]));
  PDM::setReplayWepon(s, static_cast<int>(values["weapon"]));
  PDM::setReplayArmor(s, static_cast<int>(values["armor"]));
  PDM::setReplayWeponLV(s, static_cast<int>(values["weapon-level"]));
  PDM::setReplayArmorLV(s, static_cast<int>(values["armor-level"]));
  return true;
}

// Each branch tests the keyword and reads its arguments in one condition. When an argument is bad
// the condition fails, no later branch has the same keyword, and the line ends in the last else.
// The line must have at least one token, as tokens[0] is read unchecked.
bool apply(const SourceLine& line, std::string* error) {
  const std::string& key = line.tokens[0].text;
  const std::size_t n = line.tokens.size();
  long long a = 0, b = 0;
  // The token count must match exactly. A wrong count fails without a message, so "money" alone is
  // reported as malformed, while "money abc" gets the message from number.
  auto two = [&]() { return n == 3 && number(line, 1, &a, error) && number(line, 2, &b, error); };
  auto one = [&]() { return n == 2 && number(line, 1, &a, error); };
  if (key == "first-tutorial" && one()) {
    PDM::m_bFinishFirstTutorial = a != 0;
  } else if (key == "edition" && one()) {
    PDM::m_iVersion = static_cast<int>(a);
  } else if (key == "money" && one()) {
    PDM::m_iHaveMoney = PDM::remitCheck(static_cast<int>(a), PDM::kMoneyCap);
  } else if (key == "name" && n == 2) {
    PDM::m_sMyName = String(line.tokens[1].text.c_str());
  } else if (key == "weapon" && two()) {
    PDM::setHaveWeapon(static_cast<int>(a), static_cast<int>(b));
    // One line sets both the holding and the make flag, so a preset needs no second line for it;
    // armor works the same way.
    PDM::setMakeEnableWeapon(static_cast<int>(a), true);
  } else if (key == "armor" && two()) {
    PDM::setHaveArmor(static_cast<int>(a), static_cast<int>(b));
    PDM::setMakeEnableArmor(static_cast<int>(a), true);
  } else if (key == "item" && two()) {
    PDM::setHaveItem(static_cast<int>(a), static_cast<int>(b));
  } else if (key == "drink" && two()) {
    PDM::setHaveDrink(static_cast<int>(a), static_cast<int>(b));
  } else if (key == "material" && two()) {
    PDM::setHaveMaterial(static_cast<int>(a), static_cast<int>(b));
  } else if (key == "skill" && one()) {
    PDM::setHaveSkill(static_cast<int>(a), true);
  } else if (key == "equip-weapon" && one()) {
    PDM::setEquipWeapon(static_cast<int>(a));
  } else if (key == "equip-armor" && one()) {
    PDM::m_iEquipArmor = static_cast<int>(a);
  } else if ((key == "stage" || key == "level") && n >= 2 && number(line, 1, &a, error)) {
    std::map<std::string, long long> values;
    // Returns at once, since records has already written its own message.
    if (!records(line, &values, error)) return false;
    const int i = static_cast<int>(a);
    if (key == "stage") {
      // Only the values named on the line are set: "stage 3 clears=2" calls setStageClearNum(3, 2)
      // and leaves score and grade as the new game has them.
      if (values.count("clears")) PDM::setStageClearNum(i, static_cast<int>(values["clears"]));
      if (values.count("score")) PDM::setStageBestScore(i, static_cast<int>(values["score"]));
      if (values.count("grade")) PDM::setStageBestGrade(i, static_cast<int>(values["grade"]));
    } else {
      if (values.count("clears")) PDM::setLevelClearNum(i, static_cast<int>(values["clears"]));
      if (values.count("score")) PDM::setLevelBestScore(i, static_cast<int>(values["score"]));
      if (values.count("grade")) PDM::setLevelBestGrade(i, static_cast<int>(values["grade"]));
    }
  } else if (key == "enable-level" && one()) {
    PDM::setTryEnableLevel(static_cast<int>(a), true);
  } else if (key == "order" && one()) {
    PDM::setHaveOrder(static_cast<int>(a), true);
  } else if (key == "extra-flag" && one()) {
    PDM::m_bExtraModeOnFlag = static_cast<int>(a);
  } else if (key == "guild-points" && one()) {
    PDM::m_iGuildPoint = PDM::remitCheck(static_cast<int>(a), PDM::kGuildPointCap);
  } else if (key == "replay" && n >= 2) {
    return replay(line, error);
  } else if (key == "play-time" && one()) {
    PDM::m_iTotalPlayTime = PDM::remitCheck(static_cast<int>(a), PDM::kPlayTimeCap);
  } else {
    // number may already have written a more exact message, which is kept. This relies on *error
    // being empty when the line is begun.
    if (error->empty()) *error = line.where("unknown or malformed line " + key);
    return false;
  }
  return true;
}

}  // namespace

bool writePreset(const std::string& file, const std::string& saveFolder, bool skipLogo,
                 std::string* error) {
  std::string text;
  if (!readSource(file, &text, error)) return false;
  std::vector<SourceLine> lines;
  if (!splitSource(file, text, &lines, error)) return false;
  std::error_code code;
  // Done only after the source has been read and split, so a source that fails there leaves the
  // earlier save folder untouched.
  std::filesystem::remove_all(saveFolder, code);
  std::filesystem::create_directories(saveFolder, code);
  if (lines.empty() && !skipLogo) return true;  // the first-run road: no save at all
  // Set before the application and the managers are made, so that what they load and save belongs
  // to this folder.
  if (!ResourceFileSystem::setSaveFolder(saveFolder.c_str())) {
    *error = saveFolder + ": too long for a save folder";
    return false;
  }
  // The application as the start-up makes it, so that the progress reaches
  // its files through the file system the game uses.
  ApplicationManager application(480, 320, 480, 320);
  GameStateManager states(&application, nullptr, nullptr);
  // No PlayerDataManager is made on this path: it saves as it is destroyed, which would leave
  // progress files in the folder.
  if (lines.empty()) {
    // Only the developer flag: the progress stays a first start.
    DebugFlagManager flags;
    flags.setDebugFlag(DEBUG_FLAG_LOGO_SKIP, true);
    flags.save();
    return true;
  }
  bool ok = true;
  {
    PlayerDataManager progress;  // a new game from the empty folder
    for (const SourceLine& line : lines) {
      // Lines after the first bad one are not applied, so *error describes that line.
      if (!apply(line, error)) {
        ok = false;
        break;
      }
    }
    if (ok && skipLogo) PDM::setDebugFlag(DEBUG_FLAG_LOGO_SKIP, true);
    if (ok) PDM::save();
  }  // the manager saves once more as it goes, as at the game's stop
  // Must stay outside the block above. The manager saves on destruction even after a bad line, so
  // removing the folder while it was still alive would let it write a half-applied save
  // afterwards.
  if (!ok) std::filesystem::remove_all(saveFolder, code);
  return ok;
}

}  // namespace content
