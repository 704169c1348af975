// A replay slot file is a save file, and its records are outside input:
// whatever "Replay.bbf0" holds, loading it and playing the scripted hunt
// (tests/weapons/ReplayHunt.h) back from it for a few hundred frames ends
// without a crash, a hang or a sanitizer report, whatever codes, parameters,
// rotations (any bits) and events it plays.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/PlayerDataManager.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/weapons/ReplayHunt.h"

namespace {

constexpr int kFrames = 460;  // past the sleep and the knock-down

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > (1 << 17)) return 0;
  static fuzzsupport::FuzzApplication application("weapon-replay");
  FILE* file = std::fopen((fuzzsupport::folder() + "save/Replay.bbf0").c_str(), "wb");
  if (file == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
  PlayerDataManager::m_iReplayDataIndex = 0;
  PlayerDataManager::m_iBattlePlayerID = 0;
  replayhunt::ReplayHunt hunt(replayhunt::kSeed, true, nullptr);
  for (int k = 0; k < kFrames; ++k) hunt.frame(k, {});
  return 0;
}
