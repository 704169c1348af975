#pragma once

#include "town/ItemPreview.h"

// The turnable model of one weapon on a list screen (the weapon change and
// the weapon shop): the weapon's model alone, with its texture, posed by its
// class's display action at frame 0 (at the class's scale, where it has
// one) with the weapon in hand, standing at (-20, 0, 0) in the stage of the
// screen's camera; at rest tilted 10 degrees about x and turned 14 about y.
// A finger held in (0, 50, 205, 200) tilts it by its height (y - 105) and
// turns it by its place across (x - 101).
class WeaponPreview : public ItemPreview {
 public:
  static const PreviewTurn kTurn;
  // The weapon change's camera, (0, -6, 64) towards (0, -6, 0), and the
  // weapon shop's, (0, -5, 60) towards (0, -5, 0).
  static const PreviewStage::View kChangeView;
  static const PreviewStage::View kShopView;

  explicit WeaponPreview(const PreviewStage::View& view);

  // The weapon's model posed (the figure and the stage made on first use):
  // its model (weapon column 15) and texture (16) and its class's action
  // table are read.
  void show(GraphicsMC* graphics, IFileSystem* files, int weaponId);
};
