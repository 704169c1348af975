#pragma once

#include <cstdint>

#include "engine/String.h"
#include "menus/base/StateMenuBase.h"

class ImageString;

// The licence pages, an overlay over the account screen: the notice of the
// components the game is built and run with (data/LicenseNotice.h) as 15
// pages of 15 lines, turned at once by the L and R arrows, wrapping both
// ways, with the page number as the title. The parent stays protected while
// the pages live and is handed back on Back with its first button selected.
class StateTwitterLicense : public StateMenuBase {
 public:
  static constexpr int kClassID = 10;
  static constexpr int kPageCount = 15;
  static constexpr int kLinesPerPage = 15;

  // No buttons, page 0, the parent protected; nothing is built until initialize.
  explicit StateTwitterLicense(IStateBase* parent);
  // Deletes the fifteen labels.
  ~StateTwitterLicense() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void draw() override;
  // Title "1/15", the labels showing lines 0 to 14, the two arrows.
  StateTwitterLicense* initialize() override;
  // A tap on an arrow turns the page at once, with the decide sound.
  void CheckClickLRButton() override;
  void BackState() override;
  void SwitchL() override;
  void SwitchR() override;

  // Line i of the notice; an empty text outside 0 to 243.
  static String getLicenseStr(int i);

  // ---- Fields, after those of StateMenuBase ----

  IStateBase* m_pParent;  // not owned
  int32_t m_iPage = 0;
  ImageString* m_pLine[kLinesPerPage] = {};  // owned

 private:
  // The title and the labels of the current page.
  void showPage();
};
