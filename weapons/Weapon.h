#pragma once

#include "engine/graphics/GameFigure.h"

// A hunter's weapon: a figure that follows its owner and holds the hunter's
// fighting logic (gestures, weapon scripts, hits, sharpness and the replay
// record). Each Player owns one, made as one of the seven kinds; the base
// is never made by itself.
class Weapon : public GameFigure {
 public:
  // The kind of blow a hit carries (set per weapon kind).
  enum eElement : int {
    ELEMENT_CUT = 0,
    ELEMENT_IMPACT = 1,
    ELEMENT_FIXED = 2,
    ELEMENT_SHOT = 3,
    ELEMENT_CUT_OR_IMPACT = 4,
    ELEMENT_FIXED_75 = 5,
  };
  // The elemental attribute of a weapon or an effect: none, the five
  // elements, poison and paralysis.
  enum eElement2 : int {
    ELEMENT2_NONE = 0,
    ELEMENT2_FIRE = 1,
    ELEMENT2_WATER = 2,
    ELEMENT2_THUNDER = 3,
    ELEMENT2_ICE = 4,
    ELEMENT2_DRAGON = 5,
    ELEMENT2_POISON = 6,
    ELEMENT2_PARALYSIS = 7,
  };

  Weapon();
  ~Weapon() override;

  void motion() override;

  // Writes the recording of the hunt just ended, with the hunt's seed, to
  // "Replay.bbf"; nothing when the file cannot be made.
  void saveReplayData(int seed);
  // Reads the replay slot PlayerDataManager::m_iReplayDataIndex into the
  // input arrays (a missing entry or file keeps them) and rewinds playback.
  void loadReplayData();

  // One hit attempt of an open hit row of the weapon script: the bone's
  // sphere handed to the monster. 1 when the monster took it.
  int hit(int row, int bone, int power, int hitStopFrames, float radius, bool flash, int hitNumber,
          float extra, bool lastFrame, float height);
  // Row i (0 to 29) has landed in this swing.
  void setHitParam(int i, bool landed);
  bool isHitParam(int i);
  void setHit(bool hit);
};
