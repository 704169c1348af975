#pragma once

#include "engine/graphics/GameFigure.h"

class GraphicsMC;
class Monster;
class Player;

// The arenas by number.
enum eField : int {
  FIELD_COUNT = 9,  // ids 0 to 8
};

// The hunting arena: the ground model of one of the nine areas (with a second
// animated model in some), the circular bound that keeps the local hunter and
// the monster inside, and a blackout that weapon scripts dim it with. The
// hunt owns it; the hunter and the monster stay the hunt's.
class Field : public GameFigure {
 public:
  Field();
  ~Field() override;

  // The graphics for the arena figure and its second figure.
  void setGraphics(GraphicsMC* graphics) override;
  void setPlayer(Player* player);
  void setMonster(Monster* monster);
  void setType(eField type);
  // Both figures at the origin with scale 1, and the arena of its type built
  // from the slots the hunt's loader filled.
  void initialize();
  void motion() override;
  void draw() override;
  // The arena's radius (350 once initialised); the HUD scales its minimap by it.
  float getSize();
};
