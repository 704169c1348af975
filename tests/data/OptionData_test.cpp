// "option.bbf": the settings, their defaults, the language hand-over, and the
// file's bytes in first-touch order.
#include "data/OptionData.h"
#include "data/DataBaseManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFileSystem.h"
#include "tests/data/DataTestEnvironment.h"

namespace {

// These tests follow the settings from the option.bbf file into the single OptionData object and
// back. The first getInstance() creates that object and loads the file, so a test that plants a
// file does so before this call. The language is the setting with the widest reach: it also drives
// SKIF::m_languageID, the code held by Localize and the texts returned by DataBaseManager. Tests
// of stored data either compare the file's bytes or start a new run and read the values again.
class Options : public DataTestEnvironment {
 protected:
  Localize* localize() { return m_application->getLocalize(); }
  // Deletes the options object and builds a new application, so the next getInstance() loads from
  // the file. Pointers obtained earlier are dangling after this. The statics go first, while the
  // application still exists, in the same order as in TearDown.
  void newRun() {
    datatest::resetDataStatics();
    stopApplication();
    startApplication();
  }
};

TEST_F(Options, GetInstanceMakesTheOptionsOnceAndKeepsThem) {
  OptionData* first = OptionData::getInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(OptionData::getInstance(), first);
  EXPECT_EQ(OptionData::instance, first);
}

// Without a host behind the tests the device language is not "JP", which
// counts as English.
TEST_F(Options, FirstStartTakesTheDeviceLanguageAndTellsTheLocalisation) {
  // Starts from a value other than the expected one, so the 1 checked below proves that the first
  // start wrote it.
  SKIF::m_languageID = 5;
  OptionData* options = OptionData::getInstance();
  EXPECT_EQ(options->getLanguage(), LANGUAGE_EN);
  EXPECT_EQ(SKIF::m_languageID, 1);
  EXPECT_EQ(localize()->getLanguageCode(), "EN");
  EXPECT_EQ(localize()->getResourceFileSystem()->getLocalizeCode(), "EN");
  EXPECT_FALSE(saveExists("option.bbf"));  // nothing written at load
}

TEST_F(Options, AStoredLanguageComesBackWithoutTellingTheLocalisation) {
  // The number is the index into the language codes, so 3 is FR.
  writeSave("option.bbf", BbfBytes(1).number("LANGUAGE", 3).bytes());
  OptionData* options = OptionData::getInstance();
  EXPECT_EQ(options->getLanguage(), LANGUAGE_FR);
  EXPECT_EQ(SKIF::m_languageID, 3);
  // Loading a stored language updates the language id but leaves the localisation's code empty
  // until setLocalizeLanguage() is called. The first start without a file differs: there the code
  // is set at once.
  EXPECT_EQ(localize()->getLanguageCode(), "");
  options->setLocalizeLanguage();  // as the application does right after
  EXPECT_EQ(localize()->getLanguageCode(), "FR");
  EXPECT_EQ(DataBaseManager::getStringData(788), "Français");
}

TEST_F(Options, SetLanguageReachesTextsLocalisationAndTextures) {
  OptionData* options = OptionData::getInstance();
  options->setLanguage(LANGUAGE_HN);
  EXPECT_EQ(options->getLanguage(), LANGUAGE_HN);
  EXPECT_EQ(SKIF::m_languageID, 5);
  EXPECT_EQ(localize()->getLanguageCode(), "HN");
  EXPECT_EQ(DataBaseManager::getStringData(790), "簡体中文");
}

TEST_F(Options, ADamagedLanguageHasNoCodeToHandOn) {
  // 9 lies outside the codes 0 to 5, so its code is an empty string.
  writeSave("option.bbf", BbfBytes(1).number("LANGUAGE", 9).bytes());
  OptionData* options = OptionData::getInstance();
  // Plants a code first, so that a code left alone can be told from one that was not set yet.
  localize()->setLanguage(String("JP"));
  options->setLocalizeLanguage();
  EXPECT_EQ(localize()->getLanguageCode(), "JP");  // kept
  // The number itself is not corrected: the id becomes 9 and the text looked up with it is empty.
  EXPECT_EQ(SKIF::m_languageID, 9);
  EXPECT_EQ(DataBaseManager::getStringData(892), "");
  options->setLanguage(-2);
  EXPECT_EQ(localize()->getLanguageCode(), "JP");
}

TEST_F(Options, DefaultsOfAnEmptyRecord) {
  OptionData* options = OptionData::getInstance();
  // The first start has already stored English, so the record must be emptied before the language
  // can show its own default, Japanese.
  options->reset();
  EXPECT_EQ(options->getSoundVolume(), 0.5f);
  EXPECT_TRUE(options->isVibeEnable());
  EXPECT_EQ(options->getDisplayRotate(), IApplicationManager::eDisplayRotate_1);
  EXPECT_EQ(options->getPlayerName(), "NAME");
  EXPECT_EQ(options->getTwitterID(), "your twitter id");
  EXPECT_EQ(options->getTwitterPass(), "blank signin code");
  EXPECT_EQ(options->getLanguage(), LANGUAGE_JP);
}

TEST_F(Options, LanguageCodes) {
  const char* const codes[] = {"JP", "EN", "SP", "FR", "KN", "HN"};
  // The position in the list is the language number: 0 is JP and 5 is HN. Numbers on either side
  // of that range give an empty string.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(OptionData::getLanguageCode(i), codes[i]);
  EXPECT_EQ(OptionData::getLanguageCode(6), "");
  EXPECT_EQ(OptionData::getLanguageCode(-1), "");
}

// The file holds every setting read or set, in the order first touched:
// here the language (set at the first start), then what the screens touch.
TEST_F(Options, TheFileListsSettingsInFirstTouchOrder) {
  OptionData* options = OptionData::getInstance();  // LANGUAGE 1 set by the first start
  EXPECT_EQ(options->getSoundVolume(), 0.5f);       // read: added with its default
  options->setDisplayRotate(IApplicationManager::eDisplayRotate_3);
  options->setSoundVolume(0.25f);  // keeps its place
  // Overwrites the value of the first entry, 1 with 2, without moving it. The file therefore ends
  // with four entries although the language and the volume were both touched twice.
  options->setLanguage(LANGUAGE_SP);
  options->setVibeEnable(false);
  options->save();
  EXPECT_TRUE(sameBytes(readSave("option.bbf"), BbfBytes(4)
                                                    .number("LANGUAGE", 2)
                                                    .floatNumber("SOUND_VOLUME", 0.25f)
                                                    .number("DISPLAY_ROTATE", 3)
                                                    .number("VIBE_ENABLE", 0)
                                                    .bytes()));
  // 0.25 is stored as its IEEE-754 bits, 3E 80 00 00.
  const Bytes file = readSave("option.bbf");
  // 0.25 is 2 to the power of -2, so its exponent field is 127 - 2 = 125, which gives the bits
  // 3E800000 with the high byte first. Searching for literal bytes checks the number format
  // independently of the BbfBytes helper.
  const Bytes volume = {0x00, 0x00, 0x00, 0x00, 0x3E, 0x80, 0x00, 0x00};
  EXPECT_NE(std::search(file.begin(), file.end(), volume.begin(), volume.end()), file.end());
}

TEST_F(Options, ANewRunReadsBackEverySetting) {
  OptionData* options = OptionData::getInstance();
  options->setSoundVolume(0.75f);
  options->setLanguage(LANGUAGE_KN);
  options->setDisplayRotate(IApplicationManager::eDisplayRotate_0);
  options->setVibeEnable(false);
  options->setPlayerName(String("Hunter"));
  options->setTwitterID(String("someone"));
  options->save();

  newRun();
  // The old pointer was deleted by newRun(), so it has to be fetched again before use.
  options = OptionData::getInstance();
  EXPECT_EQ(options->getSoundVolume(), 0.75f);
  EXPECT_EQ(options->getLanguage(), LANGUAGE_KN);
  EXPECT_EQ(SKIF::m_languageID, 4);
  EXPECT_EQ(options->getDisplayRotate(), IApplicationManager::eDisplayRotate_0);
  EXPECT_FALSE(options->isVibeEnable());
  EXPECT_EQ(options->getPlayerName(), "Hunter");
  EXPECT_EQ(options->getTwitterID(), "someone");
}

TEST_F(Options, LoadReplacesWhatWasHeld) {
  writeSave("option.bbf", BbfBytes(1).floatNumber("SOUND_VOLUME", 0.25f).bytes());
  OptionData* options = OptionData::getInstance();
  // This value exists in memory only; load() must discard it in favour of the 0.25 in the file.
  options->setSoundVolume(0.9f);
  options->load();
  EXPECT_EQ(options->getSoundVolume(), 0.25f);
}

TEST_F(Options, ResetForgetsEverySetting) {
  OptionData* options = OptionData::getInstance();
  // Both settings are first moved away from their defaults, so that reading the defaults
  // afterwards shows the reset worked.
  options->setDisplayRotate(IApplicationManager::eDisplayRotate_3);
  options->setLanguage(LANGUAGE_FR);
  options->reset();
  EXPECT_EQ(options->getDisplayRotate(), IApplicationManager::eDisplayRotate_1);
  EXPECT_EQ(options->getLanguage(), LANGUAGE_JP);
}

TEST_F(Options, ThePasswordStaysInMemory) {
  OptionData* options = OptionData::getInstance();
  options->setTwitterPass(String("hunter2"));
  EXPECT_EQ(options->getTwitterPass(), "hunter2");
  options->save();
  const Bytes file = readSave("option.bbf");
  // Searches the whole file as raw text, so the password would be found under whichever entry it
  // was written.
  EXPECT_EQ(std::string(file.begin(), file.end()).find("hunter2"), std::string::npos);
  // Touching the password still adds its entry, with an empty text, which is why the count is 2.
  EXPECT_TRUE(sameBytes(file, BbfBytes(2).number("LANGUAGE", 1).text("TWITTER_PASS", "").bytes()));
}

TEST_F(Options, APasswordInAnOlderFileIsDroppedAtTheNextSave) {
  writeSave("option.bbf", BbfBytes(3)
                              .number("LANGUAGE", 1)
                              .text("TWITTER_PASS", "old-secret")
                              .text("TWITTER_ID", "me")
                              .bytes());
  OptionData* options = OptionData::getInstance();
  // An old stored password is still loaded and usable during this run; it is the save that blanks
  // it.
  EXPECT_EQ(options->getTwitterPass(), "old-secret");
  options->save();
  // The entry keeps its place between the other two and only its text is emptied, so the count
  // stays 3.
  EXPECT_TRUE(sameBytes(
      readSave("option.bbf"),
      BbfBytes(3).number("LANGUAGE", 1).text("TWITTER_PASS", "").text("TWITTER_ID", "me").bytes()));
}

TEST_F(Options, NoFileSystemNoFile) {
  OptionData* options = OptionData::getInstance();
  // This deletes the application manager and with it the file system, while the options object is
  // a separate static and stays valid.
  stopApplication();
  options->setSoundVolume(0.1f);
  options->save();  // nothing to write through: no crash, no file
  startApplication();
  EXPECT_FALSE(saveExists("option.bbf"));
}

}  // namespace
