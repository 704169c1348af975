#pragma once

// A scripted hunt for the replay's record-and-playback checks: hunter 0 (the
// device's, by the touch screen or, in playback, by its records) and a
// computer hunter, both carrying the test kind over scripts from the fixture
// tool, beside the monster (the real base, its hits recorded:
// TargetMonster.h), the real effect pool, arena, HUD, camera and
// motion-script evaluator, all drawing from one generator of the seed.
// Every frame runs as the hunt's loop runs it: the touch manager advances,
// each hunter's frame (Player::motion), the pool's frame. What the world
// does to the hunters (sleep, a knock-down, fainting and revival, held-still
// stretches) happens on fixed frames, alike in every run; only the touches
// differ.
//
// Each frame leaves one line of state (snapshot): codes, states, actions,
// positions and rotations as bits, the weapons' frames, the damage calls of
// the frame and the generator's bytes, so two runs compare frame by frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/ItemData.h"
#include "hunt/MotionScript.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "tests/hunt/doubles/TestWeapon.h"
#include "tests/weapons/TargetMonster.h"

class ByteDataControl;
class GraphicsMC;

namespace replayhunt {

// A touch of the host's entries, put in before the loop of its frame.
struct Touch {
  enum Kind { BEGAN, MOVED, ENDED };
  int frame;
  Kind kind;
  int x, y, id;
};
using Touches = std::vector<Touch>;

// The touches of the recorded hunt: taps, flicks, presses, runs, guards,
// rolls (one out of a charge), the item buttons (one refused), struggling.
Touches recordedTouches();
// Touches of no meaning for playback: they must change nothing.
Touches unrelatedTouches();

// Frames of the scripted hunt.
constexpr int kFrames = 660;
constexpr int kSeed = 20240611;

// The test kind as the hunt's hunters use it: its kind script, in the
// fixture tool's description.
std::string kindScript();
std::string commonScript();
// A kind's script for the same hunt: a block for each of its attack actions
// (a charge row in its press's, arrow rows in the bow's shots) and for the
// run, charged run, item use, roll and guard actions of the kind.
std::string kindScriptOf(Weapon* kind);
// A table from a description (rows of eight cells), its row counts filled.
ByteDataControl* scriptTable(const std::string& rows);

class ReplayHunt {
 public:
  // The world of a run, wired and initialised, its weapons' models in
  // figure slots 7 and 9 of the context; in playback the records are read
  // from the replay slot PlayerDataManager::m_iReplayDataIndex.
  ReplayHunt(int seed, bool playback, GraphicsMC* graphics);
  // The same world with both hunters carrying the real weapon of the kind
  // (its scripts from kindScriptOf and commonScript).
  ReplayHunt(int seed, bool playback, GraphicsMC* graphics, eWeaponType kind);
  ~ReplayHunt();
  ReplayHunt(const ReplayHunt&) = delete;
  ReplayHunt& operator=(const ReplayHunt&) = delete;

  // Frame k (0 to kFrames - 1): the world's events of the frame, the
  // touches of the frame, the loop.
  void frame(int k, const Touches& touches);
  // Its parts: what the world does to the hunters on frame k (the monster's
  // doing in a hunt), the host's touch entries of the frame, and the loop:
  // the touch manager's advance, each hunter's frame, the pool's frame.
  void world(int k);
  void feed(int k, const Touches& touches);
  void loop();
  // Every frame with the touches; the snapshot lines.
  std::vector<std::string> run(const Touches& touches);
  // The line of state after the last frame.
  std::string snapshot();

  Player* hunter() { return m_hunters[0].get(); }
  Player* computer() { return m_hunters[1].get(); }
  // The test kind's weapons (none for a real kind's hunt) and the weapons.
  TestWeapon* weapon() { return m_testWeapons[0]; }
  TestWeapon* computerWeapon() { return m_testWeapons[1]; }
  Weapon* hunterWeapon() { return m_weapons[0]; }
  Random& random() { return m_random; }
  // The monster, which takes every hit and keeps its damage calls.
  TargetMonster& monster() { return m_monster; }
  // checkTouch's code of hunter 0 in the last frame (-1 none; always -1
  // for a real kind).
  int lastCode() const;

 private:
  ReplayHunt(int seed, bool playback, GraphicsMC* graphics, int kind);
  Random m_random;
  SKCamera m_camera;
  TargetMonster m_monster;
  SKActionUI m_hud;
  EffectManager m_effects;
  Field m_field;
  MotionScript m_motion;
  std::vector<std::unique_ptr<ItemData>> m_items;
  std::unique_ptr<Player> m_hunters[2];
  TestWeapon* m_testWeapons[2] = {};
  Weapon* m_weapons[2] = {};
  size_t m_damageSeen = 0;
};

}  // namespace replayhunt
