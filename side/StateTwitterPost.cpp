// The posting screen's frame: the text box opening the host's editor, the
// editor's result becoming the post, the Tweet and Account Set-Up buttons,
// and the polling of a sent post.
#include <new>

#include "data/DataBaseManager.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchManager.h"
#include "side/SocialScreen.h"
#include "side/StateTwitter.h"
#include "side/StateTwitterAccount.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

constexpr int kTextHashtag = 1667;
// The text box takes taps in a rectangle a little taller than its frame.
constexpr int kBoxX = 36, kBoxY = 44, kBoxW = 408, kBoxH = 140;
// The host's answers: the editor has finished; a post is still being sent,
// or has been posted.
constexpr int kEditorFinished = 2;
constexpr int kTweetBusy = 1;
constexpr int kTweetDone = 2;

}  // namespace

void StateTwitter::run() {
  runAnimation();
  runBase();
  checkTextBox();
  checkEditorResult();
  if (m_bInputEnable) {
    CheckClickRetButton();
    CheckClickMenuButton();
  }
  eachImage([](Image* image) {
    if (image != nullptr) image->motion();
  });
  pollTweet();
}

void StateTwitter::checkTextBox() {
  if (!m_bInputEnable || !isNormalAnimation() || m_bLeaving) return;
  TouchManager* touches = getTouchManager();
  if (touches == nullptr || !touches->isTouchOnceInRect(kBoxX, kBoxY, kBoxW, kBoxH)) return;
  SKIF::visibleEditor(true, m_sPost.toCharArray(), kPostLimit);
  m_bEditorOpen = true;
  m_bInputEnable = false;
  // The question label keeps the question; only the post starts anew.
  for (String& line : m_sPostLine) line = String();
  m_sPost = String();
  m_sQuestion = String();
  showLines();
  m_bPosting = false;
}

void StateTwitter::checkEditorResult() {
  if (!m_bEditorOpen || SKIF::isStringOnEditor() != kEditorFinished) return;
  String post = filterPost(socialscreen::takeHostText(SKIF::getStringOnEditor()));
  int left = kPostLimit;
  if (post.length() > 0) {
    m_sPost = post;
    if (socialscreen::characterCount(post) <= kHashtagRoom) {
      post += DataBaseManager::getStringData(kTextHashtag);
    }
    const int characters = socialscreen::characterCount(post);
    for (int i = 0; i < kLineCount; ++i) {
      const int first = i * kLineCharacters;
      if (i > 0 && characters <= first) break;
      m_sPostLine[i] = socialscreen::takeHostText(
          SKIF::getSubString(post.toCharArray(), first, first + kLineCharacters));
    }
    left = kPostLimit - characters;
  }
  showLines();
  showCounter(left, false);
  m_bInputEnable = true;
  m_bEditorOpen = false;
}

void StateTwitter::showLines() {
  for (int i = 0; i < kLineCount; ++i) {
    if (m_pLineLabel[i] != nullptr) m_pLineLabel[i]->setString(m_sPostLine[i]);
  }
}

void StateTwitter::clearPost() {
  for (String& line : m_sPostLine) line = String();
  m_sPost = String();
  m_sQuestion = String();
  showLines();
  showCounter(kPostLimit, false);
}

void StateTwitter::pollTweet() {
  if (!m_bPosting || SKIF::getTweetState() == kTweetBusy) return;
  m_bPosting = false;
  // A post the host did not report as done stays, to be sent again.
  if (SKIF::getTweetState() == kTweetDone) clearPost();
}

void StateTwitter::CheckClickMenuButton() {
  socialscreen::advanceTappedButton(this);
  CheckClickVolumeButton();
  CheckClickLanguageButton();
  runMenuButton();
}

void StateTwitter::CheckClickRetButton() {
  const bool decided = m_pRetButton != nullptr && m_pRetButton->IsDecideState();
  StateMenuBase::CheckClickRetButton();
  if (!decided && m_pRetButton != nullptr && m_pRetButton->IsDecideState()) m_bLeaving = true;
}

void StateTwitter::CheckClickVolumeButton() {
  MenuButton* tweet = getMenuButton(m_iTweetButton);
  if (tweet == nullptr) return;
  tweet->setStrColor(255, 255, 255, 255);
  if (!isNormalAnimation() || m_bPosting) return;
  if (!isClickOnceButton(m_iTweetButton) || !tweet->IsDecideState()) return;
  String joined;
  for (const String& line : m_sPostLine) joined += line;
  SKIF::tweet(filterPost(joined).toCharArray());
  m_bPosting = true;
}

void StateTwitter::CheckClickLanguageButton() {
  MenuButton* account = getMenuButton(m_iAccountButton);
  if (account == nullptr) return;
  if (isNormalAnimation() && isClickOnceButton(m_iAccountButton) && account->IsDecideState()) {
    setButtonNormalAnimation(m_iAccountButton);
    m_bAccountPending = true;
  }
  if (!m_bAccountPending) return;
  if (isNormalAnimation()) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) {
    setButtonNormalState();
    setButtonEndAnimation(m_iAccountButton);
    setTitleEndAnimation();
    m_bLeaving = true;
  }
  if (m_iAnimationCount <= kAnimationFrames - 1) return;
  StateTwitterAccount* next = new (std::nothrow) StateTwitterAccount(this);
  if (next != nullptr) setNextState(next->initialize());
  // The screen animates in again when the account screen hands it back.
  setAnimationState(MENU_ANIMATION_START);
  account->setNormalState();
  m_bAccountPending = false;
  m_bLeaving = false;
}
