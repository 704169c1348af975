/*
 * Keeps the player's settings as entries of one bundle: a getter looks its key up with a default,
 * and a setter writes the entry. The first getInstance loads the file, and later changes stay in
 * memory until save writes the whole bundle. The language also goes to the localisation and to
 * SKIF::m_languageID, and the password is held beside the bundle, whose entry for it is then
 * emptied.
 */
#include "data/OptionData.h"

#include "data/GameFiles.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Bundle.h"
#include "engine/files/Localize.h"
#include "engine/host/SKIF.h"

#include <cstdlib>

OptionData* OptionData::instance = nullptr;

namespace {

const char* const kFileName = "option.bbf";
const char* const kDefaultTwitterPass = "blank signin code";

// The keys are made once: every text lookup reads the language, and a key
// made per lookup would allocate each time.
struct Keys {
  String twitterID{"TWITTER_ID"};
  String twitterPass{"TWITTER_PASS"};
  String soundVolume{"SOUND_VOLUME"};
  String vibeEnable{"VIBE_ENABLE"};
  String displayRotate{"DISPLAY_ROTATE"};
  String playerName{"PLAYER_NAME"};
  String language{"LANGUAGE"};
};

const Keys& keys() {
  static const Keys k;
  return k;
}

const char* const kLanguageCodes[LANGUAGE_COUNT] = {"JP", "EN", "SP", "FR", "KN", "HN"};

ILocalize* localize() {
  GameStateManager* states = GameStateManager::instance;
  IApplicationManager* application = states != nullptr ? states->getApplicationManager() : nullptr;
  return application != nullptr ? application->getLocalize() : nullptr;
}

}  // namespace

OptionData* OptionData::getInstance() {
  if (instance == nullptr) {
    instance = new OptionData();
    // instance is already set when load runs, so a getInstance call made from within load would
    // get this object and not start a second one.
    instance->load();
  }
  return instance;
}

OptionData::OptionData() : m_bundle(new Bundle()), m_bHoldsTwitterPass(false) {}

OptionData::~OptionData() {
  delete m_bundle;
  // Deleting some other OptionData leaves the shared pointer alone.
  if (instance == this) instance = nullptr;
}

void OptionData::load() {
  // loadBundle merges into what is there, so without a fresh bundle an old setting would survive
  // when the file lacks its key.
  delete m_bundle;
  m_bundle = new Bundle();
  m_sTwitterPass = String();
  m_bHoldsTwitterPass = false;
  if (GameFiles::loadBundle(m_bundle, kFileName)) {
    SKIF::m_languageID = getLanguage();
    takePasswordFromRecord();
    return;
  }
  // No settings yet: start in the device's language.
  std::free(SKIF::getTerminalLanguage());
  // Stores the language in the bundle too, so the next save writes it.
  setLanguage(SKIF::m_languageID);
}

bool OptionData::save() { return GameFiles::saveBundle(m_bundle, kFileName); }

void OptionData::reset() {
  delete m_bundle;
  m_bundle = new Bundle();
  m_sTwitterPass = String();
  m_bHoldsTwitterPass = false;
}

eLanguageCode OptionData::getLanguage() {
  return static_cast<eLanguageCode>(m_bundle->getS32(keys().language, LANGUAGE_JP));
}

void OptionData::setLanguage(eLanguageCode language) {
  m_bundle->setS32(keys().language, language);
  // Must follow the write above, since it reads the language back from the bundle.
  setLocalizeLanguage();
  SKIF::m_languageID = language;
}

void OptionData::setLocalizeLanguage() {
  const String code = getLanguageCode(getLanguage());
  if (code.length() == 0) return;
  ILocalize* target = localize();
  if (target != nullptr) target->setLanguage(code);
}

float OptionData::getSoundVolume() { return m_bundle->getFloat(keys().soundVolume, 0.5f); }

void OptionData::setSoundVolume(float volume) { m_bundle->setFloat(keys().soundVolume, volume); }

bool OptionData::isVibeEnable() { return m_bundle->getS32(keys().vibeEnable, 1) != 0; }

void OptionData::setVibeEnable(bool enable) { m_bundle->setS32(keys().vibeEnable, enable ? 1 : 0); }

IApplicationManager::eDisplayRotate OptionData::getDisplayRotate() {
  return static_cast<IApplicationManager::eDisplayRotate>(
      m_bundle->getS32(keys().displayRotate, 1));
}

void OptionData::setDisplayRotate(IApplicationManager::eDisplayRotate rotate) {
  m_bundle->setS32(keys().displayRotate, static_cast<int>(rotate));
}

String OptionData::getPlayerName() {
  return m_bundle->getString(keys().playerName, String("NAME"));
}

void OptionData::setPlayerName(String name) { m_bundle->setString(keys().playerName, name); }

String OptionData::getTwitterID() {
  return m_bundle->getString(keys().twitterID, String("your twitter id"));
}

void OptionData::setTwitterID(String id) { m_bundle->setString(keys().twitterID, id); }

String OptionData::getTwitterPass() {
  // The held password wins, because setTwitterPass has emptied the entry.
  if (m_bHoldsTwitterPass) return m_sTwitterPass;
  return m_bundle->getString(keys().twitterPass, String(kDefaultTwitterPass));
}

void OptionData::setTwitterPass(String password) {
  m_sTwitterPass = password;
  // The flag, not the text's length, marks a password as held, so one set to an empty text does
  // not fall back to the entry.
  m_bHoldsTwitterPass = true;
  m_bundle->setString(keys().twitterPass, String(""));
}

void OptionData::takePasswordFromRecord() {
  // Looked up without the getter, which would add the key to every file.
  for (int i = 0; i < m_bundle->getEntryCount(); ++i) {
    const Bundle::BundleData* entry = m_bundle->getEntry(i);
    if (!(entry->key == keys().twitterPass)) continue;
    const String stored = entry->stringValue;
    // An entry of another type, an empty text and the default are not taken as passwords; nothing
    // is held then.
    if (entry->type != Bundle::eTypeString || stored.length() == 0 || stored == kDefaultTwitterPass)
      return;
    setTwitterPass(stored);
    return;
  }
}

String OptionData::getLanguageCode(int language) {
  // As an unsigned number -1 becomes 4294967295, so this one test refuses both ends.
  if (static_cast<unsigned>(language) >= static_cast<unsigned>(LANGUAGE_COUNT)) return String();
  return String(kLanguageCodes[language]);
}
