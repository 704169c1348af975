// The weapon change: its rows, the panel, the model, the question and where
// it leads.
#include "town/StateWeponChange.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/EquipChange.h"
#include "town/WeaponClassLook.h"
#include "town/WeaponKind.h"
#include "ui/MenuButton.h"

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

constexpr int kAttackText = 750;

// The value held counts from one while the attack column is indexed from zero, so a held value of
// 3 reads entry 2.
int attackOf(int weapon) {
  return DB::getWeaponData(weapon, DB::WEAPON_ATTACK, PDM::getHaveWeapon(weapon) - 1);
}

}  // namespace

// The first row and the candidate count are fixed here for the life of the page. Edition 2 gives
// 17 candidates, or 18 for kind 4. No rows exist until initialize() runs.
StateWeponChange::StateWeponChange(int kind)
    : m_iKind(kind),
      m_iFirstRow(weaponkind::firstRow(kind)),
      m_iCandidateCount(weaponkind::candidateCount(kind, PDM::m_iVersion)),
      m_preview(WeaponPreview::kChangeView) {}

StateWeponChange::~StateWeponChange() {}

StateWeponChange* StateWeponChange::initialize() {
  const String title = DB::getStringData(weaponkind::titleText(m_iKind));
  equipchange::openList(this, title, title);

  // The held candidates, packed in candidate order.
  int rows = 0;
  // A kind outside 0 to 5 has first row -1 and must list nothing, since candidateRow() would then
  // count up from -1.
  if (m_iFirstRow >= 0) {
    for (int j = 0; j < m_iCandidateCount && rows < kMaxButtons; ++j) {
      // Table rows are turned into weapon ids here, and m_iRowID keeps the ids. On the lance page
      // j = 0, 1, 2 reads rows 108, 122, 109. Weapons not held are skipped without leaving a gap,
      // so a button's index is also its index in m_iRowID.
      const int weapon = DB::getWeaponData(weaponkind::candidateRow(m_iKind, j), DB::WEAPON_ID, 0);
      if (PDM::getHaveWeapon(weapon) > 0) m_iRowID[rows++] = weapon;
    }
  }
  m_iButtonNum = rows;
  initializeButtons(rows);

  // Stays -1 unless one of the listed weapons is the equipped one.
  int initialRow = -1;
  for (int row = 0; row < buttonCount(); ++row) {
    const int weapon = m_iRowID[row];
    if (equipchange::fillRow(this, getMenuButton(row),
                             DB::getStringData(DB::getWeaponData(weapon, DB::WEAPON_NAME, 0)),
                             weaponClassLook(DB::getWeaponData(weapon, DB::WEAPON_CLASS, 0)).icon,
                             PDM::getHaveWeapon(weapon), weapon == PDM::m_iEquipWeapon)) {
      initialRow = row;
    }
  }
  SetSwitchLButton(128, 0);
  SetSwitchRButton(328, 0);
  // The weapon equipped is of another kind: the kind's last weapon.
  if (initialRow < 0) {
    // The last weapon may no longer be held. Then no row matches, and closeList() receives -1 for
    // no selection.
    const int last = weaponkind::lastWeapon(m_iKind);
    for (int row = 0; row < buttonCount(); ++row) {
      if (m_iRowID[row] == last) initialRow = row;
    }
  }
  equipchange::closeList(this, initialRow);
  return this;
}

// The other methods go through this check instead of indexing m_iRowID themselves, because the
// select index may lie outside the rows, as on an empty list.
int StateWeponChange::selectedWeapon() const {
  return m_iSelectIndex >= 0 && m_iSelectIndex < buttonCount() ? m_iRowID[m_iSelectIndex] : -1;
}

// Without a selected row the method leaves before it touches the panel or the model.
void StateWeponChange::setItemParam() {
  const int selected = selectedWeapon();
  if (selected < 0) return;
  const int equipped = PDM::m_iEquipWeapon;
  setStringParam(DB::getStringData(kAttackText), attackOf(selected), attackOf(equipped));
  // Element values are compared only within one element. If the selected weapon has value 20 and
  // the equipped one has 30 of another element, the panel gets 20 against 0.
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

void StateWeponChange::runTouch3DModel() { equipchange::turnPreview(this, &m_preview); }

void StateWeponChange::run() {
  StateMenuListBase::run();
  runTouch3DModel();
  equipchange::followPreview(this, &m_preview);
}

void StateWeponChange::draw() {
  equipchange::draw(this, &m_preview, m_bListHidden, false, selectedWeapon() >= 0);
}

void StateWeponChange::CheckClickDialogButton() { equipchange::checkDialog(this, &m_bListHidden); }

// An answer other than accept changes nothing here. The weapon is equipped before afterAccept(),
// because that step may save and leave the screen, and the save must already hold the new weapon.
void StateWeponChange::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  const int weapon = selectedWeapon();
  if (weapon < 0) return;
  PDM::setEquipWeapon(weapon);
  equipchange::afterAccept(this, &m_bListHidden);
}

void StateWeponChange::BackState() { equipchange::backToEquipment(this); }

// Each kind gets a new state, so rows, selection and preview start afresh. If the allocation
// fails, no next state is set and the present page stays.
void StateWeponChange::switchTo(int kind) {
  StateWeponChange* next = new (std::nothrow) StateWeponChange(kind);
  if (next != nullptr) setNextState(next->initialize());
}

// Wraps within the edition's kinds: edition 2 offers 0 to 3, so the left arrow on kind 0 leads to
// 3, and the right arrow on 3 leads back to 0.
void StateWeponChange::SwitchL() { switchTo(weaponkind::previousKind(m_iKind, PDM::m_iVersion)); }

void StateWeponChange::SwitchR() { switchTo(weaponkind::nextKind(m_iKind, PDM::m_iVersion)); }
