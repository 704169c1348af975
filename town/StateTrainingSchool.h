#pragma once

#include <cstdint>

#include "engine/String.h"
#include "menus/base/StateMenuBase.h"

// The entrance of the training school, and the base of every screen the
// teacher speaks on (the training menus, the explanation pages, the HUD
// page, the first-run tutorial): the teacher's picture on the left, a
// message window (a small strip of three lines along the bottom, or a large
// window with a title line, seven body lines and a page counter) and a white
// fade mask. As a screen of its own it offers Basics, Advanced and Tips.
//
// The teacher, the window and the nine lines are made on first use and
// owned here. A line keeps the place it was made at: a screen that shows the
// small window and then the large one keeps the small window's geometry for
// lines 0 to 2. The hide flag is copied into every line and every button's
// label before each draw, so a subclass sets it while a dialog is up and no
// host text lies over the dialog.
class StateTrainingSchool : public StateMenuBase {
 public:
  static constexpr int kLineCount = 9;
  static constexpr int kTitleLine = 0;    // the large window's title
  static constexpr int kCounterLine = 8;  // the large window's page counter
  // Texture slots after the base's background and UI sheet.
  static constexpr int kTeacherSlot = 2;
  static constexpr int kWindowSlot = 3;       // the small window
  static constexpr int kLargeWindowSlot = 4;  // the large window
  static constexpr int kClassID = 10;         // every teacher screen
  // The school's buttons, which set the training category.
  static constexpr int kButtonCount = 3;

  // selected: the button to select; entrance: the teacher slides in and the
  // entrance sound plays (the main menu passes true, the menus below false).
  StateTrainingSchool(int selected, bool entrance);
  // Deletes the teacher, the window and the lines that exist.
  ~StateTrainingSchool() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  // The menu, then the teacher's and the windows' animation steps.
  void run() override;
  void draw() override;
  StateTrainingSchool* initialize() override;
  // Five slots: background, UI sheet, teacher, small and large window.
  void initializeTexture() override;
  // The buttons slide in from the right.
  void setButtonStartAnimation(int i) override;
  void setButtonEndAnimation(int i) override;
  // The teacher slides in only with the entrance flag; the window and the
  // lines fade in and out with the titles.
  void setTitleStartAnimation() override;
  void setTitleNormalAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int i) override;
  // Basics, Advanced and Tips set categories 0, 1 and 11, then the menu.
  void NextState(int i) override;
  // The main menu with Training selected.
  void BackState() override;
  void InformationSelect(int) override {}

  // The window and the nine lines one animation step.
  virtual void runWindwos();
  // The window, then every line that exists.
  virtual void drawWindows();
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // The teacher's first pose at the left of the screen.
  void SetTeacher();
  // The small window along the bottom, or the large one with the counter.
  void SetWindowS();
  void SetWindowL();
  // Lines 0 to 2 in the small window.
  void SetMessage(String first, String second, String third);
  // Lines 1 to 7 in the large window.
  void SetMessage(String line1, String line2, String line3, String line4, String line5,
                  String line6, String line7);
  // Line 0 in the large window.
  void SetMessageTitle(String title);
  // The screens that page or step hide this with their own; here it only
  // gives its argument back.
  int StepMessage(int step) { return step; }

  // ---- Fields, after those of StateMenuBase ----

  int32_t m_iCategory;  // the training category when the screen was made
  int32_t m_iPage = 0;
  int32_t m_iPageNum = 0;
  Image* m_pTeacher = nullptr;  // owned, like the window and the lines
  Image* m_pWindow = nullptr;
  ImageString* m_pMessage[kLineCount] = {};
  bool m_bEntrance;
  bool m_bHideText = false;

 protected:
  // Everything between drawBegin and drawEnd, for screens that draw a
  // dialog over it before the frame closes.
  void drawSchool();
  // The hide flag into every line and every menu button's label.
  void copyHideFlag();
  // Line i, made on first use at its place; none when it cannot be made.
  ImageString* messageLine(int i, int x, int y, int fontSize, ImageString::eStringPosW horizontal);
  // The teacher image, made on first use.
  Image* teacher();
  // Every line that exists fades in (or out) over the five title frames,
  // lines first to last - 1.
  void fadeLines(int first, int last, Image::eImageMotionFade fade);
  // One image fades over n frames, in place.
  static void fadeImage(Image* image, Image::eImageMotionFade fade, int n);
};
