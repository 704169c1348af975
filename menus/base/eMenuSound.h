#pragma once

// The menu sounds by number. The value is both the index into the shared cue
// name table (SoundCueName) and the sound manager's slot the cue is loaded
// into, so a menu sound is loaded and played under one number. 0 to 6 are
// music, 7 and above effects.
enum eMenuSound : int {
  MENU_SOUND_MUSIC_0 = 0,     // the replay's music
  MENU_SOUND_MUSIC_MENU = 1,  // the title and the main menu
  MENU_SOUND_MUSIC_2 = 2,
  MENU_SOUND_MUSIC_SHOP = 3,
  MENU_SOUND_MUSIC_TRAINING = 4,
  MENU_SOUND_MUSIC_5 = 5,
  MENU_SOUND_MUSIC_6 = 6,
  MENU_SOUND_TITLE_START = 7,
  MENU_SOUND_SELECT = 8,
  MENU_SOUND_DECIDE = 9,  // also the option button and the page arrows
  MENU_SOUND_DISABLED = 10,
  MENU_SOUND_RETURN = 11,
  MENU_SOUND_BUY = 12,
  MENU_SOUND_EQUIP = 13,
  MENU_SOUND_14 = 14,
  MENU_SOUND_STEP = 15,  // a quantity step
  MENU_SOUND_16 = 16,
  MENU_SOUND_17 = 17,
  MENU_SOUND_18 = 18,
  MENU_SOUND_19 = 19,
  MENU_SOUND_20 = 20,
  MENU_SOUND_TRAINING_ENTRANCE = 21,  // also a training hunt's start
  MENU_SOUND_PAGE_OPEN = 22,          // an explanation page opening
  MENU_SOUND_23 = 23,
  MENU_SOUND_COUNT = 24,
  MENU_SOUND_FIRST_EFFECT = MENU_SOUND_TITLE_START,
};
