#include "tests/replay/ReplayRoad.h"

#include <cmath>

#include "data/PlayerDataManager.h"
#include "hud/SKActionUI.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "tests/replay/HuntDigest.h"
#include "weapons/Weapon.h"

namespace replayroad {

namespace {

// Screens by class id.
constexpr int kTitle = 5;
constexpr int kResult = 24;
constexpr int kReplayList = 19;

// The menus' taps, on the loops the walks of the menus found them taken
// (tests/jvm/game): the title into the main menu, and from there either
// Solo Hunt, quest 0 (the last hunt's, selected), Depart, or the replay
// button, slot 0 (the selected row) and YES.
constexpr int kTitleTap = 249;
constexpr int kSoloHunt = 255, kQuestZero = 266, kDepart = 277;
constexpr int kReplayButton = 256, kDecideSlot = 270, kPlayYes = 280;
// The result screen: its save button, then YES in its question.
constexpr int kSaveAfter = 30, kYesAfter = 45, kSavedAfter = 70;

// The scripted hunter's reach: it runs in from further, attacks nearer.
constexpr float kRunFrom = 30.0f;
constexpr float kStopAt = 22.0f;

// Monster scripts (content/scripts/scr_em_035.fsc) the hunter guards or
// rolls against: the bite, the tail and the charge.
bool guardable(int script) { return script == 51 || script == 52 || script == 53; }

// The drag that runs the hunter from h towards m: the run heads the
// camera's heading plus the drag's angle (both in turns from the screen's
// up, counter-clockwise as the hunt measures them).
double turnsOf(double dx, double dy) {
  double a = std::atan2(dy, dx) / (2.0 * M_PI) - 0.25;
  while (a < 0.0) a += 1.0;
  while (a >= 1.0) a -= 1.0;
  return a;
}

}  // namespace

std::string describe(const LiveCounts& c) {
  std::string out;
  auto line = [&out](const char* name, int value) {
    out += std::string(name) + " " + std::to_string(value) + "\n";
  };
  line("taps", c.taps);
  line("flicks", c.flicks);
  line("presses", c.presses);
  line("charge-releases", c.chargeReleases);
  line("runs", c.runs);
  line("guards", c.guards);
  line("rolls", c.rolls);
  line("item-uses", c.itemUses);
  line("item-refusals", c.itemRefusals);
  line("sleeps", c.sleeps);
  line("struggle-touches", c.struggleTouches);
  line("computer-hunters", c.computerHunters);
  line("faints", c.faints);
  line("frames-running", c.stateFrames[PLAYER_STATE_RUN]);
  line("frames-guarding", c.stateFrames[PLAYER_STATE_GUARD]);
  line("frames-rolling", c.stateFrames[PLAYER_STATE_ESCAPE]);
  line("frames-attacking", c.stateFrames[PLAYER_STATE_ATTACK]);
  line("frames-using-items", c.stateFrames[PLAYER_STATE_ITEM]);
  line("frames-asleep", c.stateFrames[PLAYER_STATE_SLEEP]);
  return out;
}

bool coversEverything(const LiveCounts& counts, std::string* lacking) {
  lacking->clear();
  const std::string lines = describe(counts);
  size_t at = 0;
  while (at < lines.size()) {
    const size_t end = lines.find('\n', at);
    const std::string line = lines.substr(at, end - at);
    at = end + 1;
    const size_t space = line.find(' ');
    const std::string name = line.substr(0, space);
    const int value = std::stoi(line.substr(space + 1));
    if (name == "faints" ? value != 0 : value <= 0) *lacking += " " + name;
  }
  return lacking->empty();
}

void RoadPlayer::fail(const std::string& why) {
  if (m_failure.empty()) m_failure = why;
  m_done = true;
}

void RoadPlayer::menuTap(std::vector<Touch>* out, int x, int y) {
  out->push_back({Touch::BEGAN, x, y, 0});
  m_ends.push_back({Touch::ENDED, x, y, 0});
}

std::vector<Touch> RoadPlayer::between(int) {
  std::vector<Touch> out;
  out.swap(m_ends);
  return out;
}

void RoadPlayer::liftFingers(std::vector<Touch>* out) {
  for (int id = 0; id < 2; ++id) {
    if (m_fingerDown[id]) out->push_back({Touch::ENDED, m_fingerX[id], m_fingerY[id], id});
    m_fingerDown[id] = false;
  }
}

void RoadPlayer::liftAll(std::vector<Touch>* out) {
  liftFingers(out);
  m_gesture = NONE;
}

void RoadPlayer::tap(std::vector<Touch>* out, int x, int y, int id) {
  out->push_back({Touch::BEGAN, x, y, id});
  m_fingerDown[id] = true;
  m_fingerX[id] = x;
  m_fingerY[id] = y;
}

std::vector<Touch> RoadPlayer::before(int loop) {
  std::vector<Touch> out;
  if (m_done) return out;
  if (loop == kTitleTap) menuTap(&out, 240, 160);
  if (m_leg == LIVE) {
    if (loop == kSoloHunt) menuTap(&out, 108, 100);
    if (loop == kQuestZero) menuTap(&out, 208, 200);
    if (loop == kDepart) menuTap(&out, 364, 288);
    if (runningHunt() != nullptr) return hunter(loop);
    if (m_resultSeen > 0 && loop == m_resultSeen + kSaveAfter) menuTap(&out, 455, 25);
    if (m_resultSeen > 0 && loop == m_resultSeen + kYesAfter) menuTap(&out, 164, 204);
  } else {
    if (loop == kReplayButton) menuTap(&out, 455, 25);
    if (loop == kDecideSlot) menuTap(&out, 300, 164);
    if (loop == kPlayYes) menuTap(&out, 160, 204);
    if (runningHunt() != nullptr) return unrelated(static_cast<int>(m_frames.size()));
  }
  return out;
}

void RoadPlayer::after(int loop) {
  if (m_done) return;
  const int screen = currentScreen();
  if (loop == kTitleTap - 1 && screen != kTitle) fail("the title is not up for its tap");
  if (StateAction* hunt = runningHunt()) {
    m_huntSeen = true;
    m_frames.push_back(huntLine(*hunt));
  }
  if (m_leg == LIVE) {
    // The preparation shares the result screen's class id: the one after the hunt.
    if (screen == kResult && m_huntSeen && m_resultSeen == 0) m_resultSeen = loop;
    if (m_resultSeen > 0 && loop == m_resultSeen + kSavedAfter) {
      if (!PlayerDataManager::getReplaySave(0)) fail("the result screen kept no replay in slot 0");
      m_done = true;
    }
    if (m_huntSeen && runningHunt() == nullptr && screen != StateAction::kClassID &&
        screen != kResult) {
      fail("the hunt ended elsewhere than on the result screen");
    }
  } else if (m_huntSeen && screen == kReplayList) {
    m_done = true;  // the replay's clear goes back to the list
  }
  if (loop > 400 && !m_huntSeen && !m_done) fail("the road reached no hunt");
  if (loop >= kLoopLimit && !m_done) fail("the leg did not end in time");
}

// Touches of no meaning for a replay: taps, a drag and two fingers at once,
// away from the pause button in the top left corner.
std::vector<Touch> RoadPlayer::unrelated(int frame) {
  std::vector<Touch> out;
  const int f = frame % 48;
  if (f == 5) out.push_back({Touch::BEGAN, 200, 150, 0});
  if (f == 6) out.push_back({Touch::ENDED, 200, 150, 0});
  if (f == 15) out.push_back({Touch::BEGAN, 150, 200, 1});
  if (f > 15 && f < 20) out.push_back({Touch::MOVED, 150 + 15 * (f - 15), 200, 1});
  if (f == 20) out.push_back({Touch::ENDED, 210, 200, 1});
  if (f == 30) {
    out.push_back({Touch::BEGAN, 220, 160, 0});
    out.push_back({Touch::BEGAN, 300, 160, 1});
  }
  if (f > 30 && f < 36) out.push_back({Touch::MOVED, 300, 160 + 8 * (f - 30), 1});
  if (f == 36) {
    out.push_back({Touch::ENDED, 220, 160, 0});
    out.push_back({Touch::ENDED, 300, 200, 1});
  }
  return out;
}

// The scripted hunter: it reads where it and the monster stand and what the
// monster does, then runs in, strikes with a cycle of gestures, guards or
// rolls from the monster's blows, uses its items and struggles when asleep.
std::vector<Touch> RoadPlayer::hunter(int) {
  std::vector<Touch> out;
  StateAction* hunt = runningHunt();
  Player* self = hunt->m_players[hunt->m_iPlayerID];
  Monster* monster = hunt->m_monster;
  if (self == nullptr || monster == nullptr || !monster->m_bSlot30Flag || hunt->m_bClear) {
    liftAll(&out);
    return out;
  }
  if (m_battleFrames++ == 0) {
    for (Player* p : hunt->m_players) {
      if (p != nullptr && p != self && p->isVisible() && p->isCpu()) ++m_counts.computerHunters;
    }
  }
  const int state = self->getState();
  if (state == PLAYER_STATE_SLEEP && m_lastState != PLAYER_STATE_SLEEP) ++m_counts.sleeps;
  if (state == PLAYER_STATE_DIE && m_lastState != PLAYER_STATE_DIE) ++m_counts.faints;
  m_lastState = state;
  if (state >= 0 && state < 20) ++m_counts.stateFrames[state];
  if (state == PLAYER_STATE_DIE) fail("the scripted hunter fainted");

  const float dx = monster->getPositionX() - self->getPositionX();
  const float dz = monster->getPositionZ() - self->getPositionZ();
  const float distance = std::sqrt(dx * dx + dz * dz);
  const int script = monster->getCurrentScriptID();

  // Asleep: tap as fast as the fingers go.
  if (state == PLAYER_STATE_SLEEP) {
    if (m_gesture != STRUGGLE) {
      liftAll(&out);
      m_gesture = STRUGGLE;
      m_gestureFrame = 0;
    }
    if (m_gestureFrame++ % 2 == 0) {
      tap(&out, 240, 170);
      ++m_counts.struggleTouches;
    } else {
      liftFingers(&out);
    }
    return out;
  }
  if (m_gesture == STRUGGLE) liftAll(&out);

  const float stopAt = kStopAt;
  const bool free = state == PLAYER_STATE_STOP || state == PLAYER_STATE_RUN;
  const bool canAct = free || state == PLAYER_STATE_ATTACK;
  SKActionUI* hud = hunt->m_actionUI;

  if (m_gesture == NONE) {
    m_gestureFrame = 0;
    const bool blowComing = guardable(script) && script != m_guardedScript && distance < 45.0f;
    if (!guardable(script)) m_guardedScript = -1;
    auto itemCount = [&](int button) {
      ItemData* item = hud != nullptr ? self->getItemData(hud->m_iItemButton[button]) : nullptr;
      return item != nullptr ? item->m_iCount : 0;
    };
    int itemButton = -1;
    if (free && self->getHp() * 4 < self->getMaxHp() * 3 && itemCount(0) > 0) itemButton = 0;
    if (free && m_battleFrames >= m_nextItemFrame && !blowComing) itemButton = 1;
    if (blowComing && canAct) {
      m_guardedScript = script;
      // A roll out of an attack waits for the attack's window: only from a
      // stand or a run does it go at once.
      m_gesture = free && (m_counts.guards + m_counts.rolls) % 3 == 2 ? ROLL : GUARD;
    } else if (itemButton >= 0) {
      m_gesture = ITEM;
      m_itemButton = itemButton;
      if (itemButton == 1) m_nextItemFrame = m_battleFrames + 240;
      if (itemCount(itemButton) > 0) {
        ++m_counts.itemUses;
      } else {
        ++m_counts.itemRefusals;
      }
    } else if (free && distance > kRunFrom) {
      m_gesture = RUN;
      ++m_counts.runs;
    } else if (state == PLAYER_STATE_STOP && distance <= kRunFrom && m_plan % 3 == 0) {
      // The great sword charges from rest only.
      m_gesture = PRESS;
      ++m_plan;
    } else if (canAct && distance <= kRunFrom) {
      static const Gesture kCycle[6] = {TAP, TAP, FLICK, TAP, ROLL, TAP};
      if (kCycle[m_plan % 6] == ROLL && !free) return out;  // once the blows are over
      m_gesture = kCycle[m_plan++ % 6];
    } else {
      return out;  // busy: let the hunter's motion run
    }
    if (m_gesture == TAP) ++m_counts.taps;
    if (m_gesture == FLICK) ++m_counts.flicks;
    if (m_gesture == PRESS) ++m_counts.presses;
    if (m_gesture == GUARD) ++m_counts.guards;
    if (m_gesture == ROLL) ++m_counts.rolls;
  }

  const int f = m_gestureFrame++;
  switch (m_gesture) {
    case TAP:  // down one frame; the next tap after the combo's reserve
      if (f == 0) tap(&out, 240, 170);
      if (f == 1) liftFingers(&out);
      if (f >= 8) m_gesture = NONE;
      break;
    case FLICK:  // upwards in three frames: a vertical flick
      if (f == 0) tap(&out, 240, 220);
      if (f == 1 || f == 2) {
        m_fingerY[0] -= 25;
        out.push_back({Touch::MOVED, m_fingerX[0], m_fingerY[0], 0});
      }
      if (f == 3) liftFingers(&out);
      if (f >= 12) m_gesture = NONE;
      break;
    case PRESS:  // held still: the charge, released by lifting
      if (f == 0) tap(&out, 240, 170);
      if (f == 24) {
        Weapon* weapon = self->getWeapon();
        if (weapon != nullptr && (weapon->isChargeHold() || weapon->isCharge()))
          ++m_counts.chargeReleases;
        liftFingers(&out);
      }
      if (f >= 40) m_gesture = NONE;
      break;
    case GUARD:  // two fingers held
      if (f == 0) {
        tap(&out, 180, 170);
        tap(&out, 300, 170, 1);
      }
      if (f == 16) liftFingers(&out);
      if (f >= 18) m_gesture = NONE;
      break;
    case ROLL:  // two fingers swiped the same way
      if (f == 0) {
        tap(&out, 200, 170);
        tap(&out, 280, 170, 1);
      }
      if (f >= 1 && f <= 3) {
        for (int id = 0; id < 2; ++id) {
          m_fingerX[id] -= 12;
          out.push_back({Touch::MOVED, m_fingerX[id], m_fingerY[id], id});
        }
      }
      if (f == 4) liftFingers(&out);
      if (f >= 16) m_gesture = NONE;
      break;
    case ITEM: {  // a press of an item button
      const int x = 388 + 60 * m_itemButton;
      if (f == 0) tap(&out, x, 288);
      if (f == 1) liftFingers(&out);
      if (f >= 30) m_gesture = NONE;
      break;
    }
    case RUN: {  // one finger dragged towards the monster
      if (distance <= stopAt || f > 96 || !free) {
        liftAll(&out);
        break;
      }
      double drag = 0.0;
      if (hunt->m_camera != nullptr) {
        SKCamera* camera = hunt->m_camera;
        const double heading = -turnsOf(camera->m_lookAt->x - camera->m_eye->x,
                                        camera->m_lookAt->z - camera->m_eye->z);
        const double wanted = -turnsOf(dx, dz);
        drag = wanted - heading;
      }
      const double theta = 2.0 * M_PI * (drag + 0.25);
      const int x = 240 + static_cast<int>(std::lround(40.0 * std::cos(theta)));
      const int y = 200 - static_cast<int>(std::lround(40.0 * std::sin(theta)));
      if (f == 0) {
        tap(&out, 240, 200);
      } else {
        m_fingerX[0] = x;
        m_fingerY[0] = y;
        out.push_back({Touch::MOVED, x, y, 0});
      }
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace replayroad
