/*
 * Loads a library action table from a file and owns it until destruction.
 */
#include "engine/graphics/MCActionTable.h"

#include <new>

MCActionTable* MCActionTable::createInstance(String name, IFileSystem* fileSystem) {
  void* table = readFile(name, fileSystem, MCE_CLASS_ACTION_TABLE);
  if (table == nullptr) return nullptr;
  MCActionTable* action = new (std::nothrow) MCActionTable(static_cast<tagActionTable*>(table));
  if (action == nullptr) {
    // Without a wrapper nothing else would release the table.
    mceObject3D_unref(table);
    return nullptr;
  }
  // Recorded so that the animation can later be matched by name and file system.
  action->setFileInfo(name, fileSystem);
  return action;
}

MCActionTable::~MCActionTable() {
  if (m_table != nullptr) mceObject3D_unref(m_table);
}

float MCActionTable::getMaxFrame() { return mceActionTable_getMaxFrame(m_table); }
