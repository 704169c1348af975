#pragma once

#include <cstdint>

class GraphicsMC;

// The 2D sprite every widget is built from: a rectangle cut from one texture
// slot of the owner's drawing context and drawn into a rectangle of the
// 480 x 320 logical screen, with a colour, a rotation and one animation that
// combines a slide, a fade and a change of scale about the rectangle's
// centre. The owner advances it with motion() in the logic pass and shows it
// with draw() in the drawing pass; an animation of n steps runs n + 1 frames.
//
// Everything is public: owners read the animated values (the alpha factor,
// the line rectangle) and set some fields directly. The image owns nothing;
// the drawing context stays the owner's.
//
// The arithmetic is single precision and every conversion to int truncates
// toward zero, so a replayed screen moves exactly as it did.
class Image {
 public:
  // How the slide offset moves (d is the slide distance).
  enum eImageMotionSlide : int32_t {
    SLIDE_NONE = 0,
    SLIDE_IN_FROM_PLUS = 1,        // starts at +d, d / (n+1) a frame back to 0
    SLIDE_IN_FROM_MINUS = 2,       // starts at -d
    SLIDE_OUT_TO_MINUS = 3,        // d / (n+1) a frame away towards -d
    SLIDE_OUT_TO_PLUS = 4,         // towards +d
    SLIDE_EASE_IN_FROM_PLUS = 5,   // starts at +d, halving steps
    SLIDE_EASE_IN_FROM_MINUS = 6,  // starts at -d, halving steps
    SLIDE_EASE_OUT_TO_MINUS = 7,   // doubling steps up to d, towards -d
    SLIDE_EASE_OUT_TO_PLUS = 8,    // towards +d
  };
  enum eImageMotionFade : int32_t {
    FADE_NONE = 0,
    FADE_IN = 1,   // the factor starts at 1 - amount and rises by amount / n
    FADE_OUT = 2,  // the factor falls by amount / (n - 1)
  };
  enum eImageMotionExpand : int32_t {
    EXPAND_NONE = 0,
    EXPAND_GROW_IN = 1,     // the scale starts at 1 - amount and grows by amount / (n+1)
    EXPAND_GROW_OUT = 2,    // grows from where it is
    EXPAND_SHRINK_IN = 3,   // starts at 1 + amount and shrinks
    EXPAND_SHRINK_OUT = 4,  // shrinks from where it is
  };
  // The named colours of the game's screens (alpha always 255).
  enum eImageSKColor : int32_t {
    SKCOLOR_WHITE = 1,
    SKCOLOR_GREY = 2,
    SKCOLOR_RED = 3,
    SKCOLOR_PINK = 4,
    SKCOLOR_GREEN = 5,
    SKCOLOR_YELLOW = 6,
    SKCOLOR_LIGHT_BLUE = 7,
    SKCOLOR_BLUE = 8,
    SKCOLOR_PURPLE = 9,
  };

  Image();
  // Frees nothing: the drawing context is the owner's.
  ~Image() {}

  void setGraphics(GraphicsMC* graphics) { m_graphics = graphics; }
  void setTextureNum(int slot) { m_iTextureNum = slot; }
  // The source rectangle, in the units of GraphicsMC::drawImage by slot.
  void setClipRect(int x, int y, int w, int h);
  // The destination rectangle on the logical screen.
  void setDrawRect(int x, int y, int w, int h);
  void setRotate(float degrees) { m_fRotate = degrees; }
  void setColor(int r, int g, int b, int a);
  // R, G, B from the palette and A = 255; a value outside it changes nothing.
  void setSKColor(eImageSKColor color);
  // The palette entry's R, G, B; false (nothing written) outside the palette.
  static bool getSKColor(eImageSKColor color, int* r, int* g, int* b);

  // The kinds and amounts of the next animation; nothing moves yet.
  void setMotionSlide(eImageMotionSlide kind, int dx, int dy);
  void setMotionFade(eImageMotionFade kind, float amount);
  void setMotionExpand(eImageMotionExpand kind, float amount);
  void setMotionLoop(bool loop) { m_bLoop = loop; }
  // Starts n steps with the stored kinds. The starting offset, factor and
  // scale add to whatever the last animation left, so owners reset first.
  void startAnimation(int n);
  // Stops any animation; offset, scales and factors back to neutral.
  void resetAnimation();
  // One frame of the animation.
  void motion();
  // Draws the sprite through the drawing context (nothing without one).
  void draw();
  // Sets the destination and works out, without drawing, where and how
  // opaque the image would be drawn (the line fields), for owners that fill
  // a rectangle of their own that follows the animation.
  void setMotionLine(int x, int y, int w, int h);

  // ---- Fields, in the order the game keeps them ----

  int32_t m_iLineX = 0;
  int32_t m_iLineY = 0;
  int32_t m_iLineWidth = 0;
  int32_t m_iLineHeight = 0;
  float m_fLineAlpha = 1.0f;  // 0.0 .. 255.0

  GraphicsMC* m_graphics = nullptr;
  int32_t m_iTextureNum = 0;
  int32_t m_iClipX = 0;
  int32_t m_iClipY = 0;
  int32_t m_iClipW = 0;
  int32_t m_iClipH = 0;
  int32_t m_iDrawX = 0;
  int32_t m_iDrawY = 0;
  int32_t m_iDrawW = 0;
  int32_t m_iDrawH = 0;
  float m_fRotate = 0.0f;
  int32_t m_iColorR = 255;  // only the low bytes of R, G, B reach the context
  int32_t m_iColorG = 255;
  int32_t m_iColorB = 255;
  int32_t m_iColorA = 255;
  int32_t m_iLastAlpha = 0;  // the opacity of the last draw, 0..255

  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  float m_fAlpha = 1.0f;  // the alpha factor, multiplies A
  int32_t m_iSlideX = 0;  // added to the destination position
  int32_t m_iSlideY = 0;

  bool m_bAnimation = false;  // an animation has been started
  bool m_bLoop = false;
  int32_t m_iFrame = 0;    // n of the running animation
  int32_t m_iCounter = 0;  // frames left: n, n-1, ..., 0, then -1
  eImageMotionSlide m_eSlide = SLIDE_NONE;
  eImageMotionFade m_eFade = FADE_NONE;
  eImageMotionExpand m_eExpand = EXPAND_NONE;
  int32_t m_iSlideDX = 0;
  int32_t m_iSlideDY = 0;
  float m_fFadeAmount = 0.0f;
  float m_fExpandAmount = 0.0f;

 protected:
  // The pieces of motion(), shared with the buttons, whose glow steps with
  // the same counter.
  bool isStepDue() const { return m_bAnimation && m_iCounter >= 0 && m_iFrame > 0; }
  void stepSlide();
  void stepFade();
  void stepExpand();
  bool isLoopRestartDue() const { return m_bLoop && m_iCounter == 0; }
  // Back to offset 0, scale 1 and factor 1, and the counter to n.
  void restartLoop();

  // The image's opacity now: trunc(A x alpha factor) held to 0..255.
  int32_t currentAlpha() const;
  // Draws a source rectangle of a texture slot of the context into the
  // destination rectangle scaled about its centre and moved by the slide
  // offset, in the colour already set.
  void drawScaled(GraphicsMC* graphics, int slot, int sx, int sy, int sw, int sh) const;
  // A window: blend mode 0 (plainBlend) or 1, the image's colour at its
  // current alpha, then drawScaled. The dialogs draw their frames so.
  void drawWindow(GraphicsMC* graphics, bool plainBlend, int slot, int sx, int sy, int sw,
                  int sh) const;
  // The general form: (x, y, w, h) scaled about its centre by (scaleX,
  // scaleY), moved by (offsetX, offsetY), with filter 0.
  static void drawCentred(GraphicsMC* graphics, int x, int y, int w, int h, float scaleX,
                          float scaleY, int offsetX, int offsetY, float rotation, int slot, int sx,
                          int sy, int sw, int sh);

 private:
  static int32_t slideStep(int32_t offset, int32_t distance, eImageMotionSlide kind, int32_t n,
                           int32_t counter);
};
