#pragma once

#include "menus/base/StateMenuBase.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/SimpleDialog.h"

class GraphicsMC;

// The steps every menu screen's dialog takes, whichever base owns it: made
// over the screen at the window's place, its answer buttons labelled and
// placed by layout, opened with a five-frame grow and fade, closed with a
// five-frame shrink and fade, and answered by taps on the screen's clock.
namespace menudialog {

// A new dialog of the type, drawn through the screen's context, its window
// at (56, 76) 368 x 168, not shown; none when it cannot be made.
SimpleDialog* make(SimpleDialog::eDialogType type, GraphicsMC* graphics);
// Labels and places the two answer buttons of the layouts 0 to 4 (OK,
// Cancel, Play and Delete, YES and NO): 152 x 48 each, a single button's
// partner outside the screen. Other layouts keep their buttons.
void placeAnswerButtons(SimpleDialog* dialog, SimpleDialog::eDialogType type);
// Shown, in its opening state, the first button selected and coming in,
// the window growing and fading in over five frames.
void open(SimpleDialog* dialog);
// The closing state: the window shrinking and fading out over five frames,
// the decided button's end animation.
void startClosing(SimpleDialog* dialog, int decidedButton);

// One frame of a shown dialog on the screen's animation clock, which idles
// in the normal state: the opening counts five frames, then the first
// button pulses and the screen's selected button is selected again; in the
// screen's normal state a tap advances a button (select, then decide) with
// the screen's SelectDialogSound; a decided button closes the dialog, and
// five frames later it is hidden and the screen's SelectDialogItem runs.
template <class Screen>
void runAnswers(Screen* screen, SimpleDialog* dialog) {
  if (dialog == nullptr) return;
  constexpr int kFrames = StateMenuBase::kAnimationFrames;
  if (dialog->IsDlgAnimationStart()) {
    ++screen->m_iAnimationCount;
    if (screen->m_iAnimationCount > kFrames - 1) {
      dialog->setButtonNormalAnimation(SimpleDialog::DIALOG_BUTTON_ACCEPT);
      screen->m_iAnimationCount = 0;
      if (MenuButton* selected = screen->getMenuButton(screen->m_iSelectIndex)) {
        selected->setSelectState();
      }
      dialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_NORMAL);
    }
  }
  if (screen->isNormalAnimation() && dialog->IsDlgAnimationNormal()) {
    for (int b = 0; b < 2; ++b) {
      const auto button = static_cast<SimpleDialog::eDialogButton>(b);
      if (!screen->isClickOnceButton(dialog->getDialogButton(button))) continue;
      dialog->setButtonNextState(b);
      dialog->setButtonNormalAnimation(b);
      screen->SelectDialogSound(button);
      break;
    }
  }
  for (int b = 0; b < 2; ++b) {
    const auto button = static_cast<SimpleDialog::eDialogButton>(b);
    NormalButton* answer = dialog->getDialogButton(button);
    if (answer == nullptr || !answer->IsDecideState()) continue;
    if (screen->m_iAnimationCount == 0) startClosing(dialog, b);
    ++screen->m_iAnimationCount;
    if (screen->m_iAnimationCount > kFrames - 1) {
      dialog->m_bVisible = false;
      screen->m_iAnimationCount = 0;
      screen->SelectDialogItem(button);
    }
    break;
  }
}

}  // namespace menudialog
