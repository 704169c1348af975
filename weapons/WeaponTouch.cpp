// The weapon's touch side: one decision a frame from the touch points and
// trails, the recognisers the kinds build their attacks from, and the
// stop, run, guard and escape actions.
#include <cmath>

#include "data/PlayerDataManager.h"
#include "engine/Common.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchLogger.h"
#include "engine/input/TouchManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"

namespace {

constexpr int kPointCount = 5;
// Screen y grows downwards, so the code takes it from this height before asking for an angle.
constexpr float kScreenHeight = 320.0f;  // touch angles take y upwards

// The two item buttons, in the 480 x 320 layout (scaled by the display).
constexpr int kItemButtonX = 360;
// The left edges are 360 and 420. With a width of 56 the buttons end at 416 and 476, so the two
// areas do not overlap even though inside counts the edges.
constexpr int kItemButtonStep = 60;
constexpr int kItemButtonSize = 56;
constexpr int kItemButtonTop = 260;
constexpr int kItemButtonBottom = 316;
// These two items are refused while one of their kind is already found in the field.
constexpr int kShockTrap = 8;
constexpr int kBarrelBomb = 9;
constexpr int kItemAnimation = 27;

// Gesture thresholds (display pixels and frames).
constexpr float kEscapeSwipe = 15.0f;
constexpr int kEscapeReleaseFrames = 1;
constexpr int kEscapeHeldFrames = 3;
constexpr float kRunDrag = 10.0f;
constexpr float kItemMenuEdge = 320.0f;
constexpr int kTapFrames = 9;
// The tap and press limits are set apart: a tap is a finger lifted after at most 9 frames, a press
// is one still down after more than 6.
constexpr float kTapDistance = 16.0f;
constexpr int kPressFrames = 6;
constexpr float kPressDistance = 10.0f;
constexpr int kFlickFrames = 6;
constexpr int kFlickDistance = 20;
constexpr int kSwipeFrames = 20;
constexpr int kSwipeHorizontal = 300;
constexpr int kSwipeVertical = 210;
constexpr int kCountReleaseFrames = 3;
constexpr int kSkill2Corner = 80;
constexpr int kItemMenuColumns = 3;
constexpr int kItemMenuCell = 48;
constexpr int kItemMenuLeft = 332;
constexpr int kItemMenuRight = 372;
constexpr int kItemMenuTop = 8;
constexpr int kItemMenuBottom = 48;
constexpr int kEscapeCancelFrames = 14;

// Gesture mask bits of the owner.
constexpr int kMaskVertical = 1;
constexpr int kMaskHorizontal = 2;

// Takes a corner and a size, not two corners. Points exactly on an edge count as inside.
bool inside(float x, float y, int ax, int ay, int aw, int ah) {
  return x >= static_cast<float>(ax) && x <= static_cast<float>(ax + aw) &&
         y >= static_cast<float>(ay) && y <= static_cast<float>(ay + ah);
}

// The logged point i of a trail counted from the newest (0 the latest).
Vector3D* fromNewest(TouchLogger* trail, int i) {
  // Index 0 of the log is the oldest point, so the count is turned round here. The recognisers
  // test the result for null before using it.
  return trail->getPointLog(trail->getPointLogCount() - 1 - i);
}

// The point a swipe is measured from: the begin point of a short trail,
// else the fifth newest logged point.
Vector3D* swipeReference(TouchLogger* trail) {
  // On a long trail only the last stretch counts: with 12 points the reference is number 7,
  // counted from 0. A finger that moved long ago and now rests reads as still.
  return trail->getPointLogCount() <= 5 ? trail->getBeginPoint() : fromNewest(trail, 4);
}

// A flick's reference: the oldest logged point of a short trail, else the
// fifth newest.
Vector3D* flickReference(TouchLogger* trail) {
  // With 3 points this gives point 0, with 8 points it gives point 3. It differs from
  // swipeReference only on short trails, where the log is used and not the begin point.
  const int count = trail->getPointLogCount();
  return fromNewest(trail, count <= 5 ? count - 1 : 4);
}

}  // namespace

// ---- Touch sources ----

TouchManager* Weapon::touchManager() const {
  // Looked up on each call. Any missing link gives null, and the recognisers take that as no
  // touch.
  GameStateManager* states = GameStateManager::instance;
  if (states == nullptr) return nullptr;
  IApplicationManager* application = states->getApplicationManager();
  return application != nullptr ? application->getTouchManager() : nullptr;
}

ITouchPoint* Weapon::downPoint(int i) const {
  TouchManager* touches = touchManager();
  if (touches == nullptr) return nullptr;
  ITouchPoint* point = touches->getEnableTouchPoint(i);
  // A point that exists but is not touching is treated like a missing one, so callers need only
  // test for null.
  return point != nullptr && point->isTouch() ? point : nullptr;
}

// ---- HUD areas ----

bool Weapon::checkTouchArea_item(float x, float y) {
  // Without a HUD there is no area to hit. The same goes for the other area tests, which makes
  // isOutsideHud true for every point in that case.
  if (m_actionUI == nullptr) return false;
  int ax, ay, aw, ah;
  m_actionUI->getTouchArea_item(&ax, &ay, &aw, &ah);
  return inside(x, y, ax, ay, aw, ah);
}

bool Weapon::checkTouchArea_weapon(float x, float y) {
  if (m_actionUI == nullptr) return false;
  int ax, ay, aw, ah;
  m_actionUI->getTouchArea_weapon(&ax, &ay, &aw, &ah);
  return inside(x, y, ax, ay, aw, ah);
}

bool Weapon::checkTouchArea_menu(float x, float y) {
  if (m_actionUI == nullptr) return false;
  int ax, ay, aw, ah;
  m_actionUI->getTouchArea_menu(&ax, &ay, &aw, &ah);
  return inside(x, y, ax, ay, aw, ah);
}

bool Weapon::checkTouchArea_hSrash(float x, float y) {
  if (m_actionUI == nullptr) return false;
  int ax, ay, aw, ah;
  m_actionUI->getTouchArea_hSrash(&ax, &ay, &aw, &ah);
  return inside(x, y, ax, ay, aw, ah);
}

bool Weapon::checkTouchArea_vSrash(float x, float y) {
  if (m_actionUI == nullptr) return false;
  int ax, ay, aw, ah;
  m_actionUI->getTouchArea_vSrash(&ax, &ay, &aw, &ah);
  return inside(x, y, ax, ay, aw, ah);
}

// Only the item, weapon and menu areas shield a touch. The two slash areas do not, so touches on
// them still reach the attack recognisers.
bool Weapon::isOutsideHud(float x, float y) {
  return !checkTouchArea_item(x, y) && !checkTouchArea_weapon(x, y) && !checkTouchArea_menu(x, y);
}

// ---- The decision of the frame ----

int Weapon::checkTouch() {
  // The first test that succeeds takes the frame: item, skill, escape, guard, attack, run, then
  // stop. Each pairs a cheap test of the owner's state with a gesture test. The gesture tests can
  // start the action and write to the replay, so they must not be called when an earlier one has
  // won.
  if (m_owner == nullptr) return TOUCH_CODE_NONE;

  // A replay repeats the recorded decision; while held still only the
  // touch-free stop rule applies, as it does live. The code returned is the
  // one live play returned.
  if (isReplayPlayback()) {
    if (m_owner->isStop()) {
      if (!checkCondition_stop()) return TOUCH_CODE_NONE;
      stop();
      return TOUCH_CODE_STOP;
    }
    // Only the code is read here. What else the decision needs, such as the button or the
    // direction, was stored by writeReplayParam in live play.
    const int code = m_codeRecord[m_iReplayFrame];
    switch (code) {
      case TOUCH_CODE_ITEM:
        checkReplay_item();
        break;
      case TOUCH_CODE_ESCAPE:
        checkReplay_escape();
        break;
      case TOUCH_CODE_GUARD:
        checkReplay_guard();
        break;
      case TOUCH_CODE_ATTACK:
        checkReplay_attack();
        break;
      case TOUCH_CODE_RUN:
        checkReplay_run();
        break;
      case TOUCH_CODE_STOP:
        // Live play records a stop only when it stops; a frame it decided
        // nothing in reads as a stop too.
        if (!checkCondition_stop()) return TOUCH_CODE_NONE;
        stop();
        break;
      default:
        return TOUCH_CODE_NONE;  // no other code is ever recorded
    }
    return code;
  }

  int code = TOUCH_CODE_NONE;
  // While held still the gestures are not looked at, so no new action can start from a touch.
  if (m_owner->isStop()) {
    if (checkCondition_stop()) code = TOUCH_CODE_STOP;
  } else if (m_owner->getState() != PLAYER_STATE_ITEM && m_owner->isHaveItem() &&
             checkCondition_item() && checkTouch_item() != 0) {
    code = TOUCH_CODE_ITEM;
  } else if (checkCondition_skill() && checkTouch_skill() != 0) {
    code = TOUCH_CODE_SKILL;
  } else if (checkCondition_escape() && checkTouch_escape() != 0) {
    code = TOUCH_CODE_ESCAPE;
  } else if (checkCondition_guard() && checkTouch_guard() != 0) {
    code = TOUCH_CODE_GUARD;
  } else if (checkCondition_attack() && checkTouch_attack() != 0) {
    code = TOUCH_CODE_ATTACK;
  } else if (checkCondition_run() && checkTouch_run() != 0) {
    code = TOUCH_CODE_RUN;
  } else if (checkCondition_stop()) {
    code = TOUCH_CODE_STOP;
  }
  // Stop is the one decision whose action is not carried out by its own test, so it is done here
  // for both ways of reaching it.
  if (code == TOUCH_CODE_STOP) stop();
  // A frame without a decision writes nothing.
  if (code != TOUCH_CODE_NONE) writeReplayCode(code);
  return code;
}

// ---- Conditions on the owner's state ----

bool Weapon::checkCondition_item() {
  const int state = m_owner->getState();
  if (m_owner->getItemCount() <= 0) return false;
  // The damage state is let through so that a press is noticed, but checkTouch_item then starts
  // nothing. During a run attack the buttons do not react.
  return state == PLAYER_STATE_STOP || state == PLAYER_STATE_DAMAGE ||
         (state == PLAYER_STATE_RUN && !m_owner->isRunAttack());
}

bool Weapon::checkCondition_skill() {
  const int state = m_owner->getState();
  return state == PLAYER_STATE_STOP || state == PLAYER_STATE_RUN || state == PLAYER_STATE_ATTACK;
}

bool Weapon::checkCondition_escape() {
  const int state = m_owner->getState();
  // An attack passes this test because a roll may break it off. applyEscape decides later whether
  // this moment allows it.
  return state == PLAYER_STATE_STOP || state == PLAYER_STATE_RUN || state == PLAYER_STATE_GUARD ||
         state == PLAYER_STATE_ATTACK || state == PLAYER_STATE_END_GUARD;
}

bool Weapon::checkCondition_attack() {
  const int state = m_owner->getState();
  if (state == PLAYER_STATE_STOP || state == PLAYER_STATE_RUN || state == PLAYER_STATE_ATTACK) {
    return true;
  }
  // Of the damage state only the use animation accepts an attack.
  if (state == PLAYER_STATE_DAMAGE && m_owner->getActionIndex() == getAnimation_use()) return true;
  return m_owner->isRunAttack();
}

bool Weapon::checkCondition_run() {
  const int state = m_owner->getState();
  if (state != PLAYER_STATE_STOP && state != PLAYER_STATE_RUN && state != PLAYER_STATE_GUARD &&
      state != PLAYER_STATE_ATTACK) {
    return false;
  }
  // While charging, only a weapon with m_bRunWhileCharging may run. stop later turns that run into
  // the released attack.
  return !m_bCharging || m_bRunWhileCharging;
}

bool Weapon::checkCondition_stop() {
  const int state = m_owner->getState();
  // A hunter already standing does not stop again, so frames without input do not restart the
  // standing animation.
  return state == PLAYER_STATE_RUN || state == PLAYER_STATE_GUARD;
}

bool Weapon::checkCondition_escapeCancel() {
  // True from action time 15 on.
  return m_owner != nullptr && m_owner->getActionTime() > kEscapeCancelFrames;
}

// ---- Item buttons ----

int Weapon::checkTouch_item() {
  TouchManager* touches = touchManager();
  if (touches == nullptr || m_actionUI == nullptr || m_actionUI->m_bErase) return 0;
  // The layout is doubled on display type 1: the second button then spans x 840 to 952 and y 520
  // to 632. Other types give 0, which folds both buttons onto the origin.
  const int scale = SKIF::displayType == 0 ? 1 : SKIF::displayType == 1 ? 2 : 0;
  int button = -1;
  for (int i = 0; i < kPointCount && button < 0; ++i) {
    ITouchPoint* point = touches->getEnableTouchPoint(i);
    // Only the frame in which a finger comes down counts, so a finger resting on a button does not
    // use item after item.
    if (point == nullptr || !point->isTouchOnce()) continue;
    const Vector3D* at = point->getCurrentPoint();
    for (int b = 0; b < 2; ++b) {
      const int left = scale * (kItemButtonX + kItemButtonStep * b);
      if (inside(at->x, at->y, left, kItemButtonTop * scale, kItemButtonSize * scale,
                 (kItemButtonBottom - kItemButtonTop) * scale)) {
        button = b;
        break;
      }
    }
  }
  if (button < 0) return 0;

  // The button's slot is the item id; an empty button reads as no item left.
  const int item = m_actionUI->m_iItemButton[button];
  ItemData* data = item >= 0 && item < kItemCount ? m_items[item] : nullptr;
  EffectManager* effects = m_owner->getEffectManager();
  if (effects != nullptr) {
    // Returning 0 before anything is recorded leaves the frame open, so the same touch can still
    // be taken by a later test.
    if (item == kShockTrap && effects->searchSibireWana() >= 0) return 0;
    if (item == kBarrelBomb && effects->searchTaruBakudan() >= 0) return 0;
  }
  // A refused press is a decision too, and playback needs its button.
  writeReplayParam(button);
  // An empty slot or a hurt hunter starts nothing, yet the press has used up the frame.
  if (data != nullptr && data->m_iCount > 0 && m_owner->getState() != PLAYER_STATE_DAMAGE) {
    startItem(button, item);
  }
  return 1;
}

// The item id becomes the current action, which is what exeScript looks up to find the script
// block. The count is left alone here; scriptUseItem lowers it when the script gets there.
void Weapon::startItem(int button, int item) {
  m_iActionTime = 0;
  m_iActionStep = 0;
  m_owner->changePlayerAnimation(static_cast<ePlayerAnimation>(kItemAnimation));
  m_owner->setCurrentAction(item);
  m_owner->setState(PLAYER_STATE_ITEM);
  if (m_actionUI != nullptr) m_actionUI->touchItem(button);
}

// ---- Escape: a two-finger swipe ----

int Weapon::checkTouch_escape() {
  TouchManager* touches = touchManager();
  if (touches == nullptr) return 0;
  // Index 1 counts swipes with an angle from 180 to 360, index 0 the others. Fingers that did not
  // move at all are counted apart.
  int swipes[2] = {0, 0};
  int still = 0;
  bool counted = false;
  auto examine = [&](TouchLogger* trail) {
    Vector3D* reference = swipeReference(trail);
    Vector3D* end = trail->getEndPoint();
    if (reference == nullptr || end == nullptr) return;
    const float d = m_owner->calcDistanceLength(reference->x, reference->y, end->x, end->y);
    // A finger that moved, but by no more than 15, is neither a swipe nor still. It does not set
    // counted either, so released trails like that do not block the look at the held ones.
    if (d > kEscapeSwipe) {
      const float angle = Common::positionToAngle(reference->x, kScreenHeight - reference->y,
                                                  end->x, kScreenHeight - end->y) *
                          360.0f;
      ++swipes[angle >= 180.0f && angle <= 360.0f ? 1 : 0];
      counted = true;
    } else if (d == 0.0f) {
      ++still;
      counted = true;
    }
  };
  for (int i = 0; i < touches->getReleasedLoggerCount(); ++i) {
    TouchLogger* trail = touches->getReleasedLogger(i);
    if (trail != nullptr && trail->getReleaseFrame() <= kEscapeReleaseFrames) examine(trail);
  }
  // Held fingers are only examined when no released trail counted. The same gesture is thus not
  // put together from fingers of both groups.
  if (!counted) {
    for (int i = 0; i < touches->getTouchLoggerCount(); ++i) {
      TouchLogger* trail = touches->getTouchLogger(i);
      if (trail != nullptr && trail->getTouchFrame() > kEscapeHeldFrames) examine(trail);
    }
  }
  // Two fingers are needed: two swipes the same way, or one swipe beside a still finger. One swipe
  // each way with nothing still is refused.
  const bool taken = counted && ((swipes[1] > 0 && swipes[1] + still > 1) ||
                                 (swipes[0] > 0 && swipes[0] + still > 1));
  if (!taken) return 0;
  const int direction = swipes[1] > 0 ? 1 : 0;
  // Recorded even if applyEscape then holds the roll back. The gesture has used the frame in
  // either case, and playback goes the same way.
  writeReplayParam(direction);
  m_owner->setEscapeDirection(direction);
  applyEscape();
  return 1;
}

// The request and the escape itself, shared by the live gesture and its
// replay. A counter chance does not hold the roll back: the roll ends in the
// escape attack (motion_escape), and only a roll's end clears the chance, so
// a hunter who stood when the counter caption showed and was refused the
// roll would never roll again in the hunt.
void Weapon::applyEscape() {
  const int attackType = m_owner->getAttackType();
  // Most of the time the gesture itself grants the request. Weapons limited to windows, and
  // attacks of type 1 or 2, must wait until an escape row of the script sets the flag.
  if (!m_bEscapeOnlyInWindows && attackType != 1 && attackType != 2) m_bEscapeRequested = true;
  // The request only matters during an attack; from other states the roll starts at once. A skill
  // in progress blocks it in all states.
  const bool waits = m_owner->getState() == PLAYER_STATE_ATTACK && !m_bEscapeRequested;
  if (!waits && !m_owner->isSkill()) m_owner->escape();
}

// ---- Guard: two fingers held ----

int Weapon::checkTouch_guard() {
  int outside = 0;
  for (int i = 0; i < kPointCount; ++i) {
    ITouchPoint* point = downPoint(i);
    if (point == nullptr) continue;
    const Vector3D* at = point->getCurrentPoint();
    if (!isOutsideHud(at->x, at->y)) continue;
    // Two fingers are enough, and any further ones are not looked at. Fingers on the HUD do not
    // count towards them.
    if (++outside == 2) {
      if (m_owner->getState() != PLAYER_STATE_GUARD && !m_owner->isRunAttack() && m_bCanGuard) {
        guard();
      }
      // Also returned when the guard is already up, and this is what keeps it up. With 0 the frame
      // could reach the stop test, which accepts the guard state and would lower it.
      return 1;
    }
  }
  return 0;
}

// ---- Run: a drag with one finger ----

int Weapon::checkTouch_run() {
  ITouchPoint* first = downPoint(0);
  bool drag = false;
  if (first != nullptr) {
    const Vector3D* begin = first->getTouchBeginPoint();
    const Vector3D* now = first->getCurrentPoint();
    drag = m_owner->calcDistanceLength(begin->x, begin->y, now->x, now->y) > kRunDrag;
    // With the item menu open, a drag by a finger on the right side belongs to the menu and must
    // not move the hunter.
    if (drag && m_actionUI != nullptr && m_actionUI->isDrawItemMenu() &&
        checkTouch_itemMenuArea(first)) {
      drag = false;
    }
  }
  for (int i = 1; i < kPointCount; ++i) {
    ITouchPoint* point = downPoint(i);
    if (point == nullptr) continue;
    const Vector3D* at = point->getCurrentPoint();
    // A second finger on the playfield rules out a run, as it may be part of a guard or roll. One
    // on a HUD button does not.
    if (isOutsideHud(at->x, at->y)) return 0;
  }
  // drag can only be true if the first point exists, so first may be used below without another
  // test.
  if (!drag || m_camera == nullptr) return 0;
  // The direction of view on the ground. Adding the angle of the drag makes the run relative to
  // what the player sees.
  const float heading = headingTo(m_camera->m_eye->x, m_camera->m_eye->z, m_camera->m_lookAt->x,
                                  m_camera->m_lookAt->z);
  const Vector3D* begin = first->getTouchBeginPoint();
  const Vector3D* now = first->getCurrentPoint();
  const float dragAngle =
      Common::positionToAngle(begin->x, kScreenHeight - begin->y, now->x, kScreenHeight - now->y) *
      360.0f;
  run(heading + dragAngle);  // the sum is not brought back into 0 to 360
  // Returned even if run turned the request down during an attack, so the frame still counts as a
  // run.
  return 1;
}

bool Weapon::checkTouch_itemMenuArea(ITouchPoint* point) {
  return point != nullptr && point->getCurrentPoint()->x > kItemMenuEdge;
}

// ---- Attack recognisers ----

int Weapon::checkTouch_attack_once() {
  // For a computer-controlled hunter the tap counts as given, and the touch state is not read.
  if (m_owner->isCpu()) return 1;
  TouchManager* touches = touchManager();
  if (touches == nullptr) return 0;
  for (int i = 0; i < touches->getReleasedLoggerCount(); ++i) {
    TouchLogger* trail = touches->getReleasedLogger(i);
    // Only a trail that ended in this very frame counts, so one tap gives one attack.
    if (trail == nullptr || trail->getReleaseFrame() != 0) continue;
    Vector3D* begin = trail->getBeginPoint();
    Vector3D* end = trail->getEndPoint();
    if (begin == nullptr || end == nullptr || !isOutsideHud(end->x, end->y)) continue;
    // At most 9 frames down and less than 16 moved. Longer or wider touches are left to the other
    // recognisers.
    if (trail->getTouchFrame() > kTapFrames) continue;
    if (m_owner->calcDistanceLength(begin->x, begin->y, end->x, end->y) < kTapDistance) return 1;
  }
  return 0;
}

int Weapon::checkTouch_attack_press() {
  TouchManager* touches = touchManager();
  if (touches == nullptr) return 0;
  for (int i = 0; i < touches->getTouchLoggerCount(); ++i) {
    TouchLogger* trail = touches->getTouchLogger(i);
    if (trail == nullptr) continue;
    Vector3D* latest = fromNewest(trail, 0);
    Vector3D* begin = trail->getBeginPoint();
    if (latest == nullptr || begin == nullptr || !isOutsideHud(latest->x, latest->y)) continue;
    // The finger must still be down and close to where it began. This stays true frame after frame
    // while it is held, unlike the tap.
    if (m_owner->calcDistanceLength(latest->x, latest->y, begin->x, begin->y) < kPressDistance &&
        trail->getTouchFrame() > kPressFrames) {
      return 1;
    }
  }
  return 0;
}

int Weapon::checkTouch_attack_slide() {
  if (m_owner->isCpu()) return 0;
  TouchManager* touches = touchManager();
  if (touches == nullptr) return 0;
  // The mask says which directions the owner accepts. The answers are 1 for a horizontal skill, 2
  // for a vertical skill, 3 for a plain flick and 0 for nothing.
  const int mask = m_owner->m_iGestureMask;
  const bool skill = m_owner->getSkillPoint() > 0;

  for (int i = 0; i < touches->getReleasedLoggerCount(); ++i) {
    TouchLogger* trail = touches->getReleasedLogger(i);
    if (trail == nullptr || trail->getReleaseFrame() != 0 ||
        trail->getTouchFrame() > kFlickFrames) {
      continue;
    }
    Vector3D* reference = flickReference(trail);
    Vector3D* end = trail->getEndPoint();
    if (reference == nullptr || end == nullptr || !isOutsideHud(end->x, end->y)) continue;
    // The fraction is cut off before the comparison, so a move of 20.9 still counts as 20 and is
    // not a flick.
    const int dx = static_cast<int>(std::fabs(reference->x - end->x));
    const int dy = static_cast<int>(std::fabs(reference->y - end->y));
    if (dx >= dy && dx > kFlickDistance) {
      // A flick in a masked direction ends the search with 0; the remaining trails and the swipes
      // below are not tried.
      if ((mask & kMaskHorizontal) == 0) return 0;
      // The horizontal skill also needs m_bFlickSkill and otherwise falls back to the plain flick.
      // The vertical one needs only a skill point.
      return skill && m_bFlickSkill ? 1 : 3;
    }
    if (dy > kFlickDistance) {
      if ((mask & kMaskVertical) == 0) return 0;
      return skill ? 2 : 3;
    }
  }

  for (int i = 0; i < touches->getTouchLoggerCount(); ++i) {
    TouchLogger* trail = touches->getTouchLogger(i);
    // These fingers are still down. A long, fast swipe can set off a skill before it is released,
    // but it needs a skill point and gives no plain flick.
    if (trail == nullptr || trail->getTouchFrame() >= kSwipeFrames) continue;
    Vector3D* begin = trail->getBeginPoint();
    Vector3D* end = trail->getEndPoint();
    if (begin == nullptr || end == nullptr) continue;
    const int dx = static_cast<int>(std::fabs(begin->x - end->x));
    const int dy = static_cast<int>(std::fabs(begin->y - end->y));
    // The longer axis must win clearly here. With equal distances the vertical test decides, while
    // for flicks a tie is horizontal.
    if (dx > kSwipeHorizontal && dy < dx) {
      if ((mask & kMaskHorizontal) == 0 || !skill) return 0;
      return m_bFlickSkill ? 1 : 0;
    }
    if (dy > kSwipeVertical) {
      if ((mask & kMaskVertical) == 0 || !skill) return 0;
      return 2;
    }
  }
  return 0;
}

int Weapon::checkTouchCount() {
  TouchManager* touches = touchManager();
  if (touches == nullptr) return 0;
  int count = 0;
  for (int i = 0; i < kPointCount; ++i) {
    ITouchPoint* point = downPoint(i);
    if (point == nullptr) continue;
    const Vector3D* at = point->getCurrentPoint();
    if (isOutsideHud(at->x, at->y)) ++count;
  }
  for (int i = 0; i < touches->getReleasedLoggerCount(); ++i) {
    TouchLogger* trail = touches->getReleasedLogger(i);
    // Fingers lifted within the last three frames (0 to 2) are still counted, so two fingers that
    // leave the screen slightly apart are seen as two.
    if (trail == nullptr || trail->getReleaseFrame() >= kCountReleaseFrames) continue;
    Vector3D* end = trail->getEndPoint();
    if (end != nullptr && isOutsideHud(end->x, end->y)) ++count;
  }
  return count;
}

// Counts the fingers down now wherever they are, the HUD included. exeScript ends a charge hold
// when this reaches 0, so sliding onto a button does not release the charge.
int Weapon::checkTouch_count() {
  int count = 0;
  for (int i = 0; i < kPointCount; ++i) {
    if (downPoint(i) != nullptr) ++count;
  }
  return count;
}

int Weapon::checkTouch_weapon() {
  TouchManager* touches = touchManager();
  if (touches == nullptr) return 0;
  bool pressed = false;
  for (int i = 0; i < kPointCount && !pressed; ++i) {
    ITouchPoint* point = touches->getEnableTouchPoint(i);
    if (point == nullptr || !point->isTouchOnce()) continue;
    const Vector3D* at = point->getCurrentPoint();
    pressed = checkTouchArea_weapon(at->x, at->y);
  }
  if (!pressed) return 0;
  // -1 stands for a press on the icon that is refused, so the caller can tell it from no press at
  // all, which is 0.
  if (!(m_owner->m_bGaugeFull != 0) || m_owner->isSkill()) return -1;
  // Tested before m_bErase, so the skill button is accepted even while the HUD is erased.
  if (m_actionUI != nullptr && m_actionUI->m_bSkillButton) return 1;
  if (m_actionUI != nullptr && m_actionUI->m_bErase) return -1;
  return 1;
}

void Weapon::checkMultiTouch() {
  const int down = checkTouch_count();
  if (down >= 2) {
    m_bMultiTouch = true;
    return;
  }
  // With one finger left the flag keeps its value. Lifting one of two fingers therefore does not
  // turn the other into a single touch.
  if (down > 0) return;
  TouchManager* touches = touchManager();
  if (touches != nullptr) {
    for (int i = 0; i < touches->getReleasedLoggerCount(); ++i) {
      TouchLogger* trail = touches->getReleasedLogger(i);
      // On the frame of the last release the flag is left as it is, so that tests made on release
      // still see the touch as a multi-touch. It is cleared on a later frame.
      if (trail != nullptr && trail->getReleaseFrame() == 0) return;
    }
  }
  m_bMultiTouch = false;
}

// ---- Not used by the hunt ----

int Weapon::checkTouch_skill2() {
  TouchManager* touches = touchManager();
  if (touches == nullptr) return 0;
  for (int i = 0; i < kPointCount; ++i) {
    ITouchPoint* point = touches->getEnableTouchPoint(i);
    if (point == nullptr || !point->isReleaseOnce()) continue;
    const Vector3D* at = point->getCurrentPoint();
    if (inside(at->x, at->y, 0, 0, kSkill2Corner, kSkill2Corner)) return 1;
  }
  return 0;
}

int Weapon::checkTouch_itemMenu() {
  // The item-menu touch is never given a trail in the hunt.
  if (m_itemMenuTouch == nullptr || m_actionUI == nullptr) return 0;
  if (m_itemMenuTouch->getTargetTouch() == nullptr && m_itemMenuTouch->getReleaseFrame() == 1) {
    m_actionUI->closeItemMenu();
    return 1;
  }
  Vector3D* at = fromNewest(m_itemMenuTouch, 0);
  if (at == nullptr) return 0;
  const int menuY = m_actionUI->getMenuY();
  for (int k = 0; k < kItemCount; ++k) {
    const int column = k % kItemMenuColumns;
    const int row = k / kItemMenuColumns;
    const int left = kItemMenuLeft + kItemMenuCell * column;
    const int top = menuY + kItemMenuCell * row + kItemMenuTop;
    if (at->x < left || at->x > kItemMenuRight + kItemMenuCell * column) continue;
    if (at->y < top || at->y > menuY + kItemMenuCell * row + kItemMenuBottom) continue;
    if (m_items[k] != nullptr && m_items[k]->m_iCount > 0) {
      m_actionUI->setSelectItem(k);
      return 1;
    }
  }
  return 0;
}

// ---- Actions ----

void Weapon::stop() {
  m_owner->setTouchTime(0);
  m_fFrame = 0.0f;
  m_iActionStep = 0;
  faceMonster();
  const int state = m_owner->getState();
  // Running with a charge ends in the attack and not in standing still. This needs m_bCharging to
  // have outlasted the hold, which run takes care of.
  if (state == PLAYER_STATE_RUN && m_bCharging) {
    m_bCharging = false;
    m_owner->deleteChargeEffect();
    // The level is kept aside and set again after the release, so a change made by releaseAttack
    // does not last.
    const int level = m_iLevel;
    releaseAttack();
    setLevel(level);
  } else if (state == PLAYER_STATE_GUARD) {
    m_owner->setAttackCount(0);
    m_owner->changeWeaponAnimation(getAnimation_stop(), false);
    // The guard passes through a state of its own before the hunter stands. checkCondition_escape
    // accepts that state, so a roll can start from it.
    m_owner->setState(PLAYER_STATE_END_GUARD);
  } else {
    m_owner->changeWeaponAnimation(getAnimation_stop(), false);
    m_owner->setAttackCount(0);
    m_owner->setState(PLAYER_STATE_STOP);
  }
}

void Weapon::run(float rotation) {
  // Left before anything is recorded, so a refused run leaves no rotation in the replay.
  if (m_owner->getState() == PLAYER_STATE_ATTACK && !m_bCharging) return;
  // The rotation of a live run is what playback hands back to run().
  if (isLocalRecording() && m_rotateRecord != nullptr) {
    m_rotateRecord[m_iReplayFrame] = rotation;
    m_bRunRecorded = true;
  }
  m_owner->setMovementRotate(rotation);
  if (m_bCharging) {
    // Ending the hold lets the frame advance again and keeps exeScript from dropping the charge
    // when the finger is lifted. m_bCharging stays set for stop to find.
    m_bChargeHold = false;
    m_owner->run(getAnimation_run2());
  } else {
    m_owner->run(getAnimation_run());
  }
}

// Called when the guard goes up, not on each frame it is held, so the frame and the step begin at
// 0 once. The guard time goes up by one per call.
void Weapon::guard() {
  m_bGuardRaised = false;
  m_owner->setState(PLAYER_STATE_GUARD);
  m_owner->changeWeaponAnimation(getAnimation_guard(), false);
  m_fFrame = 0.0f;
  m_owner->setGuardTime(m_owner->getGuardTime() + 1);
  m_iActionStep = 0;
}

void Weapon::escape() {
  // Here an attack can only be left if checkCondition_cancel agrees. applyEscape does not come
  // through this method; it calls the owner's escape directly under its own rule.
  if (m_owner->getState() == PLAYER_STATE_ATTACK && !checkCondition_cancel()) return;
  m_owner->escape();
}
