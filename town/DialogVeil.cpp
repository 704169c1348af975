// The hidden row labels and the black veil behind a town list's dialog.
#include "town/DialogVeil.h"

#include "engine/graphics/GraphicsMC.h"
#include "menus/base/StateMenuListBase.h"
#include "ui/MenuButton.h"
#include "ui/SimpleDialog.h"

namespace dialogveil {

// Writes the flag both ways, so calling it each frame with the dialog's state also brings the
// labels back once the dialog is gone.
void hideRowLabels(StateMenuBase* screen, bool hidden) {
  for (int i = 0; i < screen->m_iButtonNum; ++i) {
    if (MenuButton* row = screen->getMenuButton(i)) row->m_bTextHidden = hidden;
  }
}

void draw(GraphicsMC* graphics) {
  graphics->setColorRGBA(0, 0, 0, 128);
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  graphics->fillRect(0, 0, 480, 320);
}

// Leaves the frame open for the caller's own parts. Passing the result on to drawDialog keeps the
// labels and the veil in step within the frame.
bool beginList(StateMenuListBase* screen, GraphicsMC* graphics) {
  graphics->drawBegin();
  const bool shown = screen->isDialogShown();
  hideRowLabels(screen, shown);
  screen->drawBase();
  screen->drawMenuButton();
  screen->drawListParts();
  return shown;
}

void drawDialog(StateMenuListBase* screen, GraphicsMC* graphics, bool shown) {
  if (!shown) return;
  draw(graphics);
  screen->m_pDialog->draw();
}

}  // namespace dialogveil
