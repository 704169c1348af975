// The result screen's frame: the trainer's wait, the taps on the cells and
// the two buttons, the save button, the pulsing save marker, the flashing
// doubled counts, the animations and the drawing.
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/input/TouchManager.h"
#include "menus/StateResultReward.h"
#include "town/DialogVeil.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kTrainerMaskStep = 63;
constexpr int kLeaveMaskStep = 51;
constexpr int kPulseFrames = 20;
constexpr float kPulseFade = 0.6f;
// Where the save button and its marker go once the replay is kept.
constexpr int kGoneX = 512;
// Both values lie past the edges of the 480 by 320 screen, so a picture moved there no longer
// shows.
constexpr int kGoneY = 512;

// One step of a doubled count's flash: red and blue fall by 25 and come
// back to full once they reach 9 or less.
void flashStep(ImageString* text) {
  if (text == nullptr) return;
  // From full the colours go 255, 230, 205 and so on down to 30; the next step would be 5, so they
  // jump back to 255, a cycle of ten calls. Green keeps its value.
  int red = text->m_iStrColorR - 25;
  int blue = text->m_iStrColorB - 25;
  if (red <= 9) red = 255;
  if (blue <= 9) blue = 255;
  text->setStrColor(red, text->m_iStrColorG, blue, 255);
}

void restart(Image* image) {
  if (image == nullptr) return;
  image->resetAnimation();
}

}  // namespace

void StateResultReward::run() {
  if (m_bTeacharWait) {
    TouchManager* touches = getTouchManager();
    if (touches != nullptr && touches->isTouchOnceInRect(0, 0, 480, 320)) {
      playMenuSE(MENU_SOUND_SELECT, false);
      // The count restarts at 1, not 0: at 0 CheckClickMenuButton would book the rewards a second
      // time for the button still decided. With the wait cleared, NextState is reached again once
      // the count has run up.
      m_iAnimationCount = 1;
      m_iMaskStep = kTrainerMaskStep;
      m_bTeacharWait = false;
      m_bTeacharLineHidden = true;
    }
  }
  StateMenuBase::run();
  runImages();
  if (m_pSaveMarker != nullptr) {
    // The marker swells around the save button as it fades.
    const int b = static_cast<int>(10.0f * m_pSaveMarker->m_fAlpha);
    // The centre stays at (455, 25) whatever b is. At alpha 1, b is 10 and the marker is 30 by 30
    // at (440, 10); at alpha 0.5, b is 5 and it is 40 by 40 at (435, 5).
    m_pSaveMarker->setDrawRect(430 + b, b, 2 * (25 - b), 2 * (25 - b));
  }
  if (m_eAnimationState == MENU_ANIMATION_START && m_iAnimationCount == 4) {
    playMenuSE(MENU_SOUND_16, false);
    // A dialog asked for in advance waits until the start animation reaches count 4. The request
    // is cleared at once, so it opens a single time.
    if (m_bOpenDialogRequest) {
      StartDialog(0);
      m_bOpenDialogRequest = false;
    }
  }
  if (m_bMaterialDrink || m_bMaterialDrinkStrong) flashDoubledCounts();
  if (m_pDialog != nullptr) {
    m_pDialog->motion();
    if (m_pDialog->m_bVisible) CheckClickDialogButton();
  }
  // This has to follow the swelling above, which sets the marker's rectangle anew each frame and
  // would bring it back onto the screen.
  if (PDM::m_iReplaySaveGameFlag != 0 && isSaveButtonOn()) {
    // A kept replay cannot be kept again.
    m_pOptButton->setDrawRect(kGoneX, kGoneY, 30, 30);
    if (m_pSaveMarker != nullptr) m_pSaveMarker->setDrawRect(kGoneX, kGoneY, 30, 30);
  }
}

void StateResultReward::runImages() {
  Image* const images[] = {
      m_pHeaderBand,    m_pQuestLabel,     m_pFirstDigit,     m_pSecondDigit,    m_pNumberPlate,
      m_pFocusFrame,    m_pRewardCaption,  m_pMoneyText,      m_pMaterialPlate,  m_pTeacharPicture,
      m_pTeacharWindow, m_pTeacharLine[0], m_pTeacharLine[1], m_pTeacharLine[2], m_pSaveMarker};
  for (Image* image : images) {
    if (image != nullptr) image->motion();
  }
}

// Either drink doubles the material counts, so the filled cells flash for both. The money is
// doubled by the strong drink alone, and its text flashes only then.
void StateResultReward::flashDoubledCounts() {
  const int cells = shownCellCount();
  for (int i = 0; i < cells; ++i) flashStep(getMenuButton(i));
  if (m_bMaterialDrinkStrong) flashStep(m_pMoneyText);
}

// Works in two parts: the first takes new taps, and only while the trainer is not waiting and the
// normal animation runs; the second carries a decided button through the end animation, frame by
// frame, up to NextState. An open dialog stops both.
void StateResultReward::CheckClickMenuButton() {
  if (isDialogShown()) return;
  if (!m_bTeacharWait && isNormalAnimation()) {
    const int cells = shownCellCount();
    for (int i = 0; i < cells; ++i) {
      if (!isClickOnceButton(i)) continue;
      playMenuSE(MENU_SOUND_SELECT, false);
      InformationSelect(i);
      break;
    }
    for (int i = kQuestSelectButton; i <= kNextQuestButton; ++i) {
      if (!isClickOnceButton(i)) continue;
      setButtonNextState(i);
      m_iSelectIndex = i;
      InformationSelect(i);
      setButtonNormalAnimation(i);
    }
  }
  // A decided button first switches the screen to its end animation. At count 0 the pictures are
  // sent off and the rewards booked, and from count kAnimationFrames on NextState is called.
  for (int j = kQuestSelectButton; j <= kNextQuestButton; ++j) {
    MenuButton* button = getMenuButton(j);
    if (button == nullptr || !button->IsDecideState()) continue;
    if (isNormalAnimation()) setAnimationState(MENU_ANIMATION_END);
    if (m_iAnimationCount == 0) {
      setButtonEndAnimation(j);
      NextTitle(j);
      NextSubTitle(j);
      setTitleEndAnimation();
      // The booking must come before NextState: that may advance the battle's monster number,
      // under which getReward stores the clears and best results, and its test for the extra
      // ending counts the extra clear stored here. It adds to the totals, so it must run once per
      // hunt.
      getReward();
      // A tutorial hunt fades out under the trainer's words instead.
      if (!PDM::m_bTutorialFlag && PDM::m_bFinishFirstTutorial) m_iMaskStep = kLeaveMaskStep;
    }
    if (m_iAnimationCount > kAnimationFrames - 1) NextState(j);
  }
  // A second step a frame: this screen's buttons animate at twice the pace.
  runMenuButton();
}

// A tap only opens the dialog; the replay is stored later, when SelectDialogItem gets the
// accepting answer. The marker is no longer drawn from here on, even if the answer is no.
void StateResultReward::CheckClickOptButton() {
  if (isDialogShown() || !isSaveButtonOn()) return;
  if (!isNormalAnimation() || !isClickOnceButton(m_pOptButton)) return;
  playMenuSE(MENU_SOUND_DECIDE, false);
  StartDialog(0);
  m_bSaveMarkerShown = false;
}

// ---- Animations ----

void StateResultReward::setButtonStartAnimation(int) {
  // The index is ignored: one call sets up all the filled cells and both buttons. Cells grow in
  // place, while the two buttons slide in from opposite sides.
  const int cells = shownCellCount();
  for (int i = 0; i < cells; ++i) {
    MenuButton* cell = getMenuButton(i);
    if (cell == nullptr) continue;
    cell->resetAnimation();
    cell->setMotionFade(Image::FADE_IN, 1.0f);
    cell->setMotionExpand(Image::EXPAND_SHRINK_IN, 1.0f);
    cell->setEffectMotionFade(Image::FADE_IN, 1.0f);
    cell->startAnimation(kAnimationFrames);
  }
  for (int i = kQuestSelectButton; i <= kNextQuestButton; ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    button->resetAnimation();
    button->setMotionSlide(
        i == kQuestSelectButton ? Image::SLIDE_EASE_IN_FROM_MINUS : Image::SLIDE_EASE_IN_FROM_PLUS,
        100, 0);
    button->setMotionFade(Image::FADE_IN, 1.0f);
    button->setEffectMotionFade(Image::FADE_IN, 1.0f);
    button->startAnimation(kAnimationFrames);
  }
  if (m_pFocusFrame != nullptr) {
    m_pFocusFrame->resetAnimation();
    m_pFocusFrame->setMotionFade(Image::FADE_IN, 1.0f);
    m_pFocusFrame->setMotionExpand(Image::EXPAND_SHRINK_IN, 1.0f);
    m_pFocusFrame->startAnimation(kAnimationFrames);
  }
  if (m_pMaterialPlate != nullptr) {
    m_pMaterialPlate->resetAnimation();
    m_pMaterialPlate->setMotionFade(Image::FADE_IN, 1.0f);
    m_pMaterialPlate->startAnimation(kAnimationFrames);
  }
  StartAnimationImage(m_pSaveMarker, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN,
                      kAnimationFrames);
}

// Starts the endless pulse of the focus frame and the save marker, 20 frames a round. The marker's
// alpha set by this fade is also what run() turns into its swelling.
void StateResultReward::setButtonNormalAnimation(int i) {
  StateMenuBase::setButtonNormalAnimation(i);
  for (Image* image : {static_cast<Image*>(m_pFocusFrame), m_pSaveMarker}) {
    if (image == nullptr) continue;
    restart(image);
    image->setMotionFade(Image::FADE_OUT, kPulseFade);
    image->setMotionLoop(true);
    image->startAnimation(kPulseFrames);
  }
}

// The counterpart to the pulse: the focus frame and material plate shrink and fade once, without a
// loop. The save marker is not handled here but leaves with the titles in setTitleEndAnimation.
void StateResultReward::setButtonEndAnimation(int i) {
  StateMenuBase::setButtonEndAnimation(i);
  for (Image* image : {static_cast<Image*>(m_pFocusFrame), static_cast<Image*>(m_pMaterialPlate)}) {
    if (image == nullptr) continue;
    restart(image);
    image->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
    image->setMotionFade(Image::FADE_OUT, 1.0f);
    image->startAnimation(kAnimationFrames);
  }
}

void StateResultReward::setTitleStartAnimation() { StateMenuBase::setTitleStartAnimation(); }

// Called in the same frame as setButtonEndAnimation and with the same length, so everything is
// gone together before the successor takes over. The header pictures leave to one side, the
// caption, money and marker to the other.
void StateResultReward::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  for (Image* image :
       {m_pHeaderBand, m_pQuestLabel, m_pFirstDigit, m_pSecondDigit, m_pNumberPlate}) {
    EndAnimationImage(image, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT, kAnimationFrames);
  }
  EndAnimationImage(m_pRewardCaption, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT,
                    kAnimationFrames);
  EndAnimationImage(m_pMoneyText, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT, kAnimationFrames);
  if (m_pInformation != nullptr) {
    restart(m_pInformation);
    m_pInformation->setMotionFade(Image::FADE_OUT, 1.0f);
    m_pInformation->startAnimation(kAnimationFrames);
  }
  EndAnimationImage(m_pSaveMarker, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT,
                    kAnimationFrames);
}

// ---- Drawing ----

void StateResultReward::setLabelsHidden(bool hidden) {
  // The flags are written both ways on every draw, so the labels return with the first frame after
  // the dialog closes.
  for (ImageString* label : {m_pRewardCaption, m_pMoneyText, m_pMaterialPlate, m_pTeacharLine[0],
                             m_pTeacharLine[1], m_pTeacharLine[2]}) {
    if (label != nullptr) label->m_bHidden = hidden;
  }
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    if (MenuButton* button = getMenuButton(i)) button->m_bTextHidden = hidden;
  }
}

// Draws from back to front, so the order of the calls decides what covers what. The labels must be
// hidden or shown before the first of them is drawn.
void StateResultReward::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  // The host draws its texts over every image: under the dialog the
  // screen's own labels stay out.
  const bool dialog = isDialogShown();
  setLabelsHidden(dialog);
  drawBackground();
  for (Image* image :
       {m_pHeaderBand, m_pQuestLabel, m_pFirstDigit, m_pSecondDigit, m_pNumberPlate}) {
    if (image != nullptr) image->draw();
  }
  if (m_pRewardCaption != nullptr) m_pRewardCaption->draw();
  if (m_pMoneyText != nullptr) m_pMoneyText->draw();
  drawMenuButton();
  if (m_pInformation != nullptr && m_sInformation.length() > 0) m_pInformation->draw();
  if (isSaveButtonOn()) m_pOptButton->draw();
  if (m_bSaveMarkerShown && m_pSaveMarker != nullptr) m_pSaveMarker->draw();
  if (m_pFocusFrame != nullptr) m_pFocusFrame->draw();
  if (m_pMaterialPlate != nullptr) m_pMaterialPlate->draw();
  if (m_pTeacharPicture != nullptr) m_pTeacharPicture->draw();
  if (m_pTeacharWindow != nullptr) m_pTeacharWindow->draw();
  // After the tap that ends the trainer's wait only the words go; the picture and window stay
  // under the fade.
  if (!m_bTeacharLineHidden) {
    for (ImageString* line : m_pTeacharLine) {
      if (line != nullptr) line->draw();
    }
  }
  if (dialog) {
    dialogveil::draw(graphics);
    m_pDialog->draw();
  }
  // The mask comes last so that the fade also covers the dialog and its veil.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}
