#pragma once

// A hunter and its weapon as the hunt wires them, without a hunt: a real
// application manager (the touch manager with the hunt's trails on, the
// display sizes, the file system over a fresh resource folder and save
// folder), the real hunter, effect pool, arena, motion-script evaluator,
// HUD, camera and random generator, the real monster with its hits recorded
// (TargetMonster.h), and the test definitions of the kinds still missing
// (tests/hunt/doubles). The hunter carries the test kind (TestWeapon) in
// place of its kind's weapon.
// Touches go in through the host's touch entries; frame() is the loop's
// start, where the touch manager advances.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/ItemData.h"
#include "hunt/MotionScript.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "tests/hunt/doubles/TestWeapon.h"
#include "tests/weapons/TargetMonster.h"

class GraphicsMC;
class TouchManager;

namespace weapontest {

using Lines = std::vector<std::string>;

// The bytes of a file (none when it cannot be read): the saves the weapon writes.
inline std::vector<uint8_t> readFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  uint8_t buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  std::fclose(file);
  return bytes;
}

// The hunter's values the weapon reads and writes, by name: references into
// the real hunter (a state or flag converts both ways).
template <typename Field, typename Value>
struct ValueRef {
  Field* field;
  operator Value() const { return static_cast<Value>(*field); }
  ValueRef& operator=(Value value) {
    *field = static_cast<Field>(value);
    return *this;
  }
};
struct PlayerView {
  explicit PlayerView(Player* p);
  ValueRef<ePlayerState, int> state;
  ValueRef<uint8_t, bool> cpu, stop, haveItem, skill, runAttack, counterChance, gaugeFull,
      escapeAttack, healShare, skillCost, showZanzou, combo, cancelChain, releaseAttack, counter,
      huttobasiAttack, hitLanded, poison;
  int& currentAction;
  int& nextAction;
  int& gestureMask;
  int& skillPoint;
  int& escapeDirection;
  int& attackType;
  int& attackCount;
  int& guardTime;
  int& itemCount;
  int& chargeTime;
  int& hp;
  int& maxHp;
  int& healPoint;
  int& armor;
  int& damageType;
  ValueRef<eGuardType, int> guardType;
  int& stunPoint;
  int& maxStunPoint;
  int& stunStars;
  int& sleepTime;
  int& paralisysTime;
  int& actionTime;
  float& movementRotate;
  float& speed;
  float& criticalRate;
  float& mikiriCriticalRate;
  uint8_t* armorSkill;
  ValueRef<eWeaponType, int> kind;
};

class WeaponTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // ---- Touches, in display pixels of the host ----

  void begin(int x, int y, int id = 0);
  void moveTo(int x, int y, int id = 0);
  void end(int x, int y, int id = 0);
  // The start of a loop: the touch manager advances its trails and points.
  void frame();

  // One finger's path: down at (x0, y0), its trail logging `points` points
  // evenly from there to (x1, y1).
  struct Finger {
    int x0, y0, x1, y1;
    int points;
    int id;
  };
  // The fingers go down together, move and are lifted (each after its own
  // points), and the loops run until the last trail is released: in the
  // loop after this call's last, a trail of n points has touch frame n + 1
  // and release frame 0, and its finger reported touching for n loops.
  void lift(const std::vector<Finger>& fingers);
  // The same, but the fingers stay down: after this, each trail has logged
  // its points (touch frame = points) and the finger has not been lifted.
  void hold(const std::vector<Finger>& fingers);
  // One finger's tap or stroke (lift of one finger).
  void press(int x, int y, int points, int id = 0) { lift({{x, y, x, y, points, id}}); }
  void stroke(int x0, int y0, int x1, int y1, int points, int id = 0) {
    lift({{x0, y0, x1, y1, points, id}});
  }
  TouchManager* touches();

  // ---- The HUD ----

  // What the real HUD was left showing since the last clearHud(), one line
  // a thing: the hunt's lines (tests/hunt/HudShows.h: "hud attack flash 255
  // 255 255", "hud effect 1 254 308", ...) and the weapon's own: "hud weapon
  // icon R G B" (the colour the icon turns to), "hud weapon back flash R G
  // B", "hud sharpness recovered" and "hud trap icon I X Z".
  Lines hudShows();
  void clearHud();

  // ---- The hunter ----

  PlayerView record() { return PlayerView(hunter.get()); }
  // The hunter again, carrying the real weapon of the kind (weapon becomes
  // none), wired the same way, its weapon on kindGraphics (when set) with
  // hunter 0's slots, initialised and taken in hand.
  Weapon* useKind(eWeaponType kind);
  GraphicsMC* kindGraphics = nullptr;
  // Writes a resource file of the given bytes (scrambled as resources are).
  void writeResource(const std::string& name, std::vector<uint8_t> bytes);
  // A weapon-script table from the fixture tool's description, with its row
  // counts filled.
  ByteDataControl* scriptTable(const std::string& rows);
  std::string savePath(const std::string& name) const { return saves_ + name; }
  const std::string& resourceFolder() const { return resources_; }

  ApplicationManager* manager = nullptr;
  GameStateManager* states = nullptr;
  std::unique_ptr<Random> random;
  MotionScript motion;
  SKCamera camera;
  TargetMonster monster;
  SKActionUI hud;
  EffectManager effects;
  Field field;
  std::vector<std::unique_ptr<ItemData>> items;
  std::unique_ptr<Player> hunter;
  TestWeapon* weapon = nullptr;

 private:
  void wireHunter();
  std::string root_;
  std::string resources_;
  std::string saves_;
};

}  // namespace weapontest
