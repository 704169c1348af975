/*
 * Makes a match dialog that answers taps at once and draws it over its screen. The caller keeps
 * the pointer open returns and hands it to drawOver each frame.
 */
#include "coop/MatchDialog.h"

#include "engine/graphics/GraphicsMC.h"
#include "town/DialogVeil.h"

namespace matchdialog {

SimpleDialog* open(SimpleDialog::eDialogType type, GraphicsMC* graphics, String first,
                   String second, String third) {
  SimpleDialog* dialog = menudialog::make(type, graphics);
  if (dialog == nullptr) return nullptr;
  menudialog::placeAnswerButtons(dialog, type);
  dialog->setString(first, second, third);
  menudialog::open(dialog);
  // Taps count from the first frame: the dialog needs no opening phase.
  dialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_NORMAL);
  return dialog;
}

void drawOver(GraphicsMC* graphics, SimpleDialog* dialog) {
  if (graphics == nullptr || dialog == nullptr || !dialog->m_bVisible) return;
  // The veil goes first, so it darkens the screen but not the dialog.
  dialogveil::draw(graphics);
  dialog->draw();
}

}  // namespace matchdialog
