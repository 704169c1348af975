#pragma once

#include <cstdint>

#include "engine/graphics/GameFigure.h"

class Figure;
class GraphicsMC;
class Monster;
class Player;
class PositionTransformer;

// The arenas by number, each a folder under "skarnh/field/".
enum eField : int {
  FIELD_MORIOKA = 0,
  FIELD_MITURIN = 1,
  FIELD_SABAKU = 2,
  FIELD_YUKIYAMA = 3,
  FIELD_NUMATI = 4,
  FIELD_KAZAN = 5,
  FIELD_TOUGIJOU = 6,
  FIELD_TOU = 7,
  FIELD_KESSENJOU = 8,
  FIELD_COUNT = 9,  // ids 0 to 8
};

// The hunting arena: the ground model of one of the nine areas (with a second
// animated model in some), the circular bound that keeps the local hunter and
// the monster inside, and a blackout that weapon scripts dim it with. The
// hunt owns it and loads its figures, action tables and textures (figure
// slots 5 and 6, action tables 3 and 4, texture slots 6 to 11) before
// initialize; the hunter and the monster stay the hunt's.
//
// The bound is a circle of 280 about the origin, in single-precision
// trigonometry as written: the hunter is put back on it, the monster slides
// along it (its direction kept in the monster's scratch word, the frames of
// wall contact in its register-27 value). Replays rely on both.
class Field : public GameFigure {
 public:
  static constexpr float kBound = 280.0f;
  static constexpr float kSize = 350.0f;  // the size the minimap reads

  // Zero members, a position transformer and the second figure.
  Field();
  // Deletes the second figure and the transformer.
  ~Field() override;

  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  // The graphics for the arena figure and its second figure.
  void setGraphics(GraphicsMC* graphics) override;
  void setPlayer(Player* player) { m_player = player; }
  void setMonster(Monster* monster) { m_monster = monster; }
  void setType(eField type) { m_eType = type; }
  eField getType() const { return m_eType; }
  // Both figures at the origin with scale 1, and the arena of its type bound
  // from the slots the hunt's loader filled.
  void initialize();
  // The bound for the hunter and the monster, the animations, the blackout.
  void motion() override;
  // The lights, the arena and its second figure.
  void draw() override;
  // The arena's radius (350 once initialised, 0 before); the HUD scales its
  // minimap by it.
  float getSize();
  static float calcDistanceLength(float x1, float z1, float x2, float z2);
  // Dims both lights by speed a frame down to minimum; nothing while a
  // blackout runs. Weapon scripts call it every frame inside their window.
  void anten(float speed, float minimum);
  // Ends the blackout; the intensities keep their values.
  void endAnten();
  Figure* getSecondFigure() const { return m_secondFigure; }
  bool hasSecondFigure() const { return m_bSecondFigure != 0; }
  bool isAnten() const { return m_bAnten != 0; }

  // ---- Fields, in the order the game keeps them ----

  uint8_t m_bAnten = 0;
  float m_fAntenSpeed = 0.0f;
  float m_fAntenMinimum = 0.0f;
  PositionTransformer* m_transformer = nullptr;  // owned
  Player* m_player = nullptr;
  Monster* m_monster = nullptr;
  Figure* m_secondFigure = nullptr;  // owned
  eField m_eType = FIELD_MORIOKA;
  float m_fSize = 0.0f;
  uint8_t m_bSecondFigure = 0;

 private:
  void keepHunterInside();
  void keepMonsterInside();
};
