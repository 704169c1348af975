#pragma once

#include <cstdint>

#include "engine/String.h"
#include "ui/NormalButton.h"

// The button of menus and lists. Plain (item type 0) it is a normal button
// with a glow; as a list row (any other item type) it also shows an icon, a
// two-digit number and up to four labels at fixed places. The glow is the
// select source drawn over the button in the select and decide states, with
// a fade and a change of scale of its own that step with the button's
// animation counter.
class MenuButton : public NormalButton {
 public:
  enum eItemType : int32_t {
    ITEM_TYPE_PLAIN = 0,
    ITEM_TYPE_ITEM = 1,  // icon, number and item labels; any value but 0 acts so
  };
  // A cell of the icon sheet; 0 is none.
  enum eIconID : int32_t {
    ICON_NONE = 0,
  };

  explicit MenuButton(eItemType itemType);

  // The main label, measured at the font size, and once more one size
  // smaller when it comes out wider than maxWidth (the stored width is then
  // the smaller one's; the label is still drawn at the font size).
  void setString(String text, int maxWidth);
  void setStringSub(String text);
  // The value label, measured at font size + delta.
  void setStringPower(String text, int delta);
  void setStringPlayerName(String text);
  void setIcon(int textureSlot, eIconID icon);
  void setIconColor(int r, int g, int b, int a);
  void setIconSKColor(Image::eImageSKColor color);

  // The glow's kinds and amounts for the next start.
  void setEffectMotionFade(Image::eImageMotionFade kind, float amount);
  void setEffectMotionExpand(Image::eImageMotionExpand kind, float amount);

  // The button's animation; the glow starts from the button's own fade and
  // expand choices.
  void startAnimation(int n);
  // The button's reset, and the glow back to neutral with no kinds.
  void resetAnimation();
  // One frame of the button and its glow.
  void motion();
  void draw();

  // The source cell of an icon on the icon sheet.
  static void iconCell(int icon, int* x, int* y);

  // ---- Fields, after those of NormalButton ----

  eItemType m_eItemType;  // owners may switch it after construction
  String m_sStringSub;
  String m_sStringPower;
  String m_sStringPlayerName;
  int32_t m_iSubWidth = 0;
  int32_t m_iSubHeight = 0;
  int32_t m_iPowerWidth = 0;
  int32_t m_iPowerHeight = 0;
  int32_t m_iPlayerNameWidth = 0;
  int32_t m_iPlayerNameHeight = 0;
  int32_t m_iNumber = -1;  // shown as two digits; negative: none
  int32_t m_iIconTextureNum = 0;
  eIconID m_eIcon = ICON_NONE;
  int32_t m_iIconColorR = 255;
  int32_t m_iIconColorG = 255;
  int32_t m_iIconColorB = 255;
  int32_t m_iIconColorA = 255;
  float m_fEffectScaleX = 1.0f;
  float m_fEffectScaleY = 1.0f;
  float m_fEffectAlpha = 1.0f;
  float m_fEffectFadeAmount = 0.0f;
  float m_fEffectExpandAmount = 0.0f;
  Image::eImageMotionFade m_eEffectFade = Image::FADE_NONE;
  Image::eImageMotionExpand m_eEffectExpand = Image::EXPAND_NONE;
  bool m_bTextHidden = false;  // hides every label

 protected:
  // The glow's opacity now: trunc(A x glow alpha) held to 0..255.
  int32_t currentGlowAlpha() const;
  // The glow in the select and decide states, drawn with blend mode 2 from
  // the select source of the slot into the rectangle scaled about its centre.
  void drawGlow(int slot, int x, int y, int w, int h, float scaleX, float scaleY);

 private:
  void stepGlowFade();
  void stepGlowExpand();
  void drawIcon();
  void drawNumber(int dx, int dy);
  void drawItemLabels();
};
