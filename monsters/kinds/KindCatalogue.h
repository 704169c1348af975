#pragma once

#include <cstdint>

class Monster;

// The catalogue of the 26 monster kinds, one row per battle id: where each
// kind's files come from, the light it is shown under and the settings that
// tune the base's rules. The kinds' set-up hooks read their row here; the
// frame and the reactions have tables of their own (KindPattern.h,
// KindReactions.h).
namespace monster_kinds {

constexpr int kKindCount = 26;  // battle ids 0 to 25

// Which behaviour table a kind reads.
enum eBehaviourChoice : uint8_t {
  BEHAVIOUR_PLAIN = 0,     // act_em_NNN.dat in every mode
  BEHAVIOUR_EXTRA = 1,     // act_em_NNNg.dat in extra mode
  BEHAVIOUR_TUTORIAL = 2,  // act_em_NNNc.dat in the tutorial, else as BEHAVIOUR_EXTRA
};

// The light a kind is shown under (the first thing its set-up does).
struct KindLight {
  float ambient;
  float directional;
  uint32_t colour;      // 0xRRGGBB of the directional light
  float x, y, z;        // the directional light's direction, as given
  uint8_t warmAmbient;  // the ambient light coloured 0xff6c00 too
};

// The settings a kind gives the base after Monster::initialize.
struct KindSettings {
  int16_t weakReaction;     // the weak-strike reaction action
  int8_t specialAnimation;  // the animation that a lost division does not interrupt
  int16_t knockBackEffect;  // the effect Monster::knockBack starts
  int8_t tailBones[2];      // -1: none; a kind with one has a tail that can be cut
  float groundHeight;       // 1.0 is the base's own
  uint8_t rock;             // weak part code 8, weak list 1 and 8, multiplier 2.0, margin 8
  uint8_t hitColour;        // the shared hit-effect figures tinted (40, 40, 128)
  uint8_t burrowedCleared;  // the burrowed flag cleared
};

struct KindEntry {
  int16_t folder;             // NNN: textures, tables, script, camera table, effect list
  int16_t model;              // MMM: figure and motions
  int16_t sounds;             // SSS: the sound list
  int8_t statusId;            // DataBaseManager::eMonsterID of the status table
  const char* textureSuffix;  // after t_em_NNN ("" for most)
  const char* secondTexture;  // the suffix of the texture for slot 5, or none
  eBehaviourChoice behaviour;
  KindLight light;
  KindSettings settings;
};

// The row of a battle id; ids outside 0 to 25 get row 0.
const KindEntry& kindEntry(int battleId);

// The kind's set-up (resources, lights, status and behaviour tables, frame
// script, camera table, Monster::initialize, the settings). True when it took
// the tutorial's behaviour table.
bool initializeKind(Monster* monster, int battleId);
// The kind's effect list, then the base's lists.
void initializeKindEffectList(Monster* monster, int battleId);
// The kind's sound list, then the base's lists.
void initializeKindSoundList(Monster* monster, int battleId);

}  // namespace monster_kinds
