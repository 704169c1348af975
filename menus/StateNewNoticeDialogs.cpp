// The notice screen's dialogs (a title earned, a quest level unlocked,
// weapons or armour that may be crafted), their opening and closing, and
// the posts that go with them when a social-network manager exists.
#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/SocialPost.h"
#include "menus/StateNewNotice.h"
#include "ui/SimpleDialog.h"

namespace {

using DB = DataBaseManager;

constexpr int kTextCraftWeapons = 939;
constexpr int kTextCraftArmor = 940;
constexpr int kTextLevel = 941;
constexpr int kTextUnlocked = 942;
constexpr int kTextNewTitle = 943;
constexpr int kTextEarnedTitle = 1665;
constexpr int kTextHashtag = 1667;
// Names and conditions are looked up by adding the title number. With 50 titles the names take
// texts 610 to 659 and the conditions 660 to 709, directly followed by the two-line conditions
// from 710.
constexpr int kTitleNameText = 610;
constexpr int kTitleConditionText = 660;
// Titles 14 to 16 word their condition on two lines, from this text on.
constexpr int kTwoLineConditionText = 710;
constexpr int kDialogFontSize = 14;
constexpr int kIconSlot = 2;
constexpr int kArmorIcon = 8;
constexpr int kTitlePostLimit = 129;

const char* const kOpen = "【";
const char* const kClose = "】";

// The dialog icon of each weapon class, 1 to 7.
constexpr int kClassIcon[8] = {0, 1, 2, 7, 4, 5, 6, 3};

String bracketed(const String& text) { return String(kOpen) + text + kClose; }

// The crafting notices' title; Spanish shows it without the brackets.
String craftTitle(int textId) {
  const String text = DB::getStringData(textId);
  return OptionData::getInstance()->getLanguage() == LANGUAGE_SP ? text : bracketed(text);
}

// A row of -1 gives an empty string, so a notice with fewer than three finds leaves its remaining
// lines blank.
String weaponName(int row) {
  return row < 0 ? String("") : DB::getStringData(DB::getWeaponData(row, DB::WEAPON_NAME, 0));
}

String armorName(int row) {
  return row < 0 ? String("") : DB::getStringData(DB::getArmorData(row, DB::ARMOR_NAME, 0));
}

}  // namespace

// The previous dialog lives on after its closing animation, until it is replaced here or the
// screen is destroyed. If the allocation fails m_pDialog is null, and the Open functions return
// without changing the dialog state.
SimpleDialog* StateNewNotice::makeDialog(int type) {
  delete m_pDialog;
  m_pDialog = new (std::nothrow) SimpleDialog(static_cast<SimpleDialog::eDialogType>(type));
  if (m_pDialog != nullptr) m_pDialog->setFontSize(kDialogFontSize);
  return m_pDialog;
}

void StateNewNotice::OpenGetOrderDialog(int title) {
  SimpleDialog* dialog = makeDialog(SimpleDialog::DIALOG_TYPE_NOTICE_LINES);
  if (dialog == nullptr) return;
  dialog->setNoticeTitle(bracketed(DB::getStringData(kTextNewTitle)));
  const String name = bracketed(DB::getStringData(kTitleNameText + title));
  if (title >= 14 && title <= 16) {
    // Two texts per title: title 15 uses 712 and 713. Titles outside 14 to 16 use one text, so
    // title 20 takes its name from 630 and its condition from 680.
    const int first = kTwoLineConditionText + 2 * (title - 14);
    dialog->setString(name, DB::getStringData(first), DB::getStringData(first + 1));
  } else {
    dialog->setString(name, DB::getStringData(kTitleConditionText + title), String(""));
  }
  OpenDialog();
}

// The number passed in is the displayed one, counted from 1. The text is put together as text 941,
// the number and text 942, separated by spaces and then bracketed as a whole.
void StateNewNotice::OpenLevelUpDialog(int levelNumber) {
  SimpleDialog* dialog = makeDialog(SimpleDialog::DIALOG_TYPE_NOTICE_TITLE);
  if (dialog == nullptr) return;
  String title = DB::getStringData(kTextLevel);
  title += " ";
  title += levelNumber;
  title += " ";
  title += DB::getStringData(kTextUnlocked);
  dialog->setNoticeTitle(bracketed(title));
  OpenDialog();
}

// Title and names are built once and used for both the dialog and the post, so the two agree. The
// post is handed over before the notice starts to open.
void StateNewNotice::OpenCreateWeaponDialog(int weaponClass, int row1, int row2, int row3) {
  SimpleDialog* dialog = makeDialog(SimpleDialog::DIALOG_TYPE_NOTICE_ICON);
  if (dialog == nullptr) return;
  const String title = craftTitle(kTextCraftWeapons);
  const String names[3] = {weaponName(row1), weaponName(row2), weaponName(row3)};
  dialog->setNoticeTitle(title);
  // A class outside 1 to 7 falls back to icon 0 instead of reading past the table.
  const int icon = weaponClass >= 1 && weaponClass <= 7 ? kClassIcon[weaponClass] : 0;
  dialog->setIcon(kIconSlot, static_cast<SimpleDialog::eIconID>(icon));
  dialog->setString(names[0], names[1], names[2]);
  postCraftable(title, names);
  OpenDialog();
}

// Same steps as the weapon notice, but with one fixed icon, since armour rows have no class here.
void StateNewNotice::OpenCreateArmorDialog(int row1, int row2, int row3) {
  SimpleDialog* dialog = makeDialog(SimpleDialog::DIALOG_TYPE_NOTICE_ICON);
  if (dialog == nullptr) return;
  const String title = craftTitle(kTextCraftArmor);
  const String names[3] = {armorName(row1), armorName(row2), armorName(row3)};
  dialog->setNoticeTitle(title);
  dialog->setIcon(kIconSlot, static_cast<SimpleDialog::eIconID>(kArmorIcon));
  dialog->setString(names[0], names[1], names[2]);
  postCraftable(title, names);
  OpenDialog();
}

// Common end of the four Open functions. It ends the black phase for good and moves to
// DIALOG_OPENING, from where run() counts the frames until a tap is accepted.
void StateNewNotice::OpenDialog() {
  if (m_pDialog == nullptr) return;
  m_pDialog->setGraphics(getGraphicsMC());
  // Centred on the 480 by 320 screen: 56 + 368 leaves 56 on the right, and 76 + 168 leaves 76
  // below, where the Proceed button sits at 264.
  m_pDialog->setDrawRect(56, 76, 368, 168);
  m_pDialog->m_bVisible = true;
  m_pDialog->resetAnimation();
  m_pDialog->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  m_pDialog->setMotionFade(Image::FADE_IN, 1.0f);
  m_pDialog->startAnimation(kAnimationFrames);
  m_bBlank = false;
  m_eDialogState = DIALOG_OPENING;
}

// Mirrors the opening with a shrink and a fade out. The dialog is not deleted, as it still has to
// be drawn while it closes. The state changes even without a dialog, so the caller's countdown can
// finish.
void StateNewNotice::CloseDialog() {
  if (m_pDialog != nullptr) {
    m_pDialog->resetAnimation();
    m_pDialog->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
    m_pDialog->setMotionFade(Image::FADE_OUT, 1.0f);
    m_pDialog->startAnimation(kAnimationFrames);
  }
  m_eDialogState = DIALOG_CLOSING;
}

// Without a social-network manager nothing is built. Japanese puts the title's name before the
// earned text; the other languages put it after, in quotes and with an exclamation mark. The text
// is cut to kTitlePostLimit bytes.
void StateNewNotice::postOrder(int title) {
  if (socialpost::manager() == nullptr) return;
  const String name = DB::getStringData(kTitleNameText + title);
  const String account = socialpost::accountName();
  String text;
  if (OptionData::getInstance()->getLanguage() == LANGUAGE_JP) {
    text = name;
    text += " ";
    text += DB::getStringData(kTextEarnedTitle);
  } else {
    text = DB::getStringData(kTextEarnedTitle);
    text += " \"";
    text += name;
    text += "\"!";
  }
  text += " ";
  text += account;
  text += " ";
  text += DB::getStringData(kTextHashtag);
  socialpost::postIfAllowed(socialpost::cutToBytes(text, kTitlePostLimit));
}

// Expects an array of exactly three names, with empty strings for absent rows. The title comes
// ready from craftTitle, with or without brackets.
void StateNewNotice::postCraftable(const String& title, const String* names) {
  if (socialpost::manager() == nullptr) return;
  String text = title;
  for (int k = 0; k < 3; ++k) {
    text += " ";
    text += names[k];
  }
  text += " ";
  text += socialpost::accountName();
  text += " ";
  text += DB::getStringData(kTextHashtag);
  socialpost::postIfAllowed(text);
}
