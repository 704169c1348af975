#pragma once

#include "engine/String.h"

// A bitmap the platform can draw text into and the texture table can turn
// into a texture: width x height pixels of bytes r, g, b, a, rows from the
// bottom up. This platform has no implementation (ClassFactory::createBitmap
// yields none).
class IGraphicsBitmap {
 public:
  virtual ~IGraphicsBitmap() {}
  virtual int getWidth() = 0;
  virtual int getHeight() = 0;
  virtual const void* getPixels() = 0;
  // The colour of the next text.
  virtual void setColor(int r, int g, int b, int a) = 0;
  // Draws text at x, y; width and height receive the size drawn.
  virtual void drawString(String text, int x, int y, int* width, int* height) = 0;
};
