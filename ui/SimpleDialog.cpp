/*
 * Lays out, animates and draws a message window whose type, fixed at construction, picks the
 * answer buttons from a table and the text layout from a switch. The constructor makes the window
 * context before it sets up the buttons and arrows, because they are handed that context. The text
 * setters store and measure the strings, and draw reads them again each time. An animation setter
 * prepares the buttons and arrows, motion steps them together with the window, and draw paints
 * window, text, buttons and arrows in that order, each over the last.
 */
#include "ui/SimpleDialog.h"

#include <initializer_list>
#include <new>

#include "data/DataBaseManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "ui/DialogButtons.h"
#include "ui/MenuButton.h"
#include "ui/WidgetMath.h"

namespace {

constexpr int32_t kButtonW = 152;
constexpr int32_t kButtonH = 48;
// A place just outside the 480 x 320 screen, where no touch reaches.
constexpr int32_t kOffScreenX = 480;
constexpr int32_t kOffScreenY = 320;

// Text ids of the answer buttons.
constexpr int kTextCancel = 891;
constexpr int kTextOk = 892;
constexpr int kTextYes = 893;
constexpr int kTextNo = 894;
constexpr int kTextPlay = 1680;
constexpr int kTextDelete = 1682;

struct ButtonPlace {
  int textId;  // -1: the literal "dummy"
  int x, y;
};

// Buttons 0 and 1 of the layouts with answer buttons (0 to 4).
const ButtonPlace kButtonPlaces[5][2] = {
    {{kTextOk, 164, 180}, {-1, kOffScreenX, kOffScreenY}},
    {{kTextCancel, 164, 180}, {-1, kOffScreenX, kOffScreenY}},
    {{kTextPlay, 88, 180}, {kTextDelete, 240, 180}},
    {{kTextYes, 88, 180}, {kTextNo, 240, 180}},
    {{kTextYes, 88, 180}, {kTextNo, 240, 180}},
};

// The two looks of an arrow lie side by side on the sheet: sourceX 400 gives the normal look at
// 400 and the selected one at 424. The result is null when the allocation fails, and the code that
// uses the arrows tests for that.
MenuButton* makeArrow(GraphicsMC* graphics, int x, int sourceX) {
  MenuButton* arrow = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_PLAIN);
  if (arrow == nullptr) return nullptr;
  arrow->setGraphics(graphics);
  arrow->setTextureNum(1);
  arrow->setDrawRect(x, 125, 24, 48);
  arrow->setClipRect(sourceX, 168, 24, 48);
  arrow->setClipRectSelect(sourceX + 24, 168, 24, 48);
  // Widens the touch area sideways: the arrow drawn at x 300 with width 24 takes touches from x
  // 295 over a width of 34.
  arrow->m_iTouchMarginX = 5;
  return arrow;
}

}  // namespace

SimpleDialog::SimpleDialog(eDialogType type) : m_eDialogType(type) {
  initTextures();
  // Both buttons are made for every type. In the notice types (5 to 7) they get no place or label,
  // and motion and draw pass them by, though getDialogButton still returns them.
  for (MenuButton*& button : m_buttons) {
    button = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_PLAIN);
  }
  if (hasAnswerButtons()) {
    for (int i = 0; i < 2; ++i) {
      // The type is the row number, so the table rows must keep the order of eDialogType;
      // hasAnswerButtons holds it to 0 to 4. Type 0 puts OK at (164, 180) and parks button 1,
      // labelled "dummy", at (480, 320).
      const ButtonPlace& place = kButtonPlaces[type][i];
      const String label =
          place.textId >= 0 ? DataBaseManager::getStringData(place.textId) : String("dummy");
      initDialogButton(static_cast<eDialogButton>(i), place.x, place.y, kButtonW, kButtonH, label);
    }
  }
  if (type == DIALOG_TYPE_YES_NO_COLUMNS) {
    m_buttonL = makeArrow(m_windowGraphics, 300, 400);
    m_buttonR = makeArrow(m_windowGraphics, 360, 448);
  }
  if (m_buttons[0] != nullptr) m_buttons[0]->setSelectState();
}

SimpleDialog::~SimpleDialog() {
  delete m_buttonL;
  delete m_buttonR;
  delete m_windowGraphics;
  delete m_buttons[0];
  delete m_buttons[1];
}

void SimpleDialog::initTextures() {
  ImageString::initTextures();
  delete m_windowGraphics;
  m_windowGraphics = dialog::makeButtonWindowGraphics();
}

void SimpleDialog::initDialogButton(eDialogButton which, int x, int y, int w, int h, String label) {
  if (which < DIALOG_BUTTON_ACCEPT || which > DIALOG_BUTTON_CANCEL) return;
  MenuButton* button = m_buttons[which];
  if (button == nullptr) return;
  dialog::setUpAnswerButton(button, m_windowGraphics, x, y, w, h, label);
}

void SimpleDialog::setButtonSelectState(int i) {
  for (int b = 0; b < 2; ++b) {
    if (m_buttons[b] == nullptr) continue;
    if (b == i) {
      m_buttons[b]->setSelectState();
    } else {
      m_buttons[b]->setNormalState();
    }
  }
}

void SimpleDialog::setButtonNextState(int i) { dialog::advanceAnswerButton(m_buttons, 2, i); }

void SimpleDialog::setButtonStartAnimation(int) {
  for (MenuButton* button : m_buttons) {
    if (button != nullptr) dialog::startAnswerButtonEntrance(button);
  }
  for (MenuButton* arrow : {m_buttonL, m_buttonR}) {
    if (arrow == nullptr) continue;
    // The Image:: calls go past MenuButton's own versions, which also handle the glow. Arrows are
    // stepped with Image::motion and drawn with NormalButton::draw for the same reason, so these
    // calls belong together: an arrow has no glow at any stage.
    arrow->Image::resetAnimation();
    arrow->setMotionFade(Image::FADE_IN, 1.0f);
    arrow->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
    arrow->Image::startAnimation(5);
  }
}

void SimpleDialog::setButtonNormalAnimation(int i) {
  for (int b = 0; b < 2; ++b) {
    MenuButton* button = m_buttons[b];
    if (button == nullptr) continue;
    // Both buttons are reset, which stops a loop left on the one that is not i. The reset must
    // precede the glow's fade, as it clears the glow's kinds.
    button->resetAnimation();
    if (b == i) {
      button->setEffectMotionFade(Image::FADE_OUT, 0.6f);
      button->setMotionLoop(true);
      button->startAnimation(20);
    }
  }
  for (MenuButton* arrow : {m_buttonL, m_buttonR}) {
    if (arrow != nullptr) arrow->Image::resetAnimation();
  }
}

void SimpleDialog::setButtonEndAnimation(int i) {
  for (int b = 0; b < 2; ++b) {
    MenuButton* button = m_buttons[b];
    if (button == nullptr) continue;
    button->resetAnimation();
    if (b == i) {
      button->setMotionExpand(Image::EXPAND_GROW_OUT, 0.16f);
      button->setEffectMotionFade(Image::FADE_OUT, 1.0f);
      button->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
    } else {
      // No glow effect is set here: a button left in the normal state draws no glow.
      button->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
    }
    button->setMotionFade(Image::FADE_OUT, 1.0f);
    button->startAnimation(5);
  }
  // The left arrow shrinks away; the right one grows in from nothing while
  // it fades out, as the game always showed it.
  if (m_buttonL != nullptr) {
    m_buttonL->Image::resetAnimation();
    m_buttonL->setMotionFade(Image::FADE_OUT, 1.0f);
    m_buttonL->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
    m_buttonL->Image::startAnimation(5);
  }
  if (m_buttonR != nullptr) {
    m_buttonR->Image::resetAnimation();
    m_buttonR->setMotionFade(Image::FADE_OUT, 1.0f);
    m_buttonR->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
    m_buttonR->Image::startAnimation(5);
  }
}

// The font size must be set before this call, because the lines are measured with it. A line that
// becomes empty keeps the sizes of its former text, which does not show, since empty text is not
// drawn.
void SimpleDialog::setString(String first, String second, String third) {
  ImageString::setString(first);
  m_sString2 = second;
  m_sString3 = third;
  if (m_sString2.length() > 0) {
    createString(m_sString2, 1, &m_iString2Width, &m_iString2Height, m_iFontSize);
  }
  if (m_sString3.length() > 0) {
    createString(m_sString3, 2, &m_iString3Width, &m_iString3Height, m_iFontSize);
  }
}

void SimpleDialog::setNoticeTitle(String title) {
  m_sNoticeTitle = title;
  createString(m_sNoticeTitle, 3, &m_iTitleWidth, &m_iTitleHeight, m_iFontSize);
}

void SimpleDialog::setIcon(int textureSlot, eIconID icon) {
  m_iIconTextureNum = textureSlot;
  m_eIcon = icon;
}

NormalButton* SimpleDialog::getDialogButton(eDialogButton button) {
  if (button < DIALOG_BUTTON_ACCEPT || button > DIALOG_BUTTON_CANCEL) return nullptr;
  return m_buttons[button];
}

NormalButton* SimpleDialog::getDialogButtonL() { return m_buttonL; }

NormalButton* SimpleDialog::getDialogButtonR() { return m_buttonR; }

void SimpleDialog::motion() {
  Image::motion();
  if (hasAnswerButtons()) {
    for (MenuButton* button : m_buttons) {
      if (button != nullptr) button->motion();
    }
  }
  for (MenuButton* arrow : {m_buttonL, m_buttonR}) {
    if (arrow != nullptr) arrow->Image::motion();
  }
}

void SimpleDialog::draw() {
  if (m_graphics == nullptr || !m_bVisible) return;
  if (m_windowGraphics != nullptr) drawWindow(m_windowGraphics, m_bPlainBlend, 0, 0, 0, 368, 168);
  drawLayoutText();
  if (hasAnswerButtons()) {
    for (MenuButton* button : m_buttons) {
      if (button != nullptr) button->draw();
    }
  }
  for (MenuButton* arrow : {m_buttonL, m_buttonR}) {
    if (arrow != nullptr) arrow->NormalButton::draw();
  }
}

// The offsets count from the centre of the window rectangle, and a third of the font size is added
// downwards. With a window at (56, 76) of 368 x 168, font size 20, dx 0 and dy -16, the anchor is
// x 56 + 184 = 240 and y 76 + 84 - 16 + 6 = 150. The slide is added so that the text travels with
// the window.
void SimpleDialog::drawLine(const String& text, int dx, int dy, int alpha) {
  if (text.length() == 0) return;
  const int32_t x = m_iDrawX + m_iDrawW / 2 + dx + m_iSlideX;
  const int32_t y = m_iDrawY + m_iDrawH / 2 + dy + m_iFontSize / 3 + m_iSlideY;
  drawText(text, x, y, alpha, true, STRING_POS_W_CENTER, STRING_POS_H_MIDDLE);
}

// Uses m_graphics without a test, relying on draw having returned when it is null.
void SimpleDialog::drawIconLine(const String& text, int dx, int dy, int measuredHeight, int alpha) {
  if (text.length() == 0) return;
  int32_t x = 20 + m_iSlideX;
  if (m_eIcon != ICON_NONE) {
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    // The icon's opacity comes from the text colour's alpha and the dialog's fade, not from the
    // alpha argument, which serves the text.
    m_graphics->setColorRGBA(255, 255, 255,
                             static_cast<unsigned char>(widget::lowByteAlpha(
                                 static_cast<float>(m_iStrColorA) * m_fAlpha)));
    const int32_t iconW = widget::truncToInt(24.0f * m_fScaleX);
    const int32_t iconH = widget::truncToInt(24.0f * m_fScaleY);
    // Both the distance from the centre and the icon's size follow the scale, so the icon closes
    // in on the centre as the window shrinks. For a window at x 56, 368 wide, and dx 0, left is 56
    // + 184 - 80 = 160 at full scale and 200 at half scale, where the icon is 12 wide.
    const float left = static_cast<float>(m_iDrawX) +
                       (static_cast<float>(m_iDrawW / 2) - 80.0f * m_fScaleX) +
                       static_cast<float>(dx);
    const float top =
        static_cast<float>(m_iDrawY) +
        (static_cast<float>(m_iDrawH / 2) - static_cast<float>(measuredHeight) * m_fScaleY * 0.5f) +
        static_cast<float>(m_iFontSize / 3 + dy);
    const int32_t iconX = widget::truncToInt(left) - 5 + m_iSlideX;
    const int32_t iconY = widget::truncToInt(top) - 10 + m_iSlideY;
    m_graphics->drawImage(iconX, iconY, iconW, iconH, m_fRotate, m_iIconTextureNum,
                          (m_eIcon - 1) * 24, 232, 24, 24, MCAppearance::eTextureFilterNearest);
    // The text starts 20 after the icon's right edge: with left at 160 and no slide, iconX is 155
    // and the text begins at 155 + 24 + 20 = 199.
    x = iconX + iconW + 20;
  }
  const int32_t y = m_iDrawY + m_iDrawH / 2 + m_iFontSize / 3 + dy + m_iSlideY;
  drawText(text, x, y, alpha, true, STRING_POS_W_LEFT, STRING_POS_H_MIDDLE);
}

void SimpleDialog::drawLayoutText() {
  const int32_t alpha = currentTextAlpha();
  switch (m_eDialogType) {
    case DIALOG_TYPE_OK:
    case DIALOG_TYPE_CANCEL:
    case DIALOG_TYPE_PLAY_DELETE:
    case DIALOG_TYPE_YES_NO: {
      // The block of lines stays centred: its start and spacing follow the
      // lines that are there.
      int32_t y = -16;
      int32_t step = 0;
      // One line stands at -16, two at -40 and -16, three at -48, -28 and -8. The third line is
      // tested first, so a third line with an empty second still takes the spacing of three and
      // follows the first at -28.
      if (m_sString3.length() > 0) {
        y = -48;
        step = 20;
      } else if (m_sString2.length() > 0) {
        y = -40;
        step = 24;
      }
      for (const String* line : {&m_sString, &m_sString2, &m_sString3}) {
        // An empty line is left out without moving y, so the next one closes the gap.
        if (line->length() == 0) continue;
        drawLine(*line, 0, y, alpha);
        y += step;
      }
      break;
    }
    // The first two strings are the columns, centred left and right of the window's middle; the
    // third string is not drawn in this layout.
    case DIALOG_TYPE_YES_NO_COLUMNS:
      // The columns were laid out for each typeface's own metrics.
      if (m_sFont == kFontJapanese) {
        drawLine(m_sString, -50, -16, alpha);
        drawLine(m_sString2, 103, -16, alpha);
      } else {
        drawLine(m_sString, -50, -21, alpha);
        drawLine(m_sString2, 105, -21, alpha);
      }
      break;
    // The places are fixed, 30 apart, so an empty line leaves its gap, unlike in the centred
    // block. Each measured height is passed along to centre the icon on its line.
    case DIALOG_TYPE_NOTICE_ICON:
      drawLine(m_sNoticeTitle, 0, -48, alpha);
      drawIconLine(m_sString, 0, -18, m_iStrHeight, alpha);
      drawIconLine(m_sString2, 0, 12, m_iString2Height, alpha);
      drawIconLine(m_sString3, 0, 42, m_iString3Height, alpha);
      break;
    case DIALOG_TYPE_NOTICE_TITLE:
      drawLine(m_sNoticeTitle, 0, 0, alpha);
      break;
    case DIALOG_TYPE_NOTICE_LINES:
      drawLine(m_sNoticeTitle, 0, -40, alpha);
      drawLine(m_sString, 0, -8, alpha);
      drawLine(m_sString2, 0, 16, alpha);
      drawLine(m_sString3, 0, 40, alpha);
      break;
    default:
      break;
  }
}
