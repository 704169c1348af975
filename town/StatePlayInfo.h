#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"

class Image;

// The controls explanation: four full-screen pictures, turned one by one by
// the arrows at the screen's sides or by a swipe, and a small return button
// in the top right corner. Opened over another screen (the options, the
// quest preparation), it protects that parent and hands it back unchanged on
// Back; opened on its own (the training menu, the first-run road) its Back
// goes on to the HUD page while the tutorial runs, else to the basics menu.
//
// A page turn slides the old and the new picture over six frames while the
// screen stays in its normal state; the return button is dead meanwhile.
class StatePlayInfo : public StateMenuBase {
 public:
  static constexpr int kPageCount = 4;
  static constexpr int kFirstPictureSlot = 2;
  static constexpr int kClassID = 10;
  // A swipe turns the page when the finger leaves within this many frames
  // of touching and has moved more than kSwipeDistance touch units (display
  // pixels, as the touch point gives them).
  static constexpr int kSwipeFrames = 19;
  static constexpr int kSwipeDistance = 60;

  // parent: the screen it opens over (protected until Back), or none.
  explicit StatePlayInfo(IStateBase* parent);
  // Deletes the pictures.
  ~StatePlayInfo() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  // The swipe, the menu with the turns, then the pictures' animation steps.
  void run() override;
  void draw() override;
  // Builds the return button, the pictures and the arrows; it does not
  // build the menu base's widgets.
  StatePlayInfo* initialize() override;
  // Six slots: background, UI sheet and the four pictures.
  void initializeTexture() override;
  // The small arrows, made on first use, placed at x, y.
  void SetSwitchLButton(int x, int y) override;
  void SetSwitchRButton(int x, int y) override;
  // Ignored while a page turns.
  void CheckClickRetButton() override;
  // The page turns.
  void CheckClickLRButton() override;
  void setButtonNormalAnimation(int i) override;
  void setTitleStartAnimation() override;
  void setTitleNormalAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int) override {}
  void NextState(int) override {}
  // The parent back, or the next step of the road.
  void BackState() override;
  void InformationSelect(int) override {}
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // The swipe over the whole screen.
  void CheckTouchScreen();
  // Picture `page` slides over 480 in six frames (the fade is not used).
  void InstAnimation(int page, Image::eImageMotionSlide slide, Image::eImageMotionFade fade);
  bool isTurning() const;

  // ---- Fields, after those of StateMenuBase ----

  int32_t m_iPage = 0;
  int32_t m_iPageNum = kPageCount;
  Image* m_pInst[kPageCount] = {};  // owned
  IStateBase* m_pParent;            // not owned
  int32_t m_iSwipeStartX = -1;
  int32_t m_iSwipeX = -1;
  int32_t m_iSwipeEndX = -1;
  int32_t m_iSwipeFrame = -1;

 private:
  Image* picture(int page) const;
  // One arrow's turn: started on its first frame, finished once the counter
  // has passed 4; `step` is -1 for the left arrow, +1 for the right.
  void turnPage(NormalButton* arrow, int step);
};
