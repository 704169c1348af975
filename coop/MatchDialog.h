#pragma once

#include "engine/String.h"
#include "menus/base/MenuDialog.h"
#include "menus/base/StateMenuBase.h"
#include "ui/NormalButton.h"
#include "ui/SimpleDialog.h"

class GraphicsMC;

// The dialog every match screen shows (searching, connecting, synchronising,
// the error): opened at once in its normal state, decided by a single tap,
// closed with a five-frame shrink and fade, after which the screen's
// SelectDialogItem runs. The close is counted on the screen's animation
// counter, which the base leaves alone in the normal state.
namespace matchdialog {

// A dialog of the type (one OK or one Cancel button) with its three lines,
// shown, button 0 selected and coming in, the window growing and fading in
// over five frames; none when it cannot be made.
SimpleDialog* open(SimpleDialog::eDialogType type, GraphicsMC* graphics, String first,
                   String second, String third);
// The veil behind a shown dialog (black, alpha 128, over the whole screen)
// and the dialog.
void drawOver(GraphicsMC* graphics, SimpleDialog* dialog);

// One frame of the dialog's buttons. A tap (a release when onRelease) on
// button 0, else 1, while the screen is in its normal state decides it when
// the dialog is normal; a decided button closes the dialog, and in the fifth
// frame counting the tap the dialog hides and SelectDialogItem runs. True in
// the frame the closing starts.
template <class Screen>
bool runButtons(Screen* screen, SimpleDialog* dialog, bool onRelease) {
  if (dialog == nullptr) return false;
  for (int b = 0; b < 2; ++b) {
    NormalButton* answer = dialog->getDialogButton(static_cast<SimpleDialog::eDialogButton>(b));
    const bool tapped =
        onRelease ? screen->isReleaseButton(answer) : screen->isClickOnceButton(answer);
    if (!tapped || !screen->isNormalAnimation()) continue;
    if (dialog->IsDlgAnimationNormal()) {
      dialog->setButtonNextState(b);
      dialog->setButtonNormalAnimation(b);
      screen->SelectDialogSound(static_cast<SimpleDialog::eDialogButton>(b));
    }
    break;
  }
  bool closing = false;
  for (int b = 0; b < 2; ++b) {
    const auto button = static_cast<SimpleDialog::eDialogButton>(b);
    NormalButton* answer = dialog->getDialogButton(button);
    if (answer == nullptr || !answer->IsDecideState()) continue;
    if (screen->m_iAnimationCount == 0) {
      menudialog::startClosing(dialog, b);
      closing = true;
    }
    ++screen->m_iAnimationCount;
    if (screen->m_iAnimationCount > StateMenuBase::kAnimationFrames - 1) {
      dialog->m_bVisible = false;
      screen->m_iAnimationCount = 0;
      screen->SelectDialogItem(button);
    }
    break;
  }
  return closing;
}

// The match screens' answer sounds: decide for button 0, return for 1,
// select otherwise.
template <class Screen>
void playAnswerSound(Screen* screen, SimpleDialog* dialog, SimpleDialog::eDialogButton button) {
  NormalButton* answer = dialog != nullptr ? dialog->getDialogButton(button) : nullptr;
  if (answer != nullptr && answer->IsDecideState()) {
    screen->playMenuSE(
        button == SimpleDialog::DIALOG_BUTTON_ACCEPT ? MENU_SOUND_DECIDE : MENU_SOUND_RETURN,
        false);
  } else {
    screen->playMenuSE(MENU_SOUND_SELECT, false);
  }
}

}  // namespace matchdialog
