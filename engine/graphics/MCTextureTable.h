#pragma once

#include <cstdint>

#include "engine/graphics/MCResource.h"
#include "platform/mce/mce.h"

class IGraphicsBitmap;

// A texture for models and 2D images: a texture table loaded from a ".mct" or
// ".bmp" file, whose texture 0 is the sprite texture, or a texture made from
// a bitmap. Source rectangles are measured in the sprite texture's pixels.
class MCTextureTable : public MCResource {
 public:
  // A texture table from the file (the name includes ".mct" or ".bmp"; the
  // loader tells the formats apart by their bytes), or none.
  static MCTextureTable* createInstance(String name, IFileSystem* fileSystem);
  // A texture holding the bitmap's pixels, sized up to powers of two, or none.
  static MCTextureTable* createInstance(IGraphicsBitmap* bitmap);
  // Text never becomes a texture here (all text goes to the host's text
  // view): none, and nothing is written.
  static MCTextureTable* createInstanceString(String text, int* width, int* height, int option);
  ~MCTextureTable() override;

  tagTextureTable* getTextureTable() const { return m_table; }
  // Texture 0 of the table, whatever the index.
  tagTexture* getTexture(int index);
  tagTexture* getSpriteTexture() const { return m_spriteTexture; }
  int getWidth() const { return m_sWidth; }
  int getHeight() const { return m_sHeight; }
  // The library region of a source rectangle in texture pixels; returns
  // region. A bitmap's rows count from the bottom, so its region is flipped.
  tagRegionF* getRegion(tagRegionF* region, int x, int y, int w, int h);
  // Every palette entry of exactly this colour becomes fully transparent
  // (all four bytes 0). Only paletted textures have entries to clear; any
  // other texture is left as it is.
  void setTransparentColorRGB(int r, int g, int b);

 private:
  MCTextureTable() {}

  tagTextureTable* m_table = nullptr;
  tagTexture* m_spriteTexture = nullptr;
  // True when the sprite texture came out of the table (released with it);
  // false when this object made it and releases it itself.
  bool m_bTextureBelongsToTable = false;
  int16_t m_sWidth = 0;
  int16_t m_sHeight = 0;
};
