// Pictures of a hunt scene for a person to judge: the desert arena with its
// bobbing second figure, a hunter just hit (its flash and sparks), stunned
// (the star ring) and splashed with mud, its foot shadows, drawn the way the
// hunt draws (arena, hunter, back effects, depth clear, front effects)
// through a plain camera and through the replay camera, rasterised by the
// 3D stand-in into build/<preset>/frames/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Sphere.h"
#include "engine/graphics/MCGraphics3D.h"
#include "hunt/Field.h"
#include "hunt/ReplayCamera.h"
#include "platform/mce/mce_frame.h"
#include "tests/hunt/HuntSceneSupport.h"

namespace {

class HuntPictures : public huntscene::HunterTest {
 protected:
  void SetUp() override {
    huntscene::HunterTest::SetUp();
    mceFrame_setRasterEnabled(1);
    // The arena's slots as the hunt's loader fills them.
    loadFigure(5, "skarnh/field/sabaku/map_05_00", huntscene::arenaModel());
    loadFigure(6, "skarnh/field/sabaku/map_05_01", huntscene::stoneModel());
    loadAction(3, "skarnh/field/sabaku/map_05_00", huntscene::stillAction(30));
    loadAction(4, "skarnh/field/sabaku/map_05_01", huntscene::stoneAction());
    for (int slot = 6; slot <= 10; ++slot) {
      loadTexture(slot, "skarnh/field/sabaku/m05_0" + std::to_string(slot - 6),
                  gfxtest::abgr(255, 255, 255, 255));
    }
    // The effects' figures: shadows, flash, sparks, mud, stars.
    loadTexture(26, "skarnh/ef/ef_common", gfxtest::abgr(255, 255, 255, 255));
    loadTexture(30, "skarnh/ef/ef_mud", gfxtest::abgr(255, 255, 255, 255));
    loadFigure(59, "skarnh/ef/ef_shadow", huntscene::shadowModel());
    loadFigure(24, "skarnh/ef/ef_flash", huntscene::effectModel(1, 0x9060D0FFu, 0.2f));
    loadFigure(25, "skarnh/ef/ef_spark", huntscene::effectModel(1, 0xC030A0FFu, 0.2f));
    loadFigure(18, "skarnh/ef/ef_mud", huntscene::effectModel(1, 0xE0284868u, 1.5f, 0));
    loadFigure(42, "skarnh/ef/ef_star", huntscene::starRing());
    loadAction(20, "skarnh/ef/ef_flash", huntscene::stillAction(8));
    loadAction(21, "skarnh/ef/ef_spark", huntscene::stillAction(8));
    loadAction(14, "skarnh/ef/ef_mud", huntscene::stillAction(8));

    field.setGraphics(graphics);
    field.m_light0 = ambient;
    field.m_light1 = directional;
    field.setType(FIELD_SABAKU);
    field.setPlayer(hunter);
    field.setMonster(&monster);
    field.initialize();
    field.m_fLight0Intensity = 0.55f;
    field.m_fLight1Intensity = 0.8f;
    *directional->m_direction = Vector3D{0.4f, 1.0f, 0.7f};

    // The hunter stands off the centre facing the monster, hit and stunned.
    monster.setPosition(5, 0, -10);  // close: the replay view looks down on the hunter
    hunter->setPosition(30, 0, 40);
    hunter->setRotateY(200.0f);
    hunter->setMovementRotate(200.0f);
    hunter->motion();
    Sphere blow(6.0f);
    *blow.m_center = Vector3D{30, 8, 40};
    hunter->damage(&blow, 40, 20.0f, 80, 0, Weapon::ELEMENT2_NONE, 0, 0);
    hunter->stun();
    Vector3D mud = {60, 1, 10};
    hunter->createEffectB_mud(&mud);
    hunter->updateShadow();
    for (int i = 0; i < 12; ++i) field.motion();  // the stone halfway up
    for (int i = 0; i < 4; ++i) pool.motion();    // the sparks start, the mud spreads

    *camera.m_eye = Vector3D{105, 55, 135};
    *camera.m_lookAt = Vector3D{28, 12, 30};
  }
  void TearDown() override {
    field.setGraphics(nullptr);
    mceFrame_setRasterEnabled(0);
    huntscene::HunterTest::TearDown();
  }

  // One frame as the hunt draws it, written to the frames folder.
  void drawFrame(Camera* through, const std::string& picture) {
    mceTest_resetRecord();
    graphics->drawBegin();
    graphics->setColorRGBA(120, 170, 220, 255);
    graphics->clear();
    graphics->bindDevice(through);
    field.draw();
    hunter->draw();
    hunter->updateShadow();
    pool.draw(false, through);
    MCGraphics3D::getInstance()->clear(1, 0);
    pool.draw(true, through);
    graphics->drawEnd();
    const std::string folder = SK_FRAMES_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_EQ(mceFrame_writePng(MCGraphics3D::getInstance()->getContext(),
                                (folder + "/" + picture).c_str()),
              MCE_OK);
  }

  // How many pixels differ from the sky.
  int64_t sceneryPixels() {
    int32_t width = 0, height = 0;
    const uint8_t* rgba =
        mceFrame_pixels(MCGraphics3D::getInstance()->getContext(), &width, &height);
    if (rgba == nullptr) return 0;
    int64_t count = 0;
    for (int32_t i = 0; i < width * height; ++i) {
      if (rgba[4 * i] != 120 || rgba[4 * i + 1] != 170 || rgba[4 * i + 2] != 220) ++count;
    }
    return count;
  }

  Field field;
};

TEST_F(HuntPictures, TheArenaTheHunterAndEffectsThroughThePlainCamera) {
  drawFrame(&camera, "hunt-plain-camera.png");
  // The arena (two figures), the hunter and its effects reached the library.
  EXPECT_GE(records(MCE_REC_DRAW_FIGURE).size(), 10u);
  EXPECT_GT(sceneryPixels(), 480 * 320 / 3) << "the floor fills much of the view";
}

TEST_F(HuntPictures, TheSameSceneThroughTheReplayCamera) {
  ReplayCamera replay;
  replay.m_figureA = hunter;
  replay.m_figureB = &monster;
  replay.m_camera = &camera;
  replay.m_fWidth = 480.0f;
  replay.m_fHeight = 320.0f;
  replay.motion();
  drawFrame(&replay, "hunt-replay-camera.png");
  EXPECT_GE(records(MCE_REC_DRAW_FIGURE).size(), 10u);
  EXPECT_GT(sceneryPixels(), 480 * 320 / 3);
}

}  // namespace
