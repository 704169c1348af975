#pragma once

#include <cstdint>

#include "engine/String.h"
#include "menus/base/StateMenuBase.h"
#include "ui/Image.h"

class ImageString;

// The closing credits after the edition's last level (or the last extra
// quest): 13 pages, each a picture, up to two role headings and up to nine
// lines, faded in and out on a time table of 27 steps kept by the host's
// millisecond clock, not by frames, at most one step a frame. A pause of the
// application stops that clock (and the sound) until the next touch; the
// skip button (the base's return button) ends the credits early. Either
// way the level's total grade follows.
class StateEnding : public StateMenuBase {
 public:
  static constexpr int kStepCount = 27;
  static constexpr int kLastStep = kStepCount - 1;
  static constexpr int kPageCount = 13;
  static constexpr int kLineCount = 9;
  // Step s fires once the running time, in hundredths of a second, passes
  // its entry.
  static const int kStepTime[kStepCount];

  explicit StateEnding(int selection);
  ~StateEnding() override;

  int getClassID() override { return 10; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // The clock stops and the sound pauses until the next touch.
  void suspend() override;
  StateEnding* initialize() override;
  // Nine slots: the role headings, the pictures, four monsters by level,
  // the sound vendor's logo, the maker's logo and the UI sheet.
  void initializeTexture() override;
  void CheckClickRetButton() override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int) override {}
  void NextState(int i) override;
  void BackState() override;
  void InformationSelect(int) override {}
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  void SetEndImage(int page);
  void SetStaffPost(int page);
  // The nine lines of a page.
  void SetMessage(int page);
  // Sets the nine lines and places them for the current page.
  void SetMessage(String l0, String l1, String l2, String l3, String l4, String l5, String l6,
                  String l7, String l8);
  void endingFadeIn(int frames);
  void endingFadeOut(int frames);
  // Whether any touch point is in use.
  bool checkTouchScreen();

  // ---- Fields, after those of StateMenuBase ----

  Image* m_pPicture = nullptr;  // owned, like every widget below; made on first use
  Image* m_pHeading[2] = {};
  ImageString* m_pLine[kLineCount] = {};
  ImageString* m_pTimeLine = nullptr;  // shown under developer flag 3
  int32_t m_iPage = 0;
  int32_t m_iStep = 0;
  int64_t m_iStartTime = 0;  // host milliseconds
  int64_t m_iLastTime = 0;
  int64_t m_iPausedElapsed = 0;
  bool m_bPaused = false;
  bool m_bHeadingShown[2] = {};

 private:
  void performStep(int step);
  void showPage(int page);
  void setHeading(int index, int sourceY, int x, int y);
  void fadePage(Image::eImageMotionFade fade, int frames);
};
