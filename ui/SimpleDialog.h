#pragma once

#include <cstdint>

#include "engine/String.h"
#include "ui/ImageString.h"

class MenuButton;
class NormalButton;

// The modal message window of the menus: a window image with up to three
// text lines, an optional notice title and icon, and none, one or two answer
// buttons (plus a pair of arrows in the two-column layout). The layout is
// chosen once, by the type given to the constructor.
//
// The owning screen opens and closes it (the visible flag), positions and
// animates the window through the dialog's Image part, tests the buttons'
// touch rectangles, moves their states through the dialog and reads the
// decided button; the dialog only lays out, animates and draws. The text
// colour, font and size of the ImageString part apply to every line. Nothing
// is drawn until setGraphics has given it the screen's drawing context.
//
// Owners delete a dialog through its own type: the destructor is not
// virtual, and nothing derives from the dialog.
class SimpleDialog final : public ImageString {
 public:
  enum eDialogType : int32_t {
    DIALOG_TYPE_OK = 0,              // one OK button, centred lines
    DIALOG_TYPE_CANCEL = 1,          // one Cancel button, centred lines
    DIALOG_TYPE_PLAY_DELETE = 2,     // Play and Delete, centred lines
    DIALOG_TYPE_YES_NO = 3,          // YES and NO, centred lines
    DIALOG_TYPE_YES_NO_COLUMNS = 4,  // YES and NO, two columns and the arrows
    DIALOG_TYPE_NOTICE_ICON = 5,     // notice title, lines with an icon; no buttons
    DIALOG_TYPE_NOTICE_TITLE = 6,    // notice title only
    DIALOG_TYPE_NOTICE_LINES = 7,    // notice title above three lines
  };
  enum eDialogButton : int32_t {
    DIALOG_BUTTON_ACCEPT = 0,
    DIALOG_BUTTON_CANCEL = 1,
  };
  enum eDlgAnimation : int32_t {
    DLG_ANIMATION_START = 0,
    DLG_ANIMATION_NORMAL = 1,
    DLG_ANIMATION_END = 2,
  };
  // A 24 x 24 cell of row 232 of the icon slot, (icon - 1) x 24 across; 0 none.
  enum eIconID : int32_t {
    ICON_NONE = 0,
  };

  // The window textures, the two buttons set up for the layout (with the
  // arrows of the two-column layout), button 0 selected.
  explicit SimpleDialog(eDialogType type);
  ~SimpleDialog();

  SimpleDialog(const SimpleDialog&) = delete;
  SimpleDialog& operator=(const SimpleDialog&) = delete;

  // The text context of the ImageString part anew, and a window context
  // with the window texture in slot 0 and the button sheet in slot 1.
  virtual void initTextures();
  // Button i on the button sheet at the screen rectangle, labelled.
  virtual void initDialogButton(eDialogButton button, int x, int y, int w, int h, String label);
  // Button i (0 or 1) selected, the other normal; any other i: both normal.
  virtual void setButtonSelectState(int i);
  // Button i (0 or 1) advances, the other goes normal; any other i: both normal.
  virtual void setButtonNextState(int i);
  // Buttons and arrows grow from nothing and fade in over 6 frames.
  virtual void setButtonStartAnimation(int i);
  // Button i's glow pulses; the other button and the arrows stand still.
  virtual void setButtonNormalAnimation(int i);
  // Button i swells, the other shrinks away, all fade out over 6 frames.
  virtual void setButtonEndAnimation(int i);

  // The screen's drawing context: the switch that allows drawing, and the
  // context of the notice icon.
  void setGraphics(GraphicsMC* graphics) { m_graphics = graphics; }
  // The three lines: the first is always measured, the others when not empty.
  void setString(String first, String second, String third);
  void setNoticeTitle(String title);
  void setIcon(int textureSlot, eIconID icon);
  void setDlgAnimation(eDlgAnimation animation) { m_eDlgAnimation = animation; }
  bool IsDlgAnimationNormal() const { return m_eDlgAnimation == DLG_ANIMATION_NORMAL; }
  bool IsDlgAnimationStart() const { return m_eDlgAnimation == DLG_ANIMATION_START; }
  // Answer button 0 or 1; none for any other index.
  NormalButton* getDialogButton(eDialogButton button);
  // The arrows of the two-column layout; none in the others.
  NormalButton* getDialogButtonL();
  NormalButton* getDialogButtonR();

  void motion();
  // Nothing unless the drawing context is set and the dialog is visible.
  void draw();

  // ---- Fields, after those of ImageString ----

  eDlgAnimation m_eDlgAnimation = DLG_ANIMATION_START;  // kept for the owner
  eDialogType m_eDialogType;
  GraphicsMC* m_windowGraphics = nullptr;  // owned
  String m_sNoticeTitle;
  String m_sString2;
  String m_sString3;
  int32_t m_iTitleWidth = 0;
  int32_t m_iTitleHeight = 0;
  int32_t m_iString2Width = 0;
  int32_t m_iString2Height = 0;
  int32_t m_iString3Width = 0;
  int32_t m_iString3Height = 0;
  MenuButton* m_buttons[2] = {nullptr, nullptr};  // owned
  MenuButton* m_buttonL = nullptr;                // owned; two-column layout only
  MenuButton* m_buttonR = nullptr;
  int32_t m_iIconTextureNum = 0;  // a slot of the screen's context
  eIconID m_eIcon = ICON_NONE;
  bool m_bVisible = true;      // owners clear it to close the dialog
  bool m_bPlainBlend = false;  // the window with blend mode 0 instead of 1

 private:
  bool hasAnswerButtons() const {
    return m_eDialogType >= DIALOG_TYPE_OK && m_eDialogType <= DIALOG_TYPE_YES_NO_COLUMNS;
  }
  void drawLine(const String& text, int dx, int dy, int alpha);
  void drawIconLine(const String& text, int dx, int dy, int measuredHeight, int alpha);
  void drawLayoutText();
};
