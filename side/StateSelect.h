#pragma once

#include <cstdint>

#include "engine/app/IStateBase.h"

class DebugMenu;

// A developer screen that starts a hunt straight away from five lines of
// choices (weapon, attribute, enemy, map, number of hunters) shown as plain
// host text on black through a DebugMenu. Touches are taken from the tenth
// frame on; deciding hands the enemy, map and hunter count to the hunt (the
// weapon and attribute lines are not read). No screen of the game makes it.
class StateSelect : public IStateBase {
 public:
  enum eSelectLine : int32_t {
    LINE_WEAPON = 0,
    LINE_ATTRIBUTE = 1,
    LINE_ENEMY = 2,
    LINE_MAP = 3,
    LINE_PLAYERS = 4,
    LINE_COUNT = 5,
  };
  // Frames before the menu takes a touch.
  static constexpr int kFirstTouchFrame = 10;
  static constexpr int kTextureSlots = 7;
  static constexpr int kLineTextureSlot = 6;

  // Seven texture slots, the menu open with its five lines.
  StateSelect();
  ~StateSelect() override;

  int getClassID() override { return 0; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  void suspend() override {}
  void resume() override {}
  void initSound() override {}

  // The hunt's set-up from the choices: the monster type 0 to 2, the field
  // type 0 to 5, the hunters 1 to 4.
  int huntMonsterType() const;
  int huntFieldType() const;
  int huntPlayerCount() const;

  DebugMenu* m_pMenu = nullptr;  // owned
  int32_t m_iFrame = 0;          // frames run, held at kFirstTouchFrame

 private:
  void startHunt();
};
