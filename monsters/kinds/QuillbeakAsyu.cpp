// QuillbeakAsyu, the quest monster 5.
#include "monsters/kinds/QuillbeakAsyu.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// A variant that reuses Quillbeak's drawing and frame step, with its own catalogue row and its own
// rows for flashes and replayed scripts.
QuillbeakAsyu::QuillbeakAsyu() {}

QuillbeakAsyu::~QuillbeakAsyu() {}

void QuillbeakAsyu::draw() { Quillbeak::draw(); }

// Inside Quillbeak::motion, kBattleId is Quillbeak's 0 and not 5, so the frame rules are those of
// id 0; draw behaves alike.
void QuillbeakAsyu::motion() { Quillbeak::motion(); }

void QuillbeakAsyu::initialize() {
  // Never the tutorial's behaviour table: the retreat stays disarmed.
  initializeKind(this, kBattleId);
}

void QuillbeakAsyu::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void QuillbeakAsyu::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int QuillbeakAsyu::flashDamage(Vector3D* position, float radius) {
  return flash(this, kQuillbeakAsyuFlash, position, radius);
}

void QuillbeakAsyu::otherChance(int script) { replay(this, kQuillbeakAsyuReplay, script); }
