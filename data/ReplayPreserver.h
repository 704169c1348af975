#pragma once

#include "engine/String.h"

class Bundle;

// Keeps the recording of the last hunt for later: copies "Replay.bbf" into
// one of the 30 slot files "Replay.bbf0" to "Replay.bbf29", entry for entry.
// The screens make one object per use. The slot's record in the progress is
// the callers' to fill (and not to mark when the copy fails).
class ReplayPreserver {
 public:
  // Sizes of the recorded blocks: 9,300 frames of 4, 1 and 1 bytes.
  static constexpr int kRotateSize = 37200;
  static constexpr int kChangeActionDataSize = 9300;
  static constexpr int kParamSize = 9300;

  ReplayPreserver();
  ~ReplayPreserver();

  ReplayPreserver(const ReplayPreserver&) = delete;
  ReplayPreserver& operator=(const ReplayPreserver&) = delete;

  // Copies the current recording into the slot file (the slot is not bounded
  // here; callers pass 0 to 29). A block the recording lacks, or holds
  // short, is written zero-filled to its full size. True only when the new
  // slot file is in place. False when there is no recording, the slot file
  // cannot be made, or any byte of it failed to reach the disk: the slot
  // file is then byte for byte what it was (or still absent).
  bool saveReplayData(int slot);
  // Copies at most size bytes of the block entry `key` of the recording read
  // last into data, zeroing the rest; true when the entry is there (without
  // it, data is left unchanged).
  bool loadArray(String key, void* data, int size);

 private:
  Bundle* m_bundle;
};
