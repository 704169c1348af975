// The 3D context's life and frame set-up, and the resources loaded through
// the file system into the library: models, animation series, textures and
// appearances.
#include <gtest/gtest.h>

#include "engine/graphics/ActionTable.h"
#include "engine/graphics/IGraphicsBitmap.h"
#include "engine/graphics/MCActionTable.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCResource.h"
#include "engine/graphics/MCTextureTable.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

using gfxtest::GraphicsTest;

// TEST_F takes the suite's name from the fixture class, so these two empty classes split the tests
// into two suites that share the set-up and the leak check of GraphicsTest.
class GraphicsContext : public GraphicsTest {};
class Resources : public GraphicsTest {};

// Lists the kinds of all records in order. Comparing the whole list shows both the order of the
// library calls and that no other recorded call came between them.
std::vector<int32_t> kinds() {
  std::vector<int32_t> found;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) found.push_back(mceTest_record(i)->kind);
  return found;
}

TEST_F(GraphicsContext, MadeOnceReleasedAtPauseAndMadeAgainWithoutLeaking) {
  // The maximum size differs from the display size here, so the check of the context size can tell
  // which of the two was used.
  startDisplay(500, 340, 520, 360, 0);
  MCGraphics3D* graphics = MCGraphics3D::getInstance();
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(MCGraphics3D::getInstance(), graphics);
  // Taken after two calls of getInstance, so the single CREATE also shows that the second call
  // made nothing new.
  EXPECT_EQ(kinds(), (std::vector<int32_t>{MCE_REC_CREATE, MCE_REC_SYNC, MCE_REC_CONTEXT_SIZE}));
  const mceTestRecord* size = records(MCE_REC_CONTEXT_SIZE)[0];
  EXPECT_EQ(size->args[0], 500);
  EXPECT_EQ(size->args[1], 340);

  // Pause: the state manager releases the context, once.
  mceTest_resetRecord();
  m_states->suspend();
  EXPECT_EQ(graphics->getContext(), nullptr);
  // A second suspend finds no context and must not release again; the list below holds one RELEASE
  // for both calls.
  graphics->suspend();
  EXPECT_EQ(kinds(), (std::vector<int32_t>{MCE_REC_RELEASE}));
  // While released nothing reaches the library, not even as a refusal.
  mceTest_resetRecord();
  graphics->resetView();
  graphics->clear(3, 0);
  graphics->drawRect(0, 0, 10, 10, 0, 0xFFFFFFFFu, nullptr, nullptr, 0);
  EXPECT_EQ(mceTest_recordCount(), 0);

  // Resume: a new context at the display size.
  m_states->resume();
  // Only the library's context is replaced. The MCGraphics3D object stays the same, so pointers to
  // it outlive a pause, while a handle taken from getContext() does not.
  EXPECT_NE(graphics->getContext(), nullptr);
  EXPECT_EQ(kinds(), (std::vector<int32_t>{MCE_REC_CREATE, MCE_REC_SYNC, MCE_REC_CONTEXT_SIZE}));
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_GRAPHICS3D), 1);

  // A resume with the context still live releases it first.
  mceTest_resetRecord();
  // RELEASE has to come before CREATE in the list, and one live context remains rather than two.
  m_states->resume();
  EXPECT_EQ(kinds(), (std::vector<int32_t>{MCE_REC_RELEASE, MCE_REC_CREATE, MCE_REC_SYNC,
                                           MCE_REC_CONTEXT_SIZE}));
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_GRAPHICS3D), 1);

  // The destructor clears the static pointer itself. Without that, stopDisplay in TearDown would
  // delete the same object a second time.
  delete graphics;
  EXPECT_EQ(MCGraphics3D::instance, nullptr);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_GRAPHICS3D), 0);
}

TEST_F(GraphicsContext, EachFrameCentresTheLayoutAndShiftsTheView) {
  struct Case {
    int width, height, maxWidth, displayType;
    int offsetX, offsetY;  // |display - layout| / 2
    int x0;                // (maximum width - width) / 2
  };
  // For 960 x 540 on type 1 the layout is 960 x 640, so the offsets are 0 and (640 - 540) / 2 =
  // 50, and x0 is (1101 - 960) / 2 = 70. For 400 x 300 on type 0 the offsets are (480 - 400) / 2 =
  // 40 and (320 - 300) / 2 = 10, and x0 is 1 / 2 = 0.
  const Case cases[] = {
      {480, 320, 480, 0, 0, 0, 0},
      {500, 340, 520, 0, 10, 10, 10},
      {1000, 700, 1000, 1, 20, 30, 0},
      {960, 540, 1101, 1, 0, 50, 70},  // lower than the layout; the half truncated
      {400, 300, 401, 0, 40, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    startDisplay(c.width, c.height, c.maxWidth, c.height, c.displayType);
    MCGraphics3D* graphics = MCGraphics3D::getInstance();
    // Making the context records calls too; they are dropped so that the list holds only what
    // resetView does.
    mceTest_resetRecord();
    graphics->resetView();
    EXPECT_EQ(graphics->get2DOffsetX(), c.offsetX);
    EXPECT_EQ(graphics->get2DOffsetY(), c.offsetY);
    EXPECT_EQ(kinds(), (std::vector<int32_t>{MCE_REC_CLIP, MCE_REC_VIEWPORT_2D, MCE_REC_VIEWPORT}));
    // The clip and both viewports must get the same rectangle. Its top stays 0 because the maximum
    // height passed above equals the height.
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      EXPECT_EQ(r->args[0], c.x0);
      EXPECT_EQ(r->args[1], 0);
      EXPECT_EQ(r->args[2], c.width);
      EXPECT_EQ(r->args[3], c.height);
    }
    // getInstance returns the existing object as long as there is one, so the display has to be
    // torn down before the next case can get a context of its own size.
    stopDisplay();
  }
}

TEST_F(Resources, TheLoaderKeepsOnlyAWholeFirstObject) {
  startDisplay(480, 320, 480, 320, 0);
  writeResource("skarnh/t.mct", writeMct(gfxtest::plainTexture(8, 8, 0xFF0000FFu)));
  struct Case {
    const char* name;
    int32_t knob;
    bool loads;
  };
  // The last three cases read the same good file as the first, so their failure comes from the
  // knob alone. One of them reports an error and still delivers an array, whose objects then have
  // to be released.
  const Case cases[] = {
      {"skarnh/t.mct", MCE_TEST_LOAD_NORMAL, true},
      {"skarnh/missing.mct", MCE_TEST_LOAD_NORMAL, false},
      {"skarnh/t.mct", MCE_TEST_LOAD_NO_ARRAY, false},
      {"skarnh/t.mct", MCE_TEST_LOAD_ERROR_WITH_ARRAY, false},
      {"skarnh/t.mct", MCE_TEST_LOAD_FIRST_NONE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " knob " << c.knob);
    mceTest_setLoaderFailure(c.knob, 1);
    void* object = MCResource::readFile(c.name, files());
    // Back to normal before any check, so that the forced failure cannot reach a later load.
    mceTest_setLoaderFailure(MCE_TEST_LOAD_NORMAL, 0);
    EXPECT_EQ(object != nullptr, c.loads);
    // Nothing of a failed load stays.
    EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), c.loads ? 1 : 0);
    EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE), c.loads ? 1 : 0);
    if (object != nullptr) {
      EXPECT_EQ(mceObject3D_getClassType(object), MCE_CLASS_TEXTURE_TABLE);
      // The caller owns the object that readFile returns and must release it. The texture goes
      // with its table, as the live counts of the following cases and the last check show.
      mceObject3D_unref(object);
    }
  }
  // A file of another kind than asked for is released, never handed on.
  EXPECT_EQ(MCFigure::createInstance("skarnh/t.mct", files()), nullptr);
  EXPECT_EQ(MCActionTable::createInstance("skarnh/t.mct", files()), nullptr);
  EXPECT_EQ(mceTest_liveObjects(-1), 0);
}

TEST_F(Resources, AModelCountsItsBonesStripsHelpersAndWrapsItsAppearances) {
  startDisplay(480, 320, 480, 320, 0);
  writeResource("skarnh/f.mcm", writeMcm(gfxtest::sampleModel(3)));
  MCFigure* figure = MCFigure::createInstance("skarnh/f.mcm", files());
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->getFileName(), "skarnh/f.mcm");
  EXPECT_EQ(figure->getFileSystem(), files());
  EXPECT_EQ(figure->getBoneCount(), 1);  // two bones, the last with a negative id

  // sampleModel adds an attachment and a helper node. One node is left after loading, and its
  // class shows that the helper was the one removed.
  tagNodeDeformer* deformer = mceFigure_getNodeDeformer(figure->getModel());
  ASSERT_EQ(mceNodeDeformer_getNodeNum(deformer), 1);
  EXPECT_EQ(mceObject3D_getClassType(mceNodeDeformer_getNode(deformer, 0, nullptr)),
            MCE_CLASS_NODE_ATTACHMENT);

  // The three parts carry the user ids 10, 11 and 12, so the ids show that the wrappers follow the
  // order of the parts. The threshold of 5 is the same as in an MCAppearance made on its own.
  ASSERT_EQ(figure->getAppearanceCount(), 3);
  for (int j = 0; j < 3; ++j) {
    mceTestAppearanceState state;
    ASSERT_EQ(mceTest_appearanceState(figure->getAppearance(j)->getHandle(), &state), MCE_OK);
    EXPECT_EQ(state.userId, 10 + j);
    EXPECT_EQ(state.alphaThreshold, 5);
  }
  EXPECT_EQ(figure->getAppearance(3), nullptr);
  EXPECT_EQ(figure->getAppearance(-1), nullptr);

  // Material colour: both colours of every part, each keeping its alpha.
  figure->getAppearance(1)->setColor(1, 0x40FFFFFFu);
  figure->setMaterialColor(10, 20, 30);
  // 10, 20, 30 are 0x0A, 0x14, 0x1E, and red sits in the low byte, which gives 0x1E140A below the
  // alpha.
  EXPECT_EQ(figure->getAppearance(0)->getColor(0), 0xFF1E140Au);
  EXPECT_EQ(figure->getAppearance(0)->getColor(1), 0xFF1E140Au);
  EXPECT_EQ(figure->getAppearance(1)->getColor(1), 0x401E140Au);
  figure->resetMaterialColor();
  EXPECT_EQ(figure->getAppearance(2)->getColor(1), 0xFFFFFFFFu);

  delete figure;  // the wrappers do not release what belongs to the model
  EXPECT_EQ(mceTest_liveObjects(-1), 0);
}

// Each file has its own last frame, 10, 20 or 30, so getMaxFrame tells which file landed at which
// index.
TEST_F(Resources, AnAnimationSeriesRunsUpToItsFirstGap) {
  startDisplay(480, 320, 480, 320, 0);
  writeResource("skarnh/m_a_00.mca", writeMca(gfxtest::sampleAction(10, 1)));
  writeResource("skarnh/m_a_01.mca", writeMca(gfxtest::sampleAction(20, 1)));
  writeResource("skarnh/m_a_03.mca", writeMca(gfxtest::sampleAction(30, 1)));
  // The table is asked for by the common start of the names; a two-digit number and .mca complete
  // each one. File 02 is missing, so the count is 2 and file 03 is not taken.
  ActionTable* table = ActionTable::createInstance("skarnh/m_a", files());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->getFileName(), "skarnh/m_a");
  ASSERT_EQ(table->getCount(), 2);
  EXPECT_EQ(table->getActionTable(0)->getMaxFrame(), 10.0f);
  EXPECT_EQ(table->getActionTable(1)->getMaxFrame(), 20.0f);
  EXPECT_EQ(table->getActionTable(1)->getFileName(), "skarnh/m_a_01.mca");
  EXPECT_EQ(table->getActionTable(2), nullptr);
  EXPECT_EQ(table->getActionTable(-1), nullptr);
  delete table;

  // Without file 00 there is no series, whatever follows.
  writeResource("skarnh/m_b_01.mca", writeMca(gfxtest::sampleAction(10, 1)));
  // The answer is null rather than a table with no entries, so callers have to test the pointer.
  EXPECT_EQ(ActionTable::createInstance("skarnh/m_b", files()), nullptr);
  // A damaged file ends the series as a missing one does.
  writeResource("skarnh/m_c_00.mca", writeMca(gfxtest::sampleAction(10, 1)));
  // Only five bytes long, but scrambled by writeResource like the good files, so the load fails on
  // the content and not on the way it is stored. File 02 after it is whole and still left out.
  writeResource("skarnh/m_c_01.mca", {'M', 'C', 'A', 'T', 1});
  writeResource("skarnh/m_c_02.mca", writeMca(gfxtest::sampleAction(10, 1)));
  table = ActionTable::createInstance("skarnh/m_c", files());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->getCount(), 1);
  delete table;
  EXPECT_EQ(mceTest_liveObjects(-1), 0);
}

TEST_F(Resources, TextureRegionsAndTheTransparentColour) {
  startDisplay(480, 320, 480, 320, 0);
  writeResource("skarnh/sheet.mct", writeMct(gfxtest::plainTexture(128, 128, 0xFFFFFFFFu)));
  MCTextureTable* sheet = MCTextureTable::createInstance("skarnh/sheet.mct", files());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->getWidth(), 128);
  EXPECT_EQ(sheet->getHeight(), 128);
  EXPECT_NE(sheet->getSpriteTexture(), nullptr);
  EXPECT_EQ(sheet->getTexture(5), sheet->getSpriteTexture());  // texture 0 whatever the index
  tagRegionF region;
  // The region holds fractions of the texture size: 64 / 128 = 0.5 and 32 / 128 = 0.25. The call
  // returns the pointer it was given.
  EXPECT_EQ(sheet->getRegion(&region, 0, 0, 64, 32), &region);
  EXPECT_EQ(region.left, 0.0f);
  EXPECT_EQ(region.top, 0.0f);
  EXPECT_EQ(region.right, 0.5f);
  EXPECT_EQ(region.bottom, 0.25f);
  // Not paletted: nothing changes.
  sheet->setTransparentColorRGB(255, 255, 255);
  EXPECT_EQ(mceTest_texel(sheet->getSpriteTexture(), 0, 0), 0xFFFFFFFFu);
  delete sheet;

  // Paletted: every entry of exactly the colour, whatever its alpha, becomes 0.
  MctTexture paletted;
  paletted.pixelFormat = MCE_PIXEL_PALETTE8;
  paletted.width = paletted.storedWidth = 4;
  paletted.height = paletted.storedHeight = 1;
  // Entries 0 and 2 share the colour and differ in alpha, so both must go; entry 3 is one step of
  // green away and must stay, as must entry 1.
  paletted.palette = {gfxtest::abgr(0, 255, 0, 255), gfxtest::abgr(255, 0, 0, 255),
                      gfxtest::abgr(0, 255, 0, 128), gfxtest::abgr(0, 254, 0, 255)};
  // Pixel i uses palette entry i, so reading texel (i, 0) below shows what became of that entry.
  paletted.pixels = {0, 1, 2, 3};
  writeResource("skarnh/keyed.mct", writeMct(paletted));
  MCTextureTable* keyed = MCTextureTable::createInstance("skarnh/keyed.mct", files());
  ASSERT_NE(keyed, nullptr);
  keyed->setTransparentColorRGB(0, 255, 0);
  EXPECT_EQ(mceTest_texel(keyed->getSpriteTexture(), 0, 0), 0u);
  EXPECT_EQ(mceTest_texel(keyed->getSpriteTexture(), 1, 0), gfxtest::abgr(255, 0, 0, 255));
  EXPECT_EQ(mceTest_texel(keyed->getSpriteTexture(), 2, 0), 0u);
  EXPECT_EQ(mceTest_texel(keyed->getSpriteTexture(), 3, 0), gfxtest::abgr(0, 254, 0, 255));
  delete keyed;
  EXPECT_EQ(mceTest_liveObjects(-1), 0);
}

// A bitmap of w x h pixels, rows from the bottom.
class FixedBitmap : public IGraphicsBitmap {
 public:
  FixedBitmap(int w, int h, std::vector<uint32_t> pixels)
      : m_w(w), m_h(h), m_pixels(std::move(pixels)) {}
  int getWidth() override { return m_w; }
  int getHeight() override { return m_h; }
  // An empty bitmap reports null instead of relying on data() of an empty vector, which may or may
  // not be null.
  const void* getPixels() override { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  // Drawing is left empty because these tests use only the size and the pixels.
  void setColor(int, int, int, int) override {}
  void drawString(String, int, int, int*, int*) override {}

 private:
  int m_w, m_h;
  std::vector<uint32_t> m_pixels;
};

TEST_F(Resources, ABitmapBecomesATextureOfItsOwnWithFlippedRegions) {
  startDisplay(480, 320, 480, 320, 0);
  std::vector<uint32_t> pixels(15, gfxtest::abgr(0, 0, 255, 255));
  // One red pixel among blue ones marks the start of the first row, so a wrong row order or row
  // length would show in the texels read below.
  pixels[0] = gfxtest::abgr(255, 0, 0, 255);
  FixedBitmap bitmap(3, 5, pixels);
  MCTextureTable* table = MCTextureTable::createInstance(&bitmap);
  ASSERT_NE(table, nullptr);
  // There is no library texture table behind this object; it holds the single texture itself, and
  // its width and height are those of the bitmap, not the stored size.
  EXPECT_EQ(table->getTextureTable(), nullptr);
  EXPECT_EQ(table->getWidth(), 3);
  EXPECT_EQ(table->getHeight(), 5);
  int32_t w = 0, h = 0;
  mceTest_storedSize(table->getSpriteTexture(), &w, &h);
  // 3 rises to 4 and 5 to 8.
  EXPECT_EQ(w, 4);  // powers of two not below the bitmap's size
  EXPECT_EQ(h, 8);
  EXPECT_EQ(mceTest_texel(table->getSpriteTexture(), 0, 0), gfxtest::abgr(255, 0, 0, 255));
  // The last pixel of the bitmap, column 2 of row 4; the stored columns and rows beyond it are
  // padding.
  EXPECT_EQ(mceTest_texel(table->getSpriteTexture(), 2, 4), gfxtest::abgr(0, 0, 255, 255));

  tagRegionF region;
  // The rows run from the bottom, so top and bottom change places: the top is 1 and the bottom 0.
  // The fractions are of the bitmap's 3 x 5, not of the stored 4 x 8, and so the right edge is 1.
  table->getRegion(&region, 0, 0, 3, 5);
  EXPECT_EQ(region.left, 0.0f);
  EXPECT_EQ(region.top, 1.0f);
  EXPECT_EQ(region.right, 1.0f);
  EXPECT_EQ(region.bottom, 0.0f);
  // Position (1, 1), size 1 x 2: left 1/3, right (1 + 1)/3, top 1 - 1/5, bottom 1 - (1 + 2)/5.
  table->getRegion(&region, 1, 1, 1, 2);
  EXPECT_EQ(region.left, 1.0f / 3.0f);
  EXPECT_EQ(region.top, 1.0f - 1.0f / 5.0f);
  EXPECT_EQ(region.right, 2.0f / 3.0f);
  EXPECT_EQ(region.bottom, 1.0f - 3.0f / 5.0f);
  delete table;  // it made the texture, so it releases it
  EXPECT_EQ(mceTest_liveObjects(-1), 0);

  FixedBitmap empty(0, 4, {});
  EXPECT_EQ(MCTextureTable::createInstance(&empty), nullptr);
  EXPECT_EQ(MCTextureTable::createInstance(static_cast<IGraphicsBitmap*>(nullptr)), nullptr);
  // Start values that a write would change: when the call returns null it must leave both sizes
  // alone.
  int width = 7, height = 9;
  EXPECT_EQ(MCTextureTable::createInstanceString("text", &width, &height, 0), nullptr);
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 9);
}

TEST_F(Resources, AppearanceSettingsReachTheLibrary) {
  // An appearance needs no display or context. Being a local object it is gone before TearDown
  // counts the live objects.
  MCAppearance appearance;
  mceTestAppearanceState state;
  ASSERT_EQ(mceTest_appearanceState(appearance.getHandle(), &state), MCE_OK);
  EXPECT_EQ(state.alphaThreshold, 5);

  struct AlphaCase {
    float alpha;
    uint32_t topByte;
  };
  // The alpha is held within 0 and 1, then scaled by 255 and cut: 0.5 gives 127.5, stored as 127,
  // while 1.5 gives 255 and -0.25 gives 0.
  const AlphaCase alphas[] = {{0.5f, 127}, {1.0f, 255}, {0.0f, 0}, {1.5f, 255}, {-0.25f, 0}};
  for (const AlphaCase& c : alphas) {
    // Set anew for each case, so that the lower three bytes can be seen to survive setAlpha.
    appearance.setColor(1, 0x11336699u);
    appearance.setAlpha(c.alpha);
    EXPECT_EQ(appearance.getColor(1), (c.topByte << 24) | 0x336699u) << c.alpha;
  }
  // 0x112 loses its upper part and becomes 0x12 instead of spilling into green. Red ends in the
  // low byte, and the alpha reads 0xFF.
  appearance.setMaterialColorRGB(0, 0x112, 0x34, 0x56);  // cut to bytes
  EXPECT_EQ(appearance.getColor(0), 0xFF563412u);

  // Sets both filter entries of texture 1 and leaves texture 0 as it was, which the three checks
  // below tell apart.
  appearance.setTextureFilter(1, MCAppearance::eTextureFilterLinear);
  appearance.setBlendMode(3);
  appearance.setTextureBlendMode(0, 1);
  appearance.setCullingMode(2);
  appearance.setVisible(false);
  appearance.setProperties(0x40, true);
  mceTest_appearanceState(appearance.getHandle(), &state);
  EXPECT_EQ(state.textureFilter[1][0], 1);
  EXPECT_EQ(state.textureFilter[1][1], 1);
  EXPECT_EQ(state.textureFilter[0][0], 0);
  EXPECT_EQ(state.blendMode, 3);
  EXPECT_EQ(state.textureBlendMode[0], 1);
  EXPECT_EQ(state.cullingMode, 2);
  // The properties start at 0x418. Hiding clears 0x400, and setProperties adds 0x40 without
  // touching the other bits, which leaves 0x58.
  EXPECT_EQ(state.properties, (0x418u & ~0x400u) | 0x40u);
  appearance.setVisible(true);
  appearance.setProperties(0x18, false);
  // The state is a copy taken at the time of the call, so it has to be read again. Showing gives
  // 0x58 + 0x400 = 0x458, and clearing 0x18 leaves 0x440.
  mceTest_appearanceState(appearance.getHandle(), &state);
  EXPECT_EQ(state.properties, 0x440u);
}

}  // namespace
