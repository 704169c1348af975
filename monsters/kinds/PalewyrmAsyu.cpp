// PalewyrmAsyu, the quest monster 9.
#include "monsters/kinds/PalewyrmAsyu.h"

#include "monsters/kinds/KindCatalogue.h"

using namespace monster_kinds;

// A variant that borrows Palewyrm's drawing and frame step but sets itself up from its own
// catalogue row.
PalewyrmAsyu::PalewyrmAsyu() {}

PalewyrmAsyu::~PalewyrmAsyu() {}

void PalewyrmAsyu::draw() { Palewyrm::draw(); }

void PalewyrmAsyu::motion() { Palewyrm::motion(); }

// Calling Palewyrm::initialize instead would load the base kind's row.
void PalewyrmAsyu::initialize() { initializeKind(this, kBattleId); }

void PalewyrmAsyu::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void PalewyrmAsyu::initializeSoundList() { initializeKindSoundList(this, kBattleId); }
