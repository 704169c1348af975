/*
 * Fills a turned, optionally textured rectangle by testing pixel centres. The job is reduced to an
 * origin corner and two perpendicular unit axes, and the bounding box of the four corners, cut to
 * scissor and frame, limits the pixels visited. Each centre is projected back onto the axes,
 * giving fractions across and down that decide coverage and place the texture coordinates passed
 * to shadeFragment.
 */
#include "platform/mce/RectRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/mce/Math.h"
#include "platform/mce/Texture.h"

namespace mce {
namespace {

// Float pixel bounds clamped into the scissor before they become integers.
int32_t clampToInt(double v, int32_t low, int32_t high) {
  if (!(v >= low)) return low;  // NaN too
  if (v > high) return high;
  return static_cast<int32_t>(v);
}

}  // namespace

void rasterizeRect(FrameBuffer& frame, const PixelRect& scissor, const RectJob& job) {
  PixelRect area = scissor.intersect(frame.bounds());
  // Both sizes are divisors further down, so a zero has to leave here; a negative size goes on and
  // mirrors.
  if (area.empty() || job.w == 0.0f || job.h == 0.0f) return;
  if (!isFinite(job.x) || !isFinite(job.y) || !isFinite(job.w) || !isFinite(job.h) ||
      !isFinite(job.rotation)) {
    return;
  }
  double s, c;
  sinCosTurns(job.rotation, &s, &c);
  // Screen axes of the rectangle (y grows downward, so this turns clockwise).
  const double ex[2] = {c, s}, ey[2] = {-s, c};
  const double w = job.w, h = job.h;
  const double cx = job.x + w * 0.5, cy = job.y + h * 0.5;
  // The turned position of the corner x, y. With x 10, y 20, w 4, h 2 and a quarter turn the
  // centre stays at (12, 21), the corner moves to (13, 19), and the rectangle covers x 11..13 and
  // y 19..23.
  const double ox = cx - ex[0] * w * 0.5 - ey[0] * h * 0.5;
  const double oy = cy - ex[1] * w * 0.5 - ey[1] * h * 0.5;
  double xs[4] = {ox, ox + ex[0] * w, ox + ey[0] * h, ox + ex[0] * w + ey[0] * h};
  double ys[4] = {oy, oy + ex[1] * w, oy + ey[1] * h, oy + ex[1] * w + ey[1] * h};
  double minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
  double minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
  int32_t px0 = clampToInt(std::floor(minX), area.x0, area.x1);
  int32_t px1 = clampToInt(std::ceil(maxX), area.x0, area.x1);
  int32_t py0 = clampToInt(std::floor(minY), area.y0, area.y1);
  int32_t py1 = clampToInt(std::ceil(maxY), area.y0, area.y1);

  const tagTexture* texture = job.textured ? job.surface.texture : nullptr;
  SurfaceState surface = job.surface;
  surface.texture = texture;
  const tagRegionF& r = job.region;
  int32_t filter = surface.filterMagnify;
  // Texels stepped per pixel along each side: 256 stored texels over 64 pixels give 4, which
  // selects the minify filter. Shrinking along one side is enough.
  if (texture != nullptr) {
    double across = std::fabs((r.right - r.left) * texture->storedWidth / w);
    double down = std::fabs((r.bottom - r.top) * texture->storedHeight / h);
    if (std::max(across, down) > 1.0) filter = surface.filterMinify;
  }
  for (int32_t py = py0; py < py1; ++py) {
    for (int32_t px = px0; px < px1; ++px) {
      double dx = px + 0.5 - ox, dy = py + 0.5 - oy;
      // Dividing by the signed size keeps the fraction in 0..1 for mirrored rectangles: dx -1 over
      // w -4 is 0.25.
      double sa = (dx * ex[0] + dy * ex[1]) / w;
      double ta = (dx * ey[0] + dy * ey[1]) / h;
      if (!(sa >= 0.0 && sa < 1.0 && ta >= 0.0 && ta < 1.0)) continue;
      float u = static_cast<float>(r.left + sa * (r.right - r.left));
      float v = static_cast<float>(r.top + ta * (r.bottom - r.top));
      shadeFragment(frame, px, py, job.color, u, v, filter, 0.0f, surface);
    }
  }
}

}  // namespace mce
