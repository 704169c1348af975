#pragma once

#include "engine/graphics/MCResource.h"
#include "platform/mce/mce.h"

// One animation loaded from one ".mca" file (the library action table, owned).
class MCActionTable : public MCResource {
 public:
  // A new animation from the file, or none.
  static MCActionTable* createInstance(String name, IFileSystem* fileSystem);
  ~MCActionTable() override;

  tagActionTable* getActionTable() const { return m_table; }
  // The last frame of the animation.
  float getMaxFrame();

 private:
  explicit MCActionTable(tagActionTable* table) : m_table(table) {}

  tagActionTable* m_table;
};
