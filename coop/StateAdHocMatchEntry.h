#pragma once

#include "menus/base/StateMenuBase.h"

class Image;
class ImageString;

// The first screen of a co-op match: what the Bluetooth link needs, and
// Host (choose a quest that others join) or Join (look for hosts). Every
// way out of a match leads back here, and each visit starts the roster
// afresh.
class StateAdHocMatchEntry : public StateMenuBase {
 public:
  static constexpr int kLineCount = 6;
  enum eEntryButton : int32_t {
    ENTRY_HOST = 0,
    ENTRY_JOIN = 1,
  };

  StateAdHocMatchEntry();
  ~StateAdHocMatchEntry() override;

  int getClassID() override { return 37; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateAdHocMatchEntry* initialize() override;
  // Four slots: background, UI sheet, "window", "window2".
  void initializeTexture() override;
  void setTitleStartAnimation() override;
  // The join path keeps the title, which the searching screen shows too.
  void setTitleEndAnimation() override;
  void NextTitle(int i) override;
  void NextState(int i) override;
  void BackState() override;
  void OptionState() override {}
  void InformationSelect(int) override {}

  Image* m_pWindow = nullptr;             // owned
  ImageString* m_pLine[kLineCount] = {};  // owned
};
