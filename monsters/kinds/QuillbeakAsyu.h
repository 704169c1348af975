#pragma once

#include "monsters/kinds/Quillbeak.h"

// The quest monster 5: a variant of Quillbeak, on its model and most of its behaviour.
class QuillbeakAsyu : public Quillbeak {
 public:
  QuillbeakAsyu();
  ~QuillbeakAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
