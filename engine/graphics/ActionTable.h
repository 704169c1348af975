#pragma once

#include <vector>

#include "engine/graphics/IFileResource.h"

class MCActionTable;

// The animations of one model, loaded from a numbered series of files: the
// name followed by "_00.mca", "_01.mca" and so on, up to the first number
// whose file is missing or fails to load. The position in the series is the
// action number a figure selects.
class ActionTable : public IFileResource {
 public:
  // The series of the name, or none when not even file 00 loads.
  static ActionTable* createInstance(String name, IFileSystem* fileSystem);
  // Deletes every animation of the series.
  ~ActionTable() override;

  int getCount() const { return static_cast<int>(m_actions.size()); }
  // The animation with the number, or none outside the series.
  MCActionTable* getActionTable(int index) const;

 private:
  ActionTable() {}

  std::vector<MCActionTable*> m_actions;
};
