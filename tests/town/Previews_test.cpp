// The town's 3D previews on their own, as a list screen uses them: the weapon
// preview by class (model, action, pose, scale, parts, texture), the armour
// preview (a bow user's cut, the hunter's pose), the stage (two lights and
// the camera bound at every draw, the depth cleared before the figure), the
// turn under the finger and its spring back frame by frame, the fade by
// animation state, and the files read only when a weapon is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/Vector3D.h"
#include "tests/town/TownTestEnvironment.h"
#include "town/ArmorPreview.h"
#include "town/SimpleFigure.h"
#include "town/WeaponClassLook.h"
#include "town/WeaponPreview.h"

namespace towntest {
namespace {

using Ints = std::vector<int>;

// A screen that uses one preview the way the list screens do: shown on
// demand, turned and faded in its run, camera before the frame, the model
// after its background.
template <class Preview>
class PreviewScreen : public IStateBase {
 public:
  explicit PreviewScreen(Preview* preview) : preview(preview) { getGraphicsMC()->initTextures(4); }
  ~PreviewScreen() override { delete preview; }
  int getClassID() override { return 300; }
  void onStateChange(IGameState*) override {}
  void initSound() override {}
  void run() override {
    if (!frozen) preview->turn(getTouchManager());
    preview->fade(state);
  }
  void draw() override {
    GraphicsMC* g = getGraphicsMC();
    preview->bindCamera(g);
    g->drawBegin();
    g->setColorRGBA(0, 0, 0, 255);
    g->fillRect(0, 0, 480, 320);
    preview->draw(g);
    g->drawEnd();
  }
  IFileSystem* files() { return getAppManager()->getLocalize()->getFileSystem(); }

  Preview* preview;
  bool frozen = false;
  StateMenuBase::eMenuAnimation state = StateMenuBase::MENU_ANIMATION_NORMAL;
};

template <class Display>
class PreviewTest : public Display {
 protected:
  void SetUp() override {
    Display::SetUp();
    std::string error;
    ASSERT_TRUE(prepareTownFiles(&error)) << error;
  }
  // A new screen becomes current (the first one pushed, later ones by a
  // hand-over).
  template <class Screen>
  Screen* start(Screen* screen) {
    if (this->current() == nullptr) return this->push(screen);
    return this->replaceWith(screen);
  }
  PreviewScreen<WeaponPreview>* weaponScreen(int weapon) {
    auto* screen =
        start(new PreviewScreen<WeaponPreview>(new WeaponPreview(WeaponPreview::kChangeView)));
    if (weapon >= 0) screen->preview->show(screen->getGraphicsMC(), screen->files(), weapon);
    return screen;
  }
  PreviewScreen<ArmorPreview>* armorScreen(int armor, bool bow) {
    auto* screen = start(new PreviewScreen<ArmorPreview>(new ArmorPreview()));
    screen->preview->show(screen->getGraphicsMC(), screen->files(), armor, bow);
    return screen;
  }
  // A finger held at (x, y) of the layout over `frames` frames, then lifted.
  void hold(int x, int y) { this->touchBegin(x, y); }
  void lift(int x, int y) { this->touchEnd(x, y); }
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(PreviewTest, Displays);

TYPED_TEST(PreviewTest, EachWeaponClassShowsItsModelInItsDisplayPoseWithTheWeaponInHand) {
  struct Case {
    int weapon;
    int weaponClass;
    int displayAction;
    float scale;
    Ints shown;  // part 0 (the weapon on the back) and the class's alternates hidden
    const char* why;
  };
  const Case cases[] = {
      {0, 1, 22, 1.0f, {1, 2, 3, 4, 5}, "great sword: only the back part goes"},
      {27, 2, 20, 1.5f, {1, 4, 5}, "sword and shield: 0, 2 and 3 go, drawn half again as big"},
      {55, 3, 21, 1.5f, {1}, "dual blades: 0 and 2 to 5 go, half again as big"},
      {81, 4, 26, 1.0f, {1, 2, 3, 4, 5}, "hammer: only the back part goes"},
      {108, 5, 27, 1.0f, {1, 3, 4, 5}, "lance: 0 and 2 go"},
      {124, 6, 27, 1.0f, {1, 3}, "gunlance: 0, 2, 4 and 5 go"},
      {136, 7, 24, 1.0f, {1, 2, 5}, "bow: 0, 3 and 4 go"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto* screen = this->weaponScreen(c.weapon);
    GraphicsMC* g = screen->getGraphicsMC();
    const std::string model = "skarnh/we/mcm/" + weaponModelOfClass(c.weaponClass);
    EXPECT_EQ(slotModelName(g, WeaponPreview::kFigureSlot), model);
    ASSERT_NE(g->getActionTable(WeaponPreview::kActionSlot), nullptr);
    EXPECT_EQ(g->getActionTable(WeaponPreview::kActionSlot)->getCount(), 28);
    EXPECT_EQ(slotTextureCode(g, WeaponPreview::kTextureSlot),
              textureCode("skarnh/we/mct/" + weaponModelOfClass(c.weaponClass) + "_" +
                          std::to_string(c.weapon % 3)));
    EXPECT_EQ(weaponClassLook(c.weaponClass).displayAction, c.displayAction);
    this->frame();
    const std::vector<const mceTestFigureDraw*> draws = figureDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(boundActionCode(draws[0]), actionCode(c.weaponClass, c.displayAction));
    EXPECT_EQ(draws[0]->frame, 0.0f);
    EXPECT_EQ(visibleParts(draws[0]), c.shown);
    EXPECT_EQ(drawnTextureCode(draws[0]), slotTextureCode(g, 3)) << "texture 3 alone";
    EXPECT_EQ(draws[0]->textureCount, 1);
    EXPECT_EQ(screen->preview->figure()->getScale()->x, c.scale);
    EXPECT_EQ(screen->preview->figure()->getPosition()->x, -20.0f);
  }
}

TYPED_TEST(PreviewTest, EveryDrawBindsTheTwoLightsAndTheCameraAndClearsTheDepthBeforeTheModel) {
  this->weaponScreen(27);
  for (int f = 0; f < 2; ++f) {
    this->frame();
    const std::vector<int> order =
        recordKinds({MCE_REC_SET_LIGHT, MCE_REC_SET_CAMERA, MCE_REC_DRAW_RECT, MCE_REC_CLEAR,
                     MCE_REC_DRAW_FIGURE});
    // The background rectangle is drawn before the clear; the clear keeps
    // the picture (depth only) so that the model stands over it.
    ASSERT_EQ(order, (Ints{MCE_REC_SET_LIGHT, MCE_REC_SET_LIGHT, MCE_REC_SET_CAMERA,
                           MCE_REC_DRAW_RECT, MCE_REC_CLEAR, MCE_REC_DRAW_FIGURE}))
        << "frame " << f;
    const std::vector<const mceTestRecord*> lights = recordsOf(MCE_REC_SET_LIGHT);
    EXPECT_EQ(lights[0]->args[0], 0);
    EXPECT_EQ(lights[0]->light.type, MCE_LIGHT_AMBIENT);
    EXPECT_EQ(lights[0]->light.intensity, 1.0f);
    EXPECT_EQ(lights[1]->args[0], 1);
    EXPECT_EQ(lights[1]->light.type, MCE_LIGHT_DIRECTIONAL);
    EXPECT_EQ(lights[1]->light.intensity, 12.5f);
    const mceTestRecord* clear = recordsOf(MCE_REC_CLEAR).back();
    EXPECT_EQ(clear->args[0], MCE_CLEAR_DEPTH);
    const mceTestCameraState& camera = figureDraws()[0]->camera;
    EXPECT_TRUE(camera.perspective);
    EXPECT_EQ(camera.eye.x, 0.0f);
    EXPECT_EQ(camera.eye.y, -6.0f);
    EXPECT_EQ(camera.eye.z, 64.0f);
    EXPECT_EQ(camera.direction.x, 0.0f);
    EXPECT_EQ(camera.direction.y, 0.0f);
    EXPECT_LT(camera.direction.z, 0.0f) << "towards (0, -6, 0)";
    EXPECT_FLOAT_EQ(camera.fov, 48.0f / 360.0f);
    EXPECT_EQ(camera.nearZ, 1.0f);
    EXPECT_EQ(camera.farZ, 1000.0f);
    EXPECT_EQ(figureDraws()[0]->lights[1].intensity, 12.5f);
  }
}

TYPED_TEST(PreviewTest, TheWeaponTiltsAndTurnsUnderTheFingerAndSpringsBackTowardsTenAndFourteen) {
  auto* screen = this->weaponScreen(0);
  SimpleFigure* figure = screen->preview->figure();
  this->frame();
  EXPECT_EQ(figure->getRotateX(), 10.0f) << "at rest";
  EXPECT_EQ(figure->getRotateY(), 14.0f);
  // Square to the camera under the finger at (101, 105).
  this->hold(101, 105);
  this->frame();
  EXPECT_EQ(figure->getRotateX(), 0.0f);
  EXPECT_EQ(figure->getRotateY(), 0.0f);
  this->lift(101, 105);
  // (angle - rest) x 0.8 + rest a frame until within one degree of the rest.
  const float expected[][2] = {
      {2.0f, 2.8f},
      {3.6f, 5.04f},
      {4.88f, 6.832f},
      {5.904f, 8.2656f},
      {6.7232f, 9.41248f},
      {7.37856f, 10.329984f},
      {7.902848f, 11.0639872f},
      {8.3222784f, 11.65118976f},
      {8.65782272f, 12.120951808f},
      {8.926258176f, 12.4967614464f},
      {9.1410065408f, 12.79740915712f},
      {9.1410065408f, 13.037927325696f},
      {9.1410065408f, 13.037927325696f},
  };
  for (size_t f = 0; f < sizeof expected / sizeof expected[0]; ++f) {
    this->frame();
    EXPECT_FLOAT_EQ(figure->getRotateX(), expected[f][0]) << "frame " << f + 1 << " after";
    EXPECT_FLOAT_EQ(figure->getRotateY(), expected[f][1]) << "frame " << f + 1 << " after";
  }
  // A quarter turn: the finger at x 191 turns the model by 90 degrees, its
  // z axis onto x in the drawn transform; the tilt follows y 105 to 0.
  this->hold(191, 105);
  this->frame();
  const tagTransform& t = figureDraws()[0]->transform;
  EXPECT_NEAR(t.m[8], 1.0f, 1e-6f);
  EXPECT_NEAR(t.m[10], 0.0f, 1e-6f);
  EXPECT_EQ(t.m[12], -20.0f) << "standing at (-20, 0, 0)";
  this->lift(191, 105);
  this->frame();
  EXPECT_FLOAT_EQ(figure->getRotateY(), 74.8f) << "released: (90 - 14) x 0.8 + 14";
  // Outside the rectangle a finger takes no part.
  this->hold(300, 105);
  this->frame();
  EXPECT_FLOAT_EQ(figure->getRotateY(), 62.64f) << "springing back, not following";
  this->lift(300, 105);
}

TYPED_TEST(PreviewTest, AFrozenPreviewNeitherFollowsNorSpringsBack) {
  auto* screen = this->weaponScreen(0);
  this->hold(101, 105);
  this->frame();
  this->lift(101, 105);
  screen->frozen = true;  // the dialog is up
  this->frames(3);
  EXPECT_EQ(screen->preview->figure()->getRotateX(), 0.0f);
  EXPECT_EQ(screen->preview->figure()->getRotateY(), 0.0f);
}

TYPED_TEST(PreviewTest, TheFigureFadesInByAFifthAFrameAndOutAgain) {
  auto* screen = this->weaponScreen(0);
  SimpleFigure* figure = screen->preview->figure();
  EXPECT_EQ(figure->getAlpha(), 0.0f) << "shown transparent";
  screen->state = StateMenuBase::MENU_ANIMATION_START;
  const float in[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
  for (float alpha : in) {
    this->frame();
    EXPECT_FLOAT_EQ(figure->getAlpha(), alpha);
  }
  screen->state = StateMenuBase::MENU_ANIMATION_NORMAL;
  this->frame();
  EXPECT_EQ(figure->getAlpha(), 1.0f);
  EXPECT_EQ(drawnAlpha(figureDraws()[0]), 255);
  screen->state = StateMenuBase::MENU_ANIMATION_END;
  const float out[] = {0.8f, 0.6f, 0.4f, 0.2f};
  for (float alpha : out) {
    this->frame();
    EXPECT_NEAR(figure->getAlpha(), alpha, 1e-6f);
  }
}

TYPED_TEST(PreviewTest, FilesAreReadWhenAWeaponIsShownAndNeverByAFrame) {
  auto* screen = this->weaponScreen(-1);
  const int before = mceTest_loadCalls();
  this->frames(3);
  EXPECT_EQ(mceTest_loadCalls(), before) << "nothing shown, nothing read";
  EXPECT_EQ(figureDraws().size(), 0u) << "and nothing drawn";
  screen->preview->show(screen->getGraphicsMC(), screen->files(), 27);
  const int shown = mceTest_loadCalls();
  // The model, 28 actions and the texture.
  EXPECT_EQ(shown - before, 1 + 28 + 1);
  this->frames(10);
  EXPECT_EQ(mceTest_loadCalls(), shown);
}

TYPED_TEST(PreviewTest, AWeaponOrArmourOutsideItsTableShowsNothing) {
  // A damaged save: no file name, so no model; nothing is drawn.
  auto* weapon = this->weaponScreen(999);
  this->frame();
  EXPECT_EQ(slotModelName(weapon->getGraphicsMC(), 0), "");
  EXPECT_EQ(figureDraws().size(), 0u);
  auto* armor = this->armorScreen(-3, false);
  this->frame();
  EXPECT_EQ(slotModelName(armor->getGraphicsMC(), 0), "");
  EXPECT_EQ(figureDraws().size(), 0u);
}

TYPED_TEST(PreviewTest, TheArmourShowsOnTheHunterInItsStillPoseAndABowUserWearsTheBowCut) {
  struct Case {
    int armor;
    bool bow;
    const char* model;
    const char* texture;
  };
  const Case cases[] = {
      {0, false, "skarnh/ar/body", "skarnh/ar/body_t00"},
      {5, false, "skarnh/ar/body", "skarnh/ar/body_t05"},
      {5, true, "skarnh/ar/bowbody", "skarnh/ar/body_b05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texture);
    PreviewScreen<ArmorPreview>* screen = this->armorScreen(c.armor, c.bow);
    GraphicsMC* g = screen->getGraphicsMC();
    EXPECT_EQ(slotModelName(g, ArmorPreview::kFigureSlot), c.model);
    EXPECT_EQ(slotTextureCode(g, ArmorPreview::kTextureSlot), textureCode(c.texture));
    this->frame();
    const std::vector<const mceTestFigureDraw*> draws = figureDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(boundActionCode(draws[0]), actionCode(0, 6)) << "the hunter's action 6";
    EXPECT_EQ(draws[0]->frame, 2.0f);
    EXPECT_EQ(visibleParts(draws[0]), (Ints{0, 1})) << "no part is switched";
    EXPECT_EQ(draws[0]->camera.eye.x, 12.0f);
    EXPECT_EQ(draws[0]->camera.eye.y, 10.0f);
    EXPECT_EQ(draws[0]->camera.eye.z, 40.0f);
    EXPECT_EQ(draws[0]->transform.m[12], 0.0f) << "at the origin";
  }
}

TYPED_TEST(PreviewTest, TheHunterTurnsByTheFingersPlaceAcrossAndSwingsBackTowardsForty) {
  auto* screen = this->armorScreen(0, false);
  SimpleFigure* figure = screen->preview->figure();
  this->frame();
  EXPECT_EQ(figure->getRotateY(), 40.0f);
  this->hold(75, 200);
  this->frame();
  EXPECT_EQ(figure->getRotateY(), 0.0f) << "square to the camera";
  EXPECT_EQ(figure->getRotateX(), 0.0f) << "it never tilts";
  this->lift(75, 200);
  const float expected[] = {8.0f, 14.4f, 19.52f, 23.616f, 26.8928f, 29.51424f};
  for (float angle : expected) {
    this->frame();
    EXPECT_FLOAT_EQ(figure->getRotateY(), angle);
    EXPECT_EQ(figure->getRotateX(), 0.0f);
  }
}

TEST(WeaponClassLookTest, AClassOutsideTheTableLooksLikeTheSwordAndShield) {
  for (int weaponClass : {0, 8, -1, 99}) {
    const WeaponClassLook& look = weaponClassLook(weaponClass);
    EXPECT_EQ(look.weaponClass, 2) << weaponClass;
    EXPECT_EQ(look.townKind, 0) << weaponClass;
  }
}

}  // namespace
}  // namespace towntest
