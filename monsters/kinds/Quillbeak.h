#pragma once

#include <cstdint>

#include "monsters/Monster.h"

// The quest monster 0: the tutorial's monster: a beaked flier with a weak look and, in the
// tutorial, a retreat once its life runs low.
class Quillbeak : public Monster {
 public:
  static constexpr int kBattleId = 0;

  Quillbeak();
  ~Quillbeak() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;

  uint8_t m_bWeakLookApplied = 0;  // the weak look is on
  uint8_t m_bTutorialRetreatArmed =
      0;  // armed by the tutorial's behaviour table; spent by the retreat

 protected:
  // Action 114, once, in the tutorial: at 20 percent of life or less,
  // between actions, within 65 of the target.
  void tutorialRetreat();
};
