#pragma once

// The side screens (the replay list, the developer screens, the quick start)
// without a JVM: the menu tests' engine (MenuTestEnvironment.h) under an
// application whose sound manager also records the sound test's calls and
// answers the loop times, offsets and effect state a test gives it; the
// databases written by the fixture tool into the resource folder and
// opened; the progress and the replay files written from descriptions into
// the test's save folder.
//
// The tables follow the sample content's conventions, so that names are the
// text table's: weapon w is named by text 35 + w, armour a by 361 + a, the
// monster of quest q by text q. Quest q is fought in arena (q + 2) % 9; its
// supplies are item q % 12 (2 of them) and item (q + 5) % 12 (1), quest 4's
// second pair holding none; every extra quest supplies 3 of item 11 and a
// pair with item -1.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/DebugFlagManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/files/Bundle.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/BundleFixture.h"
#include "tools/fixtures/FixtureFile.h"

namespace sidetest {

using Strings = std::vector<std::string>;
using PDM = PlayerDataManager;
using DB = DataBaseManager;

// The menu tests' recording, and besides the calls only the sound test
// makes: "pushBGM(1, 1)", "readSound(1, iphone_sk_b05, 4, 10, 20, 0)" (with
// the start and end offsets), "setLoopTimeOffset(1.5, 3)",
// "setOffset(4, 7)", "setLisner(0, 0, 0)", "playSE3D(0, 0, 30, 0, -20)" (the
// position's x, y and z); the loop times and offsets answer the test's
// tables (0 elsewhere), and isPlayingSE and the effect load what the test
// says.
class SideSound : public menutest::RecordingSound {
 public:
  std::map<int, float> loopTimes;
  std::map<int, int> offsets;
  bool playingSE = true;
  int effectLoadAnswer = 0;

  void setLoopTimeOffset(float seconds, int slot) override {
    calls.push_back("setLoopTimeOffset(" + f(seconds) + ", " + n(slot) + ")");
  }
  float getLoopTimeOffset(int slot) override {
    auto it = loopTimes.find(slot);
    return it != loopTimes.end() ? it->second : 0.0f;
  }
  int getOffset(int slot) override {
    auto it = offsets.find(slot);
    return it != offsets.end() ? it->second : 0;
  }
  void setOffset(int slot, int value) override {
    calls.push_back("setOffset(" + n(slot) + ", " + n(value) + ")");
  }
  bool pushBGM(int slot, bool loop) override {
    calls.push_back("pushBGM(" + n(slot) + ", " + n(loop) + ")");
    return true;
  }
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files,
                int option) override {
    RecordingSound::readSound(slot, name, type, files, option);
    return slot == 0 ? effectLoadAnswer : 0;
  }
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem*, int start, int end,
                int option) override {
    calls.push_back("readSound(" + n(slot) + ", " + name.toCharArray() + ", " + n(type) + ", " +
                    n(start) + ", " + n(end) + ", " + n(option) + ")");
    return 0;
  }
  bool isPlayingSE() override { return playingSE; }
  void setLisner(Vector3D* listener) override {
    listener_ = listener;
    calls.push_back(listener == nullptr ? "setLisner(none)" : "setLisner(" + v(listener) + ")");
  }
  int playSE3D(int slot, int value, Vector3D* position) override {
    calls.push_back("playSE3D(" + n(slot) + ", " + n(value) + ", " + v(position) + ")");
    return 0;
  }
  // The listener the sound manager holds now (none after a reset).
  Vector3D* listener() const { return listener_; }

 private:
  static std::string n(int value) { return std::to_string(value); }
  static std::string f(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }
  static std::string v(const Vector3D* p) {
    if (p == nullptr) return "none";
    return f(p->x) + ", " + f(p->y) + ", " + f(p->z);
  }
  Vector3D* listener_ = nullptr;
};

// The menu tests' application with the side screens' sound manager.
class SideTestApplication : public menutest::MenuTestApplication {
 public:
  // The current screen (a hunt a screen started, say) goes while the sound
  // it was lent still stands.
  ~SideTestApplication() override { deleteCurrent(); }
  void onInitialize(IApplicationManager* manager) override {
    states = new GameStateManager(manager, &sideSound, nullptr);
  }
  ISoundManager* getSoundManager() override { return &sideSound; }

  SideSound sideSound;
};

// The weapon database: id, name, description, class, attack.
inline std::string weaponTable() {
  std::string d = "columns s2 s2 s2 s1 s2\n";
  for (int w = 0; w < PDM::kWeaponCount; ++w) {
    d += std::to_string(w) + " " + std::to_string(35 + w) + " " + std::to_string(198 + w) +
         " 1 300\n";
  }
  return d;
}

// The armour database: id, name, description, defence.
inline std::string armorTable() {
  std::string d = "columns s1 s2 s2 s2\n";
  for (int a = 0; a < PDM::kArmorCount; ++a) {
    d +=
        std::to_string(a) + " " + std::to_string(361 + a) + " " + std::to_string(388 + a) + " 20\n";
  }
  return d;
}

// The quest database up to the extra quests' supplies (column 22).
inline int arenaOfQuest(int quest) { return (quest + 2) % 9; }
inline std::string monsterTable() {
  std::string d = "columns";
  for (int c = 0; c < 23; ++c) d += " s2";
  d += "\n";
  for (int q = 0; q < PDM::kStageCount; ++q) {
    int cells[23] = {};
    cells[0] = q;
    cells[1] = q;
    cells[5] = arenaOfQuest(q);
    cells[11] = q % 12;
    cells[12] = 2;
    cells[13] = (q + 5) % 12;
    cells[14] = q == 4 ? 0 : 1;
    cells[19] = 11;
    cells[20] = 3;
    cells[21] = -1;
    cells[22] = 4;
    for (int c = 0; c < 23; ++c) d += std::to_string(cells[c]) + (c == 22 ? "\n" : " ");
  }
  return d;
}

// A save description's int array and flag array entries.
using bundlefixture::flagArray;
using bundlefixture::intArray;

// The start of a progress: the first tutorial done, edition 3, the hunter
// "Aki", equipment weapon 27 and armour 1. The other keys take their load
// defaults.
inline std::string progressStart() {
  return "int PDM_VERSION 3\nint PDM_FIRST_TUTORIAL 1\nstring PDM_MYNAME \"Aki\"\n"
         "int PDM_EQ_WEAPON 27\nint PDM_EQ_ARMOR 1\n";
}

// One slot's record in a save description.
struct Slot {
  int slot;
  int year, month, day, hour, minute;
  int quest, score, grade, weapon, armor, weaponLevel, armorLevel;
};

// The progress's start with the slots' records (the other slots empty).
inline std::string progressWith(const std::vector<Slot>& slots) {
  constexpr int kSlots = PDM::kReplaySlotCount;
  std::vector<int> saved(kSlots, 0);
  std::vector<std::vector<int>> fields(12, std::vector<int>(kSlots, 0));
  for (const Slot& s : slots) {
    saved[s.slot] = 1;
    const int values[12] = {s.year,  s.month, s.day,    s.hour,  s.minute,      s.quest,
                            s.score, s.grade, s.weapon, s.armor, s.weaponLevel, s.armorLevel};
    for (int k = 0; k < 12; ++k) fields[k][s.slot] = values[k];
  }
  const char* keys[12] = {"PDM_SAVE_REPLAY_YEAR",    "PDM_SAVE_REPLAY_MONTH",
                          "PDM_SAVE_REPLAY_DAY",     "PDM_SAVE_REPLAY_TIME",
                          "PDM_SAVE_REPLAY_MINT",    "PDM_SAVE_REPLAY_QNUM",
                          "PDM_SAVE_REPLAY_QSCORE",  "PDM_SAVE_REPLAY_QGREAD",
                          "PDM_SAVE_REPLAY_WEPON",   "PDM_SAVE_REPLAY_ARMOR",
                          "PDM_SAVE_REPLAY_WEPONLV", "PDM_SAVE_REPLAY_ARMORLV"};
  std::string d = progressStart() + flagArray("PDM_SAVE_REPLAY_FLAGS", saved, kSlots);
  for (int k = 0; k < 12; ++k) d += intArray(keys[k], fields[k], kSlots);
  return d;
}

// A recording as the weapon writes it, every block filled with a byte of
// its own: the seed, then 37,200, 9,300 and 9,300 bytes.
inline std::string recordingWith(int seed, int fill) {
  char hex[3][8];
  for (int k = 0; k < 3; ++k) std::snprintf(hex[k], sizeof hex[k], "%02x", (fill + k) & 0xff);
  return "int replaySaveDataTable " + std::to_string(seed) + "\n" + "array replaySaveDataRotate " +
         hex[0] + "*37200\n" + "array replaySaveDataChangeActionData " + hex[1] + "*9300\n" +
         "array replaySaveDataParam " + hex[2] + "*9300\n";
}

template <class Display>
class SideTestBase : public Display {
 protected:
  void SetUp() override {
    Display::SetUp();
    writeScreenTextures();
    writeResource("skarnh/ItemDataBase/weapon_db.dat", weaponTable());
    writeResource("skarnh/ItemDataBase/armor_db.dat", armorTable());
    writeResource("skarnh/ItemDataBase/monster_db.dat", monsterTable());
    database_ = new DataBaseManager();
    for (int category = 0; category < DB::DB_CATEGORY_COUNT; ++category) DB::openDB(category);
    PDM::mDebugManager = new DebugFlagManager();
    PDM::mPlayerDataBundle = new Bundle();
    PDM::m_bReplay = false;
    PDM::m_iReplaySaveGameFlag = 0;
    PDM::m_iDebugTouchCnt = 0;
    sound().take();
  }
  void TearDown() override {
    delete database_;
    database_ = nullptr;
    delete PDM::mDebugManager;
    PDM::mDebugManager = nullptr;
    Display::TearDown();
  }

  SideSound& sound() {
    return static_cast<SideTestApplication*>(menutest::MenuTestApplication::instance())->sideSound;
  }

  // Writes a table (scrambled, as resources are stored) into the folder.
  void writeResource(const std::string& name, const std::string& description) {
    const std::string path = menutest::sharedResourceFolder() + name;
    testsupport::makeFolders(path.substr(0, path.rfind('/')));
    std::string error;
    ASSERT_TRUE(writeFixtureFile(path, description, false, &error)) << name << ": " << error;
  }
  // Writes a save file of the save folder from a description.
  void writeSave(const std::string& name, const std::string& description) {
    std::string error;
    ASSERT_TRUE(writeFixtureFile(this->saveFolder() + name, description, false, &error))
        << name << ": " << error;
  }
  // Writes "playerData.bbf" and reads it into the progress, as the game does
  // at start.
  void loadProgress(const std::string& description) {
    writeSave("playerData.bbf", description);
    delete PDM::mPlayerDataBundle;
    PDM::mPlayerDataBundle = new Bundle();
    PDM::initialize();
    PDM::load();
  }
  std::vector<uint8_t> saveBytes(const std::string& name) const {
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen((this->saveFolder() + name).c_str(), "rb");
    if (file == nullptr) return bytes;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
      bytes.push_back(static_cast<uint8_t>(c));
    }
    std::fclose(file);
    return bytes;
  }
  // The bytes a description stands for, as the fixture tool writes them.
  std::vector<uint8_t> fixtureBytes(const std::string& description) {
    const std::string path = this->saveFolder() + "fixture.bbf";
    std::string error;
    EXPECT_TRUE(writeFixtureFile(path, description, false, &error)) << error;
    std::vector<uint8_t> bytes = saveBytes("fixture.bbf");
    std::remove(path.c_str());
    return bytes;
  }
  bool exists(const std::string& name) const {
    FILE* file = std::fopen((this->saveFolder() + name).c_str(), "rb");
    if (file != nullptr) std::fclose(file);
    return file != nullptr;
  }
  static std::string text(int id) { return DB::getStringData(id).toCharArray(); }

  // The screen becomes the current one: the first of a test is pushed, a
  // later one replaces the one before.
  template <class Screen>
  Screen* show(Screen* screen) {
    if (this->current() == nullptr) return this->push(screen);
    return this->replaceWith(screen);
  }

 private:
  // The textures of these screens that the menu tests' folder lacks, each a
  // plain colour of its own, written once into that folder.
  static void writeScreenTextures() {
    static bool written = false;
    if (written) return;
    written = true;
    uint32_t colour = 0xff506070u;
    for (const char* name :
         {"skarnh/Texture/UI-01", "skarnh/Texture/UI-09", "skarnh/Texture/UI-12"}) {
      const MctTexture texture = menutest::plainTexture(colour);
      colour += 0x00050709u;
      ASSERT_TRUE(
          writeResourceFile(menutest::sharedResourceFolder() + name + ".mct", writeMct(texture)))
          << name;
    }
  }

  DataBaseManager* database_ = nullptr;
};

using SideTest = SideTestBase<menutest::MenuTest>;
using SideTestDoubled = SideTestBase<menutest::MenuTestDoubled>;

}  // namespace sidetest
