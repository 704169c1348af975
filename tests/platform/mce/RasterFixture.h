/*
 * Rasterises a small frame and compares it with a picture the test builds beside it. A test calls
 * makeFrame first, since that creates the context and sizes the expected pixels, then draws
 * through context_ and paints the same shapes with expect. checkFrame compares the two pixel by
 * pixel. Objects passed to own stay alive until TearDown, which drops them before the context.
 */
#pragma once

// A small frame with rasterising on, for pixel-by-pixel tests.

#include <string>
#include <vector>

#include "tests/platform/mce/SampleContent.h"

namespace mcetest {

// Red sits in the lowest byte, so rgba(255, 0, 0, 255) is 0xFF0000FF. The arguments are not
// masked, so each must be at most 255 or it spills into the next channel.
inline uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}

class RasterTest : public MceTest {
 protected:
  void SetUp() override {
    MceTest::SetUp();
    mceFrame_setRasterEnabled(1);
  }
  void TearDown() override {
    for (void* o : owned_) mceObject3D_unref(o);
    if (context_ != nullptr) mceObject3D_unref(context_);
    mceFrame_setRasterEnabled(0);
    MceTest::TearDown();
  }

  // A synced context of the size, cleared to the colour.
  void makeFrame(int32_t width, int32_t height, uint32_t background) {
    context_ = mceGraphics3D_create(nullptr);
    mceGraphics3D_syncContext(context_);
    mceGraphics3D_setContextSize(context_, width, height);
    mceGraphics3D_clear(context_, MCE_CLEAR_COLOR | MCE_CLEAR_DEPTH, background);
    width_ = width;
    height_ = height;
    expected_.assign(static_cast<size_t>(width * height), background);
  }
  template <class T>
  T* own(T* object) {
    owned_.push_back(object);
    return object;
  }
  tagTexture* texture(const MctTexture& t) {
    // Only the table is owned. The texture is its entry 0 and is not released on its own.
    void* table = own(load(writeMct(t)).object);
    return mceTextureTable_getTexture(static_cast<tagTextureTable*>(table), 0, nullptr);
  }
  // An appearance drawing texture (or none) copied as it is.
  tagAppearance* copyingAppearance(tagTexture* t) {
    tagAppearance* a = own(mceAppearance_create(nullptr));
    mceAppearance_setTexture(a, 0, t);
    mceAppearance_setTextureBlendMode(a, 0, MCE_TEXBLEND_REPLACE);
    mceAppearance_setBlendMode(a, MCE_BLEND_NONE);
    return a;
  }

  // The expected picture: the background with rectangles painted on it.
  void expect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color) {
    // x1 and y1 are exclusive: (1, 1, 3, 2) paints pixels (1,1) and (2,1). Nothing is clipped, so
    // the rectangle must lie inside the frame.
    for (int32_t y = y0; y < y1; ++y) {
      for (int32_t x = x0; x < x1; ++x) expected_[static_cast<size_t>(y * width_ + x)] = color;
    }
  }
  void expectPixel(int32_t x, int32_t y, uint32_t color) { expect(x, y, x + 1, y + 1, color); }

  // Every pixel of the frame against the expected picture.
  void checkFrame() {
    int32_t w = 0, h = 0;
    ASSERT_NE(mceFrame_pixels(context_, &w, &h), nullptr);
    ASSERT_EQ(w, width_);
    ASSERT_EQ(h, height_);
    // Differences are gathered into one message, so a failure shows the whole wrong shape.
    std::string diff;
    for (int32_t y = 0; y < height_; ++y) {
      for (int32_t x = 0; x < width_; ++x) {
        uint32_t got = mceFrame_pixel(context_, x, y),
                 want = expected_[static_cast<size_t>(y * width_ + x)];
        if (got != want) {
          diff += "(" + std::to_string(x) + "," + std::to_string(y) + ") got " + hex(got) +
                  " want " + hex(want) + "\n";
        }
      }
    }
    EXPECT_TRUE(diff.empty()) << diff;
  }

  static std::string hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof(text), "%08X", v);
    return text;
  }

  tagGraphics3D* context_ = nullptr;
  int32_t width_ = 0, height_ = 0;
  std::vector<uint32_t> expected_;
  std::vector<void*> owned_;
};

}  // namespace mcetest
