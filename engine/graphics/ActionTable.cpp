/*
 * Builds a table of animations by loading numbered files until one fails, then serves them by
 * position. The table owns what it loaded.
 */
#include "engine/graphics/ActionTable.h"

#include <new>

#include "engine/graphics/MCActionTable.h"

ActionTable* ActionTable::createInstance(String name, IFileSystem* fileSystem) {
  ActionTable* table = new (std::nothrow) ActionTable();
  if (table == nullptr) return nullptr;
  table->setFileInfo(name, fileSystem);
  // A gap ends the series: with files 00, 01 and 03 present, the count is 2 and 03 is not tried.
  for (int i = 0;; ++i) {
    MCActionTable* action =
        MCActionTable::createInstance(name + String::getFormatString("_%02d.mca", i), fileSystem);
    if (action == nullptr) break;
    table->m_actions.push_back(action);
  }
  if (table->m_actions.empty()) {
    delete table;
    return nullptr;
  }
  return table;
}

ActionTable::~ActionTable() {
  for (MCActionTable* action : m_actions) delete action;
}

MCActionTable* ActionTable::getActionTable(int index) const {
  if (index < 0 || index >= getCount()) return nullptr;
  return m_actions[static_cast<size_t>(index)];
}
