// The account screen's set-up, drawing and animations: the captions, the
// boxes and their values, the three buttons, the licence button and the
// dialog.
#include "side/StateTwitterAccount.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/base/MenuDialog.h"
#include "side/SocialScreen.h"
#include "side/StateTwitterLicense.h"
#include "town/DialogVeil.h"
#include "town/NGWordFilter.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

// Sets up, draws and animates the screen for the account's name and password, with buttons for
// logging in, automatic posts and following. initialize copies the stored name and password,
// prepares the forms that may be shown, and then builds labels, buttons and a hidden dialog.
// Messages go through showDialog, which fills that one dialog and opens it; draw hides the texts
// beneath it and adds veils while a dialog or a request is up. OptionState leads to the licence
// pages, and BackState saves and returns to the parent.
constexpr int kTextTitle = 1637;
constexpr int kTextNameCaption = 1628;
constexpr int kTextPasswordCaption = 1629;
constexpr int kTextLogIn = 1631;
constexpr int kTextAutoTweet = 1633;
constexpr int kTextOn = 1634;
constexpr int kTextOff = 1635;
constexpr int kTextFollow = 1638;
constexpr int kTextInformation = 1643;

constexpr int kFrenchTitleSize = 14;
constexpr int kSlideDistance = 100;
constexpr int kLabelFontSize = 14;

// One "●" a character, or this beyond kShownWhole characters.
constexpr const char* kMaskCharacter = "\xE2\x97\x8F";
// The kMaskCharacter bytes four times, the kEllipsis bytes, then four more mask characters. Being
// the same for every password beyond kShownWhole characters, it does not show how long such a
// password is.
constexpr const char* kLongMask =
    "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x80\xA6"
    "\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F\xE2\x97\x8F";
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// clang-format off
struct Place {
  int x, y, w, h;
};
// The captions are aligned right and end at 180, which leaves a gap of 12 before the boxes at 192.
constexpr Place kNameCaption     = {  0,  76, 180, 24};
constexpr Place kPasswordCaption = {  0, 117, 180, 24};
constexpr Place kNameBox         = {192,  69, 208, 32};
constexpr Place kPasswordBox     = {192, 109, 208, 32};
constexpr Place kLoginPlace      = { 80, 152, 320, 32};
constexpr Place kAutoTweetPlace  = {140, 191, 208, 32};
constexpr Place kFollowPlace     = {140, 231, 208, 32};
// The licence button, in place of the base's option button.
constexpr Place kLicensePlace    = {384,   4,  96, 36};
// The plain and the lit picture lie side by side on the sheet: 256 + 96 = 352.
constexpr Place kLicenseCell     = {256, 392,  96, 36};
constexpr Place kLicenseLitCell  = {352, 392,  96, 36};
// Sources: the boxes on the UI sheet, the login button on the logo sheet.
constexpr Place kBoxCell         = {192, 360, 208, 32};
constexpr Place kLoginCell       = {  0,   0, 320, 32};
constexpr Place kLoginGlowCell   = {  0,  32, 320, 32};
// The value labels' top by language (0 Japanese, 1 to 3, 4 and 5).
constexpr int kValueX = 198, kValueW = 208, kValueH = 48;
// Tops of labels 48 high whose text sits at the bottom. For language 1 the name's label runs from
// 48 to 96, which puts the text inside the box drawn from 69 to 101.
constexpr int kNameValueY[6]     = {53, 48, 48, 48, 52, 52};
constexpr int kPasswordValueY[6] = {93, 86, 86, 86, 112, 112};
// clang-format on
constexpr int kLicenseColour[4] = {28, 96, 255, 255};
// Has to match the place of the logo sheet in initializeTexture's list, the fifth path counted
// from 0.
constexpr int kLogoSlot = 4;

String text(int id) { return DataBaseManager::getStringData(id); }

// The result indexes the six-entry tables above, so a language outside 0 to 5 is replaced by
// English instead of reading past their ends.
int language() {
  const int language = OptionData::getInstance()->getLanguage();
  return language >= 0 && language < 6 ? language : LANGUAGE_EN;
}

}  // namespace

StateTwitterAccount::StateTwitterAccount(IStateBase* parent) : StateMenuBase(0), m_pParent(parent) {
  m_iButtonNum = 3;
  if (m_pParent != nullptr) m_pParent->setProtect(true);
}

// The dialog belongs to this screen like the labels and boxes. The parent is not owned, and its
// protection is lifted in BackState, not here.
StateTwitterAccount::~StateTwitterAccount() {
  delete m_pNameCaption;
  delete m_pPasswordCaption;
  delete m_pNameBox;
  delete m_pPasswordBox;
  delete m_pNameValue;
  delete m_pPasswordValue;
  delete m_pDialog;
}

// Lengths are counted in characters, not bytes, so a name in a multi-byte script is not cut early
// or in the middle of a character. A name of exactly kShownWhole characters is still returned
// whole.
String StateTwitterAccount::shownName(const String& name) {
  if (socialscreen::characterCount(name) <= kShownWhole) return name;
  return ngword::cutToCharacters(name, kNameShownCharacters) + kEllipsis;
}

// Up to kShownWhole characters the mask has one sign for each character, so a password of 5 shows
// 5 signs and an empty one shows nothing.
String StateTwitterAccount::maskedPassword(const String& password) {
  const int characters = socialscreen::characterCount(password);
  if (characters > kShownWhole) return String(kLongMask);
  String masked;
  for (int i = 0; i < characters; ++i) masked += kMaskCharacter;
  return masked;
}

StateTwitterAccount* StateTwitterAccount::initialize() {
  m_sTitle = text(kTextTitle);
  m_bRetEnable = true;
  m_bOptEnable = true;
  StateMenuBase::initialize();
  initializeButtons(m_iButtonNum);
  if (language() == LANGUAGE_FR && m_pTitle != nullptr) m_pTitle->setFontSize(kFrenchTitleSize);
  SetSelectIndex(0);

  // The stored name shows whole here; only a newly typed one is cut.
  m_sName = PlayerDataManager::m_TwitterName;
  m_sShownName = m_sName;
  // m_sPassword keeps the real text for use; the label on the screen is given m_sMaskedPassword.
  // The two must be changed together or the display no longer matches.
  m_sPassword = PlayerDataManager::m_TwitterPass;
  m_sMaskedPassword = maskedPassword(m_sPassword);

  // The shown name and the masked password have to be ready by now, because makeLabels puts them
  // straight into the value labels.
  makeLabels();
  makeButtons();
  SetInformation(text(kTextInformation));
  // Makes the dialog ahead of time, empty and hidden. It is created with the yes/no type, and the
  // next call rearranges it to a single OK.
  SetDialog(String(), String(), String());
  SetDialogButtom(SimpleDialog::DIALOG_TYPE_OK);
  // The base's option button is turned into the licence button: new place, pictures, text and
  // colour. A tap on it ends in OptionState.
  if (m_pOptButton != nullptr) {
    const Place& p = kLicensePlace;
    m_pOptButton->setDrawRect(p.x, p.y, p.w, p.h);
    m_pOptButton->setClipRect(kLicenseCell.x, kLicenseCell.y, kLicenseCell.w, kLicenseCell.h);
    m_pOptButton->setClipRectSelect(kLicenseLitCell.x, kLicenseLitCell.y, kLicenseLitCell.w,
                                    kLicenseLitCell.h);
    m_pOptButton->setString(String("License"));
    m_pOptButton->setStrColor(kLicenseColour[0], kLicenseColour[1], kLicenseColour[2],
                              kLicenseColour[3]);
  }
  // Every visit starts with no field being edited and no request pending; draw reads the two
  // request flags to decide on a veil.
  m_eEditing = EDIT_NONE;
  m_bSigningIn = false;
  m_bFollowing = false;
  return this;
}

void StateTwitterAccount::initializeTexture() {
  // The pictures find their sheets by position in this list, so a path moved or inserted here
  // changes which sheet each slot number means.
  readTextureSlots(5, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/UI-02",
                       "skarnh/Texture/UI-04", "skarnh/Texture/talvenor-logo"});
}

// Each of the three helpers below creates its image when there is none and otherwise sets up the
// old one again, so calling this twice leaks nothing.
void StateTwitterAccount::makeLabels() {
  auto caption = [this](ImageString** label, const Place& p, int id) {
    if (*label == nullptr) *label = new (std::nothrow) ImageString();
    CreateImageString(*label, p.x, p.y, p.w, p.h, kLabelFontSize, ImageString::STRING_POS_W_RIGHT,
                      ImageString::STRING_POS_H_TOP);
    if (*label != nullptr) (*label)->setString(text(id));
  };
  caption(&m_pNameCaption, kNameCaption, kTextNameCaption);
  caption(&m_pPasswordCaption, kPasswordCaption, kTextPasswordCaption);

  auto box = [this](Image** image, const Place& p) {
    if (*image == nullptr) *image = new (std::nothrow) Image();
    if (*image == nullptr) return;
    (*image)->setGraphics(getGraphicsMC());
    (*image)->setTextureNum(kSheetSlot);
    (*image)->setDrawRect(p.x, p.y, p.w, p.h);
    (*image)->setClipRect(kBoxCell.x, kBoxCell.y, kBoxCell.w, kBoxCell.h);
  };
  box(&m_pNameBox, kNameBox);
  box(&m_pPasswordBox, kPasswordBox);

  auto value = [this](ImageString** label, int y, const String& shown) {
    if (*label == nullptr) *label = new (std::nothrow) ImageString();
    CreateImageString(*label, kValueX, y, kValueW, kValueH, kLabelFontSize,
                      ImageString::STRING_POS_W_LEFT, ImageString::STRING_POS_H_BOTTOM);
    if (*label == nullptr) return;
    (*label)->setFont(ImageString::kFontJapanese);
    (*label)->setString(shown);
  };
  // The height comes from the language at the time of the call; the labels do not move by
  // themselves if the language changes later.
  value(&m_pNameValue, kNameValueY[language()], m_sShownName);
  value(&m_pPasswordValue, kPasswordValueY[language()], m_sMaskedPassword);
}

void StateTwitterAccount::makeButtons() {
  const Place& l = kLoginPlace;
  const Place& a = kAutoTweetPlace;
  const Place& f = kFollowPlace;
  SetOptionButton(getMenuButton(m_iLoginButton), l.x, l.y, l.w, l.h, text(kTextLogIn), String());
  // On or Off is read from the player's data once, here. A later change of the setting does not
  // show until this value is set again.
  SetOptionButton(getMenuButton(m_iAutoTweetButton), a.x, a.y, a.w, a.h, text(kTextAutoTweet),
                  text(PlayerDataManager::m_TwitterAutoTwitt ? kTextOn : kTextOff));
  SetOptionButton(getMenuButton(m_iFollowButton), f.x, f.y, f.w, f.h, text(kTextFollow), String());
  // Follows SetOptionButton so that the login button keeps the logo sheet's pictures instead of
  // the common button look.
  if (MenuButton* login = getMenuButton(m_iLoginButton)) {
    login->setTextureNum(kLogoSlot);
    login->setClipRect(kLoginCell.x, kLoginCell.y, kLoginCell.w, kLoginCell.h);
    login->setClipRectSelect(kLoginGlowCell.x, kLoginGlowCell.y, kLoginGlowCell.w,
                             kLoginGlowCell.h);
  }
  for (int i = 0; i < m_iButtonNum; ++i) {
    if (MenuButton* button = getMenuButton(i)) button->setDefaultFont();
  }
}

void StateTwitterAccount::SetOptionButton(MenuButton* button, int x, int y, int w, int h,
                                          String label, String value) {
  socialscreen::setOptionButton(button, getGraphicsMC(), x, y, w, h, label, value);
}

// ---- The dialog ----

void StateTwitterAccount::SetDialog(String first, String second, String third) {
  // Made on the first call and reused afterwards; later calls just change its texts. If it cannot
  // be made, the screen works on without a dialog.
  if (m_pDialog == nullptr) {
    m_pDialog = menudialog::make(SimpleDialog::DIALOG_TYPE_YES_NO, getGraphicsMC());
  }
  if (m_pDialog == nullptr) return;
  m_pDialog->setString(first, second, third);
  // New texts always start hidden, so a dialog that was open closes here until StartDialog opens
  // it again.
  m_pDialog->m_bVisible = false;
  m_pDialog->m_bPlainBlend = true;
}

// Changes the answer buttons of the existing dialog and hides it too, so it has to be called
// before StartDialog, not after.
void StateTwitterAccount::SetDialogButtom(SimpleDialog::eDialogType type) {
  if (m_pDialog == nullptr) return;
  menudialog::placeAnswerButtons(m_pDialog, type);
  m_pDialog->m_bVisible = false;
}

// The row number is ignored, since this dialog belongs to the screen as a whole; showDialog passes
// 0.
void StateTwitterAccount::StartDialog(int) { menudialog::open(m_pDialog); }

// The order matters: the first two steps both leave the dialog hidden, so opening it has to come
// last.
void StateTwitterAccount::showDialog(String first, String second, String third) {
  SetDialog(first, second, third);
  SetDialogButtom(SimpleDialog::DIALOG_TYPE_OK);
  StartDialog(0);
}

// ---- Drawing and animations ----

void StateTwitterAccount::hideLabels(bool hidden) {
  // Writes the flag in both directions, so draw's call on each frame also brings the texts back
  // once the dialog has closed.
  for (ImageString* label : {m_pNameCaption, m_pPasswordCaption, m_pNameValue, m_pPasswordValue}) {
    if (label != nullptr) label->m_bHidden = hidden;
  }
  for (int i = 0; i < m_iButtonNum; ++i) {
    if (MenuButton* button = getMenuButton(i)) button->m_bTextHidden = hidden;
  }
  // The licence button disappears as a whole, while the three menu buttons above lose their text
  // but keep their picture.
  if (m_pOptButton != nullptr) m_pOptButton->m_bHidden = hidden;
}

void StateTwitterAccount::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  // Asked once and kept, so the hidden texts, the number of veils and the dialog agree within one
  // frame.
  const bool dialogShown = isDialogShown();
  // Host texts lie over every picture: none may show through the dialog.
  hideLabels(dialogShown);
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  for (ImageString* label : {m_pNameCaption, m_pPasswordCaption}) {
    if (label != nullptr) label->draw();
  }
  for (Image* box : {m_pNameBox, m_pPasswordBox}) {
    if (box != nullptr) box->draw();
  }
  for (ImageString* label : {m_pNameValue, m_pPasswordValue}) {
    if (label != nullptr) label->draw();
  }
  // Signing in and following share one veil, and an open dialog adds its own. Signing in with a
  // dialog up gives 1 + 1 = 2; both requests without a dialog give 1.
  const int veils = (m_bSigningIn || m_bFollowing ? 1 : 0) + (dialogShown ? 1 : 0);
  for (int i = 0; i < veils; ++i) {
    dialogveil::draw(graphics);
  }
  // Comes after the veils, so they darken the screen behind the dialog and not the dialog itself.
  if (dialogShown) m_pDialog->draw();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateTwitterAccount::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  // The captions come in from the left, the values and boxes from the right.
  auto slideIn = [](Image* image, Image::eImageMotionSlide slide) {
    startSlide(image, slide, kSlideDistance, kAnimationFrames);
  };
  for (Image* image :
       {static_cast<Image*>(m_pNameCaption), static_cast<Image*>(m_pPasswordCaption)}) {
    slideIn(image, Image::SLIDE_EASE_IN_FROM_MINUS);
  }
  // The casts give the braced list one element type; with ImageString and Image pointers mixed,
  // the loop would not compile.
  for (Image* image : {static_cast<Image*>(m_pNameValue), static_cast<Image*>(m_pPasswordValue),
                       m_pNameBox, m_pPasswordBox}) {
    slideIn(image, Image::SLIDE_EASE_IN_FROM_PLUS);
  }
}

void StateTwitterAccount::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  for (Image* image : {static_cast<Image*>(m_pNameCaption), static_cast<Image*>(m_pPasswordCaption),
                       static_cast<Image*>(m_pNameValue), static_cast<Image*>(m_pPasswordValue),
                       m_pNameBox, m_pPasswordBox}) {
    if (image == nullptr) continue;
    image->resetAnimation();
    // All six images shrink and fade where they stand, whichever side they came in from.
    image->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
    image->setMotionFade(Image::FADE_OUT, 1.0f);
    image->startAnimation(kAnimationFrames);
  }
}

// ---- Leaving ----

void StateTwitterAccount::OptionState() {
  // The licence screen gets this one as its parent. If it cannot be allocated, no next state is
  // set and the player stays here.
  StateTwitterLicense* pages = new (std::nothrow) StateTwitterLicense(this);
  if (pages != nullptr) setNextState(pages->initialize());
}

void StateTwitterAccount::BackState() {
  m_bLeaving = false;
  // Saved before the parent is tested, so changes made to the account are kept even when there is
  // no screen to return to.
  PlayerDataManager::save();
  if (m_pParent == nullptr) return;
  // The parent is held as a plain IStateBase, which need not have a selection, so the reset is
  // tried on menu screens alone. On the posting screen index 0 is the Tweet button.
  if (StateMenuBase* menu = dynamic_cast<StateMenuBase*>(m_pParent)) menu->SetSelectIndex(0);
  // Undoes the protection set in the constructor before the parent becomes the next state.
  m_pParent->setProtect(false);
  setNextState(m_pParent);
}
