#pragma once

#include <cstdint>

#include "engine/graphics/GameFigure.h"

class EffectManager;
class Random;
class SKActionUI;
class SKCamera;
class SKSoundManager;
struct Vector3D;

// The frame-script interpreter that the monster and every effect are built
// on: a figure that runs one script of command rows a frame from a table of
// scripts. The hunt starts the action a monster has queued with setScript
// and hands each script figure the hunt's services; the interpreter's own
// state belongs to its implementation.
class Script : public GameFigure {
 public:
  Script();
  ~Script() override;

  // The subclass's per-frame operation.
  void motion() override = 0;
  virtual void kyuchaku();
  virtual void setData(Vector3D* target, float value, float angle);

  // Starts script id at the current call level, clearing the motion state
  // first when asked. Every start draws one number from the hunt's random
  // generator, so replays rely on the hunt calling it exactly where it does.
  void setScript(int id, bool clearFirst);
  // The effect pool the script's effects come from (not owned).
  void setEffectManager(EffectManager* effectManager);

  // Services the owner gives (none owned).
  Random* m_random = nullptr;
  SKSoundManager* m_soundManager = nullptr;
  SKCamera* m_camera = nullptr;
  EffectManager* m_effectManager = nullptr;
  // The slot-30 flag: set by the script's own command 12 while the fight is
  // on; the hunt's clock, the HUD and the hunters read it.
  uint8_t m_bSlot30Flag = 0;
  // The hunt's HUD, shown captions and messages by scripts and effects.
  SKActionUI* m_actionUI = nullptr;
};
