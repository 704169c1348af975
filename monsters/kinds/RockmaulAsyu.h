#pragma once

#include "monsters/kinds/Rockmaul.h"

// The quest monster 20: a variant of Rockmaul, on its model and most of its behaviour.
class RockmaulAsyu : public Rockmaul {
 public:
  RockmaulAsyu();
  ~RockmaulAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
