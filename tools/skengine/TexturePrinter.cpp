/*
 * Reads a texture file into memory, has the mce loader build objects from it and prints the
 * properties of the first one. That object must be a texture table, whose texture 0 is asked for
 * its size, its pixel format and, when paletted, its palette. Once the loader has run, objects and
 * buffer are released on one path, whether or not anything was printed.
 */
#include "tools/skengine/TexturePrinter.h"

#include <new>

#include "engine/files/FileBufferReader.h"
#include "engine/files/MemIstream.h"
#include "platform/mce/mce.h"

namespace {

const char* formatName(int format) {
  switch (format) {
    case MCE_PIXEL_RGB565:
      return "RGB565";
    case MCE_PIXEL_RGBA8888:
      return "RGBA8888";
    case MCE_PIXEL_RGB888:
      return "RGB888";
    case MCE_PIXEL_RGBA4444:
      return "RGBA4444";
    case MCE_PIXEL_PALETTE8:
      return "paletted";
    default:
      return "unknown";
  }
}

}  // namespace

bool printTexture(const char* path, FILE* out) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  FileBufferReader reader(file, true);  // resources are stored scrambled
  const int size = reader.getSize();
  unsigned char* bytes = new (std::nothrow) unsigned char[size > 0 ? size : 1];
  if (bytes == nullptr) return false;
  reader.readBuffer(bytes, size);
  mceIstream stream;
  MemIstream_initialize(&stream, bytes, size);
  tagLoaderParam parameters;
  mceLoader_initializeLoaderParam(&parameters);
  int32_t count = 0, error = 0;
  void** objects = mceLoader_load_p(&stream, &count, &parameters, &error);
  bool ok = false;
  // The order matters: objects[0] may be looked at only after the array is known to exist and to
  // hold something. A failed test leaves ok false but still reaches the cleanup.
  if (objects != nullptr && error == 0 && count > 0 &&
      mceObject3D_getClassType(objects[0]) == MCE_CLASS_TEXTURE_TABLE) {
    tagTexture* texture =
        mceTextureTable_getTexture(static_cast<tagTextureTable*>(objects[0]), 0, nullptr);
    int16_t w = 0, h = 0;
    mceTexture_getLevelSize(texture, 0, &w, &h);
    const int format = mceTexture_getPixelFormat(texture);
    // The source units are half the engine's size: 256 x 128 is reported with 128 x 64.
    std::fprintf(out, "# %s: a texture, %s, %d x %d as the engine sees it (source units %d x %d)\n",
                 path, formatName(format), w, h, w / 2, h / 2);
    if (format == MCE_PIXEL_PALETTE8) {
      // 256 entries of four bytes each, red, green, blue and alpha; entry e starts at 4 * e.
      uint8_t palette[1024] = {0};
      mceTexture_getPalette(texture, MCE_PIXEL_PALETTE8, palette);
      for (int e = 0; e < 256; ++e) {
        const uint8_t* p = palette + 4 * e;
        // Alpha plays no part here, so opaque green is listed too, and green with alpha 0 gets the
        // key's remark rather than "(transparent)".
        const bool green = p[0] == 0 && p[1] == 255 && p[2] == 0;
        if (p[3] == 0 || green) {
          std::fprintf(out, "entry %d: %d %d %d %d%s\n", e, p[0], p[1], p[2], p[3],
                       green ? " (the transparent key's colour)" : " (transparent)");
        }
      }
    }
    ok = true;
  }
  if (objects != nullptr) {
    for (int32_t i = 0; i < count; ++i) {
      if (objects[i] != nullptr) mceObject3D_unref(objects[i]);
    }
    // The array is a separate allocation from the objects it points to, so it is freed after their
    // references are dropped.
    hiFree(objects);
  }
  delete[] bytes;
  return ok;
}
