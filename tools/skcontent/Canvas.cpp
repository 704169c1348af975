/*
 * Blends soft-edged shapes into a grid of premultiplied doubles and packs the result into 8-bit
 * straight colour. A shape's rectangle comes in units; pixelBounds() turns it into a pixel range
 * cut to the clip, and over() blends each pixel of it. at() and packed() divide the alpha out
 * again. The noise functions keep no state: fractalNoise() sums layers of valueNoise(), which
 * blends the hashUnit() values of four lattice corners.
 */
#include "tools/skcontent/Canvas.h"

#include <algorithm>

namespace content {

// Channels are mixed straight, not weighted by alpha: halfway from opaque white to Rgba{} is mid
// grey at alpha 0.5.
Rgba mixColour(const Rgba& a, const Rgba& b, double t) {
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
              a.a + (b.a - a.a) * t};
}

Canvas::Canvas(int storedWidth, int storedHeight, double pixelsPerUnit)
    : m_width(storedWidth),
      m_height(storedHeight),
      m_perUnit(pixelsPerUnit),
      m_pixels(static_cast<std::size_t>(storedWidth) * storedHeight * 4, 0.0) {
  clearClip();
}

// Replaces the clip before it rather than narrowing it. A rectangle wholly off the picture leaves
// an empty range, and nothing is painted.
void Canvas::setClip(double x, double y, double w, double h) {
  m_clipX0 = std::max(0.0, x * m_perUnit);
  m_clipY0 = std::max(0.0, y * m_perUnit);
  m_clipX1 = std::min(static_cast<double>(m_width), (x + w) * m_perUnit);
  m_clipY1 = std::min(static_cast<double>(m_height), (y + h) * m_perUnit);
}

void Canvas::clearClip() {
  m_clipX0 = 0;
  m_clipY0 = 0;
  m_clipX1 = m_width;
  m_clipY1 = m_height;
}

bool Canvas::pixelBounds(double x, double y, double w, double h, int* x0, int* y0, int* x1,
                         int* y1) const {
  // The extra pixel on each side leaves room for soft edges. Taking ceil(f - 0.5) finds the first
  // pixel whose centre is at or past f, and the end is exclusive: at 2 pixels a unit, x 3 and w 4
  // give pixels 5 to 14.
  const double fx0 = std::max(x * m_perUnit - 1.0, m_clipX0);
  const double fy0 = std::max(y * m_perUnit - 1.0, m_clipY0);
  const double fx1 = std::min((x + w) * m_perUnit + 1.0, m_clipX1);
  const double fy1 = std::min((y + h) * m_perUnit + 1.0, m_clipY1);
  *x0 = static_cast<int>(std::ceil(fx0 - 0.5));
  *y0 = static_cast<int>(std::ceil(fy0 - 0.5));
  *x1 = static_cast<int>(std::ceil(fx1 - 0.5));
  *y1 = static_cast<int>(std::ceil(fy1 - 0.5));
  *x0 = std::max(*x0, static_cast<int>(m_clipX0));
  *y0 = std::max(*y0, static_cast<int>(m_clipY0));
  *x1 = std::min(*x1, static_cast<int>(std::ceil(m_clipX1)));
  *y1 = std::min(*y1, static_cast<int>(std::ceil(m_clipY1)));
  return *x0 < *x1 && *y0 < *y1;
}

void Canvas::over(int px, int py, const Rgba& colour, double coverage) {
  if (px < 0 || py < 0 || px >= m_width || py >= m_height) return;
  const double cx = px + 0.5, cy = py + 0.5;
  if (cx < m_clipX0 || cy < m_clipY0 || cx > m_clipX1 || cy > m_clipY1) return;
  double* p = &m_pixels[(static_cast<std::size_t>(py) * m_width + px) * 4];
  const double a = colour.a * coverage;
  // White at half coverage takes an empty pixel to 0.5 in all four channels, and a second coat to
  // 0.75.
  const double keep = 1.0 - a;
  p[0] = colour.r * a + p[0] * keep;
  p[1] = colour.g * a + p[1] * keep;
  p[2] = colour.b * a + p[2] * keep;
  p[3] = a + p[3] * keep;
}

Rgba Canvas::at(int px, int py) const {
  if (px < 0 || py < 0 || px >= m_width || py >= m_height) return Rgba{};
  const double* p = &m_pixels[(static_cast<std::size_t>(py) * m_width + px) * 4];
  if (p[3] <= 0) return Rgba{};
  return Rgba{p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

std::vector<uint32_t> Canvas::packed() const {
  std::vector<uint32_t> out(static_cast<std::size_t>(m_width) * m_height);
  auto byte = [](double v) {
    // Adding 0.5 makes the cast round, so 0.5 becomes 128. The limits apply before the cast, which
    // is undefined for a double out of range.
    const double scaled = v * 255.0 + 0.5;
    return static_cast<uint32_t>(scaled < 0 ? 0 : (scaled > 255 ? 255 : scaled));
  };
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double* p = &m_pixels[i * 4];
    const double a = p[3];
    if (a <= 0.0) {
      out[i] = 0;
      continue;
    }
    out[i] = byte(p[0] / a) | byte(p[1] / a) << 8 | byte(p[2] / a) << 16 | byte(a) << 24;
  }
  return out;
}

double roundRectDistance(double px, double py, double x, double y, double w, double h, double r) {
  const double hw = w / 2, hh = h / 2;
  r = std::min(r, std::min(hw, hh));
  // Folds the point into one quarter and measures from the rectangle shrunk by r. For a 10 by 10
  // square with r 2, the centre gives -5 and the corner about 0.83, outside the rounding.
  const double qx = std::fabs(px - (x + hw)) - (hw - r);
  const double qy = std::fabs(py - (y + hh)) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double hashUnit(uint32_t a, uint32_t b, uint32_t seed) {
  uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Keeps 24 bits and divides by 2^24, so 1 is never reached.
  return (h & 0xFFFFFFu) / 16777216.0;
}

double valueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  // The step through int64_t keeps negative coordinates defined. Cell -1 becomes 0xFFFFFFFF, whose
  // ix + 1 wraps to 0, so the noise runs unbroken across zero.
  const uint32_t ix = static_cast<uint32_t>(static_cast<int64_t>(fx));
  const uint32_t iy = static_cast<uint32_t>(static_cast<int64_t>(fy));
  double tx = x - fx, ty = y - fy;
  // The curve is flat at both ends, which hides creases along the lattice lines.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
  const double c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
  const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, int octaves, uint32_t seed) {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += valueNoise(x, y, seed + static_cast<uint32_t>(o) * 101u) * weight;
    total += weight;
    weight *= 0.5;
    x *= 2;
    y *= 2;
  }
  // Dividing by the summed weights (1.5 for two octaves) keeps the result in 0..1; no octaves give
  // 0.
  return total > 0 ? sum / total : 0;
}

}  // namespace content
