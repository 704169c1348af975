#pragma once

#include <cstdint>

#include "engine/String.h"
#include "hunt/Script.h"

class Monster;
class Player;

// One script-driven effect of the hunt's pool: a frame-script figure that
// the pool hands out, runs and draws, and takes back once it is hidden.
class Effect : public Script {
 public:
  Effect();
  ~Effect() override;

  void motion() override;

  // Once made by the pool: the frame script "skarnh/script/effect/" + name.
  void setScriptProcess(String name);
  // The script's speed percentage.
  void setScriptSpeed(int percent);
  void setLoop(bool loop);
  // Starts the effect's own script 37 with the owner's heading.
  void initialize();
  void setMonster(Monster* monster);
  void setBillBoard(bool billboard);
  // Drawn in the front pass, after the depth clear.
  void setFront(bool front);
  // The colour of the whole-screen flash that ends a camera flash.
  void setAttackFlashColor(int r, int g, int b);

  // Written directly by the code that makes the effect.
  Player* m_player = nullptr;  // the hunter its attacks are tested against first
  int32_t m_iTargetBone = 0;   // bone of figure B the effect aims at; negative: its position
  uint8_t m_bAttached = 0;     // follows bone m_iAttachBone of its parent script
  int32_t m_iAttachBone = -1;
  uint8_t m_bCameraFlash = 0;    // placed in front of the camera while drawn
  int32_t m_iFlashPosition = 0;  // 0 before the eye, 1 and 2 beside it
  int32_t m_iFlashSide = -1;     // the same every frame, ending in a flash; -1 off
};
