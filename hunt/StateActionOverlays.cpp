// What the hunt puts over itself besides the HUD: the pause button in the
// top-left corner that opens the options of the hunt (or of the replay),
// the help window of the continue dialog, and the training lessons' driver
// (complete, though no hunt runs it: no lesson is ever started), with the
// pause menus' way back into the hunt.
#include <new>

#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/graphics/IGraphicsBitmap.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchLogger.h"
#include "engine/input/TouchManager.h"
#include "hud/SKActionUI.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "menus/StateBattleOptions.h"
#include "menus/StateReplayOptions.h"
#include "monsters/Monster.h"

namespace {

// The pause button's box at the top left of the 480 x 320 screen.
constexpr int kMenuBoxWidth = 72;
constexpr int kMenuBoxHeight = 24;
constexpr int kTouchPoints = 5;
constexpr int kTrainingHints = 10;
constexpr int kPauseImage = 2;
constexpr int kDamageState = 5;
constexpr int kLessonFrames = 30;
constexpr int kShortLessonFrames = 20;  // lesson 1
constexpr int kHintValue = 512;

}  // namespace

void StateAction::checkOpenMenu() {
  if (m_bRevive || m_bLose || m_bClear || m_bMultiPlay || !isBattleOn()) return;
  if (m_bOpenMenu) {
    // The menu protects this state and hands it back on its Back.
    IStateBase* menu = nullptr;
    if (PlayerDataManager::m_bReplay) {
      menu = new (std::nothrow) StateReplayOptions(this, 0);
    } else {
      menu = new (std::nothrow) StateBattleOptions(this, 0);
    }
    if (menu != nullptr) setNextState(menu);
    return;
  }
  TouchManager* touches = getTouchManager();
  if (touches == nullptr) return;
  // Every point is tested; the menu opens on the next frame.
  for (int i = 0; i < kTouchPoints; ++i) {
    ITouchPoint* point = touches->getEnableTouchPoint(i);
    if (point == nullptr) continue;
    const Vector3D* at = point->getCurrentPoint();
    if (at == nullptr) continue;
    const int x = static_cast<int>(at->x);
    const int y = static_cast<int>(at->y);
    if (x >= 0 && x <= kMenuBoxWidth * m_iScale && y >= 0 && y <= kMenuBoxHeight * m_iScale &&
        point->isTouchOnce()) {
      m_bOpenMenu = true;
      if (m_actionUI != nullptr) m_actionUI->m_bMenuPressed = true;
    }
  }
}

void StateAction::closePauseMenu() {
  m_bOpenMenu = false;
  if (m_actionUI != nullptr) m_actionUI->m_bMenuPressed = false;
}

void StateAction::pauseHunt() {
  m_bPause = true;
  m_bShowImage[kPauseImage] = true;
}

void StateAction::markSoundSuspended() { m_bSoundPause = true; }

void StateAction::initContinueHelp() {
  if (m_actionUI == nullptr) return;
  if (m_bTutorial) {
    if (m_iHelpIndex < 0 || m_iHelpIndex >= kTrainingHints) m_iHelpIndex = 0;
    const String* hint = m_sTrainingHelp[m_iHelpIndex];
    m_actionUI->setHelpText(hint[0], hint[1], hint[2]);
    m_iHelpIndex = m_iHelpIndex + 1 >= kTrainingHints ? 0 : m_iHelpIndex + 1;
    return;
  }
  // The draw comes from the hunt's generator: a replay repeats it.
  int page = 0;
  if (m_random != nullptr) {
    if (m_iLastAdvice == -1) {
      page = m_random->nextS32() % 3;
    } else {
      page = m_random->nextS32() % 2;
      if (page == m_iLastAdvice) ++page;
    }
  }
  m_iHelpIndex = page;
  m_iLastAdvice = page;
  // The monster number stays within the 26 kinds (setMonsterType).
  const String* lines = m_sAdvice[m_iMonsterType][page];
  m_actionUI->setHelpText(lines[0], lines[1], lines[2]);
}

void StateAction::initGameOverHelp() {
  if (m_actionUI != nullptr) {
    m_actionUI->setHelpText(m_sGameOverHelp[0], m_sGameOverHelp[1], m_sGameOverHelp[2]);
  }
}

void StateAction::setHelpText(IGraphicsBitmap* bitmap, int index, int row, String line1,
                              String line2, String line3, int r, int g, int b) {
  if (bitmap != nullptr) {
    const int top = row * 120;
    struct Line {
      const String& text;
      int y;
      bool white;
    };
    const Line lines[] = {
        {line1, top + 16, false}, {line2, top + 40, false}, {line3, top + 64, true}};
    for (const Line& line : lines) {
      int width = 0;
      int height = 0;
      // A shadow one pixel right of and below the line, then the line.
      bitmap->setColor(0, 0, 0, 255);
      bitmap->drawString(line.text, 9, line.y + 1, &width, &height);
      if (line.white) {
        bitmap->setColor(255, 255, 255, 255);
      } else {
        bitmap->setColor(r, g, b, 255);
      }
      bitmap->drawString(line.text, 8, line.y, &width, &height);
    }
  }
  // The page counts have 55 entries; another index writes nothing.
  if (index >= 0 && index < kHelpPageEntries) m_iHelpPageCount[index] = row;
}

bool StateAction::checkTrainingTouch() {
  TouchManager* touches = getTouchManager();
  if (touches == nullptr) return false;
  const int count = touches->getTouchLoggerCount();
  for (int i = 0; i < count; ++i) {
    TouchLogger* logger = touches->getTouchLogger(i);
    if (logger != nullptr && logger->getTouchFrame() == 1) return true;
  }
  return false;
}

bool StateAction::checkTrainingMessage() {
  if (m_iMessageState == 0) {
    // Taps are ignored for the first 30 frames.
    if (++m_iMessageFrame > 29) {
      m_iMessageState = 1;
      m_iMessageFrame = 0;
    }
    return false;
  }
  if (m_iMessageState != 1 || !checkTrainingTouch()) return false;
  const int lesson = m_actionUI != nullptr ? m_actionUI->m_iHelpLesson : -1;
  // A lesson outside the page counts has no further page.
  if (lesson >= 0 && lesson < kHelpPageEntries && m_actionUI != nullptr &&
      m_iHelpPageCount[lesson] > m_actionUI->m_iHelpPage) {
    ++m_actionUI->m_iHelpPage;
    return false;
  }
  m_iMessageFrame = 0;
  m_iMessageState = 0;
  return true;
}

bool StateAction::checkTrainingNext() {
  if (m_iMessageState == 0) {
    m_iMessageState = 1;
    m_iMessageFrame = 0;
    return false;
  }
  if (m_iMessageState != 1) return false;
  if (++m_iMessageFrame >= 5) {
    m_iMessageState = 0;
    m_iMessageFrame = 0;
    return true;
  }
  return false;
}

void StateAction::exeTraining() {
  SKActionUI* hud = m_actionUI;
  Player* own = localPlayer();
  if (hud == nullptr || own == nullptr) return;
  if (m_iLesson == -1) {
    if (hud->m_iGuard == 1 && hud->m_bGuard) {
      if (!m_bLessonGuard) m_bLessonGuardSeen = false;
      m_bLessonGuard = true;
    } else {
      m_iGuardFrame = 0;
      m_bLessonGuard = false;
    }
    if (m_bLose) {
      static const eTraining kLossLessons[] = {TRAINING_4, TRAINING_5, TRAINING_7};
      if (m_iContinueCount >= 0 && m_iContinueCount <= 2) {
        initTraining(kLossLessons[m_iContinueCount]);
      }
      m_bLessonPause = false;
    } else if (m_bClear) {
      // Nothing after a clear.
    } else if (m_bLessonGuard) {
      if (own->m_bGuardBroken != 0) {
        m_bLessonGuardSeen = true;
      } else if (!m_bLessonGuardSeen) {
        ++m_iGuardFrame;
      }
    } else if (own->getState() == kDamageState) {
      const int kind = own->getDamageType();
      if (kind == 2 && !m_bLessonDone[TRAINING_8]) initTraining(TRAINING_8);
      if (kind == 1 && !m_bLessonDone[TRAINING_0]) initTraining(TRAINING_0);
      if (kind == 0 && !m_bLessonDone[TRAINING_1]) initTraining(TRAINING_1);
    } else if (static_cast<double>(own->getHp()) <= 0.3 * static_cast<double>(own->getMaxHp()) &&
               !m_bLessonDone[TRAINING_9]) {
      initTraining(TRAINING_9);
    }
    return;
  }
  switch (m_iLesson) {
    case TRAINING_1:
      runLessonSequence(kShortLessonFrames, false);
      break;
    case TRAINING_4:
    case TRAINING_5:
    case TRAINING_7:
      runLessonSequence(kLessonFrames, true);
      break;
    default:
      runLessonSequence(kLessonFrames, false);
      break;
  }
}

// Phase 0 waits, 1 and 2 page the message, 3 the short pause after it; the
// lesson ends with the world running again.
void StateAction::runLessonSequence(int waitFrames, bool waitForHudFlag) {
  SKActionUI* hud = m_actionUI;
  auto showWindow = [&] {
    m_bLessonPause = true;
    hud->m_iHelpLesson = 0;
    hud->m_iHelpPage = 0;
    hud->m_bHelpPanel = true;
  };
  switch (m_iLessonPhase) {
    case 0:
      ++m_iLessonFrame;
      if ((!waitForHudFlag && m_iLessonFrame >= waitFrames) || hud->m_bLesson) {
        showWindow();
        m_iLessonPhase = 1;
        m_iLessonFrame = 0;
      }
      return;
    case 1:
      if (checkTrainingMessage()) {
        m_iLessonPhase = 2;
      } else if (++m_iLessonFrame >= waitFrames) {
        hud->m_bHelpPanel = true;
        m_iLessonPhase = 2;
      }
      return;
    case 2:
      if (checkTrainingMessage()) m_iLessonPhase = 3;
      return;
    case 3:
      if (!checkTrainingNext()) return;
      m_bLessonPause = false;
      hud->m_bHelpPanel = false;
      m_iLessonPhase = 4;
      if (m_iLesson >= 0 && m_iLesson < 10) m_bLessonDone[m_iLesson] = true;
      if (m_iLesson != TRAINING_4 && m_iLesson != TRAINING_5 && m_iLesson != TRAINING_7) {
        hud->m_bHint = true;
        hud->m_iHint = kHintValue;
      }
      m_iLesson = -1;
      return;
    default:
      return;  // the sequence has ended
  }
}

void StateAction::banItem() {
  for (ItemData* item : m_itemData) {
    if (item != nullptr) item->m_iCount = 0;
  }
  if (Player* own = localPlayer()) own->setHaveItem(false);
}
