#pragma once

#include <cstdint>

#include "engine/String.h"
#include "ui/Image.h"

// An image that carries one line of text. The sprite is drawn like any
// image; the text is never rendered here but handed, once per drawn frame,
// to the host's 2D text view, which draws it over the frame. The line is
// placed inside the destination rectangle by a horizontal and a vertical
// code, follows the image's slide, fade and horizontal scale, and a text too
// wide for its box can scroll as a ticker. Widths are measured by the host.
//
// Each text line owns a drawing context of its own for per-text texture
// slots (slot 0 the main text; derived widgets use more); the context given
// to setGraphics stays the owner's.
class ImageString : public Image {
 public:
  // Where the text sits horizontally; also the host's anchor code.
  enum eStringPosW : int32_t {
    STRING_POS_W_CENTER = 0,  // centred on x + w / 2
    STRING_POS_W_LEFT = 1,    // left edge at x + 6
    STRING_POS_W_RIGHT = 2,   // right edge at x + w
    STRING_POS_W_TICKER = 3,  // left edge at x + 6, scrolling when too wide
  };
  enum eStringPosH : int32_t {
    STRING_POS_H_MIDDLE = 0,  // centred on y + h / 2
    STRING_POS_H_TOP = 1,     // top at y
    STRING_POS_H_BOTTOM = 2,  // bottom at y + h
  };

  // The two typefaces the game names: the first for Japanese and the two
  // Chinese text sets, the second for the others. The host picks its own
  // typeface; only the two-column dialog reads the name.
  static const char* const kFontJapanese;
  static const char* const kFontLatin;

  // Empty text, white opaque label, size 18, centred; the language's font;
  // a text context with 5 texture slots.
  ImageString();
  // Deletes the text context.
  ~ImageString();

  ImageString(const ImageString&) = delete;
  ImageString& operator=(const ImageString&) = delete;

  // A new text context with 5 texture slots in place of the old one.
  void initTextures();
  // Each stores its value and measures the text again (the ticker rests).
  void setString(String text);
  void setFont(String font);
  void setFontSize(int size);
  // The font of the options' language, then the text measured again.
  void setDefaultFont();
  void setStrColor(int r, int g, int b, int a);
  void setStrSKColor(Image::eImageSKColor color);
  void setStringPosW(eStringPosW position) { m_eStringPosW = position; }
  void setStringPosH(eStringPosH position) { m_eStringPosH = position; }

  // The measuring step: the width of the text at the size (0: the font
  // size, for a text that is not empty) as the host measures it, its
  // texture slot cleared (text never becomes a texture here), the height 0;
  // the ticker goes back to rest in every case.
  void createString(String text, int slot, int* width, int* height, int size);

  // The sprite, then the label; nothing without a drawing context.
  void draw();
  // The label only; the flag has no effect.
  void drawString(bool flag);

  // A texture side for a size: v itself up to 1, else the power of two above
  // v's highest bit, at most 1024.
  static int getBitmapSize(int v);
  // The position of the first "<#" at or after from, or -1; when the four
  // bytes there are a colour tag, *colour is set to its palette entry.
  static int indexOfColorTag(String text, int from, Image::eImageSKColor* colour);

  // ---- Fields, after those of Image ----

  GraphicsMC* m_textGraphics = nullptr;  // owned
  String m_sString;
  int32_t m_iStrColorR = 255;
  int32_t m_iStrColorG = 255;
  int32_t m_iStrColorB = 255;
  int32_t m_iStrColorA = 255;
  String m_sFont;
  int32_t m_iFontSize = 18;
  int32_t m_iStrWidth = 0;
  int32_t m_iStrHeight = 0;  // stays 0: the host measures widths only
  eStringPosW m_eStringPosW = STRING_POS_W_CENTER;
  eStringPosH m_eStringPosH = STRING_POS_H_MIDDLE;
  int32_t m_iTickerOffset = 0;
  int32_t m_iTickerWait = 0;
  bool m_bHidden = false;  // the label is not drawn; the sprite still is

 protected:
  // The label's opacity now: trunc(text A x alpha factor) held to 0..255.
  int32_t currentTextAlpha() const;
  // The label's size now: the font size times the horizontal scale.
  int32_t scaledFontSize() const;
  // Hands one text to the host's text view in the label's colour.
  void drawText(const String& text, int x, int y, int alpha, bool flag, int horizontal,
                int vertical) const;

 private:
  void measure() { createString(m_sString, 0, &m_iStrWidth, &m_iStrHeight, m_iFontSize); }
};
