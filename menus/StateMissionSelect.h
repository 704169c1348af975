#pragma once

#include <cstdint>

#include "menus/base/StateMenuListBase.h"

class Image;
class ImageString;
class NormalButton;
class StageSelectButton;

// The quest list: one row per level (four quests, each an icon of its arena
// with its monster and best grade), ending with the first level never
// cleared; every quest after the first one without a grade is locked (it
// selects and glows, but every tap on it plays the disabled sound). Under
// four rows the rows stand centred and still; from four on, three rows
// scroll with the selected one in the middle slot.
//
// In the quest modes (battle modes 1 and 3) the player taps a quest: the
// tap on a quest of another row selects the row and the quest at once, and
// a second tap decides it. In the level modes (0 and 2) a row is decided as
// a whole and starts its level's first quest; row i is decidable while
// quest i is open, as the decide flags are one array.
//
// Deciding a quest writes the battle globals and opens the preparation; a
// co-op host opens a session instead. The EX button, once the extra quests
// are unlocked, leads to the extra quest list, a sibling class that derives
// from this one and changes what the hooks below say.
class StateMissionSelect : public StateMenuListBase {
 public:
  static constexpr int kQuestsPerRow = 4;
  static constexpr int kMaxRows = 6;
  static constexpr int kMaxQuests = kQuestsPerRow * kMaxRows;
  static constexpr int kVisibleRows = 3;
  static constexpr int kBoxX = 8;
  static constexpr int kBoxY = 92;
  static constexpr int kRowWidth = 464;
  static constexpr int kRowHeight = 72;
  // The quest list's texture slots beyond the base's two.
  static constexpr int kRowSlot = 5;  // UI-09: rows, quests, labels, digits
  static constexpr int kHeaderSlot = 2;
  static constexpr int kTitleSlot = 3;
  static constexpr int kExtraSheetSlot = 8;

  // The rows shown for an edition (3 to 6), cut after the first level never
  // cleared.
  static int shownRowCount();

  // The argument is not used.
  explicit StateMissionSelect(int);
  ~StateMissionSelect() override;

  int getClassID() override { return 9; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateMissionSelect* initialize() override;
  void initializeTexture() override;
  void SetSelectIndex(int row) override;
  void runMenuButton() override;
  void drawMenuButton() override;
  // The fixed layout's row input; the scrolling one takes it in
  // CheckClickListItem.
  void CheckClickMenuButton() override;
  // The EX button.
  void CheckClickOptButton() override;
  void setButtonStartAnimation(int i) override;
  void setButtonNormalAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int) override;
  // Starts quest q.
  void NextState(int q) override;
  void BackState() override;
  void InformationSelect(int) override {}
  // Silent in the quest modes; the base's sounds in the level modes.
  void playSoundSelectItem(int i) override;
  void runListScroll() override;
  void CheckClickListItem() override;
  using StateMenuBase::OptionState;
  // The extra quest list.
  virtual void OptionState(int);
  // 10 outside the quests, 8 for a selected quest, 9 for a decided one.
  virtual void playSoundMissionSelectItem(int q);

  void drawMissionSelectButton();
  // The quest tap rule: an open quest advances, a locked one is selected
  // and refused.
  void setMissionSelectButtonNextState(int q);
  void CheckClickMissionSelectButton(int row);
  void SetMonster(int) {}

  // The co-op session's display name for a quest number (the extra list
  // announces its quests as 26 to 49).
  static String sessionDisplayName(int announcedQuest);

  // The quest button of monster q, or none outside the shown quests.
  StageSelectButton* questButton(int q) const;
  int rowCount() const { return buttonCount(); }
  bool isQuestMode() const { return m_iQuestMode != 0; }

  // ---- Fields, after those of StateMenuListBase ----

  int32_t m_iQuestMode = 0;
  Image* m_pHeaderBand = nullptr;  // owned, like every widget below
  Image* m_pTitleImage1 = nullptr;
  Image* m_pTitleImage2 = nullptr;
  ImageString* m_pExLabel = nullptr;
  NormalButton* m_pExButton = nullptr;
  Image* m_pRankLabel[kMaxRows] = {};
  Image* m_pLevelNumber[kMaxRows] = {};
  int32_t m_iSelectQuest = -1;  // -1: none glows
  int32_t m_iQuestNum = 0;
  StageSelectButton* m_pQuestButton[kMaxQuests] = {};
  bool m_bFixedLayout = true;

 protected:
  // What the extra list changes.
  virtual String backgroundPath() const;
  // The title texts of the co-op list.
  virtual void initializeCoopTitles();
  virtual void setRowLook(MenuButton* row);
  virtual int rankLabelX() const { return 36; }
  virtual void setRankLabelLook(Image* label);
  // The header band and the title images.
  virtual void initializeHeader();
  // The EX button and its label, once the extra quests are open.
  virtual void initializeExButton();
  // After the quest buttons of a shown row, whose quests stand at questY
  // (the extra marks).
  virtual void drawQuestExtras(int row, int questY) {
    (void)row;
    (void)questY;
  }
  virtual void runHeader();
  // The widgets that join the quests' start, normal and end motions.
  virtual void startQuestExtras() {}
  virtual void stopQuestExtras() {}
  virtual void endQuestExtras() {}
  // Opens the next screen for quest q once the globals are written.
  virtual void handOverToPreparation();
  virtual int announcedQuest(int q) const { return q; }

  // The first drawn row and the top of drawn row i while scrolling.
  int firstDrawnRow() const;
  int drawnRowTop(int i) const;
  // Row r's top in the fixed layout.
  int fixedRowTop(int r) const;
  void startImage(Image* image, Image::eImageMotionSlide slide, Image::eImageMotionFade fade);
  void openCoopSession(int q);

 private:
  void initializeRows();
  void initializeQuests();
  void initializeRowLabels();
  // The row's items at a row top (the scrolling layout's per-frame places).
  void placeRowItems(int row, int top, int questDy, int labelDy);
};
