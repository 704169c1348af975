#pragma once

#include "monsters/kinds/Palewyrm.h"

// The quest monster 9: a variant of Palewyrm on its model and its hit and bomb rules.
class PalewyrmAsyu : public Palewyrm {
 public:
  static constexpr int kBattleId = 9;

  PalewyrmAsyu();
  ~PalewyrmAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
