#pragma once

#include "menus/base/StateMenuListBase.h"
#include "town/WeaponPreview.h"

// The weapon change: the held weapons of one town kind (the kind's weapon
// table rows by edition, lances and gunlances alternating on the lance
// page), the equipped one marked "E", the selected one as a turnable 3D model
// beside the parameter panel (attack and element against the equipped
// weapon), and an "Equip?" question on a decided row. The page arrows switch
// to the neighbouring kind the edition offers. Accepting equips the weapon;
// outside a hunt's preparation the screen returns to the equipment overview
// without saving, during one it saves and returns to the preparation.
//
// A list without rows, or without an initial row (neither the equipped
// weapon nor the kind's last one is held: a damaged save), starts with no
// selection, no panel and no model; a tap on a row selects it.
class StateWeponChange : public StateMenuListBase {
 public:
  static constexpr int kClassID = 12;

  explicit StateWeponChange(int kind);
  ~StateWeponChange() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateWeponChange* initialize() override;
  void NextState(int) override {}
  // The equipment overview, without saving.
  void BackState() override;
  void SwitchL() override;
  void SwitchR() override;
  void InformationSelect(int row) override;
  void CheckClickDialogButton() override;
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  void setItemParam() override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  void initItem3DModel();
  void setItem3DModel(int weaponId);
  void runTouch3DModel();

  // The selected row's weapon, or -1 without a selected row.
  int selectedWeapon() const;

  // ---- Fields, after those of StateMenuListBase ----

  int m_iKind;
  int m_iFirstRow;
  int m_iCandidateCount;
  WeaponPreview m_preview;  // the figure, the camera and lights, the rotation
  bool m_bListHidden = false;

 private:
  void switchTo(int kind);
};
