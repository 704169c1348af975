// Weapon script tables are resource files: whatever a table holds, the
// weapon's interpreter runs each action it names (the first blocks' action
// numbers) for the local hunter and the computer hunter, alone and through
// the hunters' frames, without a crash, a hang or a sanitizer report. The
// world is the replay checks' scripted hunt (tests/weapons/ReplayHunt.h),
// without weapon models.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/ByteDataControl.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/weapons/ReplayHunt.h"

namespace {

constexpr int kActions = 8;  // the first blocks' actions are run
constexpr int kSteps = 60;
constexpr int kFrames = 60;

void runActions(Weapon* weapon, Player* owner, ByteDataControl* table) {
  int found = 0;
  for (int row = 0; row < table->getRowCount() && found < kActions; ++row) {
    if (table->getNumber(row, 0) != 9000) continue;
    ++found;
    owner->setCurrentAction(table->getNumber(row, 1));
    weapon->swing();
    for (int k = 0; k < kSteps; ++k) weapon->exeScript(table);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > (1 << 14)) return 0;
  static fuzzsupport::FuzzApplication application("weapon-script");
  replayhunt::ReplayHunt hunt(replayhunt::kSeed, false, nullptr);
  TestWeapon* weapons[2] = {hunt.weapon(), hunt.computerWeapon()};
  Player* owners[2] = {hunt.hunter(), hunt.computer()};
  for (int i = 0; i < 2; ++i) {
    weapons[i]->setKindScript(new ByteDataControl(data, static_cast<int>(size)));
    weapons[i]->setCommonScript(new ByteDataControl(data, static_cast<int>(size)));
    runActions(weapons[i], owners[i], weapons[i]->getScript());
  }
  for (int i = 0; i < 2; ++i) {
    owners[i]->setState(PLAYER_STATE_STOP);
    owners[i]->setCurrentAction(PLAYER_ACTION_NONE);
    weapons[i]->setActionStep(0);
  }
  for (int k = 0; k < kFrames; ++k) hunt.frame(k, {});
  return 0;
}
