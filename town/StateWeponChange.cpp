// The weapon change: its rows, the panel, the model, the question and where
// it leads.
#include "town/StateWeponChange.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/EquipChange.h"
#include "town/StateEquipment.h"
#include "town/WeaponClassLook.h"
#include "town/WeaponKind.h"
#include "ui/MenuButton.h"

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

constexpr int kAttackText = 750;
constexpr int kQuestionText = 938;
constexpr int kRowWidthLimit = 128;

int attackOf(int weapon) {
  return DB::getWeaponData(weapon, DB::WEAPON_ATTACK, PDM::getHaveWeapon(weapon) - 1);
}

}  // namespace

StateWeponChange::StateWeponChange(int kind)
    : m_iKind(kind),
      m_iFirstRow(weaponkind::firstRow(kind)),
      m_iCandidateCount(weaponkind::candidateCount(kind, PDM::m_iVersion)),
      m_preview(WeaponPreview::kChangeView) {}

StateWeponChange::~StateWeponChange() {}

StateWeponChange* StateWeponChange::initialize() {
  m_sTitle = DB::getStringData(weaponkind::titleText(m_iKind));
  m_sSubTitle = m_sTitle;
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuListBase::initialize();

  // The held candidates, packed in candidate order.
  int rows = 0;
  if (m_iFirstRow >= 0) {
    for (int j = 0; j < m_iCandidateCount && rows < kMaxButtons; ++j) {
      const int weapon = DB::getWeaponData(weaponkind::candidateRow(m_iKind, j), DB::WEAPON_ID, 0);
      if (PDM::getHaveWeapon(weapon) > 0) m_iRowID[rows++] = weapon;
    }
  }
  m_iButtonNum = rows;
  initializeButtons(rows);

  int initialRow = -1;
  for (int row = 0; row < buttonCount(); ++row) {
    MenuButton* button = getMenuButton(row);
    const int weapon = m_iRowID[row];
    SetCommonList1(button, 0, 0, DB::getStringData(DB::getWeaponData(weapon, DB::WEAPON_NAME, 0)),
                   kRowWidthLimit);
    button->setIcon(kIconSlot,
                    weaponClassLook(DB::getWeaponData(weapon, DB::WEAPON_CLASS, 0)).icon);
    const int held = PDM::getHaveWeapon(weapon);
    if (held >= 2) button->setStringSub(String("+") + (held - 1));
    if (weapon == PDM::m_iEquipWeapon) {
      equipchange::markEquipped(button);
      initialRow = row;
    }
  }
  SetSwitchLButton(128, 0);
  SetSwitchRButton(328, 0);
  // The weapon equipped is of another kind: the kind's last weapon.
  if (initialRow < 0) {
    const int last = weaponkind::lastWeapon(m_iKind);
    for (int row = 0; row < buttonCount(); ++row) {
      if (m_iRowID[row] == last) initialRow = row;
    }
  }
  SetDialog(DB::getStringData(kQuestionText), String(), String());
  m_eDecideSound = MENU_SOUND_EQUIP;
  m_iSelectIndex = initialRow;
  SetSelectIndex(initialRow);
  setItemParam();
  return this;
}

int StateWeponChange::selectedWeapon() const {
  return m_iSelectIndex >= 0 && m_iSelectIndex < buttonCount() ? m_iRowID[m_iSelectIndex] : -1;
}

void StateWeponChange::setItemParam() {
  const int selected = selectedWeapon();
  if (selected < 0) return;
  const int equipped = PDM::m_iEquipWeapon;
  setStringParam(DB::getStringData(kAttackText), attackOf(selected), attackOf(equipped));
  const int element = DB::getWeaponData(selected, DB::WEAPON_ATTR, 0);
  const int equippedValue = DB::getWeaponData(equipped, DB::WEAPON_ATTR, 0) == element
                                ? DB::getWeaponData(equipped, DB::WEAPON_ATTR_VALUE, 0)
                                : 0;
  setStringAttr(static_cast<DB::eDBWeaponAttrCategory>(element),
                DB::getWeaponData(selected, DB::WEAPON_ATTR_VALUE, 0), equippedValue);
  setItem3DModel(selected);
}

void StateWeponChange::InformationSelect(int row) {
  if (row < 0 || row >= buttonCount()) return;
  SetInformation(DB::getStringData(DB::getWeaponData(m_iRowID[row], DB::WEAPON_DESCRIPTION, 0)));
}

void StateWeponChange::initItem3DModel() { m_preview.prepare(getGraphicsMC()); }

void StateWeponChange::setItem3DModel(int weaponId) {
  initItem3DModel();
  m_preview.show(getGraphicsMC(), getResourceFileSystem(), weaponId);
}

void StateWeponChange::runTouch3DModel() {
  // Nothing turns, nor springs back, while the question is up.
  if (isDialogShown()) return;
  m_preview.turn(getTouchManager());
}

void StateWeponChange::run() {
  StateMenuListBase::run();
  runTouch3DModel();
  m_preview.fade(m_eAnimationState);
  if (m_pDialog != nullptr) m_pDialog->motion();
}

void StateWeponChange::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  m_preview.bindCamera(graphics);
  graphics->drawBegin();
  equipchange::hideRowLabels(this);
  drawBase();
  m_preview.draw(graphics);
  if (!m_bListHidden) {
    drawMenuButton();
    drawListParts();
    if (selectedWeapon() >= 0) drawParam();
  }
  equipchange::drawQuestion(this);
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateWeponChange::CheckClickDialogButton() { equipchange::checkDialog(this, &m_bListHidden); }

void StateWeponChange::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  const int weapon = selectedWeapon();
  if (weapon < 0) return;
  PDM::setEquipWeapon(weapon);
  equipchange::afterAccept(this, &m_bListHidden);
}

void StateWeponChange::BackState() {
  StateEquipment* equipment = new (std::nothrow) StateEquipment(0);
  if (equipment != nullptr) setNextState(equipment->initialize());
}

void StateWeponChange::switchTo(int kind) {
  StateWeponChange* next = new (std::nothrow) StateWeponChange(kind);
  if (next != nullptr) setNextState(next->initialize());
}

void StateWeponChange::SwitchL() { switchTo(weaponkind::previousKind(m_iKind, PDM::m_iVersion)); }

void StateWeponChange::SwitchR() { switchTo(weaponkind::nextKind(m_iKind, PDM::m_iVersion)); }
