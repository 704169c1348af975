#pragma once

// The effects' tests: the hunt of HunterTest with an effect model in figure
// slot 94 (seven bones 2 apart along +x, seven square parts with ids 0 to
// 6), a ten-frame action table in slot 74 and a texture in slot 81, and
// effects made from the real pool, plain or run by a frame script written
// with the fixture tool ("skarnh/script/effect/test.dat").

#include <string>

#include "tests/hunt/HuntSceneSupport.h"

namespace effecttest {

class EffectTest : public huntscene::HunterTest {
 protected:
  static constexpr int kFigure = 94;
  static constexpr int kAction = 74;
  static constexpr int kTexture = 81;

  void SetUp() override {
    huntscene::HunterTest::SetUp();
    loadFigure(kFigure, "skarnh/ef/ef_test", huntscene::effectModel(7, 0xFF40C0FFu));
    loadAction(kAction, "skarnh/ef/ef_test", huntscene::stillAction(10));
    loadTexture(kTexture, "skarnh/ef/ef_tex", gfxtest::abgr(255, 255, 255, 255));
    hunter->setPosition(0, 0, 0);
    hunter->motion();  // the spheres on the bones again
    clearLogs();
  }

  // An effect of the pool without a script.
  Effect* plain(Vector3D at, int action = -1) {
    Effect* effect = pool.createEffect(&at, kFigure, action, kTexture);
    EXPECT_NE(effect, nullptr);
    return effect;
  }

  // An effect run by script 37 of the rows (header "37 length rows 0
  // billboard light" first), owned by figure A and aimed at figure B, as
  // the hunters and the monster make them; its ground is its own height,
  // so the script's gravity leaves it where it is.
  Effect* scripted(const std::string& rows, Vector3D at, GameFigure* owner, GameFigure* target) {
    writeTable("skarnh/script/effect/test.dat", "columns s4 s4 s4 s4 s4 s4\n" + rows);
    Effect* effect = pool.createEffect(&at, kFigure, -1, kTexture);
    EXPECT_NE(effect, nullptr);
    if (effect == nullptr) return nullptr;
    effect->m_random = &random;
    effect->setScriptProcess("test.dat");
    effect->setFigureA(owner);
    effect->setFigureB(target);
    effect->initialize();
    effect->setGroundHeight(at.y);  // standing where it is made: no fall
    return effect;
  }
};

}  // namespace effecttest
