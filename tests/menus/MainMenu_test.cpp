// The main menu through the host's entries: its buttons by edition, its
// banner and header, its decisions (the hunter's log opens its guild card;
// the routes to screens not built yet stay where they are), the book, the
// return to the title and the round trip through the options overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMenuOptions.h"
#include "menus/StateMissionSelect.h"
#include "side/StateReplay.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tests/menus/TestScreens.h"
#include "town/StateHuntLogGuildCard.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

// Opens the main menu at a chosen edition, steps it, taps its buttons at their places on the
// screen and checks the draws, texts and sounds and the screen that follows. The menu needs its
// first five frames to open, so the tests run one more before they tap. A tap on an unselected
// menu button selects it and a second one decides; the return, replay and book buttons decide at
// once. A decision takes effect on the fifth frame after the tap, which is why many tests check
// after four frames and again after one more.
template <class Display>
class MainMenuTest : public Display {
 protected:
  StateMainMenu* start(int edition, int selected = 0) {
    // Set before the menu is made, since the edition decides which buttons it has.
    PlayerDataManager::m_iVersion = edition;
    menu = this->push((new StateMainMenu(selected))->initialize());
    // Drops the sounds of the set-up, so a test's first take holds what its own steps caused.
    this->sound().take();
    this->frames(5);
    return menu;
  }
  int s() { return this->scale(); }
  bool drewCell(int slot, float sx, float sy, Drawn* found = nullptr) {
    // Reads the textures of the fixture's menu, so a test that makes its menu without start() must
    // store it in the member first.
    return this->drewCellOf(menu->getGraphicsMC(), slot, sx, sy, found);
  }
  static std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }
  // A tap on menu button i (two a row from 88, 80; 56 apart).
  void tapButton(int i) { this->tapFrame((i % 2 == 0 ? 88 : 240) + 20, 80 + 56 * (i / 2) + 20); }

  // Filled by start() or by the test itself, and null until then.
  StateMainMenu* menu = nullptr;
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
TYPED_TEST_SUITE(MainMenuTest, Displays);

TYPED_TEST(MainMenuTest, TheEditionDecidesTheReplayAndBookButtons) {
  struct Case {
    int edition;
    bool replay, book;
  };
  // The replay button comes with edition 3 and the book with edition 4; 2 and 3 stand on either
  // side of the first limit, 3 and 4 of the second.
  const Case cases[] = {{1, false, false}, {2, false, false}, {3, true, false}, {4, true, true}};
  for (const Case& c : cases) {
    PlayerDataManager::m_iVersion = c.edition;
    StateMainMenu* menu = new StateMainMenu(0);
    // The first case finds no screen and pushes its menu; the later ones replace the menu of the
    // case before.
    if (this->current() == nullptr) {
      this->push(menu->initialize());
    } else {
      this->replaceWith(menu->initialize());
    }
    // The local variable hides the member, which drewCell() needs.
    this->menu = menu;
    this->frames(6);
    Drawn d{};
    // The cell is looked up in both cases, but d holds a draw only if it was found, so the
    // position is checked under the same condition.
    EXPECT_EQ(this->drewCell(1, 449, 393, &d), c.replay) << "edition " << c.edition;
    if (c.replay) {
      EXPECT_EQ(d.x, 440 * this->s());
      EXPECT_EQ(d.y, 10 * this->s());
      EXPECT_EQ(d.w, 30 * this->s());
    }
    EXPECT_EQ(this->drewCell(1, 400, 264, &d), c.book) << "edition " << c.edition;
    if (c.book) {
      EXPECT_EQ(d.x, 0);
      EXPECT_EQ(d.y, 240 * this->s());
    }
    EXPECT_EQ(menu->m_pOptButton, nullptr) << "never an option button";
  }
}

TYPED_TEST(MainMenuTest, FourButtonsABannerAndAHeaderByLanguage) {
  StateMainMenu* menu = this->start(3);
  this->frame();
  EXPECT_EQ(this->textStrings(), (Strings{"Go hunting by yourself.", "Solo Hunt", "Hunter's Log",
                                          "Options", "Training"}));
  const std::vector<uitest::HostText>& texts = this->texts();
  // Text 0 is the information line, so text i belongs to button i - 1. Text 2 is button 1: 240 +
  // 152 / 2 = 316. Text 4 is button 3: 136 + 48 / 2 = 160. Host texts are not multiplied by the
  // scale.
  EXPECT_EQ(texts[2].x, 316);  // centred on (240, 80, 152, 48)
  EXPECT_EQ(texts[4].y, 160);  // centred on (240, 136, 152, 48)
  Drawn d{};
  ASSERT_TRUE(this->drewCell(2, 0, 320, &d)) << "the banner";
  EXPECT_EQ(d.w, 480 * this->s());
  EXPECT_EQ(d.h, 80 * this->s());
  // English (and Japanese) draw the narrow header.
  ASSERT_TRUE(this->drewCell(3, 240, 112, &d));
  EXPECT_EQ(d.x, 144 * this->s());
  EXPECT_EQ(d.y, 7 * this->s());
  ASSERT_TRUE(this->drewCell(3, 96, 0, &d));
  EXPECT_EQ(d.x, 240 * this->s());
  EXPECT_EQ(d.w, 120 * this->s());
  // Button 3 is in the second row: 80 + 56 * (3 / 2) = 136 with whole-number division.
  EXPECT_EQ(menu->getMenuButton(3)->m_iDrawY, 136);
}

TEST_F(MenuTest, InFrenchTheHeaderIsTheWideOne) {
  OptionData::getInstance()->setLanguage(LANGUAGE_FR);
  StateMainMenu* menu = push((new StateMainMenu(0))->initialize());
  // Against the narrow header both pieces start 30 further left (144 to 114, 240 to 210), and the
  // second is 160 wide instead of 120.
  EXPECT_EQ(menu->m_pHeader1->m_iDrawX, 114);
  EXPECT_EQ(menu->m_pHeader1->m_iClipX, 0);
  EXPECT_EQ(menu->m_pHeader2->m_iDrawX, 210);
  EXPECT_EQ(menu->m_pHeader2->m_iDrawW, 160);
}

TYPED_TEST(MainMenuTest, TheOptionButtonsPlaceTakesNoTap) {
  // Edition 1 has no replay button, which would otherwise cover this point.
  this->start(1);
  this->frame();
  this->tapFrame(440, 10);
  // One frame more than a decision needs to change the screen, so a late change would be noticed
  // too.
  this->frames(6);
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(this->current(), this->menu);
}

TYPED_TEST(MainMenuTest, SoloHuntOpensTheQuestListForOnePlayer) {
  StateMainMenu* menu = this->start(4);
  // Values that the decision must overwrite: 7 becomes 1 in both fields, and the tutorial flag is
  // cleared.
  PlayerDataManager::m_iBattleMode = 7;
  PlayerDataManager::m_iBattlePlayerNum = 7;
  PlayerDataManager::m_bTutorialFlag = true;
  this->frame();  // normal state
  // If another button is selected, the first tap only selects this one; if it is selected already,
  // the single tap below decides.
  if (menu->m_iSelectIndex != 0) this->tapButton(0);
  this->tapButton(0);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateMissionSelect*>(this->current()), nullptr);
  EXPECT_EQ(PlayerDataManager::m_iBattleMode, 1);
  EXPECT_EQ(PlayerDataManager::m_iBattlePlayerNum, 1);
  EXPECT_FALSE(PlayerDataManager::m_bTutorialFlag);
}

TYPED_TEST(MainMenuTest, TheHuntersLogOpensOnTheGuildCard) {
  StateMainMenu* menu = this->start(3);
  this->frame();
  this->tapButton(1);
  this->tapButton(1);
  // Sound 8 is the selecting tap and sound 9 the deciding one.
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(9, 0)"}));
  this->frames(4);
  EXPECT_EQ(this->current(), menu);
  this->frame();
  auto* card = dynamic_cast<StateHuntLogGuildCard*>(this->current());
  ASSERT_NE(card, nullptr);
  // Made and initialised: its card window and page arrows are there.
  EXPECT_NE(card->m_pGuildCard, nullptr);
  EXPECT_NE(card->m_pSwitchR, nullptr);
}

TYPED_TEST(MainMenuTest, TheReturnButtonLeadsToTheTitle) {
  // Made with button 2 selected, which makes no difference to the return button: one tap is
  // enough.
  this->start(3, 2);
  this->frame();
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(4);
  EXPECT_EQ(this->current(), this->menu);
  this->frame();
  EXPECT_EQ(this->current()->getClassID(), 5);
}

TYPED_TEST(MainMenuTest, TheReplayButtonOpensTheReplayList) {
  StateMainMenu* menu = this->start(3);
  this->frame();
  // The middle of the replay button, which starts at (440, 10) and is 30 wide.
  this->tapFrame(455, 25);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(4);
  EXPECT_EQ(this->current(), menu);
  this->frame();
  ASSERT_EQ(this->current()->getClassID(), 19);
  EXPECT_EQ(dynamic_cast<StateReplay*>(this->current())->m_iMode, StateReplay::REPLAY_MODE_BROWSE);
}

TYPED_TEST(MainMenuTest, WhileTheBookIsOpenTheMusicStaysStopped) {
  StateMainMenu* menu = this->start(4);
  // Music has to be playing first, so that opening the book has something to stop.
  menu->playMenuBGM(MENU_SOUND_MUSIC_MENU, true);
  this->sound().take();
  this->frame();
  this->tapFrame(20, 260);  // the book button
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(5);
  EXPECT_TRUE(menu->m_bBookOpen);
  EXPECT_EQ(PlayerDataManager::m_iPlayingSound, -1);
  // Just one stop in five frames: the book opens on the fifth, and from then on each frame adds
  // another.
  EXPECT_EQ(this->sound().take(), (Strings{"stopBGM()"}));
  // The host's book never reports itself closed here: stopped every frame.
  this->frames(2);
  EXPECT_EQ(this->sound().take(), (Strings{"stopBGM()", "stopBGM()"}));
}

TYPED_TEST(MainMenuTest, MadeWithAnIndexWithoutAButtonTheMenuShowsNoInformation) {
  // The menu's buttons are 0 to 3, so neither index selects one.
  for (int selected : {4, 6}) {
    StateMainMenu* menu = new StateMainMenu(selected);
    if (this->current() == nullptr) {
      this->push(menu->initialize());
    } else {
      this->replaceWith(menu->initialize());
    }
    this->menu = menu;
    this->frames(7);
    EXPECT_EQ(menu->m_pInformation, nullptr) << selected;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(menu->getMenuButton(i)->IsNormalState()) << selected;
    Strings shown = this->textStrings();
    // The information line, which comes first on other menus, is absent and the labels move up to
    // the front.
    EXPECT_EQ(shown, (Strings{"Solo Hunt", "Hunter's Log", "Options", "Training"})) << selected;
  }
}

TYPED_TEST(MainMenuTest, TheOptionsReturnToAMenuRebuiltInTheirLanguageWithItsMusicPlaying) {
  StateMainMenu* menu = this->start(3);
  menu->playMenuBGM(MENU_SOUND_MUSIC_MENU, true);
  this->sound().take();
  this->frame();
  this->tapButton(2);
  this->tapButton(2);
  this->frames(5);
  ASSERT_NE(this->current(), menu);
  auto* options = dynamic_cast<StateMenuOptions*>(this->current());
  ASSERT_NE(options, nullptr);
  // The menu is protected while the options are in front of it. The same object has to come back,
  // as the pointer comparison further down requires.
  EXPECT_TRUE(menu->isProtect());
  EXPECT_EQ(options->m_pParent, menu);
  // In the options: the language window, Japanese (its first tap decides).
  this->frames(5);
  this->tapFrame(140 + 20, 72 + 40 + 10);  // select the language button
  this->tapFrame(140 + 20, 72 + 40 + 10);  // and open the window
  this->frames(5);
  this->tapFrame(76 + 20, 136 + 20);
  this->frames(5);
  ASSERT_EQ(OptionData::getInstance()->getLanguage(), LANGUAGE_JP);
  // Back: the menu is rebuilt in Japanese and becomes current again.
  this->tapFrame(20, 20);
  this->frames(5);
  ASSERT_EQ(this->current(), menu);
  EXPECT_FALSE(menu->isProtect());
  EXPECT_EQ(menu->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
  // The menu was first made with button 0 selected; on the return it is the options button.
  EXPECT_TRUE(menu->getMenuButton(2)->IsSelectState());
  this->frames(6);
  // In drawing order: the information line, then the labels of buttons 0 to 3. The texts are
  // looked up after the change, so they are in the new language.
  const Strings expected = {TestFixture::text(811), TestFixture::text(801), TestFixture::text(804),
                            TestFixture::text(805), TestFixture::text(803)};
  EXPECT_EQ(this->textStrings(), expected);
  EXPECT_EQ(expected[1], "ソロハント") << "the labels are Japanese";
  // The music was never started again.
  const Strings sounds = this->sound().take();
  // The list reaches back to the take before the first tap, so it covers the whole round trip. The
  // comparison looks at the start of each entry, so a music start counts whatever its arguments.
  EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                          [](const std::string& c) { return c.rfind("playBGM", 0) == 0; }),
            0);
}

}  // namespace
}  // namespace menutest
