// The quest preparation's frame: the one-tap buttons, the 34-frame
// departure, the drawing in its order, the white flash and the animations.
#include <initializer_list>

#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMissionReady.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

constexpr int kSlideDistance = 100;
constexpr float kGlowPulseFade = 0.6f;
constexpr float kChosenGrowth = 0.2f;

}  // namespace

void StateMissionReady::run() {
  StateMenuBase::run();
  runImages();
}

// Everything moves on each frame whether it is shown or not; draw() alone decides what is visible.
// The monster's name and the panels are hidden until the departure.
void StateMissionReady::runImages() {
  for (Image* image : {m_pBackground, m_pHeaderBar, m_pMonsterName, m_pMonsterPicture}) {
    if (image != nullptr) image->motion();
  }
  runHeader();
  runSupplyRows();
  for (Image* panel : m_pPanel) {
    if (panel != nullptr) panel->motion();
  }
}

void StateMissionReady::runHeader() {
  for (Image* image : {m_pQuestLabel, m_pFirstDigit, m_pSecondDigit}) {
    if (image != nullptr) image->motion();
  }
}

void StateMissionReady::runSupplyRows() {
  if (m_pSupplyCaption != nullptr) m_pSupplyCaption->motion();
  for (int i = 0; i < kSupplySlots; ++i) {
    // The cast gives the braced list one element type. Without it the ImageString pointer and the
    // Image pointers would not deduce to a single initializer list.
    for (Image* image : {static_cast<Image*>(m_pSupplyName[i]), m_pSupplyTens[i], m_pSupplyUnits[i],
                         m_pSupplyPlate[i], m_pSupplyIcon[i]}) {
      if (image != nullptr) image->motion();
    }
  }
}

// The index does not choose a button here, it only picks the information. An index out of range
// leaves the buttons as they are.
void StateMissionReady::SetSelectIndex(int i) {
  if (i < 0 || i >= kButtonCount) return;
  for (int k = 0; k < buttonCount(); ++k) {
    if (MenuButton* button = getMenuButton(k)) button->setSelectState();
  }
  InformationSelect(i);
}

// The sound follows the state the button is in now, so the state must be changed before this is
// called. Depart is left out because its tap starts music in CheckClickMenuButton() instead.
void StateMissionReady::playSoundSelectItem(int i) {
  MenuButton* button = getMenuButton(i);
  if (button == nullptr) return;
  if (button->IsSelectState()) {
    playMenuSE(MENU_SOUND_SELECT, false);
  } else if (button->IsDecideState() && i != READY_BUTTON_DEPART) {
    playMenuSE(MENU_SOUND_DECIDE, false);
  }
}

// Two passes: the first turns a tap into a decided button, the second drives that button's leaving
// on this and the following frames. The one-time work is tied to animation count 0, and
// NextState() follows when the count reaches the limit, 34 for Depart and kAnimationFrames for the
// others.
void StateMissionReady::CheckClickMenuButton() {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    // Taps count only in the NORMAL state, so no second button can be decided while one is
    // leaving. The break allows one tap per frame.
    if (isClickOnceButton(i) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
      setButtonNextState(i);
      InformationSelect(i);
      setButtonNormalAnimation(i);
      break;
    }
  }
  for (int j = 0; j < count; ++j) {
    MenuButton* button = getMenuButton(j);
    if (button == nullptr || !button->IsDecideState()) continue;
    // The change is made only from NORMAL; made on every frame, it would keep restarting the end
    // animation.
    if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
    if (j == READY_BUTTON_DEPART) {
      // Done once, since a repeat would set the flash back to full and restart the slides. The
      // title's end animation is not used here because the background and the monster's picture
      // must stay on screen for the reveal.
      if (m_iAnimationCount == 0) {
        setButtonEndAnimation(j);
        showMonsterData();
        playMenuBGM(MENU_SOUND_MUSIC_0, false);
      }
      // True from count 34 on, as the comparison is with 33.
      if (m_iAnimationCount > kDepartureFrames - 1) NextState(j);
      continue;
    }
    if (m_iAnimationCount == 0) {
      setButtonEndAnimation(j);
      NextTitle(j);
      NextSubTitle(j);
      setTitleEndAnimation();
    }
    if (m_iAnimationCount > kAnimationFrames - 1) NextState(j);
  }
}

// ---- Drawing ----

void StateMissionReady::draw() {
  // Later calls paint over earlier ones, so the order matters: the panels cover the supply rows,
  // the buttons cover the panels, and the mask comes last so that the flash whitens the whole
  // picture.
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBackground();
  for (Image* image : {m_pBackground, m_pHeaderBar, m_pMonsterPicture}) {
    if (image != nullptr) image->draw();
  }
  if (m_bRetEnable && m_pRetButton != nullptr) m_pRetButton->draw();
  drawHeader();
  // Until the departure the monster is only a silhouette, so its name stays hidden with it.
  if (m_bDeparted && m_pMonsterName != nullptr) m_pMonsterName->draw();
  drawSupplyRows();
  if (m_bDeparted) {
    for (Image* panel : m_pPanel) {
      if (panel != nullptr) panel->draw();
    }
  }
  drawMenuButton();
  drawMask(255, 255, 255);
  graphics->drawEnd();
}

void StateMissionReady::drawHeader() {
  for (Image* image : {m_pQuestLabel, m_pFirstDigit, m_pSecondDigit}) {
    if (image != nullptr) image->draw();
  }
}

void StateMissionReady::drawSupplyRows() {
  if (m_pSupplyCaption != nullptr) m_pSupplyCaption->draw();
  for (int i = 0; i < kSupplySlots; ++i) {
    // An unused slot draws none of its images. Item id 0 is a real item, so only negative ids are
    // skipped.
    if (m_iSupplyItem[i] < 0 || m_iSupplyCount[i] <= 0) continue;
    if (m_pSupplyPlate[i] != nullptr) m_pSupplyPlate[i]->draw();
    // The name through its own draw, which hands its text to the host.
    if (m_pSupplyName[i] != nullptr) m_pSupplyName[i]->draw();
    for (Image* image : {m_pSupplyIcon[i], m_pSupplyTens[i], m_pSupplyUnits[i]}) {
      if (image != nullptr) image->draw();
    }
  }
}

void StateMissionReady::drawMask(int r, int g, int b) {
  // Comes before the early return, so it also runs on frames without a mask.
  drawDebug();
  if (m_iMaskStep == 0 || m_eAnimationState == MENU_ANIMATION_NORMAL) return;
  // The step is taken before drawing, so a flash set to 255 with step 25 is first drawn at 230,
  // then 205, down to 5 on the tenth frame and 0 on the eleventh.
  m_iMaskAlpha -= m_iMaskStep;
  // Without this limit the eleventh step would give -20, which the cast to unsigned char turns
  // into 236, a nearly opaque flash. The upper limit does the same for a negative step.
  if (m_iMaskAlpha < 0) m_iMaskAlpha = 0;
  if (m_iMaskAlpha > 255) m_iMaskAlpha = 255;
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->setColorRGBA(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                         static_cast<unsigned char>(b), static_cast<unsigned char>(m_iMaskAlpha));
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  graphics->fillRect(0, 0, 480, 320);
}

// ---- Animations ----

void StateMissionReady::startImage(Image* image, Image::eImageMotionSlide slide,
                                   Image::eImageMotionFade fade) {
  // Every image started here shares the length used for the buttons, so the whole screen arrives
  // and leaves together.
  StartAnimationImage(image, slide, fade, kAnimationFrames);
}

// The index is ignored, as all buttons come in together. Depart enters from the opposite side to
// the other two.
void StateMissionReady::setButtonStartAnimation(int) {
  for (int i = 0; i < buttonCount(); ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    button->resetAnimation();
    button->setMotionSlide(
        i == READY_BUTTON_DEPART ? Image::SLIDE_EASE_IN_FROM_PLUS : Image::SLIDE_EASE_IN_FROM_MINUS,
        kSlideDistance, 0);
    button->setMotionFade(Image::FADE_IN, 1.0f);
    button->setEffectMotionFade(Image::FADE_IN, 1.0f);
    button->startAnimation(kAnimationFrames);
  }
}

void StateMissionReady::setButtonNormalAnimation(int) {
  // Every button stands selected: all of them pulse.
  for (int i = 0; i < buttonCount(); ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    button->resetAnimation();
    startGlowPulse(button, kGlowPulseFade);
  }
}

// All buttons leave at once; only the chosen one is flagged to grow while it goes.
void StateMissionReady::setButtonEndAnimation(int i) {
  for (int k = 0; k < buttonCount(); ++k) {
    startButtonLeaving(getMenuButton(k), k == i, kChosenGrowth, kAnimationFrames);
  }
}

// The header images use the plus side both ways, while the bar behind them uses the minus side.
void StateMissionReady::startHeaderAnimation(bool in) {
  for (Image* image : {m_pQuestLabel, m_pFirstDigit, m_pSecondDigit}) {
    startImage(image, in ? Image::SLIDE_EASE_IN_FROM_PLUS : Image::SLIDE_EASE_OUT_TO_PLUS,
               in ? Image::FADE_IN : Image::FADE_OUT);
  }
}

// The monster's name is not started here, because it is not drawn before the departure.
void StateMissionReady::setTitleStartAnimation() {
  startImage(m_pBackground, Image::SLIDE_NONE, Image::FADE_IN);
  startImage(m_pHeaderBar, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  startHeaderAnimation(true);
  startImage(m_pMonsterPicture, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
  if (m_bRetEnable) startImage(m_pRetButton, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  setProvisionItemStartAnimation();
}

void StateMissionReady::setTitleEndAnimation() {
  startImage(m_pBackground, Image::SLIDE_NONE, Image::FADE_OUT);
  startImage(m_pHeaderBar, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  startHeaderAnimation(false);
  startImage(m_pMonsterName, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
  startImage(m_pMonsterPicture, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
  if (m_bRetEnable) startImage(m_pRetButton, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  setProvisionItemEndAnimation();
}

// All three slots are started, also the empty ones; drawSupplyRows() leaves those out.
void StateMissionReady::setProvisionItemStartAnimation() {
  startImage(m_pSupplyCaption, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  for (int i = 0; i < kSupplySlots; ++i) {
    for (Image* image : {static_cast<Image*>(m_pSupplyName[i]), m_pSupplyTens[i], m_pSupplyUnits[i],
                         m_pSupplyPlate[i], m_pSupplyIcon[i]}) {
      startImage(image, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
    }
  }
}

// Called for an ordinary exit and from showMonsterData(), so the supplies clear the screen in both
// cases.
void StateMissionReady::setProvisionItemEndAnimation() {
  startImage(m_pSupplyCaption, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  for (int i = 0; i < kSupplySlots; ++i) {
    for (Image* image : {static_cast<Image*>(m_pSupplyName[i]), m_pSupplyTens[i], m_pSupplyUnits[i],
                         m_pSupplyPlate[i], m_pSupplyIcon[i]}) {
      startImage(image, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
    }
  }
}
