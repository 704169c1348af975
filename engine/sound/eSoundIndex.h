#pragma once

// The hunt's sound cues by number: 0 to 28 are music slots, 29 and above are
// effect slots; the hunt's loader fills the common cues and each monster's
// sound list the cues from 54. Cues are plain numbers in scripts and tables,
// so the enumeration converts to int and the sound layer takes ints.
enum eSoundIndex : int {
  eSoundIndexLastMusic = 28,
  eSoundIndexFirstEffect = 29,
  eSoundIndexFirstMonster = 54,
};
