// The replay list's frame: the delete button, the panel's motions and
// animations, and the drawing with the dialog over the list.
#include "engine/graphics/GraphicsMC.h"
#include "side/StateReplay.h"
#include "town/DialogVeil.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/StageSelectButton.h"

namespace {

// Works the panel beside the replay list: its delete button, its slides and its drawing. run()
// advances the motions and draw() paints them, and both ask isPlayable about the selected row
// first, so a row that cannot be played shows the panel's frame without picture or labels. The
// start and end animations share slidePanel and differ in direction, fade and length. While the
// dialog is open the delete button is ignored and the list's texts are hidden.
constexpr int kPanelSlide = 200;
constexpr int kPanelInFrames = 6;

}  // namespace

// A tap decides the button only while no start or end animation runs. The decided state is used up
// in the same call: sound, question, then back to normal, without which the next call would ask
// again.
void StateReplay::CheckClickOptButton() {
  if (m_pOptButton == nullptr || !m_bOptEnable || isDialogShown()) return;
  if (isClickOnceButton(m_pOptButton) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
    m_pOptButton->setDecideState();
  }
  if (!m_pOptButton->IsDecideState()) return;
  playMenuSE(MENU_SOUND_DECIDE, false);
  OptionState();
  m_pOptButton->setNormalState();
}

void StateReplay::slidePanel(Image::eImageMotionSlide slide, Image::eImageMotionFade fade, int n) {
  Image* images[1 + kPanelLabelCount] = {m_pFrame};
  for (int k = 0; k < kPanelLabelCount; ++k) images[1 + k] = m_pPanelLabel[k];
  for (Image* image : images) {
    if (image == nullptr) continue;
    image->resetAnimation();
    image->setMotionSlide(slide, kPanelSlide, 0);
    image->setMotionFade(fade, 1.0f);
    image->startAnimation(n);
  }
  // The pictures of all slots get the motion although draw() shows just the selected one, so a
  // change of row during the slide finds the new picture equally far along.
  for (StageSelectButton* picture : m_pSlotPicture) {
    if (picture == nullptr) continue;
    picture->resetAnimation();
    picture->setMotionSlide(slide, kPanelSlide, 0);
    picture->setMotionFade(fade, 1.0f);
    picture->setEffectMotionFade(fade, 1.0f);
    picture->startAnimation(n);
  }
}

void StateReplay::setTitleStartAnimation() {
  StateMenuListBase::setTitleStartAnimation();
  slidePanel(Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN, kPanelInFrames);
}

void StateReplay::setTitleEndAnimation() {
  StateMenuListBase::setTitleEndAnimation();
  slidePanel(Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT, kAnimationFrames);
}

void StateReplay::run() {
  StateMenuListBase::run();
  if (m_pFrame != nullptr) m_pFrame->motion();
  // On an unplayable row the pictures and labels stand still; their motion goes on once a playable
  // row is selected.
  if (isPlayable(m_iSelectIndex)) {
    for (StageSelectButton* picture : m_pSlotPicture) {
      if (picture != nullptr) picture->motion();
    }
    for (ImageString* label : m_pPanelLabel) {
      if (label != nullptr) label->motion();
    }
  }
  if (m_pDialog != nullptr) m_pDialog->motion();
}

void StateReplay::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  // The host draws its texts over every image: the labels stay hidden while
  // the dialog covers them.
  const bool dialog = isDialogShown();
  for (ImageString* label : m_pPanelLabel) {
    if (label != nullptr) label->m_bHidden = dialog;
  }
  for (int slot = 0; slot < buttonCount(); ++slot) {
    if (MenuButton* row = getMenuButton(slot)) row->m_bTextHidden = dialog;
  }
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  drawListParts();
  if (m_pFrame != nullptr) m_pFrame->draw();
  if (isPlayable(m_iSelectIndex)) {
    if (StageSelectButton* picture = m_pSlotPicture[m_iSelectIndex]) picture->draw();
    for (ImageString* label : m_pPanelLabel) {
      if (label != nullptr) label->draw();
    }
  }
  dialogveil::drawDialog(this, graphics, dialog);
  // Drawn after the dialog, so the mask lies over it as well.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}
