#pragma once

// What the social screens' and the review prompt's tests share, over the menu tests' running
// engine: the social side of the host laid over its text host, a test parent for the overlays (it
// records what they hand back), a social-network manager that records its calls, the save folder
// read back by the format's rules, and clean-up of the overlays' protected parents.

#include <gtest/gtest.h>

#include <dirent.h>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ITwitterManager.h"
#include "engine/files/Bundle.h"
#include "side/StateTwitter.h"
#include "side/StateTwitterAccount.h"
#include "side/StateTwitterLicense.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tests/side/social/SocialHost.h"
#include "tests/support/PinnedClock.h"

namespace socialtest {

using menutest::Drawn;
using Strings = std::vector<std::string>;

inline std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }

// A social-network manager that records its calls.
class RecordingTwitter : public ITwitterManager {
 public:
  std::vector<std::string> calls;
  String getAccountName() override {
    calls.push_back("getAccountName");
    return String("hunter");
  }
  void post(String text) override { calls.push_back(std::string("post ") + text.toCharArray()); }
  void openWebPage(String address) override {
    calls.push_back(std::string("openWebPage ") + address.toCharArray());
  }
};

// The menu tests' application with a social-network manager: the one a
// test names before its start (none otherwise).
class SocialTestApplication : public menutest::MenuTestApplication {
 public:
  static ITwitterManager*& twitterAtStart() {
    static ITwitterManager* twitter = nullptr;
    return twitter;
  }
  void onInitialize(IApplicationManager* manager) override {
    states = new GameStateManager(manager, &sound, twitterAtStart());
  }
};

// The screen an overlay is made over: it runs and draws nothing, and keeps
// the selections it is handed back with.
class TestParent : public StateMenuBase {
 public:
  TestParent() : StateMenuBase(0) {}
  int getClassID() override { return 99; }
  void onStateChange(IGameState*) override {}
  void run() override { ++runs; }
  void draw() override {}
  void SetSelectIndex(int i) override { selections.push_back(i); }

  int runs = 0;
  std::vector<int> selections;
};

// One entry of a save file as the format defines it.
struct SavedEntry {
  uint32_t type = 0;  // 0 a number, 1 bytes, 2 a text
  int32_t number = 0;
  std::string bytes;  // the text or the block
};

template <class Display>
class SocialTest : public Display {
 protected:
  void SetUp() override {
    Display::SetUp();
    // The progress as loaded from an empty save folder, so that the
    // screens' saves write "playerData.bbf".
    if (PlayerDataManager::mPlayerDataBundle == nullptr) {
      PlayerDataManager::mPlayerDataBundle = new Bundle();
    }
  }
  void TearDown() override {
    // The overlays' protected parents are not the state manager's to delete.
    std::vector<IStateBase*> parents;
    for (IStateBase* state = parentOf(this->current()); state != nullptr; state = parentOf(state)) {
      parents.push_back(state);
    }
    for (IStateBase* parent : parents) delete parent;
    Display::TearDown();
  }
  static IStateBase* parentOf(IGameState* state) {
    if (auto* posting = dynamic_cast<StateTwitter*>(state)) return posting->m_pParent;
    if (auto* account = dynamic_cast<StateTwitterAccount*>(state)) return account->m_pParent;
    if (auto* pages = dynamic_cast<StateTwitterLicense*>(state)) return pages->m_pParent;
    return nullptr;
  }

  int s() { return this->scale(); }
  IStateBase* currentState() { return static_cast<IStateBase*>(this->current()); }
  template <class Screen>
  Screen* currentAs() {
    return dynamic_cast<Screen*>(this->current());
  }
  // The parent becomes current, then the screen made over it replaces it.
  template <class Screen>
  Screen* openOver(TestParent* parent, Screen* screen) {
    this->push(parent);
    this->frame();
    return this->replaceWith(screen);
  }
  // Frames until the current state is another one (at most ten).
  int framesUntilHandOver() {
    IGameState* before = this->current();
    for (int n = 1; n <= 10; ++n) {
      this->frame();
      if (this->current() != before) return n;
    }
    return -1;
  }
  // The rectangles the current screen drew from one of its slots.
  std::vector<Drawn> drawnFromSlot(int slot) {
    return this->drawnFrom(currentState()->getGraphicsMC(), slot);
  }
  bool drewCell(int slot, float sx, float sy, Drawn* found = nullptr) {
    return this->drewCellOf(currentState()->getGraphicsMC(), slot, sx, sy, found);
  }
  // The texts of the last frame that read exactly so.
  int shown(const std::string& wanted) {
    int count = 0;
    for (const uitest::HostText& t : this->texts()) count += t.text == wanted ? 1 : 0;
    return count;
  }
  // The text of the last frame at a place (the host's texts stand on the
  // logical screen on both display types).
  const uitest::HostText* textAt(int x, int y) {
    for (const uitest::HostText& t : this->texts()) {
      if (t.x == x && t.y == y) return &t;
    }
    return nullptr;
  }
  // The host's editor finishes in this frame with `final`.
  void finishEditor(const std::string& final) {
    this->host().editorStates = {2};
    this->host().editorFinal = final;
  }

  // ---- The save folder ----

  // Every entry of "playerData.bbf" on disk, read by the format's rules (a
  // big-endian 16-bit count, then per entry the key with a 16-bit length, a
  // 32-bit type and the value: a number, 32-bit length and bytes, or a
  // 16-bit length and the text). Empty without the file.
  std::map<std::string, SavedEntry> savedEntries() const {
    const std::string b = fileBytes(this->saveFolder() + "playerData.bbf");
    std::map<std::string, SavedEntry> out;
    std::size_t at = 0;
    auto has = [&](std::size_t n) { return at + n <= b.size(); };
    auto be = [&](int n) {
      uint32_t v = 0;
      for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(b[at++]);
      return v;
    };
    if (!has(2)) return out;
    const uint32_t count = be(2);
    for (uint32_t e = 0; e < count && has(2); ++e) {
      const uint32_t keyLength = be(2);
      if (!has(keyLength + 4)) break;
      const std::string key = b.substr(at, keyLength);
      at += keyLength;
      SavedEntry entry;
      entry.type = be(4);
      if (entry.type == 2) {
        if (!has(2)) break;
        const uint32_t length = be(2);
        if (!has(length)) break;
        entry.bytes = b.substr(at, length);
        at += length;
      } else if (entry.type == 1) {
        if (!has(4)) break;
        const uint32_t length = be(4);
        if (!has(length)) break;
        entry.bytes = b.substr(at, length);
        at += length;
      } else {
        if (!has(4)) break;
        entry.number = static_cast<int32_t>(be(4));
      }
      out[key] = entry;
    }
    return out;
  }
  int savedNumber(const std::string& key) {
    const auto entries = savedEntries();
    const auto found = entries.find(key);
    return found != entries.end() && found->second.type == 0 ? found->second.number : -12345;
  }
  std::string savedText(const std::string& key) {
    const auto entries = savedEntries();
    const auto found = entries.find(key);
    return found != entries.end() && found->second.type == 2 ? found->second.bytes : "<none>";
  }
  // A drink's held count in "PDM_HAVE_DRINK" (32-bit elements, least
  // significant byte first).
  int savedDrink(int drink) {
    const auto entries = savedEntries();
    const auto found = entries.find("PDM_HAVE_DRINK");
    if (found == entries.end() || found->second.type != 1) return -12345;
    const std::string& b = found->second.bytes;
    if (b.size() < static_cast<size_t>(drink + 1) * 4) return -12345;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[drink * 4 + i]);
    return static_cast<int32_t>(v);
  }
  // Every file of the save folder, by name, as bytes.
  std::map<std::string, std::string> saveFolderFiles() const {
    std::map<std::string, std::string> out;
    DIR* folder = opendir(this->saveFolder().c_str());
    if (folder == nullptr) return out;
    // readdir64: a 32-bit target's readdir fails on a host's 64-bit inode numbers.
    while (dirent64* item = readdir64(folder)) {
      const std::string name = item->d_name;
      if (name == "." || name == "..") continue;
      out[name] = fileBytes(this->saveFolder() + name);
    }
    closedir(folder);
    return out;
  }
  static std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  SocialHost social;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;

}  // namespace socialtest
