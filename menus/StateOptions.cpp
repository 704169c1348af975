// The options base: construction over a parent, the slot table's buttons and
// texts, the value labels, the frame and the hand-back.
#include "menus/StateOptions.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/sound/ISoundManager.h"
#include "ui/MenuButton.h"
#include "ui/SelectLanguageDialog.h"

namespace {

constexpr int kTitleText = 805;
constexpr int kLabelWidthLimit = 1024;
constexpr int kButtonFontSize = 14;

struct KindTexts {
  int label, information;
};
// By eOptionKind.
// clang-format off
constexpr KindTexts kKindTexts[StateOptions::OPTION_KIND_COUNT] = {
    { 813,  818},  // volume
    { 814,  819},  // language
    { 815,  820},  // screen orientation
    { 817,  822},  // default
    { 963,  843},  // controls
    { 839,  845},  // pause
    {1684, 1690},  // play again
    {1685, 1688},  // delete replay
    { 841,  847},  // back to the quest list
};
// clang-format on

// The return button's texts for the situation; later rules override
// earlier ones.
KindTexts returnTexts() {
  // The last matching rule wins. A replay started while the tutorial flag is set and the category
  // is 5 ends with 842 and 848, not the replay texts. An unfinished first tutorial overrides all
  // the others.
  KindTexts texts = kKindTexts[StateOptions::OPTION_RETURN_TITLE];
  if (PlayerDataManager::m_bReplay) texts = {1686, 1689};  // the replay list
  if (PlayerDataManager::m_bTutorialFlag) {
    const int category = PlayerDataManager::m_iTrainingCategory;
    texts = category >= 3 && category <= 9 ? KindTexts{842, 848} : KindTexts{840, 846};
  }
  if (!PlayerDataManager::m_bFinishFirstTutorial) texts = {840, 846};
  return texts;
}

}  // namespace

// The parent is protected while this screen stands over it, because BackState returns to that same
// object. The protection is taken off there, so the two calls belong together.
StateOptions::StateOptions(IStateBase* parent, int selected)
    : StateMenuBase(0), m_pParent(parent), m_pOptionData(OptionData::getInstance()) {
  m_iSelectIndex = selected;
  if (m_pParent != nullptr) m_pParent->setProtect(true);
}

// Only the version label is owned. The parent and the option data belong elsewhere and must not be
// deleted here.
StateOptions::~StateOptions() { delete m_pVersion; }

// Searches the slot fields for the one holding this button's index. Negative indexes are refused
// first, so a slot field with a negative value can never match. The array must keep the order of
// eOptionKind, as the position found is returned as the kind.
StateOptions::eOptionKind StateOptions::kindOfButton(int i) const {
  if (i < 0) return OPTION_KIND_COUNT;
  // By eOptionKind.
  const int32_t slots[OPTION_KIND_COUNT] = {
      m_iVolumeSlot, m_iLanguageSlot,    m_iRotateSlot,       m_iDefaultSlot,     m_iHowToPlaySlot,
      m_iPauseSlot,  m_iStartReplaySlot, m_iDeleteReplaySlot, m_iReturnTitleSlot,
  };
  for (int k = 0; k < OPTION_KIND_COUNT; ++k) {
    if (slots[k] == i) return static_cast<eOptionKind>(k);
  }
  return OPTION_KIND_COUNT;
}

// The return button comes first because its text depends on the situation, not on the table.
// OPTION_KIND_COUNT, the answer for an unassigned button, gives -1.
int StateOptions::labelTextOf(eOptionKind kind) {
  if (kind == OPTION_RETURN_TITLE) return returnTexts().label;
  return kind >= 0 && kind < OPTION_KIND_COUNT ? kKindTexts[kind].label : -1;
}

int StateOptions::informationTextOf(eOptionKind kind) {
  if (kind == OPTION_RETURN_TITLE) return returnTexts().information;
  return kind >= 0 && kind < OPTION_KIND_COUNT ? kKindTexts[kind].information : -1;
}

// The slot fields and m_iButtonNum must be set before this call: they decide how many buttons are
// made and which label each one gets. Rows are 40 apart, so button 2 sits at y 152.
void StateOptions::initSetting() {
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(m_iButtonNum);
  for (int i = 0; i < buttonCount(); ++i) {
    SetOptionButton(getMenuButton(i), 140, 72 + 40 * i,
                    DataBaseManager::getStringData(labelTextOf(kindOfButton(i))), String());
  }
  const float volume = m_pOptionData->getSoundVolume();
  // Set before setVolumeParam, which reads it to decide whether the music has to be restarted.
  // Opened at 0.5, for instance, that restart is not taken.
  m_fRememberedVolume = volume;
  setVolumeParam(volume);
  setLanguageParam(m_pOptionData->getLanguage());
}

void StateOptions::SetOptionButton(MenuButton* button, int x, int y, String label, String value) {
  if (button == nullptr) return;
  button->m_eItemType = MenuButton::ITEM_TYPE_ITEM;
  button->setGraphics(getGraphicsMC());
  button->setTextureNum(kSheetSlot);
  button->setDrawRect(x, y, 208, 32);
  // The normal and selected pictures have the same size and column on the sheet and differ only in
  // their row, 360 against 328.
  button->setClipRect(192, 360, 208, 32);
  button->setClipRectSelect(192, 328, 208, 32);
  button->setFontSize(kButtonFontSize);
  button->setString(label, kLabelWidthLimit);
  button->setStringPower(value, 0);
}

// Without a volume button on the screen nothing happens: neither the stored option nor the sound
// is touched.
void StateOptions::setVolumeParam(float volume) {
  MenuButton* button = getMenuButton(m_iVolumeSlot);
  if (button == nullptr) return;
  // Read before the new value is stored, as the test below needs the volume from before the
  // change.
  const float old = m_pOptionData->getSoundVolume();
  m_pOptionData->setSoundVolume(volume);
  ISoundManager* sounds = getSoundManager();
  if (sounds != nullptr) sounds->setMasterVolume(volume);
  // Raised from 0 on a screen opened at 0: the music that played silent
  // starts again, once.
  if (old <= 0.0f && m_fRememberedVolume <= 0.0f) {
    if (sounds != nullptr) {
      sounds->stopBGM();
      sounds->playBGM(sounds->getNowBgmIndex(), true);
    }
    m_fRememberedVolume = volume;
  }
  // Shows the volume in quarters: 0.25 gives 1, 0.5 gives 2 and 0.75 gives 3. The remainder keeps
  // the result below 4, so 1.0 gives 0.
  button->setStringPower(String(static_cast<int>(volume * 4.0f) % 4), 0);
}

void StateOptions::setLanguageParam(int language) {
  MenuButton* button = getMenuButton(m_iLanguageSlot);
  if (button == nullptr) return;
  // The language is stored before its name is looked up. Only this button's value text is
  // rewritten here; labels already set on the other buttons stay as they are.
  m_pOptionData->setLanguage(language);
  button->setStringPower(
      DataBaseManager::getStringData(SelectLanguageDialog::languageNameTextId(language)), 0);
}

// The label is created on the first call and reused afterwards, so later calls only replace its
// text. Without an application manager it reads just "ver.".
void StateOptions::setVersionString() {
  if (m_pVersion == nullptr) {
    m_pVersion = new (std::nothrow) ImageString();
    if (m_pVersion == nullptr) return;
    CreateImageString(m_pVersion, 340, 270, 128, 16, 14, ImageString::STRING_POS_W_RIGHT,
                      ImageString::STRING_POS_H_MIDDLE);
  }
  IApplicationManager* manager = getAppManager();
  m_pVersion->setString(String("ver.") +
                        (manager != nullptr ? manager->getVersionString() : String()));
}

// Does not go through StateMenuBase::run but calls the steps itself, with the menu buttons handled
// last.
void StateOptions::run() {
  runAnimation();
  runBase();
  CheckClickRetButton();
  CheckClickMenuButton();
}

void StateOptions::InformationSelect(int i) {
  const eOptionKind kind = kindOfButton(i);
  if (kind == OPTION_KIND_COUNT) return;
  SetInformation(DataBaseManager::getStringData(informationTextOf(kind)));
}

// The tapped button advances and all others go back to normal, so one at most stays chosen. A
// selected button whose m_bDecideEnable entry is false stays selected, and the sound index becomes
// -1.
void StateOptions::setButtonNextState(int i) {
  int sound = i;
  const int count = buttonCount();
  for (int k = 0; k < count; ++k) {
    MenuButton* button = getMenuButton(k);
    if (button == nullptr) continue;
    if (k != i) {
      button->setNormalState();
    } else if (button->IsSelectState() && !m_bDecideEnable[k]) {
      sound = -1;
    } else {
      button->setNextState();
    }
  }
  MenuButton* tapped = getMenuButton(i);
  // When a tap decides the volume or default button, no sound is played here; merely selecting one
  // of them still plays the usual sound.
  const bool selfSounding = i == m_iVolumeSlot || i == m_iDefaultSlot;
  if (tapped != nullptr && tapped->IsDecideState() && selfSounding) return;
  playSoundSelectItem(sound);
}

void StateOptions::CheckClickMenuButton() {
  const int count = buttonCount();
  // Every touched button, not only the first.
  for (int i = 0; i < count; ++i) {
    // The touch is asked for before the animation state is tested, so isClickOnceButton runs for
    // each button in each frame, even when the tap is then ignored.
    if (isClickOnceButton(i) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
      setButtonNextState(i);
      InformationSelect(i);
      setButtonNormalAnimation(i);
    }
  }
  // These run after the touch loop, so they see the button states set in this same frame.
  CheckClickVolumeButton();
  CheckClickLanguageButton();
  CheckClickRotateButton();
  CheckClickDefaultButton();
  CheckClickHowToPlayButton();
  CheckClickPauseButton();
  CheckClickStartReplayButton();
  CheckClickDeleteReplayButton();
  CheckClickReturnTitleButton();
  for (int i = 0; i < count; ++i) {
    if (MenuButton* button = getMenuButton(i)) button->motion();
  }
}

// The options are saved even when there is no parent to return to. With one, its protection is
// lifted before it becomes the next state again.
void StateOptions::BackState() {
  m_pOptionData->save();
  if (m_pParent == nullptr) return;
  m_pParent->setProtect(false);
  setNextState(m_pParent);
}
