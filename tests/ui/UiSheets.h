#pragma once

// Pictures for the widgets' textures, painted fresh: the dialog window, the
// sheet of buttons and arrows, the guild card, and an icon sheet with its
// digits. Every sheet is 1024 x 1024 texture pixels as the engine sees it,
// so a source rectangle unit (two texture pixels) is 1/512 of the sheet; the
// pixels are stored at `perUnit` pixels a unit (a half for tests, 2 for
// sharp pictures on the doubled display) and stretched by the stand-in.
//
// Only the cells the widgets cut from are painted; the rest is transparent.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/fixtures/MceByteWriter.h"
#include "tools/fixtures/MctWriter.h"

namespace uisheet {

constexpr int kSheetUnits = 512;  // a sheet is 512 x 512 units

inline uint32_t rgba(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// Whether a point lies inside a rounded rectangle.
struct RoundInside {
  float x, y, w, h, r;
  bool operator()(float ux, float uy) const {
    if (ux < x || uy < y || ux > x + w || uy > y + h) return false;
    const float cx = ux < x + r ? x + r : (ux > x + w - r ? x + w - r : ux);
    const float cy = uy < y + r ? y + r : (uy > y + h - r ? y + h - r : uy);
    return (ux - cx) * (ux - cx) + (uy - cy) * (uy - cy) <= r * r;
  }
};

// A canvas in units; shapes are sampled at the centre of each stored pixel.
class Canvas {
 public:
  explicit Canvas(float perUnit)
      : perUnit_(perUnit), side_(static_cast<int>(kSheetUnits * perUnit)) {
    pixels_.assign(static_cast<size_t>(side_) * side_, 0u);
  }

  // Paints every pixel of the unit rectangle whose centre `inside` accepts,
  // with the colour `paint` gives for that point (both in units).
  template <class Inside, class Paint>
  void shape(float x, float y, float w, float h, Inside inside, Paint paint) {
    const int x0 = static_cast<int>(std::floor(x * perUnit_));
    const int y0 = static_cast<int>(std::floor(y * perUnit_));
    const int x1 = static_cast<int>(std::ceil((x + w) * perUnit_));
    const int y1 = static_cast<int>(std::ceil((y + h) * perUnit_));
    for (int py = y0; py < y1; ++py) {
      for (int px = x0; px < x1; ++px) {
        if (px < 0 || py < 0 || px >= side_ || py >= side_) continue;
        const float ux = (px + 0.5f) / perUnit_;
        const float uy = (py + 0.5f) / perUnit_;
        if (inside(ux, uy)) pixels_[static_cast<size_t>(py) * side_ + px] = paint(ux, uy);
      }
    }
  }

  // A rounded rectangle, filled with a vertical blend from top to bottom.
  void roundRect(float x, float y, float w, float h, float radius, uint32_t top, uint32_t bottom) {
    shape(x, y, w, h, RoundInside{x, y, w, h, radius},
          [=](float, float uy) { return mix(top, bottom, (uy - y) / h); });
  }
  // A rounded frame of the given thickness.
  void roundFrame(float x, float y, float w, float h, float radius, float thickness,
                  uint32_t color) {
    const RoundInside outer{x, y, w, h, radius};
    const RoundInside inner{x + thickness, y + thickness, w - 2 * thickness, h - 2 * thickness,
                            radius > thickness ? radius - thickness : 0.0f};
    shape(
        x, y, w, h, [=](float ux, float uy) { return outer(ux, uy) && !inner(ux, uy); },
        [=](float, float) { return color; });
  }
  void disc(float cx, float cy, float r, uint32_t color) {
    shape(
        cx - r, cy - r, 2 * r, 2 * r,
        [=](float ux, float uy) { return (ux - cx) * (ux - cx) + (uy - cy) * (uy - cy) <= r * r; },
        [=](float, float) { return color; });
  }
  // A triangle pointing left (or right) inside the unit rectangle.
  void arrow(float x, float y, float w, float h, bool left, uint32_t color) {
    shape(
        x, y, w, h,
        [=](float ux, float uy) {
          const float t = left ? (ux - x) / w : (x + w - ux) / w;  // 0 at the tip
          const float half = t * h * 0.42f;
          return t > 0.2f && t < 0.9f && std::fabs(uy - (y + h / 2)) <= half;
        },
        [=](float, float) { return color; });
  }
  // A digit 0 to 9 from a 5 x 7 pattern stretched over the unit rectangle.
  void digit(int d, float x, float y, float w, float h, uint32_t color) {
    static const char* const kPatterns[10][7] = {
        {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},
        {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
        {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},
        {"11110", "00001", "00001", "01110", "00001", "00001", "11110"},
        {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
        {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
        {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},
        {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
        {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},
        {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},
    };
    shape(
        x, y, w, h,
        [=](float ux, float uy) {
          const int col = static_cast<int>((ux - x) / w * 5);
          const int row = static_cast<int>((uy - y) / h * 7);
          return col >= 0 && col < 5 && row >= 0 && row < 7 && kPatterns[d][row][col] == '1';
        },
        [=](float, float) { return color; });
  }

  MctTexture texture() const {
    MctTexture t;
    t.pixelFormat = 2;
    t.width = t.height = 1024;
    t.storedWidth = t.storedHeight = static_cast<uint16_t>(side_);
    t.pixels = pixels_;
    return t;
  }

  static uint32_t mix(uint32_t a, uint32_t b, float t) {
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const float ca = static_cast<float>((a >> shift) & 255u);
      const float cb = static_cast<float>((b >> shift) & 255u);
      out |= static_cast<uint32_t>(ca + (cb - ca) * t + 0.5f) << shift;
    }
    return out;
  }

 private:
  float perUnit_;
  int side_;
  std::vector<uint32_t> pixels_;
};

// The dialog window at (0, 0, 368, 168).
inline MctTexture windowSheet(float perUnit) {
  Canvas c(perUnit);
  c.roundRect(0, 0, 368, 168, 14, rgba(34, 46, 82, 235), rgba(14, 20, 40, 235));
  c.roundFrame(0, 0, 368, 168, 14, 3, rgba(214, 182, 104));
  c.roundFrame(6, 6, 356, 156, 9, 1, rgba(120, 104, 70));
  return c.texture();
}

// Buttons at (0, 216) and their selected look and glow at (152, 216), each
// 152 x 48; arrows at (400, 168) to (472, 168), 24 x 48; a second layer at
// (0, 264, 152, 48) and indicator glyphs 24 x 32 at (288 - 24 k, 376) for
// the quest strips.
inline MctTexture buttonSheet(float perUnit) {
  Canvas c(perUnit);
  c.roundRect(2, 218, 148, 44, 10, rgba(92, 70, 46), rgba(48, 34, 22));
  c.roundFrame(2, 218, 148, 44, 10, 2, rgba(226, 204, 150));
  c.roundFrame(152, 216, 152, 48, 12, 5, rgba(255, 176, 48, 230));
  c.roundFrame(157, 221, 142, 38, 8, 4, rgba(255, 214, 120, 110));
  const uint32_t white = rgba(240, 240, 240);
  const uint32_t lit = rgba(255, 208, 64);
  c.arrow(400, 168, 24, 48, true, white);
  c.arrow(424, 168, 24, 48, true, lit);
  c.arrow(448, 168, 24, 48, false, white);
  c.arrow(472, 168, 24, 48, false, lit);
  c.disc(128, 288, 14, rgba(200, 60, 60));
  c.disc(128, 288, 8, rgba(250, 220, 120));
  const uint32_t gems[4] = {rgba(90, 200, 120), rgba(90, 150, 250), rgba(240, 120, 200),
                            rgba(250, 210, 80)};
  for (int k = 1; k <= 4; ++k) c.disc(288 - 24 * k + 12, 376 + 16, 9, gems[k - 1]);
  return c.texture();
}

// The guild card at (0, 264, 368, 208).
inline MctTexture cardSheet(float perUnit) {
  Canvas c(perUnit);
  c.roundRect(0, 264, 368, 208, 12, rgba(238, 222, 186), rgba(204, 180, 136));
  c.roundFrame(0, 264, 368, 208, 12, 4, rgba(120, 84, 44));
  c.roundFrame(8, 272, 352, 192, 7, 1, rgba(150, 112, 70));
  return c.texture();
}

// Icons 24 x 24: 1 to 8 in row 232, 9 and 10 at (288, 160) and (312, 160),
// 11 to 22 in row 160 from 0, 23 to 35 in rows 184 and 208, 36 on in row 184
// from 336; digits 10 x 14 at (336 + 10 d, 160).
inline MctTexture iconSheet(float perUnit) {
  Canvas c(perUnit);
  auto icon = [&](int i, float x, float y) {
    const int hue = (i * 47) % 360;
    const float h6 = hue / 60.0f;
    const float f = h6 - std::floor(h6);
    int r = 0, g = 0, b = 0;
    switch (static_cast<int>(h6)) {
      case 0:
        r = 255;
        g = static_cast<int>(255 * f);
        break;
      case 1:
        r = static_cast<int>(255 * (1 - f));
        g = 255;
        break;
      case 2:
        g = 255;
        b = static_cast<int>(255 * f);
        break;
      case 3:
        g = static_cast<int>(255 * (1 - f));
        b = 255;
        break;
      case 4:
        r = static_cast<int>(255 * f);
        b = 255;
        break;
      default:
        r = 255;
        b = static_cast<int>(255 * (1 - f));
        break;
    }
    c.disc(x + 12, y + 12, 11, rgba(40, 40, 40));
    c.disc(x + 12, y + 12, 9, rgba(r, g, b));
  };
  for (int i = 1; i <= 8; ++i) icon(i, (i - 1) * 24.0f, 232);
  icon(9, 288, 160);
  icon(10, 312, 160);
  for (int i = 11; i <= 22; ++i) icon(i, 24.0f * i - 264, 160);
  for (int i = 23; i <= 35; ++i) icon(i, ((i - 23) % 12) * 24.0f, ((i - 23) / 12) * 24.0f + 184);
  for (int i = 36; i <= 42; ++i) icon(i, 24.0f * i - 528, 184);
  for (int d = 0; d < 10; ++d) c.digit(d, 336.0f + 10 * d + 1, 161, 8, 12, rgba(255, 255, 255));
  return c.texture();
}

// Writes the three dialog textures (and the icon sheet as
// "skarnh/Texture/icons") under the resource folder, scrambled as every
// resource is. False when a file cannot be written.
inline bool writeSheets(const std::string& resourceFolder, float perUnit) {
  const std::string dir = resourceFolder + "skarnh/Texture/";
  return writeResourceFile(dir + "window.mct", writeMct(windowSheet(perUnit))) &&
         writeResourceFile(dir + "UI-03.mct", writeMct(buttonSheet(perUnit))) &&
         writeResourceFile(dir + "window2.mct", writeMct(cardSheet(perUnit))) &&
         writeResourceFile(dir + "icons.mct", writeMct(iconSheet(perUnit)));
}

}  // namespace uisheet
