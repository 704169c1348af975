#pragma once

#include <cstdint>

#include "menus/base/StateMenuListBase.h"

class Image;
class ImageString;
class ReplayPreserver;
class StageSelectButton;

// The list of the 30 replay slots, one row a slot with the date it was
// stored. Browse mode (made without arguments: the main menu, the replay's
// pause menu, the hunt when a replay has been watched) plays a slot's
// replay or deletes it, and Back opens the main menu. Save mode (made over
// the result screen when every slot is in use) stores the hunt just ended
// over the slot the player picks and hands the parent back, which it
// protects while it is open.
//
// A slot's record lives in the progress (PlayerDataManager), its recorded
// input in "Replay.bbf" followed by the slot number. The rows come from the
// records alone: the slot files are never scanned. A record whose quest,
// weapon, armour or levels are out of range reads "No Data" and is never
// played or looked up; the delete button still clears it and save mode may
// overwrite it.
//
// The screen owns its preserver, the panel frame, the slot pictures and the
// panel labels.
class StateReplay : public StateMenuListBase {
 public:
  enum eReplayMode : int32_t {
    REPLAY_MODE_BROWSE = 0,
    REPLAY_MODE_SAVE = 1,
  };
  // What the open dialog asks.
  enum eDialogStep : int32_t {
    DIALOG_STEP_DELETE = 1,
    DIALOG_STEP_PLAY = 2,
    DIALOG_STEP_SAVE = 3,
  };
  static constexpr int kSlotCount = 30;
  static constexpr int kPanelLabelCount = 5;
  // Texture slots after the list base's three.
  static constexpr int kSheet12Slot = 3;
  static constexpr int kPictureSlot = 4;
  static constexpr int kFrameSlot = 5;

  // Browse mode.
  StateReplay();
  // The mode given; the parent (save mode's result screen) is protected so
  // that it survives the switch.
  StateReplay(IStateBase* parent, int mode);
  ~StateReplay() override;

  int getClassID() override { return 19; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateReplay* initialize() override;
  // Six slots: background, UI sheet, row icons, UI-12, UI-09 (the area and
  // monster pictures), talvenor-logo (the panel frame).
  void initializeTexture() override;
  // The delete button: a tap decides it at once (no end animation), plays
  // the decide sound and opens the delete question. No tap while the dialog
  // is open.
  void CheckClickOptButton() override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  // Plays the slot's replay (the play question's YES).
  void NextState(int slot) override;
  void BackState() override;
  // The delete question for the selected slot; nothing for an empty one.
  void OptionState() override;
  // The information line does not follow the selection.
  void InformationSelect(int) override {}
  void setLargrIcon(int slot) override;
  // Opens the dialog and takes the selected row as the chosen slot.
  void StartDialog(int row) override;
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;

  // A row: 216 x 40 from (32, 80) of the UI sheet, its label left in font 14,
  // never shrunk.
  using StateMenuListBase::SetCommonList1;
  virtual void SetCommonList1(MenuButton* row, int x, int y, String label);

  // The panel labels of a slot holding a playable replay; otherwise nothing.
  void setImageStr(int slot);
  // The pouch of the quest in m_iBattleMonsterID: the 12 items emptied, then
  // the quest's two supply pairs (the extra quest's in extra mode).
  void provideItem();

  // A slot holds a replay whose record can be played and shown.
  static bool isPlayable(int slot);
  // The slot's date in the language's order: no leading zeros but the
  // minute's ("3/5/2012 9:07" in English).
  static String dateText(int slot, int language);
  // "EX 3 - 2" for quest 109; "Level 3 Quest2" (in the language) for 9.
  static String questText(int quest);
  // The name of the item, then " + " and the upgrade from held level 2 on.
  static String equipmentText(int nameText, int heldLevel);

  // ---- Fields, after those of StateMenuListBase ----

  ReplayPreserver* m_pReplayPreserver = nullptr;
  IStateBase* m_pParent = nullptr;  // save mode's; not owned
  int32_t m_iMode = REPLAY_MODE_BROWSE;
  int32_t m_iDialogStep = DIALOG_STEP_PLAY;
  int32_t m_iChosenSlot = 0;
  Image* m_pFrame = nullptr;
  StageSelectButton* m_pSlotPicture[kSlotCount] = {};  // made on first use
  ImageString* m_pPanelLabel[kPanelLabelCount] = {};   // made on first use
  int32_t m_iSupplyItem[3] = {};
  int32_t m_iSupplyCount[3] = {};

 private:
  // Every row's label, colour and decide flag from the records.
  void writeRows();
  // The question of the play step again, after any answer in browse mode.
  void rearm();
  void deleteSlot(int slot);
  // Copies the last hunt into the slot, then its record, then saves; false
  // (the slot, its file and the progress untouched) when the copy failed.
  bool storeSlot(int slot);
  // Save mode's way out: the parent unprotected and current again.
  void handBackParent();
  void slidePanel(Image::eImageMotionSlide slide, Image::eImageMotionFade fade, int n);
};
