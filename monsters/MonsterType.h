#pragma once

// The quest monsters by number: the battle monster id chooses the monster's
// kind, its database row (with its field) and its level (the number over 4).
enum eMonsterType : int {
  MONSTER_TYPE_COUNT = 26,  // ids 0 to 25
};
