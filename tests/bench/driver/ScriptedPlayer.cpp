#include "tests/bench/driver/ScriptedPlayer.h"

#include "engine/input/TouchHandlers.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "ui/MenuButton.h"

namespace {

constexpr int kRound = 600;
constexpr int kGuardFrom = 50;  // the guard's frames of the round
constexpr int kGuardTo = 595;
constexpr int kLowLife = 90;     // a potion below this life
constexpr int kPotionRest = 20;  // frames between two potions
constexpr int kLoseDialog = 3;   // the hunt's loss step with the buttons live
constexpr int kItemButtonY = 288;

void began(int x, int y, int id = 0) { AndroidTouchesBeganHandler(x, y, id); }
void moved(int x, int y, int id = 0) { AndroidTouchesMovedHandler(x, y, id); }
void ended(int x, int y, int id = 0) { AndroidTouchesEndedHandler(x, y, id); }

}  // namespace

void ScriptedPlayer::feed(int frame, StateAction* hunt, bool playing) {
  if (hunt->m_iLoseStep == kLoseDialog) {
    answerContinue(hunt);
    return;
  }
  if (playing) round(frame % kRound, hunt);
}

void ScriptedPlayer::answerContinue(StateAction* hunt) {
  MenuButton* yes = hunt->m_yesButton;
  if (yes == nullptr) return;
  const int x = (yes->getTouchX() + yes->getTouchW() / 2) * hunt->m_iScale;
  const int y = (yes->getTouchY() + yes->getTouchH() / 2) * hunt->m_iScale;
  // Down for a frame, up before the next; once every ten frames.
  if (m_dialogTapDown) {
    ended(x, y);
    m_dialogTapDown = false;
    return;
  }
  if (++m_dialogWait % 10 != 0) return;
  began(x, y);
  m_dialogTapDown = true;
}

void ScriptedPlayer::round(int step, StateAction* hunt) {
  const int cx = m_width / 2;
  const int cy = m_height / 2;
  if (step >= kGuardFrom && step < kGuardTo) {
    guard(step, hunt);
    return;
  }
  switch (step) {
    // Two taps: a combo.
    case 5:
    case 25:
      began(cx, cy);
      break;
    case 6:
    case 26:
      ended(cx, cy);
      break;
    // A horizontal flick.
    case 40:
      began(cx - 40, cy - 10);
      break;
    case 42:
      moved(cx, cy - 10);
      break;
    case 43:
      ended(cx, cy - 10);
      break;
    default:
      break;
  }
}

void ScriptedPlayer::guard(int step, StateAction* hunt) {
  const int lx = m_width / 2 - 40;
  const int rx = m_width / 2 + 40;
  const int y = m_height / 2 - 10;
  Player* own = hunt->m_players[0];
  if (m_potionStep == 0 && own != nullptr && own->getHp() < kLowLife && step > kGuardFrom &&
      step < kGuardTo - 4) {
    m_potionStep = 1;
  }
  switch (m_potionStep) {
    case 1:  // the guard lowered
      ended(lx, y);
      ended(rx, y, 1);
      ++m_potionStep;
      return;
    case 2:
      // The buttons answer a hunter standing (or knocked back) only.
      if (own != nullptr && own->getState() != PLAYER_STATE_STOP &&
          own->getState() != PLAYER_STATE_DAMAGE && ++m_potionWait < 40) {
        return;
      }
      m_potionWait = 0;
      began(itemX(), kItemButtonY);
      ++m_potionStep;
      return;
    case 3:
      ended(itemX(), kItemButtonY);
      ++m_potions;
      ++m_potionStep;
      return;
    case 4:  // the guard raised again
      began(lx, y);
      began(rx, y, 1);
      m_potionStep = -kPotionRest;
      return;
    default:
      break;
  }
  if (m_potionStep < 0) ++m_potionStep;
  if (step == kGuardFrom) {
    began(lx, y);
    began(rx, y, 1);
  } else if (step == kGuardTo - 1) {
    ended(lx, y);
    ended(rx, y, 1);
  }
}

// The left and the right item button by turns.
int ScriptedPlayer::itemX() const { return m_potions % 2 == 0 ? 388 : 420; }
