#pragma once

#include "town/StateTrainingSchool.h"

class Image;

// The HUD explanation: one full-screen picture of the hunt's display with
// its parts named, and a small return button; no teacher and no titles.
// Opened over the quest preparation it protects that parent and hands it
// back unchanged on Back; opened on its own (the training menu, the
// first-run road after the controls pages) its Back goes on to the quest
// preparation while the tutorial runs, else to the basics menu.
//
// The page has no hotspots: it is made without menu buttons, so the caption
// window the school's large window could show over it never opens.
class StateScreenInfo : public StateTrainingSchool {
 public:
  static constexpr int kPictureSlot = 5;

  // parent: the screen it opens over (protected until Back), or none.
  explicit StateScreenInfo(IStateBase* parent);
  // Deletes the picture.
  ~StateScreenInfo() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateScreenInfo* initialize() override;
  // Six slots: the school's five and the explained display.
  void initializeTexture() override;
  // No hotspots: the menu buttons take no taps.
  void CheckClickMenuButton() override {}
  // No menu buttons to animate; the return button blinks.
  void setButtonStartAnimation(int) override {}
  void setButtonNormalAnimation(int i) override;
  void setButtonEndAnimation(int) override {}
  void setTitleStartAnimation() override;
  void setTitleNormalAnimation() override {}
  void setTitleEndAnimation() override;
  void NextTitle(int) override {}
  void NextState(int) override {}
  // The parent back, or the next step of the road.
  void BackState() override;
  void InformationSelect(int) override {}
  using StateTrainingSchool::OptionState;
  void OptionState(int) override {}

  // ---- Fields, after those of StateTrainingSchool ----

  Image* m_pPicture = nullptr;  // owned
  bool m_bCaptionShown = false;
  IStateBase* m_pParent;  // not owned
};
