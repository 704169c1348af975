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
