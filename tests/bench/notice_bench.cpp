// The unlock notices' checks of one frame when there is nothing to find:
// every title's condition (the owned-weapon, owned-armour and
// held-material titles walk their tables), every level, every weapon of the
// seven classes with its three material pairs, and every armour. The
// databases are fixture tables in memory: every weapon and armour needs
// more of a material than is held; the progress holds the first title and
// almost every weapon, armour and material. The scan positions go back to 0
// before each frame, as in the notices' first frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ByteDataControl.h"
#include "menus/StateNewNotice.h"
#include "tools/fixtures/DatTableFixture.h"

namespace {

using PDM = PlayerDataManager;

ByteDataControl* table(const std::string& description) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!buildDatTable(description, &bytes, &error)) return nullptr;
  return new ByteDataControl(bytes.data(), static_cast<int>(bytes.size()));
}

// Rows of the given count; each needs 99 of material 77, 1 of 5 and 1 of
// 6, and holds its class (weapons) in column 3.
std::string craftingTable(int rows, bool weapons) {
  std::string d = weapons ? "columns s2 s2 s2 s1 s2 s1 s1 s2 s1 s1 s1 s1 s1 s1 s4\n"
                          : "columns s1 s2 s2 s2 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s4\n";
  for (int r = 0; r < rows; ++r) {
    const int weaponClass = r <= 26    ? 1
                            : r <= 53  ? 2
                            : r <= 80  ? 3
                            : r <= 107 ? 4
                            : r <= 121 ? 5
                            : r <= 135 ? 6
                                       : 7;
    d += std::to_string(r) + " 0 0 ";
    d += weapons ? std::to_string(weaponClass) + " 300 0 1 0" : "20 0 0 0 0 0 0 -1 -1 -1";
    d += " 5 1 6 1 77 99 500\n";
  }
  return d;
}

struct Scene {
  Scene() : manager(480, 320, 480, 320), states(&manager, nullptr, nullptr) {
    DataBaseManager::m_dbWeapon = table(craftingTable(PDM::kWeaponCount, true));
    DataBaseManager::m_dbArmor = table(craftingTable(PDM::kArmorCount, false));
    PDM::initialize();
    PDM::m_iVersion = 4;  // every weapon class offered
    PDM::m_bFinishFirstTutorial = true;
    PDM::setHaveOrder(0, true);
    // Every material but the last held (77 short of the recipes), every
    // weapon but the last of each class and every armour but the last
    // owned: the collecting titles walk their whole tables and miss.
    for (int m = 0; m < PDM::kMaterialCount - 1; ++m) PDM::setHaveMaterial(m, m == 77 ? 0 : 9);
    for (int w = 0; w < PDM::kWeaponCount; ++w) {
      const bool lastOfClass = w == 26 || w == 53 || w == 80 || w == 107 || w == 135 || w == 162;
      PDM::setHaveWeapon(w, lastOfClass ? 0 : 1);
    }
    for (int a = 0; a < PDM::kArmorCount - 1; ++a) PDM::setHaveArmor(a, 1);
  }
  ~Scene() {
    delete DataBaseManager::m_dbWeapon;
    DataBaseManager::m_dbWeapon = nullptr;
    delete DataBaseManager::m_dbArmor;
    DataBaseManager::m_dbArmor = nullptr;
  }
  ApplicationManager manager;
  GameStateManager states;
};

void BM_NoticeChecksWithoutAFind(benchmark::State& state) {
  Scene scene;
  StateNewNotice notice(StateNewNotice::NOTICE_NEXT_QUEST);
  bool found = false;
  for (auto _ : state) {
    notice.m_iOrderScanPosition = 0;
    notice.m_iArmorScanPosition = 0;
    found = notice.runChecks() || found;
    benchmark::DoNotOptimize(found);
  }
  if (found) state.SkipWithError("a check found something");
}
BENCHMARK(BM_NoticeChecksWithoutAFind);

}  // namespace
