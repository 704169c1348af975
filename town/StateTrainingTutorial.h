#pragma once

#include <cstdint>

#include "engine/String.h"
#include "town/StateTrainingSchool.h"

class ImageString;

// The teacher's introduction to the first hunt: three pages of welcome, the
// hunter's name typed in the host's editor (the plate beside the teacher
// follows the typing; the finished name, cut to the editor's 8 characters,
// passes the banned-word filter), a closing page, and then the tutorial
// quest is set up and the controls pages open. The title opens it until the first tutorial is
// finished, the basics menu for "Tutorial Quest". There is no way back.
//
// The school's page field is the step (0 to 5). Steps 0 to 2 and 4 advance
// by a tap anywhere, from the screen's first frame on; step 3 waits for the
// editor, which it asks twice a frame from the frame after it opened; step
// 5 ends the screen. The progress takes only the finished name (a stop while
// typing saves the name as it was), and writes it with its next save.
class StateTrainingTutorial : public StateTrainingSchool {
 public:
  enum eTutorialStep : int32_t {
    TUTORIAL_WELCOME = 0,
    TUTORIAL_LESSONS = 1,
    TUTORIAL_ASK_NAME = 2,
    TUTORIAL_NAME_ENTRY = 3,
    TUTORIAL_AFTER_NAME = 4,
    TUTORIAL_END = 5,
  };
  static constexpr int kStepCount = 4;  // the page count; nothing reads it
  static constexpr int kNameLimit = 8;
  // Frames of the end animation before the controls pages are chosen.
  static constexpr int kLeaveAfterFrames = 9;

  // selected: the button to select (the title and the menu pass 0).
  explicit StateTrainingTutorial(int selected);
  // Deletes the name plate and its caption.
  ~StateTrainingTutorial() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateTrainingTutorial* initialize() override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int) override;
  void NextState(int) override {}
  void BackState() override {}
  using StateTrainingSchool::OptionState;
  void OptionState(int) override {}

  // Shows step `step`: its lines, the editor, or the end.
  void StepMessage(int step);
  // The banned-word filter of hunter names, the equipment screen's: one
  // banned word masked by "*" a call.
  static String checkStringNGWord(String name);

  // ---- Fields, after those of StateTrainingSchool ----

  bool m_bTapAdvance = true;
  ImageString* m_pNamePlate = nullptr;  // owned, like the caption
  ImageString* m_pNameCaption = nullptr;
  int32_t m_iEditorStep = 0;  // 3 once the editor has opened; nothing reads it

 private:
  // The editor's typing shown on the plate, and the finished name taken.
  void pollEditor();
  // The name as the filter leaves it: masked until nothing changes; an
  // empty name reads "Not Set".
  static String finishedName(String typed);
  // The end animation, unless the start animation still runs.
  void beginLeaving();
  // The tutorial quest's battle globals.
  static void setUpTutorialQuest();
  void showName(String name);
};
