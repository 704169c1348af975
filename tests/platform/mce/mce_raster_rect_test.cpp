// Rectangles as the stand-in's rasteriser draws them, pixel by pixel on
// small frames; every expected value is worked out by hand from the rules in
// platform/mce/README.md (a product of two bytes is (a b + 127) / 255).
#include "tests/platform/mce/RasterFixture.h"

namespace {

using namespace mcetest;

class MceRasterRect : public RasterTest {};

const uint32_t kRed = rgba(255, 0, 0, 255), kGreen = rgba(0, 255, 0, 255),
               kBlue = rgba(0, 0, 255, 255);
const uint32_t kBlack = rgba(0, 0, 0, 255);

TEST_F(MceRasterRect, APlainRectangleBlendsOverTheClearColour) {
  makeFrame(8, 8, kBlue);
  mceGraphics3D_drawRect(context_, 2, 3, 3, 2, 0, rgba(255, 0, 0, 128), nullptr, nullptr,
                         MCE_RECT_PLAIN);
  // red (255 x 128 + 0 x 127 + 127) / 255 = 128, blue (255 x 127 + 127) / 255 = 127,
  // alpha 128 + 255 x 127 / 255 = 255.
  expect(2, 3, 5, 5, rgba(128, 0, 127, 255));
  checkFrame();
}

// Regions are in 0..1 over the whole texture, so a texture stored at half the
// size it states draws the same picture from the same rectangles.
TEST_F(MceRasterRect, ATextureStoredSmallerThanItsStatedSizeStretchesOverIt) {
  makeFrame(8, 8, kBlack);
  tagAppearance* a = copyingAppearance(texture(sampleTexture()));  // 2 x 2 stored, 4 x 4 stated
  tagRegionF whole{0.0f, 0.0f, 1.0f, 1.0f};
  mceGraphics3D_drawRect(context_, 1, 1, 4, 4, 0, 0xFFFFFFFFu, a, &whole, MCE_RECT_TEXTURED);
  expect(1, 1, 3, 3, kRed);
  expect(3, 1, 5, 3, kGreen);
  expect(1, 3, 3, 5, kBlue);
  expect(3, 3, 5, 5, 0x80FFFFFFu);
  // The top-right quarter by its stated pixels (2, 0, 2, 2) of 4 x 4.
  tagRegionF quarter{2.0f / 4, 0.0f, 4.0f / 4, 2.0f / 4};
  mceGraphics3D_drawRect(context_, 7, 7, 1, 1, 0, 0xFFFFFFFFu, a, &quarter, MCE_RECT_TEXTURED);
  expectPixel(7, 7, kGreen);
  // Plain mode ignores the texture; no region means the whole texture.
  mceGraphics3D_drawRect(context_, 6, 0, 1, 1, 0, kBlue, a, nullptr, MCE_RECT_PLAIN);
  expectPixel(6, 0, kBlue);
  mceGraphics3D_drawRect(context_, 6, 5, 2, 2, 0, 0xFFFFFFFFu, a, nullptr, MCE_RECT_TEXTURED);
  expectPixel(6, 5, kRed);
  expectPixel(7, 5, kGreen);
  expectPixel(6, 6, kBlue);
  expectPixel(7, 6, 0x80FFFFFFu);
  checkFrame();
}

// Texel t = (200, 100, 50, 128) meets colour c = (128, 255, 0, 255); the
// frame takes the result as it is (blend mode none).
TEST_F(MceRasterRect, TextureBlendModesCombineTexelAndColour) {
  makeFrame(4, 1, kBlack);
  tagTexture* t = texture(rgbaTexture(1, 1, 1, 1, {rgba(200, 100, 50, 128)}));
  struct Case {
    int32_t mode;
    uint32_t expected;
  } cases[] = {
      {MCE_TEXBLEND_REPLACE, rgba(200, 100, 50, 128)},
      // (200 x 128 + 127) / 255 = 100, 100 x 255 / 255 = 100, 0, 128
      {MCE_TEXBLEND_MODULATE, rgba(100, 100, 0, 128)},
      // sums up to 255; alpha 128 x 255 / 255
      {MCE_TEXBLEND_ADD, rgba(255, 255, 50, 128)},
      // (128 x 127 + 200 x 128 + 127) / 255 = 164, (255 x 127 + 100 x 128 + 127) / 255 = 177,
      // (50 x 128 + 127) / 255 = 25, the colour's alpha
      {MCE_TEXBLEND_DECAL, rgba(164, 177, 25, 255)},
  };
  for (int16_t i = 0; i < 4; ++i) {
    tagAppearance* a = copyingAppearance(t);
    mceAppearance_setTextureBlendMode(a, 0, cases[i].mode);
    mceGraphics3D_drawRect(context_, i, 0, 1, 1, 0, rgba(128, 255, 0, 255), a, nullptr,
                           MCE_RECT_TEXTURED);
    expectPixel(i, 0, cases[i].expected);
  }
  checkFrame();
}

// Source s = (200, 100, 50, 128) over the frame's d = (100, 200, 40, 255).
TEST_F(MceRasterRect, BlendModesMeetTheFrame) {
  makeFrame(5, 1, rgba(100, 200, 40, 255));
  struct Case {
    int32_t mode;
    uint32_t expected;
  } cases[] = {
      // (200 x 128 + 100 x 127 + 127) / 255 = 150, (100 x 128 + 200 x 127 + 127) / 255 = 150,
      // (50 x 128 + 40 x 127 + 127) / 255 = 45
      {MCE_BLEND_ALPHA, rgba(150, 150, 45, 255)},
      // s a: 100, 50, 25 added
      {MCE_BLEND_ADD, rgba(200, 250, 65, 255)},
      // d (s a + 255 - a): 100 x 227, 200 x 177, 40 x 152, each / 255
      {MCE_BLEND_MULTIPLY, rgba(89, 139, 24, 255)},
      // d - s a
      {MCE_BLEND_SUBTRACT, rgba(0, 150, 15, 255)},
      {MCE_BLEND_NONE, rgba(200, 100, 50, 128)},
  };
  for (int16_t i = 0; i < 5; ++i) {
    tagAppearance* a = own(mceAppearance_create(nullptr));
    mceAppearance_setBlendMode(a, cases[i].mode);
    mceGraphics3D_drawRect(context_, i, 0, 1, 1, 0, rgba(200, 100, 50, 128), a, nullptr,
                           MCE_RECT_PLAIN);
    expectPixel(i, 0, cases[i].expected);
  }
  checkFrame();
}

// A texel is drawn only when its alpha is above the threshold; palette
// entries cleared by the transparent-colour rule vanish with it.
TEST_F(MceRasterRect, TheAlphaThresholdDropsClearTexels) {
  makeFrame(4, 1, kBlack);
  MctTexture paletted;
  paletted.pixelFormat = MCE_PIXEL_PALETTE8;
  paletted.width = paletted.storedWidth = 4;
  paletted.height = paletted.storedHeight = 1;
  paletted.palette = {rgba(9, 9, 9, 5), rgba(7, 7, 7, 6), kGreen, kRed};
  paletted.pixels = {0, 1, 2, 3};
  tagTexture* t = texture(paletted);
  uint8_t palette[MCE_PALETTE_BYTES];
  mceTexture_getPalette(t, MCE_PIXEL_PALETTE8, palette);
  std::fill(palette + 8, palette + 12, 0);  // entry 2, the green one
  mceTexture_setPalette(t, MCE_PIXEL_PALETTE8, palette);
  tagAppearance* a = copyingAppearance(t);
  mceAppearance_setAlphaThreshold(a, 5);
  mceGraphics3D_drawRect(context_, 0, 0, 4, 1, 0, 0xFFFFFFFFu, a, nullptr, MCE_RECT_TEXTURED);
  expectPixel(1, 0, rgba(7, 7, 7, 6));
  expectPixel(3, 0, kRed);
  checkFrame();
}

// An image as the engine draws one in its default mode: unit 0 modulated by
// the colour, alpha blended, alpha threshold 5, from a paletted sheet whose
// green entry was cleared as the transparent colour. The sheet states 8 x 2
// and stores 4 x 1; colour c = (255, 128, 0, 200) over d = (100, 200, 40, 255).
TEST_F(MceRasterRect, AnImageInTheDefaultModeIsTintedBlendedAndCutOut) {
  const uint32_t background = rgba(100, 200, 40, 255);
  makeFrame(7, 1, background);
  MctTexture sheet;
  sheet.pixelFormat = MCE_PIXEL_PALETTE8;
  sheet.width = 8;
  sheet.height = 2;
  sheet.storedWidth = 4;
  sheet.storedHeight = 1;
  sheet.palette = {rgba(200, 100, 50, 255), rgba(255, 255, 255, 128), rgba(10, 10, 10, 6), kGreen};
  sheet.pixels = {0, 1, 2, 3};
  tagTexture* t = texture(sheet);
  uint8_t palette[MCE_PALETTE_BYTES];
  ASSERT_EQ(mceTexture_getPalette(t, MCE_PIXEL_PALETTE8, palette), MCE_OK);
  for (int entry = 0; entry < MCE_PALETTE_BYTES; entry += 4) {
    if (palette[entry] == 0 && palette[entry + 1] == 255 && palette[entry + 2] == 0) {
      std::fill(palette + entry, palette + entry + 4, 0);
    }
  }
  ASSERT_EQ(mceTexture_setPalette(t, MCE_PIXEL_PALETTE8, palette), MCE_OK);
  tagAppearance* a = own(mceAppearance_create(nullptr));
  mceAppearance_setAlphaThreshold(a, 5);
  mceAppearance_setBlendMode(a, MCE_BLEND_ALPHA);
  mceAppearance_setTextureBlendMode(a, 0, MCE_TEXBLEND_MODULATE);
  mceAppearance_setTexture(a, 0, t);
  const uint32_t tint = rgba(255, 128, 0, 200);

  tagRegionF whole{0.0f, 0.0f, 1.0f, 1.0f};
  mceGraphics3D_drawRect(context_, 0, 0, 4, 1, 0, tint, a, &whole, MCE_RECT_TEXTURED);
  // Texel 0 modulated: (200, (100 x 128 + 127) / 255 = 50, 0, 200); blended at
  // 200: (200 x 200 + 100 x 55 + 127) / 255 = 178, (50 x 200 + 200 x 55 + 127) / 255 = 82,
  // (40 x 55 + 127) / 255 = 9, alpha 200 + (255 x 55 + 127) / 255 = 255.
  expectPixel(0, 0, rgba(178, 82, 9, 255));
  // Texel 1 modulated: (255, 128, 0, (128 x 200 + 127) / 255 = 100); blended at
  // 100: (255 x 100 + 100 x 155 + 127) / 255 = 161, (128 x 100 + 200 x 155 + 127) / 255 = 172,
  // (40 x 155 + 127) / 255 = 24, alpha 100 + 155.
  expectPixel(1, 0, rgba(161, 172, 24, 255));
  // Texel 2 keeps alpha (6 x 200 + 127) / 255 = 5, not above the threshold, and
  // texel 3 is the cleared green: both leave the frame as it was.

  // The source rectangle (2, 0, 6, 2) of the stated 8 x 2 is the region 0.25
  // to 1 across: stored texels 1, 2 and 3 onto three pixels.
  tagRegionF right{2.0f / 8, 0.0f / 2, 8.0f / 8, 2.0f / 2};
  mceGraphics3D_drawRect(context_, 4, 0, 3, 1, 0, tint, a, &right, MCE_RECT_TEXTURED);
  expectPixel(4, 0, rgba(161, 172, 24, 255));
  checkFrame();
}

// A quarter turn about the centre (4, 4) stands a 4 x 2 strip upright; its
// left end, red, goes to the top.
TEST_F(MceRasterRect, ATurnedRectangleTurnsClockwiseAboutItsCentre) {
  makeFrame(8, 8, kBlack);
  tagAppearance* a = copyingAppearance(texture(rgbaTexture(2, 1, 2, 1, {kRed, kGreen})));
  mceGraphics3D_drawRect(context_, 2, 3, 4, 2, 0.25f, 0xFFFFFFFFu, a, nullptr, MCE_RECT_TEXTURED);
  expect(3, 2, 5, 4, kRed);
  expect(3, 4, 5, 6, kGreen);
  checkFrame();
}

TEST_F(MceRasterRect, ANegativeWidthMirrorsTheImage) {
  makeFrame(8, 1, kBlack);
  tagAppearance* a = copyingAppearance(texture(rgbaTexture(2, 1, 2, 1, {kRed, kGreen})));
  mceGraphics3D_drawRect(context_, 6, 0, -4, 1, 0, 0xFFFFFFFFu, a, nullptr, MCE_RECT_TEXTURED);
  expect(2, 0, 4, 1, kGreen);
  expect(4, 0, 6, 1, kRed);
  checkFrame();
}

// Rectangles sit at the 2D viewport's corner and are cut to the clip.
TEST_F(MceRasterRect, TheTwoDViewportPlacesAndTheClipCuts) {
  makeFrame(8, 8, kBlack);
  mceGraphics3D_setViewport2D(context_, 1, 2, 8, 8);
  mceGraphics3D_setClip(context_, 2, 0, 2, 8);
  mceGraphics3D_drawRect(context_, 0, 0, 3, 3, 0, kRed, nullptr, nullptr, MCE_RECT_PLAIN);
  expect(2, 2, 4, 5, kRed);
  // Clearing keeps to the clip too.
  mceGraphics3D_clear(context_, MCE_CLEAR_COLOR, kBlue);
  expect(2, 0, 4, 8, kBlue);
  checkFrame();
}

// Linear filtering of a black and a white texel stretched over four pixels:
// at 0.25 and 0.75 of the way from one texel centre to the next.
TEST_F(MceRasterRect, FiltersAreChosenByMagnificationAndApplied) {
  makeFrame(6, 1, kBlack);
  tagAppearance* a = copyingAppearance(texture(rgbaTexture(2, 1, 2, 1, {kBlack, 0xFFFFFFFFu})));
  mceAppearance_setTextureFilter(a, 0, MCE_FILTER_MAGNIFY, MCE_FILTER_LINEAR);
  mceGraphics3D_drawRect(context_, 0, 0, 4, 1, 0, 0xFFFFFFFFu, a, nullptr, MCE_RECT_TEXTURED);
  expectPixel(1, 0, rgba(64, 64, 64, 255));     // 255 x 0.25 = 63.75
  expectPixel(2, 0, rgba(191, 191, 191, 255));  // 255 x 0.75 = 191.25
  expectPixel(3, 0, 0xFFFFFFFFu);
  // Four texels onto two pixels: the minifying filter (nearest) picks texels 1 and 3.
  tagAppearance* b =
      copyingAppearance(texture(rgbaTexture(4, 1, 4, 1, {kRed, kGreen, kBlue, 0xFF00FFFFu})));
  mceAppearance_setTextureFilter(b, 0, MCE_FILTER_MAGNIFY, MCE_FILTER_LINEAR);
  mceGraphics3D_drawRect(context_, 4, 0, 2, 1, 0, 0xFFFFFFFFu, b, nullptr, MCE_RECT_TEXTURED);
  expectPixel(4, 0, kGreen);
  expectPixel(5, 0, 0xFF00FFFFu);
  checkFrame();
}

TEST_F(MceRasterRect, HiddenAppearancesAndRefusedCallsDrawNothing) {
  makeFrame(4, 4, kBlack);
  tagAppearance* a = own(mceAppearance_create(nullptr));
  mceAppearance_setProperties(a, MCE_PROP_DEFAULT & ~MCE_PROP_VISIBLE);
  mceGraphics3D_drawRect(context_, 0, 0, 4, 4, 0, kRed, a, nullptr, MCE_RECT_PLAIN);
  mceGraphics3D_drawRect(nullptr, 0, 0, 4, 4, 0, kRed, nullptr, nullptr, MCE_RECT_PLAIN);
  mceGraphics3D_drawRect(context_, 0, 0, 0, 4, 0, kRed, nullptr, nullptr, MCE_RECT_PLAIN);
  checkFrame();
}

}  // namespace
