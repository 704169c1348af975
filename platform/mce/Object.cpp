/*
 * Keeps trees of reference-counted objects and one table from handle to live object. An object
 * enters the table through enroll and leaves it in its destructor, which release reaches when the
 * count falls to zero. A parent holds one reference on each child, so its end releases the
 * subtree, while a child retained elsewhere lives on without a parent.
 */
#include "platform/mce/Object.h"

#include <unordered_map>

namespace mce {
namespace {

struct Registry {
  std::unordered_map<const void*, Object*> objects;
  int32_t liveByClass[MCE_CLASS_COUNT] = {};
  uint32_t nextSerial = 1;
  uint32_t invalidHandles = 0;
  const char* lastInvalidCall = "";
};

Registry& registry() {
  static Registry* instance =
      new Registry();  // never destroyed: objects may outlive static teardown
  return *instance;
}

// Class numbers outside the range share slot 0. Enrolling and destroying both come through here,
// so each increment meets its decrement.
int32_t classSlot(int32_t classType) {
  return classType >= 0 && classType < MCE_CLASS_COUNT ? classType : 0;
}

}  // namespace

// Serials start at 1 and tell apart objects that were given the same address one after the other.
Object::Object(int32_t classType) : classType_(classType), serial_(registry().nextSerial++) {}

Object::~Object() {
  Registry& r = registry();
  // An object that was never enrolled has no table entry or count to undo.
  if (handle_ != nullptr) {
    r.objects.erase(handle_);
    --r.liveByClass[classSlot(classType_)];
  }
}

bool Object::enroll(void* handle) {
  Registry& r = registry();
  handle_ = handle;
  r.objects[handle] = this;
  ++r.liveByClass[classSlot(classType_)];
  return true;
}

bool Object::adoptChild(Object* child) {
  if (child == nullptr) return false;
  // The caller's reference is used up even on refusal, so the caller must not release it again.
  if (child->parent_ != nullptr || child == this) {
    release(child);
    return false;
  }
  children_.push_back(child);
  child->parent_ = this;
  return true;
}

bool Object::detachChild(Object* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (*it == child) {
      // Unlinked before the release, which may delete the child.
      children_.erase(it);
      child->parent_ = nullptr;
      release(child);
      return true;
    }
  }
  return false;
}

int32_t Object::find(int32_t classType, int32_t userId, void** array, int32_t capacity) const {
  int32_t found = 0;
  collect(classType, userId, array, capacity, found);
  return found;
}

void Object::collect(int32_t classType, int32_t userId, void** array, int32_t capacity,
                     int32_t& found) const {
  // Matches beyond capacity are not counted, even when array is null.
  if (found >= capacity) return;
  if (classType_ == classType && (userId == MCE_ANY_USER_ID || userId == userId_)) {
    if (array != nullptr) array[found] = handle_;
    ++found;
  }
  for (const Object* child : children_) {
    if (found >= capacity) return;
    child->collect(classType, userId, array, capacity, found);
  }
}

void retain(Object* object) {
  if (object != nullptr) ++object->references_;
}

int32_t release(Object* object) {
  if (object == nullptr) return 0;
  if (--object->references_ > 0) return object->references_;
  object->releaseBindings();
  // The newest child goes first, the reverse of how the parent was built.
  while (!object->children_.empty()) {
    Object* child = object->children_.back();
    object->children_.pop_back();
    // A child that survives must not keep pointing at the parent about to be deleted.
    child->parent_ = nullptr;
    release(child);
  }
  delete object;
  return 0;
}

Object* lookup(const void* handle) {
  if (handle == nullptr) return nullptr;
  Registry& r = registry();
  // The handle serves only as a key and is never followed, so a stale address can be asked about.
  auto it = r.objects.find(handle);
  return it == r.objects.end() ? nullptr : it->second;
}

void noteInvalidHandle(const char* call) {
  Registry& r = registry();
  ++r.invalidHandles;
  // Keeps the pointer, not a copy, so the text must stay alive, as a string literal does.
  r.lastInvalidCall = call;
}

int32_t liveObjects(int32_t classType) {
  Registry& r = registry();
  if (classType < 0) return static_cast<int32_t>(r.objects.size());
  if (classType >= MCE_CLASS_COUNT) return 0;
  return r.liveByClass[classType];
}

uint32_t invalidHandles() { return registry().invalidHandles; }
const char* lastInvalidCall() { return registry().lastInvalidCall; }
void resetInvalidHandles() {
  registry().invalidHandles = 0;
  registry().lastInvalidCall = "";
}

}  // namespace mce
