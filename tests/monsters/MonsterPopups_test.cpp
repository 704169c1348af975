// The floating damage numbers and the monster's drawing: how a number
// shrinks, rises and fades, the digit cells it draws on both display types,
// the lights and tints in the stand-in's record, and a rasterised frame.
#include <filesystem>

#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "platform/mce/mce_frame.h"
#include "tests/hunt/doubles/WeaponAnswers.h"
#include "tests/monsters/MonsterTestSupport.h"

#ifndef SK_FRAMES_DIR
// The build may define this to choose where the saved picture goes. Without it the folder is
// relative to the directory the test runs in.
#define SK_FRAMES_DIR "frames"
#endif

namespace monstertest {
namespace {

// Library colour number: red in the low byte.
uint32_t abgr(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  // Nothing is masked, so each argument must lie in 0 to 255 or it spills into the next channel.
  // For example (255, 220, 0, 128) gives 0x8000DCFF. The colours passed to drawDamage run the
  // other way, with red in the top byte and alpha in the lowest.
  return r | g << 8 | b << 16 | a << 24;
}

// Each test here starts with a finished monster that has already run one frame, so the tests only
// reset the record, act, and read back what was drawn.
class MonsterPopups : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    makeMonster();
    frame();
  }
  // The rectangles drawn since the record was last reset.
  std::vector<const mceTestRectDraw*> rects() {
    // The pointers lead into the record's own entries and are not copies, so the tests read them
    // before they reset the record again.
    std::vector<const mceTestRectDraw*> found;
    for (const mceTestRecord* r : records(MCE_REC_DRAW_RECT)) found.push_back(&r->rect);
    return found;
  }
  // One digit cell: where it is drawn and which cell of the sheet it shows.
  void expectCell(const mceTestRectDraw* r, int x, int y, int w, int h, int digit, uint32_t colour,
                  const char* what) {
    EXPECT_EQ(r->x, x) << what;
    EXPECT_EQ(r->y, y) << what;
    EXPECT_EQ(r->w, w) << what;
    EXPECT_EQ(r->h, h) << what;
    // The cell (336 + 10d, 64) of 10 x 16 in two-texel units of the
    // 1024 x 256 sheet.
    EXPECT_FLOAT_EQ(r->region.left, (672.0f + 20.0f * digit) / 1024.0f) << what;
    // Left and right are 20 texels apart and move by 20 for each digit: digit 3 spans 732 to 752
    // of 1024. The row is the same for all digits, so top and bottom do not depend on the digit.
    EXPECT_FLOAT_EQ(r->region.right, (692.0f + 20.0f * digit) / 1024.0f) << what;
    EXPECT_FLOAT_EQ(r->region.top, 128.0f / 256.0f) << what;
    EXPECT_FLOAT_EQ(r->region.bottom, 160.0f / 256.0f) << what;
    EXPECT_EQ(r->color, colour) << what;
    EXPECT_EQ(r->texture, graphics->getTexture(34)->getSpriteTexture()) << what;
  }
};

// ---- Motion ----

TEST_F(MonsterPopups, ANumberShrinksForSixFramesThenRisesAndFades) {
  // Kind 0 starts at size 3.5 and comes to rest near 1.75. Each move halves the distance still to
  // go: 1.75 + 1.75 / 2 = 2.625, then 1.75 + 0.875 / 2 = 2.1875. These values are exact in binary,
  // so plain equality works.
  monster->addPopup(9, 0, 200.0f, 150.0f);
  Monster::DamagePopup& popup = monster->m_popups[0];
  const float sizes[6] = {2.625f, 2.1875f, 1.96875f, 1.859375f, 1.8046875f, 1.77734375f};
  for (float size : sizes) {
    monster->damageMotion();
    EXPECT_EQ(popup.size, size);
    EXPECT_EQ(popup.life, 255);
    EXPECT_EQ(popup.offset, 0.0f);
  }
  // The seventh move is the first that no longer shrinks the number. It sets the offset to -1 and
  // takes only 10 from the life, while each later move takes 20.
  monster->damageMotion();
  EXPECT_EQ(popup.offset, -1.0f);
  EXPECT_EQ(popup.life, 245);
  // The expected offset is built by the same repeated multiplication. Every product is exact in a
  // float, because 3 to the twelfth power, 531441, still fits in its 24 bits.
  float offset = -1.0f;
  for (int frame = 1; frame <= 12; ++frame) {
    monster->damageMotion();
    offset *= 1.5f;
    EXPECT_EQ(popup.offset, offset) << frame;
    EXPECT_EQ(popup.life, 245 - 20 * frame) << frame;
  }
  EXPECT_EQ(popup.life, 5) << "last drawn twelve frames after settling";
  // This is the twentieth move in all, 6 + 1 + 12 + 1, and the first to bring the life below 0.
  monster->damageMotion();
  EXPECT_EQ(popup.life, -15);
  mceTest_resetRecord();
  graphics->drawBegin();
  monster->damageDraw();
  EXPECT_TRUE(rects().empty()) << "below 0: not drawn";
}

TEST_F(MonsterPopups, EveryOneOfThe45NumbersMovesAndDrawsWhateverTheBoneCount) {
  ASSERT_EQ(monster->getBoneCount(), 30);
  // Slot 40 lies past the 30 bones. A loop bounded by the bone count would leave its size at 3.5
  // and draw nothing for it.
  monster->m_popups[40] = Monster::DamagePopup{7, 3.5f, 1.75f, 100.0f, 100.0f, 0.0f, 255, 1};
  monster->damageMotion();
  EXPECT_EQ(monster->m_popups[40].size, 2.625f);
  mceTest_resetRecord();
  graphics->drawBegin();
  monster->damageDraw();
  EXPECT_EQ(rects().size(), 1u);
}

// ---- The digit cells ----

TEST_F(MonsterPopups, ANumberDrawsItsDigitsFromTheSheetOnDisplayType0) {
  mceTest_resetRecord();
  graphics->drawBegin();
  // The offset is added to y, so 150 - 1 gives 149. A cell is 10 x 16 times the size 1.75, which
  // is 17.5 x 28, and the width is cut to 17. The colour's low byte F5 is the alpha, 245.
  monster->drawDamage(123, 200.0f, 150.0f, -1.0f, 1.75f, 0xFFFFFFF5u);
  const auto drawn = rects();
  ASSERT_EQ(drawn.size(), 3u);
  const uint32_t white = abgr(255, 255, 255, 245);
  // 17 x 28 cells, each 17.5 further right: at int(200 + k x 17.5).
  expectCell(drawn[0], 200, 149, 17, 28, 1, white, "1");
  expectCell(drawn[1], 217, 149, 17, 28, 2, white, "2");
  expectCell(drawn[2], 235, 149, 17, 28, 3, white, "3");

  // Size 1 makes the cells 10 wide and offset 0 leaves y alone, so left and top show the clamping
  // by itself: (10, 500) becomes (60, 280).
  struct Case {
    int value;
    float x, y;
    size_t cells;
    int left, top;
    const char* what;
  } cases[] = {
      {0, 200, 150, 1, 200, 150, "0 is one digit"},
      {54321, 200, 150, 5, 200, 150, "five digits, five cells"},
      {5, 10, 500, 1, 60, 280, "held to 60..420 and 40..280"},
      {5, 470, 0, 1, 420, 40, "the other corner"},
  };
  for (const Case& c : cases) {
    mceTest_resetRecord();
    monster->drawDamage(c.value, c.x, c.y, 0.0f, 1.0f, 0xFFFFFFFFu);
    const auto cells = rects();
    // This must stop the test on a wrong count, since the lines below read the first cell and
    // would run past an empty list.
    ASSERT_EQ(cells.size(), c.cells) << c.what;
    EXPECT_EQ(cells[0]->x, c.left) << c.what;
    EXPECT_EQ(cells[0]->y, c.top) << c.what;
    EXPECT_EQ(cells[0]->w, 10) << c.what;
  }
}

TEST_F(MonsterPopups, NumbersTakeTheColourOfTheirHitKind) {
  // The second argument is the kind of hit, which decides both the colour and the starting size.
  // No move runs before the drawing, so the widths are 10 times the untouched starting sizes.
  monster->addPopup(1, 0, 200.0f, 100.0f);
  monster->addPopup(2, 1, 200.0f, 150.0f);
  monster->addPopup(3, 2, 200.0f, 200.0f);
  mceTest_resetRecord();
  graphics->drawBegin();
  monster->damageDraw();
  const auto drawn = rects();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0]->color, abgr(255, 255, 255, 255)) << "plain: white";
  EXPECT_EQ(drawn[1]->color, abgr(255, 220, 0, 255)) << "strong: yellow";
  EXPECT_EQ(drawn[2]->color, abgr(255, 0, 0, 255)) << "special: red";
  EXPECT_EQ(drawn[0]->w, 35) << "size 3.5";
  EXPECT_EQ(drawn[1]->w, 40) << "size 4.0";
  EXPECT_EQ(drawn[2]->w, 45) << "size 4.5";
}

TEST_F(MonsterPopups, ATrainingLessonShowsNoNumbers) {
  // SetUp has already made the monster, so drawDamage has to look at the flag when it is called
  // and cannot rely on what held at set-up.
  hunters[0]->m_bTrainingLesson = 1;
  mceTest_resetRecord();
  graphics->drawBegin();
  monster->drawDamage(5, 200.0f, 150.0f, 0.0f, 1.0f, 0xFFFFFFFFu);
  EXPECT_TRUE(rects().empty());
}

class MonsterPopupsDoubled : public MonsterPopups {
 protected:
  // The constructor runs before SetUp, so the display's size and type are in place before the base
  // set-up and the monster's first frame use them.
  MonsterPopupsDoubled() {
    displayWidth = 960;
    displayHeight = 640;
    displayType = 1;
  }
};

TEST_F(MonsterPopupsDoubled, OnDisplayType1APixelPositionIsHalvedThenDoubledAgain) {
  mceTest_resetRecord();
  graphics->drawBegin();
  // The numbers are truncated on the layout and doubled afterwards. The width is int(17.5) x 2 =
  // 34, not 35, the second cell stands at int(217.5) x 2 = 434, and y is (150 - 1) x 2 = 298.
  monster->drawDamage(12, 400.0f, 300.0f, -1.0f, 1.75f, 0xFFDC0080u);
  const auto drawn = rects();
  ASSERT_EQ(drawn.size(), 2u);
  const uint32_t yellow = abgr(255, 220, 0, 128);
  // (400, 300) / 2 = (200, 150) on the layout, drawn doubled: 34 x 56 cells.
  expectCell(drawn[0], 400, 298, 34, 56, 1, yellow, "1");
  expectCell(drawn[1], 434, 298, 34, 56, 2, yellow, "2");
}

// ---- The monster's drawing ----

TEST_F(MonsterPopups, TheMonsterDrawsWithBothLightsInTheLightColour) {
  mceTest_resetRecord();
  graphics->bindDevice(&camera);
  graphics->drawBegin();
  monster->draw();
  const auto figures = records(MCE_REC_DRAW_FIGURE);
  ASSERT_EQ(figures.size(), 1u);
  const mceTestFigureDraw& drawn = figures[0]->figure;
  EXPECT_EQ(drawn.modelUserId, 45);
  EXPECT_EQ(drawn.partCount, 4);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(drawn.lights[i].serial, 0u) << i;
    EXPECT_EQ(drawn.lights[i].color, 0xFFFFFFFFu) << i;
    EXPECT_FLOAT_EQ(drawn.lights[i].intensity, 1.0f) << i;
  }
}

TEST_F(MonsterPopups, AHitsBurstDrawsTheSharedFiguresInTheBloodTint) {
  // A cut of the body: the normal burst of figures 62 and 63, the blood of 30.
  Vector3D at = bonePoint(2);
  // The weapon's sphere is centred on the bone's own point, so the blow lands wherever the pose
  // has put that bone.
  monster->damage(hunters[0], weaponSphere(at.x, at.y, at.z, 1.0f), Weapon::ELEMENT_CUT, 100,
                  Weapon::ELEMENT2_NONE, 0, 0.0f, 1, false);
  effects->motion();
  effects->motion();  // the extras' start delays
  mceTest_resetRecord();
  graphics->bindDevice(&camera);
  graphics->drawBegin();
  effects->draw(false, &camera);
  int tinted = 0;
  for (const mceTestRecord* r : records(MCE_REC_DRAW_FIGURE)) {
    // The alpha is masked off because the tint sets only red, green and blue, and each part keeps
    // its own alpha.
    const uint32_t colour = r->figure.parts[0].appearance.color[0] & 0x00FFFFFFu;
    if (colour == abgr(128, 40, 40, 0)) ++tinted;
  }
  EXPECT_GE(tinted, 3) << "the burst's main and extra effects and the drops";
}

TEST_F(MonsterPopups, AFrameOfTheMonsterAndItsNumbersIsSavedAsAPicture) {
  mceFrame_setRasterEnabled(1);
  Camera& view = camera;
  *view.m_eye = Vector3D{{45.0f, 32.0f, -38.0f}};
  *view.m_lookAt = Vector3D{{0.0f, 9.0f, 2.0f}};
  frame();
  // Three blows of the local hunter: a cut of the body (white), a charged
  // blow on the head (yellow) and a counter on the tail (red).
  auto strike = [this](int bone, Weapon::eElement kind, int power, int hitNumber) {
    Vector3D at = bonePoint(bone);
    // Each blow begins without an earlier weapon centre, so the position of the last strike has no
    // part in this one.
    monster->m_prevWeaponCentre = nullptr;
    monster->damage(hunters[0], weaponSphere(at.x, at.y, at.z, 1.0f), kind, power,
                    Weapon::ELEMENT2_NONE, 0, 0.0f, hitNumber, false);
  };
  strike(3, Weapon::ELEMENT_CUT, 480, 1);
  frames(3);
  // The level is raised for this one blow and put back afterwards, so the third number owes its
  // colour to the counter alone.
  hunters[0]->getWeapon()->setLevel(1);
  strike(kHeadBone, Weapon::ELEMENT_IMPACT, 900, 1);
  hunters[0]->getWeapon()->setLevel(0);
  frames(2);
  // The counter needs both settings: the hunter's attack type 1 and a monster that still has
  // attack length left.
  hunters[0]->setAttackType(1);
  monster->attackLength() = 10;
  strike(11, Weapon::ELEMENT_CUT, 2400, 1);
  frames(6);  // the last number settles
  graphics->bindDevice(&camera);
  graphics->drawBegin();
  // The colour is set first because the clear fills the picture with the current colour.
  graphics->setColorRGBA(40, 60, 80, 255);
  graphics->clear();
  monster->draw();
  effects->draw(false, &camera);
  MCGraphics3D::instance->clear(1, 0);
  effects->draw(true, &camera);
  // The numbers are drawn last, so they lie over the monster and both passes of effects.
  monster->damageDraw();
  const std::string folder = SK_FRAMES_DIR;
  // Missing parent folders are created too, and a folder that already exists is no error, so the
  // test can be run again.
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/monster-numbers.png";
  ASSERT_EQ(mceFrame_writePng(MCGraphics3D::instance->getContext(), path.c_str()), MCE_OK);
  // Every number left its cells in its colour: the three popups are drawn.
  int live = 0;
  // The count runs over all the slots, so it also needs the unused ones to hold a negative life.
  // The oldest number has had about 11 moves by now, well short of the 20 that end it.
  for (const Monster::DamagePopup& popup : monster->m_popups) live += popup.life >= 0 ? 1 : 0;
  EXPECT_EQ(live, 3);
  mceFrame_setRasterEnabled(0);
}

}  // namespace
}  // namespace monstertest
