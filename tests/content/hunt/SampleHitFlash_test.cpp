// The pack's hit flashes as the 3D stand-in draws them: each model with its
// action table and the hunt's shared effect texture, lit as the hunt lights
// its effects (white ambient light at full strength), at the scale a sword's
// cut gives it, behind an opaque wall that stands where the striking hunter
// stands, between the camera and the struck point. The flash must still
// show: the hunter is always between the hunt camera and the point it hits.
//
// The camera is parallel, 16 x 16 world units over a 64 x 64 frame, at
// (0, 0, 10) looking down -z: four pixels a unit, the flash's centre (the
// origin) on the corner of pixels 31 and 32.
#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform/mce/RasterFixture.h"

namespace {

using namespace mcetest;

const uint32_t kField = rgba(60, 110, 50, 255);  // the grass behind
const uint32_t kWall = rgba(90, 80, 70, 255);    // the hunter's back
constexpr int32_t kSize = 64;
// The wall: x and y from -3 to 3 units, pixels 20 to 43.
constexpr int32_t kWallFirst = 20, kWallLast = 43;

std::vector<uint8_t> packFile(const std::string& name) {
  std::ifstream in(std::string(SK_TEST_CONTENT_DIR) + "/plain/skarnh/ef/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class SampleHitFlash : public RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    makeFrame(kSize, kSize, kField);
    tagCamera* camera = own(mceCamera_create(nullptr));
    mceCamera_setParallel(camera, 16, 16, 1.0f, 100.0f);
    tagVector3D eye{0, 0, 10}, direction{0, 0, -1}, up{0, 1, 0};
    mceGraphics3D_setCamera_at(context_, camera, &eye, &direction, &up);
    tagLight* ambient = own(mceLight_create(MCE_LIGHT_AMBIENT, nullptr));
    mceLight_setIntensity(ambient, 1.0f);
    mceGraphics3D_setLight(context_, 0, ambient, nullptr);
    texture_ = static_cast<tagTextureTable*>(own(loaded("ef_02_main.mct")));
  }

  void* loaded(const std::string& name) {
    const std::vector<uint8_t> bytes = packFile(name);
    EXPECT_FALSE(bytes.empty()) << name << " is not in the pack";
    LoadResult r = load(bytes);
    EXPECT_EQ(r.error, MCE_OK) << name;
    return r.object;
  }

  // An opaque, depth-written wall 2 units before the flash, 6 units square.
  void drawWall() {
    McmModel m;
    m.bones.push_back(McmBone{0, -1, pose({})});
    McmPart p;
    p.diffuse = kWall;
    p.properties = MCE_PROP_DEFAULT | MCE_PROP_UNLIT;
    m.parts.push_back(p);
    addQuad(m, m.parts[0], -3, -3, 3, 3, 2, 0);
    LoadResult r = load(writeMcm(m));
    ASSERT_EQ(r.error, MCE_OK);
    ASSERT_EQ(
        mceGraphics3D_drawFigure(context_, own(static_cast<tagFigure*>(r.object)), nullptr, 0),
        MCE_OK);
  }

  // The model at the origin, posed at the frame of its action (if any),
  // scaled as the hit scales it.
  void drawFlash(const std::string& model, const std::string& action, float frame, float scale) {
    tagFigure* figure = static_cast<tagFigure*>(own(loaded(model + ".mcm")));
    ASSERT_NE(figure, nullptr);
    tagActionTable* table =
        action.empty() ? nullptr : static_cast<tagActionTable*>(own(loaded(action + ".mca")));
    mceFigure_bindAction(figure, table);
    mceFigure_bindTexture(figure, texture_);
    mceFigure_setFrame(figure, frame);
    tagTransform scaling;
    mceTransform_setScale(&scaling, scale, scale, scale);
    ASSERT_EQ(mceGraphics3D_drawFigure(context_, figure, &scaling, 0), MCE_OK);
  }

  // Pixels of the wall's square that are no longer the wall.
  int changedOnTheWall() {
    int changed = 0;
    for (int32_t y = kWallFirst; y <= kWallLast; ++y) {
      for (int32_t x = kWallFirst; x <= kWallLast; ++x) {
        if (mceFrame_pixel(context_, x, y) != kWall) ++changed;
      }
    }
    return changed;
  }

  tagTextureTable* texture_ = nullptr;
};

// A cut's flash at scale 22 (a sword's, (1.4 x 15 + 10) x 0.7) at frame 2,
// where its action table has grown it to full size: its white core, 2.9
// units across at that scale, is added over the wall, so the pixels round
// the centre turn white; its glow and rays (3.7 units long) cover far more
// of the wall than the core.
TEST_F(SampleHitFlash, ACutsFlashShowsOverTheHunterBeforeIt) {
  drawWall();
  ASSERT_EQ(changedOnTheWall(), 0);
  drawFlash("ef_37", "ef_37_00", 2.0f, 22.0f);
  int white = 0;
  for (int32_t y = 30; y <= 33; ++y) {
    for (int32_t x = 30; x <= 33; ++x) white += mceFrame_pixel(context_, x, y) == 0xFFFFFFFFu;
  }
  EXPECT_EQ(white, 16) << "the 4 x 4 pixels round the centre, inside the core";
  EXPECT_GT(changedOnTheWall(), 100) << "the glow and the rays, not the core alone";
}

// The flash bursts open: at frame 0 (a third of its size) it covers less of
// the wall than at frame 2, and it keeps growing to its last frame.
TEST_F(SampleHitFlash, ACutsFlashGrowsAsItPlays) {
  int covered[3] = {};
  const float frames[3] = {0.0f, 2.0f, 5.0f};
  for (int k = 0; k < 3; ++k) {
    mceGraphics3D_clear(context_, MCE_CLEAR_COLOR | MCE_CLEAR_DEPTH, kField);
    drawWall();
    drawFlash("ef_37", "ef_37_00", frames[k], 22.0f);
    covered[k] = changedOnTheWall();
  }
  EXPECT_GT(covered[0], 0);
  EXPECT_GT(covered[1], covered[0]);
  EXPECT_GT(covered[2], covered[1]);
}

// The other flashes of a hit at the scales a sword's blows give them: the
// cut's streak ((1.1 x 15 + 10) x 0.7), the head blow's flipbook (50 x 0.7)
// and the bounce's (40 x 0.7), every look of a flipbook drawn at once here.
TEST_F(SampleHitFlash, EveryFlashOfAHitShowsOverTheHunterBeforeIt) {
  struct Case {
    const char* model;
    const char* action;  // "" for none
    float frame, scale;
    int atLeast;  // wall pixels it changes
  };
  const Case cases[] = {
      {"ef_38", "ef_38_00", 2.0f, 19.0f, 20},  // a thin blade of light 7.6 units long
      {"ef_41", "", 0.0f, 35.0f, 100},         // the head blow's burst, 10 units across
      {"ef_43", "", 0.0f, 28.0f, 100},         // the bounce's spinning burst
  };
  for (const Case& c : cases) {
    mceGraphics3D_clear(context_, MCE_CLEAR_COLOR | MCE_CLEAR_DEPTH, kField);
    drawWall();
    drawFlash(c.model, c.action, c.frame, c.scale);
    EXPECT_GE(changedOnTheWall(), c.atLeast) << c.model;
  }
}

}  // namespace
