#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// The painting surface of the texture recipes: a picture of stored pixels
// addressed in source units (two texels of the size the engine sees, so a
// recipe's rectangles are the screens' source rectangles as they stand).
// Colours are straight RGBA in 0..1; every shape is laid over what is there
// ("over" compositing) with its coverage of each pixel, so edges are smooth.
// Everything is plain double arithmetic in a fixed order: the same recipe
// gives the same bytes on every run.
namespace content {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

Rgba mixColour(const Rgba& a, const Rgba& b, double t);

class Canvas {
 public:
  Canvas(int storedWidth, int storedHeight, double pixelsPerUnit);

  int width() const { return m_width; }
  int height() const { return m_height; }
  double pixelsPerUnit() const { return m_perUnit; }

  // Shapes are cut to the clip rectangle (in units); a cell sets it to itself.
  void setClip(double x, double y, double w, double h);
  void clearClip();

  // Lays the colour over one pixel with the given coverage (0..1).
  void over(int px, int py, const Rgba& colour, double coverage);
  Rgba at(int px, int py) const;

  // Every pixel of the unit rectangle (and the clip): coverage(ux, uy,
  // unitsPerPixel) gives how much of the pixel centred at (ux, uy) the shape
  // covers, colour(ux, uy) its colour there.
  template <class Coverage, class Colour>
  void paint(double x, double y, double w, double h, Coverage coverage, Colour colour) {
    int x0, y0, x1, y1;
    if (!pixelBounds(x, y, w, h, &x0, &y0, &x1, &y1)) return;
    const double unit = 1.0 / m_perUnit;
    for (int py = y0; py < y1; ++py) {
      const double uy = (py + 0.5) * unit;
      for (int px = x0; px < x1; ++px) {
        const double ux = (px + 0.5) * unit;
        const double c = coverage(ux, uy, unit);
        if (c <= 0.0) continue;
        over(px, py, colour(ux, uy), c > 1.0 ? 1.0 : c);
      }
    }
  }

  // The picture as r | g << 8 | b << 16 | a << 24, rows from the top.
  std::vector<uint32_t> packed() const;

 private:
  bool pixelBounds(double x, double y, double w, double h, int* x0, int* y0, int* x1,
                   int* y1) const;

  int m_width, m_height;
  double m_perUnit;
  double m_clipX0, m_clipY0, m_clipX1, m_clipY1;  // pixels
  std::vector<double> m_pixels;                   // premultiplied r, g, b, a
};

// Signed distances in units (negative inside), for smooth edges.
double roundRectDistance(double px, double py, double x, double y, double w, double h, double r);
// Coverage of a pixel whose centre lies at signed distance d, for a pixel of
// the given size.
inline double edgeCoverage(double distance, double unitsPerPixel) {
  const double c = 0.5 - distance / unitsPerPixel;
  return c < 0 ? 0 : (c > 1 ? 1 : c);
}

// Value noise in 0..1, smooth, from integer hashing of the lattice.
double valueNoise(double x, double y, uint32_t seed);
// Octaves of value noise (each twice the frequency, half the weight), 0..1.
double fractalNoise(double x, double y, int octaves, uint32_t seed);
// A hash of integers into 0..1, for scattering.
double hashUnit(uint32_t a, uint32_t b, uint32_t seed);

}  // namespace content
