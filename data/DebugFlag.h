#pragma once

// The developers' on/off switches, by number 0 to 49. Flags without a name
// here have no title; 5 and 6 are used by the developer switch screen, which
// keeps at most one of them on.
enum eDebugFlag : int {
  DEBUG_FLAG_LOGO_SKIP = 0,       // a touch skips the boot logo
  DEBUG_FLAG_BATTLE_SKIP = 1,     // departing goes straight to the reward screen
  DEBUG_FLAG_MENU_SE_INFO = 2,    // menu screens show the sound effects playing
  DEBUG_FLAG_ENDING_TIME = 3,     // the ending shows its running time
  DEBUG_FLAG_CPU = 4,             // single-player hunts get a computer partner
  DEBUG_FLAG_FPS = 7,             // read by nothing
  DEBUG_FLAG_NAME_UNLIMITED = 8,  // the hunter's name skips the banned-word check
  DEBUG_FLAG_FRAME_CONTROL = 9,   // the host controls the frame pace while recording
  DEBUG_FLAG_COUNT = 50,
};
