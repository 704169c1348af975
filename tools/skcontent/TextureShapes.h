#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tools/skcontent/Canvas.h"

// The shapes the texture layers are made of, in source units on a canvas,
// each with smooth edges.
namespace content {

class FontLibrary;

template <class Colour>
void fillRect(Canvas* c, double x, double y, double w, double h, Colour colour) {
  c->paint(
      x, y, w, h,
      [&](double ux, double uy, double unit) {
        const double half = unit / 2;
        const double cx = std::min(ux + half, x + w) - std::max(ux - half, x);
        const double cy = std::min(uy + half, y + h) - std::max(uy - half, y);
        return cx <= 0 || cy <= 0 ? 0.0 : (cx / unit) * (cy / unit);
      },
      colour);
}

template <class Colour>
void roundRect(Canvas* c, double x, double y, double w, double h, double radius, Colour colour) {
  c->paint(
      x, y, w, h,
      [&](double ux, double uy, double unit) {
        return edgeCoverage(roundRectDistance(ux, uy, x, y, w, h, radius), unit);
      },
      colour);
}

// A rounded ring of the given width inside the rectangle's edge.
void roundFrame(Canvas* c, double x, double y, double w, double h, double radius, double width,
                const Rgba& colour);
void disc(Canvas* c, double cx, double cy, double r, const Rgba& colour);
void ring(Canvas* c, double cx, double cy, double r, double width, const Rgba& colour);
// A polygon (x0, y0, x1, y1, ...), even-odd filled.
void polygon(Canvas* c, const std::vector<double>& points, const Rgba& colour);

// The built-in vector icons, centred at (cx, cy) in a square of the size:
// gear, back, replay, play, left, right, up, down, shield, swords, peak, star.
bool drawIcon(Canvas* c, const std::string& name, double cx, double cy, double size,
              const Rgba& colour, std::string* error);

struct TextStyle {
  std::string font = "sans-bold";
  double size = 12;                          // units, the font's em; shrunk to fit the box's width
  Rgba top{1, 1, 1, 1}, bottom{1, 1, 1, 1};  // fill, from the cap line to the baseline
  std::string align = "center";              // left, center, right
  std::string valign = "middle";             // top, middle, bottom
  double outline = 0;                        // units around the glyphs
  Rgba outlineColour{0, 0, 0, 1};
  double shadowX = 0, shadowY = 0;
  Rgba shadowColour{0, 0, 0, 0};
};

// One line of text in the box (units).
bool drawText(Canvas* c, FontLibrary& fonts, const std::string& text, double x, double y, double w,
              double h, const TextStyle& style, std::string* error);

}  // namespace content
