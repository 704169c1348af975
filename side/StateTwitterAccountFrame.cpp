// The account screen's frame: the boxes opening the host's editor, its
// result, the sign-in and follow polled until the host answers, the three
// buttons, the licence button and the dialog with the follow reward.
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchManager.h"
#include "menus/base/MenuDialog.h"
#include "side/SocialScreen.h"
#include "side/StateTwitterAccount.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

// Runs the screen frame by frame as a set of waits: for a tap, the editor, the host or a dialog.
// run() passes touches to the boxes and buttons only when no dialog is open and no request is
// pending, and a tapped box sets m_eEditing, which swaps the button checks for a look at the
// editor. Signing in and following only start a request and raise a flag; the polls later turn the
// host's answer into a dialog. A first follow goes through m_bRewardPending, so the drink comes
// when a dialog is accepted, not when the host answers.
constexpr int kTextLogIn = 1631;
constexpr int kTextLogOut = 1632;
constexpr int kTextOn = 1634;
constexpr int kTextOff = 1635;
constexpr int kTextInformation = 1643;
constexpr int kTextFollowInformation = 1644;
constexpr int kTextSignedIn = 1645;
constexpr int kTextSignInFailed1 = 1646;
constexpr int kTextSignInFailed2 = 1647;
constexpr int kTextSignInFailed3 = 1648;
constexpr int kTextSignedOut = 1649;
constexpr int kTextFollowFailed1 = 1650;
constexpr int kTextFollowFailed2 = 1651;
constexpr int kTextFollowing = 1652;
constexpr int kTextReward1 = 1653;
constexpr int kTextRewardCount = 1654;
constexpr int kTextReward3 = 1655;
constexpr int kTextSlowDrink = 587;

// The maker's account, followed for the reward, and the reward itself.
constexpr const char* kMakerAccount = "iTALVENOR";
constexpr int kRewardDrink = 1;  // Slow Drink

// The boxes take taps a little lower than they are drawn.
constexpr int kBoxX = 192, kBoxW = 208, kBoxH = 32;
// With a height of 32 the name box takes y 71 to 103 and the password box y 111 to 143, so the two
// tap areas do not overlap.
constexpr int kNameBoxY = 71, kPasswordBoxY = 111;

// The host's answers.
constexpr int kEditorFinished = 2;
// An answer that is neither this nor 2 is taken by the polls as a failure.
constexpr int kBusy = 1;  // sign-in and follow
constexpr int kSignedIn = 2;
constexpr int kFollowDone = 2;

constexpr int kGrey = 128;

String text(int id) { return DataBaseManager::getStringData(id); }

void setLabelColour(ImageString* label, bool white) {
  if (label == nullptr) return;
  const int level = white ? 255 : kGrey;
  label->setStrColor(level, level, level, 255);
}

// A text label changed only when it differs: measuring asks the host.
void showLabel(MenuButton* button, const String& label) {
  if (button != nullptr && !(button->m_sString == label)) button->setString(label, 1024);
}

}  // namespace

// Editing needs no test here, since the handlers are reached only once m_eEditing is EDIT_NONE.
// They run one after another in the same frame, so this also stops the later ones when the login
// button has just started a request or opened a dialog.
bool StateTwitterAccount::isIdle() const {
  return !isDialogShown() && !m_bSigningIn && !m_bFollowing;
}

void StateTwitterAccount::run() {
  runAnimation();
  runBase();
  if (!isDialogShown() && !m_bSigningIn && !m_bFollowing) {
    checkBoxes();
    if (m_eEditing == EDIT_NONE) {
      checkButtons();
    } else {
      checkEditorResult();
    }
  }
  // The polls stand outside the block above, which is closed while a request is pending; inside it
  // the answer would never be collected.
  pollSignIn();
  pollFollow();

  // Asked again after the polls, so the button's label follows a sign-in that has just finished.
  const bool signedIn = SKIF::isTwitterLogin() == kSignedIn;
  showLabel(getMenuButton(m_iLoginButton), text(signedIn ? kTextLogOut : kTextLogIn));
  for (int button : {m_iAutoTweetButton, m_iFollowButton}) {
    setLabelColour(getMenuButton(button), signedIn);
  }
  if (isDialogShown()) CheckClickDialogButton();

  // The casts give the list a single element type, which ImageString and Image pointers mixed
  // together would not have.
  for (Image* image : {static_cast<Image*>(m_pNameCaption), static_cast<Image*>(m_pPasswordCaption),
                       static_cast<Image*>(m_pNameValue), static_cast<Image*>(m_pPasswordValue),
                       m_pNameBox, m_pPasswordBox}) {
    if (image != nullptr) image->motion();
  }
  if (m_pDialog != nullptr) m_pDialog->motion();
}

void StateTwitterAccount::checkButtons() {
  CheckClickRetButton();
  CheckClickOptButton();
  CheckClickMenuButton();
}

void StateTwitterAccount::checkBoxes() {
  const bool signedIn = SKIF::isTwitterLogin() == kSignedIn;
  // White means the text can be edited, so these labels are grey when signed in, the reverse of
  // the two buttons coloured in run().
  setLabelColour(m_pNameValue, !signedIn);
  setLabelColour(m_pPasswordValue, !signedIn);
  if (signedIn || m_bLeaving || m_eEditing != EDIT_NONE || !isNormalAnimation()) return;
  TouchManager* touches = getTouchManager();
  if (touches == nullptr) return;
  if (touches->isTouchOnceInRect(kBoxX, kNameBoxY, kBoxW, kBoxH)) {
    // The editor is opened before the name is cleared because it starts from that text; the other
    // order would open it empty.
    SKIF::visibleEditor(true, m_sName.toCharArray(), kEditorLimit);
    m_sName = String();
    m_sShownName = String();
    if (m_pNameValue != nullptr) m_pNameValue->setString(String());
    m_eEditing = EDIT_NAME;
  } else if (touches->isTouchOnceInRect(kBoxX, kPasswordBoxY, kBoxW, kBoxH)) {
    // Never opened on the password: the editor's text is the host's, and a
    // host may show or keep it.
    SKIF::visibleEditor(true, "", kEditorLimit);
    m_sPassword = String();
    m_sMaskedPassword = String();
    if (m_pPasswordValue != nullptr) m_pPasswordValue->setString(String());
    m_eEditing = EDIT_PASSWORD;
  }
}

void StateTwitterAccount::checkEditorResult() {
  // Asked once a frame; until the host reports the editor finished, m_eEditing stays set and the
  // buttons stay unchecked.
  if (SKIF::isStringOnEditor() != kEditorFinished) return;
  const String typed = socialscreen::takeHostText(SKIF::getStringOnEditor());
  // An empty result leaves the stored name and password as they were.
  if (m_eEditing == EDIT_NAME) {
    if (typed.length() > 0) {
      m_sName = typed;
      PlayerDataManager::m_TwitterName = typed;
      m_sShownName = shownName(typed);
    }
    if (m_pNameValue != nullptr) m_pNameValue->setString(m_sShownName);
  } else {
    if (typed.length() > 0) {
      m_sPassword = typed;
      PlayerDataManager::m_TwitterPass = typed;
      m_sMaskedPassword = maskedPassword(typed);
    }
    if (m_pPasswordValue != nullptr) m_pPasswordValue->setString(m_sMaskedPassword);
  }
  // Has to be reset before checkButtons(), because CheckClickOptButton() returns early while a
  // field is being edited.
  m_eEditing = EDIT_NONE;
  checkButtons();
}

void StateTwitterAccount::pollSignIn() {
  if (!m_bSigningIn || SKIF::isTwitterLogin() == kBusy) return;
  if (SKIF::isTwitterLogin() == kSignedIn) {
    showDialog(text(kTextSignedIn), String(), String());
    // A successful sign-in switches automatic posting on, whatever it was before, and saves at
    // once instead of waiting for Back.
    PlayerDataManager::m_TwitterAutoTwitt = true;
    PlayerDataManager::save();
  } else {
    showDialog(text(kTextSignInFailed1), text(kTextSignInFailed2), text(kTextSignInFailed3));
  }
  // Cleared on success and failure alike, so a failed sign-in can be tried again after its dialog.
  m_bSigningIn = false;
}

void StateTwitterAccount::pollFollow() {
  if (!m_bFollowing || SKIF::getFollowState() == kBusy) return;
  m_bFollowing = false;
  if (SKIF::getFollowState() == kFollowDone) {
    showDialog(text(kTextFollowing), String(), String());
    // Only marks the reward as due. m_TwitterFollow stays 0 until giveReward(), so if the dialog
    // is never accepted, a later successful follow can still earn the drink.
    if (PlayerDataManager::m_TwitterFollow == 0) m_bRewardPending = true;
    PlayerDataManager::save();
  } else {
    showDialog(text(kTextFollowFailed1), text(kTextFollowFailed2), String());
  }
}

// ---- Buttons ----

void StateTwitterAccount::CheckClickMenuButton() {
  // Comes before the handlers because they act on the decide state of the tapped button; motion
  // runs last.
  socialscreen::advanceTappedButton(this);
  CheckClickVolumeButton();
  CheckClickLanguageButton();
  CheckClickRotateButton();
  runMenuButton();
}

void StateTwitterAccount::CheckClickVolumeButton() {
  MenuButton* login = getMenuButton(m_iLoginButton);
  if (login == nullptr || !isIdle()) return;
  if (!isNormalAnimation() || !isClickOnceButton(m_iLoginButton)) return;
  SetInformation(text(kTextInformation));
  // A tap that leaves the button short of its decide state changes only the information text; the
  // request needs the decided tap.
  if (!login->IsDecideState()) return;
  if (SKIF::isTwitterLogin() == kSignedIn) {
    // Signing out is a sign-in call with two empty texts. It is not polled: the dialog opens at
    // once.
    SKIF::twitterLogin("", "");
    showDialog(text(kTextSignedOut), String(), String());
  } else {
    SKIF::twitterLogin(m_sName.toCharArray(), m_sPassword.toCharArray());
    m_bSigningIn = true;
  }
}

void StateTwitterAccount::CheckClickLanguageButton() {
  MenuButton* autoTweet = getMenuButton(m_iAutoTweetButton);
  if (autoTweet == nullptr || !isIdle()) return;
  if (isNormalAnimation() && isClickOnceButton(m_iAutoTweetButton)) {
    SetInformation(text(kTextInformation));
    // Saved on Back.
    if (autoTweet->IsDecideState()) {
      PlayerDataManager::m_TwitterAutoTwitt = !PlayerDataManager::m_TwitterAutoTwitt;
    }
  }
  // Reached on idle frames without a tap too, so the On that pollSignIn() sets shows up after its
  // dialog has closed.
  const String value = text(PlayerDataManager::m_TwitterAutoTwitt ? kTextOn : kTextOff);
  if (!(autoTweet->m_sStringPower == value)) autoTweet->setStringPower(value, 0);
}

void StateTwitterAccount::CheckClickRotateButton() {
  MenuButton* follow = getMenuButton(m_iFollowButton);
  if (follow == nullptr || !isIdle()) return;
  if (!isNormalAnimation() || !isClickOnceButton(m_iFollowButton)) return;
  SetInformation(text(kTextFollowInformation));
  if (!follow->IsDecideState()) return;
  SKIF::follow(kMakerAccount);
  m_bFollowing = true;
}

void StateTwitterAccount::CheckClickRetButton() {
  // The state is sampled before the base handler runs, so m_bLeaving is set only in the frame
  // where the button becomes decided. checkBoxes() then ignores taps on the boxes.
  const bool decided = m_pRetButton != nullptr && m_pRetButton->IsDecideState();
  StateMenuBase::CheckClickRetButton();
  if (!decided && m_pRetButton != nullptr && m_pRetButton->IsDecideState()) m_bLeaving = true;
}

void StateTwitterAccount::CheckClickOptButton() {
  if (m_pOptButton == nullptr || m_bSigningIn || isDialogShown() || m_eEditing != EDIT_NONE) {
    return;
  }
  if (m_bOptEnable && isNormalAnimation() && isClickOnceButton(m_pOptButton)) {
    m_pOptButton->setDecideState();
    m_bLeaving = true;
  }
  // From here on the method works across frames: the decide state carries it from the tap through
  // the end animation. The sound and the animation setup belong to count 0, and the licence pages
  // open only once the count reaches kAnimationFrames.
  if (!m_pOptButton->IsDecideState()) return;
  if (isNormalAnimation()) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) {
    playMenuSE(MENU_SOUND_DECIDE, false);
    setButtonNormalState();
    setButtonEndAnimation(-1);
    setTitleEndAnimation();
  }
  if (m_iAnimationCount <= kAnimationFrames - 1) return;
  OptionState();
  // This same screen object comes back later, so the flag and the button's state must be undone. A
  // flag left set would keep the boxes dead, and a button left decided would start leaving again.
  m_bLeaving = false;
  // The screen animates in again when the licence pages hand it back.
  setAnimationState(MENU_ANIMATION_START);
  m_pOptButton->setNormalState();
}

// ---- The dialog ----

void StateTwitterAccount::CheckClickDialogButton() { menudialog::runAnswers(this, m_pDialog); }

void StateTwitterAccount::SelectDialogSound(SimpleDialog::eDialogButton button) {
  socialscreen::playDialogSound(this, m_pDialog, button);
}

void StateTwitterAccount::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button == SimpleDialog::DIALOG_BUTTON_ACCEPT && m_bRewardPending) giveReward();
}

// Opens a second dialog in place of the accepted one and adds one drink, so 3 held become 4. The
// follow mark and the new count are written by the same save, and clearing the pending flag keeps
// the OK of this second dialog from giving another drink.
void StateTwitterAccount::giveReward() {
  showDialog(text(kTextReward1), text(kTextSlowDrink) + " " + text(kTextRewardCount),
             text(kTextReward3));
  PlayerDataManager::m_TwitterFollow = 1;
  PlayerDataManager::setHaveDrink(kRewardDrink, PlayerDataManager::getHaveDrink(kRewardDrink) + 1);
  PlayerDataManager::save();
  m_bRewardPending = false;
}
