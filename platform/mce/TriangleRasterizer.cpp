/*
 * Draws triangles, lines and point marks given in clip space. Each entry point cuts the scissor to
 * the frame, rejects non-finite vertices, tests or clips against the view volume and requires
 * positive w before toScreen divides by it. Triangles then become a fan of screen triangles whose
 * pixels go through shadeFragment with depth and texture. Lines and marks go through plot instead,
 * which blends a flat colour without alpha or depth tests.
 */
#include "platform/mce/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/mce/Texture.h"
#include "platform/mce/mce.h"

namespace mce {
namespace {

// Cutting a convex polygon by one plane adds at most one vertex, so a triangle ends with no more
// than 3 + 6 = 9.
constexpr int kMaxClipped = 12;

struct ScreenVertex {
  double x, y, z;
  double invW, uw, vw;  // 1/w and the texture coordinates over w
};

// Distance of a vertex to one plane of the view volume (>= 0 inside).
double planeDistance(const ClipVertex& v, int plane) {
  switch (plane) {
    case 0:
      return static_cast<double>(v.w) + v.x;
    case 1:
      return static_cast<double>(v.w) - v.x;
    case 2:
      return static_cast<double>(v.w) + v.y;
    case 3:
      return static_cast<double>(v.w) - v.y;
    case 4:
      // Depth runs from 0 to w, unlike x and y, which run from -w to w.
      return v.z;
    default:
      return static_cast<double>(v.w) - v.z;
  }
}

ClipVertex lerpVertex(const ClipVertex& a, const ClipVertex& b, double t) {
  // Computed in double and applied before the division by w, where all six members still vary
  // linearly along the edge.
  auto mix = [t](float p, float q) { return static_cast<float>(p + (q - p) * t); };
  return ClipVertex{mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z),
                    mix(a.w, b.w), mix(a.u, b.u), mix(a.v, b.v)};
}

bool finite(const ClipVertex& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w) &&
         std::isfinite(v.u) && std::isfinite(v.v);
}

// Sutherland-Hodgman against the six planes; returns the vertex count left.
int clipPolygon(ClipVertex* poly, int count) {
  ClipVertex scratch[kMaxClipped];
  for (int plane = 0; plane < 6 && count > 0; ++plane) {
    int out = 0;
    for (int i = 0; i < count; ++i) {
      const ClipVertex& a = poly[i];
      const ClipVertex& b = poly[(i + 1) % count];
      double da = planeDistance(a, plane), db = planeDistance(b, plane);
      if (da >= 0) scratch[out++] = a;
      // An edge that changes sides adds its crossing point. Distances 3 and -1 give t = 3 / 4,
      // three quarters of the way from a to b; the differing signs also keep the divisor from
      // being zero.
      if ((da >= 0) != (db >= 0) && out < kMaxClipped)
        scratch[out++] = lerpVertex(a, b, da / (da - db));
    }
    count = out;
    // The result becomes the input of the next plane, so poly must have room for kMaxClipped
    // vertices.
    std::copy(scratch, scratch + count, poly);
  }
  return count;
}

ScreenVertex toScreen(const ClipVertex& c, const Viewport& vp) {
  // Callers must have checked that w is positive. On a viewport of 0, 0, 640, 480 the vertex x 1,
  // y 1, z 1, w 2 becomes (480, 120) at depth 0.5.
  double invW = 1.0 / c.w;
  return ScreenVertex{vp.x + (c.x * invW + 1.0) * 0.5 * vp.w,
                      vp.y + (1.0 - c.y * invW) * 0.5 * vp.h,
                      c.z * invW,
                      invW,
                      c.u * invW,
                      c.v * invW};
}

double edge(const ScreenVertex& a, const ScreenVertex& b, double px, double py) {
  // Twice the signed area of a, b and the point, positive when the point lies to the right of the
  // direction of travel on the screen. From (0, 0) to (4, 0) the point (0, 3) gives 12.
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// The top-left tie-break for an edge of a triangle wound with positive area
// (clockwise on the screen, y downward): top edges run right, left edges up.
bool ownsEdge(const ScreenVertex& a, const ScreenVertex& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  return (dy == 0.0 && dx > 0.0) || dy < 0.0;
}

int32_t clampToInt(double v, int32_t low, int32_t high) {
  // Written as a negation so that NaN also takes the low bound; converting NaN or an out-of-range
  // double to an integer would be undefined.
  if (!(v >= low)) return low;
  if (v > high) return high;
  return static_cast<int32_t>(v);
}

void fillTriangle(FrameBuffer& frame, const PixelRect& area, ScreenVertex a, ScreenVertex b,
                  ScreenVertex c, const TriangleJob& job) {
  double area2 = edge(a, b, c.x, c.y);
  if (area2 == 0.0 || !std::isfinite(area2)) return;
  // The coverage test and ownsEdge expect positive area, so the other winding is reversed. Culling
  // was settled before this, and the swap cannot affect it.
  if (area2 < 0.0) {
    std::swap(b, c);
    area2 = -area2;
  }
  int32_t x0 = clampToInt(std::floor(std::min({a.x, b.x, c.x})), area.x0, area.x1);
  int32_t x1 = clampToInt(std::ceil(std::max({a.x, b.x, c.x})) + 1.0, area.x0, area.x1);
  int32_t y0 = clampToInt(std::floor(std::min({a.y, b.y, c.y})), area.y0, area.y1);
  int32_t y1 = clampToInt(std::ceil(std::max({a.y, b.y, c.y})) + 1.0, area.y0, area.y1);
  const bool ownBC = ownsEdge(b, c), ownCA = ownsEdge(c, a), ownAB = ownsEdge(a, b);

  int32_t filter = job.surface.filterMagnify;
  const tagTexture* texture = job.surface.texture;
  if (texture != nullptr) {
    // Texels per pixel from the areas the triangle covers in each.
    double ua = a.uw / a.invW, va = a.vw / a.invW, ub = b.uw / b.invW, vb = b.vw / b.invW;
    double uc = c.uw / c.invW, vc = c.vw / c.invW;
    // Both areas are doubled, so they compare directly: more texels than pixels covered means the
    // texture is shrunk. The choice is made once for the whole triangle.
    double texelArea = std::fabs((ub - ua) * (vc - va) - (vb - va) * (uc - ua)) *
                       texture->storedWidth * texture->storedHeight;
    if (texelArea > area2) filter = job.surface.filterMinify;
  }
  for (int32_t py = y0; py < y1; ++py) {
    for (int32_t px = x0; px < x1; ++px) {
      double cx = px + 0.5, cy = py + 0.5;
      // Each value belongs to the vertex opposite its edge, w0 to a, w1 to b and w2 to c, and
      // together they add up to area2, which makes the quotients below weights that sum to 1.
      double w0 = edge(b, c, cx, cy), w1 = edge(c, a, cx, cy), w2 = edge(a, b, cx, cy);
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      // Triangles of the same winding walk a shared edge in opposite directions, so just one of
      // them owns a centre lying exactly on it. Without this, blended surfaces would show a
      // doubled seam.
      if ((w0 == 0 && !ownBC) || (w1 == 0 && !ownCA) || (w2 == 0 && !ownAB)) continue;
      double l0 = w0 / area2, l1 = w1 / area2, l2 = w2 / area2;
      double z = l0 * a.z + l1 * b.z + l2 * c.z;
      double invW = l0 * a.invW + l1 * b.invW + l2 * c.invW;
      float u = 0.0f, v = 0.0f;
      if (texture != nullptr && invW != 0.0) {
        // u/w and 1/w are linear on the screen but u is not, so the division comes per pixel.
        // Halfway between u 0 at w 1 and u 1 at w 2 this gives 0.25 / 0.75, a third and not a
        // half.
        u = static_cast<float>((l0 * a.uw + l1 * b.uw + l2 * c.uw) / invW);
        v = static_cast<float>((l0 * a.vw + l1 * b.vw + l2 * c.vw) / invW);
      }
      shadeFragment(frame, px, py, job.color, u, v, filter, static_cast<float>(z), job.surface);
    }
  }
}

void plot(FrameBuffer& frame, const PixelRect& area, int32_t x, int32_t y, Rgba color) {
  if (x < area.x0 || x >= area.x1 || y < area.y0 || y >= area.y1) return;
  blendPixel(frame.pixel(x, y), color, MCE_BLEND_ALPHA);
}

// A screen position as a pixel index, bounded so that far-off points stay
// representable (they are cut by plot).
int32_t pixelIndex(double v) {
  // Far below any frame pixel, so plot discards it; halving leaves room for the small offsets
  // added in rasterizeMark.
  if (!std::isfinite(v)) return INT32_MIN / 2;
  return static_cast<int32_t>(std::floor(std::min(std::max(v, -1.0e8), 1.0e8)));
}

}  // namespace

void rasterizeTriangle(FrameBuffer& frame, const Viewport& vp, const PixelRect& scissor,
                       const ClipVertex* vertices, const TriangleJob& job) {
  PixelRect area = scissor.intersect(frame.bounds());
  if (area.empty()) return;
  ClipVertex poly[kMaxClipped] = {vertices[0], vertices[1], vertices[2]};
  if (!finite(poly[0]) || !finite(poly[1]) || !finite(poly[2])) return;
  int count = clipPolygon(poly, 3);
  if (count < 3) return;
  ScreenVertex screen[kMaxClipped];
  for (int i = 0; i < count; ++i) {
    // Clipping still admits w equal to 0, for a vertex at the eye itself, which toScreen could not
    // divide by.
    if (!(poly[i].w > 0.0f)) return;
    screen[i] = toScreen(poly[i], vp);
  }
  // Winding on the screen decides front and back: with y downward, a
  // counter-clockwise turn has negative area in these coordinates.
  double signedArea = 0.0;
  // Summed over the whole clipped polygon, so every triangle of the fan shares one facing. A sum
  // of 0 counts as back.
  for (int i = 1; i + 1 < count; ++i)
    signedArea += edge(screen[0], screen[i], screen[i + 1].x, screen[i + 1].y);
  bool front = signedArea < 0.0;
  if ((job.culling == MCE_CULL_BACK && !front) || (job.culling == MCE_CULL_FRONT && front)) return;
  for (int i = 1; i + 1 < count; ++i)
    fillTriangle(frame, area, screen[0], screen[i], screen[i + 1], job);
}

void rasterizeLine(FrameBuffer& frame, const Viewport& vp, const PixelRect& scissor,
                   const ClipVertex& a, const ClipVertex& b, Rgba color) {
  PixelRect area = scissor.intersect(frame.bounds());
  if (area.empty() || !finite(a) || !finite(b)) return;
  ClipVertex p = a, q = b;
  for (int plane = 0; plane < 6; ++plane) {
    double dp = planeDistance(p, plane), dq = planeDistance(q, plane);
    // Both ends outside one plane means that no part of the line is inside. Otherwise the outer
    // end moves to the crossing, and the next plane works on the shortened line.
    if (dp < 0 && dq < 0) return;
    if (dp < 0)
      p = lerpVertex(p, q, dp / (dp - dq));
    else if (dq < 0)
      q = lerpVertex(p, q, dp / (dp - dq));
  }
  if (!(p.w > 0.0f) || !(q.w > 0.0f)) return;
  ScreenVertex sp = toScreen(p, vp), sq = toScreen(q, vp);
  // Cut to the pixels that can be drawn, so a long line costs no more than
  // the area it crosses.
  double t0 = 0.0, t1 = 1.0;
  const double ddx = sq.x - sp.x, ddy = sq.y - sp.y;
  // Each pair holds a direction and a distance to one side of the area; a negative direction means
  // the line enters across that side and raises t0, a positive one means it leaves and lowers t1.
  // From x -50 with ddx 200 in an area 0..100, t0 is 0.25 and t1 is 0.75.
  const double bounds[4][2] = {
      {-ddx, sp.x - area.x0}, {ddx, area.x1 - sp.x}, {-ddy, sp.y - area.y0}, {ddy, area.y1 - sp.y}};
  for (const auto& b : bounds) {
    if (b[0] == 0.0) {
      // A line parallel to this side and beyond it can never enter.
      if (b[1] < 0.0) return;
      continue;
    }
    double t = b[1] / b[0];
    if (b[0] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return;
  ScreenVertex cut0 = sp, cut1 = sp;
  // Both cuts are measured from the original sp, which is why sp and sq are replaced only
  // afterwards.
  cut0.x = sp.x + ddx * t0, cut0.y = sp.y + ddy * t0;
  cut1.x = sp.x + ddx * t1, cut1.y = sp.y + ddy * t1;
  sp = cut0;
  sq = cut1;
  int32_t x = pixelIndex(sp.x), y = pixelIndex(sp.y);
  const int32_t xEnd = pixelIndex(sq.x), yEnd = pixelIndex(sq.y);
  // Bresenham over the pixels holding the two end points.
  const int64_t dx = std::llabs(static_cast<int64_t>(xEnd) - x),
                dy = -std::llabs(static_cast<int64_t>(yEnd) - y);
  const int32_t stepX = x < xEnd ? 1 : -1, stepY = y < yEnd ? 1 : -1;
  int64_t error = dx + dy;
  for (;;) {
    plot(frame, area, x, y, color);
    if (x == xEnd && y == yEnd) break;
    // One e2 serves both tests, so a pass may step in x and y together. From (0, 0) to (4, 2) the
    // pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
    int64_t e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += stepX;
    }
    if (e2 <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

void rasterizeMark(FrameBuffer& frame, const Viewport& vp, const PixelRect& scissor,
                   const ClipVertex& point, Rgba color) {
  PixelRect area = scissor.intersect(frame.bounds());
  if (area.empty() || !finite(point)) return;
  for (int plane = 0; plane < 6; ++plane) {
    // The mark depends on its centre: a point outside the view volume draws nothing, even if its 3
    // by 3 block would reach into the picture. For a point inside, plot trims the block pixel by
    // pixel.
    if (planeDistance(point, plane) < 0) return;
  }
  if (!(point.w > 0.0f)) return;
  ScreenVertex s = toScreen(point, vp);
  int32_t x = pixelIndex(s.x), y = pixelIndex(s.y);
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) plot(frame, area, x + dx, y + dy, color);
  }
}

}  // namespace mce
