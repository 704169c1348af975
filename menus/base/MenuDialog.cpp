/*
 * Puts a SimpleDialog through its life for whichever screen holds it. A screen calls make, labels
 * the buttons with placeAnswerButtons, and calls open when it needs an answer; runAnswers in the
 * header then drives the frames and calls startClosing once a button is decided. Nothing is kept
 * here between calls: the state lives in the dialog and in the screen's animation count. Each
 * function accepts a null dialog, so a failed make needs no check by the caller.
 */
#include "menus/base/MenuDialog.h"

#include <new>

#include "data/DataBaseManager.h"
#include "menus/base/StateMenuBase.h"

namespace {

// With this width a pair at x = 88 and 240 meets at the middle of the 480-wide screen, and a
// single button at 164 is centred (164 + 76 = 240).
constexpr int kButtonW = 152;
constexpr int kButtonH = 48;

// Where the two buttons of a layout stand and what they read.
struct DialogButtonPlace {
  int x, y, textId;  // textId -1: "dummy"
};
// clang-format off
constexpr DialogButtonPlace kDialogButtons[5][2] = {
    {{164, 180,  892}, {480, 320,  -1}},  // OK
    {{164, 180,  891}, {480, 320,  -1}},  // Cancel
    {{ 88, 180, 1680}, {240, 180, 1682}},  // Play, Delete
    {{ 88, 180,  893}, {240, 180,  894}},  // YES, NO
    {{ 88, 180,  893}, {240, 180,  894}},  // YES, NO with the arrows
};
// clang-format on

}  // namespace

namespace menudialog {

SimpleDialog* make(SimpleDialog::eDialogType type, GraphicsMC* graphics) {
  SimpleDialog* dialog = new (std::nothrow) SimpleDialog(type);
  if (dialog == nullptr) return nullptr;
  dialog->setGraphics(graphics);
  dialog->setTextureNum(StateMenuBase::kSheetSlot);
  dialog->setDrawRect(56, 76, 368, 168);
  dialog->m_bVisible = false;
  return dialog;
}

void placeAnswerButtons(SimpleDialog* dialog, SimpleDialog::eDialogType type) {
  if (dialog == nullptr) return;
  // The type is the row index into kDialogButtons, so this keeps other types from reading outside
  // the table. The rows must follow the enum's order.
  if (type < SimpleDialog::DIALOG_TYPE_OK || type > SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS) {
    return;
  }
  for (int b = 0; b < 2; ++b) {
    const DialogButtonPlace& place = kDialogButtons[type][b];
    const String label =
        place.textId >= 0 ? DataBaseManager::getStringData(place.textId) : String("dummy");
    dialog->initDialogButton(static_cast<SimpleDialog::eDialogButton>(b), place.x, place.y,
                             kButtonW, kButtonH, label);
  }
}

void open(SimpleDialog* dialog) {
  if (dialog == nullptr) return;
  dialog->m_bVisible = true;
  dialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_START);
  dialog->setButtonSelectState(SimpleDialog::DIALOG_BUTTON_ACCEPT);
  dialog->setButtonStartAnimation(SimpleDialog::DIALOG_BUTTON_ACCEPT);
  dialog->resetAnimation();
  dialog->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  dialog->setMotionFade(Image::FADE_IN, 1.0f);
  // The same frame count as runAnswers uses, so the growth ends as the dialog starts to take taps.
  dialog->startAnimation(StateMenuBase::kAnimationFrames);
}

// runAnswers calls this while the screen's count is still 0, so once per answer; a later call
// would restart the motion.
void startClosing(SimpleDialog* dialog, int decidedButton) {
  if (dialog == nullptr) return;
  dialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_END);
  dialog->resetAnimation();
  dialog->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
  dialog->setMotionFade(Image::FADE_OUT, 1.0f);
  dialog->startAnimation(StateMenuBase::kAnimationFrames);
  dialog->setButtonEndAnimation(decidedButton);
}

}  // namespace menudialog
