#pragma once

#include <cstdint>

#include "menus/base/StateMenuListBase.h"
#include "town/ArmorPreview.h"

// The armour shop, built as the weapon shop is: every armour of the edition
// made and upgraded for materials and money, the panel with its skills,
// materials, defence and resistances against the equipped armour's, the
// hunter wearing it (in the bow user's cut when a bow is equipped) turned by
// a drag, the purchase question and, for an armour not equipped, the equip
// question. Making an armour has no unlock test, so a locked armour that
// could be made shows "？？？" in white, yet only an unlocked one decides.
// One page: no arrows.
class StateShopProtectors : public StateMenuListBase {
 public:
  StateShopProtectors();
  ~StateShopProtectors() override {}

  int getClassID() override { return 32; }
  void onStateChange(IGameState*) override {}
  // The list's frame, the model's turning and fade, the dialog's motion.
  void run() override;
  void draw() override;
  StateShopProtectors* initialize() override;
  void NextState(int) override {}
  // The shop root with the armour button selected.
  void BackState() override;
  // The armour's description (the bow user's for a bow equipped), or
  // "？？？" for a locked one.
  void InformationSelect(int row) override;
  void StartDialog(int row) override;
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  void setItemParam() override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // Whether the armour can be bought now: below level 4, the materials and
  // the money of the purchase at its level held.
  bool isCreateArmor(int armor);
  void updataListItem();

  // The hunter in the armour into the preview (its figure, camera and
  // lights made with the first), in the bow user's cut for a bow equipped.
  void setItem3DModel(int armor);

  // The turnable hunter, at rest turned 40 degrees.
  ArmorPreview m_preview;
  bool m_bEquipQuestion = false;  // the dialog asks whether to equip
};
