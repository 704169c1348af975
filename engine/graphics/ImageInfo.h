#pragma once

class GraphicsMC;
class MCTextureTable;

// An image cut from a texture slot that draws itself anchored at a point:
// by default the point is its top-left corner; the flags put it at the
// horizontal centre or the right edge, the vertical centre or the bottom.
class ImageInfo {
 public:
  static constexpr int kAnchorCentreX = 1;
  static constexpr int kAnchorRight = 2;  // only without kAnchorCentreX
  static constexpr int kAnchorCentreY = 4;
  static constexpr int kAnchorBottom = 8;  // only without kAnchorCentreY

  // The destination of the image drawn at a point.
  struct Rect {
    int x, y, w, h;
  };

  ImageInfo() {}
  virtual ~ImageInfo() {}

  virtual void setTexture(GraphicsMC* graphics, int slot);
  // In units of two texture pixels, like GraphicsMC::drawImage by slot.
  virtual void setSrc(int x, int y, int w, int h);
  virtual void setImageFlag(int bits, bool on);
  // From the slot, the destination in the logical screen. Nothing without a
  // graphics or with a negative slot.
  virtual void draw(int x, int y);
  // From the table, the destination in display pixels; needs a graphics set
  // beforehand.
  virtual void draw(int x, int y, MCTextureTable* table);

  // The destination: the source size, placed by the anchor flags (integer
  // halves truncated toward zero).
  Rect* getDstRect(int x, int y, Rect* rect);

 private:
  GraphicsMC* m_graphics = nullptr;
  int m_iTextureSlot = -1;
  int m_iSrcX = 0;
  int m_iSrcY = 0;
  int m_iSrcW = 0;
  int m_iSrcH = 0;
  int m_iFlags = 0;
};
