#pragma once

#include <new>

#include "engine/String.h"

class IFileSystem;

// One numbered table of a drawing context's resources (models, action tables
// or textures): the table and every resource in it are owned. Slot numbers
// come from scripts and data tables as well as from code, so every access is
// checked: a slot outside the table behaves as an empty one.
template <class T>
class SlotTable {
 public:
  SlotTable() {}
  ~SlotTable() { release(); }

  SlotTable(const SlotTable&) = delete;
  SlotTable& operator=(const SlotTable&) = delete;

  // Deletes everything held and the table, then makes count empty slots
  // (none for a count of 0 or less, or when the memory is not there).
  void init(int count) {
    release();
    if (count <= 0) return;
    m_slots = new (std::nothrow) T*[count]();
    if (m_slots != nullptr) m_iCount = count;
  }

  int count() const { return m_iCount; }
  bool contains(int slot) const { return slot >= 0 && slot < m_iCount; }
  T* get(int slot) const { return contains(slot) ? m_slots[slot] : nullptr; }

  // Stores resource, owned from now on; what the slot held before is handed
  // back, not deleted. A resource that no slot can take is deleted at once,
  // since its owner has given it away.
  T* put(int slot, T* resource) {
    if (!contains(slot)) {
      delete resource;
      return nullptr;
    }
    T* before = m_slots[slot];
    m_slots[slot] = resource;
    return before;
  }

  // Deletes what the slot holds and empties it.
  void erase(int slot) {
    if (!contains(slot)) return;
    delete m_slots[slot];
    m_slots[slot] = nullptr;
  }

  // Deletes every resource; the slots stay, empty.
  void eraseAll() {
    for (int slot = 0; slot < m_iCount; ++slot) erase(slot);
  }

  // Deletes every resource and the table.
  void release() {
    eraseAll();
    delete[] m_slots;
    m_slots = nullptr;
    m_iCount = 0;
  }

  // The first slot holding a resource loaded under the name through the file
  // system, or -1.
  int find(const String& name, IFileSystem* fileSystem) const {
    for (int slot = 0; slot < m_iCount; ++slot) {
      if (m_slots[slot] != nullptr && m_slots[slot]->equals(name, fileSystem)) return slot;
    }
    return -1;
  }

 private:
  T** m_slots = nullptr;
  int m_iCount = 0;
};
