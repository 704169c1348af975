/*
 * Builds and runs a dialog with one button per language, where the array index, the language code
 * and the rows of the place and name tables are the same number. The constructor makes the window
 * context first, because the buttons are set up with it, and then places them by edition. After
 * that the owner picks an animation with one of the setters, and motion and draw pass each frame
 * on to the window and its buttons.
 */
#include "ui/SelectLanguageDialog.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "ui/DialogButtons.h"
#include "ui/MenuButton.h"

namespace {

constexpr int32_t kButtonW = 152;
constexpr int32_t kButtonH = 48;
// From this edition on every language is offered.
constexpr int kAllLanguagesEdition = 4;

struct Place {
  int x, y;
};

// By language code: three rows of two, or, before the edition with all
// languages, Japanese and English in the middle row and the others just
// outside the screen.
const Place kPlaces[LANGUAGE_COUNT] = {{76, 88},   {252, 88}, {76, 136},
                                       {252, 136}, {76, 184}, {252, 184}};
const Place kFewPlaces[LANGUAGE_COUNT] = {{76, 136},  {252, 136}, {480, 320},
                                          {480, 320}, {480, 320}, {480, 320}};

// Each language's own name. The traditional set (language 4) is named by
// text 789 and the simplified set (language 5) by text 790, so that every
// button names the script it selects.
const int kNameTextIds[LANGUAGE_COUNT] = {785, 786, 787, 788, 789, 790};

}  // namespace

int SelectLanguageDialog::languageNameTextId(int language) {
  return language >= 0 && language < LANGUAGE_COUNT ? kNameTextIds[language] : -1;
}

SelectLanguageDialog::SelectLanguageDialog(int value) : m_iValue(value) {
  initTextures();
  const bool allLanguages = PlayerDataManager::m_iVersion >= kAllLanguagesEdition;
  for (int i = 0; i < LANGUAGE_BUTTON_COUNT; ++i) {
    m_buttons[i] = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_PLAIN);
    // A failed allocation leaves a null slot; initDialogButton returns on it, and the loops over
    // the buttons skip it.
    initDialogButton(static_cast<eLanguageDialogButton>(i), kPlaces[i].x, kPlaces[i].y, kButtonW,
                     kButtonH, DataBaseManager::getStringData(kNameTextIds[i]));
    // Moving the draw rectangle is enough, since the touch rectangle is worked out from it. In
    // edition 3, button 1 goes from (252, 88) to (252, 136) and button 2 from (76, 136) to (480,
    // 320).
    if (!allLanguages && m_buttons[i] != nullptr) {
      m_buttons[i]->setDrawRect(kFewPlaces[i].x, kFewPlaces[i].y, kButtonW, kButtonH);
    }
  }
}

SelectLanguageDialog::~SelectLanguageDialog() {
  for (MenuButton*& button : m_buttons) {
    delete button;
    button = nullptr;
  }
  delete m_windowGraphics;
}

void SelectLanguageDialog::initTextures() {
  ImageString::initTextures();
  // The pointer starts as null, so the first call, from the constructor, deletes nothing; a later
  // call frees the old context before replacing it.
  delete m_windowGraphics;
  m_windowGraphics = dialog::makeButtonWindowGraphics();
}

void SelectLanguageDialog::initDialogButton(eLanguageDialogButton which, int x, int y, int w, int h,
                                            String label) {
  if (which < 0 || which >= LANGUAGE_BUTTON_COUNT) return;
  MenuButton* button = m_buttons[which];
  if (button == nullptr) return;
  dialog::setUpAnswerButton(button, m_windowGraphics, x, y, w, h, label);
}

void SelectLanguageDialog::setButtonSelectState(int) {
  for (MenuButton* button : m_buttons) {
    if (button != nullptr) button->setSelectState();
  }
}

void SelectLanguageDialog::setButtonNextState(int i) {
  dialog::advanceAnswerButton(m_buttons, LANGUAGE_BUTTON_COUNT, i);
}

void SelectLanguageDialog::setButtonStartAnimation(int) {
  for (MenuButton* button : m_buttons) {
    if (button != nullptr) dialog::startAnswerButtonEntrance(button);
  }
}

void SelectLanguageDialog::setButtonNormalAnimation(int) {
  for (MenuButton* button : m_buttons) {
    if (button == nullptr) continue;
    // The reset clears the glow's kinds, so it has to come before the fade is chosen, and the
    // start comes last because the choices count for the next start. The glow shows in the select
    // and decide states, which setButtonSelectState provides for all the buttons.
    button->resetAnimation();
    button->setEffectMotionFade(Image::FADE_OUT, 0.6f);
    button->setMotionLoop(true);
    button->startAnimation(20);
  }
}

void SelectLanguageDialog::setButtonEndAnimation(int i) {
  for (int b = 0; b < LANGUAGE_BUTTON_COUNT; ++b) {
    MenuButton* button = m_buttons[b];
    if (button == nullptr) continue;
    button->resetAnimation();
    // An index that matches no button makes all of them shrink.
    if (b == i) {
      button->setMotionExpand(Image::EXPAND_GROW_OUT, 0.16f);
      button->setEffectMotionFade(Image::FADE_OUT, 1.0f);
      button->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
    } else {
      button->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
      button->setEffectMotionFade(Image::FADE_OUT, 1.0f);
      button->setEffectMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
    }
    button->setMotionFade(Image::FADE_OUT, 1.0f);
    button->startAnimation(5);
  }
}

NormalButton* SelectLanguageDialog::getDialogButton(eLanguageDialogButton button) {
  if (button < 0 || button >= LANGUAGE_BUTTON_COUNT) return nullptr;
  return m_buttons[button];
}

// Visibility is not tested here, so a running animation goes on while the dialog is hidden. The
// buttons step their own animations, apart from the window's.
void SelectLanguageDialog::motion() {
  Image::motion();
  for (MenuButton* button : m_buttons) {
    if (button != nullptr) button->motion();
  }
}

void SelectLanguageDialog::draw() {
  if (m_graphics == nullptr || !m_bVisible) return;
  // The window goes first so that the buttons lie over it. They keep their own screen rectangles:
  // moving or sliding the window does not carry them along.
  if (m_windowGraphics != nullptr) drawWindow(m_windowGraphics, m_bPlainBlend, 0, 0, 0, 368, 168);
  for (MenuButton* button : m_buttons) {
    if (button != nullptr) button->draw();
  }
}
