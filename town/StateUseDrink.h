#pragma once

#include "menus/base/StateMenuListBase.h"

class Image;

// The drinks: one of the three drinks taken for the next hunt. A row
// (decided on the release of a touch) asks whether to drink; YES makes the
// drink active, uses one up and saves at once. A large picture shows the
// selected drink and three slot icons at the top right which drinks are
// active. A drink already active, or whose "G" version is, cannot be taken.
// The list never scrolls: its three rows stand in fixed places.
class StateUseDrink : public StateMenuListBase {
 public:
  static constexpr int kSlotIconCount = 3;

  StateUseDrink();
  ~StateUseDrink() override;

  int getClassID() override { return 15; }
  void onStateChange(IGameState*) override {}
  // The menu base's frame (with this screen's row input), then the pictures,
  // the slot icons and the dialog's motion.
  void run() override;
  void draw() override;
  StateUseDrink* initialize() override;
  // Five slots: background, UI sheet, row icons, the frame picture (UI-12)
  // and the large drink pictures (UI-11).
  void initializeTexture() override;
  // Rows react to the release of a touch; while the dialog is open only the
  // dialog is answered.
  void CheckClickMenuButton() override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextState(int) override {}
  // Saves, then the equipment overview with "Items" selected.
  void BackState() override;
  void InformationSelect(int i) override;
  void setLargrIcon(int row) override;
  void StartDialog(int row) override { StateMenuListBase::StartDialog(row); }
  // YES drinks the selected drink and saves.
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // The three slot icons: lit "G", lit, or unlit.
  void setUseIcon();
  // Every row's decide flag, colour and held number.
  void updataListItem();

  // Whether drink i may be taken: one held, and neither it nor its "G"
  // version active.
  static bool canDrink(int i);

  Image* m_pFrame = nullptr;                       // owned
  Image* m_pLargeIcon = nullptr;                   // owned
  Image* m_pSlotIcon[kSlotIconCount] = {nullptr};  // owned
};
