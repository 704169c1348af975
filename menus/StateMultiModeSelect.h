#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"

class MenuButton;

// A co-op flavoured choice of how to hunt, with texts built into the
// program: the tour, with a row of level buttons (a level button decided by
// its second tap prepares that level's first quest), and the target hunt
// (the quest list). The tour's own button is only ever selected, never
// decided. No screen of the game makes it.
class StateMultiModeSelect : public StateMenuBase {
 public:
  static constexpr int kModeCount = 2;
  static constexpr int kMaxLevels = 6;

  // The argument is not used.
  explicit StateMultiModeSelect(int);
  ~StateMultiModeSelect() override;

  int getClassID() override { return 9; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateMultiModeSelect* initialize() override;
  void runMenuButton() override;
  void drawMenuButton() override;
  void setButtonNextState(int i) override;
  void setButtonStartAnimation(int i) override;
  void setButtonNormalAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  // The target hunt: battle mode 1 and the quest list.
  void NextState(int) override;
  void BackState() override;
  void InformationSelect(int i) override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  void setLvButtonSelectState(int level);
  void setLvButtonNextState(int level);
  void CheckClickLvButton();
  void setLvButtonNormalAnimation(int level);
  void setLvButtonEndAnimation(int level);
  // Prepares the level's first quest.
  void NextLvState(int level);

  MenuButton* levelButton(int level) const;

  // ---- Fields, after those of StateMenuBase ----

  MenuButton** m_ppLevelButton = nullptr;  // owned, m_iLevelNum of them
  int32_t m_iLevelNum = 0;
  int32_t m_iSelectLevel = 0;
};
