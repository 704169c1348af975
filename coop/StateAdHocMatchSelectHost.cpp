/*
 * Lets a joiner page through the hosts found, one host to a page, and connect to the one shown.
 * updataHostList() turns the roster into text lines, and m_iPage indexes the roster, the lines and
 * m_unreadable alike, so the three must be rebuilt together. The arrow buttons and swipes both
 * work by putting a switch into its decide state, which CheckClickLRButton() turns into a slide.
 * m_iAnimationCount is shared by the slide, the confirm animation and the refusal dialog; in the
 * normal animation state a count above zero blocks new input. Confirming checks the host's session
 * code, then either fades out to the connecting screen or opens the version dialog.
 */
#include "coop/StateAdHocMatchSelectHost.h"

#include <cstdio>
#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "coop/HostPage.h"
#include "coop/MatchDialog.h"
#include "coop/MatchHandOver.h"
#include "coop/MatchScreenLayout.h"
#include "coop/StateAdHocMatchConnecting.h"
#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchSearching.h"
#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

using Roster = AdHocMatchDataManager;

namespace {

// Index into the list in initializeTexture(), where 2 is the first window texture.
constexpr int kWindowSlot = 2;
constexpr int kConfirm = 0;
constexpr double kConnectTimeout = 20.0;

}  // namespace

StateAdHocMatchSelectHost::StateAdHocMatchSelectHost() : StateMenuBase(0) { m_iButtonNum = 1; }

StateAdHocMatchSelectHost::~StateAdHocMatchSelectHost() {
  delete m_pDialog;
  delete m_pWindow[0];
  delete m_pWindow[1];
  deleteHostLines();
}

// The array owns its lines, and entries may be null. Pointer and count are reset together, so
// hostLine() finds nothing afterwards and a second call does nothing.
void StateAdHocMatchSelectHost::deleteHostLines() {
  for (int i = 0; i < m_iHostLineCount; ++i) delete m_ppHostLine[i];
  delete[] m_ppHostLine;
  m_ppHostLine = nullptr;
  m_iHostLineCount = 0;
}

ImageString* StateAdHocMatchSelectHost::hostLine(int page, int k) const {
  const int i = page * kLinesPerHost + k;
  if (page < 0 || k < 0 || k >= kLinesPerHost || i >= m_iHostLineCount) return nullptr;
  return m_ppHostLine[i];
}

void StateAdHocMatchSelectHost::initializeTexture() {
  readTextureSlots(
      4, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/window", "skarnh/Texture/window2"});
}

StateAdHocMatchSelectHost* StateAdHocMatchSelectHost::initialize() {
  matchscreen::setLayout(this, 859, true);
  StateMenuBase::initialize();
  // Both windows share one place and one look. The second is needed during a slide, when one
  // window leaves while the other comes in.
  for (Image*& window : m_pWindow) {
    if (window == nullptr) window = new (std::nothrow) Image();
    if (window == nullptr) continue;
    window->setGraphics(getGraphicsMC());
    window->setTextureNum(kWindowSlot);
    window->setDrawRect(56, 76, 368, 168);
    window->setClipRect(0, 0, 368, 168);
  }
  initializeButtons(1);
  SetCommonButton1(getMenuButton(kConfirm), 164, 264, DataBaseManager::getStringData(896));
  SetSelectIndex(m_iSelectIndex);
  SetSwitchLButton(0, 144);
  SetSwitchRButton(456, 144);
  // Runs last because it also resets the switches set up just above. With an empty roster it hands
  // over to the search screen instead of building pages.
  updataHostList();
  return this;
}

void StateAdHocMatchSelectHost::updataHostList() {
  if (Roster::m_matchPlayerList.empty()) {
    StateAdHocMatchSearching* searching = new (std::nothrow) StateAdHocMatchSearching();
    if (searching != nullptr) matchHandOver(this, searching->initialize());
    return;
  }
  const int n = static_cast<int>(Roster::m_matchPlayerList.size());
  deleteHostLines();
  // The trailing parentheses set each entry to null, so a host that is skipped below leaves
  // entries that can still be tested and deleted.
  m_ppHostLine = new (std::nothrow) ImageString*[n * kLinesPerHost]();
  m_iHostLineCount = m_ppHostLine != nullptr ? n * kLinesPerHost : 0;
  // Hosts count as unreadable until their code has been read, so one that is skipped below cannot
  // be confirmed.
  m_unreadable.assign(static_cast<size_t>(n), true);
  const int language = OptionData::getInstance()->getLanguage();
  for (int i = 0; i < n && m_ppHostLine != nullptr; ++i) {
    Roster::MatchPlayer* host = Roster::getMatchPlayer(i);
    if (host == nullptr) continue;
    const hostpage::SessionCode code = hostpage::read(host->sessionCode);
    // Kept on the roster entry because NextState() takes the kind of quest from there.
    host->extraQuest = code.extra ? 1 : 0;
    m_unreadable[static_cast<size_t>(i)] = !code.readable;
    // An unreadable code names no monster.
    const String monster =
        code.readable
            ? DataBaseManager::getStringData(DataBaseManager::getMonsterData(code.quest, 1))
            : String();
    String text[kLinesPerHost];
    hostpage::lines(language, host->playerName, code, monster, text);
    for (int k = 0; k < kLinesPerHost; ++k) {
      ImageString* line = new (std::nothrow) ImageString();
      m_ppHostLine[i * kLinesPerHost + k] = line;
      CreateImageString(line, 64, 108 + 28 * k, 368, 16, 16, ImageString::STRING_POS_W_CENTER,
                        ImageString::STRING_POS_H_TOP);
      if (line != nullptr) line->setString(text[k]);
    }
  }
  m_iPageCount = n;
  // If the list shrinks under the current page, the last page is shown: page 3 with two hosts left
  // becomes page 1.
  if (m_iPage >= n) m_iPage = n - 1;
  // Any slide under way is dropped with the old lines: the switches leave their decide state, the
  // count returns to zero and the windows go back to rest.
  if (m_pSwitchL != nullptr) m_pSwitchL->setNormalState();
  if (m_pSwitchR != nullptr) m_pSwitchR->setNormalState();
  m_iAnimationCount = 0;
  for (Image* window : m_pWindow) {
    if (window != nullptr) window->resetAnimation();
  }
}

void StateAdHocMatchSelectHost::run() {
  // The roster is frozen while the screen fades in or out. After a confirm this keeps m_iPage on
  // the chosen host until NextState() reads it.
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) {
    if (Roster::update(getAdHocNetworkManager())) updataHostList();
    // updataHostList() has already handed over to the search screen, so there is no page left to
    // run.
    if (Roster::m_matchPlayerList.empty()) return;
  }
  // The dialog is modal: while it is shown, neither swipes nor the menu's own buttons are handled.
  if (isDialogShown()) {
    CheckClickDialogButton();
  } else {
    CheckTouchScreen();
    StateMenuBase::run();
  }
  for (Image* window : m_pWindow) {
    if (window != nullptr) window->motion();
  }
  runLines(m_iPage);
  // A slide involves m_iPage and m_iPage + 1 in both directions. Going left lowers m_iPage at the
  // start, so the leaving page is the higher one; going right raises it at the end, so the
  // arriving page is.
  if (m_eAnimationState == MENU_ANIMATION_NORMAL && m_iAnimationCount > 0) runLines(m_iPage + 1);
}

void StateAdHocMatchSelectHost::runLines(int page) {
  for (int k = 0; k < kLinesPerHost; ++k) {
    if (ImageString* line = hostLine(page, k)) line->motion();
  }
}

void StateAdHocMatchSelectHost::drawLines(int page) {
  // The host draws its texts over every image: a page's lines stay hidden
  // while the version dialog covers them.
  const bool covered = isDialogShown();
  for (int k = 0; k < kLinesPerHost; ++k) {
    if (ImageString* line = hostLine(page, k)) {
      line->m_bHidden = covered;
      line->draw();
    }
  }
}

void StateAdHocMatchSelectHost::slideLines(int page, Image::eImageMotionSlide slide,
                                           Image::eImageMotionFade fadeKind) {
  for (int k = 0; k < kLinesPerHost; ++k) InstAnimation(hostLine(page, k), slide, fadeKind);
}

void StateAdHocMatchSelectHost::CheckClickMenuButton() {
  // In the normal state a count above zero means a slide is running, and confirming then could
  // pick a page that is only half in view.
  if (m_eAnimationState == MENU_ANIMATION_NORMAL && m_iAnimationCount > 0) return;
  MenuButton* confirm = getMenuButton(kConfirm);
  if (confirm == nullptr) return;
  if (isClickOnceButton(kConfirm) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
    setButtonNextState(kConfirm);
    m_iSelectIndex = kConfirm;
    InformationSelect(kConfirm);
    setButtonNormalAnimation(kConfirm);
  }
  if (!confirm->IsDecideState()) return;
  const Roster::MatchPlayer* host = Roster::getMatchPlayer(m_iPage);
  const hostpage::SessionCode code = hostpage::read(host != nullptr ? host->sessionCode : String());
  // Kept for StartDialog(), which shows the host's version when the host is refused.
  m_iCheckedMajor = code.major;
  m_iCheckedMinor = code.minor;
  // A master version of 0 turns the comparison off; otherwise both major and minor must match
  // exactly.
  const bool sameVersion = PlayerDataManager::m_iMasterVersion == 0 ||
                           (code.major == PlayerDataManager::m_iMajorVersion &&
                            code.minor == PlayerDataManager::m_iMinorVersion);
  const bool readable = m_iPage >= 0 && m_iPage < static_cast<int>(m_unreadable.size()) &&
                        !m_unreadable[static_cast<size_t>(m_iPage)];
  // This branch runs on each frame while the button stays decided. The first pass enters the end
  // state and starts the fades at count 0, and NextState() follows once the count reaches
  // kAnimationFrames.
  if (sameVersion && readable) {
    if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
    if (m_iAnimationCount == 0) {
      setButtonEndAnimation(kConfirm);
      NextTitle(kConfirm);
      NextSubTitle(kConfirm);
      setTitleEndAnimation();
    }
    if (m_iAnimationCount > kAnimationFrames - 1) NextState(kConfirm);
  } else if (m_iAnimationCount == 0) {
    // A different version and an unreadable code both end here. The animation state stays normal,
    // so the player remains on the list.
    StartDialog();
  }
}

void StateAdHocMatchSelectHost::CheckClickRetButton() {
  // Leaving waits for a running slide to finish, as confirming does.
  if (m_eAnimationState == MENU_ANIMATION_NORMAL && m_iAnimationCount > 0) return;
  StateMenuBase::CheckClickRetButton();
}

void StateAdHocMatchSelectHost::CheckClickLRButton() {
  if (m_pSwitchL == nullptr || m_pSwitchR == nullptr) return;
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  // Page 0 has nothing to its left. A swipe may already have set the decide state, so that is
  // tested separately below.
  if (normal && m_iPage > 0 && isClickOnceButton(m_pSwitchL)) m_pSwitchL->setDecideState();
  if (m_pSwitchL->IsDecideState()) {
    if (m_iAnimationCount == 0) {
      playMenuSE(MENU_SOUND_SELECT, false);
      // Lowered before the lines start to move, so m_iPage is the arriving page and m_iPage + 1
      // the leaving one.
      --m_iPage;
      // In both directions window 1 arrives and window 0 leaves; once they are reset at the end,
      // window 0 stands for the current page again.
      InstAnimation(m_pWindow[1], Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
      InstAnimation(m_pWindow[0], Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
      slideLines(m_iPage, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
      slideLines(m_iPage + 1, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
    } else if (m_iAnimationCount > kAnimationFrames - 1) {
      m_pSwitchL->setNormalState();
      // The override also resets both windows, which would otherwise stay where the slide left
      // them.
      setButtonNormalAnimation(0);
      m_iAnimationCount = 0;
      return;
    }
    ++m_iAnimationCount;
    // Returning here keeps the right switch from being tested during a left slide, so the two
    // never share the counter.
    return;
  }
  if (normal && m_iPage < m_iPageCount - 1 && isClickOnceButton(m_pSwitchR)) {
    m_pSwitchR->setDecideState();
  }
  if (m_pSwitchR->IsDecideState()) {
    if (m_iAnimationCount == 0) {
      playMenuSE(MENU_SOUND_SELECT, false);
      InstAnimation(m_pWindow[0], Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
      InstAnimation(m_pWindow[1], Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
      slideLines(m_iPage, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
      slideLines(m_iPage + 1, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
    } else if (m_iAnimationCount > kAnimationFrames - 1) {
      m_pSwitchR->setNormalState();
      setButtonNormalAnimation(0);
      // Raised only now, since during the slide m_iPage still named the leaving page. Raising it
      // earlier would make the run and draw code look one page too far.
      ++m_iPage;
      m_iAnimationCount = 0;
      return;
    }
    ++m_iAnimationCount;
    return;
  }
  m_pSwitchL->motion();
  m_pSwitchR->motion();
}

// Turns a quick horizontal drag into a press of the left or right switch. It records the start,
// counts the held frames and judges the drag on release.
void StateAdHocMatchSelectHost::CheckTouchScreen() {
  if (m_eAnimationState != MENU_ANIMATION_NORMAL) return;
  TouchManager* touches = getTouchManager();
  ITouchPoint* point = touches != nullptr ? touches->getEnableTouchPoint(0) : nullptr;
  if (point == nullptr || point->getCurrentPoint() == nullptr) return;
  // In the logical screen's units, on either display.
  const int x = static_cast<int>(point->getCurrentPoint()->x) / (SKIF::displayType == 1 ? 2 : 1);
  if (point->isTouchOnce() && touches->isTouchOnceInRect(0, 0, 480, 320)) {
    m_iSwipeStartX = x;
    m_iSwipeFrames = 0;
  } else if (point->isTouch() && touches->isTouchInRect(0, 0, 480, 320)) {
    m_iSwipeCurrentX = x;
    ++m_iSwipeFrames;
  } else if (point->isReleaseOnce() && touches->isReleaseOnceInRect(0, 0, 480, 320)) {
    m_iSwipeEndX = x;
    // A start of -1 means the touch was not seen to begin on the screen, so its release is
    // ignored. A drag held longer than kSwipeFrames does not count either.
    if (m_iSwipeFrames >= 0 && m_iSwipeFrames <= kSwipeFrames && m_iSwipeStartX >= 0) {
      const int d = x - m_iSwipeStartX;
      // Dragging right pulls in the previous page and dragging left the next. A move of exactly
      // kSwipeDistance is still too short.
      if (d > kSwipeDistance && m_iPage > 0 && m_pSwitchL != nullptr) {
        m_pSwitchL->setDecideState();
      } else if (d < -kSwipeDistance && m_iPage < m_iPageCount - 1 && m_pSwitchR != nullptr) {
        m_pSwitchR->setDecideState();
      }
    }
  } else {
    // No usable touch this frame, so all values go back to -1 and an old start cannot pair with a
    // later release.
    m_iSwipeStartX = m_iSwipeCurrentX = m_iSwipeEndX = m_iSwipeFrames = -1;
  }
}

// Ignores the index and fades in all buttons where they stand.
void StateAdHocMatchSelectHost::setButtonStartAnimation(int) {
  for (int i = 0; i < buttonCount(); ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    button->resetAnimation();
    button->setMotionFade(Image::FADE_IN, 1.0f);
    button->setEffectMotionFade(Image::FADE_IN, 1.0f);
    button->startAnimation(kAnimationFrames);
  }
}

void StateAdHocMatchSelectHost::setButtonNormalAnimation(int i) {
  StateMenuBase::setButtonNormalAnimation(i);
  for (Image* window : m_pWindow) {
    if (window != nullptr) window->resetAnimation();
  }
}

void StateAdHocMatchSelectHost::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  for (Image* window : m_pWindow) startFade(window, Image::FADE_IN, kAnimationFrames);
  // Just the current page's lines fade; the other pages are not drawn outside a slide.
  for (int k = 0; k < kLinesPerHost; ++k)
    startFade(hostLine(m_iPage, k), Image::FADE_IN, kAnimationFrames);
}

void StateAdHocMatchSelectHost::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  for (Image* window : m_pWindow) startFade(window, Image::FADE_OUT, kAnimationFrames);
  for (int k = 0; k < kLinesPerHost; ++k)
    startFade(hostLine(m_iPage, k), Image::FADE_OUT, kAnimationFrames);
}

void StateAdHocMatchSelectHost::InstAnimation(Image* image, Image::eImageMotionSlide slide,
                                              Image::eImageMotionFade fadeKind) {
  // The distance of 480 is the full width of the logical screen, so a page moves completely out of
  // or into view.
  startSlideFade(image, slide, 480, fadeKind, kSlideFrames);
}

void StateAdHocMatchSelectHost::NextState(int) {
  Roster::MatchPlayer* host = Roster::getMatchPlayer(m_iPage);
  if (host == nullptr) return;
  // Stored before the connecting screen is created, so the chosen host is known by the time that
  // screen initializes.
  Roster::m_hostPeerId = host->peerId;
  // Clears a mark left by an earlier attempt on this host, so that it is not taken for the result
  // of the new one.
  host->connectFailed = 0;
  // The stage message does not carry the kind of quest: the chosen host's
  // code does.
  PlayerDataManager::m_bExtraMode = host->extraQuest != 0;
  if (IAdHocNetworkManager* session = getAdHocNetworkManager()) {
    session->queryConnectToPeer(host->peerId, kConnectTimeout);
  }
  StateAdHocMatchConnecting* connecting = new (std::nothrow) StateAdHocMatchConnecting();
  if (connecting != nullptr) matchHandOver(this, connecting->initialize());
}

void StateAdHocMatchSelectHost::BackState() { matchLeaveToEntry(this); }

// Being suspended gives up the list and leaves for the entry screen, whereas the search screen
// carries on.
void StateAdHocMatchSelectHost::suspend() { BackState(); }

void StateAdHocMatchSelectHost::StartDialog() {
  // The dialog is built on first use and kept for later refusals; only its texts change.
  if (m_pDialog == nullptr) {
    m_pDialog = menudialog::make(SimpleDialog::DIALOG_TYPE_OK, getGraphicsMC());
    if (m_pDialog == nullptr) return;
    menudialog::placeAnswerButtons(m_pDialog, SimpleDialog::DIALOG_TYPE_OK);
    m_pDialog->setFontSize(15);
  }
  char version[32];
  // Major 3 and minor 7 give "(ver.1.03.07)". The numbers come from the host's code, not from this
  // device.
  std::snprintf(version, sizeof version, "(ver.1.%02d.%02d)", m_iCheckedMajor, m_iCheckedMinor);
  m_pDialog->setString(DataBaseManager::getStringData(915), DataBaseManager::getStringData(916),
                       DataBaseManager::getStringData(917) + version);
  if (!m_pDialog->m_bVisible) menudialog::open(m_pDialog);
}

void StateAdHocMatchSelectHost::CheckClickDialogButton() {
  MenuButton* confirm = getMenuButton(kConfirm);
  // The confirm button is still decided from the press that opened the dialog. Its animation is
  // counted here because the menu's own run is skipped, and then it returns to the select state;
  // left decided, it would open the dialog again once that closed.
  if (confirm != nullptr && confirm->IsDecideState()) {
    ++m_iAnimationCount;
    if (m_iAnimationCount > kAnimationFrames - 1) {
      m_pDialog->setButtonNormalAnimation(SimpleDialog::DIALOG_BUTTON_ACCEPT);
      m_iAnimationCount = 0;
      confirm->setSelectState();
      m_pDialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_NORMAL);
    }
  }
  matchdialog::runButtons(this, m_pDialog, false);
  if (m_pDialog != nullptr) m_pDialog->motion();
}

void StateAdHocMatchSelectHost::SelectDialogSound(SimpleDialog::eDialogButton button) {
  NormalButton* answer = m_pDialog != nullptr ? m_pDialog->getDialogButton(button) : nullptr;
  // A button already in its decide state gets the decide sound, and anything else, a missing
  // button included, the select sound.
  playMenuSE(answer != nullptr && answer->IsDecideState() ? MENU_SOUND_DECIDE : MENU_SOUND_SELECT,
             false);
}

void StateAdHocMatchSelectHost::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBackground();
  // With no hosts there are no pages to draw, but drawBegin() still needs its drawEnd().
  if (Roster::m_matchPlayerList.empty()) {
    graphics->drawEnd();
    return;
  }
  if (m_eAnimationState == MENU_ANIMATION_END && m_pNextTitle != nullptr &&
      m_sNextTitle.length() > 0) {
    m_pNextTitle->draw();
  }
  if (m_pTitle != nullptr) m_pTitle->draw();
  if (m_pInformation != nullptr) m_pInformation->draw();
  if (m_bRetEnable && m_pRetButton != nullptr) m_pRetButton->draw();
  const bool sliding = m_eAnimationState == MENU_ANIMATION_NORMAL && m_iAnimationCount > 0;
  if (m_pWindow[0] != nullptr) m_pWindow[0]->draw();
  // The dialog test is needed because CheckClickDialogButton() also raises the count in the normal
  // state. Without it, a refusal would look like a slide and show the second window.
  if (!isDialogShown() && sliding && m_pWindow[1] != nullptr) m_pWindow[1]->draw();
  drawLines(m_iPage);
  if (sliding && !isDialogShown()) drawLines(m_iPage + 1);
  drawMenuButton();
  // Each arrow is drawn only when there is a page on its side, the same limits that
  // CheckClickLRButton() puts on clicks.
  if (m_iPage > 0 && m_pSwitchL != nullptr) m_pSwitchL->draw();
  if (m_iPage < m_iPageCount - 1 && m_pSwitchR != nullptr) m_pSwitchR->draw();
  // Drawn after the page and its buttons so that it covers them; only the mask goes on top.
  if (isDialogShown()) matchdialog::drawOver(graphics, m_pDialog);
  drawMask(0, 0, 0);
  graphics->drawEnd();
}
