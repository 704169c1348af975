// The match entry and the player count: the layout by language, Join opening
// the joiner's session in the frame it is decided, Host's role and count,
// Back, and the roster started afresh on every visit.
#include <gtest/gtest.h>

#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchSelectPlayerNum.h"
#include "menus/StateMissionSelect.h"
#include "tests/coop/CoopTestEnvironment.h"
#include "ui/MenuButton.h"

namespace {

using Roster = AdHocMatchDataManager;
using Lines = std::vector<std::string>;

// Runs the real entry screen on the test engine with the scripted session behind it.
class MatchEntry : public cooptest::CoopScreenTest {
 protected:
  StateAdHocMatchEntry* start() {
    auto* entry = new StateAdHocMatchEntry();
    show(entry->initialize());
    frames(6);  // the start animation
    return entry;
  }
  // Two taps: select, then decide; the decision acts on the fifth frame.
  void decide(int x, int y) {
    // The first tap only moves the selection and the second decides, so both must hit the same
    // button. The caller still has to run the frames until the decision acts.
    tapFrame(x, y);
    tapFrame(x, y);
  }
};

TEST_F(MatchEntry, TheLayoutAndTheRosterStartedAfresh) {
  // The roster is made dirty in four ways before the screen starts, so the checks below fail if
  // the screen skips the reset. The added record is released by that reset.
  Roster::m_isHost = true;
  Roster::m_isMatchFailed = true;
  Roster::m_hostPeerId = "HH";
  Roster::addGamePlayer(new Roster::MatchPlayer());
  StateAdHocMatchEntry* entry = start();
  EXPECT_FALSE(Roster::m_isHost);
  EXPECT_FALSE(Roster::m_isMatchFailed);
  EXPECT_TRUE(Roster::m_gamePlayerList.empty());
  EXPECT_EQ(Roster::m_hostPeerId, "");
  const Lines texts = textStrings();
  for (const char* line : {"Bluetooth is required for Co-Op Hunting.",
                           "Please make sure of the following before playing:",
                           "- Switch Wi-Fi off.", "Gathering Hall", "Host", "Join"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
  }
  EXPECT_EQ(entry->getMenuButton(0)->getTouchX(), 72);
  EXPECT_EQ(entry->getMenuButton(1)->getTouchX(), 256);
  EXPECT_EQ(entry->getMenuButton(0)->getTouchW(), 152);
  EXPECT_EQ(entry->m_pOptButton, nullptr);
  EXPECT_NE(std::find(sound().calls.begin(), sound().calls.end(), "playBGM(2, 1)"),
            sound().calls.end());
}

TEST_F(MatchEntry, SpanishTakesTheWideButtons) {
  struct Row {
    int language;
    int x0, x1, w;
  };
  // Language 2 takes the 200-wide buttons: 32 + 200 = 232 leaves a gap of 16 before 248. The
  // others take 152: 72 + 152 = 224 leaves 32 before 256.
  const Row rows[] = {{2, 32, 248, 200}, {1, 72, 256, 152}, {0, 72, 256, 152}, {3, 72, 256, 152}};
  for (const Row& r : rows) {
    // The language must be set before the screen is made and initialized, as the layout is chosen
    // then.
    OptionData::getInstance()->setLanguage(r.language);
    StateAdHocMatchEntry entry;
    entry.initialize();
    EXPECT_EQ(entry.getMenuButton(0)->getTouchX(), r.x0) << r.language;
    EXPECT_EQ(entry.getMenuButton(1)->getTouchX(), r.x1) << r.language;
    EXPECT_EQ(entry.getMenuButton(1)->getTouchW(), r.w) << r.language;
  }
}

TEST_F(MatchEntry, JoinOpensTheJoinersSessionInTheFrameItIsDecided) {
  PlayerDataManager::m_sMyName = "";
  start();
  // Discards anything logged while the screen started, so that the lines below belong to Join
  // alone.
  sessionLog();
  tapFrame(280, 280);  // select Join
  tapFrame(280, 280);  // decide
  int waited = 0;
  // 37 is the entry's own class id, which is what nextClass gives while no successor is set. The
  // limit of ten frames turns a Join that never acts into a failed check instead of a hang.
  while (nextClass() == 37 && waited < 10) {
    EXPECT_TRUE(sessionLog().empty());
    frame();
    ++waited;
  }
  EXPECT_EQ(nextClass(), 38) << "the searching screen";
  // Opened in the frame that names the searching screen, before it runs.
  EXPECT_EQ(sessionLog(),
            (Lines{"createSession(iPhoneSkarnhold,00@noname,1)", "setSessionAvailable(true)"}));
  EXPECT_FALSE(Roster::m_isHost);
}

TEST_F(MatchEntry, HostTakesTheRoleAndTwoHunters) {
  // Starts from 4 so that the 2 checked below can only have been set by choosing Host.
  PlayerDataManager::m_iBattlePlayerNum = 4;
  StateAdHocMatchEntry* entry = start();
  decide(100, 280);
  int waited = 0;
  while (nextClass() == 37 && waited++ < 10) RunningLoop();
  EXPECT_TRUE(Roster::m_isHost);
  EXPECT_EQ(PlayerDataManager::m_iBattlePlayerNum, 2);
  EXPECT_TRUE(sessionLog().empty()) << "the quest list opens the host's session";
  // The loop stops as soon as a successor is named, one loop before the switch, so the entry is
  // still alive and can be asked for it.
  EXPECT_NE(dynamic_cast<StateMissionSelect*>(entry->getNextState()), nullptr);
  RunningDraw();
}

TEST_F(MatchEntry, BackGoesToTheMainMenu) {
  start();
  tapFrame(20, 20);  // the return button
  // The return button needs a single tap, unlike Host and Join.
  frames(5);
  EXPECT_EQ(nextClass(), 6);
}

TEST_F(MatchEntry, ThePlayerCountScreen) {
  auto* count = new StateAdHocMatchSelectPlayerNum();
  push(count->initialize());
  frames(6);
  // The third button starts at 208, so the taps at y 230 below land on it and choose four hunters.
  EXPECT_EQ(count->getMenuButton(2)->getTouchY(), 208);
  for (const char* line : {"No. of Hunters", "2 hunters", "3 hunters", "4 hunters"}) {
    const Lines texts = textStrings();
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
  }
  tapFrame(200, 230);
  tapFrame(200, 230);
  frames(6);
  EXPECT_EQ(PlayerDataManager::m_iBattlePlayerNum, 4);
}

}  // namespace
