// Quillbeak, the quest monster 0.
#include "monsters/kinds/Quillbeak.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"

using namespace monster_kinds;

namespace {

// Runs a kind on the shared set-up and frame pattern, and adds a single retreat. Set-up arms the
// retreat, motion tests it once a frame, and queueing the action disarms it.
constexpr float kRetreatLife = 20.0f;  // percent
constexpr float kRetreatReach = 65.0f;
constexpr int kActionRetreat = 114;

}  // namespace

Quillbeak::Quillbeak() {}

Quillbeak::~Quillbeak() {}

void Quillbeak::draw() { drawPattern(this, frameRules(kBattleId)); }

void Quillbeak::motion() {
  Monster::motion();
  tutorialRetreat();
  // The flag's address is passed so that the pattern can keep the weak look's state between
  // frames.
  runPattern(this, frameRules(kBattleId), &m_bWeakLookApplied);
}

void Quillbeak::initialize() {
  // The light colour is the construction's white again.
  m_iLightColorR = m_iLightColorG = m_iLightColorB = 255;
  // initializeKind returns true only when the tutorial's behaviour table was chosen.
  m_bTutorialRetreatArmed = initializeKind(this, kBattleId) ? 1 : 0;
  m_bWeakLookApplied = 0;
}

void Quillbeak::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Quillbeak::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

void Quillbeak::tutorialRetreat() {
  if (!m_bTutorialRetreatArmed || !m_bActionEnd || getPerHp() > kRetreatLife) return;
  // With no target, or one too far off, the retreat stays armed and is tried again next frame.
  if (m_targetPosition == nullptr || getPosition()->getLength(m_targetPosition) > kRetreatReach) {
    return;
  }
  changeNextAction(kActionRetreat);
  m_bTutorialRetreatArmed = 0;
}
