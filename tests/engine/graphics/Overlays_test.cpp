// The screen fade, anchored images and point sprites.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/graphics/Fade.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/ImageInfo.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/PointSprites.h"
#include "engine/graphics/Transform.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

using gfxtest::abgr;

// Fade keeps its colour with red in the top byte and alpha in the lowest, the reverse of the
// library numbers that abgr builds, so the alpha here is the last 0xFF.
TEST(Fade, StartsIdleOpaqueWhite) {
  Fade fade;
  EXPECT_EQ(fade.m_eMode, Fade::eModeIdle);
  EXPECT_EQ(fade.m_uColor, 0xFFFFFFFFu);
  EXPECT_EQ(fade.m_iStep, 15);
  EXPECT_FALSE(fade.m_bPause);
}

// exe() moves the alpha by one step, holds it within 0 and 255, and returns the mode after the
// call. A running fade turns idle only on the call that finds the end value already reached, so
// that value is kept for one call while the fade still counts as running.
TEST(Fade, StepsHoldTheEndValueOneStep) {
  struct Step {
    int mode;
    uint32_t alpha;
  };
  struct Case {
    const char* what;
    int mode;
    uint32_t color;
    int step;
    bool paused;
    std::vector<Step> steps;  // mode returned and alpha after each call
  };
  // The rising flash starts at alpha 0 and goes 100, 200, then 300 cut to 255 with mode 2 kept;
  // the fourth call returns 0. With a step of INT_MAX the sum 1 + INT_MAX does not fit an int, and
  // the alpha must still end at 255.
  const Case cases[] = {
      {"falling past 0", 1, 0x1020300Au, 15, false, {{1, 0}, {0, 0}, {0, 0}}},
      {"rising flash", 2, 0xFFFFFF00u, 100, false, {{2, 100}, {2, 200}, {2, 255}, {0, 255}}},
      {"rising exactly to 255", 2, 0x000000F0u, 15, false, {{2, 255}, {0, 255}}},
      {"falling from 255", 1, 0xFFFFFFFFu, 100, false, {{1, 155}, {1, 55}, {1, 0}, {0, 0}}},
      {"paused", 1, 0xFFFFFF80u, 15, true, {{1, 128}, {1, 128}}},
      {"idle", 0, 0xFFFFFF80u, 15, false, {{0, 128}}},
      {"unknown mode", 5, 0xFFFFFF80u, 15, false, {{5, 128}, {5, 128}}},
      {"a step that cannot wrap", 2, 0xFFFFFF01u, INT_MAX, false, {{2, 255}, {0, 255}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fade fade;
    fade.m_eMode = static_cast<Fade::eMode>(c.mode);
    fade.m_uColor = c.color;
    fade.m_iStep = c.step;
    fade.m_bPause = c.paused;
    // The steps of a case run on the same Fade, so each expected alpha builds on the one before.
    for (const Step& s : c.steps) {
      EXPECT_EQ(fade.exe(), s.mode);
      EXPECT_EQ(fade.m_eMode, s.mode);
      EXPECT_EQ(fade.m_uColor & 0xFFu, s.alpha);
      EXPECT_EQ(fade.m_uColor & 0xFFFFFF00u, c.color & 0xFFFFFF00u);  // red, green, blue stay
    }
  }
}

class Overlays : public gfxtest::DrawingContextTest {
 protected:
  // The order matters: files() goes through the manager that startDisplay makes, and the texture
  // must be on disk before readTexture looks for it. A failed ASSERT leaves only this helper, not
  // the calling test.
  void start(int width, int height, int displayType) {
    startDisplay(width, height, width, height, displayType);
    writeResource("skarnh/t.mct",
                  writeMct(gfxtest::plainTexture(64, 32, abgr(255, 255, 255, 255))));
    graphics = new GraphicsMC();
    graphics->initTextures(2);
    // The name is given without .mct, the ending under which the file was written above.
    ASSERT_EQ(graphics->readTexture(0, "skarnh/t", files()), 0);
    graphics->drawBegin();
  }
  // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value, so callers
  // must test for null. The pointer leads into the library's record: read it before the next
  // reset.
  const mceTestRectDraw* onlyRect() {
    const auto rects = records(MCE_REC_DRAW_RECT);
    EXPECT_EQ(rects.size(), 1u);
    return rects.empty() ? nullptr : &rects[0]->rect;
  }
};

TEST_F(Overlays, AFadeCoversTheWholeDisplayInTheCurrentBlendMode) {
  struct Case {
    int width, height, displayType;
    int16_t x, y, w, h;
  };
  // fillRect(0, 0, display width, display height): doubled again on type 1,
  // then moved by the origin offset: always beyond the display.
  const Case cases[] = {{500, 340, 0, 10, 10, 500, 340}, {1000, 700, 1, 20, 30, 2000, 1400}};
  // The layout is 480 x 320 on type 0 and 960 x 640 on type 1, which gives the origins (500 - 480)
  // / 2 = 10 and (1000 - 960) / 2 = 20, (700 - 640) / 2 = 30.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.displayType);
    start(c.width, c.height, c.displayType);
    graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
    Fade fade;
    fade.m_uColor = 0x10203040u;
    // Drops what start() recorded, so that onlyRect counts the fade's own drawing.
    mceTest_resetRecord();
    fade.draw(graphics);
    const mceTestRectDraw* r = onlyRect();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, c.x);
    EXPECT_EQ(r->y, c.y);
    EXPECT_EQ(r->w, c.w);
    EXPECT_EQ(r->h, c.h);
    EXPECT_EQ(r->color, abgr(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(r->mode, 0);
    EXPECT_EQ(r->blendMode, 1);
    EXPECT_EQ(graphics->getColorRGBA(), 0x10203040u);  // the fade's colour stays current
    // startDisplay overwrites the manager pointers without freeing the old ones, so each pass has
    // to end its display before the next begins.
    stop();
  }
}

TEST(ImageInfo, AnchorsPlaceTheDestination) {
  struct Case {
    int flags;
    int w, h;
    int left, top;
  };
  // At (100, 100); bit 1 centre x, 2 right, 4 centre y, 8 bottom; centres win.
  const Case cases[] = {
      {0, 40, 20, 100, 100},   {1 | 8, 40, 20, 80, 80},  {2, 40, 20, 60, 100},
      {4, 40, 20, 100, 90},    {1 | 2, 40, 20, 80, 100}, {4 | 8, 40, 20, 100, 90},
      {1 | 4, 41, 21, 80, 90}, {1, -41, 20, 120, 100},
  };
  // Halves are cut towards zero: width 41 centred gives 100 - 20 = 80, and width -41 gives 100 +
  // 20 = 120. With 1 | 8 the left edge is 100 - 20 and the top 100 - 20.
  for (const Case& c : cases) {
    ImageInfo image;
    image.setSrc(0, 0, c.w, c.h);
    image.setImageFlag(c.flags, true);
    ImageInfo::Rect rect;
    EXPECT_EQ(image.getDstRect(100, 100, &rect), &rect);
    EXPECT_EQ(rect.x, c.left) << c.flags;
    EXPECT_EQ(rect.y, c.top) << c.flags;
    EXPECT_EQ(rect.w, c.w);
    EXPECT_EQ(rect.h, c.h);
  }
  ImageInfo image;
  image.setSrc(0, 0, 40, 20);
  image.setImageFlag(1 | 8, true);
  // Clearing one flag takes only that anchor away: the top returns from 80 to 100.
  image.setImageFlag(8, false);
  ImageInfo::Rect rect;
  image.getDstRect(100, 100, &rect);
  EXPECT_EQ(rect.y, 100);
}

TEST_F(Overlays, AnchoredImagesDrawFromASlotOrATable) {
  start(1000, 700, 1);  // origin offset (20, 30)
  ImageInfo image;
  image.setSrc(1, 2, 3, 4);
  // The right anchor moves the left edge by the source width, 10 - 3 = 7, in both ways of drawing
  // below.
  image.setImageFlag(ImageInfo::kAnchorRight, true);
  mceTest_resetRecord();
  image.draw(10, 20);  // no graphics yet: nothing
  image.setTexture(graphics, -1);
  image.draw(10, 20);  // a negative slot: nothing
  EXPECT_EQ(mceTest_countRecords(MCE_REC_DRAW_RECT), 0);

  // From the slot: logical (7, 20) size 3 x 4, doubled and moved; the source
  // in two-pixel units.
  image.setTexture(graphics, 0);
  image.draw(10, 20);
  const mceTestRectDraw* r = onlyRect();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->x, 14 + 20);
  EXPECT_EQ(r->y, 40 + 30);
  EXPECT_EQ(r->w, 6);
  EXPECT_EQ(r->h, 8);
  // The texture is 64 x 32: the left edge is 1 * 2 = 2 of 64, the bottom (2 + 4) * 2 = 12 of 32.
  EXPECT_EQ(r->region.left, 2.0f / 64);
  EXPECT_EQ(r->region.bottom, 12.0f / 32);
  EXPECT_EQ(r->rotation, 0.0f);
  EXPECT_EQ(r->textureFilter[0], 0);

  // From a table: display pixels, the source as given.
  mceTest_resetRecord();
  // This overload takes the table instead of the slot and skips the doubling, but the anchor and
  // the origin offset still apply: 10 - 3 + 20 = 27.
  image.draw(10, 20, graphics->getTexture(0));
  r = onlyRect();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->x, 7 + 20);
  EXPECT_EQ(r->y, 20 + 30);
  EXPECT_EQ(r->w, 3);
  EXPECT_EQ(r->h, 4);
  EXPECT_EQ(r->region.left, 1.0f / 64);
  EXPECT_EQ(r->region.bottom, 6.0f / 32);
}

TEST_F(Overlays, PointSpritesRegisterTheirArraysAndDraw) {
  start(480, 320, 0);
  PointSprites* sprites = new PointSprites(3);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_VERTEX_BUFFER), 1);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_INDEX_BUFFER), 1);
  ASSERT_NE(sprites->getElements(), nullptr);
  ASSERT_NE(sprites->getPositions(), nullptr);
  for (int i = 0; i < 3; ++i) {
    sprites->getPositions()[i] = tagVector3D{static_cast<float>(i), 0, 0};
    sprites->getElements()[i] = SpriteElement{1, 1, {0, 0, 1, 1}, 0xFFFFFFFFu};
  }
  // The arrays are filled before they are registered. The two calls after this one try the limits
  // of the range, past the third point and below 0.
  sprites->regist(0, 3, PointSprites::kRegistPositions | PointSprites::kRegistElements);
  sprites->regist(2, 5, PointSprites::kRegistPositions);  // past the end: ignored
  sprites->regist(-1, 1, PointSprites::kRegistElements);
  sprites->regist(PointSprites::kRegistPositions);
  sprites->setTexture(graphics->getTexture(0));
  mceTestAppearanceState state;
  mceTest_appearanceState(sprites->getAppearance()->getHandle(), &state);
  EXPECT_EQ(state.textureSerial[0], mceTest_serial(graphics->getTexture(0)->getSpriteTexture()));
  EXPECT_EQ(state.alphaThreshold, 5);

  Transform at;
  at.setTranslate(0, 0, -5);
  mceTest_resetRecord();
  sprites->draw(&at);
  const auto draws = records(MCE_REC_DRAW_SPRITES);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0]->args[0], 3);
  // compact() gives up the arrays behind both getters while the object lives on, so a later regist
  // has to cope with their absence.
  sprites->compact();
  EXPECT_EQ(sprites->getElements(), nullptr);
  EXPECT_EQ(sprites->getPositions(), nullptr);
  sprites->regist(0, 3, PointSprites::kRegistPositions);  // nothing left to register
  delete sprites;
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_VERTEX_BUFFER), 0);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_INDEX_BUFFER), 0);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_APPEARANCE), 1);  // the context's own
}

}  // namespace
