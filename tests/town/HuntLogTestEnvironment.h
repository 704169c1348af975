#pragma once

// The hunter's log pages under test: the menu tests' running engine (host
// bridge, recording sound, state manager, resource and save folders), with
// the log's own textures added to the resource folder (each a plain colour
// of its own, so a test can tell which file a slot holds), small weapon,
// armour and monster tables, and the progress read from a save file that a
// test describes and the fixture tool writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "platform/mce/mce_inspect.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tools/fixtures/BundleFixture.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/FixtureFile.h"

namespace huntlogtest {

using menutest::Drawn;
using Strings = std::vector<std::string>;

// The log's textures beyond the menus' and the colour each is painted.
struct LogTexture {
  const char* name;
  uint32_t colour;  // the stand-in's texel word: red in the low byte
};
inline const std::vector<LogTexture>& logTextures() {
  static const std::vector<LogTexture> textures = {
      {"skarnh/Texture/guildcard-01", 0xff000001u}, {"skarnh/Texture/guildcard-02", 0xff000002u},
      {"skarnh/Texture/guildcard-03", 0xff000003u}, {"skarnh/Texture/guildcard-04", 0xff000004u},
      {"skarnh/Texture/guildcard-05", 0xff000005u}, {"skarnh/Texture/guildcard-06", 0xff000006u},
      {"skarnh/Texture/guildcard-07", 0xff000007u}, {"skarnh/Texture/window2", 0xff000010u},
      {"skarnh/Texture/UI-09", 0xff000011u},        {"skarnh/Texture/UI-12", 0xff000012u},
      {"skarnh/Texture/s_icon01", 0xff000013u},     {"skarnh/Texture/s_icon02", 0xff000014u},
      {"skarnh/Texture/s_icon03", 0xff000015u},     {"skarnh/Texture/s_icon04", 0xff000016u},
  };
  return textures;
}

// Weapons 0 to 53 (great swords to row 26, then swords and shields): name
// text 35 + w, attack 100 + w. Armour 0 to 26: name text 361 + a, defence
// 40 + 4 a. Quests 0 to 25: name text q.
inline std::string weaponTable() {
  std::string table = "columns s2 s2 s2 s1 s4\n";
  for (int w = 0; w < 54; ++w) {
    table += std::to_string(w) + " " + std::to_string(35 + w) + " 0 " + (w < 27 ? "1" : "2") + " " +
             std::to_string(100 + w) + "\n";
  }
  return table;
}
inline std::string armorTable() {
  std::string table = "columns s2 s2 s2 s2\n";
  for (int a = 0; a < 27; ++a) {
    table += std::to_string(a) + " " + std::to_string(361 + a) + " 0 " +
             std::to_string(40 + 4 * a) + "\n";
  }
  return table;
}
inline std::string monsterTable() {
  std::string table = "columns s2 s2\n";
  for (int q = 0; q < 26; ++q) table += std::to_string(q) + " " + std::to_string(q) + "\n";
  return table;
}

// Writes the log's resources into the menu tests' folder, once a process.
inline bool writeLogResources() {
  static const bool written = [] {
    const std::string folder = menutest::sharedResourceFolder();
    testsupport::makeFolders(folder + "skarnh/ItemDataBase/");
    for (const LogTexture& t : logTextures()) {
      const MctTexture texture = menutest::plainTexture(t.colour);
      if (!writeResourceFile(folder + t.name + ".mct", writeMct(texture))) return false;
    }
    const std::pair<const char*, std::string> tables[] = {
        {"skarnh/ItemDataBase/weapon_db.dat", weaponTable()},
        {"skarnh/ItemDataBase/armor_db.dat", armorTable()},
        {"skarnh/ItemDataBase/monster_db.dat", monsterTable()},
    };
    for (const auto& table : tables) {
      std::vector<uint8_t> bytes;
      std::string error;
      if (!buildDatFile(table.second, &bytes, &error)) return false;
      if (!writeBytesFile(folder + table.first, bytes, &error)) return false;
    }
    return true;
  }();
  return written;
}

// A save file as a test describes it: the entries of "playerData.bbf" by
// key; what a test leaves out takes its load default.
class SaveFixture {
 public:
  SaveFixture& number(const std::string& key, int value) {
    entries_[key] = "int " + key + " " + std::to_string(value);
    return *this;
  }
  SaveFixture& text(const std::string& key, const std::string& value) {
    entries_[key] = "string " + key + " \"" + value + "\"";
    return *this;
  }
  // A block of 32-bit numbers, least significant byte first, as the record
  // keeps its arrays; `size` elements, those not given 0.
  SaveFixture& ints(const std::string& key, int size, const std::map<int, int>& values) {
    std::string line = "array " + key;
    for (int i = 0; i < size; ++i) {
      const auto found = values.find(i);
      const uint32_t v = static_cast<uint32_t>(found != values.end() ? found->second : 0);
      for (int b = 0; b < 4; ++b) line += " " + hex((v >> (8 * b)) & 0xffu);
    }
    entries_[key] = line;
    return *this;
  }
  // A block of one byte a flag.
  SaveFixture& flags(const std::string& key, int size, const std::vector<int>& on) {
    std::string line = "array " + key;
    for (int i = 0; i < size; ++i) {
      bool set = false;
      for (int k : on) set = set || k == i;
      line += set ? " 01" : " 00";
    }
    entries_[key] = line;
    return *this;
  }
  std::string description() const {
    std::string out;
    for (const auto& entry : entries_) out += entry.second + "\n";
    return out;
  }

 private:
  static std::string hex(uint32_t byte) {
    const char digits[] = "0123456789abcdef";
    return std::string{digits[byte >> 4], digits[byte & 15]};
  }
  std::map<std::string, std::string> entries_;
};

template <class Display>
class HuntLogTest : public Display {
 protected:
  void SetUp() override {
    Display::SetUp();
    ASSERT_TRUE(writeLogResources());
    database_ = new DataBaseManager();
    for (int category :
         {DataBaseManager::DB_WEAPON, DataBaseManager::DB_ARMOR, DataBaseManager::DB_MONSTER}) {
      DataBaseManager::openDB(category);
    }
  }
  void TearDown() override {
    delete database_;
    database_ = nullptr;
    Display::TearDown();
  }

  // "playerData.bbf" written from the fixture, then read as at start-up.
  void loadSave(const SaveFixture& save) {
    std::string error;
    ASSERT_TRUE(
        writeFixtureFile(this->saveFolder() + "playerData.bbf", save.description(), true, &error))
        << error;
    PlayerDataManager::load();
  }
  // "playerData.bbf" as it stands on disk ("" without it).
  std::string saveBytes() const {
    std::ifstream file(this->saveFolder() + "playerData.bbf", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  // A number entry of "playerData.bbf" as it stands on disk, read by the
  // format's own rules (a 16-bit count, then per entry the key, a 32-bit
  // type and the value, big-endian); `fallback` when it is not there.
  int savedNumber(const std::string& key, int fallback = -12345) const {
    std::ifstream file(this->saveFolder() + "playerData.bbf", std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)),
                                       std::istreambuf_iterator<char>());
    std::size_t at = 0;
    auto has = [&](std::size_t n) { return at + n <= b.size(); };
    auto be = [&](int n) {
      uint32_t v = 0;
      for (int i = 0; i < n; ++i) v = v << 8 | b[at++];
      return v;
    };
    if (!has(2)) return fallback;
    const uint32_t count = be(2);
    for (uint32_t e = 0; e < count; ++e) {
      if (!has(2)) return fallback;
      const uint32_t length = be(2);
      if (!has(length + 4)) return fallback;
      const std::string name(b.begin() + at, b.begin() + at + length);
      at += length;
      const uint32_t type = be(4);
      if (type == 1 || type == 2) {
        const int width = type == 1 ? 4 : 2;
        if (!has(width)) return fallback;
        const uint32_t size = be(width);
        if (!has(size)) return fallback;
        at += size;
        continue;
      }
      if (!has(4)) return fallback;
      const uint32_t value = be(4);
      if (name == key) return static_cast<int>(value);
    }
    return fallback;
  }

  // The page made and initialised as the application's first state, then
  // the five start frames run.
  template <class Page>
  Page* open(Page* page, int startFrames = 5) {
    this->push(page->initialize());
    this->sound().take();
    this->frames(startFrames);
    return page;
  }
  // The page made current: the first state, or the successor of the current
  // one; one frame runs, so that the state manager has taken it over.
  template <class Page>
  Page* show(Page* page) {
    if (this->current() == nullptr) {
      this->push(page->initialize());
    } else {
      this->replaceWith(page->initialize());
    }
    this->frame();
    return page;
  }
  static std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }
  int s() const { return this->scale(); }

  // The rectangles of the last frame drawn from a slot of a context whose
  // source starts at (sx, sy).
  std::vector<Drawn> cells(GraphicsMC* graphics, int slot, float sx, float sy) const {
    std::vector<Drawn> out;
    for (const Drawn& d : this->drawnFrom(graphics, slot)) {
      if (d.sx == sx && d.sy == sy) out.push_back(d);
    }
    return out;
  }
  // The colour of texel (0, 0) of a context's slot: which file it holds.
  static uint32_t slotColour(GraphicsMC* graphics, int slot) {
    MCTextureTable* table = graphics != nullptr ? graphics->getTexture(slot) : nullptr;
    return table != nullptr ? mceTest_texel(table->getSpriteTexture(), 0, 0) : 0;
  }
  // The host's texts of the last frame that say `text`.
  std::vector<uitest::HostText> textsSaying(const std::string& text) const {
    std::vector<uitest::HostText> out;
    for (const uitest::HostText& t : this->texts()) {
      if (t.text == text) out.push_back(t);
    }
    return out;
  }

 private:
  DataBaseManager* database_ = nullptr;
};

}  // namespace huntlogtest
