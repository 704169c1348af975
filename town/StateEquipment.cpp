// The equipment overview's frame and routes: construction, initialize, run,
// draw, the tiles, the next titles and the successors.
#include "town/StateEquipment.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMultiLobby.h"
#include "town/SimpleFigure.h"
#include "town/StateProtectorChange.h"
#include "town/StateSellMaterials.h"
#include "town/StateUseDrink.h"
#include "town/StateWeponChange.h"
#include "town/WeaponClassLook.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

// Ids for DataBaseManager::getStringData. 825 titles this screen; 777 and 870 are shown by
// NextTitle as the titles of the armour change and the lobby.
constexpr int kTitleText = 825;
constexpr int kArmorTitleText = 777;
constexpr int kLobbyTitleText = 870;
// The menu buttons' labels, single and co-op play.
constexpr int kMaterialsText = 833;
constexpr int kItemsText = 834;
// 833 and 834 serve twice, as a button's label here and as the next title in NextTitle. The lobby
// differs: its button reads text 835, its title text 870.
constexpr int kLobbyText = 835;
// Button 2's fixed label: it lies under the layout and has no successor.
const char* const kItemCheckLabel = "アイテム確認";
// From the drinks screen the overview opens with "Items" selected; the main
// menu selects nothing when it comes back from here.
constexpr int kMainMenuFromEquipment = 4;

}  // namespace

// The selected index is only stored here, because the menu buttons do not exist yet; initialize
// hands it to SetSelectIndex once they do.
StateEquipment::StateEquipment(int selected) : StateMenuBase(0), m_stage(kView) {
  m_iSelectIndex = selected;
  m_iButtonNum = kButtonCount;
}

// Deletes the widgets and figures that the initialize steps allocated. Pointers can still be null
// here, after a failed allocation or for a weapon without an element, and delete accepts that. The
// stage is a plain member and needs no delete.
StateEquipment::~StateEquipment() {
  delete m_pNameButton;
  delete m_pNameLabel;
  delete m_pWeaponTile;
  for (ImageString* line : m_pWeaponLine) delete line;
  delete m_pArmorTile;
  for (ImageString* line : m_pArmorLine) delete line;
  delete m_pMoneyLine;
  delete m_pWeaponFigure;
  delete m_pBodyFigure;
  for (Image* icon : m_pDrinkIcon) delete icon;
}

// Only three of the five slots get a path. Slots 3 and 4 are filled by setEquip3DModel, which
// reads the body's and the weapon's textures into them. The third path has to stay at index 2,
// since the tiles and drink icons draw from kIconSlot.
void StateEquipment::initializeTexture() {
  readTextureSlots(5, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/item-icon"});
}

// Widgets are created only while their pointer is null, whereas the name, the money and the drink
// icons are refreshed on each call. Returns this, so that a caller can pass the result straight to
// setNextState.
StateEquipment* StateEquipment::initialize() {
  const bool multi = PlayerDataManager::isMultiMode();
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sSubTitle = String();
  // Co-op play shows no return button; button 0 leads to the lobby instead.
  m_bRetEnable = !multi;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  if (multi) {
    // One column at x 250 from y 268, 56 apart.
    SetCommonButton1(getMenuButton(0), 250, 268, DataBaseManager::getStringData(kLobbyText));
    SetCommonButton1(getMenuButton(1), 250, 324, String());
    SetCommonButton1(getMenuButton(2), 250, 380, String());
  } else {
    // Two a row from (78, 268): button 2 lies under the 480 x 320 layout.
    SetCommonButton1(getMenuButton(0), 78, 268, DataBaseManager::getStringData(kMaterialsText));
    SetCommonButton1(getMenuButton(1), 250, 268, DataBaseManager::getStringData(kItemsText));
    SetCommonButton1(getMenuButton(2), 78, 324, kItemCheckLabel);
  }
  // Button 2 has no successor: it selects on a tap but does not decide (the
  // next tap plays the disabled sound), so the overview never waits in its
  // end state.
  m_bDecideEnable[0] = true;
  m_bDecideEnable[1] = true;
  m_bDecideEnable[2] = false;

  if (m_pNameLabel == nullptr) {
    m_pNameLabel = new (std::nothrow) ImageString();
    if (m_pNameLabel != nullptr) {
      CreateImageString(m_pNameLabel, 56, 44, 64, 32, 14, ImageString::STRING_POS_W_LEFT,
                        ImageString::STRING_POS_H_MIDDLE);
      m_pNameLabel->setString(DataBaseManager::getStringData(771));
    }
  }
  setNameButton();
  setEquipInformation();
  if (m_pMoneyLine == nullptr) {
    m_pMoneyLine = new (std::nothrow) ImageString();
    if (m_pMoneyLine != nullptr) {
      CreateImageString(m_pMoneyLine, 392, 10, 64, 32, 12, ImageString::STRING_POS_W_RIGHT,
                        ImageString::STRING_POS_H_MIDDLE);
    }
  }
  // Set outside the creation branch, so a repeated initialize shows the current amount.
  if (m_pMoneyLine != nullptr)
    m_pMoneyLine->setString(String(PlayerDataManager::m_iHaveMoney) + "z");
  setEquip3DModel();
  SetSelectIndex(m_iSelectIndex);
  setUseIcon();
  // BackState reads this same flag to choose between the quest preparation and the main menu.
  if (multi) PlayerDataManager::m_bBattleReady = true;
  return this;
}

void StateEquipment::run() {
  runAnimation();
  runBase();
  if (m_pMoneyLine != nullptr) m_pMoneyLine->motion();
  // Input is off while the name entry is open. The two tile checks do more than look for taps:
  // they also carry a decided tile through its end animation to NextState, so they have to run on
  // every frame of it.
  if (m_bInputEnable) {
    CheckClickRetButton();
    CheckClickOptButton();
    CheckClickMenuButton();
    CheckClickLRButton();
    CheckClickEquipWeaponButton();
    CheckClickEquipArmorButton();
  }
  runMenuButton();
  // Kept outside the input test, because the name entry is what gives input back when the editor
  // ends. In co-op play it is not run, so the name cannot be edited there.
  if (!PlayerDataManager::isMultiMode()) runNameEntry();
  // The flag is tested a second time because runNameEntry may have changed it within this frame.
  if (m_bInputEnable) runTouch3DModel();
  // setEquip3DModel makes the figures with alpha 0, so they depend on this step to become visible.
  PreviewStage::fade(m_pWeaponFigure, m_eAnimationState);
  PreviewStage::fade(m_pBodyFigure, m_eAnimationState);
  if (m_pNameButton != nullptr) m_pNameButton->motion();
  if (m_pNameLabel != nullptr) m_pNameLabel->motion();
  if (m_pWeaponTile != nullptr) m_pWeaponTile->motion();
  for (ImageString* line : m_pWeaponLine) {
    if (line != nullptr) line->motion();
  }
  if (m_pArmorTile != nullptr) m_pArmorTile->motion();
  for (ImageString* line : m_pArmorLine) {
    if (line != nullptr) line->motion();
  }
  for (Image* icon : m_pDrinkIcon) {
    if (icon != nullptr) icon->motion();
  }
}

void StateEquipment::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  m_stage.bind(graphics);
  graphics->drawBegin();
  drawBackground();
  // The depth is cleared between the background and the figures, so that nothing the background
  // wrote can hide the models. The flat widgets are drawn after both figures.
  PreviewStage::clearDepth(graphics);
  if (m_pWeaponFigure != nullptr) m_pWeaponFigure->draw();
  if (m_pBodyFigure != nullptr) m_pBodyFigure->draw();
  // The next title belongs to the way out only, and is skipped while its text is empty.
  if (m_eAnimationState == MENU_ANIMATION_END && m_pNextTitle != nullptr &&
      m_sNextTitle.length() > 0) {
    m_pNextTitle->draw();
  }
  if (m_pTitle != nullptr && m_sTitle.length() > 0) m_pTitle->draw();
  if (m_pInformation != nullptr && m_sInformation.length() > 0) m_pInformation->draw();
  if (m_bOptEnable && m_pOptButton != nullptr) m_pOptButton->draw();
  if (m_bRetEnable && m_pRetButton != nullptr) m_pRetButton->draw();
  if (m_pMoneyLine != nullptr) m_pMoneyLine->draw();
  drawMenuButton();
  if (m_pNameButton != nullptr) m_pNameButton->draw();
  if (m_pNameLabel != nullptr) m_pNameLabel->draw();
  if (m_pWeaponTile != nullptr) m_pWeaponTile->draw();
  for (ImageString* line : m_pWeaponLine) {
    if (line != nullptr) line->draw();
  }
  if (m_pArmorTile != nullptr) m_pArmorTile->draw();
  for (ImageString* line : m_pArmorLine) {
    if (line != nullptr) line->draw();
  }
  // The drink icons are made and moved in co-op play too, but drawn in single play only.
  if (!PlayerDataManager::isMultiMode()) {
    for (Image* icon : m_pDrinkIcon) {
      if (icon != nullptr) icon->draw();
    }
  }
  // The mask comes last so that it covers everything drawn before it.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// ---- The tiles ----

void StateEquipment::checkClickTile(MenuButton* tile, int index) {
  if (tile == nullptr) return;
  // A tap counts only in the normal state. Once a tile has switched the screen to its end state, a
  // further tap on either tile is ignored.
  if (isClickOnceButton(tile) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
    // One tap decides a tile.
    tile->setDecideState();
    playMenuSE(MENU_SOUND_DECIDE, false);
    setAnimationState(MENU_ANIMATION_END);
  }
  if (!tile->IsDecideState()) return;
  // The way out starts once, at count 0. The -1 stands for no menu button; setButtonEndAnimation
  // finds the chosen tile by its decide state instead.
  if (m_iAnimationCount == 0) {
    setButtonNormalState();
    setButtonEndAnimation(-1);
    setTitleEndAnimation();
    NextTitle(index);
  }
  // True from count kAnimationFrames on, so the successor is made after the end animation has had
  // its full length.
  if (m_iAnimationCount > kAnimationFrames - 1) NextState(index);
}

void StateEquipment::CheckClickEquipWeaponButton() { checkClickTile(m_pWeaponTile, kWeaponTile); }

void StateEquipment::CheckClickEquipArmorButton() { checkClickTile(m_pArmorTile, kArmorTile); }

// ---- Where the overview leads ----

void StateEquipment::NextTitle(int i) {
  // Only button 0 differs in co-op play; the other indices go through the shared switch.
  if (PlayerDataManager::isMultiMode() && i == 0) {
    SetNextTitle(DataBaseManager::getStringData(kLobbyTitleText));
    return;
  }
  switch (i) {
    case 0:
      SetNextTitle(DataBaseManager::getStringData(kMaterialsText));
      break;
    case 1:
      SetNextTitle(DataBaseManager::getStringData(kItemsText));
      break;
    case 2:
      SetNextTitle(kItemCheckLabel);
      break;
    case kWeaponTile: {
      const int weaponClass = DataBaseManager::getWeaponData(PlayerDataManager::m_iEquipWeapon,
                                                             DataBaseManager::WEAPON_CLASS, 0);
      // The titles of the weapon kinds lie in a row from text 791, so a townKind of 2 shows text
      // 793.
      SetNextTitle(DataBaseManager::getStringData(791 + weaponClassLook(weaponClass).townKind));
      break;
    }
    case kArmorTile:
      SetNextTitle(DataBaseManager::getStringData(kArmorTitleText));
      break;
    default:
      break;
  }
}

void StateEquipment::stayHere(int i) {
  // NextState runs after the end animation has taken the widgets out, so the start animation is
  // needed to bring them back.
  if (MenuButton* button = getMenuButton(i)) button->setSelectState();
  setAnimationState(MENU_ANIMATION_START);
}

void StateEquipment::NextState(int i) {
  switch (i) {
    case 0:
      if (PlayerDataManager::isMultiMode()) {
        // The progress is saved before the lobby is made, so it is stored even if that allocation
        // fails.
        PlayerDataManager::save();
        StateMultiLobby* lobby = new (std::nothrow) StateMultiLobby(1);
        if (lobby != nullptr) {
          setNextState(lobby->initialize());
        } else {
          stayHere(i);
        }
      } else if (StateSellMaterials* list =
                     new (std::nothrow) StateSellMaterials(StateSellMaterials::LIST_TYPE_VIEW)) {
        setNextState(list->initialize());
      }
      break;
    case 1:
      if (StateUseDrink* drinks = new (std::nothrow) StateUseDrink()) {
        setNextState(drinks->initialize());
      }
      break;
    case kWeaponTile: {
      // Looked up in the same way as in NextTitle, so the screen that opens matches the title
      // announced for it.
      const int weaponClass = DataBaseManager::getWeaponData(PlayerDataManager::m_iEquipWeapon,
                                                             DataBaseManager::WEAPON_CLASS, 0);
      StateWeponChange* change =
          new (std::nothrow) StateWeponChange(weaponClassLook(weaponClass).townKind);
      if (change != nullptr) setNextState(change->initialize());
      break;
    }
    case kArmorTile: {
      StateProtectorChange* change = new (std::nothrow) StateProtectorChange();
      if (change != nullptr) setNextState(change->initialize());
      break;
    }
    default:
      // Button 2 has no successor (and does not decide).
      break;
  }
}

void StateEquipment::BackState() {
  // Saving comes first, so both routes back, and the case where the overview stays, have the
  // progress stored.
  PlayerDataManager::save();
  if (PlayerDataManager::m_bBattleReady) {
    if (StateMenuBase* preparation = StateMissionReady::makeForReturn(1)) {
      setNextState(preparation);
      return;
    }
    // None could be made: the overview stays.
    if (m_pRetButton != nullptr) m_pRetButton->setNormalState();
    // Replays the entrance, and the return button goes back to normal so that it does not remain
    // decided.
    setAnimationState(MENU_ANIMATION_START);
    return;
  }
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(kMainMenuFromEquipment);
  if (menu != nullptr) setNextState(menu->initialize());
}
