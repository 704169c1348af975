#pragma once

// The quest flow's screens without a JVM: the results' environment (the
// databases written by the fixture tool, the progress from a save file)
// with a monster database that hands out supplies, an item database whose
// item i is named by text 580 + i, every texture these screens read, and a
// recording ad-hoc network manager a test may lend the application.
//
// Quest q lives in arena q % 9. Its normal supplies are item 1 twice and
// item 10 (12 + q) times; the co-op pairs item 4 once and item 9 once; the
// extra pairs item 9 three times and item 10 once, unless a test says
// otherwise.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/net/IAdHocNetworkManager.h"
#include "tests/menus/results/ResultsTestEnvironment.h"

namespace questtest {

using resultstest::flagArray;
using resultstest::intArray;
using resultstest::PDM;
using resultstest::Strings;

// Columns 11 to 22 of a quest's row: the normal, co-op and extra pairs.
struct Supplies {
  int cell[12] = {1, 2, 10, 12, 4, 1, 9, 1, 9, 3, 10, 1};
};

inline std::string monsterTable(const std::map<int, Supplies>& supplies) {
  std::string d = "columns s1 s2 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1\n";
  for (int q = 0; q < PDM::kStageCount; ++q) {
    Supplies s;
    auto it = supplies.find(q);
    if (it != supplies.end()) {
      s = it->second;
    } else {
      s.cell[3] = 12 + q;
    }
    d += std::to_string(q) + " " + std::to_string(q) + " 0 0 0 " + std::to_string(q % 9) +
         " 0 0 0 0 0";
    for (int c : s.cell) d += " " + std::to_string(c);
    d += "\n";
  }
  return d;
}

inline std::string itemTable() {
  std::string d = "columns s1 s2 s2 s1 s4\n";
  for (int i = 0; i < 18; ++i) d += std::to_string(i) + " " + std::to_string(580 + i) + " -1 0 0\n";
  return d;
}

// Every call the screens make of the ad-hoc transport's session side.
class RecordingAdHoc : public IAdHocNetworkManager {
 public:
  Strings calls;
  bool createSession(String sessionId, String displayName, eSessionMode mode) override {
    calls.push_back(std::string("createSession(") + sessionId.toCharArray() + ", " +
                    displayName.toCharArray() + ", " + std::to_string(static_cast<int>(mode)) +
                    ")");
    return true;
  }
  void destroySession() override { calls.push_back("destroySession()"); }
  String getLocalPeerId() override { return String("own"); }
  String getLocalDisplayName() override { return String(); }
  void setSessionAvailable(bool available) override {
    calls.push_back(std::string("setSessionAvailable(") + (available ? "true" : "false") + ")");
  }
  void setDisconnectTimeout(double) override {}
  double getDisconnectTimeout() override { return 0.0; }
  String getDisplayName(String) override { return String(); }
  void disconnectPeer(String) override {}
  void disconnectAllPeers() override {}
  bool popReceiveConnectionRequestResult(String*) override { return false; }
  void queryConnectToPeer(String, double) override {}
  bool popConnectToPeerFailedResult(String*, INetworkError**) override { return false; }
  void cancelConnectToPeer(String) override {}
  bool acceptConnectionFromPeer(String, INetworkError**) override { return false; }
  void denyConnectionFromPeer(String) override {}
  void clearReceivePacketQueue() override { calls.push_back("clearReceivePacketQueue()"); }
  bool popUserCancelResult(int*) override { return false; }
  bool sendPacketToAll(unsigned int, void*, unsigned int, eSendMode, INetworkError**) override {
    return true;
  }
  bool sendPacket(unsigned int, String, void*, unsigned int, eSendMode, INetworkError**) override {
    return true;
  }
  bool popReceivePacketResult(unsigned int, INetworkPacket**) override { return false; }
  bool popChangePeerStateResult(NetworkPeer**) override { return false; }
  bool popMatchFailedResult(INetworkError**) override { return false; }
  void quitMatch() override {}
};

// The textures of these screens that the other environments lack, each a
// plain colour of its own, written once.
inline void writeQuestTextures() {
  static bool written = false;
  if (written) return;
  written = true;
  std::vector<std::string> names = {
      "skarnh/Texture/UI-05",      "skarnh/Texture/UI-13",      "skarnh/Texture/UI-14",
      "skarnh/Texture/UI-15",      "skarnh/Texture/UI-17",      "skarnh/Texture/enemy-name01",
      "skarnh/Texture/enemy-icon", "skarnh/Texture/map-bg_00b", "skarnh/Texture/map-bg_00ex",
      "skarnh/Texture/Bg-02",      "skarnh/Texture/Bg-06",
  };
  char name[40];
  for (int n = 1; n <= 9; ++n) {
    std::snprintf(name, sizeof name, "skarnh/Texture/map-bg_%02d", n);
    names.push_back(name);
  }
  for (int n = 1; n <= 26; ++n) {
    std::snprintf(name, sizeof name, "skarnh/Texture/enemy%02d-L", n);
    names.push_back(name);
  }
  resultstest::writePlainTextures(names, 0xff605040u);
}

template <class Display>
class QuestTestBase : public resultstest::ResultsTestBase<Display> {
 protected:
  void SetUp() override {
    resultstest::ResultsTestBase<Display>::SetUp();
    writeQuestTextures();
    useSupplies({});
    this->writeResource("skarnh/ItemDataBase/item_db.dat", itemTable());
    this->reopenDatabases();
    PDM::m_bExtraMode = false;
    PDM::m_bTutorialFlag = false;
    PDM::m_bBattleReady = false;
    PDM::m_iBattleStageNum = 0;
    PDM::m_iBattleMonsterID = 0;
    PDM::m_iBattleLevel = 0;
    PDM::m_bFinishFirstTutorial = true;
  }
  void TearDown() override {
    this->app()->adHoc = nullptr;
    resultstest::ResultsTestBase<Display>::TearDown();
  }
  void useSupplies(const std::map<int, Supplies>& supplies) {
    this->writeResource("skarnh/ItemDataBase/monster_db.dat", monsterTable(supplies));
    this->reopenDatabases();
  }
  // A save of the edition with the levels' clear counts and the quests'
  // best grades; the first tutorial done.
  void loadProgress(int edition, const std::vector<int>& levelClears,
                    const std::vector<int>& grades, const std::string& more = "") {
    this->loadSave("int PDM_VERSION " + std::to_string(edition) + "\nint PDM_FIRST_TUTORIAL 1\n" +
                   intArray("PDM_LEVEL_CLEARNUM", levelClears, 6) +
                   intArray("PDM_STAGE_BESTGRADE", grades, 26) + more);
  }
  int s() { return this->scale(); }
  // The draws of the last frame from a slot of the current screen.
  std::vector<menutest::Drawn> from(int slot) {
    IStateBase* state = static_cast<IStateBase*>(this->current());
    return this->drawnFrom(state->getGraphicsMC(), slot);
  }
  // The draws from a slot whose source starts at (sx, sy).
  std::vector<menutest::Drawn> cut(int slot, float sx, float sy) {
    std::vector<menutest::Drawn> out;
    for (const menutest::Drawn& d : from(slot)) {
      if (d.sx == sx && d.sy == sy) out.push_back(d);
    }
    return out;
  }
  // Whether a draw from the slot's source (sx, sy) lands at (x, y) (logical).
  bool drewAt(int slot, float sx, float sy, int x, int y) {
    for (const menutest::Drawn& d : cut(slot, sx, sy)) {
      if (d.x == x * s() && d.y == y * s()) return true;
    }
    return false;
  }
  static std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }
};

using QuestTest = QuestTestBase<menutest::MenuTest>;
using QuestTestDoubled = QuestTestBase<menutest::MenuTestDoubled>;

}  // namespace questtest
