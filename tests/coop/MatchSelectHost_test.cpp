// The host list: the page text by language and kind of quest, session codes
// read as untrusted text, the list rebuilt on events (shrinking, emptied),
// page slides by L, R and swipes, and Confirm against the host's version.
#include <gtest/gtest.h>

#include "coop/HostPage.h"
#include "coop/StateAdHocMatchSelectHost.h"
#include "tests/coop/CoopTestEnvironment.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"

namespace {

using Roster = AdHocMatchDataManager;
using Lines = std::vector<std::string>;

// Builds one page as the list screen would: hostpage::read turns the session code into numbers and
// hostpage::lines writes the four text lines. An empty line comes back as "", so rows can be
// compared as plain strings.
Lines pageLines(int language, const char* name, const char* code, const char* monster) {
  String out[4];
  hostpage::lines(language, name, hostpage::read(code), monster, out);
  Lines lines;
  for (const String& s : out) lines.push_back(s.length() > 0 ? s.toCharArray() : "");
  return lines;
}

TEST(HostPage, TheTextByLanguageAndKindOfQuest) {
  // Set once for all rows: a row's own language picks the layout of the page, while the words come
  // from the text table. That is why the rows for languages 0, 2 and 3 still expect English words.
  // Quests are shown one higher than they are coded: code 05 reads as Quest 6, and 31 lowered by
  // 26 is also 5, hence EX 2-6.
  OptionData::getInstance()->setLanguage(1);  // the text table's language
  struct Row {
    const char* reason;
    int language;
    const char* code;
    Lines expected;
  };
  // clang-format off
  const Row rows[] = {
    {"English, normal quest 1: level 1, quest 2", 1, "1c012",
     {"A is", "looking for a fellow hunter to go", "on a M -hunting", "Level 1, Quest 2 !"}},
    {"English, extra quest 31: EX 2-6", 1, "1c312",
     {"A is", "looking for a fellow hunter to go", "on a M -hunting", "EX 2-6 !"}},
    {"language 3: one form for both kinds", 3, "1c312",
     {"A is", "looking for a fellow hunter to go", "on a M -hunting", "Level 2, Quest 6 !"}},
    {"language 2: the quest and level in line 2, the monster last", 2, "1c052",
     {"A is", "looking for a fellow hunter to go", "on a 6 -hunting 2 Come and join the hunt!", "M"}},
    {"language 0, normal: no separators around the name", 0, "1c052",
     {"isAlooking for a fellow hunter to go", "Level 2 Quest 6 ", "on aM-hunting", "Come and join the hunt!"}},
    {"language 0, extra", 0, "1c312",
     {"isAlooking for a fellow hunter to go", "EX 2-6 ", "on aM-hunting", "Come and join the hunt!"}},
    {"languages 4 and 5: empty pages", 4, "1c052", {"", "", "", ""}},
    {"language 5", 5, "1c052", {"", "", "", ""}},
  };
  // clang-format on
  for (const Row& r : rows) {
    EXPECT_EQ(pageLines(r.language, "A", r.code, "M"), r.expected) << r.reason;
  }
}

// The first character is the major version and the second the minor one, where c stands for 12.
// The next two digits are the quest: 31 is an extra quest and becomes 31 - 26 = 5. A quest that
// cannot be read gives quest 0, extra false and readable false, yet the version before it is still
// delivered. Missing characters count as 0, so a short or empty code stays readable.
TEST(HostPage, SessionCodesAreUntrusted) {
  struct Row {
    const char* code;
    int major, minor, quest;
    bool extra, readable;
    const char* reason;
  };
  // clang-format off
  const Row rows[] = {
    {"1c052", 1, 12, 5, false, true, "a host's code"},
    {"1c312", 1, 12, 5, true, true, "an extra quest, lowered by 26"},
    {"1c51",  1, 12, 25, true, true, "51: the last extra quest"},
    {"1c52",  1, 12, 0, false, false, "52 is no quest"},
    {"1c99",  1, 12, 0, false, false, "99 is no quest"},
    {"1cx5",  1, 12, 0, false, false, "a letter where a digit stands"},
    {"1c-1",  1, 12, 0, false, false, "a sign"},
    {"00",    0, 0, 0, false, true, "a joiner's own session: version 0.0, quest 0"},
    {"1c5",   1, 12, 50 - 26, true, true, "a missing digit reads 0: 50"},
    {"",      0, 0, 0, false, true, "no code at all"},
    {"?",     0, 0, 0, false, true, "an unknown version character reads 0"},
  };
  // clang-format on
  for (const Row& r : rows) {
    const hostpage::SessionCode c = hostpage::read(r.code);
    EXPECT_EQ(c.major, r.major) << r.reason;
    EXPECT_EQ(c.minor, r.minor) << r.reason;
    EXPECT_EQ(c.quest, r.quest) << r.reason;
    EXPECT_EQ(c.extra, r.extra) << r.reason;
    EXPECT_EQ(c.readable, r.readable) << r.reason;
  }
}

// Drives the host list with a scripted session: start fills the roster from faked peer reports,
// opens the list and lets the tests tap, swipe and report further changes.
class MatchSelectHost : public cooptest::CoopScreenTest {
 protected:
  void SetUp() override {
    cooptest::CoopScreenTest::SetUp();
    // Version 1.12 is what the codes beginning with 1c name, so those hosts pass Confirm's check.
    // The check itself depends on m_iMasterVersion being nonzero; one row below sets it to 0 to
    // turn the check off.
    PlayerDataManager::m_iMasterVersion = 1;
    PlayerDataManager::m_iMajorVersion = 1;
    PlayerDataManager::m_iMinorVersion = 12;
  }
  // Hosts reported in this order (state 1: seen), then the list opened and
  // its start animation run.
  StateAdHocMatchSelectHost* start(std::vector<std::pair<std::string, std::string>> hosts) {
    // A display name carries the session code, an @ and the player's name, as in 1c052@Anna.
    for (const auto& h : hosts) {
      fake.displayNames[h.first] = h.second;
      fake.peerReports.push_back({h.first, 1});
    }
    // The roster has to take in the reports before the list is made, because the list shows the
    // roster's hosts and not the session's reports.
    Roster::update(&fake);
    list = new StateAdHocMatchSelectHost();
    show(list->initialize());
    frames(6);
    return list;
  }
  // Text of line k on a page. A missing line and an empty one both give "", so a test cannot tell
  // them apart through this.
  std::string line(int page, int k) {
    ImageString* l = list->hostLine(page, k);
    return l != nullptr && l->m_sString.length() > 0 ? l->m_sString.toCharArray() : "";
  }
  // Set by start and replaced at each call, so in the row loops it points to the current row's
  // list. The fixture does not delete it.
  StateAdHocMatchSelectHost* list = nullptr;
};

TEST_F(MatchSelectHost, ThePagesAndTheirRebuild) {
  start({{"AA", "1c052@Anna"}, {"BB", "1c312@Bo"}, {"CC", "1c002@Cy"}});
  EXPECT_EQ(list->m_iPageCount, 3);
  EXPECT_EQ(line(0, 0), "Anna is");
  EXPECT_EQ(line(1, 3), "EX 2-6 !");
  // The kind of quest is also kept with the player: BB's 31 is an extra quest, AA's 05 is not.
  EXPECT_EQ(Roster::getMatchPlayer(String("BB"))->extraQuest, 1);
  EXPECT_EQ(Roster::getMatchPlayer(String("AA"))->extraQuest, 0);
  // The last of three pages is open when its host CC drops out, so page 2 no longer exists and the
  // list must step back to 1.
  list->m_iPage = 2;
  fake.peerReports = {{"CC", 5}};
  frame();
  EXPECT_EQ(list->m_iPageCount, 2);
  EXPECT_EQ(list->m_iPage, 1) << "the page kept in the list";
  // States 2 and 5 both take a host off the list, which leaves it empty.
  fake.peerReports = {{"AA", 2}, {"BB", 5}};
  frame();
  EXPECT_EQ(nextClass(), 38) << "no host left: searching again";
}

TEST_F(MatchSelectHost, AnUnreadableCodeNamesNoMonster) {
  // 9x is not a quest number, so the monster's name is left empty. The two spaces in the expected
  // line are those that would have stood around the name.
  start({{"AA", "1c9x2@Anna"}});
  EXPECT_EQ(line(0, 2), "on a  -hunting");
}

TEST_F(MatchSelectHost, RAndLSlideForSixFrames) {
  start({{"AA", "1c052@Anna"}, {"BB", "1c312@Bo"}});
  // Empties the recorded sounds, so that the next take holds just what the tap played.
  sound().take();
  tapFrame(468, 168);  // R
  EXPECT_EQ(sound().take(), Lines{"playSE(8, 0)"});
  EXPECT_EQ(list->m_iPage, 0);
  // The tap was frame one and these make it five. R moves the page when the slide ends, L when it
  // begins, so the two directions need different checks.
  frames(4);
  EXPECT_EQ(list->m_iPage, 0) << "still sliding";
  frame();
  EXPECT_EQ(list->m_iPage, 1) << "the sixth frame counting the tap";
  tapFrame(468, 168);  // no R on the last page
  // Long enough for a whole slide, so a page change that came late would still be seen.
  frames(6);
  EXPECT_EQ(list->m_iPage, 1);
  tapFrame(12, 168);  // L: the page changes at once
  EXPECT_EQ(list->m_iPage, 0);
  frames(6);
  EXPECT_EQ(list->m_iAnimationCount, 0);
}

// A swipe needs more than 60 pixels and a hold of fewer than 20 frames: 300 to 239 is 61 and turns
// the page, 300 to 240 is 60 and does not.
TEST_F(MatchSelectHost, SwipesChangeThePage) {
  struct Row {
    const char* reason;
    int fromX, toX, heldFrames;
    int startPage, page;
  };
  // clang-format off
  const Row rows[] = {
    {"61 to the left: the next page",      300, 239, 3,  0, 1},
    {"60 to the left is not enough",       300, 240, 3,  0, 0},
    {"61 to the right: the previous page", 200, 261, 3,  1, 0},
    {"held 20 frames: no page",            300, 100, 20, 0, 0},
    {"held 19 frames: a page",             300, 100, 19, 0, 1},
    {"to the right on the first page",     200, 400, 3,  0, 0},
  };
  // clang-format on
  for (const Row& r : rows) {
    // Each row starts with a fresh roster and a new list, so no host, page or touch carries over
    // from the row before.
    AdHocMatchDataManager::initialize();
    start({{"AA", "1c052@Anna"}, {"BB", "1c312@Bo"}});
    list->m_iPage = r.startPage;
    touchBegin(r.fromX, 160);
    frame();
    for (int k = 0; k < r.heldFrames; ++k) {
      // Spreads the way evenly over the held frames and lands exactly on toX in the last one: 300
      // to 239 in three frames passes 280 and 260.
      touchMove(r.fromX + (r.toX - r.fromX) * (k + 1) / r.heldFrames, 160);
      frame();
    }
    touchEnd(r.toX, 160);
    // One frame more than the six a slide takes, so the page has settled.
    frames(7);
    EXPECT_EQ(list->m_iPage, r.page) << r.reason;
  }
}

TEST_F(MatchSelectHost, ConfirmChecksTheHostsVersion) {
  struct Row {
    const char* reason;
    const char* name;
    int master;
    bool dialog;
  };
  const Row rows[] = {
      {"the same version: connecting", "1c052@Anna", 1, false},
      {"another minor version: the dialog", "1d052@Anna", 1, true},
      {"a joiner's own session: version 0.0", "00@Bo", 1, true},
      {"no version check", "3a052@Anna", 0, false},
      {"an unreadable quest even unchecked", "1cxx2@Anna", 0, true},
  };
  for (const Row& r : rows) {
    AdHocMatchDataManager::initialize();
    // Replaces the value from SetUp for this row. With 0 a host of version 3.10 is accepted, but
    // an unreadable quest is still refused.
    PlayerDataManager::m_iMasterVersion = r.master;
    start({{"HH", r.name}});
    // Empties the log, so that the connection request is the one entry expected below.
    sessionLog();
    tapFrame(240, 288);  // Confirm, selected from the start: one tap decides
    frames(4);
    RunningLoop();  // the sixth frame counting the tap names the successor
    EXPECT_EQ(list->isDialogShown(), r.dialog) << r.reason;
    if (r.dialog) {
      // 45 is the list's own class number: the dialog opens over the list and no successor is
      // named. The host id stays empty because it is set just for a host that passes.
      EXPECT_EQ(nextClass(), 45) << r.reason;
      EXPECT_EQ(Roster::m_hostPeerId, "") << r.reason;
    } else {
      EXPECT_EQ(nextClass(), 41) << r.reason;
      EXPECT_EQ(Roster::m_hostPeerId, "HH") << r.reason;
      EXPECT_EQ(sessionLog(), Lines{"queryConnectToPeer(HH,20)"}) << r.reason;
    }
    // Carries out the switch named above before the next row opens its list.
    RunningDraw();
  }
}

TEST_F(MatchSelectHost, TheVersionDialogNamesTheHostsVersionAndCloses) {
  // Code 35 is major 3 and minor 5, shown with two digits each as 03.05. The leading 1 equals the
  // master version from SetUp, since the code holds none.
  start({{"HH", "35052@Anna"}});
  tapFrame(240, 288);
  frames(6);
  ASSERT_TRUE(list->isDialogShown());
  EXPECT_EQ(std::string(list->m_pDialog->m_sString3.toCharArray()),
            "the same version(ver.1.03.05)");
  EXPECT_TRUE(list->getMenuButton(0)->IsSelectState()) << "Confirm selected again";
  // The host's texts lie over every image: the page under the dialog is not
  // shown through it.
  const Lines covered = textStrings();
  EXPECT_NE(std::find(covered.begin(), covered.end(), "the same version(ver.1.03.05)"),
            covered.end());
  EXPECT_EQ(std::find(covered.begin(), covered.end(), "Anna is"), covered.end());
  tapFrame(240, 204);  // OK
  frames(4);
  EXPECT_FALSE(list->isDialogShown());
  EXPECT_EQ(nextClass(), 45) << "back on the list";
  frame();
  const Lines shown = textStrings();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Anna is"), shown.end()) << "the page again";
}

TEST_F(MatchSelectHost, TheConfirmedHostDecidesTheExtraMode) {
  PlayerDataManager::m_bExtraMode = false;
  // Quest 31 is an extra quest, so joining this host must turn on the mode switched off above.
  start({{"HH", "1c312@Anna"}});
  tapFrame(240, 288);
  frames(4);
  RunningLoop();
  EXPECT_EQ(nextClass(), 41);
  RunningDraw();
  EXPECT_TRUE(PlayerDataManager::m_bExtraMode);
}

TEST_F(MatchSelectHost, BackAndSuspendCloseTheSession) {
  start({{"HH", "1c052@Anna"}});
  sessionLog();
  // Called directly, with no frame run: the session is closed and class 37 named at once.
  list->suspend();
  EXPECT_EQ(sessionLog(), Lines{"destroySession"});
  EXPECT_EQ(nextClass(), 37);
  RunningDraw();  // the switch
}

}  // namespace
