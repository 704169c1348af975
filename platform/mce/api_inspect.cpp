// The exported test-only inspection interface.
#include "platform/mce/ActionTable.h"
#include "platform/mce/Appearance.h"
#include "platform/mce/Figure.h"
#include "platform/mce/LoaderKnobs.h"
#include "platform/mce/Observers.h"
#include "platform/mce/Record.h"
#include "platform/mce/Stereo.h"
#include "platform/mce/Texture.h"
#include "platform/mce/TransformTree.h"

namespace {

// Lets tests read and steer the library from outside. Functions that take a handle look it up
// through live() and, where one kind is needed, narrow it with a dynamic_cast, so a dead handle
// and one of the wrong kind both end as null and get a fixed answer such as 0, -1, null or
// MCE_ERR_ARGUMENT. The rest read or set shared singletons: the call record, the stereo answers,
// the loader knobs and the observers. What a test sets there stays in force for later calls, so a
// test should reset what it changed.
mce::Object* live(const void* handle) { return mce::lookup(handle); }

tagFigure* figureOf(const void* handle) { return dynamic_cast<tagFigure*>(live(handle)); }

}  // namespace

extern "C" {

int32_t mceTest_recordCount(void) { return mce::Record::instance().count(); }

// The result points into the record's own entry, not at a copy, so read it before the record is
// reset or grows.
const mceTestRecord* mceTest_record(int32_t index) {
  const mce::RecordEntry* entry = mce::Record::instance().at(index);
  return entry != nullptr ? &entry->pub : nullptr;
}

void mceTest_resetRecord(void) { mce::Record::instance().reset(); }
void mceTest_setRecordLimit(int32_t entries) { mce::Record::instance().setLimit(entries); }
uint32_t mceTest_recordDropped(void) { return mce::Record::instance().dropped(); }

int32_t mceTest_countRecords(int32_t kind) {
  const mce::Record& record = mce::Record::instance();
  int32_t n = 0;
  // The entry is used without a null check, which relies on at() having an entry for every index
  // below count().
  for (int32_t i = 0; i < record.count(); ++i) n += record.at(i)->pub.kind == kind ? 1 : 0;
  return n;
}

int32_t mceTest_liveObjects(int32_t classType) { return mce::liveObjects(classType); }

// -1 marks a handle that is not live, which no real count can be.
int32_t mceTest_refCount(const void* object) {
  mce::Object* o = live(object);
  return o != nullptr ? o->references() : -1;
}

uint32_t mceTest_serial(const void* object) {
  mce::Object* o = live(object);
  return o != nullptr ? o->serial() : 0;
}

// Null means either an object without a parent or a handle that is not live; mceTest_refCount
// tells the two apart.
void* mceTest_parent(const void* object) {
  mce::Object* o = live(object);
  return o != nullptr && o->parent() != nullptr ? o->parent()->handle() : nullptr;
}

int32_t mceTest_childCount(const void* object) {
  mce::Object* o = live(object);
  return o != nullptr ? static_cast<int32_t>(o->children().size()) : 0;
}

void* mceTest_child(const void* object, int32_t index) {
  mce::Object* o = live(object);
  // With three children, indices 0 to 2 pass and 3 gives null. The sign is tested before the cast
  // to size_t.
  if (o == nullptr || index < 0 || static_cast<size_t>(index) >= o->children().size())
    return nullptr;
  return o->children()[static_cast<size_t>(index)]->handle();
}

uint32_t mceTest_invalidHandles(void) { return mce::invalidHandles(); }
const char* mceTest_lastInvalidCall(void) { return mce::lastInvalidCall(); }
void mceTest_resetInvalidHandles(void) { mce::resetInvalidHandles(); }

int32_t mceTest_appearanceState(const void* appearance, mceTestAppearanceState* state) {
  tagAppearance* a = dynamic_cast<tagAppearance*>(live(appearance));
  if (a == nullptr || state == nullptr) return MCE_ERR_ARGUMENT;
  a->snapshot(state);
  return MCE_OK;
}

// The text belongs to the figure's own string, so it must not be kept past the figure's life or a
// change of its name.
const char* mceTest_figureName(const void* model) {
  tagFigure* f = figureOf(model);
  return f != nullptr ? f->name.c_str() : nullptr;
}

int32_t mceTest_boneCount(const void* model) {
  tagFigure* f = figureOf(model);
  return f != nullptr && f->tree != nullptr ? f->tree->boneCount() : 0;
}

int32_t mceTest_boneParent(const void* model, int32_t bone) {
  tagFigure* f = figureOf(model);
  // -2 is kept for a refused model or bone number; any other result is the parent number just as
  // the bone stores it.
  if (f == nullptr || f->tree == nullptr || bone < 0 || bone >= f->tree->boneCount()) return -2;
  return f->tree->bone(bone)->parent;
}

int32_t mceTest_boneTransform(const void* model, int32_t bone, tagTransform* out) {
  tagFigure* f = figureOf(model);
  if (f == nullptr || f->tree == nullptr || out == nullptr || bone < 0 ||
      bone >= f->tree->boneCount()) {
    return MCE_ERR_ARGUMENT;
  }
  // Copies the matrix already held in the tree. Nothing is posed here, so the result is as recent
  // as the last write to world.
  for (int i = 0; i < 16; ++i) out->m[i] = f->tree->world[static_cast<size_t>(bone)].m[i];
  // The flags are set without looking at the matrix: not known to be the identity, and both other
  // parts may differ from it.
  out->flags[0] = 0, out->flags[1] = 1, out->flags[2] = 1;
  return MCE_OK;
}

const void* mceTest_boundAction(const void* model) {
  tagFigure* f = figureOf(model);
  return f != nullptr && f->action != nullptr ? f->action->handle() : nullptr;
}

int32_t mceTest_boundTextureCount(const void* model) {
  tagFigure* f = figureOf(model);
  return f != nullptr ? static_cast<int32_t>(f->textures.size()) : 0;
}

const void* mceTest_boundTexture(const void* model, int32_t index) {
  tagFigure* f = figureOf(model);
  // A null entry inside the list and an index past its end both give null;
  // mceTest_boundTextureCount shows which it was.
  if (f == nullptr || index < 0 || static_cast<size_t>(index) >= f->textures.size()) return nullptr;
  const tagTextureTable* table = f->textures[static_cast<size_t>(index)];
  return table != nullptr ? table->handle() : nullptr;
}

uint32_t mceTest_texel(const void* texture, int32_t x, int32_t y) {
  tagTexture* t = dynamic_cast<tagTexture*>(live(texture));
  // The limits are the stored size, not the size that mceTexture_getLevelSize reports. 0 is also a
  // possible texel, so it does not prove a refusal.
  if (t == nullptr || x < 0 || y < 0 || x >= t->storedWidth || y >= t->storedHeight) return 0;
  return t->texel(x, y);
}

int32_t mceTest_storedSize(const void* texture, int32_t* width, int32_t* height) {
  tagTexture* t = dynamic_cast<tagTexture*>(live(texture));
  // Both outputs are written on failure too, as 0, so a caller never reads stale sizes.
  if (width != nullptr) *width = t != nullptr ? t->storedWidth : 0;
  if (height != nullptr) *height = t != nullptr ? t->storedHeight : 0;
  return t != nullptr ? MCE_OK : MCE_ERR_ARGUMENT;
}

// Changes only what the two probe functions return; the call counters in state keep running.
void mceTest_setStereoAnswers(uint8_t hardEnable, int32_t info) {
  mce::Stereo::instance().hardEnable = hardEnable;
  mce::Stereo::instance().info = info;
}

void mceTest_stereoState(mceTestStereoState* state) {
  if (state != nullptr) *state = mce::Stereo::instance().state;
}

// Assigning a fresh object puts back the answers, the counters and the remembered scratch pointer
// together.
void mceTest_resetStereo(void) { mce::Stereo::instance() = mce::Stereo{}; }

// loadArray calls nextFailure once per load, so this takes effect from the next load on. The call
// count and last error are left alone.
void mceTest_setLoaderFailure(int32_t mode, int32_t loads) {
  mce::LoaderKnobs& knobs = mce::LoaderKnobs::instance();
  knobs.mode = mode;
  knobs.remaining = loads;
}

// Both observers share the one user pointer, and each call replaces all three values.
void mceTest_setObservers(mceTestRectObserver rect, mceTestLoadObserver load, void* user) {
  mce::Observers& observers = mce::Observers::instance();
  observers.rect = rect;
  observers.load = load;
  observers.user = user;
}

// Counts every load attempted, including staged failures and those refused for a null stream.
int32_t mceTest_loadCalls(void) { return mce::LoaderKnobs::instance().calls; }
// Each load overwrites this, a successful one with MCE_OK.
int32_t mceTest_lastLoadError(void) { return mce::LoaderKnobs::instance().lastError; }

}  // extern "C"
