// SorvexoKisyo, the quest monster 25.
#include "monsters/kinds/SorvexoKisyo.h"

#include "monsters/kinds/KindCatalogue.h"

using namespace monster_kinds;

// Differs from Sorvexo only in the id that picks its set-up, effects and sounds; frame rules stay
// those of 15, and bombs and the body circle are inherited.
SorvexoKisyo::SorvexoKisyo() {}

SorvexoKisyo::~SorvexoKisyo() {}

void SorvexoKisyo::draw() { Sorvexo::draw(); }

void SorvexoKisyo::motion() { Sorvexo::motion(); }

void SorvexoKisyo::initialize() { initializeKind(this, kBattleId); }

void SorvexoKisyo::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void SorvexoKisyo::initializeSoundList() { initializeKindSoundList(this, kBattleId); }
