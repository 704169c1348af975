#pragma once

#include "data/LanguageCode.h"
#include "engine/String.h"
#include "engine/app/IApplicationManager.h"

class Bundle;

// The player's settings, kept in "option.bbf" apart from the progress: the
// language, the sound volume, the screen orientation, and a vibration switch,
// a player name and a social-network account that nothing reads.
//
// The settings exist only as entries of a Bundle, each read with its default
// when missing; like every Bundle getter, reading a missing setting adds it,
// so the file holds every setting read or set, in the order first touched.
// The options screens write the file when they close.
//
// A lazily made singleton, kept for the life of the library.
class OptionData {
 public:
  static OptionData* instance;
  // The options, made and loaded on the first call.
  static OptionData* getInstance();

  OptionData();
  ~OptionData();

  OptionData(const OptionData&) = delete;
  OptionData& operator=(const OptionData&) = delete;

  // Replaces the settings by those of "option.bbf"; without the file, takes
  // the host's language (and tells the localisation). Nothing is written.
  void load();
  // Writes every setting to "option.bbf". False when the file could not be
  // written; the previous file then stays as it was.
  bool save();
  // Forgets every setting, so each reads its default again.
  void reset();

  // "LANGUAGE", default 0. Every text lookup reads it.
  eLanguageCode getLanguage();
  // Stores the language, hands its code to the localisation and makes it the
  // host bridge's language (texture variants).
  void setLanguage(eLanguageCode language);
  void setLanguage(int language) { setLanguage(static_cast<eLanguageCode>(language)); }
  // Hands the stored language's code to the localisation, when there is one.
  // A stored language outside 0 to 5 (a damaged file) has no code: the
  // localisation then keeps the code it has.
  void setLocalizeLanguage();

  // "SOUND_VOLUME", 0 to 1, default 0.5.
  float getSoundVolume();
  void setSoundVolume(float volume);
  // "VIBE_ENABLE", default on.
  bool isVibeEnable();
  void setVibeEnable(bool enable);
  // "DISPLAY_ROTATE", default 1.
  IApplicationManager::eDisplayRotate getDisplayRotate();
  void setDisplayRotate(IApplicationManager::eDisplayRotate rotate);
  // "PLAYER_NAME", default "NAME".
  String getPlayerName();
  void setPlayerName(String name);
  // "TWITTER_ID", default "your twitter id".
  String getTwitterID();
  void setTwitterID(String id);
  // The social-network password is a secret: it is held in memory only, and
  // "TWITTER_PASS" is written as an empty text. A password found in an older
  // file is taken into memory on load and dropped from the file at the next
  // save. Without one, the default "blank signin code".
  String getTwitterPass();
  void setTwitterPass(String password);

  // The two-letter code of a language ("JP", "EN", "SP", "FR", "KN", "HN");
  // an empty text outside 0 to 5.
  static String getLanguageCode(int language);

 private:
  void takePasswordFromRecord();

  Bundle* m_bundle;
  String m_sTwitterPass;
  bool m_bHoldsTwitterPass;
};
