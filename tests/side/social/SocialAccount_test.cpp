// The account screen over a test parent, through the host's entries: the
// stored account at set-up and the value labels' places by language, the
// two boxes and the host's editor (the name cut for show, the password
// masked and never handed to the editor), sign-in and sign-out with their
// dialogs and saves, the follow and its one-time reward, the auto-post
// switch saved on Back, nothing taken while the host is polled or a dialog
// is open, the licence pages behind the option button, and no trace of the
// password in the save folder or in anything the host received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "side/StateTwitterAccount.h"
#include "side/StateTwitterLicense.h"
#include "tests/side/social/SocialTestEnvironment.h"
#include "ui/MenuButton.h"

namespace socialtest {
namespace {

// Three UTF-8 bytes for one character, so a mask of 8 dots is 24 bytes long; expected masks are
// built from this, never counted in bytes.
constexpr const char* kDot = "\xE2\x97\x8F";  // ●
// Four dots, an ellipsis and four dots: nine characters whatever was typed, so from 14 characters
// on the mask no longer tells the password's length.
constexpr const char* kLongMask =
    "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x80\xA6"
    "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F";  // ●●●●…●●●●
// The last test searches files, host texts and recorded calls for this exact text, so it has to
// stay distinctive: a word that a label or a file could contain by chance would fail that test
// without a leak.
constexpr const char* kPassword = "Sn0wPeak!";

// Builds the expected mask of a short password, one dot for each character; n = 0 gives an empty
// text.
std::string dots(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += kDot;
  return out;
}

// Runs once for each display type in Displays. The tests drive the screen with taps and frames,
// script the host's answers through social between frames, then read back the host's texts, the
// recorded calls and the save.
template <class Display>
class AccountTest : public SocialTest<Display> {
 protected:
  // The stored account and the host's login state are read as the screen is set up and first
  // shown, so a test that needs a given name, password or signed-in state sets it before this
  // call.
  StateTwitterAccount* openAccount() {
    parent = new TestParent();
    StateTwitterAccount* account =
        this->openOver(parent, (new StateTwitterAccount(parent))->initialize());
    this->frames(7);
    return account;
  }
  // The value labels: left-aligned at x 198 (+6), bottom-aligned in 48.
  const uitest::HostText* nameValue(int top = 48) { return this->textAt(204, top + 48); }
  // With the default top the text is looked for at y 86 + 48 = 134. A null result means the host
  // drew no text there, which is how the tests recognise an emptied label.
  const uitest::HostText* passwordValue(int top = 86) { return this->textAt(204, top + 48); }
  void tapNameBox() { this->tapFrame(250, 80); }
  void tapPasswordBox() { this->tapFrame(250, 120); }
  // A button decided by taps: a first one selects it unless it is selected.
  void decide(StateTwitterAccount* account, int index, int x, int y) {
    // The check keeps the number of decisions at one: a tap on a selected button already decides
    // it, so two blind taps could decide twice. Log In is selected when the screen opens and needs
    // one tap, Follow at first needs two.
    if (!account->getMenuButton(index)->IsSelectState()) this->tapFrame(x, y);
    this->tapFrame(x, y);
  }
  void decideLogin(StateTwitterAccount* a) { decide(a, 0, 240, 168); }
  void decideAutoPost(StateTwitterAccount* a) { decide(a, 1, 240, 206); }
  void decideFollow(StateTwitterAccount* a) { decide(a, 2, 240, 246); }
  // The dialog's OK (selected as it opens) once the window has grown, and
  // the five frames until it closes.
  void answerOk() {
    // The wait comes first because the dialog cannot be answered while it grows. Where another
    // dialog follows, as the reward does, it is already open after the closing frames and needs a
    // further call.
    this->frames(5);
    this->tapFrame(240, 204);
    this->frames(5);
  }
  // The name and the password typed in the editor.
  void typeAccount(const std::string& name, const std::string& password) {
    // Each edit is finished and given a frame before the next box is tapped, since the two boxes
    // share the host's one editor and the result has to reach its own label.
    tapNameBox();
    this->finishEditor(name);
    this->frame();
    tapPasswordBox();
    this->finishEditor(password);
    this->frame();
  }

  // Null until openAccount or the test itself creates it; checked afterwards for its protection
  // and for the button selected on return.
  TestParent* parent = nullptr;
};

TYPED_TEST_SUITE(AccountTest, Displays);

TYPED_TEST(AccountTest, SetUpShowsTheStoredNameWholeAndThePasswordAsDots) {
  // Longer than the 13 characters at which a typed name starts to be cut, so the check below shows
  // that the cut does not apply to a stored name.
  PlayerDataManager::m_TwitterName = "longhunter_of_north";  // 19 characters
  PlayerDataManager::m_TwitterPass = "abcdefgh";
  PlayerDataManager::m_TwitterAutoTwitt = false;
  StateTwitterAccount* account = this->openAccount();
  EXPECT_EQ(account->getClassID(), 10);
  EXPECT_TRUE(this->parent->isProtect());
  const uitest::HostText* name = this->nameValue();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, "longhunter_of_north") << "the stored name shows whole";
  EXPECT_EQ(name->size, 14);
  EXPECT_EQ(name->vertical, 2) << "bottom-aligned";
  const uitest::HostText* password = this->passwordValue();
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->text, dots(8));
  // The colour tells the two states apart: 255 here, 128 once signed in.
  EXPECT_EQ(password->red, 255) << "white while not signed in";
  // The captions, right-aligned at x 180, and the information line.
  EXPECT_NE(this->textAt(180, 76), nullptr);
  EXPECT_EQ(this->textAt(180, 76)->text, text(1628));
  EXPECT_EQ(this->textAt(180, 117)->text, text(1629));
  EXPECT_EQ(this->shown(text(1643)), 1);
  EXPECT_EQ(this->shown(text(1631)), 1) << "Log In while not signed in";
  EXPECT_EQ(this->shown(text(1635)), 1) << "auto-post Off";
  EXPECT_EQ(this->shown("License"), 1);
  EXPECT_TRUE(account->getMenuButton(0)->IsSelectState());
  // The boxes on the UI sheet, the login button from the logo sheet, the
  // License button at the top right.
  Drawn d{};
  EXPECT_TRUE(this->drewCell(StateMenuBase::kSheetSlot, 192, 360, &d));
  EXPECT_TRUE(this->drewCell(4, 0, 0, &d));
  // Drawn cells are measured in the display's own pixels, so layout sizes are multiplied by s();
  // with a factor of 2 this width would be 640.
  EXPECT_EQ(d.w, 320 * this->s());
  EXPECT_TRUE(this->drewCell(StateMenuBase::kSheetSlot, 256, 392, &d));
  EXPECT_EQ(d.x, 384 * this->s());
}

TYPED_TEST(AccountTest, TheValueLabelsStandByLanguage) {
  struct Case {
    eLanguageCode language;
    int nameTop, passwordTop;
    const char* why;
  };
  // The tops are those of the labels' boxes; the helpers add 48 to reach the bottom edge, so the
  // Japanese name is looked for at y 53 + 48 = 101.
  const Case cases[] = {
      {LANGUAGE_JP, 53, 93, "Japanese"},
      {LANGUAGE_EN, 48, 86, "languages 1 to 3"},
      {LANGUAGE_FR, 48, 86, "French, whose title is smaller"},
      {LANGUAGE_KN, 52, 112, "the Chinese languages"},
      {LANGUAGE_HN, 52, 112, "the Chinese languages"},
  };
  PlayerDataManager::m_TwitterName = "hunter";
  PlayerDataManager::m_TwitterPass = "pw";
  // One parent serves all the languages, while the account screen is built anew for each, after
  // the language is set, because the places are chosen at set-up.
  this->parent = new TestParent();
  this->push(this->parent);
  this->frame();
  for (const Case& c : cases) {
    OptionData::getInstance()->setLanguage(c.language);
    this->replaceWith((new StateTwitterAccount(this->parent))->initialize());
    this->frames(7);
    const uitest::HostText* name = this->nameValue(c.nameTop);
    ASSERT_NE(name, nullptr) << c.why;
    EXPECT_EQ(name->text, "hunter") << c.why;
    const uitest::HostText* password = this->passwordValue(c.passwordTop);
    ASSERT_NE(password, nullptr) << c.why;
    EXPECT_EQ(password->text, dots(2)) << c.why;
    const uitest::HostText* title = this->textAt(240, 24);
    ASSERT_NE(title, nullptr) << c.why;
    EXPECT_EQ(title->size, c.language == LANGUAGE_FR ? 14 : 18) << c.why;
  }
}

TYPED_TEST(AccountTest, ATypedNameIsCutForShowButSignsInWhole) {
  struct Case {
    std::string typed, shown;
    const char* why;
  };
  // The order matters: the checks after the loop use the second entry as the name the third edit
  // starts from, and the third as the name that signs in.
  const Case cases[] = {
      {"abcdefghijklm", "abcdefghijklm", "13 characters show whole"},
      {"abcdefghijklmn", "abcdefghijkl\xE2\x80\xA6", "14: the first 12 and an ellipsis"},
      {"\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4"
       "\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA",
       "\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4"
       "\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA\xE7\x8B\xA9\xE4\xBA\xBA\xE2\x80\xA6",
       "14 Japanese characters: cut by characters, not bytes"},
  };
  PlayerDataManager::m_TwitterName = "old";
  StateTwitterAccount* account = this->openAccount();
  for (const Case& c : cases) {
    // Cleared in each round, so that after the loop the list holds only the last round's calls.
    this->host().editorCalls.clear();
    this->tapNameBox();
    ASSERT_FALSE(this->host().editorCalls.empty()) << c.why;
    // While the editor is open it shows the text itself, so the label beneath must be gone; it
    // returns with the frame after the edit.
    EXPECT_EQ(this->nameValue(), nullptr) << c.why << ": the label is emptied";
    this->finishEditor(c.typed);
    this->frame();
    const uitest::HostText* name = this->nameValue();
    ASSERT_NE(name, nullptr) << c.why;
    EXPECT_EQ(name->text, c.shown) << c.why;
    // Only the label is shortened. The stored name has to stay whole, as it is what the sign-in
    // sends.
    EXPECT_EQ(PlayerDataManager::m_TwitterName.toCharArray(), c.typed) << c.why;
  }
  // In the third round the editor opens on the 14-character name typed in the second, not on the
  // 12 characters and ellipsis that the label showed.
  EXPECT_EQ(this->host().editorCalls.front(), "visibleEditor(1, " + cases[1].typed + ", 140)")
      << "the name box opens the editor on the name";
  // The sign-in receives the whole name.
  this->social.loginState = 1;
  this->decideLogin(account);
  EXPECT_EQ(this->social.callsOf("twitterLogin"),
            Strings{"twitterLogin(" + cases[2].typed + ", ***)"});
}

TYPED_TEST(AccountTest, ThePasswordIsTypedOnAnEmptyEditorAndShownAsDots) {
  struct Case {
    std::string typed, shown;
    const char* why;
  };
  const Case cases[] = {
      {"1234567890123", dots(13), "13 characters: 13 dots"},
      {"12345678901234", kLongMask, "14: the long mask"},
      {"", "", "an empty result empties the label and keeps the password"},
  };
  // A password is stored beforehand so that the first round, too, would reveal an editor opened on
  // it.
  PlayerDataManager::m_TwitterPass = "stored";
  this->openAccount();
  for (const Case& c : cases) {
    this->host().editorCalls.clear();
    this->tapPasswordBox();
    ASSERT_FALSE(this->host().editorCalls.empty()) << c.why;
    // The nothing between the two commas is the editor's starting text; for the name box the
    // current name stands there.
    EXPECT_EQ(this->host().editorCalls.front(), "visibleEditor(1, , 140)")
        << c.why << ": never opened on the password";
    this->finishEditor(c.typed);
    this->frame();
    const uitest::HostText* password = this->passwordValue();
    if (c.shown.empty()) {
      EXPECT_EQ(password, nullptr) << c.why;
    } else {
      ASSERT_NE(password, nullptr) << c.why;
      EXPECT_EQ(password->text, c.shown) << c.why;
    }
  }
  // The empty edit came last, so the stored value is still the 14 characters of the round before,
  // although the label is now blank.
  EXPECT_STREQ(PlayerDataManager::m_TwitterPass.toCharArray(), "12345678901234")
      << "the empty result kept the last password";
}

TYPED_TEST(AccountTest, ASuccessfulSignInShowsItsDialogSwitchesAutoPostOnAndSaves) {
  // Starts off, so that finding it on after the sign-in can only come from the sign-in.
  PlayerDataManager::m_TwitterAutoTwitt = false;
  StateTwitterAccount* account = this->openAccount();
  this->typeAccount("skhunter", kPassword);
  this->social.loginState = 1;
  this->social.calls.clear();
  this->decideLogin(account);
  // The host records the password masked, so its true value is compared separately through
  // lastLoginPassword.
  EXPECT_EQ(this->social.callsOf("twitterLogin"), Strings{"twitterLogin(skhunter, ***)"});
  EXPECT_EQ(this->social.lastLoginPassword, kPassword);
  EXPECT_TRUE(account->m_bSigningIn);
  // Busy: one veil over the screen; nothing is taken (Follow, Return).
  this->frame();
  int veils = 0;
  // A fill with alpha 128 is a veil. Exactly one is expected, since the busy veil and a dialog's
  // veil together would darken the screen twice.
  for (const Drawn& f : this->fills()) veils += f.alpha() == 128 ? 1 : 0;
  EXPECT_EQ(veils, 1);
  // Two taps, because the first might merely select Follow; only the second would prove that a
  // decision is refused while the host is busy.
  this->tapFrame(240, 246);
  this->tapFrame(240, 246);
  this->tapFrame(24, 24);
  EXPECT_EQ(this->social.callsOf("follow"), Strings{});
  EXPECT_FALSE(account->m_bLeaving);
  // Signed in: asked a second time; the dialog, auto-post on, saved.
  this->social.calls.clear();
  this->social.loginState = 2;
  this->frame();
  // Both questions fall within the single frame above: the calls were cleared just before it, so
  // each recorded one belongs to it.
  EXPECT_EQ(this->social.callsOf("isTwitterLogin").size() >= 2u, true);
  EXPECT_FALSE(account->m_bSigningIn);
  EXPECT_TRUE(account->isDialogShown());
  EXPECT_TRUE(PlayerDataManager::m_TwitterAutoTwitt);
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_AUTO"), 1);
  EXPECT_EQ(this->savedText("PDM_TWITTER_NAME"), "skhunter");
  // The name is written to the save but the password is not, so a saved account alone cannot sign
  // in.
  EXPECT_EQ(this->savedText("PDM_TWITTER_PASS"), "") << "the password's key stays empty";
  this->frames(5);
  EXPECT_EQ(this->shown(text(1645)), 1);
  EXPECT_EQ(this->shown(text(1628)), 0) << "the screen's labels hide behind the dialog";
  veils = 0;
  for (const Drawn& f : this->fills()) veils += f.alpha() == 128 ? 1 : 0;
  EXPECT_EQ(veils, 1) << "the dialog's veil; nothing is polled any more";
  this->answerOk();
  EXPECT_FALSE(account->isDialogShown());
  // Signed in: Log Out, grey values, the boxes take no taps.
  this->frame();
  EXPECT_EQ(this->shown(text(1632)), 1);
  ASSERT_NE(this->nameValue(), nullptr);
  EXPECT_EQ(this->nameValue()->red, 128);
  // Cleared before the taps, since the list still holds the calls of the earlier typing.
  this->host().editorCalls.clear();
  this->tapNameBox();
  this->tapPasswordBox();
  EXPECT_TRUE(this->host().editorCalls.empty());
  EXPECT_EQ(this->shown(text(1634)), 1) << "auto-post On";
}

TYPED_TEST(AccountTest, AFailedSignInShowsTheThreeLinesAndChangesNothing) {
  PlayerDataManager::m_TwitterAutoTwitt = false;
  StateTwitterAccount* account = this->openAccount();
  this->typeAccount("skhunter", kPassword);
  this->social.loginState = 1;
  this->decideLogin(account);
  this->social.loginState = 4;
  // One frame to notice the failed state and open the dialog, then five for its window to grow
  // before its lines can be read.
  this->frames(6);
  EXPECT_TRUE(account->isDialogShown());
  for (int id : {1646, 1647, 1648}) EXPECT_EQ(this->shown(text(id)), 1) << id;
  EXPECT_FALSE(PlayerDataManager::m_TwitterAutoTwitt);
  // savedNumber gives -12345 when no such number has been saved, which sets this apart from a
  // switch saved as off, 0.
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_AUTO"), -12345) << "nothing saved";
}

TYPED_TEST(AccountTest, SigningOutSendsTwoEmptyTextsAndSaysSo) {
  this->social.loginState = 2;
  StateTwitterAccount* account = this->openAccount();
  EXPECT_EQ(this->shown(text(1632)), 1);
  this->social.calls.clear();
  this->decideLogin(account);
  // The mask also stands for an empty password; only a null one would be recorded as "null". The
  // next line therefore checks that the text really was empty.
  EXPECT_EQ(this->social.callsOf("twitterLogin"), Strings{"twitterLogin(, ***)"});
  EXPECT_EQ(this->social.lastLoginPassword, "");
  EXPECT_FALSE(account->m_bSigningIn) << "a sign-out is not polled";
  this->frames(5);
  EXPECT_EQ(this->shown(text(1649)), 1);
}

// The reward takes two dialogs: the follow's success only marks it as pending, and the OK of that
// dialog gives the drink, sets the follow mark, saves and opens the reward's dialog.
TYPED_TEST(AccountTest, TheFirstFollowGivesOneSlowDrinkAfterOkAndALaterOneNone) {
  PlayerDataManager::m_TwitterFollow = 0;
  PlayerDataManager::setHaveDrink(1, 4);
  StateTwitterAccount* account = this->openAccount();
  this->social.followState = 1;
  this->tapFrame(240, 246);  // selects Follow
  EXPECT_EQ(this->shown(text(1644)), 1) << "its information";
  this->tapFrame(240, 246);
  EXPECT_EQ(this->social.callsOf("follow"), Strings{"follow(iTALVENOR)"});
  this->frame();
  this->social.followState = 2;
  this->frame();
  EXPECT_TRUE(account->m_bRewardPending);
  // A 0 rather than -12345 shows that a save has taken place while the follow mark is still unset.
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_FOLLOW"), 0) << "saved, the reward still to come";
  this->frames(5);
  EXPECT_EQ(this->shown(text(1652)), 1);
  // While the dialog is open nothing else is taken: Follow, Log In, the
  // boxes and Return.
  this->social.calls.clear();
  this->host().editorCalls.clear();
  // The heights of Follow, Log In and the name box, each tapped twice so that a mere selection
  // cannot pass for a refusal.
  for (int y : {246, 168, 80}) {
    this->tapFrame(240, y);
    this->tapFrame(240, y);
  }
  this->tapFrame(24, 24);
  EXPECT_EQ(this->social.callsOf("follow"), Strings{});
  EXPECT_EQ(this->social.callsOf("twitterLogin"), Strings{});
  EXPECT_TRUE(this->host().editorCalls.empty());
  EXPECT_FALSE(account->m_bLeaving);
  // OK (selected as the dialog opens, so one tap decides it, sound 9): the
  // reward's dialog, the drink, the mark, saved.
  this->sound().take();
  this->tapFrame(240, 204);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(5);
  EXPECT_TRUE(account->isDialogShown()) << "the reward's dialog";
  // The drink is given as the reward's dialog opens, 4 + 1 = 5, and is saved before that dialog is
  // answered.
  EXPECT_EQ(PlayerDataManager::getHaveDrink(1), 5);
  EXPECT_EQ(PlayerDataManager::m_TwitterFollow, 1);
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_FOLLOW"), 1);
  EXPECT_EQ(this->savedDrink(1), 5);
  this->frames(5);
  // The middle line is put together from two texts with a space between them.
  for (const std::string& line : {text(1653), text(587) + " " + text(1654), text(1655)}) {
    EXPECT_EQ(this->shown(line), 1) << line;
  }
  this->answerOk();
  EXPECT_FALSE(account->isDialogShown());
  // A second follow succeeds without a reward.
  this->social.followState = 1;
  this->tapFrame(240, 246);
  this->social.followState = 2;
  this->frame();
  this->answerOk();
  // One OK is enough this time: with the follow mark at 1 no reward's dialog comes after the
  // first, and the count stays at 5.
  EXPECT_FALSE(account->isDialogShown());
  EXPECT_EQ(PlayerDataManager::getHaveDrink(1), 5);
}

TYPED_TEST(AccountTest, AFailedFollowSaysSoInTwoLines) {
  StateTwitterAccount* account = this->openAccount();
  this->social.followState = 1;
  this->decideFollow(account);
  // Any state other than 1 (busy) and 2 (done) counts as a failure.
  this->social.followState = 0;
  this->frames(6);
  for (int id : {1650, 1651}) EXPECT_EQ(this->shown(text(id)), 1) << id;
  EXPECT_FALSE(account->m_bRewardPending);
}

TYPED_TEST(AccountTest, TheSlowDrinkRewardStopsAtNinetyNine) {
  PlayerDataManager::m_TwitterFollow = 0;
  PlayerDataManager::setHaveDrink(1, 99);
  StateTwitterAccount* account = this->openAccount();
  this->social.followState = 2;
  this->decideFollow(account);
  this->frame();
  // A single OK suffices, as the reward is settled when its dialog opens. At 99 the count does not
  // rise, yet the follow mark is set, so the reward is used up.
  this->answerOk();
  EXPECT_EQ(PlayerDataManager::getHaveDrink(1), 99);
  EXPECT_EQ(PlayerDataManager::m_TwitterFollow, 1);
  (void)account;
}

TYPED_TEST(AccountTest, AutoPostTogglesAndBackSavesItAndSelectsTheParentsFirstButton) {
  PlayerDataManager::m_TwitterAutoTwitt = true;
  StateTwitterAccount* account = this->openAccount();
  EXPECT_EQ(this->shown(text(1634)), 1);
  this->decideAutoPost(account);
  this->frame();
  EXPECT_FALSE(PlayerDataManager::m_TwitterAutoTwitt);
  EXPECT_EQ(this->shown(text(1635)), 1);
  // The switch changes the value in memory at once, but the save waits for Back; the last line
  // then finds 0 there.
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_AUTO"), -12345) << "not saved yet";
  this->sound().take();
  this->tapFrame(24, 24);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  EXPECT_EQ(this->framesUntilHandOver(), 5);
  EXPECT_EQ(this->current(), this->parent);
  EXPECT_FALSE(this->parent->isProtect());
  EXPECT_EQ(this->parent->selections, std::vector<int>{0});
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_AUTO"), 0);
}

TYPED_TEST(AccountTest, LicenseOpensThePagesAfterItsEndAnimation) {
  StateTwitterAccount* account = this->openAccount();
  this->sound().take();
  this->tapFrame(430, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_TRUE(account->m_bLeaving);
  EXPECT_EQ(this->framesUntilHandOver(), 5);
  auto* pages = this->template currentAs<StateTwitterLicense>();
  ASSERT_NE(pages, nullptr);
  // The account screen is kept as the parent of the pages and protected while they are shown. Its
  // leaving mark is cleared and its animation set back to the start, so that it can open again
  // when they hand back.
  EXPECT_EQ(pages->m_pParent, account);
  EXPECT_TRUE(account->isProtect());
  EXPECT_FALSE(account->m_bLeaving);
  EXPECT_EQ(account->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
}

TYPED_TEST(AccountTest, ThePasswordLeavesNoTraceInTheSaveFolderOrAnythingTheHostReceived) {
  StateTwitterAccount* account = this->openAccount();
  std::vector<std::string> hostTexts;
  // texts() holds what the host got for the current frame, so the lambda has to be called after
  // each frame of interest to gather them all.
  auto keepTexts = [&] {
    for (const uitest::HostText& t : this->texts()) hostTexts.push_back(t.text);
  };
  this->typeAccount("skhunter", kPassword);
  keepTexts();
  this->social.loginState = 1;
  this->decideLogin(account);
  keepTexts();
  this->social.loginState = 2;
  for (int f = 0; f < 6; ++f) {
    this->frame();
    keepTexts();
  }
  this->answerOk();
  this->social.followState = 2;
  this->decideFollow(account);
  this->frame();
  this->answerOk();
  // The second OK is for the reward's dialog that a first follow brings; a dialog left open would
  // refuse the tap on Back below.
  this->answerOk();
  this->tapFrame(24, 24);
  for (int f = 0; f < 6; ++f) {
    this->frame();
    keepTexts();
  }
  // Stops the test if the screen has not closed, because the search of the save folder means
  // something only after Back has saved.
  ASSERT_EQ(this->current(), this->parent) << "Back has saved";
  // Proves that the password went through the whole path; without it, finding no trace would say
  // nothing.
  EXPECT_EQ(this->social.lastLoginPassword, kPassword) << "the sign-in had it";
  const std::string secret = kPassword;
  const auto files = this->saveFolderFiles();
  // An empty folder would pass the search below without testing anything.
  EXPECT_FALSE(files.empty());
  for (const auto& file : files) {
    EXPECT_EQ(file.second.find(secret), std::string::npos) << file.first;
  }
  for (const std::string& t : hostTexts) EXPECT_EQ(t.find(secret), std::string::npos) << t;
  for (const std::string& c : this->social.calls) EXPECT_EQ(c.find(secret), std::string::npos) << c;
  for (const std::string& c : this->host().editorCalls) {
    // The editor's own answer is the host's, handing the typed text over.
    if (c.rfind("getStringOnEditor=", 0) == 0) continue;
    EXPECT_EQ(c.find(secret), std::string::npos) << c;
  }
  // Texts handed to the host for measuring count as received too, even if they are never drawn.
  for (const std::string& m : this->host().measured)
    EXPECT_EQ(m.find(secret), std::string::npos) << m;
}

}  // namespace
}  // namespace socialtest
