// The menu base's frame: the animation clock, the input of the menu, return,
// option and arrow buttons, and the drawing of the background, widgets and
// fade mask.
#include "menus/base/StateMenuBase.h"

#include "engine/graphics/GraphicsMC.h"
#include "engine/input/TouchManager.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

// The counter goes back to 0 past this, so it never overflows.
constexpr int32_t kCounterWrap = 100000000;

}  // namespace

// The clock goes first, so the frame that enters the normal state already takes taps. A decision
// moves the clock to the end state, so the checks after it refuse taps in that frame: return comes
// before option, then the menu buttons, then the arrows. runMenuButton is last, so a button
// animation started by a tap makes its first step in the same frame.
void StateMenuBase::run() {
  runAnimation();
  runBase();
  CheckClickRetButton();
  CheckClickOptButton();
  CheckClickMenuButton();
  CheckClickLRButton();
  runMenuButton();
}

void StateMenuBase::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// ---- The clock ----

void StateMenuBase::runAnimation() {
  // The counter reads 0 to 4 in the first five frames, while the start animations play; the sixth
  // finds 5, which is past kAnimationFrames - 1, and switches to normal.
  if (m_eAnimationState == MENU_ANIMATION_START) {
    if (m_iAnimationCount == 0) {
      setButtonStartAnimation(-1);
      setTitleStartAnimation();
    }
    if (m_iAnimationCount > kAnimationFrames - 1) {
      setAnimationState(MENU_ANIMATION_NORMAL);
      setButtonNormalAnimation(m_iSelectIndex);
      setTitleNormalAnimation();
    }
  }
  AnimationCount();
}

// The counter stands still in the normal state. In the end state it moves on before the checks
// run, so they see 0 in the frame of the decision and 1 in the next.
void StateMenuBase::AnimationCount() {
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) return;
  ++m_iAnimationCount;
  if (m_iAnimationCount > kCounterWrap) m_iAnimationCount = 0;
}

// Always restarts the counter, since the checks start the end animations at 0 and call their hooks
// past 4. Setting the current state again replays it from its first frame.
void StateMenuBase::setAnimationState(eMenuAnimation state) {
  m_eAnimationState = state;
  m_iAnimationCount = 0;
}

void StateMenuBase::runBase() {
  // The next texts move only while the screen is leaving.
  if (m_eAnimationState == MENU_ANIMATION_END) {
    if (m_pNextSubTitle != nullptr && m_sNextSubTitle.length() > 0) m_pNextSubTitle->motion();
    if (m_pNextTitle != nullptr && m_sNextTitle.length() > 0) m_pNextTitle->motion();
  }
  if (m_pSubTitle != nullptr && m_sSubTitle.length() > 0) m_pSubTitle->motion();
  if (m_pTitle != nullptr && m_sTitle.length() > 0) m_pTitle->motion();
  if (m_pInformation != nullptr && m_sInformation.length() > 0) m_pInformation->motion();
  if (m_bOptEnable && m_pOptButton != nullptr) m_pOptButton->motion();
  if (m_bRetEnable && m_pRetButton != nullptr) m_pRetButton->motion();
}

void StateMenuBase::runMenuButton() {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    if (MenuButton* button = m_ppMenuButton[i]) button->motion();
  }
}

// ---- Touches ----

bool StateMenuBase::isClickButton(NormalButton* button) {
  TouchManager* touches = getTouchManager();
  return button != nullptr && touches != nullptr &&
         touches->isTouchInRect(button->getTouchX(), button->getTouchY(), button->getTouchW(),
                                button->getTouchH());
}

bool StateMenuBase::isClickOnceButton(NormalButton* button) {
  TouchManager* touches = getTouchManager();
  return button != nullptr && touches != nullptr &&
         touches->isTouchOnceInRect(button->getTouchX(), button->getTouchY(), button->getTouchW(),
                                    button->getTouchH());
}

bool StateMenuBase::isReleaseButton(NormalButton* button) {
  TouchManager* touches = getTouchManager();
  return button != nullptr && touches != nullptr &&
         touches->isReleaseOnceInRect(button->getTouchX(), button->getTouchY(), button->getTouchW(),
                                      button->getTouchH());
}

// The index forms go through the button forms, so an override of a button form also changes the
// tests by index.
bool StateMenuBase::isClickButton(int i) { return isClickButton(getMenuButton(i)); }

bool StateMenuBase::isClickOnceButton(int i) { return isClickOnceButton(getMenuButton(i)); }

bool StateMenuBase::isReleaseButton(int i) { return isReleaseButton(getMenuButton(i)); }

// The first loop turns a new tap into a button state; the second follows a decided button through
// the end animation, frame after frame, without needing the touch any more.
void StateMenuBase::CheckClickMenuButton() {
  const int count = buttonCount();
  // The lowest touched index wins.
  for (int i = 0; i < count; ++i) {
    if (isClickOnceButton(i) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
      setButtonNextState(i);
      m_iSelectIndex = i;
      InformationSelect(i);
      setButtonNormalAnimation(i);
      break;
    }
  }
  for (int j = 0; j < count; ++j) {
    MenuButton* button = m_ppMenuButton[j];
    if (button == nullptr || !button->IsDecideState()) continue;
    if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
    // The hooks come before setTitleEndAnimation because it only brings in next texts that are
    // already set.
    if (m_iAnimationCount == 0) {
      setButtonEndAnimation(j);
      NextTitle(j);
      NextSubTitle(j);
      setTitleEndAnimation();
    }
    // Decided at count 0, the button reaches 5 five frames later and the hook runs. Nothing here
    // clears the decide state, so NextState is called again in each later frame in which this
    // screen still runs and the button stays decided.
    if (m_iAnimationCount > kAnimationFrames - 1) NextState(j);
  }
}

void StateMenuBase::setButtonNormalState() {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    if (MenuButton* button = m_ppMenuButton[i]) button->setNormalState();
  }
}

void StateMenuBase::setButtonSelectState(int i) {
  const int count = buttonCount();
  for (int k = 0; k < count; ++k) {
    MenuButton* button = m_ppMenuButton[k];
    if (button == nullptr) continue;
    if (k == i) {
      button->setSelectState();
    } else {
      button->setNormalState();
    }
  }
  playSoundSelectItem(i);
}

void StateMenuBase::setButtonNextState(int i) {
  int sound = i;
  const int count = buttonCount();
  for (int k = 0; k < count; ++k) {
    MenuButton* button = m_ppMenuButton[k];
    if (button == nullptr) continue;
    if (k != i) {
      button->setNormalState();
    } else if (button->IsSelectState() && !m_bDecideEnable[k]) {
      sound = -1;  // stays selected; the disabled sound
    } else {
      button->setNextState();
    }
  }
  // Played after the loop because the sound depends on the button's new state; -1 lies outside the
  // buttons and so gives the disabled sound.
  playSoundSelectItem(sound);
}

void StateMenuBase::CheckClickRetButton() {
  if (m_pRetButton == nullptr) return;
  if (m_bRetEnable && isClickOnceButton(m_pRetButton) &&
      m_eAnimationState == MENU_ANIMATION_NORMAL) {
    m_pRetButton->setDecideState();
  }
  if (!m_pRetButton->IsDecideState()) return;
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) {
    playMenuSE(MENU_SOUND_RETURN, false);
    // Drops the selection, so no menu button looks chosen while the screen leaves.
    setButtonNormalState();
    setButtonEndAnimation(-1);
    setTitleEndAnimation();
  }
  if (m_iAnimationCount > kAnimationFrames - 1) BackState();
}

void StateMenuBase::CheckClickOptButton() {
  if (m_pOptButton == nullptr) return;
  if (m_bOptEnable && isClickOnceButton(m_pOptButton) &&
      m_eAnimationState == MENU_ANIMATION_NORMAL) {
    m_pOptButton->setDecideState();
  }
  if (!m_pOptButton->IsDecideState()) return;
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  // The option button starts no end animation: the widgets stay in place while the clock counts
  // its five frames.
  if (m_iAnimationCount == 0) playMenuSE(MENU_SOUND_DECIDE, false);
  if (m_iAnimationCount > kAnimationFrames - 1) {
    OptionState();
    // The screen animates in again when it runs next.
    setAnimationState(MENU_ANIMATION_START);
    // Without this the button would still be decided, and OptionState would run again once the
    // restarted counter passed 4.
    m_pOptButton->setNormalState();
  }
}

// Works only with both arrows present. Their motion is stepped at the end of this method and not
// in runBase, so an override has to step them itself.
void StateMenuBase::CheckClickLRButton() {
  if (m_pSwitchL == nullptr || m_pSwitchR == nullptr) return;
  NormalButton* const arrows[2] = {m_pSwitchL, m_pSwitchR};
  for (int side = 0; side < 2; ++side) {
    NormalButton* arrow = arrows[side];
    // If both arrows are touched in one frame the left one wins, as its decision has already ended
    // the normal state.
    if (isClickOnceButton(arrow) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
      arrow->setDecideState();
    }
    if (!arrow->IsDecideState()) continue;
    if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
    if (m_iAnimationCount == 0) {
      playMenuSE(MENU_SOUND_DECIDE, false);
      setButtonNormalState();
      setButtonEndAnimation(-1);
    }
    if (m_iAnimationCount > kAnimationFrames - 1) {
      if (side == 0) {
        SwitchL();
      } else {
        SwitchR();
      }
      // Only the arrow is put back; the clock stays in the end state unless the hook changes it.
      arrow->setNormalState();
    }
  }
  m_pSwitchL->motion();
  m_pSwitchR->motion();
}

// ---- Drawing ----

void StateMenuBase::drawBackground() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->setColorRGBA(0, 0, 0, 255);
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendOpaque);
  graphics->clear();
  graphics->setColorRGBA(0, 0, 0, 255);
  graphics->drawImage(0, 0, 480, 320, 0.0f, 0, 0, 0, 480, 320, MCAppearance::eTextureFilterNearest);
}

void StateMenuBase::drawBase() {
  drawBackground();
  // Drawn before the current title, so the leaving title passes over the incoming one.
  if (m_eAnimationState == MENU_ANIMATION_END && m_pNextTitle != nullptr &&
      m_sNextTitle.length() > 0) {
    m_pNextTitle->draw();
  }
  if (m_pTitle != nullptr && m_sTitle.length() > 0) m_pTitle->draw();
  if (m_pInformation != nullptr && m_sInformation.length() > 0) m_pInformation->draw();
  if (m_bOptEnable && m_pOptButton != nullptr) m_pOptButton->draw();
  if (m_bRetEnable && m_pRetButton != nullptr) m_pRetButton->draw();
  if (m_pSwitchL != nullptr) m_pSwitchL->draw();
  if (m_pSwitchR != nullptr) m_pSwitchR->draw();
}

void StateMenuBase::drawMenuButton() {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    if (MenuButton* button = m_ppMenuButton[i]) button->draw();
  }
}

void StateMenuBase::drawMask(int r, int g, int b) {
  drawDebug();
  if (m_iMaskStep == 0 || m_eAnimationState == MENU_ANIMATION_NORMAL) return;
  // The alpha moves once per draw, not per run. With a step of 51 and one draw per run, 255 falls
  // through 204, 153, 102 and 51 to 0 in the five start frames, and climbs back to 255 in the five
  // frames before a hook. A screen that fades in must set the alpha to 255 first, since it begins
  // at 0.
  if (m_eAnimationState == MENU_ANIMATION_START) {
    m_iMaskAlpha -= m_iMaskStep;
  } else {
    m_iMaskAlpha += m_iMaskStep;
  }
  if (m_iMaskAlpha < 0) m_iMaskAlpha = 0;
  if (m_iMaskAlpha > 255) m_iMaskAlpha = 255;
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->setColorRGBA(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                         static_cast<unsigned char>(b), static_cast<unsigned char>(m_iMaskAlpha));
  // drawBackground sets opaque blending, under which the mask would hide the screen at any alpha.
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  graphics->fillRect(0, 0, 480, 320);
}
