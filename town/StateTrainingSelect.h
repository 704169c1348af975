#pragma once

#include <cstdint>

#include "engine/String.h"
#include "town/StateTrainingSchool.h"
#include "ui/SimpleDialog.h"

// Every menu of the training school below its entrance, by the training
// category (PlayerDataManager::m_iTrainingCategory, 0 to 14): the basics,
// the advanced lessons, the weapon kinds, each weapon's Information and
// Practice, the items, the tips and their lists. Going down or up the tree
// sets the category and makes a new menu; the leaves open the explanation
// pages, the controls pages, the HUD page, the tutorial, or set up a
// practice hunt. In the lance's menu Practice first asks, in a two-button
// dialog, whether to practise with the lance ("Dash") or the gunlance
// ("Shell").
//
// One table (StateTrainingSelect.cpp) holds every category's title, the
// title Back returns to, the buttons with what each opens, the teacher's
// lines and the way back; the weapon kinds' count follows the edition.
class StateTrainingSelect : public StateTrainingSchool {
 public:
  // The categories the screen knows; others show three empty buttons.
  enum eTrainingCategory : int32_t {
    TRAINING_BASICS = 0,
    TRAINING_ADVANCED = 1,
    TRAINING_WEAPONS = 2,
    TRAINING_SWORD = 3,  // sword and shield
    TRAINING_GREAT_SWORD = 4,
    TRAINING_DUAL_BLADES = 5,
    TRAINING_HAMMER = 6,
    TRAINING_LANCE = 7,
    TRAINING_GUNLANCE = 8,  // set only while its practice is set up
    TRAINING_BOW = 9,
    TRAINING_ITEMS = 10,
    TRAINING_TIPS = 11,
    TRAINING_HUNTING_BASICS = 12,
    TRAINING_HUNTING_TIPS = 13,
    TRAINING_ADVANCED_TIPS = 14,
    TRAINING_CATEGORY_COUNT = 15,
  };
  static constexpr int kMaxButtons = 6;
  // The buttons of the lance's menu.
  static constexpr int kInformationButton = 0;
  static constexpr int kPracticeButton = 1;

  // selected: the button to select; entrance: as the school's (every menu
  // passes false).
  StateTrainingSelect(int selected, bool entrance);
  // Deletes the dialog.
  ~StateTrainingSelect() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  // While the dialog is up it takes the input instead of the menu.
  void run() override;
  void draw() override;
  StateTrainingSelect* initialize() override;
  // The tap rule of the menu, except that deciding Practice in the lance's
  // menu opens the dialog instead of leaving.
  void CheckClickMenuButton() override;
  // Nothing while the dialog is up.
  void CheckClickRetButton() override;
  // The menu base's slide in from both sides, not the school's.
  void setButtonStartAnimation(int i) override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int i) override;
  void NextState(int i) override;
  void BackState() override;
  void InformationSelect(int) override {}
  using StateTrainingSchool::OptionState;
  void OptionState(int) override {}

  // The tables by the category.
  int getButtonNum();
  int getButtonX(int i);
  int getButtonY(int i);
  String getButtonString(int i);
  String getTrainingTitle();
  String getTrainingNextTitle();
  void setTeacherMessage();

  // The lance dialog.
  virtual void CheckClickDialogButton();
  virtual void SetDialog(String first, String second, String third);
  virtual void SetDialogButtom(SimpleDialog::eDialogType type);
  virtual void StartDialog(int button);
  virtual void SelectDialogItem(SimpleDialog::eDialogButton button);
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);

  bool isDialogShown() const { return m_pDialog != nullptr && m_pDialog->m_bVisible; }

  // ---- Fields, after those of StateTrainingSchool ----

  SimpleDialog* m_pDialog = nullptr;  // owned
  int32_t m_iDialogPending = 0;       // 1 from the dialog's opening to the hunt's decision
  int32_t m_iLanceType = 0;           // 0 "Dash" (the lance), 1 "Shell" (the gunlance)

 private:
  // The practice hunt of the category's weapon kind: the battle globals and
  // the pouch as the hunt reads them, then the hunt.
  void startTrainingHunt();
  // The menu stays: the decided button selected again and the start
  // animation replayed.
  void stayHere(int i);
};
