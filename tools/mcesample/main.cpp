// mcesample: writes a small set of sample content in the 3D engine stand-in's
// formats, and can draw it through the stand-in into a PNG.
//
//   mcesample content DIR   sample.mcm, sample_00.mca, sample.mct, sample_key.mct
//                           and sample.bmp, scrambled as resources are
//   mcesample seeds DIR     the same files unscrambled (loader fuzzing seeds)
//   mcesample render FILE   draws the sample figure and textures into FILE (PNG)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/mce/mce.h"
#include "platform/mce/mce_frame.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/MceByteWriter.h"
#include "tools/fixtures/MceMemoryStream.h"
#include "tools/fixtures/McmShapes.h"
#include "tools/fixtures/MctWriter.h"

namespace {

// Red sits in the low byte and alpha in the high one, so rgba(0, 255, 0, 255) is 0xFF00FF00.
// Nothing is masked: a part over 255 would spill into the next one.
uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}

McmPose at(McmVec3 t, McmQuat r = McmQuat{}) {
  McmPose p;
  p.translation = t;
  p.rotation = r;
  return p;
}

// A blocky figure: hips, spine, head, two arms and two legs on bones, a
// cloth part drawing the bound texture, skin in plain colour, and a weapon grip.
McmModel sampleFigure() {
  McmModel m;
  m.userId = 1;
  m.name = "sample figure";
  // Each bone gives its number, its parent's number (-1 for the root) and its offset from that
  // parent. The last one, numbered -1, sits at the lower end of arm 3, 0.7 below its joint.
  m.bones = {{0, -1, at({0, 1.0f, 0})},      {1, 0, at({0, 0.2f, 0})},
             {2, 1, at({0, 0.9f, 0})},       {3, 1, at({0.45f, 0.75f, 0})},
             {4, 1, at({-0.45f, 0.75f, 0})}, {5, 0, at({0.2f, -0.1f, 0})},
             {6, 0, at({-0.2f, -0.1f, 0})},  {-1, 3, at({0, -0.7f, 0})}};
  McmPart cloth;
  cloth.userId = 10;
  cloth.ambient = rgba(255, 255, 255, 255);
  cloth.diffuse = rgba(255, 255, 255, 255);
  cloth.textureIndex = 0;
  addMcmBox(m, cloth, {0, 0.35f, 0}, {0.7f, 0.8f, 0.35f}, 1);
  // A limb's box is centred half its length below the bone, so it turns about its upper end. The
  // foot comes out on the ground: hips 1.0, less 0.1 to the leg joint, less 0.9 of leg, is 0.
  addMcmBox(m, cloth, {0, -0.45f, 0}, {0.2f, 0.9f, 0.22f}, 5);
  addMcmBox(m, cloth, {0, -0.45f, 0}, {0.2f, 0.9f, 0.22f}, 6);
  McmPart skin;
  skin.userId = 11;
  skin.ambient = rgba(230, 180, 140, 255);
  skin.diffuse = rgba(230, 180, 140, 255);
  addMcmBox(m, skin, {0, 0.2f, 0}, {0.35f, 0.4f, 0.35f}, 2);
  addMcmBox(m, skin, {0, -0.35f, 0}, {0.16f, 0.7f, 0.16f}, 3);
  addMcmBox(m, skin, {0, -0.35f, 0}, {0.16f, 0.7f, 0.16f}, 4);
  // The parts are copied into the model here, so a box added to cloth or skin after this line
  // would be missing from it.
  m.parts = {cloth, skin};
  m.nodes = {{16, 100, 7, {0, 0, 0}}, {17, 101, 0, {0, 0, 0}}};
  return m;
}

// Arms and legs swing a sixteenth of a turn either way over 24 frames.
McaAction sampleWalk() {
  McaAction a;
  a.maxFrame = 24.0f;
  // A key carries a whole pose, not just a turn, so each rest offset repeats the one
  // sampleFigure() gives that bone; change both together or the limb leaves its joint. The signs
  // pair arm 3 with leg 6 and arm 4 with leg 5.
  const struct {
    int32_t bone;
    McmVec3 rest;
    float sign;
  } limbs[] = {{3, {0.45f, 0.75f, 0}, 1},
               {4, {-0.45f, 0.75f, 0}, -1},
               {5, {0.2f, -0.1f, 0}, -1},
               {6, {-0.2f, -0.1f, 0}, 1}};
  for (const auto& limb : limbs) {
    McaTrack t;
    t.bone = limb.bone;
    for (int k = 0; k <= 4; ++k) {
      // For sign 1 the keys at frames 0, 6, 12, 18 and 24 hold 0, 1/16, 0, -1/16 and 0 of a turn.
      // The first and last are alike, so the walk repeats without a jump.
      const float swing = (k == 1 ? 1.0f : k == 3 ? -1.0f : 0.0f) * limb.sign / 16.0f;
      t.keys.push_back(McaKey{6.0f * k, at(limb.rest, mcmRotation(1, 0, 0, swing))});
    }
    a.tracks.push_back(t);
  }
  return a;
}

// A checked cloth pattern, stored at half the size it states.
MctTexture sampleCloth() {
  MctTexture t;
  t.pixelFormat = 2;
  t.width = t.height = 64;
  t.storedWidth = t.storedHeight = 32;
  // The pixel count follows the stored size, 32 by 32, and not the stated 64 by 64.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Squares of 8 pixels, four to a side: (0, 0) is dark, (8, 0) light and (8, 8) dark again.
      bool dark = ((x / 8) + (y / 8)) % 2 == 0;
      t.pixels.push_back(dark ? rgba(60, 90, 160, 255) : rgba(200, 170, 90, 255));
    }
  }
  return t;
}

// A paletted sign whose pure green entry is the key colour the engine clears.
MctTexture sampleKeyed() {
  MctTexture t;
  t.pixelFormat = 7;
  t.width = t.height = t.storedWidth = t.storedHeight = 16;
  // Pixels refer to these entries by position. Entry 0 must stay exactly 0, 255, 0, since render()
  // looks for those three bytes.
  t.palette = {rgba(0, 255, 0, 255), rgba(250, 250, 250, 255), rgba(200, 40, 40, 255)};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      int dx = x - 8, dy = y - 8;
      // Squared distance from (8, 8), which spares a root: below 25 is a red disc of radius 5,
      // below 49 a pale ring, the rest key green. Pixel (14, 8) has 36 and takes entry 1; the
      // corner (0, 0) has 128 and takes entry 0.
      int d = dx * dx + dy * dy;
      t.pixels.push_back(d < 25 ? 2 : d < 49 ? 1 : 0);
    }
  }
  return t;
}

// Red rises by 32 a column to 224 and green by 64 a row to 192, so both fit a byte and no two
// pixels are alike.
BmpImage sampleBitmap() {
  BmpImage b;
  b.width = 8;
  b.height = 4;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x)
      b.pixels.push_back(
          rgba(static_cast<uint32_t>(x * 32), static_cast<uint32_t>(y * 64), 128, 255));
  }
  return b;
}

struct Sample {
  const char* name;
  std::vector<uint8_t> bytes;
};

// The order is fixed: render() picks its objects by position, 0 to 4, and casts each to the type
// it expects there.
std::vector<Sample> samples() {
  return {{"sample.mcm", writeMcm(sampleFigure())},
          {"sample_00.mca", writeMca(sampleWalk())},
          {"sample.mct", writeMct(sampleCloth())},
          {"sample_key.mct", writeMct(sampleKeyed())},
          {"sample.bmp", writeBmp(sampleBitmap())}};
}

// Stops at the first file that fails and leaves the ones before it in place. For the plain files
// the folder must exist already, as fopen creates none.
bool writeAll(const std::string& dir, bool scramble) {
  for (const Sample& s : samples()) {
    const std::string path = dir + "/" + s.name;
    bool ok = false;
    if (scramble) {
      ok = writeResourceFile(path, s.bytes);
    } else if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
      ok = std::fwrite(s.bytes.data(), 1, s.bytes.size(), f) == s.bytes.size();
      // fclose comes first in the expression so that the file is closed even after a short write.
      // Its result counts too, because buffered bytes may fail to reach the disk only then.
      ok = std::fclose(f) == 0 && ok;
    }
    if (!ok) {
      std::fprintf(stderr, "mcesample: cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}

// Returns the first object of a resource held in memory, or null if the load fails or yields
// nothing. The caller owns the returned reference and must unref it; the other objects and the
// array are released here. The result is untyped, so the caller has to know what the bytes hold.
void* loadFirst(const std::vector<uint8_t>& bytes) {
  mceIstream stream;
  mcetest::initIstream(&stream, bytes.data(), bytes.size());
  int32_t count = 0, error = 0;
  void** objects = mceLoader_load_p(&stream, &count, nullptr, &error);
  if (objects == nullptr) return nullptr;
  void* first = count > 0 ? objects[0] : nullptr;
  for (int32_t i = 1; i < count; ++i) mceObject3D_unref(objects[i]);
  hiFree(objects);
  return first;
}

int render(const char* path) {
  mceFrame_setRasterEnabled(1);
  tagGraphics3D* g = mceGraphics3D_create(nullptr);
  mceGraphics3D_syncContext(g);
  mceGraphics3D_setContextSize(g, 480, 320);
  mceGraphics3D_clear(g, MCE_CLEAR_COLOR | MCE_CLEAR_DEPTH, rgba(40, 44, 52, 255));

  std::vector<Sample> s = samples();
  tagFigure* figure = static_cast<tagFigure*>(loadFirst(s[0].bytes));
  tagActionTable* walk = static_cast<tagActionTable*>(loadFirst(s[1].bytes));
  tagTextureTable* cloth = static_cast<tagTextureTable*>(loadFirst(s[2].bytes));
  tagTextureTable* keyed = static_cast<tagTextureTable*>(loadFirst(s[3].bytes));
  tagTextureTable* bitmap = static_cast<tagTextureTable*>(loadFirst(s[4].bytes));
  if (figure == nullptr || walk == nullptr || cloth == nullptr || keyed == nullptr ||
      bitmap == nullptr) {
    std::fprintf(stderr, "mcesample: the samples do not load\n");
    return 1;
  }

  tagCamera* camera = mceCamera_create(nullptr);
  // The field of view is given as a part of a whole turn: 40 / 360 is 40 degrees.
  mceCamera_setPerspectiveFov(camera, 480.0f / 320.0f, 40.0f / 360.0f, 1.0f, 100.0f);
  // Eye plus direction is (0, 1, 0), the hip height of the middle figure, so moving the eye means
  // changing the direction with it.
  tagVector3D eye{2.0f, 2.4f, 6.5f}, direction{-2.0f, -1.4f, -6.5f}, up{0, 1, 0};
  mceGraphics3D_setCamera_at(g, camera, &eye, &direction, &up);
  tagLight* ambient = mceLight_create(MCE_LIGHT_AMBIENT, nullptr);
  mceLight_setIntensity(ambient, 0.35f);
  tagLight* sun = mceLight_create(MCE_LIGHT_DIRECTIONAL, nullptr);
  mceLight_setIntensity(sun, 0.8f);
  tagTransform sunTurn, tilt;
  tagVector3D yAxis{0, 1, 0}, xAxis{1, 0, 0};
  mceTransform_setRotate(&sunTurn, &yAxis, 0.1f);
  mceTransform_setRotate(&tilt, &xAxis, -0.15f);
  mceTransform_multiply(&sunTurn, &tilt);
  mceGraphics3D_setLight(g, 0, ambient, nullptr);
  mceGraphics3D_setLight(g, 1, sun, &sunTurn);

  // Three figures at three frames of the walk.
  for (int i = 0; i < 3; ++i) {
    // One figure object serves all three drawings, so its frame is set anew before each. They show
    // frames 0, 6 and 12 at x -1.6, 0 and 1.6; only the middle one has its limbs swung, as the
    // walk passes through rest at 0 and 12.
    mceFigure_bindAction(figure, walk);
    mceFigure_bindTexture(figure, cloth);
    mceFigure_setFrame(figure, 6.0f * i);
    tagTransform place, turn;
    mceTransform_setTranslate(&place, -1.6f + 1.6f * i, 0, 0);
    mceTransform_setRotate(&turn, &yAxis, 0.1f * i);
    mceTransform_multiply(&place, &turn);
    mceGraphics3D_drawFigure(g, figure, &place, 0);
  }

  // 2D on top: the keyed sign with its green cleared, the bitmap, a glow.
  tagAppearance* sprite = mceAppearance_create(nullptr);
  mceAppearance_setAlphaThreshold(sprite, 5);
  tagTexture* sign = mceTextureTable_getTexture(keyed, 0, nullptr);
  uint8_t palette[MCE_PALETTE_BYTES];
  mceTexture_getPalette(sign, MCE_PIXEL_PALETTE8, palette);
  for (int e = 0; e < 256; ++e) {
    // Only an exact green matches, whatever its alpha. Zeroing all four bytes takes the alpha away
    // as well as the colour.
    if (palette[4 * e] == 0 && palette[4 * e + 1] == 255 && palette[4 * e + 2] == 0)
      std::memset(&palette[4 * e], 0, 4);
  }
  // The loop changed a local copy, so the sign keeps its green until the palette is written back.
  mceTexture_setPalette(sign, MCE_PIXEL_PALETTE8, palette);
  tagRegionF whole{0, 0, 1, 1};
  mceAppearance_setTexture(sprite, 0, sign);
  mceGraphics3D_drawRect(g, 8, 8, 48, 48, 0.0f, 0xFFFFFFFFu, sprite, &whole, MCE_RECT_TEXTURED);
  // The high byte of the colour is its alpha: 0xC0 is 192 of 255, about three quarters.
  mceGraphics3D_drawRect(g, 64, 8, 48, 48, 0.125f, 0xC0FFFFFFu, sprite, &whole, MCE_RECT_TEXTURED);
  mceAppearance_setTexture(sprite, 0, mceTextureTable_getTexture(bitmap, 0, nullptr));
  mceGraphics3D_drawRect(g, 392, 8, 80, 40, 0.0f, 0xFFFFFFFFu, sprite, &whole, MCE_RECT_TEXTURED);
  // The same appearance serves all four rectangles, so the texture comes off and the blend mode
  // changes only after the textured ones are drawn.
  mceAppearance_setTexture(sprite, 0, nullptr);
  mceAppearance_setBlendMode(sprite, MCE_BLEND_ADD);
  mceGraphics3D_drawRect(g, 0, 290, 480, 30, 0.0f, rgba(60, 120, 255, 90), sprite, nullptr,
                         MCE_RECT_PLAIN);

  int32_t result = mceFrame_writePng(g, path);
  // The write's result is looked at only after this loop, so a failed write releases the objects
  // too. The context goes last, after everything used with it. The casts give the braced list a
  // single type.
  for (void* o : {static_cast<void*>(sprite), static_cast<void*>(sun), static_cast<void*>(ambient),
                  static_cast<void*>(camera), static_cast<void*>(bitmap), static_cast<void*>(keyed),
                  static_cast<void*>(cloth), static_cast<void*>(walk), static_cast<void*>(figure),
                  static_cast<void*>(g)}) {
    mceObject3D_unref(o);
  }
  if (result != MCE_OK) {
    std::fprintf(stderr, "mcesample: cannot write %s\n", path);
    return 1;
  }
  return 0;
}

}  // namespace

// Exit codes are 0 for success, 1 for failed work and 2 for wrong usage. writeAll() returns true
// on success and so is turned round, while render() already returns an exit code.
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "content") == 0) return writeAll(argv[2], true) ? 0 : 1;
  if (argc == 3 && std::strcmp(argv[1], "seeds") == 0) return writeAll(argv[2], false) ? 0 : 1;
  if (argc == 3 && std::strcmp(argv[1], "render") == 0) return render(argv[2]);
  std::fprintf(stderr, "usage: mcesample content DIR | seeds DIR | render FILE.png\n");
  return 2;
}
