#pragma once

#include "monsters/Monster.h"

// The quest monster 10: a monster kind of its own.
class Shellmarshal : public Monster {
 public:
  Shellmarshal();
  ~Shellmarshal() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
