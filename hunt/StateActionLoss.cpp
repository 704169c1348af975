// The loss sequence of a hunt, frame by frame: the pause after the faint,
// the continue dialog with its YES and NO buttons (YES preselected: one tap
// continues, two taps on NO decline), the time-up picture, the failure stamp
// that waits for a free screen and then a touch, the fade to black and the
// hand-over; and the co-op loss mode that waits for the partner.
//
// Each step raises its frame counter before testing it, so a step that acts
// at 10 acts on its tenth frame.
#include "data/PlayerDataManager.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/MenuButton.h"

namespace {

// Loss steps.
enum LoseStep {
  kLoseWait = 0,
  kLoseDialogDue = 1,
  kLoseDialogIn = 2,
  kLoseDialog = 3,
  kLoseDeclined = 4,
  kLoseDialogOut = 5,
  kLoseStamp = 6,
  kLoseStampShown = 7,
  kLoseWaitFree = 8,
  kLoseWaitTouch = 9,
  kLoseFade = 10,
  kLoseHandOver = 11,
  kLoseDone = 12,
  // Outside the numbering because it is a side branch: it is entered instead of the dialog and
  // leads back to kLoseStamp.
  kLoseTimeUp = 100,
};

// The dialog's pictures: the window, the time-up picture, the two advice
// plates, the continues-left pictures (5 before any continue, 6 after).
constexpr int kDialogWindow = 0;
constexpr int kTimeUp = 1;
constexpr int kPlateA = 3;
constexpr int kPlateB = 4;
constexpr int kFirstContinue = 5;
constexpr int kLastContinue = 6;

constexpr int kFailureMusic = 27;
constexpr int kSelectSound = 30;
constexpr int kConfirmSound = 31;

void fadeOut(Image* image, int steps) { startFade(image, Image::FADE_OUT, steps); }

// Only the button's effect fades and loops; the button itself stays solid. Accepts null.
void pulse(MenuButton* button) {
  if (button == nullptr) return;
  button->resetAnimation();
  button->setEffectMotionFade(Image::FADE_OUT, 1.0f);
  button->setMotionLoop(true);
  button->startAnimation(40);
}

}  // namespace

// Handles one step per frame. The route is wait, dialog, stamp, touch, fade, hand-over; without a
// continue the dialog is skipped, and YES leaves the sequence by clearing m_bLose.
void StateAction::runLoseStep() {
  switch (m_iLoseStep) {
    case kLoseWait:
      ++m_iLoseCount;
      if (!isContinuePossible()) {
        // With no continue to offer, the stamp follows after 100 frames instead of a dialog.
        if (m_iLoseCount >= 100) {
          m_iLoseStep = kLoseStamp;
          m_iLoseCount = 0;
        }
      } else if (m_iLoseCount >= 10) {
        // At clock zero the time-up picture replaces the dialog, so a hunt lost to the clock gets
        // no offer to continue.
        m_iLoseStep = isClockAtZero() ? kLoseTimeUp : kLoseDialogDue;
        if (m_iLoseStep == kLoseTimeUp) showTimeUp();
        m_iLoseCount = 0;
      }
      return;
    case kLoseDialogDue:
      if (++m_iLoseCount >= 50) {
        openContinueDialog();
        m_iLoseStep = kLoseDialogIn;
        m_iLoseCount = 0;
      }
      return;
    case kLoseDialogIn:
      // Five frames match the length of the slide-in started by openContinueDialog. Pulsing
      // earlier would reset that animation halfway.
      if (++m_iLoseCount >= 5) {
        pulse(m_yesButton);
        pulse(m_noButton);
        if (m_yesButton != nullptr) m_yesButton->setSelectState();
        if (m_noButton != nullptr) m_noButton->setNormalState();
        if (Image* left = m_images[m_iContinueCount == 0 ? kFirstContinue : kLastContinue]) {
          left->resetAnimation();
          left->setMotionFade(Image::FADE_OUT, 1.0f);
          left->setMotionLoop(true);
          left->startAnimation(20);
        }
        m_iLoseStep = kLoseDialog;  // the counter runs on
      }
      return;
    case kLoseDialog:
      // NO is asked first, and YES only if NO was not confirmed. A tap that merely selects NO
      // returns 0, so the step stays here.
      if (checkTouch_button(1) == 1) {
        m_iLoseCount = 0;
        m_iLoseStep = kLoseDeclined;
        if (m_actionUI != nullptr) {
          m_actionUI->m_bContinueDialog = false;
          m_actionUI->m_bContinueOffer = false;
        }
      } else if (checkTouch_button(0) == 1) {
        // The revival follows in this frame, after the music.
        m_bRevive = true;
        m_bLose = false;
        m_iPenalty += 4;
        if (m_actionUI != nullptr) m_actionUI->m_bContinueDialog = false;
        // Hidden at once because confirmButton fades only the window on YES; the pictures would
        // otherwise stay over the running hunt.
        for (int k : {kFirstContinue, kLastContinue, kPlateA, kPlateB}) m_bShowImage[k] = false;
      }
      return;
    case kLoseDeclined:
      // Waits out the 20-step fade that confirmButton started before the images and buttons are
      // switched off.
      if (++m_iLoseCount >= 20) {
        m_iLoseStep = kLoseDialogOut;
        m_bShowYesButton = false;
        m_bShowNoButton = false;
        for (int k : {kDialogWindow, kFirstContinue, kLastContinue, kPlateA, kPlateB}) {
          m_bShowImage[k] = false;
        }
        m_iLoseCount = 0;
      }
      return;
    case kLoseDialogOut:
      // The counter is not cleared here because kLoseStamp does it.
      if (++m_iLoseCount >= 20) m_iLoseStep = kLoseStamp;
      return;
    case kLoseStamp:
      if (m_actionUI != nullptr) m_actionUI->showStamp(SKActionUI::STAMP_FAILED, -1);
      m_iLoseStep = kLoseStampShown;
      m_iLoseCount = 0;
      return;
    case kLoseStampShown:
      if (++m_iLoseCount > 60) m_iLoseStep = kLoseWaitFree;
      return;
    case kLoseWaitFree:
      // A finger still down from the fight does not end the hunt.
      if (!checkTouchScreen()) m_iLoseStep = kLoseWaitTouch;
      return;
    case kLoseWaitTouch:
      if (checkTouchScreen()) {
        // Fades to black; the next step waits for the fade mode to return to 0.
        if (m_actionUI != nullptr) m_actionUI->startFade(Fade::eModeRising, 0, 0, 0, 10);
        m_iLoseStep = kLoseFade;
      }
      return;
    case kLoseFade:
      // Without a HUD there is no fade to wait for, so the sequence goes straight on.
      if (m_actionUI == nullptr || m_actionUI->getFadeMode() == 0) {
        m_iLoseStep = kLoseHandOver;
        if (m_soundManager != nullptr) m_soundManager->stopBGM();
        release();
        m_iLoseCount = 0;
      }
      return;
    case kLoseHandOver:
      // Leaves ten frames between release() and the hand-over.
      if (++m_iLoseCount > 9) {
        handOverLoss();
        m_iLoseStep = kLoseDone;
      }
      return;
    case kLoseTimeUp:
      // The picture stands for 80 frames, then fades over 8 steps while the stamp is already
      // coming up.
      if (++m_iLoseCount > 79) {
        m_iLoseStep = kLoseStamp;
        m_iLoseCount = 0;
        fadeOut(m_images[kTimeUp], 8);
      }
      return;
    default:
      return;  // step 12: the state is being replaced
  }
}

// Shared by the single and the co-op loss; whoever calls it sets the step to kLoseTimeUp.
void StateAction::showTimeUp() {
  m_bShowImage[kTimeUp] = true;
  if (Image* image = m_images[kTimeUp]) {
    image->resetAnimation();
    image->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
    image->startAnimation(5);
  }
}

// Shows the dialog and starts its animations. Taps count only from kLoseDialog on, after the
// slide-in has ended.
void StateAction::openContinueDialog() {
  initContinueHelp();
  if (SKActionUI* hud = m_actionUI) {
    hud->m_iHelpLesson = 0;
    hud->m_iHelpPage = 0;
    hud->m_bContinueDialog = true;
  }
  m_bShowYesButton = true;
  m_bShowNoButton = true;
  m_bShowImage[kDialogWindow] = true;
  for (int k : {kPlateA, kPlateB, kFirstContinue, kLastContinue}) {
    if (m_images[k] == nullptr) continue;
    m_images[k]->resetAnimation();
    m_images[k]->startAnimation(8);
  }
  // The plates and continues-left pictures appear only outside the tutorial. Before the first
  // continue images 5 and 6 are both shown, afterwards only image 6, so the plate at image 5's
  // place shows uncovered.
  if (!PlayerDataManager::m_bTutorialFlag && PlayerDataManager::m_bFinishFirstTutorial) {
    for (int k : {kLastContinue, kPlateA, kPlateB}) m_bShowImage[k] = true;
    if (m_iContinueCount == 0) m_bShowImage[kFirstContinue] = true;
  }
  struct Slide {
    MenuButton* button;
    Image::eImageMotionSlide from;
  };
  // The two buttons come in from opposite sides and both start unselected; YES gets its selection
  // in kLoseDialogIn.
  for (const Slide& slide : {Slide{m_noButton, Image::SLIDE_IN_FROM_PLUS},
                             Slide{m_yesButton, Image::SLIDE_IN_FROM_MINUS}}) {
    if (slide.button == nullptr) continue;
    slide.button->setNormalState();
    slide.button->resetAnimation();
    slide.button->setMotionSlide(slide.from, 100, 0);
    slide.button->setMotionFade(Image::FADE_IN, 1.0f);
    slide.button->startAnimation(5);
  }
  if (Image* window = m_images[kDialogWindow]) {
    window->resetAnimation();
    window->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
    window->startAnimation(5);
  }
}

// Returns 1 when the tap confirms, 0 when it only selects, and -1 for a hidden button, no new tap
// or a tap elsewhere. 0 means YES, any other number NO.
int StateAction::checkTouch_button(int button) {
  const bool yes = button == 0;
  MenuButton* self = yes ? m_yesButton : m_noButton;
  MenuButton* other = yes ? m_noButton : m_yesButton;
  if (!(yes ? m_bShowYesButton : m_bShowNoButton) || self == nullptr) return -1;
  // The frame's widget step moves it once more.
  self->motion();
  TouchManager* touches = getTouchManager();
  ITouchPoint* point = touches != nullptr ? touches->getEnableTouchPoint(0) : nullptr;
  if (point == nullptr || !point->isTouchOnce()) return -1;
  const Vector3D* at = point->getCurrentPoint();
  const float scale = static_cast<float>(m_iScale);
  // The button's touch area is in layout units and the touch in screen units, hence the scale. At
  // scale 2, a left edge of 100 and a width of 60 cover 200 to 320, both edges included.
  const float left = static_cast<float>(self->getTouchX()) * scale;
  const float right = static_cast<float>(self->getTouchX() + self->getTouchW()) * scale;
  const float top = static_cast<float>(self->getTouchY()) * scale;
  const float bottom = static_cast<float>(self->getTouchY() + self->getTouchH()) * scale;
  if (at == nullptr || at->x < left || at->x > right || at->y < top || at->y > bottom) return -1;
  // Tested before the normal state, so the tap that selects a button cannot confirm it as well;
  // that takes a second one.
  if (self->IsSelectState()) {
    confirmButton(self, other, yes);
    if (m_soundManager != nullptr) m_soundManager->play(kConfirmSound, false, 0);
    return 1;
  }
  if (self->IsNormalState()) {
    selectButton(self, other);
    if (m_soundManager != nullptr) m_soundManager->play(kSelectSound, false, 0);
    return 0;
  }
  return -1;
}

// The 20 steps match the 20 frames kLoseDeclined waits. On NO the continue pictures and plates
// fade with the window; on YES kLoseDialog has them hidden.
void StateAction::confirmButton(MenuButton* confirmed, MenuButton* other, bool yes) {
  confirmed->resetAnimation();
  confirmed->setMotionExpand(Image::EXPAND_GROW_OUT, 0.2f);
  confirmed->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
  confirmed->setEffectMotionFade(Image::FADE_OUT, 1.0f);
  confirmed->setMotionFade(Image::FADE_OUT, 1.0f);
  confirmed->startAnimation(20);
  if (other != nullptr) {
    other->resetAnimation();
    other->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
    other->setMotionFade(Image::FADE_OUT, 1.0f);
    other->startAnimation(20);
  }
  if (yes) {
    fadeOut(m_images[kDialogWindow], 20);
    return;
  }
  for (int k : {kDialogWindow, kFirstContinue, kLastContinue, kPlateA, kPlateB}) {
    fadeOut(m_images[k], 20);
  }
}

// Keeps one button selected at a time, so a tap on the other one moves the selection instead of
// confirming.
void StateAction::selectButton(MenuButton* selected, MenuButton* other) {
  pulse(selected);
  selected->setSelectState();
  if (other != nullptr) other->setNormalState();
}

// Knows only two steps: kLoseWait watches the hunters and kLoseDialogDue serves as a plain delay,
// since co-op opens no dialog. The steps after them belong to runLoseStep.
void StateAction::runTeamLoseStep() {
  if (m_iLoseStep == kLoseWait) {
    bool partnerHunts = false;
    for (Player* player : m_players) {
      // One visible hunter with health and time left is enough to keep the hunt going, and a clear
      // also rules out the loss.
      if (player != nullptr && player->isVisible() && player->getHp() != 0 &&
          player->m_bTimeOver == 0) {
        partnerHunts = true;
      }
    }
    if (partnerHunts || m_bClear) return;
    bool timeOver = false;
    for (Player* player : m_players) {
      if (player != nullptr && player->m_bTimeOver != 0) timeOver = true;
    }
    // One hunter out of time is enough for the time-up picture. m_bTeamLose is cleared at once
    // here, as the picture's frames are counted in runLoseStep.
    if (timeOver) {
      showTimeUp();
      m_iLoseStep = kLoseTimeUp;
      m_iLoseCount = 0;
      m_bTeamLose = false;
    } else {
      m_iLoseStep = kLoseDialogDue;
    }
    // Reached once, on the frame the loss is settled, because the step has already left kLoseWait.
    if (m_monster != nullptr) m_monster->m_bNoDamage = 1;
    if (m_actionUI != nullptr) m_actionUI->m_bTeamFail = true;
    playSound(kFailureMusic, true);
    return;
  }
  // Counted from 0, this passes on the 120th frame and moves to the stamp.
  if (m_iLoseStep == kLoseDialogDue && ++m_iLoseCount > 119) {
    m_bTeamLose = false;
    m_iLoseStep = kLoseStamp;
  }
}
