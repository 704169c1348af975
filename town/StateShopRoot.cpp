// The shop root: its buttons and shopkeeper, the shop kind of the equipped
// weapon, the three shops and Back.
#include "town/StateShopRoot.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionReady.h"
#include "town/StateShopItems.h"
#include "town/StateShopProtectors.h"
#include "town/StateShopWepons.h"
#include "town/WeaponClassLook.h"
#include "town/WeaponKind.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

// Shows three buttons beside a shopkeeper and leads on to the chosen shop, or out again. The
// constructor only notes which button to select; initialize applies it once the buttons exist. One
// button index runs through everything: it picks the label, the information text, the title
// announced by NextTitle and the state made by NextState. For weapons both of these ask
// getShopKind about the equipped weapon, so the announced title and the opened page agree.
// BackState saves first and then picks the exit by m_bBattleReady.
constexpr int kShopkeeperSlot = 2;
constexpr int kTitleText = 824;
constexpr int kSlideDistance = 100;
// The main menu shows no button for this index: it comes back with none
// selected.
constexpr int kMainMenuFromShop = 6;

// Label and information text of each button.
// clang-format off
constexpr int kLabelText[StateShopRoot::SHOP_BUTTON_COUNT]       = {775, 777, 834};
constexpr int kInformationText[StateShopRoot::SHOP_BUTTON_COUNT] = {827, 828, 829};
// clang-format on

}  // namespace

StateShopRoot::StateShopRoot(int selected) : StateMenuBase(0) {
  m_iSelectIndex = selected;
  m_iButtonNum = SHOP_BUTTON_COUNT;
}

// Deleting null does nothing, so a shopkeeper that could not be made needs no test.
StateShopRoot::~StateShopRoot() { delete m_pShopkeeper; }

int StateShopRoot::getShopKind(int weapon) {
  // The class is read at level 0, whatever level of the weapon is held.
  return weaponClassLook(DataBaseManager::getWeaponData(weapon, DataBaseManager::WEAPON_CLASS, 0))
      .townKind;
}

void StateShopRoot::initializeTexture() {
  // The shopkeeper's picture is third in the list, which makes it slot 2, the value of
  // kShopkeeperSlot; the two have to change together.
  readTextureSlots(3, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/chr_02"});
}

StateShopRoot* StateShopRoot::initialize() {
  m_sBackgroundPath = "skarnh/Texture/Bg-05";
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(SHOP_BUTTON_COUNT);
  for (int i = 0; i < SHOP_BUTTON_COUNT; ++i) {
    // The buttons stand 52 apart: 64, 116 and 168 for i = 0, 1 and 2.
    SetCommonButton2(getMenuButton(i), 248, 64 + 52 * i,
                     DataBaseManager::getStringData(kLabelText[i]));
  }
  // The test keeps a repeated initialize from leaking the first picture. If the allocation fails
  // the pointer stays null, and run and drawBase go on without the shopkeeper.
  if (m_pShopkeeper == nullptr) {
    m_pShopkeeper = new (std::nothrow) Image();
    if (m_pShopkeeper != nullptr) {
      m_pShopkeeper->setGraphics(getGraphicsMC());
      m_pShopkeeper->setTextureNum(kShopkeeperSlot);
      m_pShopkeeper->setDrawRect(32, 56, 176, 264);
      m_pShopkeeper->setClipRect(0, 0, 176, 264);
    }
  }
  playMenuBGM(MENU_SOUND_MUSIC_SHOP, true);
  // Has to follow initializeButtons, as there is no button to select before it.
  SetSelectIndex(m_iSelectIndex);
  return this;
}

void StateShopRoot::run() {
  StateMenuBase::run();
  if (m_pShopkeeper != nullptr) m_pShopkeeper->motion();
}

// The order decides what covers what: the shopkeeper lies over the background and under the texts
// and the return button. A text that is empty is not drawn.
void StateShopRoot::drawBase() {
  drawBackground();
  if (m_pShopkeeper != nullptr) m_pShopkeeper->draw();
  if (m_pNextTitle != nullptr && m_sNextTitle.length() > 0) m_pNextTitle->draw();
  if (m_pTitle != nullptr && m_sTitle.length() > 0) m_pTitle->draw();
  if (m_pInformation != nullptr && m_sInformation.length() > 0) m_pInformation->draw();
  if (m_bRetEnable && m_pRetButton != nullptr) m_pRetButton->draw();
}

void StateShopRoot::setButtonStartAnimation(int) {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    MenuButton* button = m_ppMenuButton[i];
    if (button == nullptr) continue;
    // The reset comes before the new motions are set and the start after them, so each entrance
    // begins afresh.
    button->resetAnimation();
    button->setMotionSlide(Image::SLIDE_EASE_IN_FROM_PLUS, kSlideDistance, 0);
    button->setMotionFade(Image::FADE_IN, 1.0f);
    button->setEffectMotionFade(Image::FADE_IN, 1.0f);
    button->startAnimation(kAnimationFrames);
  }
}

void StateShopRoot::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  // The shopkeeper slides in from the side opposite to the buttons, in the same number of frames.
  StartAnimationImage(m_pShopkeeper, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN,
                      kAnimationFrames);
}

void StateShopRoot::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  EndAnimationImage(m_pShopkeeper, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT,
                    kAnimationFrames);
}

void StateShopRoot::InformationSelect(int i) {
  // Keeps an index without a button, such as 3, from reading past the end of kInformationText; the
  // line then keeps its text.
  if (i < 0 || i >= SHOP_BUTTON_COUNT) return;
  SetInformation(DataBaseManager::getStringData(kInformationText[i]));
}

void StateShopRoot::NextTitle(int i) {
  switch (i) {
    case SHOP_BUTTON_WEAPON:
      // The weapon shop opens on the page of the equipped weapon's kind.
      SetNextTitle(DataBaseManager::getStringData(
          weaponkind::titleText(getShopKind(PlayerDataManager::m_iEquipWeapon))));
      break;
    case SHOP_BUTTON_ARMOR:
    case SHOP_BUTTON_ITEM:
      SetNextTitle(DataBaseManager::getStringData(kLabelText[i]));
      break;
    default:
      break;
  }
}

void StateShopRoot::NextState(int i) {
  switch (i) {
    case SHOP_BUTTON_WEAPON: {
      StateShopWepons* shop =
          new (std::nothrow) StateShopWepons(getShopKind(PlayerDataManager::m_iEquipWeapon));
      // The shop is initialized before it is handed over. If it could not be made, no next state
      // is set and this menu stays.
      if (shop != nullptr) setNextState(shop->initialize());
      break;
    }
    case SHOP_BUTTON_ARMOR: {
      StateShopProtectors* shop = new (std::nothrow) StateShopProtectors();
      if (shop != nullptr) setNextState(shop->initialize());
      break;
    }
    case SHOP_BUTTON_ITEM: {
      StateShopItems* shop = new (std::nothrow) StateShopItems();
      if (shop != nullptr) setNextState(shop->initialize());
      break;
    }
    default:
      break;
  }
}

void StateShopRoot::BackState() {
  // Saving before the exit is chosen covers all three outcomes, even the one where the shop stays.
  PlayerDataManager::save();
  if (!PlayerDataManager::m_bBattleReady) {
    StateMainMenu* menu = new (std::nothrow) StateMainMenu(kMainMenuFromShop);
    if (menu != nullptr) setNextState(menu->initialize());
    return;
  }
  if (StateMenuBase* preparation = StateMissionReady::makeForReturn(1)) {
    setNextState(preparation);
    return;
  }
  // None could be made: the shop stays, its return button heard, and
  // animates in again with its button selected.
  if (m_pRetButton != nullptr) m_pRetButton->setNormalState();
  // The selected index may belong to no button, hence the test.
  if (MenuButton* button = getMenuButton(m_iSelectIndex)) button->setSelectState();
  setAnimationState(MENU_ANIMATION_START);
}
