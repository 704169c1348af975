// The loss sequence frame for frame: a faint and the continue dialog on the
// 50th frame of its wait, YES preselected (one tap continues, the revival
// in the same frame), NO taken with two taps, three faints with no dialog
// at the third, the failure stamp that waits for a free screen and then a
// touch, the fade, the hand-over and what it saves; the co-op loss mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "coop/AdHocMatchDataManager.h"
#include "coop/StateAdHocMatchDataSynchro.h"
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateTitle.h"
#include "tests/hunt/RunningHunt.h"
#include "town/StateTrainingSelect.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;
using Lines = std::vector<std::string>;

// Places of the dialog's buttons on the 480 x 320 screen: YES spans x 88 to
// 240, NO 240 to 392, both y 138 to 186.
constexpr float kYesX = 160.0f;
constexpr float kNoX = 316.0f;
constexpr float kButtonY = 160.0f;

class HuntLoss : public hunttest::RunningHunt {
 protected:
  // The successor named is a Screen; it is taken back and deleted.
  template <class Screen>
  void expectSuccessor(const char* why) {
    IGameState* next = successor();
    EXPECT_NE(dynamic_cast<Screen*>(next), nullptr) << why;
    hunt->resetNextState();
    delete next;
  }
  // Faints and runs the frame of the faint; the sequence starts there.
  void faintNow() {
    faint();
    frame();
  }
  // From the faint to the frame the dialog's buttons start to pulse (step 3).
  void toDialog() {
    faintNow();
    frames(65);
  }
  std::vector<int> shownImages() {
    std::vector<int> out;
    for (int k = 0; k < StateAction::kImageCount; ++k) {
      if (hunt->m_bShowImage[k]) out.push_back(k);
    }
    return out;
  }
  // From the failure stamp's wait to the hand-over: a free screen, a tap,
  // the HUD's fade to black, ten frames. Returns the sounds on the way.
  Lines tapThroughTheStamp() {
    frame();  // the screen is free: step 9
    EXPECT_EQ(hunt->m_iLoseStep, 9);
    tap(240.0f, 160.0f);
    EXPECT_EQ(hunt->m_iLoseStep, 10) << "the tap starts the fade";
    // The HUD's fade rises by 10 a frame and ends past 254: 26 frames.
    frames(25);
    EXPECT_EQ(hunt->m_iLoseStep, 10);
    sounds();
    frame();
    EXPECT_EQ(hunt->m_iLoseStep, 11) << "the fade is over";
    Lines out = sounds();
    frames(9);
    EXPECT_EQ(hunt->m_iLoseStep, 11);
    frame();
    EXPECT_EQ(hunt->m_iLoseStep, 12) << "the tenth frame hands over";
    return out;
  }
};

TEST_F(HuntLoss, AFaintOpensTheDialogSixtyFramesLaterAndOneTapOnYesRevives) {
  start();
  faint();
  frame();
  EXPECT_TRUE(hunt->m_bLose);
  EXPECT_EQ(sounds(), Lines{"playBGM(27, 1)"}) << "the failure music";
  EXPECT_TRUE(hud()->m_bContinueOffer);
  EXPECT_TRUE(hud()->m_bLose);
  EXPECT_NE(monster()->m_bNoDamage, 0) << "the monster ignores damage while the hunt is lost";
  EXPECT_NE(own()->m_bDown, 0);
  EXPECT_EQ(hunt->m_iLoseStep, 0);
  EXPECT_EQ(hunt->m_iLoseCount, 0) << "the faint's frame only marks the loss";
  const int second = hunt->m_iTimeSecond;
  frames(9);
  EXPECT_EQ(hunt->m_iLoseStep, 0);
  frame();
  EXPECT_EQ(hunt->m_iLoseStep, 1) << "the tenth frame of step 0";
  EXPECT_EQ(hunt->m_iTimeSecond, second) << "the clock stands while lost";
  frames(49);
  EXPECT_FALSE(hunt->m_bShowYesButton);
  EXPECT_FALSE(hud()->m_bContinueDialog);
  frame();
  // The 50th frame of step 1: the dialog opens.
  EXPECT_EQ(hunt->m_iLoseStep, 2);
  EXPECT_TRUE(hunt->m_bShowYesButton);
  EXPECT_TRUE(hunt->m_bShowNoButton);
  EXPECT_TRUE(hud()->m_bContinueDialog);
  EXPECT_EQ(shownImages(), (std::vector<int>{0, 3, 4, 5, 6})) << "no continue used: image 5 too";
  ASSERT_NE(hud()->m_helpLines[0], nullptr);
  EXPECT_EQ(hud()->m_helpLines[0]->m_sString, hunt->m_sAdvice[0][hunt->m_iLastAdvice][0])
      << "the advice of the monster, a page of the hunt's draw";
  frames(4);
  EXPECT_EQ(hunt->m_iLoseStep, 2);
  frame();
  EXPECT_EQ(hunt->m_iLoseStep, 3);
  EXPECT_TRUE(hunt->m_yesButton->IsSelectState()) << "YES is preselected";
  EXPECT_TRUE(hunt->m_noButton->IsNormalState());
  sounds();
  tap(kYesX, kButtonY);
  // Confirmed, and revived in the same frame after the music.
  EXPECT_EQ(sounds(), (Lines{"playSE(31, 0, 0)", "playBGM(25, 1)"}));
  EXPECT_FALSE(hunt->m_bLose);
  EXPECT_FALSE(hunt->m_bRevive);
  EXPECT_EQ(hunt->m_iPenalty, 4);
  EXPECT_EQ(hunt->m_iContinueCount, 1);
  EXPECT_FALSE(hud()->m_bContinueDialog);
  EXPECT_FALSE(hud()->m_bContinueOffer);
  EXPECT_FALSE(hud()->m_bLose);
  EXPECT_FALSE(hud()->m_bErase) << "the HUD shows again";
  EXPECT_EQ(monster()->m_bNoDamage, 0);
  EXPECT_EQ(own()->m_bDown, 0);
  EXPECT_NE(own()->getState(), 10) << "the hunter is revived";
  EXPECT_EQ(shownImages(), std::vector<int>{0}) << "the window fades out on its own";
  const float hundredths = hunt->m_fTimeHundredth;
  frame();
  EXPECT_NE(hunt->m_fTimeHundredth, hundredths) << "the clock runs again";
}

TEST_F(HuntLoss, TheRevivalResumesTheBattleMusicOnceTheLastDivisionIsReached) {
  start();
  toDialog();
  hunt->m_bLastBGM = true;
  sounds();
  tap(kYesX, kButtonY);
  EXPECT_EQ(sounds(), (Lines{"playSE(31, 0, 0)", "playBGM(26, 1)"}));
}

TEST_F(HuntLoss, NoTakesTwoTapsAndTheDeclinedHuntEndsAfterTheStamp) {
  start();
  toDialog();
  sounds();
  // x = 240 belongs to both buttons. NO is tested first and selected, then
  // YES, now normal, takes the selection back: nothing is ever decided there.
  tap(240.0f, kButtonY);
  EXPECT_EQ(sounds(), (Lines{"playSE(30, 0, 0)", "playSE(30, 0, 0)"}));
  EXPECT_TRUE(hunt->m_yesButton->IsSelectState());
  EXPECT_TRUE(hunt->m_noButton->IsNormalState());
  frame();
  tap(kNoX, kButtonY);
  EXPECT_EQ(sounds(), Lines{"playSE(30, 0, 0)"}) << "the first tap on NO selects it";
  EXPECT_TRUE(hunt->m_noButton->IsSelectState());
  EXPECT_TRUE(hunt->m_yesButton->IsNormalState());
  EXPECT_EQ(hunt->m_iLoseStep, 3);
  frame();
  tap(kNoX, kButtonY);
  EXPECT_EQ(sounds(), Lines{"playSE(31, 0, 0)"}) << "the second confirms";
  EXPECT_EQ(hunt->m_iLoseStep, 4);
  EXPECT_TRUE(hunt->m_bLose);
  EXPECT_FALSE(hud()->m_bContinueDialog);
  EXPECT_FALSE(hud()->m_bContinueOffer);
  frames(19);
  EXPECT_TRUE(hunt->m_bShowNoButton);
  frame();
  EXPECT_EQ(hunt->m_iLoseStep, 5);
  EXPECT_FALSE(hunt->m_bShowYesButton);
  EXPECT_FALSE(hunt->m_bShowNoButton);
  EXPECT_EQ(shownImages(), std::vector<int>{});
  frames(20);
  EXPECT_EQ(hunt->m_iLoseStep, 6);
  EXPECT_FALSE(hud()->m_bStamp);
  frame();
  EXPECT_EQ(hunt->m_iLoseStep, 7);
  EXPECT_TRUE(hud()->m_bStamp) << "the failure stamp";
  EXPECT_EQ(hud()->m_iStampImage, SKActionUI::STAMP_FAILED);
  frames(60);
  EXPECT_EQ(hunt->m_iLoseStep, 7);
  frame();
  EXPECT_EQ(hunt->m_iLoseStep, 8) << "above 60";

  const int uses = PDM::getUseWeaponNum(
      DataBaseManager::getWeaponData(PDM::m_iEquipWeapon, DataBaseManager::WEAPON_CLASS, 0));
  std::remove(savePath("playerData.bbf").c_str());
  const Lines atFadeEnd = tapThroughTheStamp();
  EXPECT_EQ(atFadeEnd, (Lines{"stopBGM", "release(25)", "release(27)", "release(26)"}));
  EXPECT_TRUE(hunt->m_bReleased);
  // Declined with time left: the quest list; the progress is saved.
  expectSuccessor<StateMissionSelect>("declined with time left");
  EXPECT_TRUE(saveExists("playerData.bbf"));
  EXPECT_EQ(PDM::getUseWeaponNum(DataBaseManager::getWeaponData(PDM::m_iEquipWeapon,
                                                                DataBaseManager::WEAPON_CLASS, 0)),
            uses + 1);
  frames(3);
  EXPECT_EQ(hunt->m_iLoseStep, 12) << "nothing more happens";
}

TEST_F(HuntLoss, TheThirdFaintGoesStraightToTheStampAfterAHundredFrames) {
  start();
  for (int continues = 0; continues < 2; ++continues) {
    toDialog();
    tap(kYesX, kButtonY);
    EXPECT_EQ(hunt->m_iContinueCount, continues + 1);
    frames(5);
  }
  EXPECT_EQ(hunt->m_iPenalty, 8);
  sounds();
  faintNow();
  EXPECT_FALSE(hud()->m_bContinueOffer) << "two continues used";
  frames(99);
  EXPECT_EQ(hunt->m_iLoseStep, 0);
  EXPECT_FALSE(hud()->m_bContinueDialog) << "no dialog";
  frame();
  EXPECT_EQ(hunt->m_iLoseStep, 6) << "the 100th frame";
  frame();
  EXPECT_TRUE(hud()->m_bStamp);
  // Out of continues with time left: the quest preparation.
  frames(61);
  EXPECT_EQ(hunt->m_iLoseStep, 8);
  tapThroughTheStamp();
  expectSuccessor<StateMissionReady>("no continue left");
}

TEST_F(HuntLoss, TheStampWaitsForAFreeScreenAndThenANewTouch) {
  start();
  hunt->m_iContinueCount = 2;
  faintNow();
  press(100.0f, 100.0f);  // a finger held through the whole stamp
  frames(100 + 1 + 61);
  EXPECT_EQ(hunt->m_iLoseStep, 8);
  frames(30);
  EXPECT_EQ(hunt->m_iLoseStep, 8) << "a finger still down does not end the hunt";
  lift(100.0f, 100.0f);
  frames(30);
  EXPECT_EQ(hunt->m_iLoseStep, 9) << "waiting for a touch";
  tap(50.0f, 50.0f);
  EXPECT_EQ(hunt->m_iLoseStep, 10);
  EXPECT_EQ(hud()->getFadeMode(), Fade::eModeRising);
}

TEST_F(HuntLoss, TheTimeOverShowsTheTimeUpPictureForEightyFramesBeforeTheStamp) {
  start();
  hunt->m_iTimeMinute = 0;
  hunt->m_iTimeSecond = 0;
  hunt->m_fTimeHundredth = 1.0f;
  frame();  // the time over: loss step 0 runs once
  ASSERT_TRUE(hunt->m_bLose);
  EXPECT_EQ(hunt->m_iLoseCount, 1);
  frames(8);
  EXPECT_FALSE(hunt->m_bShowImage[1]);
  frame();
  EXPECT_EQ(hunt->m_iLoseStep, 100) << "the tenth frame of step 0";
  EXPECT_TRUE(hunt->m_bShowImage[1]) << "time up";
  EXPECT_FALSE(hunt->m_bShowYesButton) << "no continue without time left";
  frames(79);
  EXPECT_EQ(hunt->m_iLoseStep, 100);
  frame();
  EXPECT_EQ(hunt->m_iLoseStep, 6) << "after 80 frames";
  EXPECT_EQ(hunt->m_images[1]->m_iFrame, 8) << "the picture fades out";
  frame();
  EXPECT_TRUE(hud()->m_bStamp);
  frames(61);
  tapThroughTheStamp();
  expectSuccessor<StateMissionReady>("the time over");
}

TEST_F(HuntLoss, TheSuccessorsAreTestedInTheTableOrder) {
  enum Next { kSynchro, kTitle, kTraining, kQuestList, kReady, kExtraReady };
  struct Case {
    const char* why;
    bool coop, replay, finishedFirstTutorial, tutorialFlag, extra;
    int continues;
    bool timeLeft;
    Next next;
  };
  // clang-format off
  const Case cases[] = {
      {"co-op: the synchronisation screen, no retry",
                                                      true,  true,  true,  false, false, 0, true,  kSynchro},
      {"a replay goes back to the title",             false, true,  true,  false, false, 0, true,  kTitle},
      {"a replay, even before the first tutorial",    false, true,  false, true,  false, 0, true,  kTitle},
      {"a loss before the first tutorial is finished", false, false, false, true, false, 0, true,  kTitle},
      {"a tutorial hunt: the training menu",          false, false, true,  true,  false, 2, true,  kTraining},
      {"declined with time left: the quest list",     false, false, true,  false, false, 1, true,  kQuestList},
      {"no continue left: the quest preparation",     false, false, true,  false, false, 2, true,  kReady},
      {"the time over: the quest preparation",        false, false, true,  false, false, 0, false, kReady},
      {"extra mode: its own preparation",             false, false, true,  false, true,  2, true,  kExtraReady},
  };
  // clang-format on
  for (const Case& c : cases) {
    deleteHunt();
    PDM::m_bReplay = c.replay;
    PDM::m_bFinishFirstTutorial = c.finishedFirstTutorial;
    PDM::m_bTutorialFlag = c.tutorialFlag;
    PDM::m_bExtraMode = c.extra;
    AdHocMatchDataManager::m_isRetry = c.coop;  // a retry mark the loss must clear
    start();
    if (c.coop) {
      hunt->m_bMultiPlay = true;
      hunt->m_bStandBy = true;
      hunt->m_bMultiStart = false;
      for (int i = 0; i < 2; ++i) hunt->m_players[i]->setVisible(true);
    }
    hunt->m_iContinueCount = c.continues;
    if (!c.timeLeft) {
      hunt->m_iTimeMinute = 0;
      hunt->m_iTimeSecond = 0;
      hunt->m_fTimeHundredth = 0.0f;
    }
    hunt->m_bLose = true;
    hunt->m_iLoseStep = 11;
    hunt->m_iLoseCount = 0;
    frames(10);
    EXPECT_EQ(hunt->m_iLoseStep, 12) << c.why;
    IGameState* next = successor();
    switch (c.next) {
      case kSynchro:
        EXPECT_NE(dynamic_cast<StateAdHocMatchDataSynchro*>(next), nullptr) << c.why;
        EXPECT_FALSE(AdHocMatchDataManager::m_isRetry) << c.why;
        break;
      case kTitle:
        EXPECT_NE(dynamic_cast<StateTitle*>(next), nullptr) << c.why;
        break;
      case kTraining:
        EXPECT_NE(dynamic_cast<StateTrainingSelect*>(next), nullptr) << c.why;
        break;
      case kQuestList:
        EXPECT_NE(dynamic_cast<StateMissionSelect*>(next), nullptr) << c.why;
        break;
      case kReady:
        EXPECT_NE(dynamic_cast<StateMissionReady*>(next), nullptr) << c.why;
        EXPECT_EQ(dynamic_cast<StateMissionExtraReady*>(next), nullptr) << c.why;
        break;
      case kExtraReady:
        EXPECT_NE(dynamic_cast<StateMissionExtraReady*>(next), nullptr) << c.why;
        break;
    }
    EXPECT_FALSE(PDM::m_bTutorialFlag) << "cleared at every loss: " << c.why;
    hunt->resetNextState();
    delete next;
  }
}

TEST_F(HuntLoss, ACoopTimeOverRunsTheCoopLossStepInItsFrame) {
  start();
  for (int i = 0; i < 2; ++i) hunt->m_players[i]->setVisible(true);
  hunt->m_players[1]->m_bTimeOver = 1;  // the partner's clock ran out too
  hunt->m_bMultiPlay = true;
  hunt->m_bStandBy = true;
  hunt->m_bMultiStart = false;
  hunt->m_iTimeMinute = 0;
  hunt->m_iTimeSecond = 0;
  hunt->m_fTimeHundredth = 1.0f;
  frame();
  EXPECT_TRUE(hunt->m_bLose);
  EXPECT_NE(own()->m_bTimeOver, 0);
  EXPECT_EQ(hunt->m_iLoseStep, 100) << "everyone is out of time: the time-up picture at once";
  EXPECT_FALSE(hunt->m_bTeamLose);
  EXPECT_TRUE(hud()->m_bTeamFail);
}

TEST_F(HuntLoss, CoopWaitsForThePartnerThenTakesItsOwnRoad) {
  struct Case {
    const char* why;
    int partnerHp;
    bool partnerTimedOut;
    int stepAfter;  // the loss step after the first co-op frame
  };
  const Case cases[] = {
      {"the partner still hunts", 50, false, 0},
      {"the partner is down too", 0, false, 1},
      {"the partner ran out of time", 50, true, 100},
  };
  for (const Case& c : cases) {
    deleteHunt();
    start();
    Player* partner = hunt->m_players[1];
    own()->setVisible(true);
    partner->setVisible(true);
    partner->setHp(c.partnerHp);
    partner->m_bTimeOver = c.partnerTimedOut;
    own()->setHp(0);
    hunt->m_bMultiPlay = true;
    hunt->lose();
    EXPECT_TRUE(hunt->m_bTeamLose) << c.why;
    sounds();
    // A running co-op frame: every partner stood by, the start frame is past.
    hunt->m_bStandBy = true;
    hunt->m_bMultiStart = false;
    frame();
    EXPECT_EQ(hunt->m_iLoseStep, c.stepAfter) << c.why;
    if (c.stepAfter == 0) {
      EXPECT_FALSE(hud()->m_bTeamFail) << c.why;
      continue;
    }
    EXPECT_TRUE(hud()->m_bTeamFail) << c.why;
    EXPECT_NE(monster()->m_bNoDamage, 0) << c.why;
    if (c.stepAfter == 100) {
      EXPECT_FALSE(hunt->m_bTeamLose) << "the single-play table from the time-up on";
      EXPECT_TRUE(hunt->m_bShowImage[1]);
    } else {
      frames(119);
      EXPECT_EQ(hunt->m_iLoseStep, 1);
      frame();
      EXPECT_EQ(hunt->m_iLoseStep, 6) << "above 119";
      EXPECT_FALSE(hunt->m_bTeamLose);
    }
  }
}

}  // namespace
