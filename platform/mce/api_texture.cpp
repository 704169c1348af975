// The exported functions of texture tables, textures and regions.
#include <cstring>

#include "platform/mce/Texture.h"

namespace {

// Creates textures, copies pixels and palettes in and out of them, and fills regions. Functions
// given a handle resolve it first, then check the remaining arguments, and only then touch the
// texture, so a refused call changes nothing in it. Pixel writes are bounded by the stored size,
// while mceTexture_getLevelSize reports the working size. The limit below applies to each side of
// a texture made by mceTexture_create, and 4096 itself is allowed.
constexpr int32_t kMaxCreatedSide = 4096;

}  // namespace

extern "C" {

tagTexture* mceTextureTable_getTexture(tagTextureTable* handle, int32_t index, int32_t* out) {
  tagTextureTable* table = mce::resolve<tagTextureTable>(handle, "mceTextureTable_getTexture");
  tagTexture* texture = table != nullptr ? table->texture(index) : nullptr;
  // A refused table and an index for which the table has no texture give the same error.
  mce::setOut(out, texture != nullptr ? MCE_OK : MCE_ERR_ARGUMENT);
  return texture;
}

int32_t mceTexture_getLevelSize(tagTexture* handle, int32_t level, int16_t* width,
                                int16_t* height) {
  tagTexture* texture = mce::resolve<tagTexture>(handle, "mceTexture_getLevelSize");
  bool ok = texture != nullptr && level == 0;
  // ok implies a non-null texture, so the read is valid; on failure both sizes are written as 0.
  if (width != nullptr) *width = ok ? texture->width : 0;
  if (height != nullptr) *height = ok ? texture->height : 0;
  return ok ? MCE_OK : MCE_ERR_ARGUMENT;
}

int32_t mceTexture_getPixelFormat(tagTexture* handle) {
  tagTexture* texture = mce::resolve<tagTexture>(handle, "mceTexture_getPixelFormat");
  // Pixel format numbers start at 1, so 0 means a refused handle.
  return texture != nullptr ? texture->pixelFormat : 0;
}

int32_t mceTexture_getPalette(tagTexture* handle, int32_t format, uint8_t* palette) {
  tagTexture* texture = mce::resolve<tagTexture>(handle, "mceTexture_getPalette");
  // Both the caller's format and the texture's own must be paletted; naming the right format does
  // not get a palette from an RGB texture.
  if (texture == nullptr || palette == nullptr || format != MCE_PIXEL_PALETTE8 ||
      texture->pixelFormat != MCE_PIXEL_PALETTE8) {
    return MCE_ERR_ARGUMENT;
  }
  // Always copies the full 1024 bytes, so the caller's buffer must hold that many however few
  // entries it needs.
  std::memcpy(palette, texture->palette, MCE_PALETTE_BYTES);
  return MCE_OK;
}

int32_t mceTexture_setPalette(tagTexture* handle, int32_t format, const uint8_t* palette) {
  tagTexture* texture = mce::resolve<tagTexture>(handle, "mceTexture_setPalette");
  if (texture == nullptr || palette == nullptr || format != MCE_PIXEL_PALETTE8 ||
      texture->pixelFormat != MCE_PIXEL_PALETTE8) {
    return MCE_ERR_ARGUMENT;
  }
  // Reads the full 1024 bytes and keeps no pointer to them; the pixel indices are not touched.
  std::memcpy(texture->palette, palette, MCE_PALETTE_BYTES);
  return MCE_OK;
}

tagTexture* mceTexture_create(int32_t kind, int32_t format, int32_t width, int32_t height,
                              int32_t flags, int32_t* out) {
  // bytesPerPixel() giving 0 is how an unknown format is caught. All checks come before the object
  // is created, so a refusal leaves nothing to release.
  if (kind != 0 || flags != 0 || width < 1 || height < 1 || width > kMaxCreatedSide ||
      height > kMaxCreatedSide || tagTexture::bytesPerPixel(format) == 0) {
    mce::setOut(out, MCE_ERR_ARGUMENT);
    return nullptr;
  }
  tagTexture* texture = mce::create<tagTexture>();
  if (texture == nullptr) {
    mce::setOut(out, MCE_ERR_MEMORY);
    return nullptr;
  }
  // Both size pairs are the same, so a created texture is not stretched from a smaller stored
  // image.
  texture->allocate(format, width, height, width, height);
  mce::setOut(out, MCE_OK);
  return texture;
}

int32_t mceTexture_setImage(tagTexture* handle, int32_t format, int32_t level, int32_t x, int32_t y,
                            int32_t w, int32_t h, const void* pixels) {
  tagTexture* texture = mce::resolve<tagTexture>(handle, "mceTexture_setImage");
  if (texture == nullptr || pixels == nullptr || level != 0 || format != texture->pixelFormat) {
    return MCE_ERR_ARGUMENT;
  }
  // Subtracting avoids the overflow that x + w could have, and is itself in range because negative
  // x and y are refused first. With a stored width of 64 and x 60, a w of 4 fits (64 - 60 = 4) and
  // 5 is refused.
  if (x < 0 || y < 0 || w < 0 || h < 0 || w > texture->storedWidth - x ||
      h > texture->storedHeight - y) {
    return MCE_ERR_ARGUMENT;
  }
  const uint8_t* row = static_cast<const uint8_t*>(pixels);
  // Rows have no padding: three RGB888 pixels take 9 bytes, and the next row starts right after
  // them.
  const size_t stride =
      static_cast<size_t>(w) * static_cast<size_t>(tagTexture::bytesPerPixel(format));
  // A height of 0 copies nothing and still counts as success.
  for (int32_t r = 0; r < h; ++r, row += stride) texture->storeRow(x, y + r, w, row);
  return MCE_OK;
}

// The edges are stored as given, without ordering or limiting them to 0..1.
void mceRegionF_set(tagRegionF* region, float left, float top, float right, float bottom) {
  if (region == nullptr) return;
  region->left = left;
  region->top = top;
  region->right = right;
  region->bottom = bottom;
}

}  // extern "C"
