#pragma once

#include "monsters/kinds/Quillbeak.h"

// The quest monster 5: a variant of Quillbeak with flash holds of its own and no tutorial retreat.
class QuillbeakAsyu : public Quillbeak {
 public:
  static constexpr int kBattleId = 5;

  QuillbeakAsyu();
  ~QuillbeakAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int flashDamage(Vector3D* position, float radius) override;
  void otherChance(int script) override;
};
