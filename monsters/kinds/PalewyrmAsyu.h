#pragma once

#include "monsters/kinds/Palewyrm.h"

// The quest monster 9: a variant of Palewyrm, on its model and most of its behaviour.
class PalewyrmAsyu : public Palewyrm {
 public:
  PalewyrmAsyu();
  ~PalewyrmAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
