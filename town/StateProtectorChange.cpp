// The armour change: its rows, the panel, the model, the question and where
// it leads.
#include "town/StateProtectorChange.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/EquipChange.h"
#include "town/StateEquipment.h"
#include "town/WeaponKind.h"
#include "ui/MenuButton.h"

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

constexpr int kTitleText = 777;
constexpr int kDefenseText = 761;
constexpr int kQuestionText = 938;
constexpr int kArmorIcon = 8;
constexpr int kRowWidthLimit = 128;
// A bow user reads description 415 (the bow cut's) in place of 411.
constexpr int kDescriptionSwappedForBow = 411;
constexpr int kBowCutDescription = 415;

int armorValue(int armor, DB::eDBArmorCategory column, int level) {
  return DB::getArmorData(armor, column, level);
}

// A skill line shows a skill's name: the skill table's name text of the id
// (the armour columns hold skill ids).
int skillName(int skill) { return skill == -1 ? -1 : DB::getSkillData(skill, DB::SKILL_NAME); }

}  // namespace

StateProtectorChange::StateProtectorChange()
    : m_iCandidateCount(weaponkind::editionListLength(PDM::m_iVersion)) {}

StateProtectorChange::~StateProtectorChange() {}

StateProtectorChange* StateProtectorChange::initialize() {
  m_sTitle = DB::getStringData(kTitleText);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuListBase::initialize();

  int rows = 0;
  for (int j = 0; j < m_iCandidateCount && rows < kMaxButtons; ++j) {
    const int armor = DB::getArmorData(j, DB::ARMOR_ID, 0);
    if (PDM::getHaveArmor(armor) > 0) m_iRowID[rows++] = armor;
  }
  m_iButtonNum = rows;
  initializeButtons(rows);

  int initialRow = buttonCount() > 0 ? 0 : -1;
  for (int row = 0; row < buttonCount(); ++row) {
    MenuButton* button = getMenuButton(row);
    const int armor = m_iRowID[row];
    SetCommonList1(button, 0, 0, DB::getStringData(DB::getArmorData(armor, DB::ARMOR_NAME, 0)),
                   kRowWidthLimit);
    button->setIcon(kIconSlot, static_cast<MenuButton::eIconID>(kArmorIcon));
    const int held = PDM::getHaveArmor(armor);
    if (held >= 2) button->setStringSub(String("+") + (held - 1));
    if (armor == PDM::m_iEquipArmor) {
      equipchange::markEquipped(button);
      initialRow = row;
    }
  }
  SetDialog(DB::getStringData(kQuestionText), String(), String());
  m_eDecideSound = MENU_SOUND_EQUIP;
  m_iSelectIndex = initialRow;
  SetSelectIndex(initialRow);
  setItemParam();
  return this;
}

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
  setStringParam(DB::getStringData(kDefenseText),
                 armorValue(s, DB::ARMOR_DEFENSE, PDM::getHaveArmor(s) - 1),
                 armorValue(e, DB::ARMOR_DEFENSE, PDM::getHaveArmor(e) - 1));
  setStringResist(
      armorValue(s, DB::ARMOR_RESIST_FIRE, 0), armorValue(e, DB::ARMOR_RESIST_FIRE, 0),
      armorValue(s, DB::ARMOR_RESIST_WATER, 0), armorValue(e, DB::ARMOR_RESIST_WATER, 0),
      armorValue(s, DB::ARMOR_RESIST_THUNDER, 0), armorValue(e, DB::ARMOR_RESIST_THUNDER, 0),
      armorValue(s, DB::ARMOR_RESIST_ICE, 0), armorValue(e, DB::ARMOR_RESIST_ICE, 0),
      armorValue(s, DB::ARMOR_RESIST_DRAGON, 0), armorValue(e, DB::ARMOR_RESIST_DRAGON, 0));
  setItem3DModel(s);
}

void StateProtectorChange::InformationSelect(int row) {
  if (row < 0 || row >= buttonCount()) return;
  int text = DB::getArmorData(m_iRowID[row], DB::ARMOR_DESCRIPTION, 0);
  if (ArmorPreview::isBowEquipped() && text == kDescriptionSwappedForBow) text = kBowCutDescription;
  SetInformation(DB::getStringData(text));
}

void StateProtectorChange::initItem3DModel() { m_preview.prepare(getGraphicsMC()); }

void StateProtectorChange::setItem3DModel(int armorId) {
  initItem3DModel();
  m_preview.show(getGraphicsMC(), getResourceFileSystem(), armorId, ArmorPreview::isBowEquipped());
}

void StateProtectorChange::runTouch3DModel() {
  if (isDialogShown()) return;
  m_preview.turn(getTouchManager());
}

void StateProtectorChange::run() {
  StateMenuListBase::run();
  runTouch3DModel();
  m_preview.fade(m_eAnimationState);
  if (m_pDialog != nullptr) m_pDialog->motion();
}

void StateProtectorChange::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  m_preview.bindCamera(graphics);
  graphics->drawBegin();
  equipchange::hideRowLabels(this);
  drawBase();
  m_preview.draw(graphics);
  if (!m_bListHidden) {
    // The list frame first, the rows over it.
    drawListParts();
    drawMenuButton();
    if (selectedArmor() >= 0) drawParam();
  }
  equipchange::drawQuestion(this);
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateProtectorChange::CheckClickDialogButton() {
  equipchange::checkDialog(this, &m_bListHidden);
}

void StateProtectorChange::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  const int armor = selectedArmor();
  if (armor < 0) return;
  PDM::m_iEquipArmor = armor;
  equipchange::afterAccept(this, &m_bListHidden);
}

void StateProtectorChange::BackState() {
  StateEquipment* equipment = new (std::nothrow) StateEquipment(0);
  if (equipment != nullptr) setNextState(equipment->initialize());
}
