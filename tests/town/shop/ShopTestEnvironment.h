#pragma once

// The shops, the drinks and the materials list run as the menu tests run
// them (MenuTestEnvironment.h: the host's entries, the 3D stand-in's record,
// the recorded sounds and texts), over database fixtures written with the
// fixture writer into the resource folder and opened as the game opens them
// at start-up. The fixtures are small and regular, with a few rows whose
// values the tests work out by hand:
//
//   weapons   row r: id r, name 35 + r, description 198 + r, the class of
//             its range, attack 100 + r, no element, no materials, price
//             100 + r; except
//     27      sword, attack 200, price 300 (the new game's weapon)
//     28      sword, attack 212, fire 150; materials 0 x 2 and 1 x 1; 1000
//     29      sword, attack 240, water 90; material -1 (count 5), 3 x 2,
//             4 x 1; 500
//     30      sword, price 0
//     122     gunlance, attack 280, price 300
//     136     bow, attack 180, price 300
//   armours   row r: id r, name 361 + r, description 388 + r, defence
//             40 + 4r, no resistance, no skill, no materials, price 100 + r;
//             except
//     0       price 200
//     1       fire 5, water -3, ice 2, dragon 10; skills 12, none, 3;
//             materials 0 x 1, -1, 2 x 2; 800
//     2       description 411 (the one with a bow user's version)
//   drinks    prices 200 (Power), 300 (Slow), 0 (Lucky), 800, 1200, 2000
//   materials row r: id r, name 416 + r, description 498 + r, icon
//             1 + r mod 10, colour 1 + r mod 9
//   skills    row r: name 598 + r mod 12

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/files/Bundle.h"
#include "menus/base/StateMenuListBase.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/MceByteWriter.h"
#include "tools/fixtures/MctWriter.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace shoptest {

using menutest::Drawn;
using Strings = std::vector<std::string>;

inline std::string str(const String& text) { return text.toCharArray(); }

inline int weaponClassOfRow(int r) {
  if (r <= 26) return 1;
  if (r <= 53) return 2;
  if (r <= 80) return 3;
  if (r <= 107) return 4;
  if (r <= 121) return 5;
  if (r <= 135) return 6;
  return 7;
}

inline std::string weaponTable() {
  std::string table = "columns s2 s2 s2 s1 s4 s1 s1 s2 s2 s1 s2 s1 s2 s1 u4 t12 t12\n";
  for (int r = 0; r < 163; ++r) {
    const std::string cls = std::to_string(weaponClassOfRow(r));
    const std::string head = std::to_string(r) + " " + std::to_string(35 + r) + " " +
                             std::to_string(198 + r) + " " + cls + " ";
    const std::string files = " w" + std::to_string(r) + " t" + std::to_string(r) + "\n";
    if (r == 27) {
      table += head + "200 0 1 0 -1 0 -1 0 -1 0 300" + files;
    } else if (r == 28) {
      table += head + "212 0 2 150 0 2 1 1 -1 0 1000" + files;
    } else if (r == 29) {
      table += head + "240 0 3 90 -1 5 3 2 4 1 500" + files;
    } else if (r == 30) {
      table += head + "130 0 1 0 -1 0 -1 0 -1 0 0" + files;
    } else if (r == 122) {
      table += head + "280 0 1 0 -1 0 -1 0 -1 0 300" + files;
    } else if (r == 136) {
      table += head + "180 0 1 0 -1 0 -1 0 -1 0 300" + files;
    } else {
      table += head + std::to_string(100 + r) + " 0 1 0 -1 0 -1 0 -1 0 " + std::to_string(100 + r) +
               files;
    }
  }
  return table;
}

inline std::string armorTable() {
  std::string table =
      "columns s2 s2 s2 s2 s1 s1 s1 s1 s1 s1 s1 s1 s1 s2 s1 s2 s1 s2 s1 u4 t12 t12 t12 t12\n";
  for (int r = 0; r < 27; ++r) {
    const std::string n = std::to_string(r);
    const std::string description = std::to_string(r == 2 ? 411 : 388 + r);
    std::string row = n + " " + std::to_string(361 + r) + " " + description + " " +
                      std::to_string(40 + 4 * r) + " 0 ";
    if (r == 1) {
      row += "5 -3 0 2 10  12 -1 3  0 1 -1 0 2 2  800";
    } else {
      row += "0 0 0 0 0  -1 -1 -1  -1 0 -1 0 -1 0  " + std::to_string(r == 0 ? 200 : 100 + r);
    }
    table += row + " body" + n + " tex" + n + " bowbody" + n + " bowtex" + n + "\n";
  }
  return table;
}

inline std::string itemTable() {
  const int drinkPrice[6] = {200, 300, 0, 800, 1200, 2000};
  std::string table = "columns s2 s2 s1 s1 u4\n";
  for (int row = 0; row < 18; ++row) {
    const int price = row >= 12 ? drinkPrice[row - 12] : 10 * row;
    table += std::to_string(row) + " " + std::to_string(580 + row) + " 0 0 " +
             std::to_string(price) + "\n";
  }
  return table;
}

inline std::string materialTable() {
  std::string table = "columns s2 s2 s2 u1 u1\n";
  for (int r = 0; r < 81; ++r) {
    table += std::to_string(r) + " " + std::to_string(416 + r) + " " + std::to_string(498 + r) +
             " " + std::to_string(1 + r % 10) + " " + std::to_string(1 + r % 9) + "\n";
  }
  return table;
}

inline std::string skillTable() {
  std::string table = "columns s2 s2\n";
  for (int r = 0; r < 24; ++r) {
    table += std::to_string(r) + " " + std::to_string(598 + r % 12) + "\n";
  }
  return table;
}

// The textures the town screens read beyond the menus' own, each a plain
// colour of its own.
inline const std::vector<std::string>& townTextureNames() {
  static const std::vector<std::string> names = {"skarnh/Texture/Bg-05", "skarnh/Texture/chr_02",
                                                 "skarnh/Texture/UI-11", "skarnh/Texture/UI-12"};
  return names;
}

// Writes the fixtures into the menu tests' resource folder, once.
inline bool writeShopResources() {
  static const bool written = [] {
    const std::string& folder = menutest::sharedResourceFolder();
    if (folder.empty()) return false;
    testsupport::makeFolders(folder + "skarnh/ItemDataBase/");
    const std::pair<const char*, std::string> tables[] = {
        {"weapon_db.dat", weaponTable()}, {"armor_db.dat", armorTable()},
        {"item_db.dat", itemTable()},     {"material_db.dat", materialTable()},
        {"skill_db.dat", skillTable()},
    };
    for (const auto& table : tables) {
      std::vector<uint8_t> plain;
      std::string error;
      if (!buildDatTable(table.second, &plain, &error)) return false;
      if (!writeResourceFile(folder + "skarnh/ItemDataBase/" + table.first, plain)) return false;
    }
    uint32_t colour = 0xff405060u;
    for (const std::string& name : townTextureNames()) {
      const MctTexture texture = menutest::plainTexture(colour);
      colour += 0x00080808u;
      if (!writeResourceFile(folder + name + ".mct", writeMct(texture))) return false;
    }
    return true;
  }();
  return written;
}

// "playerData.bbf" as a later start would read it.
struct SavedProgress {
  bool found = false;
  std::unique_ptr<Bundle> bundle{new Bundle()};

  int number(const char* key) { return bundle->getS32(key, -12345); }
  // Element i of a block of 32-bit numbers (least significant byte first).
  int element(const char* key, int i) {
    int size = 0;
    unsigned char* bytes = bundle->getArray(key, &size);
    if (bytes == nullptr || 4 * i + 3 >= size) return -12345;
    const unsigned char* b = bytes + 4 * i;
    return static_cast<int>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                            static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
  // Flag i of a block of one byte a flag.
  int flag(const char* key, int i) {
    int size = 0;
    unsigned char* bytes = bundle->getArray(key, &size);
    if (bytes == nullptr || i >= size) return -12345;
    return bytes[i];
  }
};

inline SavedProgress readSavedProgress() {
  SavedProgress saved;
  saved.found = GameFiles::loadBundle(saved.bundle.get(), "playerData.bbf");
  return saved;
}

template <class Display>
class ShopTest : public Display {
 protected:
  void SetUp() override {
    Display::SetUp();
    ASSERT_TRUE(writeShopResources());
    m_database = new DataBaseManager();
    for (int category = 0; category < DataBaseManager::DB_CATEGORY_COUNT; ++category) {
      DataBaseManager::openDB(category);
    }
    ASSERT_EQ(DataBaseManager::getWeaponData(28, DataBaseManager::WEAPON_PRICE, 0), 1000);
    // The record a load would have made, so that the screens' saves write.
    if (PlayerDataManager::mPlayerDataBundle == nullptr) {
      PlayerDataManager::mPlayerDataBundle = new Bundle();
    }
  }
  void TearDown() override {
    delete m_database;  // closes the tables
    m_database = nullptr;
    Display::TearDown();
  }

  int s() { return this->scale(); }
  static std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }

  // The save file's bytes, empty when there is none.
  std::string saveBytes() const {
    std::ifstream in(this->saveFolder() + "playerData.bbf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool saveExists() const { return !saveBytes().empty(); }

  // The rectangles of the last frame drawn from a slot of the screen.
  std::vector<Drawn> from(IStateBase* screen, int slot) const {
    return this->drawnFrom(screen->getGraphicsMC(), slot);
  }
  // Whether the last frame drew the source cell of a slot of the screen.
  bool drewCell(IStateBase* screen, int slot, float sx, float sy, Drawn* found = nullptr) const {
    return this->drewCellOf(screen->getGraphicsMC(), slot, sx, sy, found);
  }
  // The host's text of the last frame that reads so, or none.
  const uitest::HostText* shownText(const std::string& what) const {
    for (const uitest::HostText& t : this->texts()) {
      if (t.text == what) return &t;
    }
    return nullptr;
  }

  // The screen becomes current (the first one pushed, later ones handed
  // over to) and runs its first frame.
  template <class Screen>
  Screen* show(Screen* screen) {
    if (this->current() == nullptr) {
      this->push(screen);
    } else {
      this->replaceWith(screen);
    }
    this->frame();
    return screen;
  }

  // A release on a place: down in one frame, up before the next (the
  // drinks and the item shop take the release).
  void releaseFrame(int x, int y) {
    this->touchBegin(x, y);
    this->frame();
    this->touchEnd(x, y);
    this->frame();
  }

  // ---- A shop's list and its question ----

  // Row r selected with a tap (it must stand within two rows of the
  // selected one) and the list settled on it.
  void selectRow(StateMenuListBase* list, int r) {
    const int offset = r - list->m_iSelectIndex;
    ASSERT_LE(offset, 2);
    ASSERT_GE(offset, -2);
    if (offset == 0) return;
    this->tapFrame(300, 144 + 40 * offset + 20);
    for (int f = 0; f < 12 && list->m_fScrollPosition != static_cast<float>(r); ++f) this->frame();
    this->frame();
  }
  // A tap on the selected row in the middle slot: decided.
  void decideRow() { this->tapFrame(300, 164); }
  // The question's answers.
  void tapYes() { this->tapFrame(164, 204); }
  void tapNo() { this->tapFrame(316, 204); }
  // The question's three lines.
  std::vector<std::string> dialogLines(const StateMenuListBase* list) const {
    return {str(list->m_pDialog->m_sString), str(list->m_pDialog->m_sString2),
            str(list->m_pDialog->m_sString3)};
  }

  DataBaseManager* m_database = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;

}  // namespace shoptest
