// The menu screen base, frame by frame through the host's entries: the
// animation clock, the tap rule and its sounds, the corner buttons and the
// arrows, the fade mask and the menu sounds, on both display types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/menus/MenuTestEnvironment.h"
#include "tests/menus/TestScreens.h"

// The seam: in this test program the application is the menu tests' own.
IApplication* createAppilcation() { return new menutest::MenuTestApplication(); }

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

template <class Display>
class MenuBaseTest : public Display {
 protected:
  TestMenuScreen* start(int selected = 0, int count = 4) {
    TestMenuScreen* screen = new TestMenuScreen(selected, count);
    configure(screen);
    if (this->current() == nullptr) {
      this->push(screen->initialize());
    } else {
      this->replaceWith(screen->initialize());
    }
    takeHooks();
    this->sound().take();
    return screen;
  }
  virtual void configure(TestMenuScreen*) {}

  int s() { return this->scale(); }

  // The sprites drawn from the button sheet's normal button cell.
  std::vector<Drawn> buttonSprites() {
    std::vector<Drawn> out;
    for (const Drawn& d : this->drawnFrom(screenGraphics(), 1)) {
      if (d.sx == 0 && d.sy == 216 && d.blendMode == kBlendAlpha) out.push_back(d);
    }
    return out;
  }
  // The glows (the select cell drawn additively).
  std::vector<Drawn> glows() {
    std::vector<Drawn> out;
    for (const Drawn& d : this->drawnFrom(screenGraphics(), 1)) {
      if (d.sx == 152 && d.sy == 216 && d.blendMode == kBlendAdd) out.push_back(d);
    }
    return out;
  }
  GraphicsMC* screenGraphics() {
    return static_cast<StateMenuBase*>(this->current())->getGraphicsMC();
  }
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
TYPED_TEST_SUITE(MenuBaseTest, Displays);

// ---- The clock ----

TYPED_TEST(MenuBaseTest, ButtonsSlideAndFadeInOverTheFiveStartFrames) {
  this->start();
  // Even buttons come from the left, odd ones from the right, the step
  // halving every frame; the fade rises by a fifth a frame.
  const int offset[5] = {50, 25, 12, 5, 1};
  const int alpha[5] = {51, 102, 153, 204, 255};
  for (int f = 0; f < 5; ++f) {
    this->frame();
    const std::vector<Drawn> sprites = this->buttonSprites();
    ASSERT_EQ(sprites.size(), 4u) << "frame " << f + 1;
    EXPECT_EQ(sprites[0].x, (88 - offset[f]) * this->s()) << "frame " << f + 1;
    EXPECT_EQ(sprites[1].x, (240 + offset[f]) * this->s()) << "frame " << f + 1;
    EXPECT_EQ(sprites[2].y, 136 * this->s());
    EXPECT_EQ(sprites[0].w, 152 * this->s());
    EXPECT_EQ(sprites[0].alpha(), alpha[f]) << "frame " << f + 1;
  }
  // The sixth frame is the normal state: everything in place, the glow on
  // the selected button only.
  this->frame();
  const std::vector<Drawn> sprites = this->buttonSprites();
  ASSERT_EQ(sprites.size(), 4u);
  EXPECT_EQ(sprites[0].x, 88 * this->s());
  EXPECT_EQ(sprites[1].x, 240 * this->s());
  EXPECT_EQ(sprites[1].alpha(), 255);
  ASSERT_EQ(this->glows().size(), 1u);
  EXPECT_EQ(this->glows()[0].x, 88 * this->s());
}

TYPED_TEST(MenuBaseTest, TapsCountFromTheSixthFrameOnly) {
  TestMenuScreen* screen = this->start();
  this->frames(2);
  // A tap in the third start frame is lost.
  this->tapFrame(TestMenuScreen::buttonX(1) + 10, TestMenuScreen::buttonY(1) + 10);
  this->frames(2);
  EXPECT_EQ(takeHooks(), Strings{});
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_TRUE(screen->getMenuButton(0)->IsSelectState());
  // The sixth frame takes it.
  this->tapFrame(TestMenuScreen::buttonX(1) + 10, TestMenuScreen::buttonY(1) + 10);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(takeHooks(), Strings{"InformationSelect 1"});
  EXPECT_TRUE(screen->getMenuButton(1)->IsSelectState());
  EXPECT_TRUE(screen->getMenuButton(0)->IsNormalState());
  EXPECT_EQ(screen->m_iSelectIndex, 1);
}

TYPED_TEST(MenuBaseTest, ADecisionEndsTheScreenAndItsSuccessorTakesOverOnTheFifthFrame) {
  TestMenuScreen* screen = this->start();
  TestMenuScreen* next = new TestMenuScreen(0, 2);
  next->initialize();
  takeHooks();
  this->sound().take();
  screen->successor = next;
  this->frames(5);
  // Button 0 is preselected: its first tap decides it.
  this->tapFrame(TestMenuScreen::buttonX(0) + 5, TestMenuScreen::buttonY(0) + 5);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(takeHooks(), (Strings{"InformationSelect 0", "NextTitle 0", "NextSubTitle 0"}));
  EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  for (int f = 7; f <= 10; ++f) {
    this->frame();
    EXPECT_EQ(takeHooks(), Strings{}) << "frame " << f;
    EXPECT_EQ(this->current(), screen);
  }
  // The fifth frame after the decision calls the hook; the switch follows
  // that frame's draw, and the new screen runs from the next loop.
  this->frame();
  EXPECT_EQ(takeHooks(), (Strings{"NextState 0", "onStateChange"}));
  EXPECT_EQ(this->current(), next);
}

TYPED_TEST(MenuBaseTest, ASelectedButtonThatMayNotBeDecidedPlaysTheDisabledSound) {
  TestMenuScreen* screen = this->start();
  screen->m_bDecideEnable[1] = false;
  this->frames(5);
  this->tapFrame(TestMenuScreen::buttonX(1) + 5, TestMenuScreen::buttonY(1) + 5);
  this->frame();
  this->tapFrame(TestMenuScreen::buttonX(1) + 5, TestMenuScreen::buttonY(1) + 5);
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(10, 0)"}));
  EXPECT_EQ(takeHooks(), (Strings{"InformationSelect 1", "InformationSelect 1"}));
  EXPECT_TRUE(screen->getMenuButton(1)->IsSelectState());
  EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
}

TYPED_TEST(MenuBaseTest, TheLowestTouchedIndexWins) {
  TestMenuScreen* screen = this->start();
  this->frames(5);
  this->touchBegin(TestMenuScreen::buttonX(3) + 5, TestMenuScreen::buttonY(3) + 5, 0);
  this->touchBegin(TestMenuScreen::buttonX(1) + 5, TestMenuScreen::buttonY(1) + 5, 1);
  this->frame();
  EXPECT_EQ(screen->m_iSelectIndex, 1);
  EXPECT_EQ(takeHooks(), Strings{"InformationSelect 1"});
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
}

// ---- Return, option and arrows ----

TYPED_TEST(MenuBaseTest, TheReturnButtonBlocksEverythingElseInItsFrame) {
  TestMenuScreen* screen = this->start();
  this->frames(5);
  this->touchBegin(10, 10, 0);   // the return button
  this->touchBegin(440, 10, 1);  // the option button
  this->touchBegin(100, 90, 2);  // button 0
  this->frame();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  EXPECT_EQ(takeHooks(), Strings{});
  EXPECT_TRUE(screen->getMenuButton(0)->IsNormalState());
  this->frames(4);
  EXPECT_EQ(takeHooks(), Strings{});
  // From the fifth frame after it, every frame while it stays decided.
  this->frames(2);
  EXPECT_EQ(takeHooks(), (Strings{"BackState", "BackState"}));
}

TYPED_TEST(MenuBaseTest, TheOptionButtonCallsItsHookOnceAndTheScreenAnimatesInAgain) {
  TestMenuScreen* screen = this->start(1);
  this->frames(5);
  this->tapFrame(450, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(4);
  EXPECT_EQ(takeHooks(), Strings{});
  this->frame();  // the fifth frame after the decision
  EXPECT_EQ(takeHooks(), Strings{"OptionState"});
  EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
  // The start animation plays again from the next frame on.
  this->frame();
  ASSERT_EQ(this->buttonSprites().size(), 4u);
  EXPECT_EQ(this->buttonSprites()[0].x, 38 * this->s());
  this->frames(5);
  EXPECT_EQ(takeHooks(), Strings{});
  ASSERT_EQ(this->glows().size(), 1u);
  EXPECT_EQ(this->glows()[0].x, 240 * this->s()) << "the glow goes to the selected button";
}

template <class Display>
class ArrowsTest : public MenuBaseTest<Display> {
 protected:
  void configure(TestMenuScreen* screen) override { screen->SetSwitchLButton(8, 136); }
};
TYPED_TEST_SUITE(ArrowsTest, Displays);

TYPED_TEST(ArrowsTest, OneArrowAloneIsNeitherTestedNorMoved) {
  TestMenuScreen* screen = this->start();
  this->frames(5);
  this->tapFrame(12, 150);
  this->frames(6);
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(takeHooks(), Strings{});
  EXPECT_EQ(screen->m_pSwitchL->m_iSlideX, 0);
}

TYPED_TEST(ArrowsTest, BothArrowsSwayAndSwitchOnceLeavingTheScreenEnded) {
  TestMenuScreen* screen = this->start();
  screen->SetSwitchRButton(448, 136);
  this->frames(5);
  // The sway of the normal state: 8 units outwards over 7 frames, looping.
  this->frame();
  EXPECT_LT(screen->m_pSwitchL->m_iSlideX, 0);
  EXPECT_GT(screen->m_pSwitchR->m_iSlideX, 0);
  this->tapFrame(452, 150);  // the right arrow, with its touch margin
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(4);
  EXPECT_EQ(takeHooks(), Strings{});
  this->frames(3);
  EXPECT_EQ(takeHooks(), Strings{"SwitchR"});
  EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  EXPECT_TRUE(screen->m_pSwitchR->IsNormalState());
}

template <class Display>
class NoCornerButtonsTest : public MenuBaseTest<Display> {
 protected:
  void configure(TestMenuScreen* screen) override {
    screen->m_bRetEnable = false;
    screen->m_bOptEnable = false;
  }
};
TYPED_TEST_SUITE(NoCornerButtonsTest, Displays);

TYPED_TEST(NoCornerButtonsTest, DisabledCornerButtonsAreNeitherMadeNorDrawnNorTapped) {
  TestMenuScreen* screen = this->start();
  EXPECT_EQ(screen->m_pRetButton, nullptr);
  EXPECT_EQ(screen->m_pOptButton, nullptr);
  this->frames(5);
  this->touchBegin(10, 10, 0);
  this->touchBegin(450, 10, 1);
  this->frames(7);
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(takeHooks(), Strings{});
  for (const Drawn& d : this->drawnFrom(this->screenGraphics(), 1)) {
    EXPECT_FALSE(d.sx == 0 && d.sy == 120) << "a return button was drawn";
    EXPECT_FALSE(d.sx == 400 && d.sy == 264) << "an option button was drawn";
  }
}

// ---- What a frame draws ----

TYPED_TEST(MenuBaseTest, AFrameDrawsTheBackgroundTheWidgetsAndTheirTexts) {
  this->start();
  this->frames(6);
  GraphicsMC* graphics = this->screenGraphics();
  const std::vector<Drawn> all = this->drawn();
  ASSERT_FALSE(all.empty());
  // The background first, opaque, over the whole screen.
  EXPECT_EQ(all[0].textureSerial, TestFixture::serialOf(graphics, 0));
  EXPECT_EQ(all[0].blendMode, kBlendReplace);
  EXPECT_EQ(all[0].w, 480 * this->s());
  EXPECT_EQ(all[0].h, 320 * this->s());
  EXPECT_EQ(all[0].sw, 480.0f);
  // Title plate, information line, option and return buttons, from the sheet.
  struct Expected {
    int x, y, w, h;
    float sx, sy;
  };
  const Expected plates[] = {{144, 0, 192, 48, 96, 120},
                             {0, 288, 480, 32, 0, 480},
                             {432, 0, 48, 48, 400, 264},
                             {0, 0, 48, 48, 0, 120}};
  for (size_t k = 0; k < 4; ++k) {
    ASSERT_LT(k + 1, all.size());
    const Drawn& d = all[k + 1];
    EXPECT_EQ(d.x, plates[k].x * this->s()) << "plate " << k;
    EXPECT_EQ(d.y, plates[k].y * this->s()) << "plate " << k;
    EXPECT_EQ(d.w, plates[k].w * this->s()) << "plate " << k;
    EXPECT_EQ(d.sx, plates[k].sx) << "plate " << k;
    EXPECT_EQ(d.sy, plates[k].sy) << "plate " << k;
  }
  // The texts in the logical screen: the title centred on its plate, the
  // information line from x 6, the labels centred on their buttons.
  const std::vector<uitest::HostText>& texts = this->texts();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "Test title");
  EXPECT_EQ(texts[0].x, 240);
  EXPECT_EQ(texts[0].y, 24);
  EXPECT_EQ(texts[1].text, "Information 0");
  EXPECT_EQ(texts[1].x, 6);
  EXPECT_EQ(texts[1].y, 304);
  EXPECT_EQ(texts[1].horizontal, 3);
  EXPECT_EQ(texts[2].text, "Button 0");
  EXPECT_EQ(texts[2].x, 164);
  EXPECT_EQ(texts[2].y, 104);
  EXPECT_EQ(texts[5].text, "Button 3");
  EXPECT_EQ(texts[5].x, 316);
  EXPECT_EQ(texts[5].y, 160);
}

template <class Display>
class MaskTest : public MenuBaseTest<Display> {
 protected:
  void configure(TestMenuScreen* screen) override {
    screen->m_iMaskAlpha = 255;
    screen->m_iMaskStep = step;
  }
  // The alpha of the frame's mask, or -1 when none was drawn.
  int maskAlpha() {
    int alpha = -1;
    for (const Drawn& d : this->fills()) {
      if (d.w == 480 * this->s() && d.h == 320 * this->s()) alpha = d.alpha();
    }
    return alpha;
  }
  int step = 51;
};
TYPED_TEST_SUITE(MaskTest, Displays);

TYPED_TEST(MaskTest, TheMaskFadesOutOverTheStartAndBackInOverTheEnd) {
  this->start();
  std::vector<int> seen;
  for (int f = 0; f < 6; ++f) {
    this->frame();
    seen.push_back(this->maskAlpha());
  }
  EXPECT_EQ(seen, (std::vector<int>{204, 153, 102, 51, 0, -1}));
  seen.clear();
  this->tapFrame(100, 90);  // decides the preselected button 0
  seen.push_back(this->maskAlpha());
  for (int f = 0; f < 5; ++f) {
    this->frame();
    seen.push_back(this->maskAlpha());
  }
  EXPECT_EQ(seen, (std::vector<int>{51, 102, 153, 204, 255, 255}));
  const Drawn mask = this->fills().back();
  EXPECT_EQ(mask.blendMode, kBlendAlpha);
  EXPECT_EQ(mask.color & 0xffffffu, 0u) << "black";
}

TYPED_TEST(MaskTest, ASmallerStepLeavesTheMaskUntilTheNormalStateAndRisesFromThere) {
  this->step = 25;
  this->start();
  std::vector<int> seen;
  for (int f = 0; f < 6; ++f) {
    this->frame();
    seen.push_back(this->maskAlpha());
  }
  EXPECT_EQ(seen, (std::vector<int>{230, 205, 180, 155, 130, -1}));
  this->tapFrame(100, 90);
  EXPECT_EQ(this->maskAlpha(), 155);
  this->frame();
  EXPECT_EQ(this->maskAlpha(), 180);
}

// ---- Selection outside the buttons (a menu made with an index it lacks) ----

TYPED_TEST(MenuBaseTest, AnIndexWithoutAButtonSelectsNothingAndGlowsNothing) {
  for (int selected : {4, 6, -1}) {
    TestMenuScreen* screen = this->start(selected);
    this->frames(7);
    EXPECT_EQ(this->glows().size(), 0u) << "selected " << selected;
    EXPECT_EQ(takeHooks(), Strings{}) << "selected " << selected;
    EXPECT_EQ(screen->m_pInformation, nullptr) << "selected " << selected;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(screen->getMenuButton(i)->IsNormalState());
    // The first tap selects as usual.
    this->tapFrame(TestMenuScreen::buttonX(2) + 5, TestMenuScreen::buttonY(2) + 5);
    EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
    EXPECT_EQ(takeHooks(), Strings{"InformationSelect 2"});
  }
}

// ---- Menu sounds ----

TEST_F(MenuTest, TheMenuSoundsAreLoadedOncePerProcessWithFlagOne) {
  push((new TestMenuScreen(0, 1))->initialize());
  const Strings expected = {
      "readSound(7, iphone_sk_s001, 4, 1)",  "readSound(8, iphone_sk_s003, 4, 1)",
      "readSound(9, iphone_sk_s008, 4, 1)",  "readSound(10, iphone_sk_s009, 4, 1)",
      "readSound(11, iphone_sk_s007, 4, 1)", "readSound(12, iphone_sk_s011, 4, 1)",
      "readSound(13, iphone_sk_s012, 4, 1)", "readSound(14, iphone_sk_s010, 4, 1)",
      "readSound(15, iphone_sk_s006, 4, 1)", "readSound(16, iphone_sk_s005, 4, 1)",
      "readSound(17, iphone_sk_s195, 4, 1)", "readSound(21, iphone_sk_s190, 4, 1)",
      "readSound(22, iphone_sk_s191, 4, 1)", "readSound(23, iphone_sk_s192, 4, 1)",
      "readSound(0, iphone_sk_b04, 4, 1)",
  };
  EXPECT_EQ(sound().take(), expected);
  EXPECT_TRUE(PlayerDataManager::m_bReadSE);
  // A second screen, and the same screen initialised again, load nothing.
  TestMenuScreen other(0, 1);
  other.initialize();
  static_cast<TestMenuScreen*>(current())->initialize();
  EXPECT_EQ(sound().take(), Strings{});
}

TEST_F(MenuTest, MenuMusicIsLoadedWithFlagZeroAndNeverRestartedWhilePlaying) {
  TestMenuScreen* screen = push((new TestMenuScreen(0, 1))->initialize());
  sound().take();
  screen->playMenuBGM(MENU_SOUND_MUSIC_MENU, true);
  EXPECT_EQ(sound().take(), (Strings{"readSound(1, iphone_sk_b01, 4, 0)", "playBGM(1, 1)"}));
  EXPECT_EQ(PlayerDataManager::m_iPlayingSound, 1);
  screen->playMenuBGM(MENU_SOUND_MUSIC_MENU, true);
  EXPECT_EQ(sound().take(), Strings{});
  screen->playMenuBGM(MENU_SOUND_MUSIC_SHOP, false);
  EXPECT_EQ(sound().take(), (Strings{"readSound(3, iphone_sk_b23, 4, 0)", "playBGM(3, 0)"}));
  screen->stopMenuBGM();
  EXPECT_EQ(PlayerDataManager::m_iPlayingSound, -1);
  screen->playMenuBGM(MENU_SOUND_MUSIC_SHOP, false);
  EXPECT_EQ(sound().take(),
            (Strings{"stopBGM()", "readSound(3, iphone_sk_b23, 4, 0)", "playBGM(3, 0)"}));
  // The base's own set (nothing in the game calls it): effects 7 to 17 with flag 0.
  screen->initSound();
  const Strings loaded = sound().take();
  ASSERT_EQ(loaded.size(), 11u);
  EXPECT_EQ(loaded.front(), "readSound(7, iphone_sk_s001, 4, 0)");
  EXPECT_EQ(loaded.back(), "readSound(17, iphone_sk_s195, 4, 0)");
}

}  // namespace
}  // namespace menutest
