// The RGBA picture and depth buffer a context draws into while rasterising is
// on, and the pixel rectangles (half-open) that clipping works with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mce {

struct PixelRect {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)

  static PixelRect of(int32_t x, int32_t y, int32_t w, int32_t h);
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  PixelRect intersect(const PixelRect& other) const;
};

class FrameBuffer {
 public:
  // Makes room for width x height pixels, colour 0 and depth 1 (far).
  void resize(int32_t width, int32_t height);
  bool allocated() const { return !color_.empty(); }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  PixelRect bounds() const { return PixelRect{0, 0, width_, height_}; }

  uint8_t* pixel(int32_t x, int32_t y) {
    return &color_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
                   4];
  }
  const uint8_t* pixels() const { return color_.data(); }
  float& depth(int32_t x, int32_t y) {
    return depth_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  }
  float depthAt(int32_t x, int32_t y) const {
    return depth_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  }

  // Clears, inside area, the colour (to the colour number) and/or the depth.
  void clear(bool color, uint32_t colorNumber, bool depth, const PixelRect& area);

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint8_t> color_;
  std::vector<float> depth_;
};

}  // namespace mce
