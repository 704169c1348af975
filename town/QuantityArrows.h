#pragma once

#include <cstdint>

#include "ui/SimpleDialog.h"

// The hold rule of the quantity dialogs' arrows (the item shop and the
// materials list): a held arrow steps on its first held frame, pauses for 20
// frames and then steps on every held frame, from the 22nd on, so 30 frames
// held give 10 steps. A frame in which the screen's animation is counting
// (the dialog opening or closing) neither counts nor steps; a released arrow
// starts again.
namespace quantity {

constexpr int32_t kRepeatPause = 20;

// One frame of an arrow's hold counter; true when the quantity steps in it.
inline bool arrowSteps(bool held, bool counting, int32_t* heldFrames) {
  if (!held) {
    *heldFrames = 0;
    return false;
  }
  if (counting) return false;
  // Held on and on, the counter stays past the pause instead of growing.
  if (*heldFrames <= kRepeatPause + 1) ++*heldFrames;
  return *heldFrames == 1 || *heldFrames > kRepeatPause + 1;
}

// While the screen's dialog is shown: one frame of each held arrow of the
// dialog (the left one steps down, the right one up), through the screen's
// hold counters m_iHoldL and m_iHoldR and its updateItemNum.
template <class Screen>
void runArrows(Screen* screen) {
  if (!screen->isDialogShown()) return;
  const bool counting = screen->m_iAnimationCount != 0;
  SimpleDialog* dialog = screen->m_pDialog;
  if (arrowSteps(screen->isClickButton(dialog->getDialogButtonL()), counting, &screen->m_iHoldL)) {
    screen->updateItemNum(-1);
  }
  if (arrowSteps(screen->isClickButton(dialog->getDialogButtonR()), counting, &screen->m_iHoldR)) {
    screen->updateItemNum(1);
  }
}

}  // namespace quantity
