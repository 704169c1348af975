#pragma once

class ReplayPreserver;

// Keeping the hunt just ended in a replay slot, as the result screen (the
// lowest free slot) and the replay list (a slot the player overwrites) both
// do it.
namespace replaystore {

// Copies "Replay.bbf" into the slot's file first; only once the copy is in
// place, writes the slot's record from the battle globals (saved, the date
// and time, the quest plus 100 for an extra quest, the score, the grade,
// the equipped weapon and armour and their held levels), saves the progress
// and withdraws the result screen's offer (m_iReplaySaveGameFlag = 1).
// False, with the slot's record, its file and the progress untouched, when
// the copy failed (no recording, no preserver, a file that could not be
// written).
bool storeLastHunt(ReplayPreserver* preserver, int slot);

}  // namespace replaystore
