// The boot's game-centre entry and title, and the road from the entry
// through the title into the main menu, through the host's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/files/Localize.h"
#include "menus/StateGameCenterEntry.h"
#include "menus/StateMainMenu.h"
#include "menus/StateTitle.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tests/menus/TestScreens.h"
#include "town/StateTrainingTutorial.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

// Puts the entry or the title on a test application, steps it one frame at a time and checks what
// came out: the recorded draws, the sounds, the host's calls and the screen that is current
// afterwards. Typed tests run once per display, so drawn positions are multiplied by scale(),
// while taps and host texts keep unscaled units. Taking the sounds also empties their list, so
// each check covers just the steps since the last take. Frame counts matter: the title accepts a
// tap from its sixth frame on.
template <class Display>
class BootTest : public Display {
 protected:
  // The prompt's draw of the last frame (texture slot 2 of the title).
  bool prompt(uint32_t promptSerial, Drawn* found) {
    // The base class is a template parameter, so its members are found only through this->. The
    // first draw with the prompt's texture wins; without one, found stays untouched and false is
    // returned.
    for (const Drawn& d : this->drawn()) {
      if (d.textureSerial != promptSerial) continue;
      *found = d;
      return true;
    }
    return false;
  }
  static uint32_t promptSerial(StateTitle* title) {
    return Display::serialOf(title->getGraphicsMC(), 2);
  }
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
TYPED_TEST_SUITE(BootTest, Displays);

TYPED_TEST(BootTest, WithoutAGameCentreTheEntryDrawsOneBlackFrameAndOpensTheTitle) {
  this->push((new StateGameCenterEntry())->initialize());
  // Taken before the first frame, so that the check at the end sees the title's own sounds and not
  // these fifteen.
  EXPECT_EQ(this->sound().take().size(), 15u) << "the menu sounds, once";
  this->frame();
  EXPECT_TRUE(this->drawn().empty());
  bool clearedBlack = false;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* r = mceTest_record(i);
    // The mask drops the top byte, so 0xff000000 counts as black and 0xff000001 does not.
    if (r->kind == MCE_REC_CLEAR && (r->color & 0xffffffu) == 0) clearedBlack = true;
  }
  EXPECT_TRUE(clearedBlack);
  ASSERT_NE(this->current(), nullptr);
  EXPECT_EQ(this->current()->getClassID(), 5) << "the title follows the first frame";
  // The title's music starts once, though its set-up ran twice (from its
  // initialize and again when it became current).
  EXPECT_EQ(this->sound().take(), (Strings{"readSound(1, iphone_sk_b01, 4, 0)", "playBGM(1, 1)"}));
}

TEST_F(MenuTest, TheEntryWaitsForTheSignInThenReportsTitlesAndTheScoreSum) {
  FakeGameCenter gameCenter;
  // The application gets a plain pointer to a local object, so it has to be set before the entry
  // is initialised, which starts the sign-in, and cleared again before the test returns.
  app()->gameCenter = &gameCenter;
  PlayerDataManager::setHaveOrder(0, true);
  PlayerDataManager::setHaveOrder(49, true);
  PlayerDataManager::setStageBestScore(0, 1000);
  PlayerDataManager::setStageBestScore(25, 2500);
  // The small third score shows that the report is a sum: 1000 + 2500 + 1 = 3501. Orders 0 and 49
  // are reported one higher, as 001 and 050.
  PlayerDataManager::setStageBestScore(7, 1);
  StateGameCenterEntry* entry = push((new StateGameCenterEntry())->initialize());
  EXPECT_EQ(gameCenter.calls, Strings{"startSignIn"});
  gameCenter.calls.clear();
  frames(3);
  EXPECT_EQ(gameCenter.calls, (Strings{"getSignInStatus", "getSignInStatus", "getSignInStatus"}));
  EXPECT_EQ(current(), entry);
  gameCenter.calls.clear();
  // Until now the fake's answer kept the entry asking once a frame. With 1, the same frame asks a
  // last time, reports and moves on to the title.
  gameCenter.signInAnswer = 1;
  frame();
  EXPECT_EQ(gameCenter.calls,
            (Strings{"getSignInStatus", "achievement Achievement001 100.0",
                     "achievement Achievement050 100.0", "score leaderBoard_00 3501"}));
  EXPECT_EQ(current()->getClassID(), 5);
  app()->gameCenter = nullptr;
}

TYPED_TEST(BootTest, TheTitleReadsItsThreeTexturesAndBlinksThePrompt) {
  StateTitle* title = this->push((new StateTitle())->initialize());
  GraphicsMC* graphics = title->getGraphicsMC();
  const uint32_t serial = this->promptSerial(title);
  IFileSystem* files = ApplicationManager::instance->getLocalize()->getFileSystem();
  // The answer is the slot that holds the table. Slot 2 is the one promptSerial() looks up, so a
  // changed loading order breaks the prompt checks as well.
  EXPECT_EQ(graphics->isLoadedTextureTable("skarnh/title/title.mct", files), 0);
  EXPECT_EQ(graphics->isLoadedTextureTable("skarnh/Texture/UI-03.mct", files), 1);
  EXPECT_EQ(graphics->isLoadedTextureTable("skarnh/Texture/talvenor-logo.mct", files), 2);
  // The picture over the whole screen, opaque; no texts at all.
  this->frame();
  const std::vector<Drawn> all = this->drawn();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0].textureSerial, TestFixture::serialOf(graphics, 0));
  EXPECT_EQ(all[0].blendMode, kBlendReplace);
  EXPECT_TRUE(this->texts().empty());
  // The prompt fades out over 20 frames and starts again: 1 - k / 19.
  Drawn d{};
  ASSERT_TRUE(this->prompt(serial, &d));
  EXPECT_EQ(d.x, 193 * this->scale());
  EXPECT_EQ(d.y, 254 * this->scale());
  EXPECT_EQ(d.w, 94 * this->scale());
  EXPECT_EQ(d.sx, 0.0f);
  EXPECT_EQ(d.sy, 65.0f);
  // One step into the fade: 255 * (1 - 1 / 19) is 241.6, cut to 241. Eighteen more frames reach k
  // = 19 and alpha 0, and the frame after that is back at 255.
  EXPECT_EQ(d.alpha(), 241);
  this->frames(18);
  ASSERT_TRUE(this->prompt(serial, &d));
  EXPECT_EQ(d.alpha(), 0) << "frame 19";
  this->frame();
  ASSERT_TRUE(this->prompt(serial, &d));
  EXPECT_EQ(d.alpha(), 255) << "frame 20: the loop starts again";
  this->frame();
  ASSERT_TRUE(this->prompt(serial, &d));
  EXPECT_EQ(d.alpha(), 241);
}

TEST_F(MenuTest, ThePromptHasAPictureOfItsOwnInFrenchAndInSpanish) {
  struct Case {
    int language;
    float sourceX;
  };
  const Case cases[] = {{LANGUAGE_FR, 97}, {LANGUAGE_SP, 194}, {LANGUAGE_JP, 0},
                        {LANGUAGE_EN, 0},  {LANGUAGE_KN, 0},   {LANGUAGE_HN, 0}};
  for (const Case& c : cases) {
    // Set before the title is made, because its initialize picks the prompt's source column. Each
    // case uses a fresh title that is never pushed, so no frame is needed.
    OptionData::getInstance()->setLanguage(c.language);
    StateTitle title;
    title.initialize();
    EXPECT_EQ(title.m_pTouchPrompt->m_iClipX, c.sourceX) << "language " << c.language;
  }
}

TYPED_TEST(BootTest, TheTitleTakesItsFirstTapOnTheSixthFrameAndOpensTheMainMenu) {
  PlayerDataManager::m_iVersion = 1;
  StateTitle* title = this->push((new StateTitle())->initialize());
  const uint32_t serial = this->promptSerial(title);
  // Drops the title's music start, which would otherwise show up in the tap checks below.
  this->sound().take();
  this->frames(2);
  this->tapFrame(240, 160);  // frame 3: too early
  this->frames(2);
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(this->current(), title);
  Drawn before{};
  // The fade as the fifth frame left it, to compare with the tap's frame.
  ASSERT_TRUE(this->prompt(serial, &before));
  // Frame 6: the start sound, and nothing else runs (the prompt stands).
  this->tapFrame(400, 300);
  Drawn tapped{};
  ASSERT_TRUE(this->prompt(serial, &tapped));
  EXPECT_EQ(tapped.alpha(), before.alpha());
  EXPECT_EQ(this->sound().take(), Strings{"playSE(7, 0)"});
  // The edition was 1 at the start; leaving the title by a tap sets it to 3.
  EXPECT_EQ(PlayerDataManager::m_iVersion, 3);
  ASSERT_NE(this->current(), title);
  EXPECT_EQ(this->current()->getClassID(), 6);
}

TEST_F(MenuTest, BeforeTheFirstTutorialTheTitleOpensTheTutorial) {
  PlayerDataManager::m_bFinishFirstTutorial = false;
  StateTitle* title = push((new StateTitle())->initialize());
  sound().take();
  // Five frames, so that the tap falls on the sixth, the first one that counts.
  frames(5);
  tapFrame(240, 160);
  // The start sound, then the tutorial's first page turning up (sound 8).
  EXPECT_EQ(sound().take(), (Strings{"playSE(7, 0)", "playSE(8, 0)"}));
  ASSERT_NE(current(), title);
  EXPECT_NE(dynamic_cast<StateTrainingTutorial*>(current()), nullptr);
  EXPECT_EQ(PlayerDataManager::m_iVersion, 3);
}

TEST_F(MenuTest, TheTitleClearsTheDeveloperSwitchFlags) {
  PlayerDataManager progress;  // owns the developer flags
  PlayerDataManager::setDebugFlag(5, true);
  PlayerDataManager::setDebugFlag(6, true);
  // Flag 0 is the control: it must survive while 5 and 6 are cleared by initialize alone, without
  // a frame.
  PlayerDataManager::setDebugFlag(0, true);
  StateTitle title;
  title.initialize();
  EXPECT_FALSE(PlayerDataManager::isDebugFlag(5));
  EXPECT_FALSE(PlayerDataManager::isDebugFlag(6));
  EXPECT_TRUE(PlayerDataManager::isDebugFlag(0));
}

TYPED_TEST(BootTest, NoTextReachesTheHostBeforeTheMainMenusFirstDraw) {
  this->push((new StateGameCenterEntry())->initialize());
  // Forgets the host calls made while the entry was set up, so the count below covers the frames
  // alone.
  this->clearHost();
  this->frames(6);           // the entry's frame and the title's first five
  this->tapFrame(240, 160);  // the title's sixth frame
  const Strings& calls = this->hostCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "setString2DView"), 0);
  EXPECT_EQ(this->current()->getClassID(), 6);
  // The main menu became current at the end of the tap's frame and draws for the first time here:
  // its information line, then its four labels.
  this->frame();
  EXPECT_EQ(this->textStrings(), (Strings{"Go hunting by yourself.", "Solo Hunt", "Hunter's Log",
                                          "Options", "Training"}));
}

}  // namespace
}  // namespace menutest
