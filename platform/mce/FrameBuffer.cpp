/*
 * Keeps a picture as row-major RGBA bytes beside a depth array of one float per pixel, and clears
 * either within a rectangle. The pixel accessors do no range check, so clear first cuts its area
 * to bounds().
 */
#include "platform/mce/FrameBuffer.h"

#include <algorithm>

namespace mce {

// A negative size counts as zero: of(10, 0, -5, 4) has x0 = x1 = 10 and is empty.
PixelRect PixelRect::of(int32_t x, int32_t y, int32_t w, int32_t h) {
  // Widened so that extreme values cannot overflow.
  int64_t x1 = static_cast<int64_t>(x) + (w > 0 ? w : 0);
  int64_t y1 = static_cast<int64_t>(y) + (h > 0 ? h : 0);
  auto clamp = [](int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
  };
  return PixelRect{x, y, clamp(x1), clamp(y1)};
}

// Rectangles that do not overlap come out inverted (x0 > x1 or y0 > y1), which empty() reports as
// empty.
PixelRect PixelRect::intersect(const PixelRect& o) const {
  return PixelRect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void FrameBuffer::resize(int32_t width, int32_t height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  // Swapping with a temporary frees the storage, which vector::clear would keep, and makes
  // allocated() false.
  if (count == 0) {  // give the memory back
    std::vector<uint8_t>().swap(color_);
    std::vector<float>().swap(depth_);
    return;
  }
  color_.assign(count * 4, 0);
  depth_.assign(count, 1.0f);
}

void FrameBuffer::clear(bool color, uint32_t c, bool depth, const PixelRect& area) {
  PixelRect r = area.intersect(bounds());
  if (r.empty()) return;
  // The lowest byte is red: 0xFF0000FF clears to opaque red.
  const uint8_t rgba[4] = {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                           static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 24)};
  for (int32_t y = r.y0; y < r.y1; ++y) {
    for (int32_t x = r.x0; x < r.x1; ++x) {
      if (color) std::copy(rgba, rgba + 4, pixel(x, y));
      if (depth) this->depth(x, y) = 1.0f;
    }
  }
}

}  // namespace mce
