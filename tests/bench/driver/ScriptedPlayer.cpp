#include "tests/bench/driver/ScriptedPlayer.h"

#include <cmath>

#include "engine/input/TouchHandlers.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "ui/MenuButton.h"

namespace {

constexpr int kRound = 600;
constexpr int kRunFrom = 165;  // the run's frames of the round
constexpr int kRunTo = 595;
constexpr int kGuardFrom = 165;
constexpr int kLowLife = 100;
constexpr int kPotionRest = 90;  // frames between two potions
constexpr int kLoseDialog = 3;   // the hunt's loss step with the buttons live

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
  if (m_dialogTapFrame >= 0) {
    ended(x, y);
    m_dialogTapFrame = -1;
    return;
  }
  if (++m_dialogWait % 10 != 0) return;
  began(x, y);
  m_dialogTapFrame = 0;
}

void ScriptedPlayer::round(int step, StateAction* hunt) {
  const int cx = m_width / 2;
  const int cy = m_height / 2;
  // Most of the round the hunter runs, around the monster and away from it:
  // the finger stays 30 pixels from where it went down, towards the hunter
  // from the monster turned by 60 degrees (the screen's x and y are the
  // field's x and z as the hunt's camera looks).
  // The rest of the round the hunter guards (two fingers held), lowering
  // the guard for the left item button (a potion) when its life runs low.
  if (step >= kGuardFrom && step < kRunTo) {
    const int lx = cx - 40;
    const int rx = cx + 40;
    const int gy = cy - 10;
    Player* own = hunt->m_players[0];
    if (m_potionStep == 0 && own != nullptr && own->getHp() < kLowLife && step < kRunTo - 4 &&
        step > kGuardFrom) {
      m_potionStep = 1;
    }
    switch (m_potionStep) {
      case 1:
        ended(lx, gy);
        ended(rx, gy, 1);
        ++m_potionStep;
        return;
      case 2:
        began(388, 288);
        ++m_potionStep;
        return;
      case 3:
        ended(388, 288);
        ++m_potionStep;
        return;
      case 4:
        began(lx, gy);
        began(rx, gy, 1);
        m_potionStep = -kPotionRest;
        return;
      default:
        break;
    }
    if (m_potionStep < 0) ++m_potionStep;
    if (step == kGuardFrom) {
      began(lx, gy);
      began(rx, gy, 1);
    } else if (step == kRunTo - 1) {
      ended(lx, gy);
      ended(rx, gy, 1);
    }
    return;
  }
  if (step >= kRunFrom && step < kRunTo) {
    double dx = 1.0;
    double dz = 0.0;
    if (hunt->m_players[0] != nullptr && hunt->m_monster != nullptr) {
      dx = hunt->m_players[0]->getPositionX() - hunt->m_monster->getPositionX();
      dz = hunt->m_players[0]->getPositionZ() - hunt->m_monster->getPositionZ();
    }
    const double length = std::sqrt(dx * dx + dz * dz);
    if (length > 0.0) {
      dx /= length;
      dz /= length;
    }
    const double c = 0.5;
    const double s = 0.8660254;
    const int x = cx + static_cast<int>(30.0 * (c * dx - s * dz));
    const int y = cy + static_cast<int>(30.0 * (s * dx + c * dz));
    if (step == kRunFrom) {
      began(cx, cy);
    } else if (step == kRunTo - 1) {
      ended(x, y);
    } else {
      moved(x, y);
    }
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
    // A horizontal and a vertical flick.
    case 40:
      began(cx - 40, cy - 10);
      break;
    case 42:
      moved(cx, cy - 10);
      break;
    case 43:
      ended(cx, cy - 10);
      break;
    case 60:
      began(cx, cy - 50);
      break;
    case 62:
      moved(cx, cy);
      break;
    case 63:
      ended(cx, cy);
      break;
    // A press that charges, released by lifting.
    case 75:
      began(cx, cy);
      break;
    case 97:
      ended(cx, cy);
      break;
    // A press that charges; a second finger's swipe rolls out of it.
    case 105:
      began(cx, cy);
      break;
    case 117:
      began(100, 100, 1);
      break;
    case 125:
      moved(100, 160, 1);
      ended(100, 160, 1);
      ended(cx, cy);
      break;
    // Two fingers held: a guard, lowered when they lift.
    case 135:
      began(cx - 40, cy - 10);
      began(cx + 40, cy - 10, 1);
      break;
    case 150:
      ended(cx - 40, cy - 10);
      ended(cx + 40, cy - 10, 1);
      break;
    // The left item button.
    case 155:
      began(388, 288);
      break;
    case 156:
      ended(388, 288);
      break;
    default:
      break;
  }
}
