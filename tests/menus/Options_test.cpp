// The options overlays through the host's entries: the three variants'
// buttons from one slot table, the volume step and its once-only music
// restart, the language window, the reset, the leaving buttons in order,
// the hand-back and "option.bbf" on every close.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "menus/IPauseMenuParent.h"
#include "menus/StateBattleOptions.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMenuOptions.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateReplayOptions.h"
#include "side/StateReplay.h"
#include "tests/data/BbfBytes.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tests/menus/TestScreens.h"
#include "town/StatePlayInfo.h"
#include "town/StateTrainingSelect.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

// A hunt under the pause menus: it answers their calls into the log.
class TestHunt : public IStateBase, public IPauseMenuParent {
 public:
  // The log line is the tests' evidence of ownership: it shows in which frame a screen change
  // destroys the hunt, or, when it is absent, that the hunt outlived the menu over it.
  ~TestHunt() override { logHook("hunt deleted"); }
  int getClassID() override { return 1; }
  void onStateChange(IGameState*) override {}
  void run() override {}
  void draw() override {}
  void initSound() override {}
  void closePauseMenu() override { logHook("closePauseMenu"); }
  void pauseHunt() override { logHook("pauseHunt"); }
  void markSoundSuspended() override { logHook("markSoundSuspended"); }
};

// Looked up at the moment of the call, so the same id gives English before a language change and
// Japanese after it. A test comparing with a changed screen must call this after the change.
std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }

// Display is the fixture for one display size. As it is a dependent base, its members have to be
// reached through this->, and a member template such as openOverHunt through this->template in the
// tests.
template <class Display>
class OptionsTest : public Display {
 protected:
  // The main menu and its options over it, both past their start frames.
  StateMenuOptions* openMenuOptions() {
    // The menu has to run as the application's first state before the options can take over from
    // it, because replaceWith sets the next state on whichever screen is current.
    menu = this->push((new StateMainMenu(2))->initialize());
    this->frames(6);
    auto* options = this->replaceWith(new StateMenuOptions(menu, 0));
    this->frames(5);
    // Opening a screen logs and plays things too. Dropping both records here lets a test compare
    // whole lists against just what its own taps cause.
    takeHooks();
    this->sound().take();
    return options;
  }
  // Options is a pause-menu variant built from its parent hunt and 0. The hunt stays in the member
  // so that tests can compare it with the current screen; after a route that deletes the hunt,
  // that pointer must not be followed.
  template <class Options>
  Options* openOverHunt() {
    hunt = this->push(new TestHunt());
    this->frame();
    auto* options = this->replaceWith(new Options(hunt, 0));
    this->frames(5);
    takeHooks();
    this->sound().take();
    return options;
  }
  // Return during a replay and Delete Replay: the hunt ends (saved, the music
  // stopped, the hunt deleted) and the replay list opens in browse mode; the
  // slot played is emptied only by Delete Replay.
  void leaveTheReplay(int button, bool slotKept) {
    // The load comes before the flags because it assigns player data itself and would undo values
    // set earlier. It also provides the progress record that leaving then writes.
    PlayerDataManager::load();
    PlayerDataManager::m_bReplay = true;
    PlayerDataManager::m_iReplayDataIndex = 4;
    // Slot 4 is the one being played, slot 5 a neighbour. With both filled, the checks below can
    // tell emptying the played slot from emptying others.
    PlayerDataManager::setReplaySave(4, true);
    PlayerDataManager::setReplaySave(5, true);
    this->template openOverHunt<StateReplayOptions>();
    // The first tap selects the button and the second decides it. Selection and decision happen in
    // the frame of the press, before the finger is lifted.
    this->tapButton(button);
    this->tapButton(button);
    // A decided button acts only when the menu has animated out: four frames after the deciding
    // tap nothing has happened yet, and the fifth makes the switch.
    this->frames(4);
    EXPECT_EQ(takeHooks(), Strings{});
    // Drops the sounds of the two taps, so that the list taken below starts with the frame of the
    // switch and its first entry can be checked.
    this->sound().take();
    this->frame();
    EXPECT_EQ(takeHooks(), Strings{"hunt deleted"});
    // Fatal, since the next line follows the result of the cast without a null check.
    ASSERT_EQ(this->current()->getClassID(), 19);
    EXPECT_EQ(dynamic_cast<StateReplay*>(this->current())->m_iMode,
              StateReplay::REPLAY_MODE_BROWSE);
    EXPECT_EQ(PlayerDataManager::getReplaySave(4), slotKept);
    EXPECT_TRUE(PlayerDataManager::getReplaySave(5));
    EXPECT_TRUE(this->progressSaved());
    EXPECT_FALSE(this->optionFile().empty());
    // The music stopped, then the list's started.
    const Strings sounds = this->sound().take();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds.front(), "stopBGM()");
    EXPECT_EQ(sounds.back(), "playBGM(1, 1)");
    // The flag is static and outlives this fixture. Left set, it would change the return button's
    // text and route in tests run later in the same process.
    PlayerDataManager::m_bReplay = false;
  }
  // A tap on options button i.
  void tapButton(int i) { this->tapFrame(160, 72 + 40 * i + 16); }
  // A logical point near the top left, on the back button; the touch helpers double it on the
  // larger display.
  void tapReturn() { this->tapFrame(20, 20); }
  // Return from the pause menu of a hunt: the progress saved, the hunt
  // deleted with the menu, and the screen that follows.
  IGameState* returnFromHunt(bool extraMode) {
    // As in the replay case, loading first keeps the flags below from being overwritten. The three
    // flags and the mode together choose the screen that follows.
    PlayerDataManager::load();
    PlayerDataManager::m_bFinishFirstTutorial = true;
    PlayerDataManager::m_bTutorialFlag = false;
    PlayerDataManager::m_bExtraMode = extraMode;
    PlayerDataManager::m_iBattleMode = 1;
    openOverHunt<StateBattleOptions>();
    // Button 2 is the return button of the battle variant. Buttons are counted by slot, so the
    // value shown beside Volume does not shift the number.
    tapButton(2);
    tapButton(2);
    // Four frames of closing and the fifth that leaves, so the caller receives the screen that
    // follows and no longer the menu.
    this->frames(5);
    EXPECT_TRUE(progressSaved());
    return this->current();
  }
  // A missing file reads as an empty vector, so empty means not written yet. The save folder is
  // made anew for each test, so bytes found here come from the running test.
  std::vector<uint8_t> optionFile() {
    std::ifstream in(this->saveFolder() + "option.bbf", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  // Tests for existence alone; what was written is not looked at.
  bool progressSaved() { return std::ifstream(this->saveFolder() + "playerData.bbf").good(); }
  // The labels and value labels of the buttons in the last frame.
  Strings buttonTexts() {
    Strings out;
    // The box takes in the button column and leaves out the title and the information line. Text
    // positions are logical on both displays: labels stand at x 146 and values at x 332, and
    // button i has its text at y 88 + 40i, so Language, button 1, is at 128. The result keeps
    // drawing order, a label before its value.
    for (const uitest::HostText& t : this->texts()) {
      if (t.x >= 140 && t.x <= 340 && t.y >= 72 && t.y < 288) out.push_back(t.text);
    }
    return out;
  }

  // Neither pointer owns its screen. At the end the application deletes the current state and, if
  // that is an options screen, its parent as well.
  StateMainMenu* menu = nullptr;
  TestHunt* hunt = nullptr;
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
// Runs each typed test at 480 x 320 and again at 960 x 640. The expected positions are the same
// for both, as taps and texts use logical coordinates.
TYPED_TEST_SUITE(OptionsTest, Displays);

// ---- One slot table, three variants ----

TYPED_TEST(OptionsTest, TheMainMenusOptionsShowVolumeLanguageAndDefault) {
  StateMenuOptions* options = this->openMenuOptions();
  this->frame();
  // Volume is shown in quarter steps, so the initial 0.5 reads as "2". The values are texts of
  // their own and follow their labels in the list.
  EXPECT_EQ(this->buttonTexts(), (Strings{"Volume", "2", "Language", "English", "Default"}));
  const std::vector<uitest::HostText>& texts = this->texts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Options");
  EXPECT_EQ(texts[1].text, text(818));
  // A label 6 units in, a value label 16 units from the right edge.
  for (const uitest::HostText& t : texts) {
    // The numbers follow from the slot table: button 1 starts at y 112 and its text lies 16 lower,
    // at 128. A label at 146 puts the left edge at 140, and a value at 332 puts the right edge at
    // 348.
    if (t.text == "Language") {
      EXPECT_EQ(t.x, 146);
      EXPECT_EQ(t.y, 128);
      EXPECT_EQ(t.size, 14);
    }
    if (t.text == "English") {
      EXPECT_EQ(t.x, 332);
    }
  }
  EXPECT_EQ(options->m_iRotateSlot, -1) << "orientation hidden";
  EXPECT_EQ(options->m_pOptButton, nullptr);
  EXPECT_NE(options->m_pRetButton, nullptr);
  // The protection keeps the covered menu from being deleted when the options replace it as the
  // current state.
  EXPECT_TRUE(this->menu->isProtect());
}

TYPED_TEST(OptionsTest, ThePauseMenusShowTheirButtons) {
  this->template openOverHunt<StateBattleOptions>();
  this->frame();
  // This order gives the indices tapped in the tests below: 0 Volume, 1 Controls, 2 the return to
  // the quests, 3 Pause.
  EXPECT_EQ(this->buttonTexts(),
            (Strings{"Volume", "2", "Controls", "Back to Quest Select", "Pause"}));
  EXPECT_TRUE(this->hunt->isProtect());
}

TEST_F(MenuTest, TheReplaysPauseMenuShowsItsButtons) {
  TestHunt* hunt = push(new TestHunt());
  frame();
  replaceWith(new StateReplayOptions(hunt, 0));
  frames(6);
  Strings labels;
  // Filtering on the labels' x drops the volume's value at 332, which leaves one string per
  // button. Their order shows that Delete Replay is button 2 and the return button 3, the indices
  // used by the replay tests.
  for (const uitest::HostText& t : texts()) {
    if (t.x == 146) labels.push_back(t.text);
  }
  EXPECT_EQ(labels, (Strings{"Volume", "Play Again", "Delete Replay", "Back to Quest Select"}));
}

TEST_F(MenuTest, TheReturnButtonsTextsFollowTheSituation) {
  struct Case {
    bool replay, tutorial;
    int category;
    bool firstTutorialDone;
    int label, information;
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      {false, false, 0, true,  841,  847, "a quest"},
      {true,  false, 0, true, 1686, 1689, "a replay"},
      {false, true,  5, true,  842,  848, "a weapon practice"},
      {false, true,  0, true,  840,  846, "the tutorial quest"},
      {true,  false, 0, false, 840,  846, "before the first tutorial, over everything"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The texts are computed from static player data alone, so no screen is opened. The last row
    // repeats the replay row with the first tutorial unfinished and gets 840 in place of 1686,
    // which shows that this flag is looked at before the replay flag.
    PlayerDataManager::m_bReplay = c.replay;
    PlayerDataManager::m_bTutorialFlag = c.tutorial;
    PlayerDataManager::m_iTrainingCategory = c.category;
    PlayerDataManager::m_bFinishFirstTutorial = c.firstTutorialDone;
    EXPECT_EQ(StateOptions::labelTextOf(StateOptions::OPTION_RETURN_TITLE), c.label) << c.why;
    EXPECT_EQ(StateOptions::informationTextOf(StateOptions::OPTION_RETURN_TITLE), c.information)
        << c.why;
  }
  // These flags are static and would otherwise carry over into later tests; the first-tutorial
  // flag, which the last row leaves false, is set again by SetUp.
  PlayerDataManager::m_bReplay = false;
  PlayerDataManager::m_bTutorialFlag = false;
}

// ---- Volume ----

TYPED_TEST(OptionsTest, TheVolumeStepsByAQuarterAndWrapsToZero) {
  StateMenuOptions* options = this->openMenuOptions();
  // Button 0 is preselected: the first tap decides and steps (the decide
  // sound only, from the step).
  this->tapButton(0);
  // 0.5 + 0.25 = 0.75. No select sound 8 comes first, because the button was selected already.
  EXPECT_EQ(this->sound().take(), (Strings{"setMasterVolume(0.75)", "playSE(9, 0)"}));
  // Exact comparison is sound here: multiples of a quarter have exact binary representations.
  EXPECT_EQ(OptionData::getInstance()->getSoundVolume(), 0.75f);
  this->frame();
  EXPECT_EQ(this->buttonTexts()[1], "3");
  // From 0.75 the next step would be 1.0, but it wraps to 0 instead. Full volume is therefore not
  // reachable by tapping.
  const float steps[] = {0.0f, 0.25f, 0.5f};
  const char* labels[] = {"0", "1", "2"};
  for (int k = 0; k < 3; ++k) {
    this->tapButton(0);
    this->frame();
    EXPECT_EQ(OptionData::getInstance()->getSoundVolume(), steps[k]);
    EXPECT_EQ(this->buttonTexts()[1], labels[k]);
  }
  // The button keeps its decided state and the screen does not start to close, which is why a
  // single tap suffices for each further step.
  EXPECT_TRUE(options->getMenuButton(0)->IsDecideState());
  EXPECT_EQ(options->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  // A stored volume of 1.0 shows as "0".
  options->setVolumeParam(1.0f);
  this->frame();
  EXPECT_EQ(this->buttonTexts()[1], "0");
}

TYPED_TEST(OptionsTest, AVolumeButtonNotSelectedTakesTwoTaps) {
  this->openMenuOptions();
  this->tapButton(1);  // the language button takes the selection
  this->tapButton(0);
  // Two select sounds: one for moving to the language button, one for moving back. The volume is
  // still 0.5, so selecting alone does not step it.
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(8, 0)"}));
  EXPECT_EQ(OptionData::getInstance()->getSoundVolume(), 0.5f);
  this->tapButton(0);
  EXPECT_EQ(this->sound().take(), (Strings{"setMasterVolume(0.75)", "playSE(9, 0)"}));
}

TEST_F(MenuTest, OpenedAtZeroTheMusicRestartsOnceAndOnceMoreWhenRaised) {
  // Has to be set before the options open, because whether the screen started at zero decides
  // about the restarts.
  OptionData::getInstance()->setSoundVolume(0.0f);
  // Gives the sound manager a current track to report, the one the restart is expected to play
  // again.
  sound().nowBgm = 1;
  StateMainMenu* menu = push((new StateMainMenu(2))->initialize());
  frames(6);
  sound().take();
  replaceWith(new StateMenuOptions(menu, 0));
  // Checked before any further frame: the hand-over's single draw is enough to bring about the
  // restart.
  EXPECT_EQ(sound().take(), (Strings{"setMasterVolume(0)", "stopBGM()", "playBGM(1, 1)"}));
  frames(5);
  const Strings restart = {"stopBGM()", "playBGM(1, 1)"};
  tapFrame(160, 88);  // 0.25: raised from 0 on a screen opened at 0
  // The volume is set before the music is stopped and started, so the track begins at the audible
  // level; the decide sound comes last.
  EXPECT_EQ(sound().take(),
            (Strings{"setMasterVolume(0.25)", "stopBGM()", "playBGM(1, 1)", "playSE(9, 0)"}));
  // Through 0 and up again: no more restarts.
  for (const char* volume : {"0.5", "0.75", "0", "0.25"}) {
    tapFrame(160, 88);
    EXPECT_EQ(sound().take(),
              (Strings{std::string("setMasterVolume(") + volume + ")", "playSE(9, 0)"}));
  }
}

// ---- The language window ----

TYPED_TEST(OptionsTest, TheLanguageWindowCoversTheButtonsAndSetsTheLanguageEverywhere) {
  StateMenuOptions* options = this->openMenuOptions();
  this->tapButton(1);
  this->tapButton(1);
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(9, 0)"}));
  // Fatal, because the taps that follow would reach the buttons underneath if the window were not
  // open.
  ASSERT_TRUE(options->isLanguageWindowOpen());
  // While it opens and while it is open, nothing under it takes a tap.
  this->tapButton(0);
  this->tapReturn();
  this->frames(3);
  // The empty list covers the return button too, which would have played its own sound. The two
  // taps and three frames also bring the window's opening to its end, as checked below.
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(OptionData::getInstance()->getSoundVolume(), 0.5f);
  EXPECT_TRUE(options->m_pLanguageDialog->IsDlgAnimationNormal());
  EXPECT_TRUE(options->getMenuButton(1)->IsSelectState());
  // The labels hidden, a black veil of 128 and the window over them.
  const Strings underneath = this->textStrings();
  for (const char* label : {"Volume", "2", "Language", "English", "Default"}) {
    EXPECT_EQ(std::count(underneath.begin(), underneath.end(), label),
              label == std::string("English") ? 1 : 0)
        << label << " (English: the window's own button)";
  }
  bool veiled = false;
  for (const Drawn& d : this->fills()) {
    // Recorded rectangles are in display pixels, unlike texts, so the full width is 480 or 960.
    // The mask drops the alpha and leaves the colour, zero for black.
    if (d.w == 480 * this->scale() && d.alpha() == 128 && (d.color & 0xffffffu) == 0) veiled = true;
  }
  EXPECT_TRUE(veiled);
  Strings windowLabels = this->textStrings();
  EXPECT_NE(std::find(windowLabels.begin(), windowLabels.end(), "日本語"), windowLabels.end());
  // Japanese: every button is selected on opening, so one tap decides; the
  // window closes on the fifth frame counted from it.
  this->tapFrame(96, 156);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(3);
  EXPECT_TRUE(options->isLanguageWindowOpen());
  this->frame();
  EXPECT_FALSE(options->isLanguageWindowOpen());
  EXPECT_EQ(OptionData::getInstance()->getLanguage(), LANGUAGE_JP);
  this->frame();
  const Strings shown = this->textStrings();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], "オプション");
  // Information texts go with the option and not with the slot: 818 for Volume, 819 for Language,
  // but 822 for Default in slot 2.
  EXPECT_EQ(shown[1], text(819)) << "the language button's information, in Japanese";
  EXPECT_EQ(this->buttonTexts(), (Strings{"音量", "2", "言語", "日本語", "初期設定に戻す"}));
  // The menu under it has its labels in Japanese already.
  EXPECT_EQ(this->menu->getMenuButton(0)->m_sString, String("ソロハント"));
}

TEST_F(MenuTest, FromTheFourthEditionTheWindowOffersEveryLanguage) {
  // Must come before the screens are made: the options build their language dialog, with the
  // layout for this version, before anyone opens it.
  PlayerDataManager::m_iVersion = 4;
  StateMainMenu* menu = push((new StateMainMenu(2))->initialize());
  frames(6);
  StateMenuOptions* options = replaceWith(new StateMenuOptions(menu, 0));
  // Two columns 176 apart and three rows 48 apart, filled row by row. Button 3 is the right one of
  // the second row, at (252, 136).
  const int expected[6][2] = {{76, 88}, {252, 88}, {76, 136}, {252, 136}, {76, 184}, {252, 184}};
  for (int i = 0; i < 6; ++i) {
    NormalButton* button = options->m_pLanguageDialog->getDialogButton(
        static_cast<SelectLanguageDialog::eLanguageDialogButton>(i));
    EXPECT_EQ(button->m_iDrawX, expected[i][0]) << i;
    EXPECT_EQ(button->m_iDrawY, expected[i][1]) << i;
  }
  // The value label names a language as its button does.
  for (int language = 0; language < 6; ++language) {
    options->setLanguageParam(language);
    EXPECT_EQ(options->getMenuButton(1)->m_sStringPower,
              DataBaseManager::getStringData(SelectLanguageDialog::languageNameTextId(language)));
  }
}

// ---- Default and Back ----

TYPED_TEST(OptionsTest, DefaultResetsVolumeLanguageAndRotationAndRebuildsTheTexts) {
  // The options open on values that differ from the defaults, so that each check after the reset
  // sees a change. The language differs as well, since SetUp chose English.
  OptionData::getInstance()->setSoundVolume(0.75f);
  OptionData::getInstance()->setDisplayRotate(IApplicationManager::eDisplayRotate_3);
  StateMenuOptions* options = this->openMenuOptions();
  this->tapButton(2);
  this->tapButton(2);
  // The reset's volume, its sound, and the volume again as the texts are
  // rebuilt.
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "setMasterVolume(0.5)", "playSE(9, 0)",
                                           "setMasterVolume(0.5)"}));
  OptionData* data = OptionData::getInstance();
  EXPECT_EQ(data->getSoundVolume(), 0.5f);
  // The default is Japanese, so the reset changes the language of this screen and of the menu
  // below it.
  EXPECT_EQ(data->getLanguage(), LANGUAGE_JP);
  EXPECT_EQ(data->getDisplayRotate(), IApplicationManager::eDisplayRotate_1);
  this->frame();
  const Strings shown = this->textStrings();
  EXPECT_EQ(shown[0], "オプション");
  EXPECT_EQ(shown[1], text(822));
  EXPECT_EQ(this->buttonTexts(), (Strings{"音量", "2", "言語", "日本語", "初期設定に戻す"}));
  EXPECT_EQ(this->menu->getMenuButton(3)->m_sString, DataBaseManager::getStringData(803));
  // Default acts in place: the menu stays open and does not run the closing animation.
  EXPECT_EQ(options->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
}

TYPED_TEST(OptionsTest, BackWritesTheOptionsAndHandsTheRebuiltMenuBack) {
  this->openMenuOptions();
  this->tapButton(0);  // 0.75
  this->tapReturn();
  EXPECT_EQ(this->sound().take(),
            (Strings{"setMasterVolume(0.75)", "playSE(9, 0)", "playSE(11, 0)"}));
  // The press plays its sound at once, but writing and handing back wait for the fifth frame after
  // it.
  this->frames(4);
  EXPECT_TRUE(this->optionFile().empty()) << "written when the screen closes";
  this->frame();
  ASSERT_EQ(this->current(), this->menu);
  EXPECT_FALSE(this->menu->isProtect());
  // The whole file is compared, so an additional key would fail here. It holds two entries, and
  // the display rotation is not one of them.
  const Bytes expected =
      BbfBytes(2).number("LANGUAGE", LANGUAGE_EN).floatNumber("SOUND_VOLUME", 0.75f).bytes();
  EXPECT_EQ(this->optionFile(), expected);
  EXPECT_FALSE(this->progressSaved());
}

// ---- The pause menus ----

TYPED_TEST(OptionsTest, TheBattleOptionsBackClosesTheHuntsMenuWithoutSavingTheProgress) {
  PlayerDataManager::load();  // a progress record to save
  this->template openOverHunt<StateBattleOptions>();
  this->tapReturn();
  this->frames(5);
  // One call, and no deletion: the hunt is told that its menu is gone and lives on as the current
  // state.
  EXPECT_EQ(takeHooks(), Strings{"closePauseMenu"});
  ASSERT_EQ(this->current(), this->hunt);
  EXPECT_FALSE(this->hunt->isProtect());
  EXPECT_FALSE(this->optionFile().empty());
  EXPECT_FALSE(this->progressSaved());
}

TYPED_TEST(OptionsTest, PauseSavesEverythingPausesTheHuntAndReturnsToIt) {
  PlayerDataManager::load();
  this->template openOverHunt<StateBattleOptions>();
  this->tapButton(3);
  this->tapButton(3);
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(9, 0)"}));
  this->frames(4);
  EXPECT_EQ(takeHooks(), Strings{});
  this->frame();
  // Order and count both matter: the hunt is paused first, then told twice that the menu is
  // closed, against once when the player goes back.
  EXPECT_EQ(takeHooks(), (Strings{"pauseHunt", "closePauseMenu", "closePauseMenu"}));
  EXPECT_EQ(this->current(), this->hunt);
  EXPECT_TRUE(this->progressSaved());
  EXPECT_FALSE(this->optionFile().empty());
}

TEST_F(MenuTest, SuspendedUnderTheBattleOptionsTheHuntIsMarked) {
  TestHunt* hunt = push(new TestHunt());
  frame();
  replaceWith(new StateBattleOptions(hunt, 0));
  // No frame has run since the hand-over, so the suspension is passed on even while the menu is
  // still opening.
  takeHooks();
  Pause();
  EXPECT_EQ(takeHooks(), Strings{"markSoundSuspended"});
  // Resumes the engine, so that TearDown stops one that is running.
  Restart();
}

TYPED_TEST(OptionsTest, ReturnBeforeTheFirstTutorialEndsTheHuntAndOpensTheTitle) {
  PlayerDataManager::m_bFinishFirstTutorial = false;
  PlayerDataManager::load();
  // Set again because the load assigns this flag too; the test must not depend on what the load
  // leaves in it.
  PlayerDataManager::m_bFinishFirstTutorial = false;
  this->template openOverHunt<StateBattleOptions>();
  this->tapButton(2);
  this->tapButton(2);
  this->frames(4);
  EXPECT_EQ(takeHooks(), Strings{});
  this->frame();
  EXPECT_EQ(takeHooks(), Strings{"hunt deleted"});
  EXPECT_EQ(this->current()->getClassID(), 5);
  EXPECT_TRUE(this->progressSaved());
  EXPECT_FALSE(this->optionFile().empty());
  // Searched, not compared by position: the sounds of the two taps were not taken and stand in the
  // same list.
  const Strings sounds = this->sound().take();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stopBGM()"), sounds.end());
}

TYPED_TEST(OptionsTest, TheControlsSaveAndOpenThePagesWhichHandThePauseMenuBack) {
  PlayerDataManager::load();  // a progress record to save
  PlayerDataManager::m_bFinishFirstTutorial = true;
  StateBattleOptions* options = this->template openOverHunt<StateBattleOptions>();
  this->tapButton(1);
  this->tapButton(1);
  this->frames(4);
  // Four frames after the deciding tap the menu is still current and nothing is saved; saving and
  // opening the pages share the next frame.
  EXPECT_EQ(this->current(), options);
  EXPECT_FALSE(this->progressSaved());
  this->frame();
  // Saved, the pages over the menu, and the menu ready to animate in again
  // with Controls selected (the select sound).
  EXPECT_TRUE(this->progressSaved());
  EXPECT_FALSE(this->optionFile().empty());
  auto* pages = dynamic_cast<StatePlayInfo*>(this->current());
  ASSERT_NE(pages, nullptr);
  // The screens now form a chain, pages over menu over hunt. Both lower ones are protected, or the
  // switch would delete what the pages have to return to.
  EXPECT_EQ(pages->m_pParent, options);
  EXPECT_TRUE(options->isProtect());
  EXPECT_TRUE(this->hunt->isProtect());
  EXPECT_EQ(options->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
  EXPECT_TRUE(options->getMenuButton(1)->IsSelectState());
  const Strings sounds = this->sound().take();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "playSE(8, 0)");
  // Back from the pages: the same menu over the same hunt.
  this->frames(6);
  // The pages close from the top right corner, unlike the options, whose back button is at the top
  // left.
  this->tapFrame(464, 16);
  this->frames(5);
  ASSERT_EQ(this->current(), options);
  EXPECT_FALSE(options->isProtect());
  EXPECT_EQ(options->m_pParent, this->hunt);
  EXPECT_TRUE(this->hunt->isProtect());
  EXPECT_EQ(takeHooks(), Strings{}) << "the hunt is neither closed nor deleted";
}

TYPED_TEST(OptionsTest, ReturnDuringATrainingHuntLeavesForTheTrainingMenu) {
  PlayerDataManager::load();
  PlayerDataManager::m_bFinishFirstTutorial = true;  // load found no file: a new game
  PlayerDataManager::m_bTutorialFlag = true;
  PlayerDataManager::m_iTrainingCategory = 5;
  this->template openOverHunt<StateBattleOptions>();
  // Index 3 is button 2: the list runs Volume, "2", Controls, return, with the volume's value
  // taking a place.
  EXPECT_EQ(this->buttonTexts()[3], text(842)) << "\"Quit\" for a weapon practice";
  this->tapButton(2);
  this->tapButton(2);
  this->frames(5);
  EXPECT_EQ(takeHooks(), Strings{"hunt deleted"});
  // The hunt no longer exists, so the pointer is cleared before anything can use it.
  this->hunt = nullptr;
  auto* menu = dynamic_cast<StateTrainingSelect*>(this->current());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->m_iCategory, 5) << "the dual blades' menu again";
  // Leaving has to end the training state, or the next hunt's return button would still follow the
  // training texts.
  EXPECT_FALSE(PlayerDataManager::m_bTutorialFlag);
  EXPECT_TRUE(this->progressSaved());
  EXPECT_FALSE(this->optionFile().empty());
  const Strings sounds = this->sound().take();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stopBGM()"), sounds.end());
}

TYPED_TEST(OptionsTest, TheReplaysPauseMenuKeepsItsHuntRouteAndItsBackClosesTheMenu) {
  // Play Again (a new hunt).
  StateReplayOptions* options = this->template openOverHunt<StateReplayOptions>();
  for (int button : {1}) {
    this->tapButton(button);
    this->tapButton(button);
    this->frames(5);
    // Five frames after the decision the leaving buttons would have switched screens; here the
    // menu is still current and the hunt has received no call.
    EXPECT_EQ(this->current(), options) << button;
    this->frames(5);
  }
  EXPECT_EQ(takeHooks(), Strings{});
  // The menu still takes input after Play Again, and its way back reaches the same hunt.
  this->tapReturn();
  this->frames(5);
  EXPECT_EQ(takeHooks(), Strings{"closePauseMenu"});
  EXPECT_EQ(this->current(), this->hunt);
}

TYPED_TEST(OptionsTest, ReturnLeavesTheHuntForTheQuestList) {
  IGameState* next = this->returnFromHunt(false);
  // The first cast would also accept a class derived from the quest list, so the second one rules
  // out the extra list.
  EXPECT_NE(dynamic_cast<StateMissionSelect*>(next), nullptr);
  EXPECT_EQ(dynamic_cast<StateMissionExtraSelect*>(next), nullptr);
}

TYPED_TEST(OptionsTest, ReturnLeavesAnExtraHuntForTheExtraQuestList) {
  EXPECT_NE(dynamic_cast<StateMissionExtraSelect*>(this->returnFromHunt(true)), nullptr);
}

TYPED_TEST(OptionsTest, ReturnDuringAReplayEndsItAndOpensTheReplayList) {
  // Button 3 is the return button; slot 4 stays filled.
  this->leaveTheReplay(3, true);
}

TYPED_TEST(OptionsTest, DeleteReplayEmptiesTheSlotPlayedAndOpensTheReplayList) {
  // Button 2 is Delete Replay. It leaves by the same route, but slot 4 is empty afterwards while
  // slot 5 is still filled.
  this->leaveTheReplay(2, false);
}

}  // namespace
}  // namespace menutest
