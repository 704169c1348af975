#pragma once

#include <cstdint>

#include "menus/base/StateMenuListBase.h"

class Image;

// The item shop: the three drinks for money. A row (decided on the release
// of a touch) opens a quantity dialog whose arrows step the number to buy,
// held arrows repeating; YES buys. The list never scrolls: its three rows
// stand in fixed places. Nothing is saved until the shop is left.
class StateShopItems : public StateMenuListBase {
 public:
  // No more of a drink is held than this.
  static constexpr int kHeldCap = 99;

  StateShopItems();
  ~StateShopItems() override;

  int getClassID() override { return 33; }
  void onStateChange(IGameState*) override {}
  // The menu base's frame (with this screen's row input), the pictures and
  // the money line, the held dialog arrows, the dialog's motion.
  void run() override;
  void draw() override;
  StateShopItems* initialize() override;
  // Five slots: background, UI sheet, row icons, the frame picture (UI-12)
  // and the large drink pictures (UI-11).
  void initializeTexture() override;
  // Rows react to the release of a touch; while the dialog is open only the
  // dialog is answered.
  void CheckClickMenuButton() override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextState(int) override {}
  // Saves, then the shop root with the item button selected.
  void BackState() override;
  void InformationSelect(int i) override;
  void setLargrIcon(int row) override;
  // The dialog asks for the current quantity.
  void StartDialog(int row) override;
  // YES buys the quantity; either answer sets it back to 1.
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // Every row's enable flag, icon, held number, price and colour.
  void updataListItem();
  // quantity + step, held to at least 1 and at most what there is room for
  // and what the money pays; the dialog shows it.
  void updateItemNum(int step);

  // The price of drink i, or -1 when it cannot be sold (a price the table
  // gives as negative).
  static int drinkPrice(int i);
  // Whether drink i can be bought now: money for one and room for one.
  static bool canBuy(int i);

  int32_t m_iItemNum = 1;  // the quantity to buy
  int32_t m_iHoldL = 0;    // frames the dialog's arrows have been held
  int32_t m_iHoldR = 0;
  Image* m_pFrame = nullptr;      // owned
  Image* m_pLargeIcon = nullptr;  // owned
};
