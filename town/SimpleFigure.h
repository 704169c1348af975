#pragma once

#include "engine/graphics/GameFigure.h"

// The figure of every 3D preview of the town screens (the equipment
// overview, the weapon and armour change, the weapon and armour shops): a
// game figure that stands still. Its owner gives it a model, an action table,
// a texture, a pose (action index and frame) and the scene's two lights, and
// turns and fades it; its per-frame update does nothing, so the pose stays.
//
// It has no fields and no constructor of its own: everything is the game
// figure's, cleared as a game figure's is.
class SimpleFigure : public GameFigure {
 public:
  ~SimpleFigure() override {}

  // A still pose: nothing moves.
  void motion() override {}
};
