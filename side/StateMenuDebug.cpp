// The developer save-data menu: its buttons and texts, the effects on the
// progress, the developer-mode zone, and the way back to the main menu.
#include "side/StateMenuDebug.h"

#include <new>

#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/input/TouchManager.h"
#include "menus/StateMainMenu.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;

// One button: its label and the information line shown while it is selected.
struct DebugButton {
  // The label is drawn on the button itself by placeButton, while the information line goes
  // through informationText to SetInformation.
  const char* label;
  const char* information;
};
// clang-format off
constexpr DebugButton kButtons[StateMenuDebug::kButtonCount] = {
    {"所持金 +100000z", "所持金が<#B>100000z<#W>増えます"},
    {"所持金 0z", "所持金が<#R>0z<#W>になります"},
    {"所持装備品 ALL +1",
     "すべての装備品（<#R>武器<#B>防具<#W>）を所持します。所持している場合は<#Y>強化レベル＋１<#W>します"},
    {"所持装備品 初期状態", "すべての装備品（<#R>武器<#B>防具<#W>）を初期状態に戻します"},
    {"所持素材 +10個", "すべての<#G>素材<#W>の所持数を +10個 します 作成可能フラグも<#B>ON<#W>にします"},
    {"所持素材 初期状態",
     "すべての<#G>素材<#W>の所持数を初期状態にします 作成可能フラグも<#R>OFF<#W>にします"},
    {"勲章称号 ALL", "勲章称号をすべて取得します"},
    {"勲章称号 初期状態", "勲章称号をすべて剥奪されます"},
    {"モンスター討伐数 +10頭",
     "モンスター討伐数を全種類 +10頭 します さらに全レベル・モンスターに挑戦可能になります"},
    {"モンスター討伐数 初期状態",
     "モンスター討伐数を初期状態に戻します さらに選択可能レベル・モンスターを初期状態に戻します"},
    {"ドリンク所持数 +1セット", "ドリンクの所持数を +1セット します。1セットの個数は<#Y>たぶん6個<#W>です"},
    {"ドリンク所持数 初期状態", "ドリンクの所持数を初期状態に戻します 飲みフラグも戻します"},
    {"バージョンアップ", "バージョンを<#P>ひとつ<#W>上げます"},
    {"バージョン初期化", "バージョンを<#Y>初回配信状態<#W>にします"},
    {"すべて初期化", "<#R>すべてのデータを初期状態にします"},
};
// clang-format on
// Button 8's line after one and after two presses.
constexpr const char* kExtraUnlockInformation = "ExtraMode 解放";
// Shown while the press count is 2, when the next press clears the extra quests.
constexpr const char* kExtraClearInformation = "ExtraMode 全討伐";

// The values are the button indices and follow the order of kButtons, so a new button has to be
// put at the same position in both, with kButtonCount raised to match.
enum eDebugButton {
  BUTTON_MONEY_UP = 0,
  BUTTON_MONEY_RESET,
  BUTTON_EQUIPMENT_UP,
  BUTTON_EQUIPMENT_RESET,
  BUTTON_MATERIALS_UP,
  BUTTON_MATERIALS_RESET,
  BUTTON_TITLES_ALL,
  BUTTON_TITLES_RESET,
  BUTTON_HUNTS_UP,
  BUTTON_HUNTS_RESET,
  BUTTON_DRINKS_UP,
  BUTTON_DRINKS_RESET,
  BUTTON_EDITION_UP,
  BUTTON_EDITION_RESET,
  BUTTON_ALL_RESET,
};

constexpr int kMoneyStep = 100000;
constexpr int kMaterialStep = 10;
constexpr int kClearStep = 10;
constexpr int kDrinkStep = 6;  // a set
// Raising the edition stops here. versionText has no case for 4, so that edition shows the default
// text.
constexpr int kLastEdition = 4;
// The starting kit: the first weapon of each kind and the first armour.
constexpr int kStarterWeapons[] = {0, 27, 54, 81, 108, 122, 136};
constexpr int kStarterArmor = 0;

// The places: two columns of seven, then the wide button.
constexpr int kColumnX[2] = {20, 260};
// The seventh row starts at 48 + 28 * 6 = 216 and ends at 240, which leaves 8 above the wide
// button at 248.
constexpr int kFirstRowY = 48, kRowStep = 28;
constexpr int kButtonW = 200, kButtonH = 24;
constexpr int kWideX = 140, kWideY = 248, kWideH = 32;
constexpr int kFontSize = 14;
constexpr int kLabelWidthLimit = 1024;
// The developer-mode zone at the bottom left.
constexpr int kZoneX = 0, kZoneY = 248, kZoneW = 128, kZoneH = 48;

// Sets up one button from its index: place, sheet cells, font and label. The last index gets the
// wide place, the others fill the two columns row by row.
void placeButton(MenuButton* button, GraphicsMC* graphics, int index) {
  if (button == nullptr) return;
  button->setGraphics(graphics);
  button->setTextureNum(StateMenuBase::kSheetSlot);
  if (index < StateMenuDebug::kButtonCount - 1) {
    // Even indices go left and odd ones right, and each pair shares a row. Index 5 gives column 1
    // and row 2, so x is 260 and y is 48 + 28 * 2 = 104.
    button->setDrawRect(kColumnX[index % 2], kFirstRowY + kRowStep * (index / 2), kButtonW,
                        kButtonH);
    button->setClipRect(0, 328, 192, 80);
    button->setClipRectSelect(196, 332, 200, 24);
  } else {
    button->setDrawRect(kWideX, kWideY, kButtonW, kWideH);
    button->setClipRect(192, 360, 208, 32);
    button->setClipRectSelect(192, 328, 208, 32);
  }
  button->setFontSize(kFontSize);
  button->setStringPosW(ImageString::STRING_POS_W_LEFT);
  button->setString(kButtons[index].label, kLabelWidthLimit);
}

void raiseEquipment() {
  // The setters hold the levels at 4; a piece not held becomes held.
  for (int w = 0; w < PDM::kWeaponCount; ++w) PDM::setHaveWeapon(w, PDM::getHaveWeapon(w) + 1);
  for (int a = 0; a < PDM::kArmorCount; ++a) PDM::setHaveArmor(a, PDM::getHaveArmor(a) + 1);
  // Skills have no level here; they are simply held or not.
  for (int s = 0; s < PDM::kSkillCount; ++s) PDM::setHaveSkill(s, true);
}

// Everything is cleared first and the starting kit given back afterwards; the other way round the
// clearing loops would take the kit away again.
void resetEquipment() {
  for (int w = 0; w < PDM::kWeaponCount; ++w) PDM::setHaveWeapon(w, 0);
  for (int a = 0; a < PDM::kArmorCount; ++a) PDM::setHaveArmor(a, 0);
  for (int w : kStarterWeapons) PDM::setHaveWeapon(w, 1);
  PDM::setHaveArmor(kStarterArmor, 1);
  for (int s = 0; s < PDM::kSkillCount; ++s) PDM::setHaveSkill(s, false);
}

// Besides the materials, this opens the making of every weapon and armour, whatever has been
// gathered so far.
void raiseMaterials() {
  for (int m = 0; m < PDM::kMaterialCount; ++m) {
    PDM::setHaveMaterial(m, PDM::getHaveMaterial(m) + kMaterialStep);
  }
  for (int w = 0; w < PDM::kWeaponCount; ++w) PDM::setMakeEnableWeapon(w, true);
  for (int a = 0; a < PDM::kArmorCount; ++a) PDM::setMakeEnableArmor(a, true);
}

void resetMaterials() {
  for (int m = 0; m < PDM::kMaterialCount; ++m) PDM::setHaveMaterial(m, 0);
  // Items are emptied along with the materials, although raiseMaterials adds none.
  for (int i = 0; i < PDM::kItemCount; ++i) PDM::setHaveItem(i, 0);
  for (int w = 0; w < PDM::kWeaponCount; ++w) PDM::setMakeEnableWeapon(w, false);
  for (int a = 0; a < PDM::kArmorCount; ++a) PDM::setMakeEnableArmor(a, false);
  // The starting kit stays makeable, so these lines must follow the loops that close everything.
  for (int w : kStarterWeapons) PDM::setMakeEnableWeapon(w, true);
  PDM::setMakeEnableArmor(kStarterArmor, true);
}

void setTitles(bool held) {
  for (int t = 0; t < PDM::kOrderCount; ++t) PDM::setHaveOrder(t, held);
}

// Button 8, by its press count: the hunts, then the extra quests' unlock,
// then every extra quest cleared once.
void raiseHunts() {
  // The press count lives in PlayerDataManager and not in the screen, because NextState replaces
  // the screen after each press and a member would start again from 0.
  switch (PDM::m_iDebugTouchCnt) {
    case 0:
      for (int q = 0; q < PDM::kStageCount; ++q) {
        // Clears add up over repeated rounds, 10 at a time, whereas the best grade and the level
        // clears below are written as 1 whatever they held before.
        PDM::setStageClearNum(q, PDM::getStageClearNum(q) + kClearStep);
        PDM::setStageBestGrade(q, 1);
      }
      for (int l = 0; l < PDM::kLevelCount; ++l) {
        PDM::setTryEnableLevel(l, true);
        PDM::setLevelClearNum(l, 1);
      }
      break;
    case 1:
      PDM::m_bExtraModeOnFlag = 1;
      break;
    case 2:
      // The extra quests' clear counts are indexed by the same stage numbers as the normal ones.
      for (int q = 0; q < PDM::kStageCount; ++q) PDM::setLevelExtraClearNum(q, 1);
      break;
    default:
      break;
  }
  // The count runs 0, 1, 2 and back to 0, so a fourth press adds hunts again.
  PDM::m_iDebugTouchCnt = (PDM::m_iDebugTouchCnt + 1) % 3;
}

void resetHunts() {
  for (int q = 0; q < PDM::kStageCount; ++q) {
    PDM::setStageClearNum(q, 0);
    PDM::setStageBestGrade(q, 0);
    PDM::setLevelExtraClearNum(q, 0);
  }
  for (int l = 0; l < PDM::kLevelCount; ++l) {
    PDM::setTryEnableLevel(l, false);
    PDM::setLevelClearNum(l, 0);
  }
  // Level 0 is opened again after the loop has closed them all, so one level can still be tried
  // after a reset.
  PDM::setTryEnableLevel(0, true);
  PDM::m_bExtraModeOnFlag = 0;
  PDM::m_iExtraEndingFlag = 0;
}

// Adds one set of 6 to each kind of drink, so a kind with 2 is set to 8.
void raiseDrinks() {
  for (int d = 0; d < PDM::kDrinkCount; ++d)
    PDM::setHaveDrink(d, PDM::getHaveDrink(d) + kDrinkStep);
}

void resetDrinks() {
  for (int d = 0; d < PDM::kDrinkCount; ++d) {
    PDM::setHaveDrink(d, 0);
    // A drink also stops being equipped, since none of it is left.
    PDM::setEquipDrink(d, false);
  }
}

}  // namespace

StateMenuDebug::StateMenuDebug(int selection) : StateMenuBase(selection) {
  m_iButtonNum = kButtonCount;
}

StateMenuDebug::~StateMenuDebug() {
  delete m_pVersion;
  delete m_pDebugOutput;
}

// The buttons must exist before placeButton fills them, and the two corner texts are read from the
// progress as it stands now. This is why a change to the progress is shown by making a new screen.
StateMenuDebug* StateMenuDebug::initialize() {
  m_sTitle = "DEBUG";
  m_sNextTitle = String();
  m_sSubTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  for (int i = 0; i < buttonCount(); ++i) placeButton(getMenuButton(i), getGraphicsMC(), i);
  setVersion();
  setDebugOutput();
  SetSelectIndex(m_iSelectIndex);
  return this;
}

String StateMenuDebug::versionText(int edition) {
  switch (edition) {
    case 1:
      return "1.01.00（仮）";
    case 2:
      return "1.02.00（仮）";
    case 3:
      return "1.03.00（仮）";
    default:
      return "x.xx.xx（謎）";
  }
}

// The text object is made once and kept; later calls only replace its string. If it cannot be made
// the pointer stays null, and draw leaves the text out.
void StateMenuDebug::setVersion() {
  if (m_pVersion == nullptr) {
    m_pVersion = new (std::nothrow) ImageString();
    if (m_pVersion == nullptr) return;
    CreateImageString(m_pVersion, 352, 270, 128, 16, kFontSize, ImageString::STRING_POS_W_RIGHT,
                      ImageString::STRING_POS_H_TOP);
  }
  m_pVersion->setString(String("ver.") + versionText(PDM::m_iVersion));
}

void StateMenuDebug::setDebugOutput() {
  if (m_pDebugOutput == nullptr) {
    m_pDebugOutput = new (std::nothrow) ImageString();
    if (m_pDebugOutput == nullptr) return;
    CreateImageString(m_pDebugOutput, 0, 270, 128, 16, kFontSize, ImageString::STRING_POS_W_LEFT,
                      ImageString::STRING_POS_H_TOP);
  }
  // Also called from run after a switch, so the shown state changes without a new screen.
  m_pDebugOutput->setString(String("Debug：") + (PDM::m_bDebugMode ? "ON" : "OFF"));
}

// The range check guards the table access. For button 8 the press count picks the line for the
// effect that comes next: count 0 uses the table's line, 1 the unlock and 2 the clearing of the
// extra quests.
String StateMenuDebug::informationText(int button) {
  if (button < 0 || button >= kButtonCount) return String();
  if (button == BUTTON_HUNTS_UP) {
    if (PDM::m_iDebugTouchCnt == 1) return kExtraUnlockInformation;
    if (PDM::m_iDebugTouchCnt == 2) return kExtraClearInformation;
  }
  return kButtons[button].information;
}

void StateMenuDebug::InformationSelect(int button) { SetInformation(informationText(button)); }

// Changes the progress in memory only. NextState saves it afterwards, and an index without a case
// changes nothing.
void StateMenuDebug::applyEffect(int button) {
  switch (button) {
    case BUTTON_MONEY_UP:
      // The sum goes through remitCheck with the money cap before it is stored, unlike the reset,
      // which writes 0 directly.
      PDM::m_iHaveMoney = PDM::remitCheck(PDM::m_iHaveMoney + kMoneyStep, PDM::kMoneyCap);
      break;
    case BUTTON_MONEY_RESET:
      PDM::m_iHaveMoney = 0;
      break;
    case BUTTON_EQUIPMENT_UP:
      raiseEquipment();
      break;
    case BUTTON_EQUIPMENT_RESET:
      resetEquipment();
      break;
    case BUTTON_MATERIALS_UP:
      raiseMaterials();
      break;
    case BUTTON_MATERIALS_RESET:
      resetMaterials();
      break;
    case BUTTON_TITLES_ALL:
      setTitles(true);
      break;
    case BUTTON_TITLES_RESET:
      setTitles(false);
      break;
    case BUTTON_HUNTS_UP:
      raiseHunts();
      break;
    case BUTTON_HUNTS_RESET:
      resetHunts();
      break;
    case BUTTON_DRINKS_UP:
      raiseDrinks();
      break;
    case BUTTON_DRINKS_RESET:
      resetDrinks();
      break;
    case BUTTON_EDITION_UP:
      if (PDM::m_iVersion < kLastEdition) ++PDM::m_iVersion;
      break;
    case BUTTON_EDITION_RESET:
      PDM::m_iVersion = 1;
      break;
    case BUTTON_ALL_RESET:
      // The edition is set after initialize, so it ends at 1 whatever initialize leaves in it.
      PDM::initialize();
      PDM::m_iVersion = 1;
      break;
    default:
      break;
  }
}

// The order matters: the effect comes before the save so that it is written, and before the new
// screen because initialize reads the progress for its texts. If the new screen cannot be made,
// the change is still saved and this screen stays.
void StateMenuDebug::NextState(int button) {
  applyEffect(button);
  PDM::save();
  StateMenuDebug* again = new (std::nothrow) StateMenuDebug(button);
  if (again != nullptr) setNextState(again->initialize());
}

void StateMenuDebug::BackState() {
  // This save also keeps a developer-mode switch made in run, which does not save by itself.
  PDM::save();
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(0);
  if (menu != nullptr) setNextState(menu->initialize());
}

void StateMenuDebug::run() {
  StateMenuBase::run();
  TouchManager* touches = getTouchManager();
  // The zone covers x 0 to 128 and y 248 to 296. The columns end at y 240 and the wide button
  // starts at x 140, so a tap here touches none of the buttons.
  if (touches != nullptr && touches->isTouchOnceInRect(kZoneX, kZoneY, kZoneW, kZoneH)) {
    PDM::m_bDebugMode = !PDM::m_bDebugMode;
    setDebugOutput();
  }
}

// The mask is drawn last so that it lies over the base, the corner texts and the buttons.
void StateMenuDebug::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  if (m_pVersion != nullptr) m_pVersion->draw();
  if (m_pDebugOutput != nullptr) m_pDebugOutput->draw();
  drawMenuButton();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}
