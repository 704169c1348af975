#pragma once

#include <cstdint>

#include "menus/base/StateMenuListBase.h"

class LevelSelectButton;

// The level list of the level tour (battle modes 0 and 2): the centred
// level as a large banner, the levels above and below as thin strips, one
// level a step. Every shown level can be decided; a decision prepares the
// level's first quest. While the list scrolls, one banner shrinks to a strip
// and the next grows out of one. Back opens the game mode selection (none
// in co-op).
class StateLevelSelect : public StateMenuListBase {
 public:
  static constexpr int kMaxLevels = 6;
  static constexpr int kStripSlot = 8;   // UI-13: strips and the banners' glow
  static constexpr int kBannerSlot = 9;  // UI-14: levels 0 to 2; UI-15 (10): 3 to 5
  static constexpr int kBoxX = 12;
  static constexpr int kBoxY = -44;
  static constexpr int kRowWidth = 456;
  static constexpr int kRowHeight = 136;
  static constexpr int kStripWidth = 368;
  static constexpr int kStripHeight = 48;
  static constexpr int kStripTouchMargin = 40;

  // The levels shown for an edition, cut after the first never cleared.
  static int shownLevelCount();

  // The level to open on, held to the shown ones.
  explicit StateLevelSelect(int level);
  ~StateLevelSelect() override;

  int getClassID() override { return 9; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateLevelSelect* initialize() override;
  void initializeTexture() override;
  void SetSelectIndex(int r) override;
  void runMenuButton() override;
  void drawMenuButton() override;
  void setButtonSelectState(int r) override;
  void setButtonNextState(int r) override;
  void setButtonStartAnimation(int i) override;
  void setButtonNormalAnimation(int r) override;
  void setButtonEndAnimation(int r) override;
  // Prepares level r's first quest.
  void NextState(int r) override;
  void BackState() override;
  void OptionState() override {}
  void InformationSelect(int) override {}
  void playSoundSelectItem(int i) override { StateMenuBase::playSoundSelectItem(i); }
  void CheckClickListItem() override;

  LevelSelectButton* banner(int r) const;
  int levelCount() const { return buttonCount(); }

  // ---- Fields, after those of StateMenuListBase ----

  LevelSelectButton* m_pBanner[kMaxLevels] = {};  // owned

 private:
  // Top of drawn row i at the scroll position.
  int rowTop(int i) const;
};

// The same list, made by the extra preparation's Back in the level modes;
// like the level list it opens the normal preparation and leaves the extra
// mode as it is.
class StateLevelExtraSelect : public StateLevelSelect {
 public:
  explicit StateLevelExtraSelect(int level) : StateLevelSelect(level) {}
};
