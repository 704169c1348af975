#include "coop/MatchScreenLayout.h"

#include "coop/MatchDialog.h"
#include "data/DataBaseManager.h"
#include "engine/graphics/GraphicsMC.h"

namespace matchscreen {

void setLayout(StateMenuListBase* screen, int titleText) {
  screen->m_sBackgroundPath = "skarnh/Texture/Bg-02";
  screen->m_sTitle = DataBaseManager::getStringData(titleText);
  screen->m_sSubTitle = String();
  screen->m_sNextTitle = String();
  screen->m_bRetEnable = false;
  screen->m_bOptEnable = false;
}

void openConnectingDialog(StateMenuListBase* screen) {
  delete screen->m_pDialog;
  screen->m_pDialog = matchdialog::open(SimpleDialog::DIALOG_TYPE_CANCEL, screen->getGraphicsMC(),
                                        DataBaseManager::getStringData(906), String(), String());
}

void draw(StateMenuListBase* screen) {
  GraphicsMC* graphics = screen->getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  // The title is set but not drawn: the list base draws only the picture.
  screen->drawBase();
  screen->drawMenuButton();
  matchdialog::drawOver(graphics, screen->m_pDialog);
  screen->drawMask(0, 0, 0);
  graphics->drawEnd();
}

}  // namespace matchscreen
