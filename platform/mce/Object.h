// The base of every library object: class number, user id, reference count,
// children and the registry through which handles from outside are checked
// before use, so that a released or mistyped handle is refused, not followed.
#pragma once

#include <cstdint>
#include <new>
#include <vector>

#include "platform/mce/mce.h"

namespace mce {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int32_t classType() const { return classType_; }
  int32_t userId() const { return userId_; }
  void setUserId(int32_t id) { userId_ = id; }
  uint32_t serial() const { return serial_; }
  int32_t references() const { return references_; }
  // The address the object is known by outside (its handle).
  void* handle() const { return handle_; }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Takes over the caller's reference on child; false (and the reference
  // released) when the child already has a parent or memory runs out.
  bool adoptChild(Object* child);
  // Takes child out and drops the reference this object held on it.
  bool detachChild(Object* child);

  // Depth first, this object first, children in the order they were adopted.
  int32_t find(int32_t classType, int32_t userId, void** array, int32_t capacity) const;

 protected:
  explicit Object(int32_t classType);
  virtual ~Object();
  // Drops every reference the object holds on others besides its children
  // (bindings); called once, just before the children go.
  virtual void releaseBindings() {}

 private:
  template <class T, class... Args>
  friend T* create(Args&&... args);
  friend void retain(Object* object);
  friend int32_t release(Object* object);

  bool enroll(void* handle);
  void collect(int32_t classType, int32_t userId, void** array, int32_t capacity,
               int32_t& found) const;

  int32_t classType_;
  int32_t userId_ = 0;
  uint32_t serial_;
  int32_t references_ = 1;
  void* handle_ = nullptr;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
};

void retain(Object* object);
// Drops one reference; returns the references left (0: the object is gone).
int32_t release(Object* object);

// Makes a registered object with one reference for the caller, or none.
template <class T, class... Args>
T* create(Args&&... args) {
  T* object = new (std::nothrow) T(static_cast<Args&&>(args)...);
  if (object == nullptr) return nullptr;
  if (!object->enroll(static_cast<void*>(object))) {
    delete object;
    return nullptr;
  }
  return object;
}

// The live object known by this handle, or none.
Object* lookup(const void* handle);

// Counts a handle that was not a live object of the kind a call wanted.
void noteInvalidHandle(const char* call);

// The live object of type T behind a handle; a non-null handle that is not one
// is noted as invalid for the call.
template <class T>
T* resolve(const void* handle, const char* call) {
  if (handle == nullptr) return nullptr;
  T* object = dynamic_cast<T*>(lookup(handle));
  if (object == nullptr) noteInvalidHandle(call);
  return object;
}

// Registry statistics for the inspection interface.
int32_t liveObjects(int32_t classType);
uint32_t invalidHandles();
const char* lastInvalidCall();
void resetInvalidHandles();

inline void setOut(int32_t* out, int32_t value) {
  if (out != nullptr) *out = value;
}

}  // namespace mce
