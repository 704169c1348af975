#pragma once

// A hunt that has finished loading and runs frame by frame the way the
// engine drives it: the touch manager's update, then the hunt's run (and,
// where a test wants it, its draw). Touches go in through the touch
// manager's messages, as the host's entry points put them there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "tests/hunt/HuntTestEnvironment.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace hunttest {

class RunningHunt : public HuntTest {
 protected:
  // Makes and loads the hunt; the monster's script has started the fight
  // (its battle flag) and it has three HP divisions, so the music stays the
  // field's.
  void start() {
    makeHunt();
    loadAll();
    monster()->m_bSlot30Flag = 1;
    monster()->m_iDivisionsLeft = 3;
    monster()->m_iDivisionCount = 3;
    soundLog().clear();
    huntlog::clear();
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
