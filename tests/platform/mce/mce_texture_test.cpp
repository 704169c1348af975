// Textures made by the caller (the bitmap path), regions and the refusal of
// texture calls that cannot apply.
#include "tests/platform/mce/RasterFixture.h"

namespace {

using namespace mcetest;

class MceTexture : public MceTest {};

TEST_F(MceTexture, ACreatedTextureTakesImagesInItsFormat) {
  int32_t out = -1;
  // The texture is 4 wide and 2 high, as the level size read back below shows.
  tagTexture* t = mceTexture_create(0, MCE_PIXEL_RGBA8888, 4, 2, 0, &out);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(out, MCE_OK);
  int16_t w = 0, h = 0;
  mceTexture_getLevelSize(t, 0, &w, &h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(mceTest_texel(t, 3, 1), 0u);  // blank
  const uint8_t pixels[2 * 1 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
  // The 2 by 1 image lands at x 2, y 1, so it ends exactly on the right edge (2 + 2 = 4): bytes 1
  // to 4 fill texel (2, 1) and bytes 5 to 8 fill (3, 1).
  ASSERT_EQ(mceTexture_setImage(t, MCE_PIXEL_RGBA8888, 0, 2, 1, 2, 1, pixels), MCE_OK);
  EXPECT_EQ(mceTest_texel(t, 2, 1), rgba(1, 2, 3, 4));
  EXPECT_EQ(mceTest_texel(t, 3, 1), rgba(5, 6, 7, 8));
  // Outside the texture, another format or level: refused.
  EXPECT_EQ(mceTexture_setImage(t, MCE_PIXEL_RGBA8888, 0, 3, 1, 2, 1, pixels), MCE_ERR_ARGUMENT);
  // One texel at the origin fits, so the format alone causes this refusal, and the level alone the
  // next.
  EXPECT_EQ(mceTexture_setImage(t, MCE_PIXEL_RGB888, 0, 0, 0, 1, 1, pixels), MCE_ERR_ARGUMENT);
  EXPECT_EQ(mceTexture_setImage(t, MCE_PIXEL_RGBA8888, 1, 0, 0, 1, 1, pixels), MCE_ERR_ARGUMENT);
  mceObject3D_unref(t);

  // out still holds MCE_OK from the first create, so the check below proves that a refusal
  // overwrites it.
  EXPECT_EQ(mceTexture_create(0, 9, 4, 4, 0, &out), nullptr);
  EXPECT_EQ(out, MCE_ERR_ARGUMENT);
  EXPECT_EQ(mceTexture_create(0, MCE_PIXEL_RGBA8888, 0, 4, 0, &out), nullptr);
  EXPECT_EQ(mceTexture_create(1, MCE_PIXEL_RGBA8888, 4, 4, 0, &out), nullptr);
}

TEST_F(MceTexture, RegionsAndTableLookups) {
  tagRegionF r;
  // These values are exact in binary, so plain equality holds.
  mceRegionF_set(&r, 0.0f, 0.25f, 0.5f, 1.0f);
  EXPECT_EQ(r.left, 0.0f);
  EXPECT_EQ(r.top, 0.25f);
  EXPECT_EQ(r.right, 0.5f);
  EXPECT_EQ(r.bottom, 1.0f);
  void* table = load(sampleTextureBytes()).object;
  int32_t out = -1;
  EXPECT_NE(mceTextureTable_getTexture(static_cast<tagTextureTable*>(table), 0, &out), nullptr);
  EXPECT_EQ(out, MCE_OK);
  EXPECT_EQ(mceTextureTable_getTexture(static_cast<tagTextureTable*>(table), 1, &out), nullptr);
  EXPECT_EQ(out, MCE_ERR_ARGUMENT);
  // Only the table is released; the texture looked up in it gets no unref of its own.
  mceObject3D_unref(table);
}

}  // namespace
