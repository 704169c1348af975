#pragma once

// A sound service that records the positioned plays the hunt's cue layer
// makes and the plain sound effects (the JVM tests check what reaches the
// host; this lane has no host). Every other operation answers nothing.

#include <vector>

#include "engine/graphics/Vector3D.h"
#include "tests/engine/sound/SilentSound.h"

class RecordingSound : public SilentSound {
 public:
  struct Play {
    int slot;
    int value;
    Vector3D source;    // as passed
    Vector3D listener;  // the listener vector as it read at the play
  };

  // A sound effect played where it is heard everywhere.
  struct Cue {
    int slot;
    int value;
  };

  std::vector<Play> plays;
  std::vector<Cue> cues;
  Vector3D* listener = nullptr;  // the vector setLisner was given

  int playSE3D(int slot, int value, Vector3D* position) override {
    plays.push_back(Play{slot, value, *position, listener != nullptr ? *listener : Vector3D{}});
    return 0;
  }
  void setLisner(Vector3D* l) override { listener = l; }

  int playSE(int slot, int value, bool) override {
    cues.push_back(Cue{slot, value});
    return 0;
  }
};
