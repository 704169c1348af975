#pragma once

// A hunt that has finished loading and runs frame by frame the way the
// engine drives it: the touch manager's update, then the hunt's run (and,
// where a test wants it, its draw). Touches go in through the touch
// manager's messages, as the host's entry points put them there.
//
// The hunt's monster and hunters are the real kinds with their frames and
// draws counted in one sequence ("hunter 2 motion", "monster motion",
// "monster draw"), so a test sees what ran in a frame and in which order; a
// monster can also be held still (its frame skipped), as before its script
// begins the fight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/input/TouchManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "monsters/kinds/Quillbeak.h"
#include "tests/hunt/HuntTestEnvironment.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace hunttest {

// What the counted figures did, oldest first.
inline std::vector<std::string>& figureSequence() {
  static std::vector<std::string> lines;
  return lines;
}

class CountedHunter : public Player {
 public:
  explicit CountedHunter(eWeaponType kind) : Player(kind) {}
  void motion() override {
    figureSequence().push_back("hunter " + std::to_string(getNumber()) + " motion");
    Player::motion();
  }
};

// The quest-0 monster, counted.
class CountedMonster : public Quillbeak {
 public:
  bool still = false;  // its frame does nothing
  void motion() override {
    figureSequence().push_back("monster motion");
    if (!still) Quillbeak::motion();
  }
  void draw() override {
    figureSequence().push_back("monster draw");
    Quillbeak::draw();
  }
};

class RunningHunt : public HuntTest {
 protected:
  // Makes and loads the hunt; the monster's script has started the fight
  // (its battle flag) and it has three HP divisions, so the music stays the
  // field's.
  void start() {
    makeHunt();
    // The counted figures take the made ones' places before the loader
    // wires them.
    if (PlayerDataManager::m_iBattleMonsterID == 0) {
      delete hunt->m_monster;
      hunt->m_monster = counted = new CountedMonster();
    }
    for (int i = 0; i < StateAction::kPlayerCount; ++i) {
      const eWeaponType kind = static_cast<eWeaponType>(hunt->m_iWeaponType[i]);
      delete hunt->m_players[i];
      hunt->m_players[i] = new CountedHunter(kind);
    }
    loadAll();
    monster()->m_bSlot30Flag = 1;
    monster()->m_iDivisionsLeft = 3;
    monster()->m_iDivisionCount = 3;
    soundLog().clear();
    huntlog::clear();
    figureSequence().clear();
  }

  // What the counted figures did since the last take.
  std::vector<std::string> figures() {
    std::vector<std::string> out = figureSequence();
    figureSequence().clear();
    return out;
  }
  size_t monsterMotions() {
    size_t n = 0;
    for (const std::string& line : figures()) n += line == "monster motion" ? 1 : 0;
    return n;
  }

  // One frame of the engine's loop: touches, then the hunt.
  void frame() {
    touches()->update();
    hunt->run();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // A finger down at (x, y) of the display before the next frame, up
  // before the one after.
  void press(float x, float y, int id = 0) { touches()->onMsgBegin(x, y, id); }
  void lift(float x, float y, int id = 0) { touches()->onMsgEnd(x, y, id); }
  // A tap: down for one frame, lifted before the next.
  void tap(float x, float y, int id = 0) {
    press(x, y, id);
    frame();
    lift(x, y, id);
  }

  // The hunter faints (a life taken while any is left); it keeps the
  // fainted state until its revival.
  void faint() {
    own()->setHp(0);
    own()->die();
  }

  // Frames until the clock's next wrap, counted by the second changing.
  int framesToNextSecond() {
    const int second = hunt->m_iTimeSecond;
    const int minute = hunt->m_iTimeMinute;
    int n = 0;
    do {
      frame();
      ++n;
    } while (hunt->m_iTimeSecond == second && hunt->m_iTimeMinute == minute && n < 1000);
    return n;
  }

  TouchManager* touches() { return hunt->getTouchManager(); }
  Player* own() { return hunt->m_players[hunt->m_iPlayerID]; }
  Monster* monster() { return hunt->m_monster; }
  SKActionUI* hud() { return hunt->m_actionUI; }
  CountedMonster* counted = nullptr;  // the quest-0 monster, counted
  // The successor the hunt named, or none while it runs on.
  IGameState* successor() {
    IGameState* next = hunt->getNextState();
    return next == hunt ? nullptr : next;
  }
  // The sound calls since the last take.
  std::vector<std::string> sounds() {
    std::vector<std::string> out = soundLog();
    soundLog().clear();
    return out;
  }
};

}  // namespace hunttest
