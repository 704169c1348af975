/*
 * Draws the frames, circles, polygons, icons and text of the texture layers by handing Canvas a
 * box, a coverage function and a colour function. Round shapes get their soft edges from a signed
 * distance passed to edgeCoverage, while polygons and most icons are yes-or-no tests that
 * sampled() averages over a pixel. drawIcon builds its figures in fractions of half the icon's
 * size, so they scale together. drawText takes another path: it renders a glyph mask through
 * FontLibrary and composites shadow, outline and fill pixel by pixel in that order.
 */
#include "tools/skcontent/TextureShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/skcontent/FontText.h"

namespace content {

namespace {

const double kPi = 3.14159265358979323846;

// The share of 4 x 4 samples of the pixel that the predicate accepts.
template <class Inside>
double sampled(Inside inside, double ux, double uy, double unit) {
  // (ux, uy) is the pixel's centre: with a unit of 1 the samples lie at -0.375, -0.125, 0.125 and
  // 0.375 from it on both axes. Coverage therefore moves in steps of 1/16.
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      if (inside(ux + (sx - 1.5) * unit / 4, uy + (sy - 1.5) * unit / 4)) ++hits;
    }
  }
  return hits / 16.0;
}

bool insidePolygon(const std::vector<double>& p, double x, double y) {
  bool inside = false;
  const std::size_t n = p.size() / 2;
  // Counts the edges crossed by a ray towards larger x, with j trailing i so that the last point
  // joins the first. Comparing with > on both ends counts a shared corner once and skips
  // horizontal edges, which also keeps yj - yi from being zero in the division.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Needs at least one point, since p[0] and p[1] are read before the loop.
void bounds(const std::vector<double>& p, double* x0, double* y0, double* x1, double* y1) {
  *x0 = *x1 = p[0];
  *y0 = *y1 = p[1];
  for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
    *x0 = std::min(*x0, p[i]);
    *x1 = std::max(*x1, p[i]);
    *y0 = std::min(*y0, p[i + 1]);
    *y1 = std::max(*y1, p[i + 1]);
  }
}

// A shape given by a predicate inside a square box.
void shape(Canvas* c, double x, double y, double w, double h, const Rgba& colour,
           const std::function<bool(double, double)>& inside) {
  c->paint(
      x, y, w, h, [&](double ux, double uy, double unit) { return sampled(inside, ux, uy, unit); },
      [&](double, double) { return colour; });
}

// A point turned about (cx, cy) by the angle.
void turn(double cx, double cy, double angle, double* x, double* y) {
  // Both offsets are taken before *x is overwritten, as the new y needs the old x. With y growing
  // downwards a positive angle turns clockwise: (1, 0) about the origin by kPi / 2 becomes (0, 1),
  // which is below it.
  const double dx = *x - cx, dy = *y - cy;
  *x = cx + dx * std::cos(angle) - dy * std::sin(angle);
  *y = cy + dx * std::sin(angle) + dy * std::cos(angle);
}

// Takes the points by value, so the caller's list keeps its unturned shape.
std::vector<double> turned(std::vector<double> points, double cx, double cy, double angle) {
  for (std::size_t i = 0; i + 1 < points.size(); i += 2)
    turn(cx, cy, angle, &points[i], &points[i + 1]);
  return points;
}

}  // namespace

void roundFrame(Canvas* c, double x, double y, double w, double h, double radius, double width,
                const Rgba& colour) {
  c->paint(
      x, y, w, h,
      [&](double ux, double uy, double unit) {
        const double outer = roundRectDistance(ux, uy, x, y, w, h, radius);
        // The hole is the same rectangle drawn in by the width on every side, its radius reduced
        // to match: radius 10 and width 2 leave a hole of radius 8. A frame wider than its radius
        // gets square inner corners, because the radius stops at 0.
        const double inner = roundRectDistance(ux, uy, x + width, y + width, w - 2 * width,
                                               h - 2 * width, std::max(0.0, radius - width));
        return std::min(edgeCoverage(outer, unit), 1 - edgeCoverage(inner, unit));
      },
      [&](double, double) { return colour; });
}

void disc(Canvas* c, double cx, double cy, double r, const Rgba& colour) {
  c->paint(
      cx - r, cy - r, 2 * r, 2 * r,
      [&](double ux, double uy, double unit) {
        // The distance to the centre less r is negative inside the disc and positive outside.
        return edgeCoverage(std::sqrt((ux - cx) * (ux - cx) + (uy - cy) * (uy - cy)) - r, unit);
      },
      [&](double, double) { return colour; });
}

void ring(Canvas* c, double cx, double cy, double r, double width, const Rgba& colour) {
  c->paint(
      cx - r, cy - r, 2 * r, 2 * r,
      [&](double ux, double uy, double unit) {
        const double d = std::sqrt((ux - cx) * (ux - cx) + (uy - cy) * (uy - cy));
        // The band lies wholly inside r: r = 10 and width = 3 cover the distances from 7 to 10.
        // Taking the smaller of the two coverages softens both edges.
        return std::min(edgeCoverage(d - r, unit), 1 - edgeCoverage(d - (r - width), unit));
      },
      [&](double, double) { return colour; });
}

// The list must hold at least one point, as bounds() requires. Being even-odd, an outline that
// crosses itself leaves holes where it overlaps.
void polygon(Canvas* c, const std::vector<double>& points, const Rgba& colour) {
  double x0, y0, x1, y1;
  bounds(points, &x0, &y0, &x1, &y1);
  shape(c, x0, y0, x1 - x0, y1 - y0, colour,
        [&](double x, double y) { return insidePolygon(points, x, y); });
}

bool drawIcon(Canvas* c, const std::string& name, double cx, double cy, double size,
              const Rgba& colour, std::string* error) {
  // Figures below are fractions of this half size, with y growing downwards. An unknown name
  // paints nothing before the error is returned.
  const double s = size / 2;
  const double x0 = cx - s, y0 = cy - s;
  if (name == "gear") {
    shape(c, x0, y0, size, size, colour, [&](double x, double y) {
      const double dx = x - cx, dy = y - cy;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double a = std::atan2(dy, dx);
      // cos(8a) peaks eight times in a full turn, which gives eight teeth. For s = 10 the rim is
      // at 9.8 on a tooth and 7.4 between teeth, around a hole of radius 3.
      const double tooth = std::cos(a * 8) > 0.15 ? 1.0 : 0.0;
      const double outer = s * (0.74 + 0.24 * tooth);
      return d <= outer && d >= s * 0.3;
    });
  } else if (name == "back") {
    // A hooked arrow: a thick half ring on the right, a shaft along the top
    // ending in a head pointing left.
    shape(c, x0, y0, size, size, colour, [&](double x, double y) {
      const double rx = cx + s * 0.15, ry = cy + s * 0.12;
      const double d = std::sqrt((x - rx) * (x - rx) + (y - ry) * (y - ry));
      // Only the right half of the ring is kept. Both shafts reuse its 0.34 to 0.62 band above and
      // below the ring's centre, so they meet its ends flush; changing one set of numbers means
      // changing the others.
      const bool arc = x >= rx && d <= s * 0.62 && d >= s * 0.34;
      const bool shaftTop =
          x >= cx - s * 0.35 && x <= rx && y >= ry - s * 0.62 && y <= ry - s * 0.34;
      const bool shaftBottom =
          x >= cx - s * 0.55 && x <= rx && y >= ry + s * 0.34 && y <= ry + s * 0.62;
      // The head widens from nothing at the tip to 0.46 s either side at its base. Its midline of
      // 0.48 s is the middle of the upper shaft's band.
      const double tipX = cx - s * 0.85, baseX = cx - s * 0.3, midY = ry - s * 0.48;
      const bool head =
          x >= tipX && x <= baseX && std::fabs(y - midY) <= (x - tipX) / (baseX - tipX) * s * 0.46;
      return arc || shaftTop || shaftBottom || head;
    });
  } else if (name == "replay") {
    shape(c, x0, y0, size, size, colour, [&](double x, double y) {
      const double dx = x - cx, dy = y - cy;
      const double d = std::sqrt(dx * dx + dy * dy);
      double a = std::atan2(dy, dx) * 180 / kPi;  // -180..180, 0 to the right, 90 down
      // The gap runs from -100 to -50 degrees, from just left of the top to the upper right.
      // Straight up is -90, so it falls in the gap.
      const bool arc = d <= s * 0.9 && d >= s * 0.68 && !(a > -100 && a < -50);
      // The arrowhead at the gap's end, pointing clockwise.
      const double hx = cx + std::cos(-100 * kPi / 180) * s * 0.79;
      // 0.79 s is the middle of the arc's band from 0.68 s to 0.9 s, so the head sits centred on
      // the stroke.
      const double hy = cy + std::sin(-100 * kPi / 180) * s * 0.79;
      const double ax = x - hx, ay = y - hy;
      const bool head =
          ax >= -s * 0.02 && ax <= s * 0.36 && std::fabs(ay) <= (s * 0.36 - ax) * 0.75;
      const double px = x - cx, py = y - cy;
      // The triangle's half height shrinks from 0.34 s at its left edge to 0 at its tip, 0.56 s
      // further right.
      const bool play = px >= -s * 0.22 && px <= s * 0.34 &&
                        std::fabs(py) <= (s * 0.34 - px) / (s * 0.56) * s * 0.34;
      return arc || head || play;
    });
  } else if (name == "play" || name == "left" || name == "right" || name == "up" ||
             name == "down") {
    // One triangle pointing right serves all five names; "play" and "right" use it unturned. For
    // "down", the tip at (0.7 s, 0) turns by kPi / 2 to (0, 0.7 s).
    std::vector<double> tri = {cx - s * 0.6, cy - s * 0.8, cx + s * 0.7,
                               cy,           cx - s * 0.6, cy + s * 0.8};
    const double angle = name == "left"   ? kPi
                         : name == "up"   ? -kPi / 2
                         : name == "down" ? kPi / 2
                                          : 0;
    polygon(c, turned(tri, cx, cy, angle), colour);
  } else if (name == "shield") {
    std::vector<double> points;
    points.push_back(cx - s * 0.8);
    points.push_back(cy - s * 0.85);
    points.push_back(cx + s * 0.8);
    points.push_back(cy - s * 0.85);
    // The right side curves from (0.8 s, -0.2 s) at k = 0 to the point at (0, s) at k = 16, and
    // the next loop climbs back up the left. Both loops add the bottom point, which is harmless:
    // an edge of no length is never crossed.
    for (int k = 0; k <= 16; ++k) {
      const double t = k / 16.0;
      const double px = cx + s * 0.8 * (1 - t);
      const double py = cy - s * 0.2 + s * 1.2 * std::sin(t * kPi / 2);
      points.push_back(px);
      points.push_back(py);
    }
    for (int k = 16; k >= 0; --k) {
      const double t = k / 16.0;
      points.push_back(cx - s * 0.8 * (1 - t));
      points.push_back(cy - s * 0.2 + s * 1.2 * std::sin(t * kPi / 2));
    }
    polygon(c, points, colour);
  } else if (name == "swords") {
    // An upright sword is built twice and turned 45 degrees each way about the centre, so the two
    // cross there. The tip reaches 1.1 s from the centre, but once turned it lies about 0.78 s
    // away on each axis, within the icon's square.
    for (int side = -1; side <= 1; side += 2) {
      const double angle = side * kPi / 4;
      const std::vector<double> blade = {cx - s * 0.09, cy - s * 0.95, cx + s * 0.09,
                                         cy - s * 0.95, cx + s * 0.09, cy + s * 0.45,
                                         cx - s * 0.09, cy + s * 0.45};
      const std::vector<double> tip = {cx - s * 0.09, cy - s * 0.95, cx,
                                       cy - s * 1.1,  cx + s * 0.09, cy - s * 0.95};
      // Starts at 0.42 s, a little above the blade's end at 0.45 s, so the two overlap and no seam
      // shows.
      const std::vector<double> guard = {cx - s * 0.32, cy + s * 0.42, cx + s * 0.32,
                                         cy + s * 0.42, cx + s * 0.32, cy + s * 0.55,
                                         cx - s * 0.32, cy + s * 0.55};
      const std::vector<double> grip = {cx - s * 0.06, cy + s * 0.55, cx + s * 0.06, cy + s * 0.55,
                                        cx + s * 0.06, cy + s * 0.85, cx - s * 0.06, cy + s * 0.85};
      polygon(c, turned(blade, cx, cy, angle), colour);
      polygon(c, turned(tip, cx, cy, angle), colour);
      polygon(c, turned(guard, cx, cy, angle), colour);
      polygon(c, turned(grip, cx, cy, angle), colour);
    }
  } else if (name == "peak") {
    // The two peaks overlap along the base from -0.05 s to 0.4 s. They are separate polygons
    // because in a single even-odd outline the overlap would cancel out.
    polygon(c, {cx - s, cy + s * 0.7, cx - s * 0.15, cy - s * 0.8, cx + s * 0.4, cy + s * 0.7},
            colour);
    polygon(c, {cx - s * 0.05, cy + s * 0.7, cx + s * 0.45, cy - s * 0.2, cx + s, cy + s * 0.7},
            colour);
  } else if (name == "star") {
    std::vector<double> points;
    // Ten corners 36 degrees apart, starting straight up at -90, alternate between the points at s
    // and the notches at 0.42 s.
    for (int k = 0; k < 10; ++k) {
      const double r = k % 2 == 0 ? s : s * 0.42;
      const double a = -kPi / 2 + k * kPi / 5;
      points.push_back(cx + r * std::cos(a));
      points.push_back(cy + r * std::sin(a));
    }
    polygon(c, points, colour);
  } else {
    *error = "unknown icon " + name;
    return false;
  }
  return true;
}

bool drawText(Canvas* c, FontLibrary& fonts, const std::string& text, double x, double y, double w,
              double h, const TextStyle& style, std::string* error) {
  const double ppu = c->pixelsPerUnit();
  double pixelSize = style.size * ppu;
  double advance = 0;
  // Measuring and rendering both come before the first pixel is painted, so a font error leaves
  // the canvas untouched.
  if (!fonts.measure(style.font, text, pixelSize, &advance, error)) return false;
  const double room = (w - 2 * style.outline) * ppu;
  // Shrinks in proportion: size 14 at 2 pixels per unit is 28, and a text 110 wide with room for
  // 88 gets 28 * 88 / 110 = 22.4. Only the width is fitted, never the height. The test for a
  // positive advance keeps text of no width out of the division.
  if (advance > room && advance > 0) pixelSize *= room / advance;
  TextMask mask;
  if (!fonts.render(style.font, text, pixelSize, &mask, error)) return false;
  // The mask carries pad columns on both sides of the glyphs. They are left out of the alignment
  // here and taken off again when mx is set.
  const double textWidth = mask.width - 2 * mask.pad;
  const double bx = x * ppu, by = y * ppu, bw = w * ppu, bh = h * ppu;
  const double capHeight = pixelSize * 0.73;
  double penX = style.align == "left"    ? bx + style.outline * ppu
                : style.align == "right" ? bx + bw - textWidth - style.outline * ppu
                                         : bx + (bw - textWidth) / 2;
  // The middle case centres the capitals and ignores descenders: a box 40 high and capitals 14.6
  // high put the baseline at 27.3, with 12.7 above and below. Top and bottom align the whole mask
  // instead.
  double baseline = style.valign == "top"      ? by + mask.baseline
                    : style.valign == "bottom" ? by + bh - (mask.height - mask.baseline)
                                               : by + (bh + capHeight) / 2;
  // Rounded to whole pixels so that mask pixels fall one to one on canvas pixels.
  const int mx = static_cast<int>(std::lround(penX)) - mask.pad;
  const int my = static_cast<int>(std::lround(baseline)) - mask.baseline;

  // The glyphs grown by the outline: the highest coverage within its reach.
  const double reach = style.outline * ppu;
  const int r = static_cast<int>(std::ceil(reach));
  std::vector<float> grown;
  // The grown mask has r more pixels on every side, hence the - r wherever it is read from the
  // mask or placed on the canvas.
  const int gw = mask.width + 2 * r, gh = mask.height + 2 * r;
  if (reach > 0 || style.shadowColour.a > 0) {
    grown.assign(static_cast<std::size_t>(gw) * gh, 0.0f);
    for (int gy = 0; gy < gh; ++gy) {
      for (int gx = 0; gx < gw; ++gx) {
        float best = 0;
        for (int dy = -r; dy <= r; ++dy) {
          for (int dx = -r; dx <= r; ++dx) {
            // These coordinates run up to 2 r outside the mask, so at() has to accept them.
            const float m = mask.at(gx - r + dx, gy - r + dy);
            // The weight is at most 1, so a sample no stronger than the best so far cannot raise
            // it, and the square root is saved.
            if (m <= best) continue;
            // With a reach of 2, pixels up to 1.5 away count fully, those at 2 count half and
            // those at 2.5 or more not at all, which rounds and softens the outline.
            const double fall = reach + 0.5 - std::sqrt(static_cast<double>(dx * dx + dy * dy));
            const float weight = static_cast<float>(fall < 0 ? 0 : (fall > 1 ? 1 : fall));
            best = std::max(best, m * weight);
          }
        }
        grown[static_cast<std::size_t>(gy) * gw + gx] = best;
      }
    }
  }
  // The shadow goes down first, under outline and fill, and takes the grown shape so that it
  // matches the outlined text.
  if (style.shadowColour.a > 0) {
    const int sx = static_cast<int>(std::lround(style.shadowX * ppu));
    const int sy = static_cast<int>(std::lround(style.shadowY * ppu));
    for (int gy = 0; gy < gh; ++gy) {
      for (int gx = 0; gx < gw; ++gx) {
        const float m = grown[static_cast<std::size_t>(gy) * gw + gx];
        if (m > 0) c->over(mx - r + gx + sx, my - r + gy + sy, style.shadowColour, m);
      }
    }
  }
  // The grown shape also covers the glyphs' inside, so the outline colour lies beneath the fill
  // and shows through one that is not opaque.
  if (reach > 0) {
    for (int gy = 0; gy < gh; ++gy) {
      for (int gx = 0; gx < gw; ++gx) {
        const float m = grown[static_cast<std::size_t>(gy) * gw + gx];
        if (m > 0) c->over(mx - r + gx, my - r + gy, style.outlineColour, m);
      }
    }
  }
  const double capTop = baseline - capHeight;
  for (int py = 0; py < mask.height; ++py) {
    // Taken at the row's centre, the mix is 0 at the cap line and 1 at the baseline. Rows of a
    // descender give more than 1 and rows above the capitals less than 0, and mixColour receives
    // them as they are.
    const Rgba colour = mixColour(style.top, style.bottom, (my + py + 0.5 - capTop) / capHeight);
    for (int px = 0; px < mask.width; ++px) {
      const float m = mask.at(px, py);
      if (m > 0) c->over(mx + px, my + py, colour, m);
    }
  }
  return true;
}

}  // namespace content
