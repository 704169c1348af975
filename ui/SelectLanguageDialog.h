#pragma once

#include <cstdint>

#include "data/LanguageCode.h"
#include "engine/String.h"
#include "ui/ImageString.h"

class MenuButton;
class NormalButton;

// The language choice of the options screen: a window and six answer
// buttons, one per language, whose index is the language code. The edition
// of the game decides the layout: from edition 4 on all six stand in three
// rows; before it only Japanese and English are shown, side by side, and the
// four others wait just outside the screen, where no touch reaches them.
//
// As with the simple dialog, the owner positions and animates the window
// through the Image part and opens and closes it with the visible flag; the
// dialog draws nothing until setGraphics has given it the screen's context.
// Owners delete it through its own type.
class SelectLanguageDialog final : public ImageString {
 public:
  enum eLanguageDialogButton : int32_t {
    LANGUAGE_BUTTON_JP = LANGUAGE_JP,
    LANGUAGE_BUTTON_EN = LANGUAGE_EN,
    LANGUAGE_BUTTON_SP = LANGUAGE_SP,
    LANGUAGE_BUTTON_FR = LANGUAGE_FR,
    LANGUAGE_BUTTON_KN = LANGUAGE_KN,
    LANGUAGE_BUTTON_HN = LANGUAGE_HN,
    LANGUAGE_BUTTON_COUNT = LANGUAGE_COUNT,
  };
  enum eDlgAnimation : int32_t {
    DLG_ANIMATION_START = 0,
    DLG_ANIMATION_NORMAL = 1,
    DLG_ANIMATION_END = 2,
  };

  // The text id of a language's own name, as its button shows it (785 to
  // 790); -1 outside 0 to 5. Screens that show the chosen language use the
  // same names.
  static int languageNameTextId(int language);

  // The value is kept and not read. The buttons are laid out for the
  // edition read now; none is selected.
  explicit SelectLanguageDialog(int value);
  ~SelectLanguageDialog();

  SelectLanguageDialog(const SelectLanguageDialog&) = delete;
  SelectLanguageDialog& operator=(const SelectLanguageDialog&) = delete;

  // As the simple dialog's: the text context anew, the window context with
  // the window texture and the button sheet.
  virtual void initTextures();
  virtual void initDialogButton(eLanguageDialogButton button, int x, int y, int w, int h,
                                String label);
  // Every button selected, whatever the argument: one tap then decides.
  virtual void setButtonSelectState(int i);
  // Button i advances, the others go normal.
  virtual void setButtonNextState(int i);
  // All six grow from nothing and fade in over 6 frames.
  virtual void setButtonStartAnimation(int i);
  // All six glows pulse; the argument has no effect.
  virtual void setButtonNormalAnimation(int i);
  // Button i swells, the others shrink away, all fade out over 6 frames.
  virtual void setButtonEndAnimation(int i);

  void setGraphics(GraphicsMC* graphics) { m_graphics = graphics; }
  void setDlgAnimation(eDlgAnimation animation) { m_eDlgAnimation = animation; }
  bool IsDlgAnimationNormal() const { return m_eDlgAnimation == DLG_ANIMATION_NORMAL; }
  // Button 0 to 5; none for any other index.
  NormalButton* getDialogButton(eLanguageDialogButton button);

  void motion();
  // The window and the six buttons; the dialog draws no text of its own.
  void draw();

  // ---- Fields, after those of ImageString ----

  eDlgAnimation m_eDlgAnimation = DLG_ANIMATION_START;  // kept for the owner
  GraphicsMC* m_windowGraphics = nullptr;               // owned
  MenuButton* m_buttons[LANGUAGE_BUTTON_COUNT] = {};    // owned
  int32_t m_iValue;
  bool m_bVisible = true;
  bool m_bPlainBlend = false;  // the window with blend mode 0 instead of 1
};
