// The unlock notices from save fixtures: nothing new (black, then the
// hand-over in the same frame, drinks unequipped, the progress saved), a
// quest level unlocked (the edition's dialog limit), weapons by class (three
// a dialog, the edition's classes, the rows never shown), armour, the
// titles (one a frame without a game centre; with one, the dialog, the
// achievement and the post), the dialog's cycle frame by frame, and what
// the hand-over leaves in the progress, checked on the host's texts and on
// the file saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/OptionData.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateNewNotice.h"
#include "tests/menus/results/ResultsTestEnvironment.h"
#include "town/StateTrainingSelect.h"
#include "ui/MenuButton.h"
#include "ui/SimpleDialog.h"

namespace resultstest {
namespace {

// A veteran who has nothing left to earn but what a test adds: the first
// tutorial done (its title held, with any others given), drinks 2 and 5
// active, the sword and shield equipped.
std::string baseSave(int edition = 3, const std::vector<int>& titles = {1}) {
  return "int PDM_VERSION " + std::to_string(edition) + "\n" +
         "int PDM_FIRST_TUTORIAL 1\n"
         "int PDM_EQ_WEAPON 27\n" +
         flagArray("PDM_HAVE_ORDER", titles, 50) + flagArray("PDM_EQ_DRINK", {0, 0, 1, 0, 0, 1}, 6);
}

class NewNotice : public ResultsTest {
 protected:
  StateNewNotice* open(StateNewNotice::eNoticeType type = StateNewNotice::NOTICE_NEXT_QUEST) {
    notice = show((new StateNewNotice(type))->initialize());
    return notice;
  }
  bool textShown(const std::string& t) const {
    const Strings texts = textStrings();
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  // Frames until the open notice waits for its tap (at most 20).
  int framesUntilOpen() {
    for (int k = 1; k <= 20; ++k) {
      frame();
      if (notice->m_eDialogState == StateNewNotice::DIALOG_OPEN) return k;
    }
    return -1;
  }
  // The tap on Proceed and the notice's closing: the next frame checks.
  void proceed() {
    tapFrame(396, 288);
    frames(4);
  }
  // The three lines and the title of the notice up.
  Strings dialogTexts() const {
    if (notice->m_pDialog == nullptr) return {};
    return {notice->m_pDialog->m_sNoticeTitle.toCharArray(),
            notice->m_pDialog->m_sString.toCharArray(), notice->m_pDialog->m_sString2.toCharArray(),
            notice->m_pDialog->m_sString3.toCharArray()};
  }
  static std::string bracketed(const std::string& t) { return "\xe3\x80\x90" + t + "\xe3\x80\x91"; }

  StateNewNotice* notice = nullptr;
};

TEST_F(NewNotice, NothingNewIsOneBlackFrameAndTheHandOver) {
  loadSave(baseSave());
  PDM::m_iEndingViewFlag = 1;
  open(StateNewNotice::NOTICE_QUEST_LIST);
  frame();
  // Black and nothing else: the hand-over to the quest list came in this
  // very frame.
  EXPECT_NE(dynamic_cast<StateMissionSelect*>(current()), nullptr);
  const std::vector<menutest::Drawn> drawn = this->drawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].textureSerial, 0u);
  EXPECT_EQ(drawn[0].color, 0xff000000u);
  EXPECT_EQ(drawn[0].w, 480);
  EXPECT_TRUE(textStrings().empty());
  // The single-play drinks unequipped and the progress saved.
  EXPECT_FALSE(PDM::getEquipDrink(2));
  EXPECT_FALSE(PDM::getEquipDrink(5));
  EXPECT_EQ(savedFlag("PDM_EQ_DRINK", 2), 0);
  EXPECT_EQ(savedFlag("PDM_EQ_DRINK", 5), 0);
  EXPECT_EQ(PDM::m_iEndingViewFlag, 0) << "the ending has been seen";
  // Saved once: the quest list saves nothing.
  std::remove((saveFolder() + "playerData.bbf").c_str());
  frames(3);
  EXPECT_FALSE(fileExists("playerData.bbf"));
}

TEST_F(NewNotice, ALevelUnlockedAndItsDialogsCycle) {
  loadSave(baseSave(3, {1, 0, 0, 0, 0, 0, 0, 0, 1}) + intArray("PDM_LEVEL_CLEARNUM", {1}, 6));
  open();
  frame();
  // The first frame finds level 1 (shown as 2) and opens its notice.
  EXPECT_TRUE(PDM::getTryEnableLevel(1));
  EXPECT_FALSE(notice->m_bBlank);
  EXPECT_EQ(notice->m_eDialogState, StateNewNotice::DIALOG_OPENING);
  EXPECT_EQ(dialogTexts(), (Strings{bracketed("Level 2 unlocked!"), "", "", ""}));
  EXPECT_EQ(notice->m_pDialog->m_eDialogType, SimpleDialog::DIALOG_TYPE_NOTICE_TITLE);
  sound().take();
  // The screen's five start frames, then six counted in its normal state.
  EXPECT_EQ(framesUntilOpen(), 11);
  EXPECT_EQ(sound().take(), Strings{"playSE(17, 0)"});
  EXPECT_TRUE(textShown(bracketed("Level 2 unlocked!")));
  EXPECT_TRUE(textShown("Proceed"));
  // One tap on Proceed closes it; the next frame's checks find nothing.
  proceed();
  EXPECT_EQ(notice->m_eDialogState, StateNewNotice::DIALOG_NONE);
  EXPECT_FALSE(notice->m_bDone);
  frame();
  EXPECT_TRUE(notice->m_bDone);
  EXPECT_EQ(notice->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  EXPECT_FALSE(textShown("Proceed")) << "the button goes with the last notice";
  // Five frames of black fade, then the hand-over saves.
  std::vector<int> masks;
  for (int k = 0; k < 5; ++k) {
    for (const menutest::Drawn& d : fills()) masks.push_back(d.alpha());
    frame();
  }
  EXPECT_EQ(masks, (std::vector<int>{51, 102, 153, 204, 255}));
  EXPECT_EQ(savedFlag("PDM_ENABLE_LEVEL", 1), 1);
}

TEST_F(NewNotice, TheLevelDialogStopsAtTheEditionsLimit) {
  struct Case {
    int edition;
    std::vector<int> clears;
    int level;       // the level marked
    bool announced;  // and a dialog for it
    const char* why;
  };
  const Case cases[] = {
      {3, {1, 1, 1, 1, 1}, 1, true, "edition 3: levels up to 5 are announced"},
      {3, {0, 0, 0, 0, 1}, 5, false, "edition 3: level 6 is past the limit"},
      {4, {0, 0, 1}, 3, false, "edition 4: its limit is 4"},
      {2, {0, 0, 0, 1}, 4, false, "edition 2: level 5 is past its limit"},
      {2, {0, 0, 1}, 3, true, "edition 2: level 4 is announced"},
      {3, {2}, -1, false, "a level cleared twice is not announced"},
  };
  for (const Case& c : cases) {
    loadSave(baseSave(c.edition, {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}) +
             intArray("PDM_LEVEL_CLEARNUM", c.clears, 6));
    open();
    frame();
    for (int level = 1; level < 6; ++level) {
      EXPECT_EQ(PDM::getTryEnableLevel(level), level == c.level) << c.why << ": level " << level;
    }
    if (c.announced) {
      ASSERT_NE(notice->m_pDialog, nullptr) << c.why;
      EXPECT_EQ(dialogTexts()[0], bracketed("Level " + std::to_string(c.level + 1) + " unlocked!"))
          << c.why;
    } else {
      // Nothing to announce: the screen handed over at once.
      EXPECT_NE(current(), notice) << c.why;
    }
  }
}

TEST_F(NewNotice, FourWeaponsOfAClassThreeThenOne) {
  std::map<int, Recipe> weapons;
  for (int w : {28, 29, 30, 31}) weapons[w] = needs(5, 2);
  useWeapons(weapons);
  loadSave(baseSave() + intArray("PDM_HAVE_MATERIAL", {0, 0, 0, 0, 0, 3}, 81));
  open();
  frame();
  EXPECT_EQ(dialogTexts(),
            (Strings{bracketed("New weapons can be crafted!"), text(63), text(64), text(65)}));
  EXPECT_EQ(notice->m_pDialog->m_eDialogType, SimpleDialog::DIALOG_TYPE_NOTICE_ICON);
  EXPECT_EQ(notice->m_pDialog->m_eIcon, 2) << "the sword and shield's icon";
  EXPECT_EQ(notice->m_pDialog->m_iIconTextureNum, 2);
  EXPECT_TRUE(PDM::getMakeEnableWeapon(30));
  EXPECT_FALSE(PDM::getMakeEnableWeapon(31));
  framesUntilOpen();
  // What the host shows: Proceed, the notice's title, the three names.
  EXPECT_EQ(textStrings(), (Strings{"Proceed", bracketed("New weapons can be crafted!"), text(63),
                                    text(64), text(65)}));
  proceed();
  frame();
  EXPECT_EQ(dialogTexts(), (Strings{bracketed("New weapons can be crafted!"), text(66), "", ""}));
  EXPECT_TRUE(PDM::getMakeEnableWeapon(31));
  framesUntilOpen();
  EXPECT_EQ(textStrings(),
            (Strings{"Proceed", bracketed("New weapons can be crafted!"), text(66)}));
  proceed();
  frame();
  EXPECT_TRUE(notice->m_bDone);
  EXPECT_EQ(savedFlag("PDM_ENABLE_WEAPON", 31), -1) << "nothing saved before the hand-over";
  frames(5);
  EXPECT_EQ(savedFlag("PDM_ENABLE_WEAPON", 31), 1);
}

TEST_F(NewNotice, TheEditionsClassesAndTheRowsNeverShown) {
  std::map<int, Recipe> weapons;
  weapons[104] = needsNothing();
  weapons[135] = needsNothing();
  weapons[137] = needs(5, 1);   // a bow: not in edition 3
  weapons[1] = needs(77, 99);   // shown once quest 1 is cleared
  weapons[55] = needs(77, 99);  // once quest 2 is
  useWeapons(weapons);
  std::map<int, Recipe> armor;
  armor[22] = needsNothing();
  armor[1] = needs(77, 99);  // once quest 3 is cleared
  armor[6] = needs(5, 1, 6, 2);
  useArmor(armor);
  loadSave(baseSave() + intArray("PDM_HAVE_MATERIAL", {0, 0, 0, 0, 0, 3, 2}, 81) +
           intArray("PDM_STAGE_CLEARNUM", {0, 1, 1, 1}, 26));
  open();
  // The classes in their order: 2, then 1 (row 1), 4, 7 (nothing in
  // edition 3), 3 (row 55), 5, 6 (row 135 never); then the armour.
  Strings seen;
  for (int k = 0; k < 6 && !notice->m_bDone; ++k) {
    frame();
    if (notice->m_pDialog == nullptr || notice->m_eDialogState != StateNewNotice::DIALOG_OPENING) {
      continue;
    }
    seen.push_back(dialogTexts()[1] + "|" + dialogTexts()[2]);
    framesUntilOpen();
    proceed();
  }
  EXPECT_EQ(seen, (Strings{text(36) + "|", text(90) + "|", text(362) + "|" + text(367)}));
  EXPECT_TRUE(notice->m_bDone);
  EXPECT_FALSE(PDM::getMakeEnableWeapon(137)) << "left for a later edition";
  EXPECT_FALSE(PDM::getMakeEnableWeapon(104));
  EXPECT_FALSE(PDM::getMakeEnableWeapon(135));
  EXPECT_FALSE(PDM::getMakeEnableArmor(22));
  EXPECT_TRUE(PDM::getMakeEnableArmor(6));

  // Edition 4 offers the bow.
  loadSave(baseSave(4) + intArray("PDM_HAVE_MATERIAL", {0, 0, 0, 0, 0, 3}, 81));
  open();
  frame();
  EXPECT_EQ(dialogTexts()[1], text(35 + 137));
  EXPECT_EQ(notice->m_pDialog->m_eIcon, 3) << "the bow's icon";
}

TEST_F(NewNotice, WithoutAGameCentreTitlesAreMarkedOneAFrameWithoutADialog) {
  // Title 8 (level 0 cleared), 14 (a clear without potions) and 24 (quest 6
  // cleared ten times) are earned besides the first one held.
  loadSave(baseSave() + intArray("PDM_LEVEL_CLEARNUM", {3}, 6) +
           intArray("PDM_STAGE_CLEARNUM", {0, 0, 0, 0, 0, 0, 10}, 26));
  PDM::m_bNoPotionClearFlag = true;
  open();
  frame();
  EXPECT_TRUE(PDM::getHaveOrder(8));
  EXPECT_FALSE(PDM::getHaveOrder(14));
  EXPECT_TRUE(notice->m_bBlank) << "no dialog";
  frame();
  EXPECT_TRUE(PDM::getHaveOrder(14));
  EXPECT_FALSE(PDM::getHaveOrder(24));
  frame();
  EXPECT_TRUE(PDM::getHaveOrder(24));
  EXPECT_FALSE(notice->m_bDone);
  frame();
  EXPECT_NE(current(), notice) << "done, and handed over";
  EXPECT_EQ(savedFlag("PDM_HAVE_ORDER", 24), 1);
  EXPECT_EQ(savedFlag("PDM_HAVE_ORDER", 25), 0);
}

class NewNoticeOnline : public NewNotice {
 protected:
  NewNoticeOnline() { twitterAtStart_ = &twitter; }
  void SetUp() override {
    NewNotice::SetUp();
    app()->gameCenter = &gameCenter;
  }
  void TearDown() override {
    app()->gameCenter = nullptr;
    NewNotice::TearDown();
  }
  FakeTwitter twitter;
  menutest::FakeGameCenter gameCenter;
};

TEST_F(NewNoticeOnline, ATitleOpensItsDialogReportsItsAchievementAndPosts) {
  loadSave(baseSave() + intArray("PDM_LEVEL_CLEARNUM", {3}, 6) +
           flagArray("PDM_ENABLE_LEVEL", {1, 1}, 6));
  PDM::m_bNoPotionClearFlag = true;
  PDM::m_TwitterAutoTwitt = true;
  open();
  frame();
  EXPECT_EQ(gameCenter.calls, Strings{"achievement Achievement009 100.0"});
  EXPECT_EQ(dialogTexts(),
            (Strings{bracketed("You got a new title!"), bracketed(text(618)), text(668), ""}));
  EXPECT_EQ(notice->m_pDialog->m_eDialogType, SimpleDialog::DIALOG_TYPE_NOTICE_LINES);
  EXPECT_EQ(twitter.posts, Strings{"Earned the title \"" + text(618) + "\"! @aki  #SKVT"});
  framesUntilOpen();
  proceed();
  frame();
  // Title 14 words its condition on two lines.
  EXPECT_EQ(dialogTexts(), (Strings{bracketed("You got a new title!"), bracketed(text(624)),
                                    text(710), text(711)}));
  EXPECT_EQ(gameCenter.calls.back(), "achievement Achievement015 100.0");
}

TEST_F(NewNoticeOnline, PostsAreCutOnCharacterBoundariesAndNeedAutomaticPosting) {
  std::map<int, Recipe> weapons;
  weapons[28] = needs(5, 1);
  useWeapons(weapons);
  loadSave(baseSave() + intArray("PDM_HAVE_MATERIAL", {0, 0, 0, 0, 0, 1}, 81) +
           intArray("PDM_LEVEL_CLEARNUM", {3}, 6) + flagArray("PDM_ENABLE_LEVEL", {1, 1}, 6));
  PDM::m_TwitterAutoTwitt = true;
  OptionData::getInstance()->setLanguage(LANGUAGE_JP);
  std::string account;
  for (int k = 0; k < 60; ++k) account += "\xe3\x81\x82";  // あ, three bytes each
  twitter.account = account;
  open();
  frame();
  // "%s %s %s %s": the name, text 1665, the account, text 1667, at most 129
  // bytes: the account's characters that fit whole.
  const std::string head = text(618) + " " + text(1665) + " ";
  ASSERT_EQ(twitter.posts.size(), 1u);
  const std::string post = twitter.posts[0];
  EXPECT_LE(post.size(), 129u);
  EXPECT_GT(post.size(), 126u);
  EXPECT_EQ(post.substr(0, head.size()), head);
  EXPECT_EQ((post.size() - head.size()) % 3, 0u) << "whole characters only";
  framesUntilOpen();
  proceed();
  frame();
  // The weapon's post: its notice title, the three names (two empty), the
  // account and the hashtag, joined by spaces and not cut.
  ASSERT_EQ(twitter.posts.size(), 2u);
  EXPECT_EQ(twitter.posts[1],
            bracketed(text(939)) + " " + text(63) + "   " + account + " " + text(1667));

  PDM::m_TwitterAutoTwitt = false;
  loadSave(baseSave() + intArray("PDM_LEVEL_CLEARNUM", {3}, 6));
  open();
  frame();
  EXPECT_EQ(twitter.posts.size(), 2u) << "no automatic posts: nothing more";
}

TEST_F(NewNotice, TheHandOverByTypeModeAndEndingFlag) {
  struct Case {
    StateNewNotice::eNoticeType type;
    int mode;
    bool tutorial;
    int endingView;
    bool drinksOff, tutorialAfter;
    int endingViewAfter;
    // q the quest list, r the preparation, t the training menu, y the data
    // synchronisation, s the screen stays
    char next;
    const char* why;
  };
  const Case cases[] = {
      {StateNewNotice::NOTICE_TUTORIAL, 1, true, 0, true, false, 0, 't',
       "a tutorial: the training menu"},
      {StateNewNotice::NOTICE_TUTORIAL, 1, false, 1, true, false, 0, 'q',
       "type 0 without a tutorial"},
      {StateNewNotice::NOTICE_QUEST_LIST, 1, false, 1, true, false, 0, 'q', "after the ending"},
      {StateNewNotice::NOTICE_QUEST_LIST, 3, false, 1, false, false, 1, 'y',
       "co-op, a joiner: drinks kept, the synchronisation"},
      {StateNewNotice::NOTICE_NEXT_QUEST, 1, false, 1, true, false, 0, 'q',
       "next quest after the ending"},
      {StateNewNotice::NOTICE_NEXT_QUEST, 1, false, 7, true, false, 0, 'r', "the next preparation"},
      {StateNewNotice::NOTICE_NEXT_QUEST, 2, false, 7, false, false, 7, 'y', "co-op"},
  };
  for (const Case& c : cases) {
    loadSave(baseSave());
    PDM::m_iBattleMode = c.mode;
    PDM::m_bTutorialFlag = c.tutorial;
    PDM::m_iEndingViewFlag = c.endingView;
    open(c.type);
    frame();
    EXPECT_EQ(PDM::getEquipDrink(2), !c.drinksOff) << c.why;
    EXPECT_EQ(PDM::getEquipDrink(5), !c.drinksOff) << c.why;
    EXPECT_EQ(savedFlag("PDM_EQ_DRINK", 5), c.drinksOff ? 0 : 1) << c.why;
    EXPECT_EQ(PDM::m_bTutorialFlag, c.tutorialAfter) << c.why;
    EXPECT_EQ(PDM::m_iEndingViewFlag, c.endingViewAfter) << c.why;
    switch (c.next) {
      case 'q':
        EXPECT_NE(dynamic_cast<StateMissionSelect*>(current()), nullptr) << c.why;
        break;
      case 'r':
        EXPECT_NE(dynamic_cast<StateMissionReady*>(current()), nullptr) << c.why;
        break;
      case 't':
        EXPECT_NE(dynamic_cast<StateTrainingSelect*>(current()), nullptr) << c.why;
        break;
      case 'y':  // co-op meets again at the data synchronisation
        EXPECT_EQ(current()->getClassID(), 42) << c.why;
        break;
      default:
        EXPECT_EQ(current(), notice) << c.why;
        break;
    }
  }
}

}  // namespace
}  // namespace resultstest
