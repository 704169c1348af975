#pragma once

#include <cstdint>

#include "engine/app/IStateBase.h"

// The first screen of the game: it sets up the sound service on its fourth
// frame, then shows two full-screen pictures with fades from and to black,
// 120 and 121 frames, and hands over on the 242nd frame. With developer flag
// 0 a touch held while a picture is fully shown jumps to its fade-out.
class StateTalvenorLogo : public IStateBase {
 public:
  // Class id of the screen.
  static constexpr int kClassID = 3;

  // Both read the two pictures into texture slots 0 ("loading") and 1
  // ("talvenor-logo"); the second skips the sound set-up when told it is done.
  StateTalvenorLogo();
  explicit StateTalvenorLogo(bool soundAlreadySetUp);
  ~StateTalvenorLogo() override {}

  // Returns the screen itself.
  StateTalvenorLogo* initialize() { return this; }

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  void suspend() override {}
  void resume() override {}
  void initSound() override {}

  // The black fill's opacity at frame counter c: a fade in from black over
  // 24 frames, nothing while the picture is fully shown, a fade out from 97.
  static int fadeOpacity(int counter);

  int32_t m_iPhase = 0;    // 0 first picture, 1 second picture, 2 done
  int32_t m_iCounter = 0;  // frames within the phase, 0 to 120
  bool m_bSoundAlreadySetUp;

 private:
  void readPictures();
  // The one place that names the screen after the logo.
  void handOver();
};
