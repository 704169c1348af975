#pragma once

#include "menus/base/StateMenuListBase.h"
#include "town/ArmorPreview.h"

// The armour change: the held armour (the armour table's rows by edition),
// the equipped piece marked "E", the selected one on the hunter as a
// turnable 3D model (a bow user's cut when a bow is equipped) beside the
// parameter panel (skills, defence and the five resistances against the
// equipped armour), and an "Equip?" question on a decided row. Accepting
// equips the armour; outside a hunt's preparation the screen returns to the
// equipment overview without saving, during one it saves and returns to the
// preparation.
//
// The panel's skill lines show the skills' names (each armour skill id
// through the skill table's name column). A list without rows (a damaged
// save) has no selection, panel or model.
class StateProtectorChange : public StateMenuListBase {
 public:
  static constexpr int kClassID = 13;

  StateProtectorChange();
  ~StateProtectorChange() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateProtectorChange* initialize() override;
  void NextState(int) override {}
  // The equipment overview, without saving.
  void BackState() override;
  void InformationSelect(int row) override;
  void CheckClickDialogButton() override;
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  void setItemParam() override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  void initItem3DModel();
  void setItem3DModel(int armorId);
  void runTouch3DModel();

  // The selected row's armour, or -1 without a selected row.
  int selectedArmor() const;

  // ---- Fields, after those of StateMenuListBase ----

  int m_iCandidateCount;
  ArmorPreview m_preview;  // the figure, the camera and lights, the rotation
  bool m_bListHidden = false;
};
