/*
 * Gives the match screens one look: the layout, the connecting dialog and the order in which a
 * frame is painted. A screen calls setLayout, then its base's initialize, then
 * openConnectingDialog, and draw once per frame.
 */
#include "coop/MatchScreenLayout.h"

#include "coop/MatchDialog.h"
#include "data/DataBaseManager.h"
#include "engine/graphics/GraphicsMC.h"

namespace matchscreen {

void setLayout(StateMenuBase* screen, int titleText, bool back) {
  screen->m_sBackgroundPath = "skarnh/Texture/Bg-02";
  screen->m_sTitle = DataBaseManager::getStringData(titleText);
  screen->m_sSubTitle = String();
  screen->m_sNextTitle = String();
  screen->m_bRetEnable = back;
  screen->m_bOptEnable = false;
}

void openConnectingDialog(StateMenuListBase* screen) {
  // A repeated initialize replaces the earlier dialog instead of leaking it.
  delete screen->m_pDialog;
  screen->m_pDialog = matchdialog::open(SimpleDialog::DIALOG_TYPE_CANCEL, screen->getGraphicsMC(),
                                        DataBaseManager::getStringData(906), String(), String());
}

void draw(StateMenuBase* screen, SimpleDialog* dialog) {
  GraphicsMC* graphics = screen->getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  // A list screen's title is set but not drawn: its base draws only the picture.
  screen->drawBase();
  screen->drawMenuButton();
  matchdialog::drawOver(graphics, dialog);
  // Drawn last, so the mask lies over the dialog as well as the background.
  screen->drawMask(0, 0, 0);
  graphics->drawEnd();
}

}  // namespace matchscreen
