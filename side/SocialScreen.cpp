// The social screens' shared pieces: host texts, lengths, option rows and the tap rule.
#include "side/SocialScreen.h"

#include <cstdlib>

#include "menus/base/StateMenuBase.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace socialscreen {

namespace {

// The row and its glow on the UI sheet.
constexpr int kRowX = 192, kRowY = 360, kGlowX = 192, kGlowY = 328;
// A label is shrunk one size when it is wider than this: the social rows
// keep every label at its size.
constexpr int kLabelWidthLimit = 1024;

}  // namespace

String takeHostText(char* text) {
  String taken(text);
  std::free(text);
  return taken;
}

int characterCount(const String& text) {
  return String::stringLength(text.toCharArray(), nullptr, nullptr);
}

void setOptionButton(MenuButton* button, GraphicsMC* graphics, int x, int y, int w, int h,
                     String label, String value) {
  if (button == nullptr) return;
  button->m_eItemType = MenuButton::ITEM_TYPE_ITEM;
  button->setGraphics(graphics);
  button->setTextureNum(StateMenuBase::kSheetSlot);
  button->setDrawRect(x, y, w, h);
  button->setClipRect(kRowX, kRowY, 208, 32);
  button->setClipRectSelect(kGlowX, kGlowY, 208, 32);
  button->setFontSize(kButtonFontSize);
  button->setString(label, kLabelWidthLimit);
  button->setStringPower(value, 0);
}

int advanceTappedButton(StateMenuBase* screen) {
  if (!screen->isNormalAnimation()) return -1;
  for (int i = 0; screen->getMenuButton(i) != nullptr; ++i) {
    if (!screen->isClickOnceButton(i)) continue;
    screen->setButtonNextState(i);
    screen->m_iSelectIndex = i;
    screen->InformationSelect(i);
    screen->setButtonNormalAnimation(i);
    return i;
  }
  return -1;
}

void playDialogSound(StateMenuBase* screen, SimpleDialog* dialog,
                     SimpleDialog::eDialogButton button) {
  NormalButton* answer = dialog != nullptr ? dialog->getDialogButton(button) : nullptr;
  if (answer != nullptr && answer->IsDecideState()) {
    screen->playMenuSE(
        button == SimpleDialog::DIALOG_BUTTON_ACCEPT ? MENU_SOUND_DECIDE : MENU_SOUND_RETURN,
        false);
  } else {
    screen->playMenuSE(MENU_SOUND_SELECT, false);
  }
}

}  // namespace socialscreen
