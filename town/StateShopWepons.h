#pragma once

#include <cstdint>

#include "menus/base/StateMenuListBase.h"
#include "town/WeaponPreview.h"

// The weapon shop: the weapons of one shop kind (the kinds of the shop root)
// made and upgraded for materials and money. For the selected weapon the
// panel shows the materials and price of the next purchase and its attack
// and element against the equipped weapon's, beside a 3D model the player
// turns by dragging; a locked weapon shows neither. A decided row asks
// whether to buy; YES buys and saves at once and, for a weapon that is not
// the equipped one, asks at once whether to equip it (YES equips and saves
// again). The page arrows go round the edition's kinds.
class StateShopWepons : public StateMenuListBase {
 public:
  // kind: the shop kind 0 to 5 of the page.
  explicit StateShopWepons(int kind);
  ~StateShopWepons() override {}

  int getClassID() override { return 30; }
  void onStateChange(IGameState*) override {}
  // The list's frame, the model's turning and fade, the dialog's motion.
  void run() override;
  void draw() override;
  StateShopWepons* initialize() override;
  void NextState(int) override {}
  // The shop root with the weapon button selected.
  void BackState() override;
  // The previous and the next kind of the edition, round.
  void SwitchL() override;
  void SwitchR() override;
  // The weapon's description, or "？？？" for a locked one.
  void InformationSelect(int row) override;
  // The purchase question, or the equip question after a purchase.
  void StartDialog(int row) override;
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  // The panel and the model of the selected row, when it is unlocked.
  void setItemParam() override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // Whether the weapon can be bought now: unlocked, below level 4, the
  // materials and the money of the purchase at its level held.
  bool isCreateWeapon(int weapon);
  // Every row's buildable flag, labels, colour and decide flag.
  void updataListItem();

  // The weapon's model into the preview (its figure, camera and lights made
  // with the first).
  void setItem3DModel(int weapon);

  int32_t m_iKind;
  int32_t m_iFirstRow = -1;  // the weapon table row of the kind's first weapon
  // The turnable model, at rest tilted 10 degrees and turned 14.
  WeaponPreview m_preview{WeaponPreview::kShopView};
  bool m_bEquipQuestion = false;  // the dialog asks whether to equip

 private:
  void switchTo(int kind);
};
