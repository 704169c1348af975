#pragma once

#include "data/DebugFlag.h"
#include "engine/String.h"

class Bundle;

// The 50 developer switches with their titles and descriptions, kept in
// "DebugFlagData.bbf" as one 50-byte block. The progress owns the manager and
// saves it with every save of the progress; the rest of the game reaches the
// flags through PlayerDataManager. Setting a flag does not save it.
class DebugFlagManager {
 public:
  // All flags off, then the file, then the titles.
  DebugFlagManager();
  virtual ~DebugFlagManager();

  DebugFlagManager(const DebugFlagManager&) = delete;
  DebugFlagManager& operator=(const DebugFlagManager&) = delete;

  // Reads "DebugFlagData.bbf" when there is one. A block shorter than 50
  // bytes (a damaged file) sets only the flags it holds; the others are off.
  // A stored byte other than 0 or 1 counts as on.
  void load();
  // Writes the flags. False when the file could not be written; the previous
  // file then stays as it was.
  bool save();

  void setDebugTitle(eDebugFlag flag, String title, String info);
  // A flag outside 0 to 49 changes nothing, reads false and has empty texts.
  void setDebugFlag(eDebugFlag flag, bool on);
  void setDebugFlag(int flag, bool on) { setDebugFlag(static_cast<eDebugFlag>(flag), on); }
  bool isDebugFlag(eDebugFlag flag) const;
  bool isDebugFlag(int flag) const { return isDebugFlag(static_cast<eDebugFlag>(flag)); }
  String getDebugFlagTitle(eDebugFlag flag) const;
  String getDebugFlagTitle(int flag) const {
    return getDebugFlagTitle(static_cast<eDebugFlag>(flag));
  }
  String getDebugFlagInfo(eDebugFlag flag) const;
  String getDebugFlagInfo(int flag) const {
    return getDebugFlagInfo(static_cast<eDebugFlag>(flag));
  }

 private:
  static bool isFlagIndex(int flag) {
    return static_cast<unsigned>(flag) < static_cast<unsigned>(DEBUG_FLAG_COUNT);
  }

  bool m_bFlags[DEBUG_FLAG_COUNT];
  String m_sTitles[DEBUG_FLAG_COUNT];
  String m_sInfos[DEBUG_FLAG_COUNT];
  Bundle* m_record;
};
