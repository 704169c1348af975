#pragma once

#include <cstdint>

#include "data/DataBaseManager.h"
#include "menus/base/StateMenuBase.h"

class SimpleDialog;

// The screen after the results and the level's total grade: it looks
// through the progress for what the player has newly earned, in a fixed
// order (titles, quest levels, weapons that may be crafted by class, armour
// that may be crafted), marks each find at once and, where the rules say
// so, announces it in a notice the player closes with one tap. When nothing
// is left it unequips the single-play drinks, saves the progress and hands
// over to the screen its notice type names.
//
// Black until a notice opens: with nothing new it hands over in the frame
// it finds so, never having shown itself.
class StateNewNotice : public StateMenuBase {
 public:
  enum eNoticeType : int32_t {
    NOTICE_TUTORIAL = 0,    // after a tutorial quest's results
    NOTICE_QUEST_LIST = 1,  // results leading back to the quest list; the total grade
    NOTICE_NEXT_QUEST = 2,  // results leading on to the next quest; every co-op hunt
  };
  enum eDialogState : int32_t {
    DIALOG_NONE = 0,  // the checks run
    DIALOG_OPENING = 1,
    DIALOG_OPEN = 2,  // waiting for the tap
    DIALOG_CLOSING = 3,
  };
  static constexpr int kTitleCount = 50;
  static constexpr int kMaxFinds = 3;

  explicit StateNewNotice(eNoticeType type);
  ~StateNewNotice() override;

  int getClassID() override { return 24; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateNewNotice* initialize() override;
  // Three slots: background, UI sheet, the icons.
  void initializeTexture() override;
  // One tap on Proceed closes the open notice.
  void CheckClickMenuButton() override;
  void setButtonStartAnimation(int i) override;
  void NextTitle(int) override {}
  void NextState(int i) override;
  void BackState() override {}
  void InformationSelect(int) override {}
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // One frame's checks in their order, stopping at the first that finds
  // something; false when none did.
  bool runChecks();
  // The checks, each non-zero when it found something.
  int CheckGetOrderUpNotice();
  int CheckLevelUpNotice();
  int CheckCreateWeaponNotice(DataBaseManager::eDBWeaponKindCategory weaponClass);
  int CheckCreateArmorNotice();
  // The notices; a row of -1 is none.
  void OpenGetOrderDialog(int title);
  void OpenLevelUpDialog(int levelNumber);
  void OpenCreateWeaponDialog(int weaponClass, int row1, int row2, int row3);
  void OpenCreateArmorDialog(int row1, int row2, int row3);
  void OpenDialog();
  void CloseDialog();

  // Whether title t's condition holds for the progress as it is.
  static bool isOrderEarned(int title);

  // ---- Fields, after those of StateMenuBase ----

  SimpleDialog* m_pDialog = nullptr;  // owned
  int32_t m_iWeaponRangeStart = 0;
  int32_t m_iArmorScanPosition = 0;
  int32_t m_iOrderScanPosition = 0;
  eNoticeType m_eNoticeType;
  eDialogState m_eDialogState = DIALOG_NONE;
  bool m_bBlank = true;  // nothing shown yet: the screen draws black
  bool m_bDone = false;  // a frame's checks found nothing

 private:
  // The post of an earned title, when a social-network manager exists.
  void postOrder(int title);
  // The post of a crafting notice: its title and the three names.
  void postCraftable(const String& title, const String* names);
  // A new notice dialog of the type, replacing the previous one.
  SimpleDialog* makeDialog(int type);
  // Whether the edition offers the weapon class.
  static bool isClassOffered(int weaponClass);
  // The successor by notice type, mode and ending flag; the drinks and the
  // save come first.
  void handOverToQuestList();
  // A co-op match meets again at the data synchronisation.
  void handOverToSynchro();
  // The successor is asked for once: the progress is saved once.
  bool m_bHandedOver = false;
};
