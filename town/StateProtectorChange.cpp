// The armour change: its rows, the panel, the model, the question and where
// it leads.
#include "town/StateProtectorChange.h"

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/EquipChange.h"
#include "town/WeaponKind.h"
#include "ui/MenuButton.h"

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

constexpr int kTitleText = 777;
constexpr int kDefenseText = 761;
constexpr int kArmorIcon = 8;
// A bow user reads description 415 (the bow cut's) in place of 411.
constexpr int kDescriptionSwappedForBow = 411;
constexpr int kBowCutDescription = 415;

// The level counts from 0, so a caller holding the armour's held value subtracts 1 first; the
// skill, resistance and text columns are read at level 0.
int armorValue(int armor, DB::eDBArmorCategory column, int level) {
  return DB::getArmorData(armor, column, level);
}

// A skill line shows a skill's name: the skill table's name text of the id
// (the armour columns hold skill ids).
int skillName(int skill) { return skill == -1 ? -1 : DB::getSkillData(skill, DB::SKILL_NAME); }

}  // namespace

// The candidate count depends on the edition and is fixed here; initialize() walks the armour
// table no further than this many rows.
StateProtectorChange::StateProtectorChange()
    : m_iCandidateCount(weaponkind::editionListLength(PDM::m_iVersion)) {}

StateProtectorChange::~StateProtectorChange() {}

StateProtectorChange* StateProtectorChange::initialize() {
  equipchange::openList(this, DB::getStringData(kTitleText), String());

  int rows = 0;
  // Held armours are packed to the front in table order: if only table rows 0, 3 and 7 are held,
  // m_iRowID gets their three ids at 0, 1 and 2. The second bound ends the walk once kMaxButtons
  // rows are filled.
  for (int j = 0; j < m_iCandidateCount && rows < kMaxButtons; ++j) {
    const int armor = DB::getArmorData(j, DB::ARMOR_ID, 0);
    if (PDM::getHaveArmor(armor) > 0) m_iRowID[rows++] = armor;
  }
  m_iButtonNum = rows;
  initializeButtons(rows);

  // Without a row marked by fillRow the first row is selected, and an empty list passes -1 to
  // closeList.
  int initialRow = buttonCount() > 0 ? 0 : -1;
  for (int row = 0; row < buttonCount(); ++row) {
    const int armor = m_iRowID[row];
    if (equipchange::fillRow(this, getMenuButton(row),
                             DB::getStringData(DB::getArmorData(armor, DB::ARMOR_NAME, 0)),
                             static_cast<MenuButton::eIconID>(kArmorIcon), PDM::getHaveArmor(armor),
                             armor == PDM::m_iEquipArmor)) {
      initialRow = row;
    }
  }
  equipchange::closeList(this, initialRow);
  return this;
}

// The index is checked against the buttons, so a selection of -1 or one past the end gives -1.
// setItemParam(), draw() and SelectDialogItem() rely on that value to do nothing for a missing
// row.
int StateProtectorChange::selectedArmor() const {
  return m_iSelectIndex >= 0 && m_iSelectIndex < buttonCount() ? m_iRowID[m_iSelectIndex] : -1;
}

void StateProtectorChange::setItemParam() {
  const int s = selectedArmor();
  if (s < 0) return;
  const int e = PDM::m_iEquipArmor;
  setStringSkill(skillName(armorValue(s, DB::ARMOR_SKILL1, 0)),
                 skillName(armorValue(s, DB::ARMOR_SKILL2, 0)),
                 skillName(armorValue(s, DB::ARMOR_SKILL3, 0)));
  // Defence is read at the held value minus 1: a piece held at 3 uses level 2. The selected
  // armour's figure comes first and the equipped one's second, the same order as in each
  // resistance pair below.
  setStringParam(DB::getStringData(kDefenseText),
                 armorValue(s, DB::ARMOR_DEFENSE, PDM::getHaveArmor(s) - 1),
                 armorValue(e, DB::ARMOR_DEFENSE, PDM::getHaveArmor(e) - 1));
  setStringResist(
      armorValue(s, DB::ARMOR_RESIST_FIRE, 0), armorValue(e, DB::ARMOR_RESIST_FIRE, 0),
      armorValue(s, DB::ARMOR_RESIST_WATER, 0), armorValue(e, DB::ARMOR_RESIST_WATER, 0),
      armorValue(s, DB::ARMOR_RESIST_THUNDER, 0), armorValue(e, DB::ARMOR_RESIST_THUNDER, 0),
      armorValue(s, DB::ARMOR_RESIST_ICE, 0), armorValue(e, DB::ARMOR_RESIST_ICE, 0),
      armorValue(s, DB::ARMOR_RESIST_DRAGON, 0), armorValue(e, DB::ARMOR_RESIST_DRAGON, 0));
  // The model is changed along with the panel, so both describe the same selected armour.
  setItem3DModel(s);
}

void StateProtectorChange::InformationSelect(int row) {
  if (row < 0 || row >= buttonCount()) return;
  int text = DB::getArmorData(m_iRowID[row], DB::ARMOR_DESCRIPTION, 0);
  // The swap needs both conditions; other descriptions are shown unchanged to a bow user.
  if (ArmorPreview::isBowEquipped() && text == kDescriptionSwappedForBow) text = kBowCutDescription;
  SetInformation(DB::getStringData(text));
}

void StateProtectorChange::initItem3DModel() { m_preview.prepare(getGraphicsMC()); }

// The preview is prepared before every show, so a caller need not have called initItem3DModel()
// first.
void StateProtectorChange::setItem3DModel(int armorId) {
  initItem3DModel();
  m_preview.show(getGraphicsMC(), getResourceFileSystem(), armorId, ArmorPreview::isBowEquipped());
}

void StateProtectorChange::runTouch3DModel() { equipchange::turnPreview(this, &m_preview); }

void StateProtectorChange::run() {
  StateMenuListBase::run();
  runTouch3DModel();
  // This comes after the list's own step and the touch turning, so it works on the selection and
  // rotation as this frame left them.
  equipchange::followPreview(this, &m_preview);
}

void StateProtectorChange::draw() {
  // The list frame first, the rows over it.
  equipchange::draw(this, &m_preview, m_bListHidden, true, selectedArmor() >= 0);
}

void StateProtectorChange::CheckClickDialogButton() {
  equipchange::checkDialog(this, &m_bListHidden);
}

void StateProtectorChange::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  const int armor = selectedArmor();
  if (armor < 0) return;
  // The new armour is stored before afterAccept() runs, because that call may save and leave the
  // screen; in the opposite order the old armour could be saved.
  PDM::m_iEquipArmor = armor;
  equipchange::afterAccept(this, &m_bListHidden);
}

void StateProtectorChange::BackState() { equipchange::backToEquipment(this); }
