/*
 * Builds a texture from a table file or from a bitmap, and records its pixel size for turning
 * source rectangles into texture regions. Which of the two it came from decides both what the
 * destructor releases and which way up getRegion measures. The palette call edits the sprite
 * texture in place.
 */
#include "engine/graphics/MCTextureTable.h"

#include <cstring>
#include <new>

#include "engine/graphics/IGraphicsBitmap.h"

namespace {

const int32_t kPaletted = 7;  // pixel format with 256 palette entries of r, g, b, a
const int32_t kRgba8888 = 2;  // pixel format of textures made from bitmaps
const int32_t kPaletteBytes = 1024;
const int kLargestSide = 32767;  // level sizes are 16-bit

// Gives 128 for 100, 64 for 64, and 1 for anything below 2. Callers cap n at 32767, so p stops at
// 32768 and cannot overflow.
int powerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n) p <<= 1;
  return p;
}

}  // namespace

MCTextureTable* MCTextureTable::createInstance(String name, IFileSystem* fileSystem) {
  void* handle = readFile(name, fileSystem, MCE_CLASS_TEXTURE_TABLE);
  if (handle == nullptr) return nullptr;
  MCTextureTable* table = new (std::nothrow) MCTextureTable();
  if (table == nullptr) {
    mceObject3D_unref(handle);
    return nullptr;
  }
  table->setFileInfo(name, fileSystem);
  table->m_table = static_cast<tagTextureTable*>(handle);
  // getTexture reads m_table, so the handle has to be stored first.
  table->m_spriteTexture = table->getTexture(0);
  table->m_bTextureBelongsToTable = true;
  mceTexture_getLevelSize(table->m_spriteTexture, 0, &table->m_sWidth, &table->m_sHeight);
  return table;
}

MCTextureTable* MCTextureTable::createInstance(IGraphicsBitmap* bitmap) {
  if (bitmap == nullptr) return nullptr;
  const int width = bitmap->getWidth();
  const int height = bitmap->getHeight();
  const void* pixels = bitmap->getPixels();
  // The upper limit also ensures that the casts to int16_t below lose nothing.
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide ||
      pixels == nullptr) {
    return nullptr;
  }
  MCTextureTable* table = new (std::nothrow) MCTextureTable();
  if (table == nullptr) return nullptr;
  int32_t status = MCE_OK;
  tagTexture* texture = mceTexture_create(0, kRgba8888, powerOfTwoAtLeast(width),
                                          powerOfTwoAtLeast(height), 0, &status);
  if (texture == nullptr) {
    // Both handles are still null here, so the destructor has nothing to release.
    delete table;
    return nullptr;
  }
  mceTexture_setImage(texture, kRgba8888, 0, 0, 0, width, height, pixels);
  // The bitmap's own size is recorded, not the enlarged one: 100 x 60 pixels sit in a texture
  // created as 128 x 64.
  table->m_sWidth = static_cast<int16_t>(width);
  table->m_sHeight = static_cast<int16_t>(height);
  table->m_spriteTexture = texture;
  table->m_bTextureBelongsToTable = false;
  return table;
}

MCTextureTable* MCTextureTable::createInstanceString(String, int*, int*, int) { return nullptr; }

MCTextureTable::~MCTextureTable() {
  if (m_table != nullptr) mceObject3D_unref(m_table);
  // A sprite texture taken from the table is skipped, because this object holds no separate
  // reference to it.
  if (!m_bTextureBelongsToTable && m_spriteTexture != nullptr) mceObject3D_unref(m_spriteTexture);
}

tagTexture* MCTextureTable::getTexture(int) {
  int32_t status = MCE_OK;
  return mceTextureTable_getTexture(m_table, 0, &status);
}

tagRegionF* MCTextureTable::getRegion(tagRegionF* region, int x, int y, int w, int h) {
  // Held as floats so that the divisions below keep their fractions.
  const float width = m_sWidth;
  const float height = m_sHeight;
  const float left = x / width;
  const float right = (x + w) / width;
  if (m_table != nullptr) {
    // In a 256 x 128 table texture, the rectangle 64, 32, 64, 32 gives 0.25, 0.25, 0.5, 0.5. The
    // bitmap branch turns the vertical pair into 0.75 and 0.5.
    mceRegionF_set(region, left, y / height, right, (y + h) / height);
  } else {
    mceRegionF_set(region, left, 1.0f - y / height, right, 1.0f - (y + h) / height);
  }
  return region;
}

void MCTextureTable::setTransparentColorRGB(int r, int g, int b) {
  if (mceTexture_getPixelFormat(m_spriteTexture) != kPaletted) return;
  uint8_t palette[kPaletteBytes];
  std::memset(palette, 0, sizeof palette);
  mceTexture_getPalette(m_spriteTexture, kPaletted, palette);
  for (int entry = 0; entry < kPaletteBytes; entry += 4) {
    // Alpha is not compared, and the loop runs on after a match, so duplicates of the colour are
    // cleared too. A component outside 0..255 matches nothing.
    if (palette[entry] == r && palette[entry + 1] == g && palette[entry + 2] == b) {
      std::memset(palette + entry, 0, 4);
    }
  }
  mceTexture_setPalette(m_spriteTexture, kPaletted, palette);
}
