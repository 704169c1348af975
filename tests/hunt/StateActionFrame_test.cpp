// The running frame's stages: the monster's queued action at the top of
// every single-play frame (paused ones too), the pause that only animates
// the HUD's pause display until a touch, the lesson hold that stops the
// world but not the rules, music and HUD, the monster's shared copies, the
// replay camera's toggle (once a frame at most), the music that follows the
// stun and the last division, and the co-op start and partner-lost frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/net/INetworkManager.h"
#include "engine/net/INetworkPacket.h"
#include "tests/hunt/RunningHunt.h"
#include "ui/Image.h"

namespace {

using PDM = PlayerDataManager;
using Lines = std::vector<std::string>;

class HuntFrame : public hunttest::RunningHunt {};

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
  figures();
  const float hundredths = hunt->m_fTimeHundredth;
  const int pauseAlpha = hud()->m_iPauseAlpha;
  frames(3);
  EXPECT_EQ(monsterMotions(), 0u) << "the world stands";
  EXPECT_EQ(hunt->m_fTimeHundredth, hundredths) << "the clock too";
  EXPECT_NE(hud()->m_iPauseAlpha, pauseAlpha) << "the pause display pulses";
  press(300.0f, 200.0f);
  frame();
  EXPECT_FALSE(hunt->m_bPause);
  EXPECT_FALSE(hunt->m_bShowImage[2]);
  EXPECT_FALSE(hunt->m_bSoundPause);
  EXPECT_EQ(sounds(), Lines{"resume"});
  EXPECT_EQ(monsterMotions(), 0u) << "the touch that resumes reaches nothing else";
  EXPECT_EQ(hunt->m_fTimeHundredth, hundredths);
  lift(300.0f, 200.0f);
  frame();
  EXPECT_EQ(monsterMotions(), 1u);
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
  EXPECT_EQ(figures(), Lines{}) << "no hunter and no monster moves";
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
  EXPECT_EQ(figures(), (Lines{"hunter 0 motion", "hunter 1 motion", "hunter 2 motion",
                              "hunter 3 motion", "monster motion"}))
      << "the hunters move before the monster, in index order";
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

// A transport of one partner ("mate"): it records the channel of every
// send and hands out the packets a test queues.
class PartnerLink : public INetworkManager {
 public:
  class Packet : public INetworkPacket {
   public:
    Packet(unsigned int channel, std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {
      m_peerId = "mate";
      m_uType = channel;
      m_iLength = static_cast<int32_t>(m_bytes.size());
      m_pData = m_bytes.data();
    }

   private:
    std::vector<uint8_t> m_bytes;
  };

  std::vector<unsigned int> sent;
  std::vector<Packet*> inbox;
  ~PartnerLink() override {
    for (Packet* packet : inbox) delete packet;
  }
  bool sendPacketToAll(unsigned int type, void*, unsigned int, eSendMode,
                       INetworkError**) override {
    sent.push_back(type);
    return true;
  }
  bool sendPacket(unsigned int type, String, void*, unsigned int, eSendMode,
                  INetworkError**) override {
    sent.push_back(type);
    return true;
  }
  bool popReceivePacketResult(unsigned int type, INetworkPacket** packet) override {
    for (size_t i = 0; i < inbox.size(); ++i) {
      if (inbox[i]->getPacketType() != type) continue;
      if (packet != nullptr) *packet = inbox[i];
      inbox.erase(inbox.begin() + static_cast<long>(i));
      return true;
    }
    return false;
  }
  bool popChangePeerStateResult(NetworkPeer**) override { return false; }
  bool popMatchFailedResult(INetworkError**) override { return false; }
  void quitMatch() override {}

  size_t sentOn(unsigned int channel) const {
    return static_cast<size_t>(std::count(sent.begin(), sent.end(), channel));
  }
};

constexpr unsigned int kStandbyChannel = 3;
constexpr unsigned int kGameChannel = 4;

class HuntCoopFrame : public HuntFrame {
 protected:
  // A co-op hunt of the own hunter and "mate", loaded.
  void startCoop() {
    PDM::m_iBattlePlayerNum = 2;
    start();
    std::list<StateAction::NetworkPlayer*> players;
    for (const char* id : {"own", "mate"}) {
      auto* entry = new StateAction::NetworkPlayer();
      entry->m_sPeerId = id;
      players.push_back(entry);
    }
    hunt->initializeMultiPlay(&link, players, "own");
    for (int i = 0; i < 2; ++i) hunt->m_players[i]->setVisible(true);
    sounds();
    link.sent.clear();
  }
  PartnerLink link;
};

TEST_F(HuntCoopFrame, TheHuntWaitsForStandbyThenStartsWithoutAnAdHocManager) {
  startCoop();
  frame();
  EXPECT_FALSE(hunt->m_bStandBy) << "the partner has not stood by";
  EXPECT_EQ(link.sentOn(kStandbyChannel), 1u) << "the own mark goes out";
  link.inbox.push_back(new PartnerLink::Packet(kStandbyChannel, {1}));
  frame();
  EXPECT_FALSE(hunt->m_bStandBy) << "the partner's mark is taken in";
  frame();
  EXPECT_TRUE(hunt->m_bStandBy) << "and counts from the next call";
  hunt->m_bShowImage[5] = true;
  link.sent.clear();
  frame();
  // No ad-hoc manager is lent to this hunt: there is no queue to empty, and
  // the first record still goes out.
  EXPECT_FALSE(hunt->m_bMultiStart);
  EXPECT_TRUE(hunt->m_bSkipDraw);
  EXPECT_EQ(link.sentOn(kGameChannel), 1u);
  EXPECT_FALSE(hunt->m_bShowImage[5]);
  for (int slot : {48, 49, 50, 51}) EXPECT_EQ(hunt->getGraphicsMC()->getTexture(slot), nullptr);
  EXPECT_EQ(sounds(),
            (Lines{"readSound(27, iphone_sk_b06, wave)", "readSound(28, iphone_sk_b05, wave)",
                   "readSound(26, iphone_sk_b13, wave)"}));
  // A running co-op frame: the own record goes out after the monster moved.
  link.sent.clear();
  frame();
  EXPECT_EQ(link.sentOn(kGameChannel), 1u);
  EXPECT_EQ(monsterMotions(), 1u);
  EXPECT_FALSE(hunt->m_bSkipDraw);
  // With fewer than two visible players the hunt ends at once, into the
  // co-op error screen.
  hunt->m_players[1]->setVisible(false);
  frame();
  EXPECT_EQ(monsterMotions(), 0u);
  Lines log = sounds();
  log.resize(std::min<size_t>(log.size(), 4));  // the error screen then loads the menu sounds
  EXPECT_EQ(log, (Lines{"stopBGM", "release(25)", "release(27)", "release(26)"}));
  EXPECT_TRUE(hunt->m_bReleased);
  IGameState* next = successor();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getClassID(), 43) << "the co-op error screen";
  delete next;
}

}  // namespace
