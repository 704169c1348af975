#pragma once

// The screens after a hunt (results, total grade, notices, ending) without a
// JVM: the menu tests' engine (MenuTestEnvironment.h) with the databases
// written by the fixture tool into the resource folder and opened, the
// status table of a hunted monster on demand, the progress read from a
// save file written from a description, the developer flags, and fakes of
// the game-centre and social-network managers a test may lend the
// application.
//
// The tables follow the sample content's conventions, so that names and
// descriptions are the text table's: weapon w is named by text 35 + w,
// armour a by 361 + a, material m by 416 + m (described by 498 + m). Unless a
// test says otherwise, every weapon and armour needs 99 of material 77 (never
// held here) and no material row is special.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/DebugFlagManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ITwitterManager.h"
#include "engine/files/Bundle.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/BundleFixture.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/FixtureFile.h"

namespace resultstest {

using Strings = std::vector<std::string>;
using PDM = PlayerDataManager;
using DB = DataBaseManager;

// A social-network manager that records what it is asked to post.
class FakeTwitter : public ITwitterManager {
 public:
  std::string account = "@aki";
  Strings posts;
  String getAccountName() override { return String(account.c_str()); }
  void post(String text) override { posts.push_back(text.toCharArray()); }
  void openWebPage(String) override {}
};

// The materials a crafting row needs: three (id, count) pairs, -1 for none.
struct Recipe {
  int id[3] = {77, -1, -1};
  int count[3] = {99, 0, 0};
};
inline Recipe needs(int material, int count, int material2 = -1, int count2 = 0) {
  Recipe recipe;
  recipe.id[0] = material;
  recipe.count[0] = count;
  recipe.id[1] = material2;
  recipe.count[1] = count2;
  return recipe;
}
inline Recipe needsNothing() { return needs(-1, 0); }

// The class of weapon w by its row (1 great sword ... 7 bow).
inline int weaponClassOf(int w) {
  if (w <= 26) return 1;
  if (w <= 53) return 2;
  if (w <= 80) return 3;
  if (w <= 107) return 4;
  if (w <= 121) return 5;
  if (w <= 135) return 6;
  return 7;
}

inline std::string recipeCells(const Recipe& r) {
  std::string cells;
  for (int k = 0; k < 3; ++k) {
    cells += " " + std::to_string(r.id[k]) + " " + std::to_string(r.count[k]);
  }
  return cells;
}

// The weapon database: id, name, description, class, attack, a spare cell,
// element, element value, the three pairs, the price.
inline std::string weaponTable(const std::map<int, Recipe>& recipes = {}) {
  std::string d = "columns s2 s2 s2 s1 s2 s1 s1 s2 s1 s1 s1 s1 s1 s1 s4\n";
  for (int w = 0; w < PDM::kWeaponCount; ++w) {
    auto it = recipes.find(w);
    d += std::to_string(w) + " " + std::to_string(35 + w) + " " + std::to_string(198 + w) + " " +
         std::to_string(weaponClassOf(w)) + " 300 0 1 0" +
         recipeCells(it != recipes.end() ? it->second : Recipe()) + " 500\n";
  }
  return d;
}

// The armour database: id, name, description, defence, a spare cell, five
// resistances, three skills, the three pairs, the price.
inline std::string armorTable(const std::map<int, Recipe>& recipes = {}) {
  std::string d = "columns s1 s2 s2 s2 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s4\n";
  for (int a = 0; a < PDM::kArmorCount; ++a) {
    auto it = recipes.find(a);
    d += std::to_string(a) + " " + std::to_string(361 + a) + " " + std::to_string(388 + a) +
         " 20 0 0 0 0 0 0 -1 -1 -1" + recipeCells(it != recipes.end() ? it->second : Recipe()) +
         " 500\n";
  }
  return d;
}

// The material database: icon 1 + m % 10, colour 1 + m % 9.
inline std::string materialTable() {
  std::string d = "columns s1 s2 s2 s1 s1\n";
  for (int m = 0; m < PDM::kMaterialCount; ++m) {
    d += std::to_string(m) + " " + std::to_string(416 + m) + " " + std::to_string(498 + m) + " " +
         std::to_string(1 + m % 10) + " " + std::to_string(1 + m % 9) + "\n";
  }
  return d;
}

// The quest database: quest q lives in arena q % 9 (column 5).
inline std::string monsterTable() {
  std::string d = "columns s1 s2 s1 s1 s1 s1\n";
  for (int q = 0; q < PDM::kStageCount; ++q) {
    d += std::to_string(q) + " " + std::to_string(q) + " 0 0 0 " + std::to_string(q % 9) + "\n";
  }
  return d;
}

// The status table's cells a roll reads, by (row, column); the rest are 0.
using Cells = std::map<std::pair<int, int>, int>;
constexpr int kStatusColumns = 190;

inline std::string statusTable(const Cells& cells) {
  std::string d = "columns";
  for (int c = 0; c < kStatusColumns; ++c) d += " s4";
  d += "\n";
  for (int row = 0; row < 2; ++row) {
    for (int c = 0; c < kStatusColumns; ++c) {
      auto it = cells.find({row, c});
      d += std::to_string(it != cells.end() ? it->second : 0) + " ";
    }
    d += "\n";
  }
  return d;
}

// A save description's int array and flag array entries.
using bundlefixture::flagArray;
using bundlefixture::intArray;

// Plain textures of 1024 units a side into the menu tests' folder, each a
// colour of its own from the first one on.
inline void writePlainTextures(const std::vector<std::string>& names, uint32_t colour) {
  for (const std::string& name : names) {
    const MctTexture texture = menutest::plainTexture(colour);
    colour += 0x00030507u;
    ASSERT_TRUE(
        writeResourceFile(menutest::sharedResourceFolder() + name + ".mct", writeMct(texture)))
        << name;
  }
}

// The textures of these screens that the menu tests' folder lacks, each a
// plain colour of its own, written once into that folder.
inline void writeScreenTextures() {
  static bool written = false;
  if (written) return;
  written = true;
  std::vector<std::string> names = {
      "skarnh/Texture/UI-01",      "skarnh/Texture/UI-09", "skarnh/Texture/chr_01",
      "skarnh/Texture/ending_bg",  "skarnh/Texture/staff", "skarnh/Texture/ending_01",
      "skarnh/Texture/sound-logo",
  };
  for (int n = 9; n <= 24; ++n) {
    char name[40];
    std::snprintf(name, sizeof name, "skarnh/Texture/enemy%02d-L", n);
    names.push_back(name);
  }
  writePlainTextures(names, 0xff405060u);
}

template <class Display>
class ResultsTestBase : public Display {
 protected:
  void SetUp() override {
    menutest::MenuTestApplication::twitterAtStart() = twitterAtStart_;
    Display::SetUp();
    menutest::MenuTestApplication::twitterAtStart() = nullptr;
    writeScreenTextures();
    writeResource("skarnh/ItemDataBase/weapon_db.dat", weaponTable());
    writeResource("skarnh/ItemDataBase/armor_db.dat", armorTable());
    writeResource("skarnh/ItemDataBase/material_db.dat", materialTable());
    writeResource("skarnh/ItemDataBase/monster_db.dat", monsterTable());
    reopenDatabases();
    PDM::mDebugManager = new DebugFlagManager();
    PDM::mPlayerDataBundle = new Bundle();
    PDM::m_iBattleMode = 1;
    PDM::m_iBattlePlayerNum = 1;
    // What a new game leaves as it was.
    PDM::m_bExtraModeOnFlag = 0;
    PDM::m_iExtraEndingFlag = 0;
    PDM::m_iEndingViewFlag = 0;
    PDM::m_bReplay = false;
    PDM::m_bReplaySaveCondition = false;
    PDM::m_iReplaySaveGameFlag = 0;
  }
  void TearDown() override {
    delete database_;
    database_ = nullptr;
    delete PDM::mDebugManager;
    PDM::mDebugManager = nullptr;
    Display::TearDown();
  }

  // The screen becomes the current one: the first of a test is pushed, a
  // later one replaces the one before (deleting it after a last draw).
  template <class Screen>
  Screen* show(Screen* screen) {
    if (this->current() == nullptr) return this->push(screen);
    static_cast<IStateBase*>(this->current())->setNextState(screen);
    // A loop makes a screen pushed in this test current (it does not run,
    // having named its successor); the draw switches.
    RunningLoop();
    RunningDraw();
    return screen;
  }
  // Writes a table (scrambled, as resources are stored) into the folder.
  void writeResource(const std::string& name, const std::string& description) {
    const std::string path = menutest::sharedResourceFolder() + name;
    testsupport::makeFolders(path.substr(0, path.rfind('/')));
    std::string error;
    ASSERT_TRUE(writeFixtureFile(path, description, false, &error)) << name << ": " << error;
  }
  // The six databases opened afresh from the folder.
  void reopenDatabases() {
    delete database_;
    database_ = new DataBaseManager();
    for (int category = 0; category < DB::DB_CATEGORY_COUNT; ++category) DB::openDB(category);
  }
  void useWeapons(const std::map<int, Recipe>& recipes) {
    writeResource("skarnh/ItemDataBase/weapon_db.dat", weaponTable(recipes));
    reopenDatabases();
  }
  void useArmor(const std::map<int, Recipe>& recipes) {
    writeResource("skarnh/ItemDataBase/armor_db.dat", armorTable(recipes));
    reopenDatabases();
  }
  // The status table of quest 0's monster (file 035) with the cells, opened
  // as the monster opens it when the hunt loads.
  void huntedMonster(const Cells& cells) {
    writeResource("skarnh/script/em_035/db_em_035.dat", statusTable(cells));
    DB::openMonsterSTDB(0);
  }
  // Writes "playerData.bbf" from a description and reads it into the
  // progress, as the game does at start.
  void loadSave(const std::string& description) {
    std::string error;
    ASSERT_TRUE(writeFixtureFile(this->saveFolder() + "playerData.bbf", description, false, &error))
        << error;
    // A fresh record: loading into the old one would keep its other keys.
    delete PDM::mPlayerDataBundle;
    PDM::mPlayerDataBundle = new Bundle();
    PDM::initialize();
    PDM::load();
  }
  bool fileExists(const std::string& name) const {
    FILE* file = std::fopen((this->saveFolder() + name).c_str(), "rb");
    if (file != nullptr) std::fclose(file);
    return file != nullptr;
  }
  static std::string text(int id) { return DB::getStringData(id).toCharArray(); }

  // The social-network manager the next start lends the application.
  ITwitterManager* twitterAtStart_ = nullptr;

 private:
  DataBaseManager* database_ = nullptr;
};

using ResultsTest = ResultsTestBase<menutest::MenuTest>;
using ResultsTestDoubled = ResultsTestBase<menutest::MenuTestDoubled>;

}  // namespace resultstest
