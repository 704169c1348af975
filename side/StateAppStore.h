#pragma once

#include "engine/String.h"
#include "town/StateTrainingSchool.h"
#include "ui/SimpleDialog.h"

// The review prompt, a screen of the training school's family: the teacher
// thanks the player and offers the store page where the game can be
// reviewed, and the first opening of that page, in either quest mode, gives
// one Lucky Drink with a dialog saying so. No screen makes it; made current,
// it hands over to the quest selection of the current mode on its first
// frame (clearing the ending mark and saving), so its button, its dialog and
// the page are never shown.
//
// The page's address is a build setting (SK_REVIEW_ADDRESS, empty unless a
// build gives one); an empty address opens nothing. The page is opened
// through the application's social-network manager, of which this platform
// has none.
class StateAppStore : public StateTrainingSchool {
 public:
  static constexpr int kReviewButton = 0;
  // The store page, from the build setting.
  static String m_sReviewAddress;

  // The school base with no entrance, one button, none selected yet.
  StateAppStore();
  // Deletes the dialog.
  ~StateAppStore() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  // Hands over on the first frame it runs.
  void run() override;
  // Draws nothing.
  void draw() override {}
  StateAppStore* initialize() override;
  // A single tap on the button opens the page at once.
  void CheckClickMenuButton() override;
  // The review page: the drink the first time, the view mark, the page.
  void NextState(int i) override;
  // The quest selection of the current mode; the ending mark cleared, saved.
  void BackState() override;

  virtual void CheckClickDialogButton();
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);

  // The dialog's operations, as the list screens have them.
  void initDialogType(SimpleDialog::eDialogType type);
  void SetDialog(String first, String second, String third);
  void SetDialogButtom(SimpleDialog::eDialogType type);
  void StartDialog(int row);
  void SelectDialogItem(SimpleDialog::eDialogButton) {}

  // ---- Fields, after those of StateTrainingSchool ----

  SimpleDialog* m_pDialog = nullptr;  // owned
  // The hand-over has run: the frame names its successor once.
  bool m_bHandedOver = false;

 private:
  // One Lucky Drink, saved, and the dialog saying so.
  void giveDrink();
};
