// Rig and model sources: the bones, the regions, the parts and their
// primitives, compiled into the stand-in's model.
#include "tools/skcontent/ModelSource.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/skcontent/PlainFiles.h"
#include "tools/skcontent/TexturePaint.h"

namespace content {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The stand-in's part properties that test what is drawn against the depth
// buffer and write its depth.
constexpr uint32_t kDepthTestProperty = 0x08;
constexpr uint32_t kDepthWriteProperty = 0x10;

// Models, motions and skins share one folder, so the extension alone tells them apart.
std::vector<std::string> sourcesOf(const std::string& contentDir, const std::string& extension) {
  return sourceFiles(contentDir + "/models", extension);
}

bool readLines(const std::string& file, std::vector<SourceLine>* lines, std::string* error) {
  std::string text;
  return readSource(file, &text, error) && splitSource(file, text, lines, error);
}

// k counts from 0 while the message counts from 1, so a bad token 3 is reported as word 4. For a
// primitive the count runs over the positional words, with the options left out.
bool number(const SourceLine& line, std::size_t k, double* value, std::string* error) {
  if (k >= line.tokens.size() || !parseDecimal(line.tokens[k].text, value)) {
    *error = line.where("a number is wanted at word " + std::to_string(k + 1));
    return false;
  }
  return true;
}

// *v is written only when all three numbers parse.
bool vec(const SourceLine& line, std::size_t k, McmVec3* v, std::string* error) {
  double x, y, z;
  if (!number(line, k, &x, error) || !number(line, k + 1, &y, error) ||
      !number(line, k + 2, &z, error)) {
    return false;
  }
  *v = McmVec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  return true;
}

// A bone line: NAME PARENT X Y Z, appended to the rig.
bool addBone(const SourceLine& line, Rig* rig, std::string* error) {
  if (line.tokens.size() != 6) {
    *error = line.where("a bone is: bone NAME PARENT X Y Z");
    return false;
  }
  RigBone bone;
  bone.name = line.tokens[1].text;
  // A bone is found by name and index() returns the first match, so a second bone of the same name
  // could never be reached.
  if (rig->index(bone.name) >= 0) {
    *error = line.where("bone " + bone.name + " named twice");
    return false;
  }
  const std::string& parent = line.tokens[2].text;
  if (parent != "-") {
    // The parent is looked up among the bones already added, so a parent's index is always below
    // its child's. That keeps the walks up the parents finite, and "-" on the first bone alone
    // leaves a single root.
    bone.parent = rig->index(parent);
    if (bone.parent < 0) {
      *error = line.where("the parent " + parent + " is not an earlier bone");
      return false;
    }
  } else if (!rig->bones.empty()) {
    *error = line.where("only the first bone is the root");
    return false;
  }
  if (!vec(line, 3, &bone.offset, error)) return false;
  // Appended last, so a refused line leaves the rig as it was.
  rig->bones.push_back(bone);
  return true;
}

// ---- Shapes ----

McmVec3 sub(McmVec3 a, McmVec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
McmVec3 add(McmVec3 a, McmVec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
McmVec3 scale(McmVec3 a, double s) {
  return {static_cast<float>(a.x * s), static_cast<float>(a.y * s), static_cast<float>(a.z * s)};
}
// The products are taken in double, which keeps small differences that float products would round
// away. The vector helpers round to float once, on their result.
double dot(McmVec3 a, McmVec3 b) {
  return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
         static_cast<double>(a.z) * b.z;
}
McmVec3 cross(McmVec3 a, McmVec3 b) {
  return {static_cast<float>(static_cast<double>(a.y) * b.z - static_cast<double>(a.z) * b.y),
          static_cast<float>(static_cast<double>(a.z) * b.x - static_cast<double>(a.x) * b.z),
          static_cast<float>(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x)};
}
double length(McmVec3 a) { return std::sqrt(dot(a, a)); }
// A zero vector has no direction and gives +y, which avoids a division by zero.
McmVec3 unit(McmVec3 a) {
  const double l = length(a);
  return l > 0 ? scale(a, 1.0 / l) : McmVec3{0, 1, 0};
}
// Two unit axes across a direction.
void across(McmVec3 axis, McmVec3 up, McmVec3* u, McmVec3* v) {
  // u is square to both up and the axis, and v is what remains of up once its part along the axis
  // is removed. When up runs along the axis the cross product vanishes and x is tried, then z for
  // an axis along x. For example, axis and up both (0,1,0) fall back to x and give u = (0,0,1), v
  // = (1,0,0).
  McmVec3 side = cross(up, axis);
  if (length(side) < 1e-6) side = cross(McmVec3{1, 0, 0}, axis);
  if (length(side) < 1e-6) side = cross(McmVec3{0, 0, 1}, axis);
  *u = unit(side);
  *v = unit(cross(axis, *u));
}

// Builds one primitive's triangles into a part: vertices in model space,
// put into the bone's space when added; each face's texture corners lie in
// the region's texels.
class ShapeBuilder {
 public:
  // Keeps bare pointers to the model and the part, so a builder must not outlive a change to the
  // list of parts. addPrimitive makes a new one for each line.
  ShapeBuilder(McmModel* model, McmPart* part, int bone, McmVec3 bonePlace, ModelRegion region,
               int layoutW, int layoutH)
      : model_(model), part_(part), bone_(bone), place_(bonePlace) {
    // One texel inside the region's edges, so that nearest sampling stays
    // in it.
    u0_ = (region.x + 1.0) / layoutW;
    // For a region at x 0, 16 wide, in a layout 64 wide, u runs from 1/64 to 15/64.
    u1_ = (region.x + region.w - 1.0) / layoutW;
    v0_ = (region.y + 1.0) / layoutH;
    v1_ = (region.y + region.h - 1.0) / layoutH;
  }

  // A quad a b c d (in order around it) facing away from `inside`; s, t in
  // 0..1 of the region for each corner.
  void quad(McmVec3 a, McmVec3 b, McmVec3 c, McmVec3 d, McmVec3 inside) {
    // The quad's first vertex index. Its four vertices are shared by two triangles split along the
    // diagonal a to c, so the corners must come in order around the face. Indices have 16 bits,
    // and compileModel refuses a model with too many vertices once all primitives are in.
    const uint16_t base = static_cast<uint16_t>(model_->vertices.size());
    const McmVec3 corners[4] = {a, b, c, d};
    // a and b lie on the region's v1 edge, c and d on its v0 edge.
    const double st[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k) vertex(corners[k], st[k][0], st[k][1]);
    triangle(base, base + 1, base + 2, inside);
    triangle(base, base + 2, base + 3, inside);
  }
  // The region's whole width lies along a to b, and c takes the middle of the opposite edge. The
  // vertices are not shared with neighbouring faces, since each face has its own texture corners.
  void tri(McmVec3 a, McmVec3 b, McmVec3 c, McmVec3 inside) {
    const uint16_t base = static_cast<uint16_t>(model_->vertices.size());
    vertex(a, 0, 1);
    vertex(b, 1, 1);
    vertex(c, 0.5, 0);
    triangle(base, base + 1, base + 2, inside);
  }

 private:
  void vertex(McmVec3 p, double s, double t) {
    McmVertex v;
    // Subtracting the rest place is enough because rest poses have no rotation.
    v.position = sub(p, place_);
    v.u = static_cast<float>(u0_ + (u1_ - u0_) * s);
    v.v = static_cast<float>(v0_ + (v1_ - v0_) * t);
    v.bone = bone_;
    model_->vertices.push_back(v);
  }
  // Wound so that its normal points away from the inside point.
  void triangle(int a, int b, int c, McmVec3 inside) {
    // The stored positions are already in the bone's space, so the inside point is moved by the
    // same place before they are compared.
    const McmVec3 pa = model_->vertices[a].position, pb = model_->vertices[b].position,
                  pc = model_->vertices[c].position;
    const McmVec3 normal = cross(sub(pb, pa), sub(pc, pa));
    const McmVec3 centre = scale(add(add(pa, pb), pc), 1.0 / 3.0);
    // The normal is compared with the direction from the inside point to the triangle's centre.
    // For (0,0,1), (1,0,1), (0,1,1) and the origin inside, the normal is (0,0,1) and the product
    // is 1, so the order stays. A negative product swaps b and c, which turns the normal round. A
    // triangle without area gives 0 and keeps its order.
    const bool outward = dot(normal, sub(centre, sub(inside, place_))) >= 0;
    part_->indices.push_back(static_cast<uint16_t>(a));
    part_->indices.push_back(static_cast<uint16_t>(outward ? b : c));
    part_->indices.push_back(static_cast<uint16_t>(outward ? c : b));
  }

  McmModel* model_;
  McmPart* part_;
  int bone_;
  McmVec3 place_;
  double u0_, u1_, v0_, v1_;
};

// A box of centre c and half sizes along the axes x, y, z (unit vectors).
void orientedBox(ShapeBuilder& b, McmVec3 c, McmVec3 x, McmVec3 y, McmVec3 z, double hx, double hy,
                 double hz) {
  // The signs pick a corner: +1 goes half a size along the axis, -1 the same distance against it.
  auto corner = [&](int sx, int sy, int sz) {
    return add(add(add(c, scale(x, sx * hx)), scale(y, sy * hy)), scale(z, sz * hz));
  };
  // One row for each face, in the order +x, -x, +y, -y, +z, -z. The corners must go around the
  // face, but either direction will do, since the winding is settled against the centre c. Their
  // starting point decides how the texture lies on the face.
  const int faces[6][4][3] = {
      {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
      {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},
      {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},
      {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},
      {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
      {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}},
  };
  for (const auto& f : faces) {
    b.quad(corner(f[0][0], f[0][1], f[0][2]), corner(f[1][0], f[1][1], f[1][2]),
           corner(f[2][0], f[2][1], f[2][2]), corner(f[3][0], f[3][1], f[3][2]), c);
  }
}

// A frustum from p1 (radius r1) to p2 (radius r2), capped.
void frustum(ShapeBuilder& b, McmVec3 p1, McmVec3 p2, double r1, double r2, int sides) {
  // The ends must differ, or there is no axis to build around; addPrimitive checks this before it
  // calls.
  const McmVec3 axis = unit(sub(p2, p1));
  McmVec3 u, v;
  across(axis, McmVec3{0, 1, 0}, &u, &v);
  const McmVec3 centre = scale(add(p1, p2), 0.5);
  // The point at step k of the circle around p. Step `sides` comes back to step 0, so the last
  // side closes the ring. For 8 sides a step is 45 degrees.
  auto ring = [&](McmVec3 p, double r, int k) {
    const double a = 2 * kPi * k / sides;
    return add(p, add(scale(u, r * std::cos(a)), scale(v, r * std::sin(a))));
  };
  for (int k = 0; k < sides; ++k) {
    const McmVec3 a1 = ring(p1, r1, k), b1 = ring(p1, r1, k + 1);
    const McmVec3 a2 = ring(p2, r2, k), b2 = ring(p2, r2, k + 1);
    // A radius of 0 makes that end a tip: the sides become triangles that meet in it, and its cap
    // is left out below.
    if (r2 <= 0) {
      b.tri(a1, b1, p2, centre);
    } else if (r1 <= 0) {
      b.tri(a2, b2, p1, centre);
    } else {
      b.quad(a1, b1, b2, a2, centre);
    }
    // Caps: their inside point lies along the axis, inwards.
    if (r1 > 0) b.tri(b1, a1, p1, add(p1, scale(axis, 0.01)));
    // A cap is a fan with one triangle for each side, meeting in the end's centre. A cylinder of 8
    // sides so has 8 quads and 16 cap triangles, which is 80 vertices and 32 triangles.
    if (r2 > 0) b.tri(a2, b2, p2, sub(p2, scale(axis, 0.01)));
  }
}

// Stacks bands of faces from the lowest point to the highest. 8 sides give 4 bands between the
// latitudes -90, -45, 0, 45 and 90 degrees, and 112 vertices. With 3 sides, sides / 2 would be a
// single band from pole to pole, so there are at least 2.
void sphere(ShapeBuilder& b, McmVec3 c, double r, int sides) {
  const int rings = std::max(2, sides / 2);
  auto point = [&](int ring, int k) {
    const double lat = kPi * ring / rings - kPi / 2;
    const double lon = 2 * kPi * k / sides;
    return add(c, McmVec3{static_cast<float>(r * std::cos(lat) * std::cos(lon)),
                          static_cast<float>(r * std::sin(lat)),
                          static_cast<float>(r * std::cos(lat) * std::sin(lon))});
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int k = 0; k < sides; ++k) {
      const McmVec3 a = point(ring, k), bb = point(ring, k + 1), cc = point(ring + 1, k + 1),
                    d = point(ring + 1, k);
      // In the first band a and bb are both the lower pole, and in the last one cc and d are both
      // the upper. A quad there would hold a triangle without area, so one triangle is built from
      // the three distinct points.
      if (ring == 0) {
        b.tri(a, cc, d, c);
      } else if (ring == rings - 1) {
        b.tri(a, bb, d, c);
      } else {
        b.quad(a, bb, cc, d, c);
      }
    }
  }
}

// A line's words parted into NAME=VALUE options and the rest, so that options may stand anywhere
// after the first word.
struct Options {
  std::map<std::string, std::string> values;
  std::vector<SourceToken> positional;
};

Options splitOptions(const SourceLine& line) {
  Options o;
  for (const SourceToken& t : line.tokens) {
    std::string name, value;
    // A quoted word stays positional even if it holds an equals sign. An option given twice keeps
    // its last value.
    if (!t.quoted && splitAssignment(t, &name, &value)) {
      o.values[name] = value;
    } else {
      o.positional.push_back(t);
    }
  }
  return o;
}

// An absent option is no error and takes the fallback, which is already packed. *out is left alone
// when the colour is malformed.
bool colourOption(const SourceLine& line, const Options& o, const char* name, uint32_t fallback,
                  uint32_t* out, std::string* error) {
  auto it = o.values.find(name);
  if (it == o.values.end()) {
    *out = fallback;
    return true;
  }
  Rgba c;
  if (!parseColour(it->second, &c)) {
    *error = line.where(std::string(name) + "= wants #rrggbb or #rrggbbaa");
    return false;
  }
  // Channels go from 0..1 to 0..255, rounded, with red in the lowest byte and alpha in the
  // highest. Red 1, green 0.5, blue 0 and alpha 1 give 255, 128, 0 and 255, packed as 0xFF0080FF.
  auto byte = [](double v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  *out = byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
  return true;
}

// Both limits are inclusive. The fallback is not held against them, and *out may hold a refused
// value after a failure.
bool intOption(const SourceLine& line, const Options& o, const char* name, long long fallback,
               long long low, long long high, long long* out, std::string* error) {
  auto it = o.values.find(name);
  *out = fallback;
  if (it == o.values.end()) return true;
  if (!parseWhole(it->second, out) || *out < low || *out > high) {
    *error = line.where(std::string(name) + "= wants a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high));
    return false;
  }
  return true;
}

// One primitive line into the part.
bool addPrimitive(const SourceLine& line, CompiledModel* m, McmPart* part, std::string* error) {
  // The line is checked from the outside in: its kind, its word count, its bone and region, then
  // its numbers. The bone and the region must therefore be declared above the primitive.
  const Options o = splitOptions(line);
  const std::vector<SourceToken>& p = o.positional;
  const std::string& kind = p[0].text;
  struct Shape {
    const char* name;
    std::size_t words;  // positional words, the kind included
    const char* usage;
  };
  // The word count includes the kind and the region but no options, so a beam has 11 words with or
  // without up=.
  static const Shape kShapes[] = {
      {"box", 9, "box BONE CX CY CZ SX SY SZ REGION"},
      {"beam", 11, "beam BONE X1 Y1 Z1 X2 Y2 Z2 WIDTH THICKNESS REGION [up=X,Y,Z]"},
      {"cylinder", 10, "cylinder BONE X1 Y1 Z1 X2 Y2 Z2 R REGION [sides=N]"},
      {"cone", 11, "cone BONE X1 Y1 Z1 X2 Y2 Z2 R1 R2 REGION [sides=N]"},
      {"sphere", 7, "sphere BONE CX CY CZ R REGION [sides=N]"},
  };
  const Shape* shape = nullptr;
  for (const Shape& s : kShapes) {
    if (kind == s.name) shape = &s;
  }
  if (shape == nullptr) {
    *error = line.where("unknown line " + kind);
    return false;
  }
  if (p.size() != shape->words) {
    *error = line.where(std::string("a ") + shape->usage);
    return false;
  }
  // A copy of the line without its options, so that the word positions below match the usage text
  // wherever sides= or up= stands. It keeps the line's place for error messages.
  SourceLine positional = line;
  positional.tokens = p;
  const int bone = m->rig.index(p[1].text);
  if (bone < 0) {
    *error = line.where("no bone " + p[1].text);
    return false;
  }
  // The region is the last positional word of every kind.
  auto region = m->regions.find(p.back().text);
  if (region == m->regions.end()) {
    *error = line.where("no region " + p.back().text);
    return false;
  }
  long long sides = 8;
  // Read before the kinds part ways, so a bad sides= is refused on a box or a beam too.
  if (!intOption(line, o, "sides", 8, 3, 64, &sides, error)) return false;
  ShapeBuilder b(&m->model, part, bone, m->rig.restPlace(bone), region->second, m->layoutWidth,
                 m->layoutHeight);
  McmVec3 p1, p2;
  double r1 = 0, r2 = 0, w = 0, t = 0;
  if (kind == "box") {
    McmVec3 size;
    if (!vec(positional, 2, &p1, error) || !vec(positional, 5, &size, error)) return false;
    // The sizes are full extents: CY 10 with SY 4 spans y from 8 to 12. A box always lies along
    // the model's axes; a beam is the way to turn one.
    orientedBox(b, p1, McmVec3{1, 0, 0}, McmVec3{0, 1, 0}, McmVec3{0, 0, 1}, size.x / 2.0,
                size.y / 2.0, size.z / 2.0);
    return true;
  }
  if (kind == "sphere") {
    if (!vec(positional, 2, &p1, error) || !number(positional, 5, &r1, error)) return false;
    sphere(b, p1, r1, static_cast<int>(sides));
    return true;
  }
  if (!vec(positional, 2, &p1, error) || !vec(positional, 5, &p2, error)) return false;
  // Beams, cylinders and cones take their direction from the two ends, and equal ends would
  // silently get the fallback direction of unit().
  if (length(sub(p2, p1)) <= 0) {
    *error = line.where("the two ends are one point");
    return false;
  }
  if (kind == "beam") {
    if (!number(positional, 8, &w, error) || !number(positional, 9, &t, error)) return false;
    McmVec3 up{0, 1, 0};
    auto it = o.values.find("up");
    if (it != o.values.end()) {
      double x, y, z;
      const std::string& s = it->second;
      // Without a first comma c1 + 1 wraps to 0 and the second search finds nothing either; the
      // test of c1 then refuses the value.
      const std::size_t c1 = s.find(','), c2 = s.find(',', c1 + 1);
      if (c1 == std::string::npos || c2 == std::string::npos ||
          !parseDecimal(s.substr(0, c1), &x) || !parseDecimal(s.substr(c1 + 1, c2 - c1 - 1), &y) ||
          !parseDecimal(s.substr(c2 + 1), &z)) {
        *error = line.where("up= wants X,Y,Z");
        return false;
      }
      up = McmVec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    const McmVec3 axis = unit(sub(p2, p1));
    McmVec3 thin, wide;
    // WIDTH is measured on the side that faces up, THICKNESS across it. For a beam along z with
    // the default up, thin is (1,0,0) and wide is (0,1,0), so WIDTH runs along y and THICKNESS
    // along x.
    across(axis, up, &thin, &wide);
    orientedBox(b, scale(add(p1, p2), 0.5), thin, wide, axis, t / 2.0, w / 2.0,
                length(sub(p2, p1)) / 2.0);
    return true;
  }
  if (kind == "cylinder") {
    if (!number(positional, 8, &r1, error)) return false;
    frustum(b, p1, p2, r1, r1, static_cast<int>(sides));
    return true;
  }
  if (!number(positional, 8, &r1, error) || !number(positional, 9, &r2, error)) return false;
  // One radius may be 0, which puts the tip at that end. With both at 0 there would be no surface.
  if (r1 <= 0 && r2 <= 0) {
    *error = line.where("a cone needs one radius above 0");
    return false;
  }
  frustum(b, p1, p2, r1, r2, static_cast<int>(sides));
  return true;
}

}  // namespace

int Rig::index(const std::string& bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == bone) return static_cast<int>(i);
  }
  return -1;
}

// Adds the offsets from the bone up to the root, whose parent -1 ends the walk. In a rig with hips
// at (0, 9.5, 0) and thigh_l at (1.2, -0.5, 0) from them, thigh_l rests at (1.2, 9, 0). Plain sums
// are right only while rest poses have no rotation.
McmVec3 Rig::restPlace(int bone) const {
  McmVec3 place;
  for (int b = bone; b >= 0 && b < static_cast<int>(bones.size()); b = bones[b].parent) {
    place = add(place, bones[b].offset);
  }
  return place;
}

bool loadRig(const std::string& contentDir, const std::string& name, Rig* rig, std::string* error) {
  const std::string file = contentDir + "/models/" + name + ".rig";
  std::vector<SourceLine> lines;
  if (!readLines(file, &lines, error)) return false;
  // Old bones are dropped so that the first bone line is the root again. After a failure the rig
  // may hold part of the file.
  rig->bones.clear();
  for (const SourceLine& line : lines) {
    const std::string& word = line.tokens[0].text;
    if (word == "rig" && line.tokens.size() == 2) {
      rig->name = line.tokens[1].text;
    } else if (word == "bone") {
      if (!addBone(line, rig, error)) return false;
    } else {
      *error = line.where("a rig has a rig line and bone lines");
      return false;
    }
  }
  if (rig->bones.empty()) {
    *error = file + ": a rig without bones";
    return false;
  }
  return true;
}

// Works in one pass, so the order of the lines matters: the rig before the model's own bones, the
// layout before the regions, a part before its primitives. It adds to *m without clearing it, so
// *m must be new, and after a failure its contents are incomplete.
bool compileModel(const std::string& contentDir, const std::string& file, CompiledModel* m,
                  std::string* error) {
  std::vector<SourceLine> lines;
  if (!readLines(file, &lines, error)) return false;
  m->file = file;
  McmPart* part = nullptr;
  for (const SourceLine& line : lines) {
    const std::string& word = line.tokens[0].text;
    const std::size_t n = line.tokens.size();
    if (word == "model" && n == 2) {
      m->name = line.tokens[1].text;
    } else if (word == "also" && n == 2) {
      m->also.push_back(line.tokens[1].text);
    } else if (word == "rig" && n == 2) {
      // loadRig clears the bones, so a later rig line would drop bones that vertices already refer
      // to by index.
      if (!m->rig.bones.empty()) {
        *error = line.where("the rig comes once, before any bone of the model");
        return false;
      }
      if (!loadRig(contentDir, line.tokens[1].text, &m->rig, error)) return false;
    } else if (word == "bone") {
      if (!addBone(line, &m->rig, error)) return false;
    } else if (word == "layout" && n == 3) {
      double w, h;
      if (!number(line, 1, &w, error) || !number(line, 2, &h, error)) return false;
      m->layoutWidth = static_cast<int>(w);
      m->layoutHeight = static_cast<int>(h);
    } else if (word == "region" && n == 6) {
      double v[4];
      for (int k = 0; k < 4; ++k) {
        if (!number(line, 2 + k, &v[k], error)) return false;
      }
      const std::string& name = line.tokens[1].text;
      // A texel is taken off at each edge when faces are mapped, so a region 3 wide leaves a span
      // of 1, while 2 would leave none. Before a layout line the layout is 0 by 0 and every region
      // counts as off it.
      if (m->regions.count(name) != 0 || v[2] < 3 || v[3] < 3 || v[0] < 0 || v[1] < 0 ||
          v[0] + v[2] > m->layoutWidth || v[1] + v[3] > m->layoutHeight) {
        *error = line.where("region " + name + ": named twice, under 3 texels, or off the layout");
        return false;
      }
      m->regions[name] = ModelRegion{static_cast<int>(v[0]), static_cast<int>(v[1]),
                                     static_cast<int>(v[2]), static_cast<int>(v[3])};
      // The map sorts by name, so the source's order is kept apart.
      m->regionOrder.push_back(name);
    } else if (word == "part") {
      const Options o = splitOptions(line);
      long long id = 0, cull = 0, texture = 0, blend = 0, depthTest = 1, depthWrite = 1;
      if (o.positional.size() != 2 || !parseWhole(o.positional[1].text, &id)) {
        *error = line.where(
            "a part is: part ID [ambient=#..] [diffuse=#..] [cull=N] [texture=N] [blend=N] "
            "[ztest=0|1] [zwrite=0|1]");
        return false;
      }
      McmPart p;
      p.userId = static_cast<int32_t>(id);
      if (!colourOption(line, o, "ambient", 0xFFFFFFFFu, &p.ambient, error) ||
          !colourOption(line, o, "diffuse", 0xFFFFFFFFu, &p.diffuse, error) ||
          !intOption(line, o, "cull", 0, 0, 2, &cull, error) ||
          !intOption(line, o, "texture", 0, -1, 1023, &texture, error) ||
          !intOption(line, o, "blend", 0, 0, 4, &blend, error) ||
          !intOption(line, o, "ztest", 1, 0, 1, &depthTest, error) ||
          !intOption(line, o, "zwrite", 1, 0, 1, &depthWrite, error)) {
        return false;
      }
      p.blendMode = static_cast<int32_t>(blend);
      // Bits are only cleared here; a part that leaves both options at 1 keeps the properties
      // McmPart starts with.
      if (depthTest == 0) p.properties &= ~kDepthTestProperty;
      if (depthWrite == 0) p.properties &= ~kDepthWriteProperty;
      p.cullingMode = static_cast<int32_t>(cull);
      p.textureIndex = static_cast<int32_t>(texture);
      m->model.parts.push_back(p);
      // Taken afresh after each push_back, which may move the parts and leave the earlier pointer
      // dangling.
      part = &m->model.parts.back();
    } else if (part != nullptr) {
      // The texture corners are divided by the layout's size, which is 0 until its line is read.
      if (m->layoutWidth <= 0) {
        *error = line.where("the layout comes before the primitives");
        return false;
      }
      if (!addPrimitive(line, m, part, error)) return false;
    } else {
      *error = line.where("unknown line " + word + " (primitives follow a part line)");
      return false;
    }
  }
  if (m->name.empty() || m->rig.bones.empty() || m->model.parts.empty()) {
    *error = file + ": a model names itself, a rig and at least one part";
    return false;
  }
  // Indices have 16 bits and reach 0 to 65535, which is 65536 vertices.
  if (m->model.vertices.size() > 65536) {
    *error = file + ": more than 65536 vertices";
    return false;
  }
  m->model.name = m->name;
  // The order is kept, because vertices and parents refer to bones by their place in the rig.
  for (std::size_t i = 0; i < m->rig.bones.size(); ++i) {
    McmBone bone;
    bone.userId = static_cast<int32_t>(i);
    bone.parent = m->rig.bones[i].parent;
    bone.rest.translation = m->rig.bones[i].offset;
    m->model.bones.push_back(bone);
  }
  return true;
}

// Nothing is written until the source has compiled. The further names get the same bytes and are
// written before the main one, so a failed write can leave some of the files behind.
bool makeModel(const std::string& contentDir, const std::string& file, const std::string& plainDir,
               std::string* name, std::string* error) {
  CompiledModel model;
  if (!compileModel(contentDir, file, &model, error)) return false;
  *name = model.name + ".mcm";
  const std::vector<uint8_t> bytes = writeMcm(model.model);
  for (const std::string& also : model.also) {
    if (!writePlainFile(plainDir, also + ".mcm", bytes, error)) return false;
  }
  return writePlainFile(plainDir, *name, bytes, error);
}

std::vector<std::string> modelSources(const std::string& contentDir) {
  return sourcesOf(contentDir, ".model");
}
std::vector<std::string> motionSources(const std::string& contentDir) {
  return sourcesOf(contentDir, ".motion");
}
std::vector<std::string> skinSources(const std::string& contentDir) {
  return sourcesOf(contentDir, ".skins");
}

}  // namespace content
