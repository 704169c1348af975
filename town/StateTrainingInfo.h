#pragma once

#include <cstdint>

#include "engine/String.h"
#include "town/StateTrainingSchool.h"

// The teacher's explanation of one topic of the training school (a weapon
// kind, the armour, the items, the shop, the hunter's log, the tips), as
// pages of a title line and seven lines in the large window with a page
// counter. A tap anywhere turns the page, from the last back to the first;
// Back returns to the menu that opened it with the button that opened it
// selected. The topic follows from the training category and the button.
//
// The pages are one table of records of eight text ids (the title, then the
// seven lines; -1 an empty line), a run of records per topic.
class StateTrainingInfo : public StateTrainingSchool {
 public:
  enum eTrainingInfo : int32_t {
    INFO_SWORD = 0,  // sword and shield
    INFO_GREAT_SWORD = 1,
    INFO_DUAL_BLADES = 2,
    INFO_HAMMER = 3,
    INFO_LANCE = 4,
    INFO_BOW = 5,
    INFO_ARMOR = 6,
    INFO_SUPPLY_ITEMS = 7,
    INFO_MATERIALS = 8,
    INFO_DRINKS = 9,
    INFO_SHOP = 10,
    INFO_HUNTER_LOG = 11,
    INFO_BEGINNER_TIPS = 12,
    INFO_BREAKING_PARTS = 13,
    INFO_ELEMENTALS = 14,
    INFO_CRITICAL_HITS = 15,
    INFO_COOP = 16,  // no menu opens it
    INFO_NONE = 17,  // no topic: no pages
  };
  static constexpr int kRecordLines = 8;  // a record: the title, then seven lines

  // button: the menu's button that opened it (selected again on Back, and
  // with the category the topic); entrance: as the school's.
  StateTrainingInfo(int button, bool entrance);

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  // The school's frame, then a tap anywhere turns the page (sound 8).
  void run() override;
  StateTrainingInfo* initialize() override;
  // Keeps the next title that initialize set.
  void NextTitle(int) override {}
  void NextState(int) override {}
  void BackState() override;
  using StateTrainingSchool::OptionState;
  void OptionState(int) override {}

  // The topic from the category and the opening button.
  void setTrainingEnum();
  int getPageNum();
  String getTrainingTitle();
  String getTrainingNextTitle();
  // Shows page `page` of the topic: its title and seven lines in the large
  // window with the counter; nothing while the screen is leaving.
  void StepMessage(int page);
  // The eight text ids of page `page` of a topic; false (and nothing
  // written) outside its pages.
  static bool pageRecord(int topic, int page, int record[kRecordLines]);

  // ---- Fields, after those of StateTrainingSchool ----

  int32_t m_eTrainingInfo = INFO_NONE;
  bool m_bPaging = true;
};
