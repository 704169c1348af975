// The options' button kinds: the volume step, the language cycle, the
// orientation flip and the reset, which act at once, and the leaving buttons
// (controls, pause, play again, delete replay, return), which act once the
// end animation has run.
#include <new>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/IApplicationManager.h"
#include "menus/IPauseMenuParent.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateOptions.h"
#include "menus/StateTitle.h"
#include "side/StateReplay.h"
#include "town/StatePlayInfo.h"
#include "town/StateTrainingSelect.h"
#include "ui/MenuButton.h"

namespace {

constexpr float kVolumeStep = 0.25f;
constexpr float kDefaultVolume = 0.5f;
constexpr int kDefaultLanguage = LANGUAGE_JP;
constexpr auto kDefaultRotation = IApplicationManager::eDisplayRotate_1;

}  // namespace

bool StateOptions::isDecidedNow(int slot) {
  MenuButton* button = getMenuButton(slot);
  return button != nullptr && m_eAnimationState == MENU_ANIMATION_NORMAL &&
         isClickOnceButton(slot) && button->IsDecideState();
}

bool StateOptions::isLeavingDue(int slot) {
  MenuButton* button = getMenuButton(slot);
  if (button == nullptr || !button->IsDecideState()) return false;
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) {
    setButtonEndAnimation(slot);
    NextTitle(slot);
    setTitleEndAnimation();
  }
  return m_iAnimationCount > kAnimationFrames - 1;
}

void StateOptions::stayOnInertRoute(int slot) {
  setAnimationState(MENU_ANIMATION_START);
  if (MenuButton* button = getMenuButton(slot)) button->setSelectState();
}

template <class Screen>
void StateOptions::leaveHuntFor() {
  saveAll();
  stopMenuBGM();
  delete m_pParent;
  m_pParent = nullptr;
  Screen* next = new (std::nothrow) Screen();
  if (next != nullptr) setNextState(next->initialize());
}

void StateOptions::saveAll() {
  PlayerDataManager::save();
  m_pOptionData->save();
}

IPauseMenuParent* StateOptions::pauseMenuParent() {
  return dynamic_cast<IPauseMenuParent*>(m_pParent);
}

void StateOptions::backToHunt() {
  m_pOptionData->save();
  if (IPauseMenuParent* hunt = pauseMenuParent()) hunt->closePauseMenu();
  if (m_pParent == nullptr) return;
  m_pParent->setProtect(false);
  setNextState(m_pParent);
}

void StateOptions::applyDefaults() {
  setVolumeParam(kDefaultVolume);
  setLanguageParam(kDefaultLanguage);
  m_pOptionData->setDisplayRotate(kDefaultRotation);
  if (IApplicationManager* manager = getAppManager()) manager->setDisplayRotate(kDefaultRotation);
  playMenuSE(MENU_SOUND_DECIDE, false);
}

void StateOptions::CheckClickVolumeButton() {
  if (!isDecidedNow(m_iVolumeSlot)) return;
  // The button stays decided: each further tap steps again.
  float volume = m_pOptionData->getSoundVolume() + kVolumeStep;
  if (volume >= 1.0f) volume = 0.0f;
  setVolumeParam(volume);
  playMenuSE(MENU_SOUND_DECIDE, false);
}

void StateOptions::CheckClickLanguageButton() {
  if (!isDecidedNow(m_iLanguageSlot)) return;
  int language = m_pOptionData->getLanguage() + 1;
  if (language >= LANGUAGE_COUNT) language = 0;
  setLanguageParam(language);
}

void StateOptions::CheckClickRotateButton() {
  if (!isDecidedNow(m_iRotateSlot)) return;
  const auto rotation =
      static_cast<IApplicationManager::eDisplayRotate>((m_pOptionData->getDisplayRotate() + 2) % 4);
  m_pOptionData->setDisplayRotate(rotation);
  if (IApplicationManager* manager = getAppManager()) manager->setDisplayRotate(rotation);
}

void StateOptions::CheckClickDefaultButton() {
  if (isDecidedNow(m_iDefaultSlot)) applyDefaults();
}

void StateOptions::CheckClickHowToPlayButton() {
  if (!isLeavingDue(m_iHowToPlaySlot)) return;
  saveAll();
  // The controls pages protect this screen and hand it back as it is.
  StatePlayInfo* controls = new (std::nothrow) StatePlayInfo(this);
  if (controls != nullptr) setNextState(controls->initialize());
  // So the options animate in again when they come back.
  setAnimationState(MENU_ANIMATION_START);
  setButtonSelectState(m_iHowToPlaySlot);
}

void StateOptions::CheckClickPauseButton() {
  if (!isLeavingDue(m_iPauseSlot)) return;
  saveAll();
  if (IPauseMenuParent* hunt = pauseMenuParent()) {
    hunt->pauseHunt();
    hunt->closePauseMenu();
  }
  BackState();
}

void StateOptions::CheckClickReturnTitleButton() {
  if (!isLeavingDue(m_iReturnTitleSlot)) return;
  if (PlayerDataManager::m_bReplay) {
    leaveHuntFor<StateReplay>();
    return;
  }
  saveAll();
  stopMenuBGM();
  delete m_pParent;
  m_pParent = nullptr;
  IStateBase* next = nullptr;
  if (!PlayerDataManager::m_bFinishFirstTutorial) {
    if (auto* title = new (std::nothrow) StateTitle()) next = title->initialize();
  } else if (PlayerDataManager::m_bTutorialFlag) {
    // Out of a training hunt: back to the menu it was started from.
    PlayerDataManager::m_bTutorialFlag = false;
    if (auto* menu = new (std::nothrow) StateTrainingSelect(0, false)) next = menu->initialize();
  } else if (PlayerDataManager::m_bExtraMode) {
    if (auto* quests = new (std::nothrow) StateMissionExtraSelect(0)) next = quests->initialize();
  } else if (auto* quests = new (std::nothrow) StateMissionSelect(0)) {
    next = quests->initialize();
  }
  if (next != nullptr) setNextState(next);
}

void StateOptions::CheckClickStartReplayButton() {
  if (!isLeavingDue(m_iStartReplaySlot)) return;
  // Playing the replay again makes a new hunt (StateAction), which is not
  // in the shipped library yet: nothing is saved or left.
  stayOnInertRoute(m_iStartReplaySlot);
}

void StateOptions::CheckClickDeleteReplayButton() {
  if (!isLeavingDue(m_iDeleteReplaySlot)) return;
  // Only the slot's saved flag goes: its record and file stay until the
  // slot is stored again.
  PlayerDataManager::setReplaySave(PlayerDataManager::m_iReplayDataIndex, false);
  leaveHuntFor<StateReplay>();
}
