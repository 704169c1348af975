// The menu base's animations: the buttons and the title plates coming in,
// the selected button's pulsing glow, and everything going out after a
// decision.
#include "menus/base/StateMenuBase.h"

#include "ui/ImageMotion.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

constexpr int kSlideDistance = 100;
constexpr float kGlowPulseFade = 0.6f;
constexpr int kArrowSwayDistance = 8;
constexpr int kArrowSwayFrames = 7;
constexpr float kChosenGrowth = 0.16f;

}  // namespace

void StateMenuBase::StartAnimationImage(Image* image, Image::eImageMotionSlide slide,
                                        Image::eImageMotionFade fade, int n) {
  startSlideFade(image, slide, kSlideDistance, fade, n);
}

// Leaving differs from entering only in the slide and fade the caller passes, so a screen that
// overrides StartAnimationImage changes both.
void StateMenuBase::EndAnimationImage(Image* image, Image::eImageMotionSlide slide,
                                      Image::eImageMotionFade fade, int n) {
  StartAnimationImage(image, slide, fade, n);
}

// The index is ignored: every button comes in, whatever is selected. The slide lasts the same five
// frames that runAnimation counts before it switches to the normal state.
void StateMenuBase::setButtonStartAnimation(int) {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    MenuButton* button = m_ppMenuButton[i];
    if (button == nullptr) continue;
    button->resetAnimation();
    // Odd buttons come in from the right, even ones from the left.
    button->setMotionSlide(
        i % 2 != 0 ? Image::SLIDE_EASE_IN_FROM_PLUS : Image::SLIDE_EASE_IN_FROM_MINUS,
        kSlideDistance, 0);
    button->setMotionFade(Image::FADE_IN, 1.0f);
    // The effect has a fade of its own, so it gets the same one to come in with its button.
    button->setEffectMotionFade(Image::FADE_IN, 1.0f);
    button->startAnimation(kAnimationFrames);
  }
}

// Runs on the switch to normal and again after each accepted tap on a menu button. All buttons are
// reset and only button i gets the pulse, so the glow leaves the button that had it before; an
// index outside the buttons, such as -1, lights none.
void StateMenuBase::setButtonNormalAnimation(int i) {
  const int count = buttonCount();
  for (int k = 0; k < count; ++k) {
    MenuButton* button = m_ppMenuButton[k];
    if (button == nullptr) continue;
    button->resetAnimation();
    if (k != i) continue;
    startGlowPulse(button, kGlowPulseFade);
  }
  // The arrows sway outwards.
  NormalButton* const arrows[2] = {m_pSwitchL, m_pSwitchR};
  const Image::eImageMotionSlide sway[2] = {Image::SLIDE_OUT_TO_MINUS, Image::SLIDE_OUT_TO_PLUS};
  for (int side = 0; side < 2; ++side) {
    if (arrows[side] == nullptr) continue;
    arrows[side]->resetAnimation();
    arrows[side]->setMotionSlide(sway[side], kArrowSwayDistance, 0);
    // The sway repeats until another animation replaces it, and selecting a button starts it
    // afresh.
    arrows[side]->setMotionLoop(true);
    arrows[side]->startAnimation(kArrowSwayFrames);
  }
}

// Button i leaves as the chosen one, the rest as not chosen. The return button and the arrows pass
// -1, which matches no index, so no button is singled out.
void StateMenuBase::setButtonEndAnimation(int i) {
  const int count = buttonCount();
  for (int k = 0; k < count; ++k) {
    startButtonLeaving(m_ppMenuButton[k], k == i, kChosenGrowth, kAnimationFrames);
  }
  NormalButton* const arrows[2] = {m_pSwitchL, m_pSwitchR};
  for (NormalButton* arrow : arrows) {
    if (arrow == nullptr) continue;
    arrow->resetAnimation();
    // The arrows only fade here. After an arrow tap that is their whole exit; after a menu or
    // return decision setTitleEndAnimation follows and starts them again with a slide as well.
    arrow->setMotionFade(Image::FADE_OUT, 1.0f);
    arrow->startAnimation(kAnimationFrames);
  }
}

void StateMenuBase::setTitleStartAnimation() {
  // The plates appear in place.
  if (m_pTitle != nullptr && m_sTitle.length() > 0) m_pTitle->resetAnimation();
  if (m_pSubTitle != nullptr && m_sSubTitle.length() > 0) m_pSubTitle->resetAnimation();
  if (m_pNextTitle != nullptr && m_sNextTitle.length() > 0) m_pNextTitle->resetAnimation();
  if (m_pNextSubTitle != nullptr && m_sNextSubTitle.length() > 0) {
    m_pNextSubTitle->resetAnimation();
  }
  if (m_bOptEnable) {
    StartAnimationImage(m_pOptButton, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN,
                        kAnimationFrames);
  }
  if (m_bRetEnable) {
    StartAnimationImage(m_pRetButton, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN,
                        kAnimationFrames);
  }
  // The arrows have no entrance: they rest until setButtonNormalAnimation starts their sway.
  if (m_pSwitchL != nullptr) m_pSwitchL->resetAnimation();
  if (m_pSwitchR != nullptr) m_pSwitchR->resetAnimation();
}

void StateMenuBase::setTitleNormalAnimation() {}

// The current texts go out to the right while the next ones come in from the left. The next texts
// are tested here, so NextTitle and NextSubTitle must have set them before this call.
void StateMenuBase::setTitleEndAnimation() {
  if (m_sTitle.length() > 0) {
    EndAnimationImage(m_pTitle, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT, kAnimationFrames);
  }
  if (m_sSubTitle.length() > 0) {
    EndAnimationImage(m_pSubTitle, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT,
                      kAnimationFrames);
  }
  if (m_sNextTitle.length() > 0) {
    StartAnimationImage(m_pNextTitle, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN,
                        kAnimationFrames);
  }
  if (m_sNextSubTitle.length() > 0) {
    StartAnimationImage(m_pNextSubTitle, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN,
                        kAnimationFrames);
  }
  if (m_bOptEnable) {
    EndAnimationImage(m_pOptButton, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT,
                      kAnimationFrames);
  }
  EndAnimationImage(m_pSwitchL, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT, kAnimationFrames);
  EndAnimationImage(m_pSwitchR, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT, kAnimationFrames);
  if (m_bRetEnable) {
    EndAnimationImage(m_pRetButton, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT,
                      kAnimationFrames);
  }
}
