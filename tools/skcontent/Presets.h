#pragma once

#include <string>

// Save presets (content/presets/*.preset): a player's progress written with
// the engine's own PlayerDataManager (and its DebugFlagManager), so a desktop
// run can start where a test or a person wants: the first-run road, a
// veteran's menu, everything unlocked. One change a line:
//
//   first-tutorial 1          # the first tutorial is finished
//   edition 3                 # PDM_VERSION
//   money 4500
//   name "Aki"
//   weapon 27 2               # owned at value 2 (upgrade level 1), and makeable
//   armor 1 1
//   item 1 5                  # held counts
//   drink 0 2
//   material 0 4
//   skill 12
//   equip-weapon 27
//   equip-armor 1
//   stage 0 clears=1 score=12850 grade=3
//   level 0 clears=1 score=51200 grade=3
//   enable-level 1
//   order 0                   # a title held
//   extra-flag 1
//   guild-points 120
//   play-time 5400
//
// An empty preset (fresh) writes no files at all. With the developer flag,
// "DebugFlagData.bbf" carries flag 0 (the logo can be skipped).
namespace content {

bool writePreset(const std::string& file, const std::string& saveFolder, bool skipLogo,
                 std::string* error);

}  // namespace content
