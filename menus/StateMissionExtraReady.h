#pragma once

#include "menus/StateMissionReady.h"

class Image;

// The preparation of an extra quest: the quest preparation in every way
// (buttons, tutorial branches, departure, panel, flash, pouch, hand-overs)
// but for its header (the extra-mode plate, the level digit, a hyphen and
// the quest digit), the extra background whatever the quest, the extra
// supply columns, and Back into the extra lists.
class StateMissionExtraReady : public StateMissionReady {
 public:
  // One image of the extra header: where it stands before and at the
  // departure, and its cell in texture slot 5 (48 x 40 for the plate, 32 x
  // 40 for the others).
  struct HeaderCell {
    int x, y, departX, sx, sy, w;
  };
  enum eHeaderImage : int32_t {
    HEADER_PLATE = 0,
    HEADER_LEVEL_DIGIT = 1,
    HEADER_HYPHEN = 2,
    HEADER_QUEST_DIGIT = 3,
    HEADER_IMAGE_COUNT = 4,
  };
  // The header of the battle monster's extra quest (the co-op lobby shows
  // it too).
  static HeaderCell headerCell(eHeaderImage image);

  explicit StateMissionExtraReady(int select) : StateMissionReady(select) {}
  ~StateMissionExtraReady() override;

  StateMissionExtraReady* initialize() override;

  Image* m_pHyphen = nullptr;  // owned

 protected:
  void initializeHeader() override;
  void showHeaderDeparture() override;
  void startHeaderAnimation(bool in) override;
  void runHeader() override;
  void drawHeader() override;
  int supplyColumn() const override;
  void openQuestList() override;
  String pictureName() const override { return String("skarnh/Texture/map-bg_00ex"); }
};
