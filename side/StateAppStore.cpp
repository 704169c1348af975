// The review prompt: its hand-over to the quest selection, and the review
// page with its one-time drink as the screen holds them.
#include "side/StateAppStore.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ITwitterManager.h"
#include "menus/SocialPost.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionSelect.h"
#include "menus/base/MenuDialog.h"
#include "side/SocialScreen.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

#ifndef SK_REVIEW_ADDRESS
#define SK_REVIEW_ADDRESS ""
#endif

namespace {

constexpr int kTextReview = 1709;
constexpr int kTextThanks[3] = {1704, 1705, 1706};
constexpr int kTextGot = 1653;
constexpr int kTextLuckyDrink = 586;
constexpr int kTextCount = 1654;
constexpr int kTextWhere = 1655;
constexpr int kRewardDrink = 2;  // Lucky Drink
constexpr int kButtonX = 256, kButtonY = 64;

String text(int id) { return DataBaseManager::getStringData(id); }

}  // namespace

String StateAppStore::m_sReviewAddress(SK_REVIEW_ADDRESS);

// The school base gets entrance 0 and false. The button count set here is what initialize later
// hands to initializeButtons.
StateAppStore::StateAppStore() : StateTrainingSchool(0, false) {
  m_iButtonNum = 1;
  m_iSelectIndex = 0;
}

StateAppStore::~StateAppStore() { delete m_pDialog; }

// The base initialize and initializeButtons come first because the lines after them use the button
// they make. The dialog is prepared here but stays hidden until giveDrink opens it.
StateAppStore* StateAppStore::initialize() {
  m_sTitle = String();
  m_sNextTitle = String();
  m_sSubTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(m_iButtonNum);
  SetCommonButton2(getMenuButton(kReviewButton), kButtonX, kButtonY, text(kTextReview));
  SetTeacher();
  SetSelectIndex(0);
  SetMessage(text(kTextThanks[0]), text(kTextThanks[1]), text(kTextThanks[2]));
  playMenuBGM(MENU_SOUND_MUSIC_TRAINING, true);
  SetDialog(text(kTextGot), text(kTextLuckyDrink) + " " + text(kTextCount), text(kTextWhere));
  return this;
}

// The base run is not called, so no tap is looked at here. The first frame calls BackState, and
// the mark it sets keeps later frames idle.
void StateAppStore::run() {
  if (!m_bHandedOver) BackState();
}

void StateAppStore::BackState() {
  // The frame hands over once: a second successor named before the switch
  // would only replace the first.
  m_bHandedOver = true;
  if (PlayerDataManager::m_bExtraMode) {
    if (StateMissionExtraSelect* list = new (std::nothrow) StateMissionExtraSelect(2)) {
      setNextState(list->initialize());
    }
  } else if (StateMissionSelect* list = new (std::nothrow) StateMissionSelect(2)) {
    setNextState(list->initialize());
  }
  // The mark is cleared before the save so that the cleared value is what gets written.
  PlayerDataManager::m_iEndingViewFlag = 0;
  PlayerDataManager::save();
}

void StateAppStore::CheckClickMenuButton() {
  // The list ends at the first index with no button. The loop stops after one tap, so a frame
  // opens the page at most once.
  for (int i = 0; getMenuButton(i) != nullptr; ++i) {
    if (isNormalAnimation() && isClickOnceButton(i)) {
      NextState(i);
      break;
    }
  }
}

// Both drink marks are set together whichever mode gives the drink, while the view mark belongs to
// the current mode alone. For example, a first visit in the normal mode sets both drink marks to 1
// and gives the drink; a later visit in the extra mode finds its mark at 1 and sets only its view
// mark.
void StateAppStore::NextState(int) {
  if (PlayerDataManager::m_bExtraMode) {
    if (PlayerDataManager::m_iAppStoreExtraDrinkFlag == 0) {
      // The marks are set before giveDrink because giveDrink saves, so the drink and the marks
      // that bar a second one are written together.
      PlayerDataManager::m_iAppStoreExtraDrinkFlag = 1;
      PlayerDataManager::m_iAppStoreDrinkFlag = 1;
      giveDrink();
    }
    PlayerDataManager::m_iAppStoreExtraViewFlag = 1;
  } else {
    if (PlayerDataManager::m_iAppStoreDrinkFlag == 0) {
      PlayerDataManager::m_iAppStoreDrinkFlag = 1;
      PlayerDataManager::m_iAppStoreExtraDrinkFlag = 1;
      giveDrink();
    }
    PlayerDataManager::m_iAppStoreViewFlag = 1;
  }
  ITwitterManager* social = socialpost::manager();
  // With no manager or an empty address no page opens, but the drink and the marks above still
  // stand.
  if (social != nullptr && m_sReviewAddress.length() > 0) social->openWebPage(m_sReviewAddress);
}

void StateAppStore::giveDrink() {
  PlayerDataManager::setHaveDrink(kRewardDrink, PlayerDataManager::getHaveDrink(kRewardDrink) + 1);
  PlayerDataManager::save();
  // SetDialog made the dialog with yes and no answers, so its buttons are placed again for a
  // single OK before it opens.
  SetDialogButtom(SimpleDialog::DIALOG_TYPE_OK);
  StartDialog(0);
}

// ---- The dialog, as the list screens run theirs ----

void StateAppStore::initDialogType(SimpleDialog::eDialogType type) {
  // The type counts only when the dialog is first made. A later call keeps the existing dialog and
  // just hides it; SetDialogButtom is the way to change its answers.
  if (m_pDialog == nullptr) m_pDialog = menudialog::make(type, getGraphicsMC());
  if (m_pDialog != nullptr) m_pDialog->m_bVisible = false;
}

void StateAppStore::SetDialog(String first, String second, String third) {
  if (m_pDialog == nullptr) initDialogType(SimpleDialog::DIALOG_TYPE_YES_NO);
  // Still null here means the dialog could not be made, and the texts are then dropped.
  if (m_pDialog == nullptr) return;
  m_pDialog->setString(first, second, third);
  m_pDialog->m_bVisible = false;
  m_pDialog->m_bPlainBlend = true;
}

void StateAppStore::SetDialogButtom(SimpleDialog::eDialogType type) {
  if (m_pDialog == nullptr) return;
  menudialog::placeAnswerButtons(m_pDialog, type);
  m_pDialog->m_bVisible = false;
}

void StateAppStore::StartDialog(int) { menudialog::open(m_pDialog); }

void StateAppStore::CheckClickDialogButton() { menudialog::runAnswers(this, m_pDialog); }

void StateAppStore::SelectDialogSound(SimpleDialog::eDialogButton button) {
  socialscreen::playDialogSound(this, m_pDialog, button);
}
