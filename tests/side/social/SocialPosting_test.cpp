// The posting screen over a test parent, through the host's entries: the
// question of each visit and its save, the proposed post, the text box and
// the host's editor polled until it finishes, the lines cut by the host's
// getSubString with the hashtag where there is room, the counter, the Tweet
// button (selected at set-up, filtered text, polled twice), the account
// button's hand-over and Back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "menus/StateMainMenu.h"
#include "side/StateTwitter.h"
#include "side/StateTwitterAccount.h"
#include "tests/side/social/SocialTestEnvironment.h"
#include "ui/MenuButton.h"

namespace socialtest {
namespace {

using testsupport::kPinnedMoment;

constexpr int kCounter = 1639;
constexpr int kHashtag = 1667;
constexpr int kAnswer = 1668;

// A text of n characters: ASCII letters, or a three-byte character a time.
std::string ascii(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += static_cast<char>('a' + i % 26);
  return out;
}
std::string kana(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\xE3\x81\x82";  // あ
  return out;
}
// Characters first to last of a UTF-8 text (as the host cuts it).
std::string cut(const std::string& utf8, int first, int last) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0u) != 0x80u) starts.push_back(i);
  }
  const int count = static_cast<int>(starts.size());
  if (last > count) last = count;
  if (first >= last) return std::string();
  const size_t end = last < count ? starts[last] : utf8.size();
  return utf8.substr(starts[first], end - starts[first]);
}

template <class Display>
class PostingTest : public SocialTest<Display> {
 protected:
  // The posting screen over a fresh parent, at rest after its start.
  StateTwitter* openPosting() {
    parent = new TestParent();
    StateTwitter* posting = this->openOver(parent, (new StateTwitter(parent))->initialize());
    this->frames(8);  // the images' slide runs seven frames
    return posting;
  }
  void tapTextBox() { this->tapFrame(100, 60); }
  void tapTweet() { this->tapFrame(340, 214); }
  const uitest::HostText* lineLabel(int k) { return this->textAt(54, 96 + 20 * k); }
  std::string counterText() {
    const uitest::HostText* t = this->textAt(270, 208);
    return t != nullptr ? t->text : "<none>";
  }

  TestParent* parent = nullptr;
  testsupport::PinnedClock clock;
};

TYPED_TEST_SUITE(PostingTest, Displays);

TYPED_TEST(PostingTest, AFirstVisitDrawsTheQuestionFromTheClockAndSavesIt) {
  // Random(946782245): the first draw is 1762573, 10 modulo 11 (text 1678)
  // and odd (information text 1642).
  PlayerDataManager::m_TwitterRand = 0;
  StateTwitter* posting = this->openPosting();
  EXPECT_EQ(posting->getClassID(), 10);
  EXPECT_TRUE(this->parent->isProtect());
  EXPECT_EQ(PlayerDataManager::m_TwitterRand, 10);
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_RAND"), 10) << "saved at set-up";

  const std::string question = text(1678);
  const std::string line1 = question + text(kAnswer);
  const uitest::HostText* q = this->textAt(54, 52);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->text, question);
  EXPECT_EQ(q->size, 14);
  const uitest::HostText* l = this->lineLabel(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->text, line1 + text(kHashtag)) << "the hashtag after the proposed answer";
  EXPECT_EQ(l->size, 10);
  EXPECT_EQ(l->horizontal, 1);
  EXPECT_EQ(l->vertical, 1);
  // The counter with a blank, the hashtag not counted; right-aligned.
  const int left = 140 - static_cast<int>(question.size() + text(kAnswer).size());
  EXPECT_EQ(this->counterText(), text(kCounter) + " " + std::to_string(left));
  EXPECT_EQ(this->shown(text(1642)), 1);
  EXPECT_EQ(this->shown(text(1641)), 0);
  EXPECT_TRUE(posting->getMenuButton(0)->IsSelectState()) << "Tweet starts selected";
  EXPECT_TRUE(posting->getMenuButton(1)->IsNormalState());
  // The text box and the Tweet button from the logo sheet (slot 4).
  Drawn box{};
  ASSERT_TRUE(this->drewCell(StateTwitter::kLogoSlot, 0, 168, &box));
  EXPECT_EQ(box.x, 36 * this->s());
  EXPECT_EQ(box.y, 74 * this->s());
  EXPECT_EQ(box.w, 408 * this->s());
  EXPECT_EQ(box.h, 116 * this->s());
  EXPECT_TRUE(this->drewCell(StateTwitter::kLogoSlot, 0, 288));
  EXPECT_TRUE(this->drewCell(StateTwitter::kLogoSlot, 0, 320)) << "its glow: it is selected";
}

// The question of a visit after the one stored, and the first one's draw.
TEST(PostingQuestionTest, TheQuestionsFollowInOrderAndADrawOfZeroOrOneGivesTheFirst) {
  struct Case {
    int stored, seed, question;
    const char* why;
  };
  // Seeds by hand: Random(s).nextS32() for s = 946782247 is 5684954 (0
  // modulo 11), for 946782262 it is 5742683 (1 modulo 11).
  const Case cases[] = {
      {0, 946782247, 1669, "a first draw of 0 gives the first question"},
      {0, 946782262, 1669, "a first draw of 1 gives it too"},
      {0, 946782245, 1678, "a first draw of 10 gives the last"},
      {1, 0, 1670, "after the first, the second"},
      {9, 0, 1678, "after the ninth, the tenth"},
      {10, 0, 1669, "after the tenth, the first again"},
      {11, 0, 1669, "a stored number beyond 10 restarts the cycle"},
      {-3, 0, 1669, "a negative stored number restarts the cycle"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StateTwitter::chooseQuestion(c.stored, c.seed), c.question) << c.why;
  }
}

TYPED_TEST(PostingTest, LaterVisitsTakeTheNextQuestionAndTheInformationByTheDrawsParity) {
  // Two seconds on: the draw is 5684954, even (text 1641).
  testsupport::PinnedClock later(kPinnedMoment + 2);
  PlayerDataManager::m_TwitterRand = 4;
  this->openPosting();
  EXPECT_EQ(PlayerDataManager::m_TwitterRand, 5);
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_RAND"), 5);
  const uitest::HostText* q = this->textAt(54, 52);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->text, text(1673));
  EXPECT_EQ(this->shown(text(1641)), 1);
}

TYPED_TEST(PostingTest, OneTapOnTweetPostsTheProposedTextAndPollsUntilTheHostIsDone) {
  PlayerDataManager::m_TwitterRand = 0;
  this->openPosting();
  const std::string post = text(1678) + text(kAnswer);
  this->social.tweetState = 1;
  this->tapTweet();
  EXPECT_EQ(this->social.callsOf("tweet"), Strings{"tweet(" + post + ")"})
      << "the joined post lines: the proposed answer without the hashtag";
  // Busy: asked once a frame.
  this->social.calls.clear();
  this->frames(2);
  EXPECT_EQ(this->social.callsOf("getTweetState"), (Strings{"getTweetState=1", "getTweetState=1"}));
  // Done: asked a second time, and the post is cleared.
  this->social.calls.clear();
  this->social.tweetState = 2;
  this->frame();
  EXPECT_EQ(this->social.callsOf("getTweetState"), (Strings{"getTweetState=2", "getTweetState=2"}));
  EXPECT_EQ(this->lineLabel(0), nullptr) << "no line is shown";
  EXPECT_EQ(this->counterText(), text(kCounter) + "140");
  this->social.calls.clear();
  this->frame();
  EXPECT_EQ(this->social.callsOf("getTweetState"), Strings{}) << "polling has ended";
}

TYPED_TEST(PostingTest, APostTheHostDidNotFinishStaysAndIsSentAgainByTheNextTap) {
  PlayerDataManager::m_TwitterRand = 0;
  this->openPosting();
  const std::string post = text(1678) + text(kAnswer);
  this->social.tweetState = 1;
  this->tapTweet();
  this->tapTweet();  // still being polled: not sent again
  EXPECT_EQ(this->social.callsOf("tweet").size(), 1u);
  // Failed: the first answer is not 1, the second is not 2.
  this->social.calls.clear();
  this->social.tweetState = 5;
  this->frame();
  EXPECT_EQ(this->social.callsOf("getTweetState"), (Strings{"getTweetState=5", "getTweetState=5"}));
  const uitest::HostText* l = this->lineLabel(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->text, post + text(kHashtag)) << "the post stays";
  this->social.tweetState = 1;
  this->tapTweet();
  EXPECT_EQ(this->social.callsOf("tweet"), (Strings{"tweet(" + post + ")"}));
}

TYPED_TEST(PostingTest, TheTextBoxOpensTheEditorOnThePostAndClearsItUntilTheEditorFinishes) {
  PlayerDataManager::m_TwitterRand = 0;
  this->openPosting();
  const std::string post = text(1678) + text(kAnswer);
  this->host().editorStates = {1, 0, 1};
  this->tapTextBox();
  EXPECT_EQ(this->host().editorCalls.front(), "visibleEditor(1, " + post + ", 140)");
  EXPECT_EQ(this->lineLabel(0), nullptr) << "the lines are emptied";
  const uitest::HostText* q = this->textAt(54, 52);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->text, text(1678)) << "the question label keeps the question";
  // The editor is polled every frame until it reports 2; nothing else is
  // taken meanwhile (a tap on Tweet posts nothing).
  this->tapTweet();
  this->frame();
  EXPECT_EQ(this->social.callsOf("tweet"), Strings{});
  this->host().editorCalls.clear();
  this->finishEditor("Great hunt");
  this->frame();
  EXPECT_EQ(this->host().editorCalls,
            (Strings{"isStringOnEditor=2", "getStringOnEditor=Great hunt"}));
  const uitest::HostText* l = this->lineLabel(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->text, "Great hunt" + text(kHashtag));
  this->host().editorCalls.clear();
  this->frame();
  EXPECT_EQ(this->host().editorCalls, Strings{}) << "the editor is no longer polled";
}

TYPED_TEST(PostingTest, TheEditedTextIsCutIntoLinesWithTheHashtagWhereThereIsRoom) {
  const std::string tag = text(kHashtag);  // six characters
  struct Case {
    std::string typed;
    std::string whole;  // what the lines are cut from
    int lines, left;
    const char* why;
  };
  const Case cases[] = {
      {ascii(30), ascii(30) + tag, 1, 104, "36 characters with the hashtag fill line 1 only"},
      {ascii(31), ascii(31) + tag, 2, 103, "the 37th character goes to line 2"},
      {ascii(129), ascii(129) + tag, 4, 5, "129 characters still take the hashtag"},
      {ascii(130), ascii(130), 4, 10, "130 characters take none"},
      {kana(40), kana(40) + tag, 2, 94, "lengths are characters, not bytes"},
      {"", "", 0, 140, "an empty result clears the post"},
  };
  PlayerDataManager::m_TwitterRand = 0;
  this->openPosting();
  for (const Case& c : cases) {
    this->tapTextBox();
    this->social.calls.clear();
    this->finishEditor(c.typed);
    this->frame();
    Strings expectedCuts;
    for (int k = 0; k < c.lines; ++k) {
      const std::string part = cut(c.whole, 36 * k, 36 * k + 36);
      expectedCuts.push_back("getSubString(" + c.whole + ", " + std::to_string(36 * k) + ", " +
                             std::to_string(36 * k + 36) + ")=" + part);
      const uitest::HostText* l = this->lineLabel(k);
      ASSERT_NE(l, nullptr) << c.why << " line " << k;
      EXPECT_EQ(l->text, part) << c.why << " line " << k;
    }
    EXPECT_EQ(this->social.callsOf("getSubString"), expectedCuts) << c.why;
    if (c.lines < 4) {
      EXPECT_EQ(this->lineLabel(c.lines), nullptr) << c.why;
    }
    EXPECT_EQ(this->counterText(), text(kCounter) + std::to_string(c.left))
        << c.why << ": no blank after editing";
  }
  // The last edit was empty: Tweet sends an empty text.
  this->tapTweet();
  EXPECT_EQ(this->social.callsOf("tweet"), Strings{"tweet()"});
}

TYPED_TEST(PostingTest, BannedWordsAreStarredInTheLinesAndInWhatIsPosted) {
  PlayerDataManager::m_TwitterRand = 0;
  this->openPosting();
  this->tapTextBox();
  this->finishEditor("This ShIt monster");
  this->frame();
  const std::string filtered = "This **** monster" + text(kHashtag);
  const uitest::HostText* l = this->lineLabel(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->text, filtered) << "the lines show what will go";
  EXPECT_EQ(this->counterText(), text(kCounter) + std::to_string(140 - 23));
  this->social.tweetState = 1;
  this->tapTweet();
  EXPECT_EQ(this->social.callsOf("tweet"), Strings{"tweet(" + filtered + ")"});
}

// The posts' filter on the shipped tweet list, to a fixed point.
TEST(PostFilterTest, EveryBannedWordOfThePostsListIsStarredAndTheRestKept) {
  struct Case {
    const char* post;
    const char* filtered;
    const char* why;
  };
  const Case cases[] = {
      {"What a FuCking hunt", "What a ****ing hunt", "a to z folded; the rest keeps its case"},
      {"shit and bitch", "**** and *****", "two words, each by its own entry"},
      {"porn, porn", "****, ****", "a word twice: both occurrences"},
      {"もう消えろよ", "もう***よ", "three Japanese characters become three stars"},
      {"Cleared level 3 with my lance", "Cleared level 3 with my lance", "a clean text unchanged"},
      {"", "", "an empty post"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(StateTwitter::filterPost(String(c.post)).toCharArray(), c.filtered) << c.why;
  }
}

TYPED_TEST(PostingTest, AccountSetUpHandsOverAfterItsEndAnimationAndTheBoxTakesNoTapMeanwhile) {
  PlayerDataManager::m_TwitterRand = 0;
  StateTwitter* posting = this->openPosting();
  this->sound().take();
  this->tapFrame(180, 256);  // selects Account Set-Up
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  this->tapFrame(180, 256);  // decides it
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_TRUE(posting->m_bAccountPending);
  this->tapTextBox();  // during the end animation: nothing opens
  EXPECT_TRUE(this->host().editorCalls.empty());
  EXPECT_EQ(this->framesUntilHandOver(), 4) << "the fifth frame after the decision";
  StateTwitterAccount* account = this->template currentAs<StateTwitterAccount>();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->m_pParent, posting);
  EXPECT_TRUE(posting->isProtect());
  EXPECT_FALSE(posting->m_bAccountPending);
  EXPECT_EQ(posting->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START)
      << "it animates in again when handed back";
}

TYPED_TEST(PostingTest, BackHandsTheParentBackUnprotected) {
  PlayerDataManager::m_TwitterRand = 0;
  this->openPosting();
  this->sound().take();
  this->tapFrame(24, 24);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  EXPECT_EQ(this->framesUntilHandOver(), 5) << "the base's end animation, then a draw";
  EXPECT_EQ(this->current(), this->parent);
  EXPECT_FALSE(this->parent->isProtect());
  EXPECT_TRUE(this->parent->selections.empty()) << "the posting screen selects nothing";
}

TYPED_TEST(PostingTest, TheMainMenusOptionOperationOpensItOverTheMenu) {
  // The menu never calls it (its option button is never shown); called, it
  // makes the posting screen over itself and animates in again afterwards.
  StateMainMenu* menu = this->push((new StateMainMenu(0))->initialize());
  this->frames(6);
  menu->OptionState();
  EXPECT_EQ(menu->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
  this->frame();
  StateTwitter* posting = this->template currentAs<StateTwitter>();
  ASSERT_NE(posting, nullptr);
  EXPECT_EQ(posting->m_pParent, menu);
  EXPECT_TRUE(menu->isProtect());
  this->frames(8);
  this->tapFrame(24, 24);
  EXPECT_EQ(this->framesUntilHandOver(), 5);
  EXPECT_EQ(this->current(), menu);
  EXPECT_FALSE(menu->isProtect());
}

}  // namespace
}  // namespace socialtest
