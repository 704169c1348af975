// The running frame's stages: the monster's queued action at the top of
// every single-play frame (paused ones too), the pause that only animates
// the HUD's pause display until a touch, the lesson hold that stops the
// world but not the rules, music and HUD, the monster's shared copies, the
// replay camera's toggle (once a frame at most), the music that follows the
// stun and the last division, and the co-op start and partner-lost frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "tests/hunt/RunningHunt.h"
#include "ui/Image.h"

namespace {

using PDM = PlayerDataManager;
using Lines = std::vector<std::string>;

class HuntFrame : public hunttest::RunningHunt {
 protected:
  size_t monsterMotions(const Lines& log) {
    return huntlog::starting(log, "monster Quillbeak motion").size();
  }
};

TEST_F(HuntFrame, TheQueuedActionStartsAtTheTopOfEveryFrameEvenPaused) {
  start();
  hunt->suspend();  // the host pauses the hunt
  ASSERT_TRUE(hunt->m_bPause);
  monster()->m_bRetarget = 1;
  frame();
  EXPECT_NE(monster()->m_bActionEnd, 0) << "a re-target request is answered";
  monster()->m_iNextAction = 7;
  monster()->m_bNextAction = 1;
  monster()->m_bRetarget = 1;
  frame();
  EXPECT_EQ(monster()->m_bNextAction, 0) << "the queued action is started";
  EXPECT_EQ(monster()->m_bRetarget, 0);
  EXPECT_EQ(monster()->m_bActionEnd, 0) << "and the monster told its action goes on";
}

TEST_F(HuntFrame, APausedHuntOnlyAnimatesThePauseDisplayUntilATouch) {
  start();
  frame();
  hunt->suspend();
  EXPECT_TRUE(hunt->m_bShowImage[2]);
  EXPECT_TRUE(hunt->m_bSoundPause);
  EXPECT_EQ(sounds(), Lines{"pause"});
  huntlog::clear();
  const float hundredths = hunt->m_fTimeHundredth;
  const int pauseAlpha = hud()->m_iPauseAlpha;
  frames(3);
  EXPECT_EQ(monsterMotions(huntlog::take()), 0u) << "the world stands";
  EXPECT_EQ(hunt->m_fTimeHundredth, hundredths) << "the clock too";
  EXPECT_NE(hud()->m_iPauseAlpha, pauseAlpha) << "the pause display pulses";
  press(300.0f, 200.0f);
  frame();
  EXPECT_FALSE(hunt->m_bPause);
  EXPECT_FALSE(hunt->m_bShowImage[2]);
  EXPECT_FALSE(hunt->m_bSoundPause);
  EXPECT_EQ(sounds(), Lines{"resume"});
  EXPECT_EQ(monsterMotions(huntlog::take()), 0u) << "the touch that resumes reaches nothing else";
  EXPECT_EQ(hunt->m_fTimeHundredth, hundredths);
  lift(300.0f, 200.0f);
  frame();
  EXPECT_EQ(monsterMotions(huntlog::take()), 1u);
  EXPECT_NE(hunt->m_fTimeHundredth, hundredths);
}

TEST_F(HuntFrame, APauseFromThePauseMenuResumesWithoutSound) {
  start();
  hunt->pauseHunt();
  EXPECT_TRUE(hunt->m_bPause);
  EXPECT_TRUE(hunt->m_bShowImage[2]);
  tap(10.0f, 300.0f);
  EXPECT_FALSE(hunt->m_bPause);
  EXPECT_EQ(sounds(), Lines{}) << "the sound was not paused";
  hunt->pauseHunt();
  hunt->markSoundSuspended();  // the application was suspended under the menu
  tap(10.0f, 300.0f);
  EXPECT_EQ(sounds(), Lines{"resume"});
}

TEST_F(HuntFrame, ALessonHoldsTheWorldButNotTheRulesMusicOrHud) {
  start();
  hunt->m_bLessonPause = true;
  monster()->m_iPendingDamage = 77;
  monster()->m_iStunTimer = 5;
  hud()->m_iMinute = -1;
  frame();
  const Lines log = huntlog::take();
  EXPECT_EQ(monsterMotions(log), 0u);
  EXPECT_EQ(huntlog::starting(log, "weapon motion").size(), 0u) << "no hunter moves";
  EXPECT_EQ(monster()->m_iAppliedDamage, 0) << "the shared copies wait for the world";
  EXPECT_EQ(sounds(), Lines{"playBGM(26, 1)"}) << "the music follows the stun";
  EXPECT_EQ(hud()->m_iMinute, 3) << "the HUD gets the clock";
  monster()->m_bDefeated = 1;
  frame();
  EXPECT_TRUE(hunt->m_bClear) << "the clear test runs";
  EXPECT_EQ(hunt->m_iClearStep, 0) << "but the clear sequence waits for the lesson";
}

TEST_F(HuntFrame, TheWorldMovesInOrderAndTheMonsterGetsItsSharedCopies) {
  start();
  monster()->m_iPendingDamage = 77;
  monster()->m_iPendingPoison = 5;
  monster()->m_iPendingParalysis = 6;
  monster()->m_bDefeatAllowed = 0;
  frame();
  EXPECT_NE(monster()->m_bDefeatAllowed, 0) << "the copies are current";
  EXPECT_EQ(monster()->m_iAppliedDamage, 77);
  EXPECT_EQ(monster()->m_iAppliedPoison, 5);
  EXPECT_EQ(monster()->m_iAppliedParalysis, 6);
  for (int part = 0; part < Monster::kPartRecords; ++part) {
    EXPECT_EQ(monster()->m_iPartDamage[part], monster()->getPartDestroy(part)) << part;
  }
  const Lines log = huntlog::take();
  EXPECT_EQ(monsterMotions(log), 1u);
  // The hunters move before the monster.
  size_t lastWeapon = 0, monsterAt = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind("weapon motion", 0) == 0) lastWeapon = i;
    if (log[i].rfind("monster Quillbeak motion", 0) == 0) monsterAt = i;
  }
  EXPECT_LT(lastWeapon, monsterAt);
}

TEST_F(HuntFrame, TheReplayCameraTogglesAtMostOnceAFrame) {
  PDM::m_bReplay = true;
  start();
  EXPECT_FALSE(hunt->m_bReplayCamera);
  // A lifted finger's trail is released by the touch manager's update of
  // the frame after the lift, with its release frame 0.
  press(100.0f, 100.0f, 0);
  press(300.0f, 100.0f, 1);
  frame();
  lift(100.0f, 100.0f, 0);
  lift(300.0f, 100.0f, 1);
  frames(2);
  EXPECT_TRUE(hunt->m_bReplayCamera) << "two fingers lifted together: one toggle";
  frame();
  EXPECT_TRUE(hunt->m_bReplayCamera) << "a release counts on its first frame only";
  tap(200.0f, 200.0f);
  frames(2);
  EXPECT_FALSE(hunt->m_bReplayCamera) << "a second lift toggles back";
  tap(200.0f, 200.0f);
  frames(2);
  EXPECT_TRUE(hunt->m_bReplayCamera);
  monster()->m_bSlot30Flag = 0;
  frame();
  EXPECT_FALSE(hunt->m_bReplayCamera) << "back to the hunt camera out of the fight";
  monster()->m_bSlot30Flag = 1;
  tap(200.0f, 200.0f);
  frames(2);
  EXPECT_TRUE(hunt->m_bReplayCamera);
  hunt->m_bClear = true;
  frame();
  EXPECT_FALSE(hunt->m_bReplayCamera) << "and after the clear";
}

TEST_F(HuntFrame, TheMusicFollowsTheStunAndTheLastDivision) {
  start();
  monster()->m_iStunTimer = 10;
  frame();
  EXPECT_EQ(sounds(), Lines{"playBGM(26, 1)"});
  EXPECT_TRUE(hunt->m_bStunBGM);
  frame();
  EXPECT_EQ(sounds(), Lines{}) << "once";
  monster()->m_iStunTimer = 0;
  frame();
  EXPECT_EQ(sounds(), Lines{"pushBGM(25, 1)"}) << "back to the field music";
  EXPECT_FALSE(hunt->m_bStunBGM);
  monster()->m_iDivisionsLeft = 0;
  frame();
  EXPECT_EQ(sounds(), Lines{"playBGM(26, 1)"});
  EXPECT_TRUE(hunt->m_bLastBGM);
  monster()->m_iStunTimer = 10;
  frames(2);
  monster()->m_iStunTimer = 0;
  frame();
  EXPECT_EQ(sounds(), Lines{}) << "the battle music plays on to the end";
}

TEST_F(HuntFrame, CoopWaitsForStandbyThenStartsWithoutAnAdHocManager) {
  start();
  hunt->initializeMultiPlay(nullptr, {}, "me");
  huntlog::clear();
  frame();
  EXPECT_EQ(huntlog::take(), Lines{"network isStandBy(1)"}) << "waiting for the partners";
  hunt->m_bStandBy = true;  // every partner reported
  hunt->m_bShowImage[5] = true;
  frame();
  // No ad-hoc manager is lent to this hunt: the queue is not there to empty.
  EXPECT_EQ(huntlog::take(), Lines{"network sendGameData"});
  EXPECT_FALSE(hunt->m_bMultiStart);
  EXPECT_TRUE(hunt->m_bSkipDraw);
  EXPECT_FALSE(hunt->m_bShowImage[5]);
  for (int slot : {48, 49, 50, 51}) EXPECT_EQ(hunt->getGraphicsMC()->getTexture(slot), nullptr);
  EXPECT_EQ(sounds(),
            (Lines{"readSound(27, iphone_sk_b06, wave)", "readSound(28, iphone_sk_b05, wave)",
                   "readSound(26, iphone_sk_b13, wave)"}));
  // The next frame takes in the partner's record; with fewer than two
  // visible players the hunt ends (the co-op error screen is not built
  // yet: the hunt stays on its last frame).
  for (Player* player : hunt->m_players) player->setVisible(false);
  own()->setVisible(true);
  frame();
  const Lines log = huntlog::take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "network update"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "network updateGameData"), 1);
  EXPECT_EQ(monsterMotions(log), 0u);
  EXPECT_EQ(sounds(), (Lines{"stopBGM", "release(25)", "release(27)", "release(26)"}));
  EXPECT_TRUE(hunt->m_bReleased);
  EXPECT_EQ(successor(), nullptr);
}

TEST_F(HuntFrame, CoopLeavesTheQueuedActionToThePartnersRecord) {
  start();
  hunt->initializeMultiPlay(nullptr, {}, "me");
  hunt->m_bStandBy = true;
  hunt->m_bMultiStart = false;
  for (Player* player : hunt->m_players) player->setVisible(true);
  monster()->m_iNextAction = 3;
  monster()->m_bNextAction = 1;
  frame();
  EXPECT_NE(monster()->m_bNextAction, 0) << "step 4 is single play only";
  EXPECT_EQ(huntlog::starting(huntlog::take(), "network sendGameData").size(), 1u)
      << "the own record goes out after the monster moved";
}

}  // namespace
