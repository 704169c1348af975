#pragma once

#include <cstdint>

// The small base of a drawing context: the colour of the next draws, as one
// word with red in the top byte and alpha in the low byte
// (R << 24 | G << 16 | B << 8 | A), and the brackets of one frame's drawing.
class IGraphics {
 public:
  IGraphics() {}
  virtual ~IGraphics() {}

  IGraphics(const IGraphics&) = delete;
  IGraphics& operator=(const IGraphics&) = delete;

  virtual void setColorRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
  virtual unsigned int getColorRGBA();
  virtual void drawBegin() = 0;
  virtual void drawEnd() = 0;

 protected:
  uint32_t m_uColor = 0;
};
