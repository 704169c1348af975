#pragma once

// What the training screens' tests share, over the menu tests' running
// engine: the monster table (quest 0 plays in area 3, so the battle globals
// show where the area came from), taps on the teacher screens' widgets, and
// the draws of a slot of the current screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/MceByteWriter.h"

namespace trainingtest {

using menutest::Drawn;
using Strings = std::vector<std::string>;

constexpr int kMonsterZeroArea = 3;

inline std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }

template <class Display>
class TrainingTest : public Display {
 protected:
  void SetUp() override {
    Display::SetUp();
    // Quest 0 in area 3 (column 5), quest 1 in area 8.
    const std::string folder = menutest::sharedResourceFolder() + "skarnh/ItemDataBase/";
    testsupport::makeFolders(folder);
    std::vector<uint8_t> table;
    std::string error;
    ASSERT_TRUE(
        buildDatTable("columns s2 s2 s1 s1 s1 s1\n"
                      "0 0 0 0 0 3\n"
                      "1 1 0 0 0 8\n",
                      &table, &error))
        << error;
    ASSERT_TRUE(writeResourceFile(folder + "monster_db.dat", table));
    database_ = new DataBaseManager();
    DataBaseManager::openDB(DataBaseManager::DB_MONSTER);
  }
  void TearDown() override {
    delete database_;
    database_ = nullptr;
    Display::TearDown();
  }

  int s() { return this->scale(); }
  // The screen becomes current: the first one is pushed, a later one
  // replaces the current one (which the state manager then deletes).
  template <class Screen>
  Screen* show(Screen* screen) {
    if (this->current() == nullptr) return this->push(screen);
    return this->replaceWith(screen);
  }
  IStateBase* currentState() { return static_cast<IStateBase*>(this->current()); }
  template <class Screen>
  Screen* currentAs() {
    return dynamic_cast<Screen*>(this->current());
  }
  // The rectangles the current screen drew from one of its slots.
  std::vector<Drawn> drawnFromSlot(int slot) {
    return this->drawnFrom(currentState()->getGraphicsMC(), slot);
  }
  // The one rectangle of the slot cut from (sx, sy), if drawn.
  bool drewCell(int slot, float sx, float sy, Drawn* found = nullptr) {
    return this->drewCellOf(currentState()->getGraphicsMC(), slot, sx, sy, found);
  }
  void tapAt(int x, int y) { this->tapFrame(x, y); }
  // Menu buttons of one column from (256, 64), 48 apart.
  void tapColumnButton(int i) { this->tapFrame(256 + 100, 64 + 48 * i + 24); }
  void tapReturn() { this->tapFrame(24, 24); }
  // The small return button of the controls and HUD pages.
  void tapSmallReturn() { this->tapFrame(464, 16); }

  DataBaseManager* database_ = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;

}  // namespace trainingtest
