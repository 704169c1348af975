#pragma once

// The languages of the game, by index into the text table and the options'
// code table ("JP", "EN", "SP", "FR", "KN", "HN").
enum eLanguageCode : int {
  LANGUAGE_JP = 0,
  LANGUAGE_EN = 1,
  LANGUAGE_SP = 2,
  LANGUAGE_FR = 3,
  LANGUAGE_KN = 4,  // Chinese in traditional characters
  LANGUAGE_HN = 5,  // Chinese in simplified characters
  LANGUAGE_COUNT = 6,
};
