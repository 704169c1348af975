#pragma once

#include "menus/StateMissionSelect.h"

class Image;

// The list of the extra quests: the quests of the quest list (the same rows,
// locks, grades, taps, scrolling and sounds) fought again under the extra
// rules, each marked once cleared in extra mode. It has no EX button.
// Deciding a quest sets the extra mode and opens the extra preparation; Back
// returns to the normal list, which clears the extra mode again.
class StateMissionExtraSelect : public StateMissionSelect {
 public:
  static constexpr int kMarkCount = 26;

  // Sets the extra mode; the argument is not used.
  explicit StateMissionExtraSelect(int);
  ~StateMissionExtraSelect() override;

  // The quest list's, then the extra marks.
  StateMissionExtraSelect* initialize() override;
  void initializeTexture() override;
  void runMenuButton() override;
  // The base option button, off here.
  void CheckClickOptButton() override { StateMenuListBase::CheckClickOptButton(); }
  void setTitleEndAnimation() override;
  // Starts extra quest q.
  void NextState(int q) override;
  void BackState() override;
  void OptionState(int) override {}

  // ---- Fields, after those of StateMissionSelect ----

  // Mark q exists once quest q has been cleared in extra mode.
  Image* m_pExtraMark[kMarkCount] = {};

 protected:
  String backgroundPath() const override;
  void initializeCoopTitles() override;
  void setRowLook(MenuButton* row) override;
  int rankLabelX() const override { return 56; }
  void setRankLabelLook(Image* label) override;
  void initializeHeader() override;
  void initializeExButton() override {}
  void drawQuestExtras(int row, int questY) override;
  void startQuestExtras() override;
  void stopQuestExtras() override;
  void endQuestExtras() override;
  void handOverToPreparation() override;
  int announcedQuest(int q) const override { return q + kMarkCount; }

 private:
  // The sheet of the rows: the background's in single play, slot 8 in co-op.
  int rowSheetSlot() const;
};
