// The armour shop: the edition's armours, the panel and the hunter of the
// selected one, the questions and Back.
#include "town/StateShopProtectors.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "town/ShopRecipe.h"
#include "town/ShopScreen.h"
#include "town/StateShopRoot.h"
#include "town/WeaponKind.h"
#include "ui/MenuButton.h"

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

// Builds a one-page list of armours and, for the selected row, fills the detail panel and the 3D
// preview. The constructor fixes the row count, initialize makes the rows and stores each one's
// armour id in m_iRowID, and the later methods turn a row into an armour through that table. Row
// states, questions and answers go through the shopscreen helpers, which learn from kRecipe which
// goods they handle. m_bEquipQuestion is handed to both StartDialog's question and
// SelectDialogItem's answer, so the two agree on what was asked.
const ShopRecipe& kRecipe = shop::kArmorRecipe;

constexpr int kTitleText = 777;
constexpr int kDefenceText = 776;
constexpr int kArmorIcon = 8;
constexpr int kSkillCount = 3;
constexpr int kResistanceCount = 5;  // fire, water, thunder, ice, dragon
// The one description that has a bow user's version.
constexpr int kDescriptionWithBowCut = 411;
constexpr int kBowCutDescription = 415;

}  // namespace

StateShopProtectors::StateShopProtectors() {
  // As many armours as a weapon page (not the lances') lists weapons.
  m_iButtonNum = weaponkind::candidateCount(0, PDM::m_iVersion);
}

StateShopProtectors* StateShopProtectors::initialize() {
  m_sBackgroundPath = "skarnh/Texture/Bg-05";
  m_sTitle = DB::getStringData(kTitleText);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuListBase::initialize();
  initializeButtons(m_iButtonNum);
  // The loop goes by buttonCount(), as do the row tests in InformationSelect and StartDialog, so a
  // row they accept has its id stored here.
  for (int i = 0; i < buttonCount(); ++i) {
    m_iRowID[i] = DB::getArmorData(i, DB::ARMOR_ID, 0);
    MenuButton* row = getMenuButton(i);
    SetCommonList1(row, 0, 0, String(), 1024);
    if (row != nullptr) row->setIcon(kIconSlot, static_cast<MenuButton::eIconID>(kArmorIcon));
  }
  updataListItem();
  shopscreen::closeList(this);
  return this;
}

bool StateShopProtectors::isCreateArmor(int armor) { return shop::isBuildable(kRecipe, armor); }

void StateShopProtectors::updataListItem() { shopscreen::updateRows(this, kRecipe); }

void StateShopProtectors::InformationSelect(int row) {
  if (row < 0 || row >= buttonCount()) return;
  if (!shopscreen::isUnlocked(this, row)) {
    SetInformation(shop::kLockedText);
    return;
  }
  int description = DB::getArmorData(m_iRowID[row], DB::ARMOR_DESCRIPTION, 0);
  // With a bow equipped, description 411 becomes 415; every other description is the same for both
  // kinds of hunter.
  if (ArmorPreview::isBowEquipped() && description == kDescriptionWithBowCut) {
    description = kBowCutDescription;
  }
  SetInformation(DB::getStringData(description));
}

void StateShopProtectors::setItemParam() {
  const int row = m_iSelectIndex;
  // For a locked row only m_bDetail changes: the texts and the model keep what the last unlocked
  // row gave them.
  m_bDetail = shopscreen::isUnlocked(this, row);
  if (!m_bDetail) return;
  const int armor = m_iRowID[row];
  int skills[kSkillCount];
  for (int k = 0; k < kSkillCount; ++k) {
    skills[k] = DB::getArmorData(armor, DB::ARMOR_SKILL1 + k, 0);
    // An id of -1 stays as it is and means no skill; any other is replaced by its skill's name
    // entry.
    if (skills[k] != -1) skills[k] = DB::getSkillData(skills[k], DB::SKILL_NAME);
  }
  setStringSkill(skills[0], skills[1], skills[2]);
  shopscreen::showMaterials(this, kRecipe, armor);
  const int level = shopscreen::statLevel(kRecipe, armor);
  const int equipped = PDM::m_iEquipArmor;
  // Held levels count from 1 and table levels from 0, so an armour held at 3 is read at level 2.
  const int equippedLevel = PDM::getHaveArmor(equipped) - 1;
  setStringParam(DB::getStringData(kDefenceText), DB::getArmorData(armor, DB::ARMOR_DEFENSE, level),
                 DB::getArmorData(equipped, DB::ARMOR_DEFENSE, equippedLevel));
  int resist[kResistanceCount][2];
  // Relies on the five resistance columns standing in a row from ARMOR_RESIST_FIRE: k = 2 reads
  // thunder. Each pair has the shown armour first, then the equipped one.
  for (int k = 0; k < kResistanceCount; ++k) {
    resist[k][0] = DB::getArmorData(armor, DB::ARMOR_RESIST_FIRE + k, level);
    resist[k][1] = DB::getArmorData(equipped, DB::ARMOR_RESIST_FIRE + k, equippedLevel);
  }
  setStringResist(resist[0][0], resist[0][1], resist[1][0], resist[1][1], resist[2][0],
                  resist[2][1], resist[3][0], resist[3][1], resist[4][0], resist[4][1]);
  setItem3DModel(armor);
}

void StateShopProtectors::setItem3DModel(int armor) {
  m_preview.show(getGraphicsMC(), getResourceFileSystem(), armor, ArmorPreview::isBowEquipped());
}

void StateShopProtectors::StartDialog(int row) {
  if (m_pDialog == nullptr || row < 0 || row >= buttonCount()) return;
  // The question is filled in before the base class opens the dialog.
  shopscreen::fillQuestion(this, kRecipe, m_iRowID[row], m_bEquipQuestion);
  StateMenuListBase::StartDialog(row);
}

void StateShopProtectors::SelectDialogItem(SimpleDialog::eDialogButton button) {
  shopscreen::answer(this, kRecipe, button, &m_bEquipQuestion);
}

void StateShopProtectors::BackState() {
  StateShopRoot* root = new (std::nothrow) StateShopRoot(StateShopRoot::SHOP_BUTTON_ARMOR);
  if (root != nullptr) setNextState(root->initialize());
}

void StateShopProtectors::run() {
  StateMenuListBase::run();
  shopscreen::runFrame(this, &m_preview);
}

void StateShopProtectors::draw() { shopscreen::draw(this, &m_preview); }
