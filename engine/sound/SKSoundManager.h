#pragma once

#include "engine/String.h"
#include "engine/graphics/Vector3D.h"
#include "engine/sound/eSoundIndex.h"

class ISoundManager;

// The hunt's layer over the sound service: one per hunt, it routes a cue to
// music (cues up to 28) or to an effect (29 and above). Every operation does
// nothing until it has been given a sound manager.
class SKSoundManager {
 public:
  SKSoundManager() = default;

  void setManager(ISoundManager* manager);
  // Loads a wave sound (readSoundAif: an AIFF sound) into a cue through the
  // localisation's file system.
  void readSound(int cue, String name);
  void readSoundAif(int cue, String name);
  // Music cues: playBGM(cue, flag); effect cues: playSE(cue, value, flag).
  void play(int cue, bool flag, int value);
  // Music cues only.
  void push(int cue, bool flag);
  // Effect cues only: the listener, then a positioned play.
  void playSE(int cue, int value, Vector3D* position, Vector3D* listener);
  void stopBGM();
  void pause();
  void resume();
  void release(int cue);

 private:
  ISoundManager* m_manager = nullptr;  // not owned
};
