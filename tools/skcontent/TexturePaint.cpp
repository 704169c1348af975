/*
 * Paints one layer of a texture recipe onto a canvas from a single source line. paintLayer looks
 * up the line's first token in a table of layer functions, wraps the line in Args and calls the
 * function found. The layer functions share one pattern: read and check the arguments through
 * Args, shift them by the layer's origin, then hand shapes and colour callbacks to the canvas.
 * Args keeps the first failure message, which paintLayer passes on as the error.
 */
#include "tools/skcontent/TexturePaint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "tools/skcontent/EnglishTexts.h"
#include "tools/skcontent/FontText.h"
#include "tools/skcontent/TextureShapes.h"

namespace content {

namespace {

// The arguments of a layer: positional tokens, then NAME=VALUE options.
class Args {
 public:
  // Token 0, the layer name, is skipped. A token with a quoted part is positional even if it holds
  // "=", so a literal text may contain that sign. A repeated option keeps its last value.
  explicit Args(const SourceLine& line) : m_line(line) {
    for (std::size_t t = 1; t < line.tokens.size(); ++t) {
      std::string name, value;
      if (!line.tokens[t].quoted && splitAssignment(line.tokens[t], &name, &value)) {
        m_options[name] = value;
      } else {
        m_positional.push_back(line.tokens[t]);
      }
    }
  }

  std::size_t count() const { return m_positional.size(); }
  // The index is not checked, so callers compare it with count() first.
  const SourceToken& token(std::size_t i) const { return m_positional[i]; }

  // A missing argument and a malformed one fail alike. The message counts from 1, so index 0 is
  // reported as argument 1.
  bool number(std::size_t i, double* value) {
    if (i < m_positional.size() && parseDecimal(m_positional[i].text, value)) return true;
    return fail("argument " + std::to_string(i + 1) + " is not a number");
  }
  bool colour(std::size_t i, Rgba* value) {
    if (i < m_positional.size() && parseColour(m_positional[i].text, value)) return true;
    return fail("argument " + std::to_string(i + 1) + " is not a colour");
  }
  // X Y W H from position `first`.
  bool box(std::size_t first, double* x, double* y, double* w, double* h) {
    return number(first, x) && number(first + 1, y) && number(first + 2, w) && number(first + 3, h);
  }
  bool has(const std::string& name) const { return m_options.count(name) != 0; }
  // An absent option is no error and yields the fallback; only a value that is present but
  // malformed fails.
  bool optionNumber(const std::string& name, double fallback, double* value) {
    auto found = m_options.find(name);
    if (found == m_options.end()) {
      *value = fallback;
      return true;
    }
    if (parseDecimal(found->second, value)) return true;
    return fail(name + "= is not a number");
  }
  bool optionColour(const std::string& name, const Rgba& fallback, Rgba* value) {
    auto found = m_options.find(name);
    if (found == m_options.end()) {
      *value = fallback;
      return true;
    }
    if (parseColour(found->second, value)) return true;
    return fail(name + "= is not a colour");
  }
  // NAME=a,b,c as pieces.
  std::vector<std::string> list(const std::string& name) const {
    std::vector<std::string> out;
    auto found = m_options.find(name);
    if (found == m_options.end()) return out;
    std::size_t start = 0;
    // Empty pieces are kept: "a,,b" gives three pieces and an empty value gives one empty piece.
    // No pieces at all therefore means that the option is absent, which colourPair and widthColour
    // rely on.
    for (;;) {
      const std::size_t comma = found->second.find(',', start);
      out.push_back(found->second.substr(
          start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) return out;
      start = comma + 1;
    }
  }
  std::string option(const std::string& name, const std::string& fallback) const {
    auto found = m_options.find(name);
    return found == m_options.end() ? fallback : found->second;
  }
  // Every option must be one the layer knows.
  bool onlyOptions(std::initializer_list<const char*> known) {
    // Layers check this before they paint, so a misspelt option stops the layer instead of being
    // silently ignored.
    for (const auto& entry : m_options) {
      bool ok = false;
      for (const char* k : known) ok = ok || entry.first == k;
      if (!ok) return fail("unknown option " + entry.first + "=");
    }
    return true;
  }
  // Returns false so that callers can write "return fail(...)". Only the first message is kept, so
  // a general one added by an outer check does not hide the precise cause.
  bool fail(const std::string& message) {
    if (m_error.empty()) m_error = m_line.where(m_line.tokens[0].text + ": " + message);
    return false;
  }
  const std::string& error() const { return m_error; }

 private:
  // A reference, not a copy: the source line must outlive this object.
  const SourceLine& m_line;
  std::vector<SourceToken> m_positional;
  std::map<std::string, std::string> m_options;
  std::string m_error;
};

// A colour pair "C1,C2" or one colour for both.
bool colourPair(Args& args, const std::string& name, Rgba* top, Rgba* bottom, bool* given) {
  const std::vector<std::string> pieces = args.list(name);
  *given = !pieces.empty();
  if (pieces.empty()) return true;
  // With a single piece, pieces[0] and pieces.back() are the same, so both colours come out equal.
  // When the option is absent the function has already returned and the caller's colours are
  // untouched.
  if (pieces.size() > 2 || !parseColour(pieces[0], top) || !parseColour(pieces.back(), bottom)) {
    return args.fail(name + "= takes one or two colours");
  }
  return true;
}

// "T,COLOUR"
bool widthColour(Args& args, const std::string& name, double* width, Rgba* colour, bool* given) {
  const std::vector<std::string> pieces = args.list(name);
  *given = !pieces.empty();
  if (pieces.empty()) return true;
  if (pieces.size() != 2 || !parseDecimal(pieces[0], width) || !parseColour(pieces[1], colour)) {
    return args.fail(name + "= takes WIDTH,COLOUR");
  }
  return true;
}

// Spreads the colours evenly over 0..1 and blends the two around t. With three colours and t =
// 0.75, scaled is 1.5, so the second and third are mixed half and half. The list must not be
// empty, and t outside the range takes the end colours.
Rgba stops(const std::vector<Rgba>& colours, double t) {
  if (colours.size() == 1) return colours[0];
  if (t <= 0) return colours.front();
  if (t >= 1) return colours.back();
  const double scaled = t * static_cast<double>(colours.size() - 1);
  const std::size_t k = static_cast<std::size_t>(scaled);
  return mixColour(colours[k], colours[std::min(k + 1, colours.size() - 1)], scaled - k);
}

using Layer = std::function<bool(Args&, const LayerOrigin&, const PaintContext&, Canvas*)>;

// Covers the whole area of the origin, so it takes a colour and no box.
bool layerFill(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  Rgba colour;
  if (!a.onlyOptions({}) || !a.colour(0, &colour)) return false;
  fillRect(c, o.x, o.y, o.w, o.h, [&](double, double) { return colour; });
  return true;
}

bool layerRect(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h;
  Rgba colour;
  if (!a.onlyOptions({}) || !a.box(0, &x, &y, &w, &h) || !a.colour(4, &colour)) return false;
  fillRect(c, o.x + x, o.y + y, w, h, [&](double, double) { return colour; });
  return true;
}

bool layerGradient(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h;
  if (!a.onlyOptions({}) || !a.box(0, &x, &y, &w, &h)) return false;
  // Seven is the least that works: four box numbers, the direction and two colours.
  if (a.count() < 7) return a.fail("X Y W H vertical|horizontal COLOUR COLOUR...");
  const std::string& direction = a.token(4).text;
  if (direction != "vertical" && direction != "horizontal") return a.fail("bad direction");
  std::vector<Rgba> colours;
  for (std::size_t i = 5; i < a.count(); ++i) {
    Rgba colour;
    if (!a.colour(i, &colour)) return false;
    colours.push_back(colour);
  }
  const double x0 = o.x + x, y0 = o.y + y;
  const bool vertical = direction == "vertical";
  // The callback receives canvas positions, so the start of the box is taken off before dividing
  // by its size. With y0 = 10 and h = 40, a sample at 30 gives t = 0.5.
  fillRect(c, x0, y0, w, h, [&](double ux, double uy) {
    return stops(colours, vertical ? (uy - y0) / h : (ux - x0) / w);
  });
  return true;
}

// Blends from the inner colour at the centre to the outer one at the rim. squash scales the height
// only: a radius of 10 with squash=0.5 reaches 10 sideways and 5 up and down.
bool layerRadial(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double cx, cy, r;
  Rgba inner, outer;
  double scaleY = 1;
  if (!a.onlyOptions({"squash"}) || !a.number(0, &cx) || !a.number(1, &cy) || !a.number(2, &r) ||
      !a.colour(3, &inner) || !a.colour(4, &outer) || !a.optionNumber("squash", 1, &scaleY)) {
    return false;
  }
  cx += o.x;
  cy += o.y;
  c->paint(
      cx - r, cy - r * scaleY, 2 * r, 2 * r * scaleY,
      [&](double ux, double uy, double) {
        // Dividing by the squash turns the ellipse back into a circle, so one radius test serves
        // both. With squash 0.5, a point 5 below the centre counts as 10 away.
        const double dy = (uy - cy) / scaleY;
        return std::sqrt((ux - cx) * (ux - cx) + dy * dy) <= r ? 1.0 : 0.0;
      },
      [&](double ux, double uy) {
        const double dy = (uy - cy) / scaleY;
        return mixColour(inner, outer, std::sqrt((ux - cx) * (ux - cx) + dy * dy) / r);
      });
  return true;
}

// The parts are painted from the bottom up: fill, gloss, border, inner line. Each one may cover
// what is before it, so their order matters.
bool layerPlate(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h, radius, gloss;
  Rgba top, bottom, borderColour, innerColour;
  double border = 0, inner = 0;
  bool hasFill, hasBorder, hasInner;
  if (!a.onlyOptions({"radius", "fill", "border", "inner", "gloss"}) || !a.box(0, &x, &y, &w, &h) ||
      !a.optionNumber("radius", 0, &radius) || !a.optionNumber("gloss", 0, &gloss) ||
      !colourPair(a, "fill", &top, &bottom, &hasFill) ||
      !widthColour(a, "border", &border, &borderColour, &hasBorder) ||
      !widthColour(a, "inner", &inner, &innerColour, &hasInner)) {
    return false;
  }
  x += o.x;
  y += o.y;
  if (hasFill) {
    roundRect(c, x, y, w, h, radius,
              [&](double, double uy) { return mixColour(top, bottom, (uy - y) / h); });
  }
  // The sheen stays inside the border, or starts at the plate's edge when there is none, since
  // border is then 0. With gloss 0.4 and h = 40, its alpha 10 below the top is 0.4 * (1 - 10 / 20)
  // = 0.2.
  if (gloss > 0) {
    // A sheen over the upper half, fading downward.
    roundRect(c, x + border, y + border, w - 2 * border, h / 2 - border,
              std::max(0.0, radius - border), [&](double, double uy) {
                return Rgba{1, 1, 1, gloss * (1 - (uy - y) / (h / 2))};
              });
  }
  if (hasBorder) roundFrame(c, x, y, w, h, radius, border, borderColour);
  if (hasInner) {
    // The inner line is inset by the border's width plus its own, and the radius shrinks by the
    // same amount so that the corners stay concentric. Border 2 and inner 1 turn a radius of 8
    // into 5.
    const double gap = border + inner;
    roundFrame(c, x + gap, y + gap, w - 2 * gap, h - 2 * gap, std::max(0.0, radius - gap), inner,
               innerColour);
  }
  return true;
}

bool layerFrame(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h, radius, width;
  Rgba colour;
  if (!a.onlyOptions({"radius", "width"}) || !a.box(0, &x, &y, &w, &h) || !a.colour(4, &colour) ||
      !a.optionNumber("radius", 0, &radius) || !a.optionNumber("width", 1, &width)) {
    return false;
  }
  roundFrame(c, o.x + x, o.y + y, w, h, radius, width, colour);
  return true;
}

// The painted area is larger than the box by spread on each side, because the glow fades to
// nothing only at that distance from the outline.
bool layerGlow(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h, radius, spread, inside;
  Rgba colour;
  if (!a.onlyOptions({"radius", "spread", "inside"}) || !a.box(0, &x, &y, &w, &h) ||
      !a.colour(4, &colour) || !a.optionNumber("radius", 0, &radius) ||
      !a.optionNumber("spread", 4, &spread) || !a.optionNumber("inside", 0, &inside)) {
    return false;
  }
  x += o.x;
  y += o.y;
  c->paint(
      x - spread, y - spread, w + 2 * spread, h + 2 * spread,
      [&](double ux, double uy, double) {
        // The distance is negative inside the shape. With spread 4, a point 2 away from the
        // outline gets (1 - 0.5) squared = 0.25 on either side of it; inside, the "inside" option
        // sets a lower limit, so the middle can stay lit.
        const double d = roundRectDistance(ux, uy, x, y, w, h, radius);
        double k = 1 - std::fabs(d) / spread;
        k = k < 0 ? 0 : k * k;
        if (d < 0) k = std::max(k, inside);
        return k;
      },
      [&](double, double) { return colour; });
  return true;
}

bool layerDisc(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double cx, cy, r;
  Rgba colour;
  if (!a.onlyOptions({}) || !a.number(0, &cx) || !a.number(1, &cy) || !a.number(2, &r) ||
      !a.colour(3, &colour)) {
    return false;
  }
  disc(c, o.x + cx, o.y + cy, r, colour);
  return true;
}

bool layerRing(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double cx, cy, r, width;
  Rgba colour;
  if (!a.onlyOptions({}) || !a.number(0, &cx) || !a.number(1, &cy) || !a.number(2, &r) ||
      !a.number(3, &width) || !a.colour(4, &colour)) {
    return false;
  }
  ring(c, o.x + cx, o.y + cy, r, width, colour);
  return true;
}

// The colour comes first because the number of points is open. Points are stored as a flat list of
// x and y, so three of them make the six values asked for below.
bool layerPoly(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  Rgba colour;
  if (!a.onlyOptions({}) || !a.colour(0, &colour)) return false;
  std::vector<double> points;
  for (std::size_t i = 1; i < a.count(); ++i) {
    const std::string& pair = a.token(i).text;
    const std::size_t comma = pair.find(',');
    double px, py;
    if (comma == std::string::npos || !parseDecimal(pair.substr(0, comma), &px) ||
        !parseDecimal(pair.substr(comma + 1), &py)) {
      return a.fail("points are X,Y");
    }
    points.push_back(o.x + px);
    points.push_back(o.y + py);
  }
  if (points.size() < 6) return a.fail("a polygon needs three points");
  polygon(c, points, colour);
  return true;
}

// Draws a silhouette whose upper edge is a noise curve and whose foot is the bottom of the box.
// low and high are the heights of the crest, as parts of h, for noise values 0 and 1.
bool layerRidge(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h, scale, octaves, seed, low, high;
  Rgba colour, topColour;
  if (!a.onlyOptions({"scale", "octaves", "seed", "low", "high", "top"}) ||
      !a.box(0, &x, &y, &w, &h) || !a.colour(4, &colour) || !a.optionNumber("scale", 60, &scale) ||
      !a.optionNumber("octaves", 5, &octaves) || !a.optionNumber("seed", 1, &seed) ||
      !a.optionNumber("low", 0.3, &low) || !a.optionNumber("high", 1, &high) ||
      !a.optionColour("top", colour, &topColour)) {
    return false;
  }
  x += o.x;
  y += o.y;
  const uint32_t s = static_cast<uint32_t>(seed);
  auto crest = [&](double ux) {
    // The fixed second coordinate makes this a curve over x alone. For h = 100, low 0.3, high 1
    // and n = 0.5, the crest stands 65 above the bottom, at y + 35.
    const double n = fractalNoise((ux - x) / scale, 0.5, static_cast<int>(octaves), s);
    return y + h - h * (low + (high - low) * n);
  };
  c->paint(
      x, y, w, h,
      [&](double ux, double uy, double unit) { return edgeCoverage(crest(ux) - uy, unit); },
      [&](double, double uy) {
        // Lit along its highest crests, darker toward its foot.
        return mixColour(topColour, colour,
                         (uy - (y + h * (1 - high))) / (h * (high - low + 0.25)));
      });
  return true;
}

bool layerNoise(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h, scale, octaves, seed;
  Rgba from, to;
  if (!a.onlyOptions({"scale", "octaves", "seed"}) || !a.box(0, &x, &y, &w, &h) ||
      !a.colour(4, &from) || !a.colour(5, &to) || !a.optionNumber("scale", 20, &scale) ||
      !a.optionNumber("octaves", 4, &octaves) || !a.optionNumber("seed", 1, &seed)) {
    return false;
  }
  x += o.x;
  y += o.y;
  const uint32_t s = static_cast<uint32_t>(seed);
  // Noise is sampled relative to the box, so moving the layer moves the pattern with it instead of
  // changing it.
  fillRect(c, x, y, w, h, [&](double ux, double uy) {
    return mixColour(
        from, to, fractalNoise((ux - x) / scale, (uy - y) / scale, static_cast<int>(octaves), s));
  });
  return true;
}

// Splits the box into sea and land by a noise height and draws the coast between them. By default
// sea and land are fully transparent, so only the coastline shows.
bool layerLand(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h, scale, seed, level, coastWidth;
  Rgba sea, land, coast;
  if (!a.onlyOptions({"scale", "seed", "level", "sea", "land", "coast", "coastwidth"}) ||
      !a.box(0, &x, &y, &w, &h) || !a.optionNumber("scale", 80, &scale) ||
      !a.optionNumber("seed", 1, &seed) || !a.optionNumber("level", 0.5, &level) ||
      !a.optionNumber("coastwidth", 1.5, &coastWidth) ||
      !a.optionColour("sea", Rgba{0, 0, 0, 0}, &sea) ||
      !a.optionColour("land", Rgba{0, 0, 0, 0}, &land) ||
      !a.optionColour("coast", Rgba{0, 0, 0, 1}, &coast)) {
    return false;
  }
  x += o.x;
  y += o.y;
  const uint32_t s = static_cast<uint32_t>(seed);
  auto height = [&](double ux, double uy) {
    return fractalNoise((ux - x) / scale, (uy - y) / scale, 5, s);
  };
  // The noise rises about 1/scale per unit at most; the coast is where it
  // crosses the level, drawn by its distance estimated from the slope.
  fillRect(c, x, y, w, h, [&](double ux, double uy) {
    const double v = height(ux, uy);
    // Slopes are taken across one unit, half to each side, which makes five noise calls for each
    // sample.
    const double gx = height(ux + 0.5, uy) - height(ux - 0.5, uy);
    const double gy = height(ux, uy + 0.5) - height(ux, uy - 0.5);
    // The small addend keeps the division below defined where the noise is flat. A height 0.02 off
    // the level on a slope of 0.02 counts as 1 unit from the coast; with the default width of 1.5
    // the line is then a third of its full strength.
    const double slope = std::sqrt(gx * gx + gy * gy) + 1e-9;
    const double distance = std::fabs(v - level) / slope;
    const Rgba base = v < level ? sea : land;
    const double line = distance < coastWidth ? 1 - distance / coastWidth : 0;
    Rgba out = mixColour(base, coast, line * coast.a);
    // Takes the stronger of the two alphas, so the coast stays visible over a transparent sea or
    // land.
    out.a = std::max(base.a, line * coast.a);
    return out;
  });
  return true;
}

bool layerScatter(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double x, y, w, h, count, seed, small, large;
  Rgba colour;
  if (!a.onlyOptions({"count", "seed", "size"}) || !a.box(0, &x, &y, &w, &h) ||
      !a.colour(4, &colour) || !a.optionNumber("count", 20, &count) ||
      !a.optionNumber("seed", 1, &seed)) {
    return false;
  }
  const std::vector<std::string> sizes = a.list("size");
  // These sizes stand when the option is absent; the parse below overwrites them.
  small = 0.5;
  large = 1.5;
  if (!sizes.empty() &&
      (sizes.size() != 2 || !parseDecimal(sizes[0], &small) || !parseDecimal(sizes[1], &large))) {
    return a.fail("size=SMALL,LARGE");
  }
  const uint32_t s = static_cast<uint32_t>(seed);
  for (uint32_t k = 0; k < static_cast<uint32_t>(count); ++k) {
    // The second argument of hashUnit gives each property of dot k its own draw: 1 and 2 place it,
    // 3 sets the radius, 4 the alpha. A draw of 0 in the last leaves 35% of the colour's alpha, a
    // draw of 1 all of it.
    const double px = o.x + x + w * hashUnit(k, 1, s);
    const double py = o.y + y + h * hashUnit(k, 2, s);
    const double r = small + (large - small) * hashUnit(k, 3, s);
    Rgba dot = colour;
    dot.a *= 0.35 + 0.65 * hashUnit(k, 4, s);
    disc(c, px, py, r, dot);
  }
  return true;
}

bool layerVignette(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double strength;
  Rgba colour;
  if (!a.onlyOptions({"strength"}) || !a.colour(0, &colour) ||
      !a.optionNumber("strength", 0.6, &strength)) {
    return false;
  }
  const double cx = o.x + o.w / 2, cy = o.y + o.h / 2;
  fillRect(c, o.x, o.y, o.w, o.h, [&](double ux, double uy) {
    // Both offsets run from -1 to 1 across the area, so d is 0 at the centre, 0.5 at the middle of
    // an edge and 1 in a corner. With the default strength, an edge's middle gets 0.6 * 0.25 * 2 =
    // 0.3 of the colour's alpha.
    const double dx = (ux - cx) / (o.w / 2), dy = (uy - cy) / (o.h / 2);
    const double d = std::min(1.0, (dx * dx + dy * dy) / 2);
    Rgba out = colour;
    out.a = colour.a * strength * d * d * 2;
    return out;
  });
  return true;
}

bool layerIcon(Args& a, const LayerOrigin& o, const PaintContext&, Canvas* c) {
  double cx, cy, size;
  Rgba colour;
  // The count is checked before the name is read from token 0 further down. If a more exact
  // message was already recorded, the usage text below does not replace it.
  if (!a.onlyOptions({}) || a.count() < 5 || !a.number(1, &cx) || !a.number(2, &cy) ||
      !a.number(3, &size) || !a.colour(4, &colour)) {
    return a.fail("NAME CX CY SIZE COLOUR");
  }
  std::string problem;
  if (!drawIcon(c, a.token(0).text, o.x + cx, o.y + cy, size, colour, &problem)) {
    return a.fail(problem);
  }
  return true;
}

// Collects the style from the options, picks the words, and draws them in the box. The words must
// be found even when the "jp" option replaces them later.
bool layerText(Args& a, const LayerOrigin& o, const PaintContext& context, Canvas* c) {
  double x, y, w, h;
  if (!a.onlyOptions({"font", "size", "colour", "align", "valign", "outline", "shadow", "fill",
                      "id", "spacing", "jp"}) ||
      !a.box(0, &x, &y, &w, &h)) {
    return false;
  }
  TextStyle style;
  style.font = a.option("font", "sans-bold");
  style.align = a.option("align", "center");
  style.valign = a.option("valign", "middle");
  if (!a.optionNumber("size", 12, &style.size) ||
      !a.optionColour("colour", Rgba{1, 1, 1, 1}, &style.top)) {
    return false;
  }
  // A plain colour is used for both ends of the vertical pair. This has to come before "fill" is
  // read, which overwrites both ends only when it is given.
  style.bottom = style.top;
  bool given;
  if (!colourPair(a, "fill", &style.top, &style.bottom, &given) ||
      !widthColour(a, "outline", &style.outline, &style.outlineColour, &given)) {
    return false;
  }
  const std::vector<std::string> shadow = a.list("shadow");
  if (!shadow.empty() &&
      (shadow.size() != 3 || !parseDecimal(shadow[0], &style.shadowX) ||
       !parseDecimal(shadow[1], &style.shadowY) || !parseColour(shadow[2], &style.shadowColour))) {
    return a.fail("shadow=DX,DY,COLOUR");
  }
  std::string words;
  // An id wins over a literal. A missing text collection gives empty words and so fails just like
  // an empty text.
  if (a.has("id")) {
    double id;
    if (!a.optionNumber("id", 0, &id)) return false;
    words = context.texts != nullptr ? context.texts->text(static_cast<long long>(id)) : "";
    if (words.empty()) return a.fail("text " + a.option("id", "") + " is empty");
  } else if (a.count() == 5) {
    words = a.token(4).text;
  } else {
    return a.fail("a text is id=N or a quoted literal after X Y W H");
  }
  // The Japanese variant's words, drawn with the CJK font in the same style.
  if (context.language == "JP" && a.has("jp")) {
    words = a.option("jp", "");
    style.font = cjkFontFile();
  }
  if (context.fonts == nullptr) return a.fail("no fonts");
  std::string problem;
  if (!drawText(c, *context.fonts, words, o.x + x, o.y + y, w, h, style, &problem)) {
    return a.fail(problem);
  }
  return true;
}

// The table is built on the first call and shared afterwards. A new layer needs an entry here
// before a source can name it.
const std::map<std::string, Layer>& layers() {
  static const std::map<std::string, Layer> table = {
      {"fill", layerFill},     {"rect", layerRect},       {"gradient", layerGradient},
      {"radial", layerRadial}, {"plate", layerPlate},     {"frame", layerFrame},
      {"glow", layerGlow},     {"disc", layerDisc},       {"ring", layerRing},
      {"poly", layerPoly},     {"ridge", layerRidge},     {"noise", layerNoise},
      {"land", layerLand},     {"scatter", layerScatter}, {"vignette", layerVignette},
      {"icon", layerIcon},     {"text", layerText},
  };
  return table;
}

}  // namespace

// Accepts "#" with six hex digits, or eight when the alpha is given; without it the alpha is 255.
// *colour is written only on success.
bool parseColour(const std::string& text, Rgba* colour) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  int bytes[4] = {0, 0, 0, 255};
  // k steps over pairs of digits, which sit at k + 1 and k + 2 behind the "#". In #c9a24e the
  // first pair is c9, so v is 12 * 16 + 9 = 201.
  for (std::size_t k = 0; k + 1 < text.size(); k += 2) {
    int v = 0;
    for (int d = 1; d <= 2; ++d) {
      const char ch = text[k + d];
      const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
      if (digit < 0) return false;
      v = v * 16 + digit;
    }
    bytes[k / 2] = v;
  }
  *colour = Rgba{bytes[0] / 255.0, bytes[1] / 255.0, bytes[2] / 255.0, bytes[3] / 255.0};
  return true;
}

// The line must have at least one token, since the first one selects the layer.
bool paintLayer(const SourceLine& line, const LayerOrigin& origin, const PaintContext& context,
                Canvas* canvas, std::string* error) {
  auto found = layers().find(line.tokens[0].text);
  if (found == layers().end()) {
    *error = line.where("unknown layer " + line.tokens[0].text);
    return false;
  }
  Args args(line);
  if (!found->second(args, origin, context, canvas)) {
    *error = args.error().empty() ? line.where("bad layer") : args.error();
    return false;
  }
  return true;
}

}  // namespace content
