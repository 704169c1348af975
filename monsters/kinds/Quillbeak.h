#pragma once

#include "monsters/Monster.h"

// The quest monster 0: a monster kind of its own.
class Quillbeak : public Monster {
 public:
  Quillbeak();
  ~Quillbeak() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
