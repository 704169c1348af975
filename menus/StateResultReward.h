#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"
#include "ui/SimpleDialog.h"

class Image;
class ImageString;
class StateNewNotice;
class Random;
class ReplayPreserver;

// The screen after a cleared hunt: it rolls the rewards from the hunted
// monster's status table (the monster's own materials, the broken parts',
// the extras), shows them in up to twelve cells with the reward money,
// offers to keep the hunt's replay in the lowest free of the 30 slots, and,
// when the player leaves with Quest Select or Next Quest, books money,
// materials and clear counts into the progress (without saving: the notices
// that follow save) and picks the next screen: the notices with the kind of
// the next step, the level's total grade after its first full clear, or the
// ending after the edition's last level. After a tutorial hunt the trainer
// has a closing word first.
//
// Buttons 0 to 11 are the reward cells (they only show what they hold), 12
// Quest Select and 13 Next Quest, which starts selected, so one tap takes
// the player on. The base's option button is the save button.
class StateResultReward : public StateMenuBase {
 public:
  enum eRewardState : int32_t {
    REWARD_STATE_RESULT = 0,  // the only state the game makes
  };
  enum eDialogMode : uint8_t {
    DIALOG_MODE_STORE = 0,    // asking whether to keep the replay
    DIALOG_MODE_NO_SLOT = 1,  // telling that every slot is in use
  };
  static constexpr int kCellCount = 12;
  static constexpr int kQuestSelectButton = 12;
  static constexpr int kNextQuestButton = 13;
  static constexpr int kButtonCount = 14;
  // A material id of the status tables shown with a fixed icon and never
  // booked.
  static constexpr int kFixedIconMaterial = 99999;

  explicit StateResultReward(eRewardState state);
  ~StateResultReward() override;

  int getClassID() override { return 24; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateResultReward* initialize() override;
  // Nine slots: background, UI sheet, UI-02, UI-04, the icons, the window,
  // UI-01, the trainer and UI-09.
  void initializeTexture() override;
  void CheckClickMenuButton() override;
  // The save button opens the store dialog.
  void CheckClickOptButton() override;
  void setButtonStartAnimation(int i) override;
  void setButtonNormalAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  void setTitleStartAnimation() override;
  void setTitleNormalAnimation() override {}
  void setTitleEndAnimation() override;
  void NextTitle(int) override {}
  void NextState(int button) override;
  void BackState() override {}
  void InformationSelect(int i) override;

  using StateMenuBase::OptionState;
  // Asks for the store dialog to open once the screen has animated in (the
  // replay list asks so when it hands the screen back).
  virtual void OptionState(int request);
  // The dialog of the type, made on first use: its window over the screen,
  // not shown.
  virtual void initDialogType(SimpleDialog::eDialogType type);
  // A YES/NO dialog, made on first use, with the three lines; not shown.
  virtual void SetDialog(String first, String second, String third);
  virtual void SetDialogButtom(SimpleDialog::eDialogType type);
  virtual void CheckClickDialogButton();
  virtual void StartDialog(int unused);
  // YES of the store dialog keeps the replay (or, every slot taken, says so
  // and opens the replay list to overwrite one); NO does nothing.
  virtual void SelectDialogItem(SimpleDialog::eDialogButton button);
  // 9 for a decided YES, 11 for a decided NO, else 8.
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);

  // Rolls the cells and the money (once, from initialize).
  void reward();
  // Books the money, the materials and the counts (once, at the decision).
  void getReward();
  void SetRewaedMoney(int money);
  // The focus frame, the name plate and the description of a cell; a cell
  // without a material (or with the fixed icon) keeps the last name.
  void SetFocusFrame(int i);
  // The trainer's closing words: made and brought in on the first call.
  void showTeachar();
  // Posts the hunter rank reached (level + 1) when a manager exists.
  void tweetRankUp(int level);
  void notify() {}

  // The edition's last level: 5 in edition 4, 4 in 3, 3 in 2, else 2.
  static int lastLevel(int edition);
  // The cells the screen shows: those before the first empty one.
  int shownCellCount() const;
  bool isDialogShown() const { return m_pDialog != nullptr && m_pDialog->m_bVisible; }
  bool isSaveButtonOn() const { return m_bOptEnable && m_pOptButton != nullptr; }

  // ---- Fields, after those of StateMenuBase ----

  ReplayPreserver* m_pReplayPreserver = nullptr;  // owned, like every widget below
  eRewardState m_eRewardState;
  Image* m_pHeaderBand = nullptr;
  Image* m_pQuestLabel = nullptr;   // the extra-mode plate in extra mode
  Image* m_pFirstDigit = nullptr;   // the level digit in extra mode
  Image* m_pSecondDigit = nullptr;  // the quest digit in extra mode
  Image* m_pNumberPlate = nullptr;  // the hyphen in extra mode
  Image* m_pFocusFrame = nullptr;
  ImageString* m_pRewardCaption = nullptr;
  ImageString* m_pMoneyText = nullptr;
  ImageString* m_pMaterialPlate = nullptr;
  int32_t m_iRewardMoney = 0;
  eDialogMode m_eDialogMode = DIALOG_MODE_STORE;
  int32_t m_iRewardItemID[kCellCount];   // -1: an empty cell
  int32_t m_iRewardItemNum[kCellCount];  // 0 in an empty cell
  Random* m_pRandom = nullptr;
  Image* m_pTeacharPicture = nullptr;
  Image* m_pTeacharWindow = nullptr;
  ImageString* m_pTeacharLine[3] = {};
  bool m_bTeacharWait = false;
  bool m_bMaterialDrink = false;        // drink 2 is in use
  bool m_bMaterialDrinkStrong = false;  // drink 5 is in use
  SimpleDialog* m_pDialog = nullptr;
  bool m_bOpenDialogRequest = false;
  Image* m_pSaveMarker = nullptr;
  bool m_bSaveMarkerShown = false;
  bool m_bTeacharLineHidden = false;

 private:
  // The pieces of initialize.
  void setUpCell(int i);
  void setUpButtons();
  void setUpHeader();
  void setUpSaveButton();
  // The pieces of the roll.
  static constexpr int kStageMaterialMax = 6;
  // One draw over the chances: the index of the material it gains, or -1.
  int drawOnce(const int* chances, int count);
  // The draws of one stage over its materials and chances, then every
  // material drawn into the cells.
  void rollStage(const int* materials, const int* chances, int count, int draws, bool merge);
  void addToCell(int material, int count, bool merge);
  // The pieces of the hand-over.
  void handOver(StateNewNotice* notice);
  void handOverToEnding();
  void handOverSingle(int button);
  void handOverCoop(int button);
  bool extraEndingTest();
  void unlockExtraAfterEnding();
  void advance(bool nextLevel);
  void questZero();
  // The store of the replay in the lowest free slot: false when every slot
  // is in use.
  bool storeReplay();
  // The counts (and with the strong drink the money) flash.
  void flashDoubledCounts();
  // Every image and text of the screen one animation frame on.
  void runImages();
  void setLabelsHidden(bool hidden);
};
