// The exported frame functions: rasterising on and off, pixels, PNG output.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/mce/Graphics3D.h"
#include "platform/mce/Png.h"
#include "platform/mce/mce_frame.h"

namespace {

// A null handle means the latest context. Otherwise dynamic_cast turns an object of another class
// into null, so it is not mistaken for a context.
tagGraphics3D* contextOf(const tagGraphics3D* handle) {
  if (handle == nullptr) return tagGraphics3D::latest();
  return dynamic_cast<tagGraphics3D*>(mce::lookup(handle));
}

// The frame of a context, made if rasterising is on and it has a size.
mce::FrameBuffer* frameOf(const tagGraphics3D* handle) {
  tagGraphics3D* context = contextOf(handle);
  return context != nullptr ? context->drawingFrame() : nullptr;
}

}  // namespace

extern "C" {

void mceFrame_setRasterEnabled(int32_t on) { mce::setRasterEnabled(on != 0); }
int32_t mceFrame_isRasterEnabled(void) { return mce::rasterEnabled() ? 1 : 0; }

const uint8_t* mceFrame_pixels(const tagGraphics3D* context, int32_t* width, int32_t* height) {
  mce::FrameBuffer* frame = frameOf(context);
  // Sizes are written in either case, 0 by 0 without a frame, so a caller's loop over them runs
  // zero times.
  if (width != nullptr) *width = frame != nullptr ? frame->width() : 0;
  if (height != nullptr) *height = frame != nullptr ? frame->height() : 0;
  return frame != nullptr ? frame->pixels() : nullptr;
}

uint32_t mceFrame_pixel(const tagGraphics3D* context, int32_t x, int32_t y) {
  mce::FrameBuffer* frame = frameOf(context);
  if (frame == nullptr || x < 0 || y < 0 || x >= frame->width() || y >= frame->height()) return 0;
  const uint8_t* p = frame->pixel(x, y);
  // Byte 0 becomes the lowest: 0x11, 0x22, 0x33, 0x44 give 0x44332211. p[3] is cast first because
  // a byte promoted to int and shifted by 24 could reach the sign bit.
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

float mceFrame_depth(const tagGraphics3D* context, int32_t x, int32_t y) {
  mce::FrameBuffer* frame = frameOf(context);
  if (frame == nullptr || x < 0 || y < 0 || x >= frame->width() || y >= frame->height())
    return 1.0f;
  return frame->depthAt(x, y);
}

uint8_t* mceFrame_encodePng(const uint8_t* rgba, int32_t width, int32_t height, size_t* size) {
  std::vector<uint8_t> png;
  if (!mce::encodePng(rgba, width, height, &png)) {
    if (size != nullptr) *size = 0;
    return nullptr;
  }
  // The vector ends with this function, so the caller gets a malloc copy to release with free.
  uint8_t* copy = static_cast<uint8_t*>(std::malloc(png.size()));
  if (copy != nullptr) std::memcpy(copy, png.data(), png.size());
  // Also 0 when the copy could not be allocated, in step with the null return.
  if (size != nullptr) *size = copy != nullptr ? png.size() : 0;
  return copy;
}

int32_t mceFrame_writePng(const tagGraphics3D* context, const char* path) {
  mce::FrameBuffer* frame = frameOf(context);
  if (frame == nullptr || path == nullptr) return MCE_ERR_ARGUMENT;
  std::vector<uint8_t> png;
  if (!mce::encodePng(frame->pixels(), frame->width(), frame->height(), &png))
    return MCE_ERR_ARGUMENT;
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return MCE_ERR_ARGUMENT;
  bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // fclose stands first so that the file is closed even after a short write; it also flushes, so a
  // write error may show up only here.
  written = std::fclose(file) == 0 && written;
  return written ? MCE_OK : MCE_ERR_STATE;
}

}  // extern "C"
