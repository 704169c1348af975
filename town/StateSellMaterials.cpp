// The materials list: the held materials' rows, and the sell list's
// quantity dialog and sale.
#include "town/StateSellMaterials.h"

#include <new>

#include "data/DataBaseManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/DialogVeil.h"
#include "town/QuantityArrows.h"
#include "town/StateEquipment.h"
#include "town/StateShopRoot.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

constexpr int kViewTitleText = 833;
constexpr int kNameWidthLimit = 128;
// The material table's icon numbers count from 1 among the icon sheet's
// material cells, which begin after cell 22.
constexpr int kMaterialIconBase = 22;
// The sell list's texts are fixed: no screen opens it.
const char* const kSellTitle = "素材売却";
const char* const kSellSubTitle = "お店";
const char* const kSellQuestion = "いくつ売りますか？";
// The shop root made with an index that has no button selects none.
constexpr int kShopRootFromSale = 4;
// The equipment overview's button of the materials list.
constexpr int kEquipmentMaterials = 0;

}  // namespace

// The count starts at the whole material table; initialize() lowers it to the rows really listed.
StateSellMaterials::StateSellMaterials(eListType type) : m_eListType(type) {
  m_iButtonNum = PDM::kMaterialCount;
}

StateSellMaterials* StateSellMaterials::initialize() {
  const bool sell = m_eListType == LIST_TYPE_SELL;
  m_sTitle = sell ? String(kSellTitle) : DB::getStringData(kViewTitleText);
  m_sSubTitle = sell ? String(kSellSubTitle) : String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuListBase::initialize();
  // Buttons are made for the full table because the number of held materials is not known until
  // the loop below has run.
  initializeButtons(PDM::kMaterialCount);
  int listed = 0;
  for (int r = 0; r < PDM::kMaterialCount; ++r) {
    const int material = DB::getMaterialData(r, DB::MATERIAL_ID);
    const int held = PDM::getHaveMaterial(material);
    // Materials not held leave no gap: with only table rows 0, 2 and 5 held, they become list rows
    // 0, 1 and 2, and m_iTableRow holds 0, 2, 5.
    if (held <= 0) continue;
    // A row without a button still gets its id and table row recorded, so the two arrays stay in
    // step with the listed count.
    MenuButton* row = m_iMenuButtonArraySize > listed ? m_ppMenuButton[listed] : nullptr;
    m_iRowID[listed] = material;
    m_iTableRow[listed] = r;
    ++listed;
    SetCommonList1(row, 0, 0, DB::getStringData(DB::getMaterialData(r, DB::MATERIAL_NAME)),
                   kNameWidthLimit);
    if (row == nullptr) continue;
    row->setClipRect(0, 80, 248, 40);
    row->setClipRectSelect(248, 80, 248, 40);
    // The table's icon 1 becomes 1 + 22 = 23, the first material cell.
    row->setIcon(kIconSlot, static_cast<MenuButton::eIconID>(
                                DB::getMaterialData(r, DB::MATERIAL_ICON) + kMaterialIconBase));
    row->setIconSKColor(
        static_cast<Image::eImageSKColor>(DB::getMaterialData(r, DB::MATERIAL_ICON_COLOR)));
  }
  // Both counts must be set before updataListItem(), which walks m_iMaterialNum rows.
  m_iMaterialNum = listed;
  m_iButtonNum = listed;
  updataListItem();
  if (sell) {
    // Only the sell list prepares a dialog; the view list's rows are never decidable, so it has no
    // question to ask.
    initDialogType(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
    SetDialog(String(kSellQuestion), String(m_iItemNum), String());
    m_eDecideSound = MENU_SOUND_BUY;
  }
  m_iSelectIndex = 0;
  SetSelectIndex(0);
  SetMoney(PDM::m_iHaveMoney);
  return this;
}

// Held numbers are read again from the player data, so this runs once when the list is built and
// again after each sale.
void StateSellMaterials::updataListItem() {
  for (int i = 0; i < m_iMaterialNum; ++i) {
    MenuButton* row = getMenuButton(i);
    if (row == nullptr) continue;
    const int held = PDM::getHaveMaterial(m_iRowID[i]);
    row->m_iNumber = held;
    // The view list never decides; a sold-out row stays, not decidable.
    m_bDecideEnable[i] = m_eListType == LIST_TYPE_SELL && held >= 1;
  }
}

void StateSellMaterials::InformationSelect(int row) {
  if (m_iMaterialNum <= 0 || row < 0 || row >= m_iMaterialNum) return;
  // The description is looked up by table row, not by material id, which is why m_iTableRow is
  // kept beside m_iRowID.
  SetInformation(
      DB::getStringData(DB::getMaterialData(m_iTableRow[row], DB::MATERIAL_DESCRIPTION)));
}

void StateSellMaterials::fillDialog() {
  if (m_pDialog != nullptr)
    m_pDialog->setString(String(kSellQuestion), String(m_iItemNum), String());
}

void StateSellMaterials::StartDialog(int row) {
  // The text is refreshed before the base opens the dialog, so it appears with the current
  // quantity.
  fillDialog();
  StateMenuListBase::StartDialog(row);
}

void StateSellMaterials::updateItemNum(int delta) {
  const int held = PDM::getHaveMaterial(m_iRowID[m_iSelectIndex]);
  m_iItemNum += delta;
  // The upper bound is applied first and the lower one last, so the quantity never falls below 1.
  // With 5 held, a step up from 5 gives 6 and is cut back to 5; a step down from 1 gives 0 and is
  // raised to 1.
  if (m_iItemNum > held) m_iItemNum = held;
  if (m_iItemNum < 1) m_iItemNum = 1;
  fillDialog();
  playMenuSE(MENU_SOUND_STEP, false);
}

void StateSellMaterials::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button == SimpleDialog::DIALOG_BUTTON_ACCEPT && m_iSelectIndex >= 0 &&
      m_iSelectIndex < m_iMaterialNum) {
    const int material = m_iRowID[m_iSelectIndex];
    const int held = PDM::getHaveMaterial(material);
    // The sale never takes more than is held. With 7 held, a quantity of 3 and 1000 money, 4
    // remain and the money becomes 1000 + 3 * 100 = 1300.
    const int sold = m_iItemNum < held ? m_iItemNum : held;
    PDM::setHaveMaterial(material, held - sold);
    // The sum is made in 64 bits so that it cannot overflow before it is compared with the cap;
    // any money above the cap is lost.
    const long long money =
        static_cast<long long>(PDM::m_iHaveMoney) + static_cast<long long>(sold) * kUnitPrice;
    PDM::m_iHaveMoney = money < PDM::kMoneyCap ? static_cast<int>(money) : PDM::kMoneyCap;
    SetMoney(PDM::m_iHaveMoney);
    // The sold row's number and decide flag are refreshed, but the row is not removed, so the row
    // indices stay valid.
    updataListItem();
  }
  m_iItemNum = 1;
}

void StateSellMaterials::run() {
  StateMenuListBase::run();
  // The dialog is touched only while it is shown, which keeps the m_pDialog access below behind
  // this check.
  if (!isDialogShown()) return;
  quantity::runArrows(this);
  m_pDialog->motion();
}

void StateSellMaterials::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  const bool dialogShown = dialogveil::beginList(this, graphics);
  if (m_pMoney != nullptr) m_pMoney->draw();
  // The mask is drawn before the dialog here, so the dialog lies over it. The result of
  // beginList() is kept and handed to drawDialog() so both work from the same answer.
  drawMask(0, 0, 0);
  dialogveil::drawDialog(this, graphics, dialogShown);
  graphics->drawEnd();
}

void StateSellMaterials::BackState() {
  // The list goes back to where its type belongs; on a failed allocation no next state is set and
  // the list stays open.
  if (m_eListType == LIST_TYPE_SELL) {
    StateShopRoot* root = new (std::nothrow) StateShopRoot(kShopRootFromSale);
    if (root != nullptr) setNextState(root->initialize());
    return;
  }
  StateEquipment* equipment = new (std::nothrow) StateEquipment(kEquipmentMaterials);
  if (equipment != nullptr) setNextState(equipment->initialize());
}
