// The weapon shop: a kind's page of weapons, the panel and the model of the
// selected one, the questions, the page arrows and Back.
#include "town/StateShopWepons.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "town/ShopRecipe.h"
#include "town/ShopScreen.h"
#include "town/StateShopRoot.h"
#include "town/WeaponClassLook.h"
#include "town/WeaponKind.h"
#include "ui/MenuButton.h"

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

// Shows the weapons of one shop kind, with a panel and a model for the selected row. A page keeps
// its kind: turning to another makes a new StateShopWepons and hands it over as the next state, so
// rows are not rebuilt in place. initialize stores a weapon id for each row in m_iRowID, and the
// panel, description and question start from that id. The shopscreen helpers do the row states and
// the buying by kRecipe, and m_bEquipQuestion tells them which question the dialog is asking.
const ShopRecipe& kRecipe = shop::kWeaponRecipe;

constexpr int kAttackText = 774;

}  // namespace

StateShopWepons::StateShopWepons(int kind)
    : m_iKind(kind >= 0 && kind < weaponkind::kKindCount ? kind : 0) {
  // Uses m_iKind, not the argument: a kind out of range, such as -1, has already become 0.
  m_iButtonNum = weaponkind::candidateCount(m_iKind, PDM::m_iVersion);
}

StateShopWepons* StateShopWepons::initialize() {
  m_sBackgroundPath = "skarnh/Texture/Bg-05";
  m_iFirstRow = weaponkind::firstRow(m_iKind);
  m_sTitle = DB::getStringData(weaponkind::titleText(m_iKind));
  m_sSubTitle = m_sTitle;
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuListBase::initialize();
  initializeButtons(m_iButtonNum);
  for (int i = 0; i < buttonCount(); ++i) {
    // The place on the page is first turned into a weapon table row, and that row's id is what the
    // page keeps.
    const int weapon = DB::getWeaponData(weaponkind::candidateRow(m_iKind, i), DB::WEAPON_ID, 0);
    m_iRowID[i] = weapon;
    MenuButton* row = getMenuButton(i);
    SetCommonList1(row, 0, 0, String(), 1024);
    if (row != nullptr) {
      row->setIcon(kIconSlot, weaponClassLook(DB::getWeaponData(weapon, DB::WEAPON_CLASS, 0)).icon);
    }
  }
  updataListItem();
  SetSwitchLButton(128, 0);
  SetSwitchRButton(328, 0);
  shopscreen::closeList(this);
  return this;
}

bool StateShopWepons::isCreateWeapon(int weapon) { return shop::isBuildable(kRecipe, weapon); }

void StateShopWepons::updataListItem() { shopscreen::updateRows(this, kRecipe); }

void StateShopWepons::InformationSelect(int row) {
  if (row < 0 || row >= buttonCount()) return;
  if (!shopscreen::isUnlocked(this, row)) {
    SetInformation(shop::kLockedText);
    return;
  }
  SetInformation(DB::getStringData(DB::getWeaponData(m_iRowID[row], DB::WEAPON_DESCRIPTION, 0)));
}

void StateShopWepons::setItemParam() {
  const int row = m_iSelectIndex;
  // A locked row stops here, so its materials and attack are not worked out and the preview is not
  // asked for its model.
  m_bDetail = shopscreen::isUnlocked(this, row);
  if (!m_bDetail) return;
  const int weapon = m_iRowID[row];
  const int level = shopscreen::statLevel(kRecipe, weapon);
  shopscreen::showMaterials(this, kRecipe, weapon);
  const int equipped = PDM::m_iEquipWeapon;
  // A weapon held at 1 is read at table level 0, so this counts on the equipped weapon being held.
  const int equippedLevel = PDM::getHaveWeapon(equipped) - 1;
  setStringParam(DB::getStringData(kAttackText),
                 DB::getWeaponData(weapon, DB::WEAPON_ATTACK, level),
                 DB::getWeaponData(equipped, DB::WEAPON_ATTACK, equippedLevel));
  const int element = DB::getWeaponData(weapon, DB::WEAPON_ATTR, level);
  const int equippedElement = DB::getWeaponData(equipped, DB::WEAPON_ATTR, equippedLevel);
  // The equipped weapon's element value compares only for the same element.
  const int compared = equippedElement == element
                           ? DB::getWeaponData(equipped, DB::WEAPON_ATTR_VALUE, equippedLevel)
                           : 0;
  // If the equipped weapon's element differs and its value is 30, 0 is passed for comparison; if
  // the elements match, 30 is.
  setStringAttr(static_cast<DB::eDBWeaponAttrCategory>(element),
                DB::getWeaponData(weapon, DB::WEAPON_ATTR_VALUE, level), compared);
  setItem3DModel(weapon);
}

void StateShopWepons::setItem3DModel(int weapon) {
  m_preview.show(getGraphicsMC(), getResourceFileSystem(), weapon);
}

void StateShopWepons::StartDialog(int row) {
  if (m_pDialog == nullptr || row < 0 || row >= buttonCount()) return;
  shopscreen::fillQuestion(this, kRecipe, m_iRowID[row], m_bEquipQuestion);
  StateMenuListBase::StartDialog(row);
}

void StateShopWepons::SelectDialogItem(SimpleDialog::eDialogButton button) {
  // The flag goes by address because an answer can change it: after a purchase the next question
  // may be whether to equip.
  shopscreen::answer(this, kRecipe, button, &m_bEquipQuestion);
}

void StateShopWepons::switchTo(int kind) {
  StateShopWepons* page = new (std::nothrow) StateShopWepons(kind);
  // If the new page could not be made, the present one stays with its kind unchanged.
  if (page != nullptr) setNextState(page->initialize());
}

void StateShopWepons::SwitchL() { switchTo(weaponkind::previousKind(m_iKind, PDM::m_iVersion)); }

void StateShopWepons::SwitchR() { switchTo(weaponkind::nextKind(m_iKind, PDM::m_iVersion)); }

void StateShopWepons::BackState() {
  // The page's kind is not passed back, so the next visit opens on the equipped weapon's kind
  // again.
  StateShopRoot* root = new (std::nothrow) StateShopRoot(StateShopRoot::SHOP_BUTTON_WEAPON);
  if (root != nullptr) setNextState(root->initialize());
}

void StateShopWepons::run() {
  StateMenuListBase::run();
  shopscreen::runFrame(this, &m_preview);
}

void StateShopWepons::draw() { shopscreen::draw(this, &m_preview); }
