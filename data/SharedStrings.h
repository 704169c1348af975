#pragma once

#include "engine/String.h"

// Names that every part of the game shares: game-centre ids, the menu sound
// names and the replay file with its keys. Built when the library is loaded
// and never changed afterwards; read them directly (they are not const only so
// that they can be handed to calls that take a plain char*).

constexpr int kMutableIDCount = 6;
constexpr int kAchievementIDCount = 50;
constexpr int kSoundCueNameCount = 24;

// "ID_MUTABLE_01" to "ID_MUTABLE_03" and three empty entries; nothing reads them.
extern String MutableID[kMutableIDCount];
// "Achievement001" to "Achievement050": entry t is the achievement of title t.
extern String AchievementID[kAchievementIDCount];
// "leaderBoard_00": the one leaderboard, fed with the sum of the quests' best scores.
extern String LeaderBoardID;
// The menu sound names by menu sound index; each is loaded into the sound
// manager's slot of the same index.
extern String SoundCueName[kSoundCueNameCount];

// "Replay.bbf": the replay of the last hunt, and the stem of the slot files.
extern String ReplayFileName;
// "replaySaveDataTable": the hunt's random seed (a number).
extern String ReplayKeyTable;
// "replaySaveDataRotate": a block of 4 bytes a frame.
extern String ReplayKeyRotate;
// "replaySaveDataChangeActionData": a block of 1 byte a frame.
extern String ReplayKeyChangeActionData;
// "replaySaveDataParam": a block of 1 byte a frame.
extern String ReplayKeyParam;
