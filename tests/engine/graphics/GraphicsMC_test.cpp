// The drawing context: its three slot tables and what they own, the loaders
// and their results, the language variant of textures, and every 2D draw,
// camera and light down to what reaches the library.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/ActionTable.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/Transform.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

using gfxtest::abgr;

class DrawingContext : public gfxtest::DrawingContextTest {
 protected:
  // A display of the size with its drawing context, and the usual resources:
  // a model, a series of two animations, a 64 x 32 texture and a bitmap.
  void start(int width, int height, int displayType) {
    startDisplay(width, height, width, height, displayType);
    writeResource("skarnh/f.mcm", writeMcm(gfxtest::sampleModel(2)));
    writeResource("skarnh/m_00.mca", writeMca(gfxtest::sampleAction(10, 1)));
    writeResource("skarnh/m_01.mca", writeMca(gfxtest::sampleAction(20, 1)));
    writeResource("skarnh/t.mct",
                  writeMct(gfxtest::plainTexture(64, 32, abgr(255, 255, 255, 255))));
    BmpImage bmp;
    bmp.width = 2;
    bmp.height = 2;
    bmp.pixels = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
    writeResource("skarnh/b.bmp", writeBmp(bmp));
    graphics = new GraphicsMC();
  }

  // The one rectangle drawn since the record was reset.
  const mceTestRectDraw& onlyRect() {
    static mceTestRectDraw none{};
    const auto rects = records(MCE_REC_DRAW_RECT);
    EXPECT_EQ(rects.size(), 1u);
    return rects.empty() ? none : rects[0]->rect;
  }
};

TEST_F(DrawingContext, LoadersFillSlotsWithTheirResults) {
  start(480, 320, 0);
  graphics->initFigures(3);
  graphics->initActionTables(2);
  graphics->initTextures(4);

  EXPECT_EQ(graphics->readFigure(0, "skarnh/f", files()), GraphicsMC::kLoadOk);
  ASSERT_NE(graphics->getFigure(0), nullptr);
  EXPECT_EQ(graphics->getFigure(0)->getFileName(), "skarnh/f.mcm");
  // A missing file empties the slot; what it held is gone.
  EXPECT_EQ(graphics->readFigure(0, "skarnh/missing", files()), GraphicsMC::kLoadFailed);
  EXPECT_EQ(graphics->getFigure(0), nullptr);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_FIGURE), 0);

  EXPECT_EQ(graphics->readAction(1, "skarnh/m", files()), GraphicsMC::kLoadOk);
  ActionTable* held = graphics->getActionTable(1);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->getCount(), 2);
  // An occupied slot keeps its table and nothing is read.
  const int32_t loads = mceTest_loadCalls();
  EXPECT_EQ(graphics->readAction(1, "skarnh/other", files()), GraphicsMC::kLoadAlreadyHeld);
  EXPECT_EQ(graphics->getActionTable(1), held);
  EXPECT_EQ(mceTest_loadCalls(), loads);
  EXPECT_EQ(graphics->readAction(0, "skarnh/nothing", files()), GraphicsMC::kLoadFailed);

  EXPECT_EQ(graphics->readTexture(2, "skarnh/t", files()), GraphicsMC::kLoadOk);
  EXPECT_EQ(graphics->getTexture(2)->getFileName(), "skarnh/t.mct");
  EXPECT_EQ(graphics->readTextureBMP(3, "skarnh/b", files()), GraphicsMC::kLoadOk);
  EXPECT_EQ(graphics->getTexture(3)->getWidth(), 2);
  EXPECT_EQ(graphics->readTextureBMP(3, "skarnh/t", files()), GraphicsMC::kLoadFailed);  // no t.bmp
  EXPECT_EQ(graphics->getTexture(3), nullptr);

  EXPECT_EQ(graphics->isLoadedTextureTable("skarnh/t.mct", files()), 2);
  EXPECT_EQ(graphics->isLoadedTextureTable("skarnh/t", files()), -1);
  EXPECT_EQ(graphics->isLoadedTextureTable("skarnh/t.mct", nullptr), -1);
  EXPECT_EQ(graphics->isLoadedActionTable("skarnh/m", files()), 1);
  EXPECT_EQ(graphics->isLoadedFigure("skarnh/f.mcm", files()), -1);

  // The tables own what they hold: the context's end releases it all.
  graphics->readFigure(2, "skarnh/f", files());
  delete graphics;
  graphics = nullptr;
  EXPECT_EQ(mceTest_liveObjects(-1), 1);  // only the 3D context is left
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_GRAPHICS3D), 1);
}

TEST_F(DrawingContext, SlotsOutsideATableBehaveAsEmptySlots) {
  start(480, 320, 0);
  graphics->initFigures(2);
  graphics->initActionTables(2);
  graphics->initTextures(2);
  graphics->readTexture(0, "skarnh/t", files());
  const int32_t loads = mceTest_loadCalls();
  for (int slot : {-1, 2, 1000}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(graphics->getFigure(slot), nullptr);
    EXPECT_EQ(graphics->getActionTable(slot), nullptr);
    EXPECT_EQ(graphics->getTexture(slot), nullptr);
    EXPECT_EQ(graphics->readFigure(slot, "skarnh/f", files()), GraphicsMC::kLoadFailed);
    EXPECT_EQ(graphics->readAction(slot, "skarnh/m", files()), GraphicsMC::kLoadFailed);
    EXPECT_EQ(graphics->readTexture(slot, "skarnh/t", files()), GraphicsMC::kLoadFailed);
    EXPECT_EQ(graphics->readTextureBMP(slot, "skarnh/b", files()), GraphicsMC::kLoadFailed);
    graphics->setFigure(slot, nullptr);
    graphics->setActionTable(slot, nullptr);
    graphics->setTexture(slot, nullptr);
    // A resource handed over for a slot that does not exist is not kept.
    graphics->setTexture(slot, MCTextureTable::createInstance("skarnh/t.mct", files()));
    EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), 1);
    mceTest_resetRecord();
    graphics->drawImage(0, 0, 10, 10, 0.0f, slot, 0, 0, 5, 5, MCAppearance::eTextureFilterNearest);
    EXPECT_EQ(mceTest_countRecords(MCE_REC_DRAW_RECT), 0);
  }
  EXPECT_EQ(mceTest_loadCalls(), loads + 3);  // only the three handed-over textures were read
  EXPECT_NE(graphics->getTexture(0), nullptr);

  // A table of no slots has none to fill.
  graphics->initTextures(0);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), 0);
  EXPECT_EQ(graphics->getTexture(0), nullptr);
  EXPECT_EQ(graphics->readTexture(0, "skarnh/t", files()), GraphicsMC::kLoadFailed);
  graphics->initTextures(-3);
  EXPECT_EQ(graphics->getTexture(0), nullptr);
}

TEST_F(DrawingContext, SettingSlotsAndReleasingThem) {
  start(480, 320, 0);
  graphics->initFigures(2);
  graphics->initTextures(3);
  graphics->setFigure(1, nullptr);  // an empty slot: nothing happens
  EXPECT_EQ(graphics->getFigure(1), nullptr);

  MCFigure* model = MCFigure::createInstance("skarnh/f.mcm", files());
  graphics->setFigure(1, model);
  EXPECT_EQ(graphics->getFigure(1), model);
  graphics->setFigure(1, nullptr);  // deletes it
  EXPECT_EQ(graphics->getFigure(1), nullptr);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_FIGURE), 0);

  // Replacing hands the old resource back to whoever set it: it is not deleted.
  MCTextureTable* first = MCTextureTable::createInstance("skarnh/t.mct", files());
  MCTextureTable* second = MCTextureTable::createInstance("skarnh/t.mct", files());
  graphics->setTexture(0, first);
  graphics->setTexture(0, second);
  EXPECT_EQ(graphics->getTexture(0), second);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), 2);
  delete first;

  graphics->readTexture(2, "skarnh/t", files());
  graphics->releaseTextureAll();
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), 0);
  EXPECT_EQ(graphics->getTexture(0), nullptr);
  EXPECT_EQ(graphics->readTexture(2, "skarnh/t", files()), GraphicsMC::kLoadOk);  // the slots stay

  // A new table deletes everything of the old one.
  graphics->readFigure(0, "skarnh/f", files());
  graphics->initFigures(5);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_FIGURE), 0);
  EXPECT_EQ(graphics->getFigure(0), nullptr);
}

TEST_F(DrawingContext, TexturesTakeTheLanguageVariantWhenTheFolderHasIt) {
  start(480, 320, 0);
  graphics->initTextures(1);
  // The plain texture is 16 wide, the variants 17 to 22, so the width tells
  // which file was loaded.
  writeResource("skarnh/c.mct", writeMct(gfxtest::plainTexture(16, 16, 0xFFFFFFFFu)));
  const char* suffixes[] = {"_JP", "_EN", "_SP", "_FR", "_KN", "_HN"};
  for (int i = 0; i < 6; ++i) {
    writeResource(std::string("skarnh/c") + suffixes[i] + ".mct",
                  writeMct(gfxtest::plainTexture(static_cast<uint16_t>(17 + i), 16, 0xFFFFFFFFu)));
  }
  struct Case {
    int language;
    const char* file;
    int width;
  };
  const Case cases[] = {
      {0, "skarnh/c_JP.mct", 17}, {1, "skarnh/c.mct", 16},    {2, "skarnh/c_SP.mct", 19},
      {3, "skarnh/c_FR.mct", 20}, {4, "skarnh/c_KN.mct", 21}, {5, "skarnh/c_HN.mct", 22},
      {6, "skarnh/c.mct", 16},    {-1, "skarnh/c.mct", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SKIF::m_languageID = c.language;
    ASSERT_EQ(graphics->readTexture(0, "skarnh/c", files()), GraphicsMC::kLoadOk);
    EXPECT_EQ(graphics->getTexture(0)->getFileName(), c.file);
    EXPECT_EQ(graphics->getTexture(0)->getWidth(), c.width);
  }
  // Without its variant a language gets the plain file.
  SKIF::m_languageID = 3;
  writeResource("skarnh/d.mct", writeMct(gfxtest::plainTexture(16, 16, 0xFFFFFFFFu)));
  EXPECT_EQ(graphics->readTexture(0, "skarnh/d", files()), GraphicsMC::kLoadOk);
  EXPECT_EQ(graphics->getTexture(0)->getFileName(), "skarnh/d.mct");
  // A name far past the path limit fails the load: the slot is empty.
  const std::string longName = "skarnh/" + std::string(300, 'x');
  EXPECT_EQ(graphics->readTexture(0, longName.c_str(), files()), GraphicsMC::kLoadFailed);
  EXPECT_EQ(graphics->getTexture(0), nullptr);
}

TEST_F(DrawingContext, AVariantPastThePathLimitIsNoVariant) {
  start(480, 320, 0);
  graphics->initTextures(1);
  SKIF::m_languageID = 3;
  // Full paths are folder + name + ".mct", at most 255 bytes; "_FR" adds 3.
  struct Case {
    const char* what;
    int plainPathLength;
    const char* loads;  // "plain", "variant" or "none"
  };
  const Case cases[] = {
      {"both paths fit: the variant", 252, "variant"},
      {"only the variant is too long: the plain file, as for English", 255, "plain"},
      {"the plain path is too long too: the load fails", 256, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t nameLength =
        static_cast<std::size_t>(c.plainPathLength) - folder().size() - 4;
    ASSERT_GT(nameLength, 7u);
    const std::string name = "skarnh/" + std::string(nameLength - 7, 'v');
    ASSERT_EQ(folder().size() + name.size() + 4, static_cast<std::size_t>(c.plainPathLength));
    // Both files are there (the system allows paths this long); the width
    // tells which was loaded.
    writeResource(name + ".mct", writeMct(gfxtest::plainTexture(16, 16, 0xFFFFFFFFu)));
    writeResource(name + "_FR.mct", writeMct(gfxtest::plainTexture(20, 16, 0xFFFFFFFFu)));
    const int result = graphics->readTexture(0, name.c_str(), files());
    if (std::string(c.loads) == "none") {
      EXPECT_EQ(result, GraphicsMC::kLoadFailed);
      EXPECT_EQ(graphics->getTexture(0), nullptr);
      continue;
    }
    ASSERT_EQ(result, GraphicsMC::kLoadOk);
    const bool variant = std::string(c.loads) == "variant";
    const std::string expected = name + (variant ? "_FR.mct" : ".mct");
    EXPECT_EQ(graphics->getTexture(0)->getFileName(), expected.c_str());
    EXPECT_EQ(graphics->getTexture(0)->getWidth(), variant ? 20 : 16);
  }
}

TEST_F(DrawingContext, ColourWordAndLibraryColourNumber) {
  start(480, 320, 0);
  EXPECT_EQ(graphics->getColorRGBA(), 0xFFFFFFFFu);
  graphics->setColorRGBA(255, 0, 0, 128);
  EXPECT_EQ(graphics->getColorRGBA(), 0xFF000080u);
  EXPECT_EQ(graphics->getColorABGR(), 0x800000FFu);
  graphics->setColorRGBAi(0x11223344u);
  EXPECT_EQ(graphics->getColorABGR(), 0x44332211u);
  mceTest_resetRecord();
  graphics->clear();
  const auto clears = records(MCE_REC_CLEAR);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0]->args[0], 3);
  EXPECT_EQ(clears[0]->color, 0x44332211u);
}

TEST_F(DrawingContext, ImagesFromSlotsOnBothDisplayTypes) {
  struct Case {
    int width, height, displayType;
    int16_t x, y, w, h;  // what reaches the library
  };
  // drawImage(10, 20, 30, 40, 90, slot, 1, 2, 3, 4, 1): on display type 1
  // doubled to 20, 40, 60 x 80; the origin offset is (500 - 480) / 2,
  // (340 - 320) / 2 on the first display and (1000 - 960) / 2, (700 - 640) / 2
  // on the second. The source becomes 2, 4, 6, 8 texture pixels on both.
  const Case cases[] = {
      {500, 340, 0, 20, 30, 30, 40},
      {1000, 700, 1, 40, 70, 60, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.displayType);
    start(c.width, c.height, c.displayType);
    graphics->initTextures(1);
    ASSERT_EQ(graphics->readTexture(0, "skarnh/t", files()), GraphicsMC::kLoadOk);
    graphics->drawBegin();
    graphics->setColorRGBA(255, 0, 0, 128);
    mceTest_resetRecord();
    graphics->drawImage(10, 20, 30, 40, 90.0f, 0, 1, 2, 3, 4, MCAppearance::eTextureFilterLinear);
    const mceTestRectDraw& r = onlyRect();
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.w, c.w);
    EXPECT_EQ(r.h, c.h);
    EXPECT_EQ(r.rotation, 0.25f);
    EXPECT_EQ(r.color, 0x800000FFu);
    EXPECT_EQ(r.mode, 2);
    EXPECT_EQ(r.appearance, graphics->getPrimitiveAppearance()->getHandle());
    EXPECT_EQ(r.textureSerial, mceTest_serial(graphics->getTexture(0)->getSpriteTexture()));
    ASSERT_TRUE(r.hasRegion);
    EXPECT_EQ(r.region.left, 2.0f / 64);  // of the 64 x 32 texture
    EXPECT_EQ(r.region.top, 4.0f / 32);
    EXPECT_EQ(r.region.right, 8.0f / 64);
    EXPECT_EQ(r.region.bottom, 12.0f / 32);
    EXPECT_EQ(r.textureFilter[0], 1);
    EXPECT_EQ(r.textureFilter[1], 1);
    EXPECT_EQ(r.blendMode, 0);  // the default primitive blend mode 1
    EXPECT_EQ(r.textureBlendMode, 4);
    EXPECT_EQ(r.alphaThreshold, 5);

    // Nothing from a negative or an empty slot, or without a table.
    graphics->initTextures(2);
    mceTest_resetRecord();
    graphics->drawImage(0, 0, 8, 8, 0.0f, -1, 0, 0, 4, 4, MCAppearance::eTextureFilterNearest);
    graphics->drawImage(0, 0, 8, 8, 0.0f, 1, 0, 0, 4, 4, MCAppearance::eTextureFilterNearest);
    graphics->drawImage(0, 0, 8, 8, 0.0f, static_cast<MCTextureTable*>(nullptr), 0, 0, 4, 4,
                        MCAppearance::eTextureFilterNearest);
    EXPECT_EQ(mceTest_countRecords(MCE_REC_DRAW_RECT), 0);

    stop();
  }
}

TEST_F(DrawingContext, ImagesFromATableAreInDisplayPixelsAndSixteenBits) {
  start(1000, 700, 1);
  graphics->initTextures(1);
  graphics->readTexture(0, "skarnh/t", files());
  graphics->drawBegin();
  mceTest_resetRecord();
  graphics->drawImage(70000, 5, 30, 40, -90.0f, graphics->getTexture(0), 0, 0, 64, 32,
                      MCAppearance::eTextureFilterNearest);
  const mceTestRectDraw& r = onlyRect();
  EXPECT_EQ(r.x, 70020 - 65536);  // offset added, then cut to 16 bits
  EXPECT_EQ(r.y, 35);
  EXPECT_EQ(r.w, 30);  // no doubling in display pixels
  EXPECT_EQ(r.h, 40);
  EXPECT_EQ(r.rotation, -0.25f);
  EXPECT_EQ(r.region.right, 1.0f);
  EXPECT_EQ(r.region.bottom, 1.0f);
  EXPECT_EQ(r.textureFilter[0], 0);
}

TEST_F(DrawingContext, FilledRectanglesAndThePrimitiveBlendTable) {
  struct Case {
    int width, height, displayType;
    int16_t x, y, w, h;
  };
  // fillRect(5, 6, 7, 8), moved by the origin offset, doubled first on type 1.
  const Case cases[] = {
      {500, 340, 0, 15, 16, 7, 8},
      {1000, 700, 1, 30, 42, 14, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.displayType);
    start(c.width, c.height, c.displayType);
    graphics->initTextures(1);
    graphics->readTexture(0, "skarnh/t", files());
    graphics->drawBegin();
    // An image first leaves its texture on the appearance; a fill takes it off.
    graphics->drawImage(0, 0, 8, 8, 0.0f, 0, 0, 0, 4, 4, MCAppearance::eTextureFilterNearest);
    graphics->setColorRGBA(0, 0, 0, 128);
    mceTest_resetRecord();
    graphics->fillRect(5, 6, 7, 8);
    const mceTestRectDraw& r = onlyRect();
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.w, c.w);
    EXPECT_EQ(r.h, c.h);
    EXPECT_EQ(r.rotation, 0.0f);
    EXPECT_EQ(r.color, abgr(0, 0, 0, 128));
    EXPECT_EQ(r.mode, 0);
    EXPECT_FALSE(r.hasRegion);
    EXPECT_EQ(r.textureSerial, 0u);
    stop();
  }

  start(480, 320, 0);
  struct Blend {
    int mode;
    int32_t blendMode, textureBlendMode;
  };
  const Blend blends[] = {{0, 4, 0}, {1, 0, 4}, {2, 1, 4}, {3, 2, 3}, {7, 2, 3}, {-1, 2, 3}};
  for (const Blend& b : blends) {  // a mode outside the table changes nothing
    SCOPED_TRACE(b.mode);
    graphics->setPrimitiveBlendMode(static_cast<GraphicsMC::ePrimitiveBlendMode>(b.mode));
    mceTest_resetRecord();
    graphics->fillRect(0, 0, 4, 4);
    const mceTestRectDraw& r = onlyRect();
    EXPECT_EQ(r.blendMode, b.blendMode);
    EXPECT_EQ(r.textureBlendMode, b.textureBlendMode);
  }
}

TEST_F(DrawingContext, CamerasReachTheLibraryInTurnsAndWholeUnits) {
  start(480, 320, 0);
  Camera camera;
  EXPECT_EQ(camera.m_fWidth, 480.0f);  // the display size when made
  EXPECT_EQ(camera.m_fHeight, 320.0f);
  *camera.m_eye = Vector3D{0, 0, 10};
  *camera.m_lookAt = Vector3D{1, 2, 3};
  camera.m_fNear = 1;
  camera.m_fFar = 1000;
  camera.m_fFieldOfView = 48;
  camera.m_bPerspective = true;
  mceTest_resetRecord();
  graphics->bindDevice(&camera);
  auto set = records(MCE_REC_SET_CAMERA);
  ASSERT_EQ(set.size(), 1u);
  const mceTestCameraState& p = set[0]->camera;
  EXPECT_EQ(p.perspective, 1);
  EXPECT_EQ(p.aspect, 1.5f);
  EXPECT_EQ(p.fov, 48.0f / 360.0f);
  EXPECT_EQ(p.nearZ, 1.0f);
  EXPECT_EQ(p.farZ, 1000.0f);
  EXPECT_EQ(p.eye.z, 10.0f);
  EXPECT_EQ(p.direction.x, 1.0f);  // the look-at less the eye
  EXPECT_EQ(p.direction.y, 2.0f);
  EXPECT_EQ(p.direction.z, -7.0f);
  EXPECT_EQ(p.up.y, 1.0f);

  camera.m_bPerspective = false;
  camera.m_fWidth = 480.7f;
  camera.m_fHeight = 320.2f;
  mceTest_resetRecord();
  graphics->bindDevice(&camera);
  set = records(MCE_REC_SET_CAMERA);
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0]->camera.perspective, 0);
  EXPECT_EQ(set[0]->camera.width, 480);
  EXPECT_EQ(set[0]->camera.height, 320);
  EXPECT_EQ(set[0]->camera.serial, p.serial);  // the context's own camera both times
}

TEST_F(DrawingContext, LightsAreTurnedByTheirDirection) {
  start(480, 320, 0);
  Light* ambient = Light::createInstance(Light::eLightTypeAmbient);
  Light* sun = Light::createInstance(Light::eLightTypeDirection);
  // Quarter turns are exact: about x by 0.75 (from (0, 1, 0)) and about y by
  // 0.25 (from (2, 0, 0), normalised in place to (1, 0, 0)).
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const float pitchThreeQuarters[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  const float yawQuarter[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};

  mceTest_resetRecord();
  graphics->bindDevice(0, ambient);
  graphics->bindDevice(1, sun);
  *sun->m_direction = Vector3D{2, 0, 0};
  graphics->bindDevice(1, sun);
  graphics->bindDevice(1, nullptr);
  Transform own;
  own.setTranslate(1, 2, 3);
  graphics->bindDevice(0, ambient, &own);
  const auto set = records(MCE_REC_SET_LIGHT);
  ASSERT_EQ(set.size(), 5u);
  EXPECT_EQ(set[0]->args[0], 0);
  EXPECT_EQ(set[0]->light.serial, mceTest_serial(ambient->m_light));
  mcetest::expectMatrix(set[0]->light.transform, identity);
  EXPECT_EQ(set[1]->args[0], 1);
  mcetest::expectMatrix(set[1]->light.transform, pitchThreeQuarters);
  mcetest::expectMatrix(set[2]->light.transform, yawQuarter);
  EXPECT_EQ(sun->m_direction->x, 1.0f);
  EXPECT_EQ(set[3]->light.serial, 0u);  // none empties the slot
  mcetest::expectMatrix(set[3]->light.transform, identity);
  EXPECT_EQ(set[4]->light.transform.m[13], 2.0f);  // the caller's transform unchanged

  // Both turns at once: the light's +z then points along its direction.
  *sun->m_direction = Vector3D{0, 1, 1};
  mceTest_resetRecord();
  graphics->bindDevice(1, sun);
  const tagTransform& t = records(MCE_REC_SET_LIGHT)[0]->light.transform;
  EXPECT_NEAR(t.m[8], 0.0f, 1e-6f);
  EXPECT_NEAR(t.m[9], 0.70710678f, 1e-6f);
  EXPECT_NEAR(t.m[10], 0.70710678f, 1e-6f);
  delete ambient;
  delete sun;
}

}  // namespace
