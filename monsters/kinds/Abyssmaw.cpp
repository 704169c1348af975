// Abyssmaw, the quest monster 23.
#include "monsters/kinds/Abyssmaw.h"

#include "hunt/Effect.h"
#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

namespace {

// Runs the monster through the shared kind helpers and the base class, adding its own flash answer
// and a last step in each motion. That step follows the base motion and the pattern, so it works
// on the stun effect and the positions they leave behind.
constexpr float kStarsRaise = 15.0f;
constexpr float kStarsScale = 12.0f;

}  // namespace

Abyssmaw::Abyssmaw() {}

Abyssmaw::~Abyssmaw() {}

void Abyssmaw::draw() { drawPattern(this, frameRules(kBattleId)); }

void Abyssmaw::motion() {
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
  raiseStarsAndPushOut();
}

void Abyssmaw::initialize() { initializeKind(this, kBattleId); }

void Abyssmaw::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Abyssmaw::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Abyssmaw::flashDamage(Vector3D* position, float radius) {
  return flash(this, kAbyssmawFlash, position, radius);
}

void Abyssmaw::raiseStarsAndPushOut() {
  if (m_stunEffect != nullptr && m_stunEffect->isVisible()) {
    // The raise is added to the effect's present height, so the position must be set afresh before
    // each call, as updateStars does; otherwise the stars would climb by 15 every frame.
    m_stunEffect->setPosition(m_stunEffect->getPositionX(),
                              m_stunEffect->getPositionY() + kStarsRaise,
                              m_stunEffect->getPositionZ());
    m_stunEffect->setScale(kStarsScale);
  }
  if (getTimerSlot(18) <= 0) checkSphereMerikomi();
}
