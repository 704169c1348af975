// The quest preparation's departure and hand-overs: the reveal with its
// weapon-class panel, the battle globals and the pouch in their order, the
// hunt or the reward screen, the town and tutorial pages, and Back.
#include <initializer_list>
#include <new>

#include "data/DataBaseManager.h"
#include "data/DebugFlag.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "menus/StateLevelSelect.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateResultReward.h"
#include "town/StateEquipment.h"
#include "town/StatePlayInfo.h"
#include "town/StateScreenInfo.h"
#include "town/StateShopRoot.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;

// Used twice in depart() when the battle is skipped: as hunter 0's grade for this battle and as
// the quest's best grade. A best grade above 0 is what the quest list reads as graded, so a
// skipped battle also opens the following quest there.
constexpr int kBattleSkipGrade = 5;

// The panel's sources by weapon class (1 to 7): for P1, P3 to P7 and P9, a
// source or {-1, -1} to keep the default.
struct Source {
  int x, y;
};
// setLoadingAnimation() tests only x, so a negative x is enough to leave a panel's source alone.
constexpr Source kKeep = {-1, -1};
// clang-format off
constexpr int kClassPanels[] = {0, 2, 3, 4, 5, 6, 8};  // P1, P3, P4, P5, P6, P7, P9
// The row is the weapon class and the column k belongs to m_pPanel[kClassPanels[k]], so the two
// tables must keep the same column order. For class 3, column 5 moves m_pPanel[6] to the source at
// 0, 128. Row 0 changes nothing and also serves classes out of range.
constexpr Source kClassSource[8][7] = {
    /* 0 */ {kKeep,      kKeep,      kKeep,      kKeep,      kKeep,   kKeep,    kKeep},
    /* 1 */ {{48, 160},  {176, 192}, kKeep,      kKeep,      {0, 96}, kKeep,    kKeep},
    /* 2 */ {kKeep,      kKeep,      kKeep,      {136, 128}, kKeep,   kKeep,    kKeep},
    /* 3 */ {{96, 160},  {208, 192}, {136, 96},  {136, 128}, kKeep,   {0, 128}, kKeep},
    /* 4 */ {{0, 208},   {176, 192}, {136, 96},  kKeep,      kKeep,   {0, 128}, kKeep},
    /* 5 */ {{48, 208},  {176, 224}, kKeep,      {136, 128}, kKeep,   kKeep,    {0, 480}},
    /* 6 */ {{48, 208},  {176, 224}, kKeep,      {136, 128}, kKeep,   kKeep,    {0, 480}},
    /* 7 */ {{96, 208},  {208, 224}, {136, 96},  kKeep,      {0, 96}, kKeep,    kKeep},
};
// clang-format on

}  // namespace

// Runs once per departure, from CheckClickMenuButton() at animation count 0. Setting m_bDeparted
// is what makes draw() include the monster's name and the panels.
void StateMissionReady::showMonsterData() {
  m_bDeparted = true;
  if (m_pBackground != nullptr) {
    // The same image changes from the quest kind's background to the arena's map, so no second
    // image is needed. The flash started below covers the switch.
    m_pBackground->setTextureNum(SLOT_FIELD_MAP);
    m_pBackground->setColor(255, 255, 255, 255);
  }
  if (m_pHeaderBar != nullptr) {
    // The band is as wide as the screen, so at x -136 it ends at 344 and leaves the right 136
    // pixels free.
    m_pHeaderBar->setDrawRect(-136, 0, 480, 80);
    startImage(m_pHeaderBar, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_NONE);
  }
  showHeaderDeparture();
  if (m_pMonsterName != nullptr) {
    m_pMonsterName->resetAnimation();
    startImage(m_pMonsterName, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
  }
  if (m_bRetEnable) startImage(m_pRetButton, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  setProvisionItemEndAnimation();
  setLoadingAnimation();
  if (m_pMonsterPicture != nullptr) m_pMonsterPicture->setColor(255, 255, 255, 255);
  m_iMaskAlpha = 255;
  m_iMaskStep = kMaskStep;
}

// The label's width differs by language, so the digits after it move too. A language with no
// branch here keeps the label where it stands.
void StateMissionReady::showHeaderDeparture() {
  const int language = OptionData::getInstance()->getLanguage();
  const bool shortWords = language == LANGUAGE_JP || language == LANGUAGE_EN;
  if (m_pQuestLabel != nullptr) {
    Image* label = m_pQuestLabel;
    if (shortWords) {
      label->setDrawRect(0, 0, label->m_iDrawW, label->m_iDrawH);
    } else if (language == LANGUAGE_FR) {
      label->setDrawRect(0, 2, label->m_iDrawW, label->m_iDrawH);
    } else if (language == LANGUAGE_SP) {
      label->setDrawRect(32, 2, label->m_iDrawW, label->m_iDrawH);
    }
  }
  // The first digit stands 20 pixels before the second for Japanese and English (114 and 134), and
  // 22 before it for French and Spanish (142 and 164).
  if (m_pFirstDigit != nullptr) m_pFirstDigit->setDrawRect(shortWords ? 114 : 142, 6, 32, 40);
  if (m_pSecondDigit != nullptr) {
    int x = 162;  // languages 4 and 5
    if (shortWords) {
      x = 134;
    } else if (language == LANGUAGE_SP || language == LANGUAGE_FR) {
      x = 164;
    }
    m_pSecondDigit->setDrawRect(x, 6, 32, 40);
  }
  for (Image* image : {m_pQuestLabel, m_pFirstDigit, m_pSecondDigit}) {
    startImage(image, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_NONE);
  }
}

void StateMissionReady::setLoadingAnimation() {
  int weaponClass = DataBaseManager::getWeaponData(PDM::m_iEquipWeapon, 3, 0);
  // Keeps the index inside the eight rows of kClassSource; a class out of range gets the default
  // panels.
  if (weaponClass < 0 || weaponClass > 7) weaponClass = 0;
  for (int k = 0; k < 7; ++k) {
    Image* panel = m_pPanel[kClassPanels[k]];
    const Source& s = kClassSource[weaponClass][k];
    if (panel == nullptr || s.x < 0) continue;
    // Only the source position moves. The panel keeps its own clip size, so both sources must be
    // of that size.
    panel->setClipRect(s.x, s.y, panel->m_iClipW, panel->m_iClipH);
  }
  // All nine panels slide in, also those whose source was kept; panel 7 comes from the opposite
  // side.
  for (int k = 0; k < kPanelCount; ++k) {
    startImage(m_pPanel[k],
               k == 7 ? Image::SLIDE_EASE_IN_FROM_PLUS : Image::SLIDE_EASE_IN_FROM_MINUS,
               Image::FADE_IN);
  }
}

// The decided button has to go back to selected. Left decided, it would be picked up again by
// CheckClickMenuButton(), which would run the same hand-over once more.
void StateMissionReady::stayHere(int i) {
  setAnimationState(MENU_ANIMATION_START);
  SetSelectIndex(i);
}

// Reached from CheckClickMenuButton() when the decided button's animation has run its frames. An
// index outside the three buttons does nothing.
void StateMissionReady::NextState(int i) {
  if (i < READY_BUTTON_SHOP || i > READY_BUTTON_DEPART) return;
  if (isTutorialRunning()) {
    // The controls and the game-screen pages open over this screen and hand
    // it back; it animates in again with every button selected. Depart
    // then departs.
    IStateBase* page = nullptr;
    if (i == READY_BUTTON_SHOP) {
      if (StatePlayInfo* info = new (std::nothrow) StatePlayInfo(this)) page = info->initialize();
    } else if (i == READY_BUTTON_EQUIPMENT) {
      if (StateScreenInfo* info = new (std::nothrow) StateScreenInfo(this)) {
        page = info->initialize();
      }
    }
    // When the page could not be made, no next state is set and this screen simply animates in
    // again.
    if (page != nullptr) setNextState(page);
    stayHere(i);
    if (i == READY_BUTTON_DEPART) depart();
    return;
  }
  switch (i) {
    case READY_BUTTON_SHOP:
      if (StateShopRoot* shop = new (std::nothrow) StateShopRoot(0)) {
        setNextState(shop->initialize());
      }
      return;
    case READY_BUTTON_EQUIPMENT:
      if (StateEquipment* equipment = new (std::nothrow) StateEquipment(0)) {
        setNextState(equipment->initialize());
      }
      return;
    // Only Depart gets here, since the range check at the top has dropped every other index.
    default:
      depart();
      return;
  }
}

// The globals and the pouch are filled before the branch, so the reward screen of a skipped battle
// finds the same state as a hunt would.
void StateMissionReady::depart() {
  PDM::m_bBattleReady = false;
  PDM::m_iBattlePlayerID = 0;
  PDM::setBattlePlayerWeapon(0, PDM::m_iEquipWeapon);
  PDM::setBattlePlayerArmor(0, PDM::m_iEquipArmor);
  PDM::setBattlePlayerName(0, PDM::m_sMyName);
  provideItem();
  if (PDM::isDebugFlag(DEBUG_FLAG_BATTLE_SKIP)) {
    PDM::setBattleGrade(0, kBattleSkipGrade);
    PDM::setStageBestGrade(PDM::m_iBattleMonsterID, kBattleSkipGrade);
    StateResultReward* reward =
        new (std::nothrow) StateResultReward(StateResultReward::REWARD_STATE_RESULT);
    if (reward != nullptr) setNextState(reward->initialize());
    return;
  }
  startHunt();
}

void StateMissionReady::startHunt() {
  // The hunt (a new StateAction, initialised and handed over) is not in the
  // shipped library yet: the screen stays, Depart selected again. The
  // globals and the pouch above are already the hunt's.
  if (MenuButton* button = getMenuButton(READY_BUTTON_DEPART)) button->setSelectState();
  setAnimationState(MENU_ANIMATION_START);
}

// The ready mark is cleared here and not in openQuestList(), so a derived screen that opens
// another list still leaves with it cleared.
void StateMissionReady::BackState() {
  PDM::m_bBattleReady = false;
  openQuestList();
}

void StateMissionReady::openQuestList() {
  // These are the two modes in which StateMissionSelect selects a single quest. Other modes go
  // back to the level list at the level last chosen.
  if (PDM::m_iBattleMode == 1 || PDM::m_iBattleMode == 3) {
    StateMissionSelect* quests = new (std::nothrow) StateMissionSelect(0);
    if (quests != nullptr) setNextState(quests->initialize());
    return;
  }
  StateLevelSelect* levels = new (std::nothrow) StateLevelSelect(PDM::m_iBattleLevel);
  if (levels != nullptr) setNextState(levels->initialize());
}
