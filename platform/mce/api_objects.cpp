// The exported functions every object answers: references, search, ids.
#include "platform/mce/Object.h"

extern "C" {

// Checks a handle and forwards the call to the object behind it. Each function has mce::resolve
// turn the handle into an object, passing its own name along, and returns its failure value when
// none comes back. The object must not be used after mce::release, which may have destroyed it.
int32_t mceObject3D_unref(void* handle) {
  mce::Object* object = mce::resolve<mce::Object>(handle, "mceObject3D_unref");
  if (object == nullptr) return -1;
  return mce::release(object);
}

int32_t mceObject3D_ref(void* handle) {
  mce::Object* object = mce::resolve<mce::Object>(handle, "mceObject3D_ref");
  if (object == nullptr) return -1;
  mce::retain(object);
  // Read after retain, so the count includes the new reference.
  return object->references();
}

int32_t mceObject3D_findObject3D_a(void* handle, int32_t classType, int32_t userId, void** array,
                                   int32_t capacity) {
  mce::Object* object = mce::resolve<mce::Object>(handle, "mceObject3D_findObject3D_a");
  // An array without room is refused here, so find() always gets at least one slot to fill.
  if (object == nullptr || array == nullptr || capacity <= 0) return 0;
  return object->find(classType, userId, array, capacity);
}

void* mceObject3D_findObject3D(void* handle, int32_t classType, int32_t userId) {
  mce::Object* object = mce::resolve<mce::Object>(handle, "mceObject3D_findObject3D");
  if (object == nullptr) return nullptr;
  void* found = nullptr;
  // The array search with room for one; it stops being a match unless exactly one slot was filled.
  return object->find(classType, userId, &found, 1) == 1 ? found : nullptr;
}

int32_t mceObject3D_getUserId(const void* handle) {
  mce::Object* object = mce::resolve<mce::Object>(handle, "mceObject3D_getUserId");
  // A refused handle also gives 0, so this alone does not show whether the handle is live.
  return object != nullptr ? object->userId() : 0;
}

int32_t mceObject3D_getClassType(const void* handle) {
  mce::Object* object = mce::resolve<mce::Object>(handle, "mceObject3D_getClassType");
  // Class numbers start at 1, so 0 can only mean a refused handle.
  return object != nullptr ? object->classType() : 0;
}

}  // extern "C"
