#pragma once

#include "town/ItemPreview.h"

// The turnable hunter wearing one armour on a list screen (the armour change
// and the armour shop): the armour's body model with its texture (a bow
// user's cut when the equipped weapon is a bow), posed by the hunter's own
// action table ("skarnh/pl/m_pl", action 6 at frame 2), at the origin of a
// stage seen from (12, 10, 40) towards (10, 6, 0); at rest turned 40
// degrees. A finger held in (0, 50, 205, 200) turns it by its place across
// (x - 75). No part of the model is switched.
class ArmorPreview : public ItemPreview {
 public:
  static constexpr int kPoseAction = 6;
  static constexpr float kPoseFrame = 2.0f;
  static const char* const kActionTable;
  static const PreviewStage::View kView;
  static const PreviewTurn kTurn;

  ArmorPreview();

  // The hunter in the armour (the figure and the stage made on first use);
  // bowUser takes armour columns 22 and 23 instead of 20 and 21.
  void show(GraphicsMC* graphics, IFileSystem* files, int armorId, bool bowUser);

  // Whether the equipped weapon is a bow (class 7): its user wears the
  // armour's bow cut.
  static bool isBowEquipped();
};
