#pragma once

#include <cstdint>

#include "data/PlayerDataManager.h"
#include "menus/base/StateMenuListBase.h"

// The held materials, one row each in the material table's order with its
// icon and count, the selected one's description on the information line.
// The equipment overview opens it as a view list, whose rows never decide.
// The sell list sells a material for 100 a unit through a quantity dialog
// (held arrows repeating); no screen opens it. Nothing is saved here.
class StateSellMaterials : public StateMenuListBase {
 public:
  enum eListType : int32_t {
    LIST_TYPE_VIEW = 0,
    LIST_TYPE_SELL = 1,
  };
  static constexpr int kUnitPrice = 100;

  explicit StateSellMaterials(eListType type);
  ~StateSellMaterials() override {}

  int getClassID() override { return 24; }
  void onStateChange(IGameState*) override {}
  // The list's frame, then the held dialog arrows and the dialog's motion.
  void run() override;
  void draw() override;
  StateSellMaterials* initialize() override;
  void NextState(int) override {}
  // The view list: the equipment overview with "Materials" selected; the
  // sell list: the shop root.
  void BackState() override;
  void InformationSelect(int row) override;
  // The dialog asks for the current quantity.
  void StartDialog(int row) override;
  // YES sells the quantity; either answer sets it back to 1.
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // Every row's held number and decide flag.
  void updataListItem();
  // quantity + delta, held to 1 up to the selected material's count; the
  // dialog shows it.
  void updateItemNum(int delta);

  eListType m_eListType;
  int32_t m_iMaterialNum = 0;  // rows listed
  int32_t m_iItemNum = 1;      // the quantity to sell
  int32_t m_iHoldL = 0;        // frames the dialog's arrows have been held
  int32_t m_iHoldR = 0;

 private:
  void fillDialog();
  // The material table row of each listed row (the row ids hold the
  // material ids).
  int32_t m_iTableRow[PlayerDataManager::kMaterialCount] = {};
};
