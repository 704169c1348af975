/*
 * Keeps the language code and looks up texts in an optional borrowed table. setLanguage() turns
 * the code into m_iLanguageIndex, the row getString() tries first.
 */
#include "engine/files/Localize.h"

#include "engine/files/ResourceFileSystem.h"

#include <new>

Localize::Localize()
    : m_fileSystem(new (std::nothrow) ResourceFileSystem()),
      m_table(nullptr),
      m_iLanguageCount(0),
      m_iLanguageIndex(0),
      m_iTextCount(0) {}

Localize::~Localize() { delete m_fileSystem; }

IFileSystem* Localize::getFileSystem() { return m_fileSystem; }

void Localize::setLanguage(const String& code) {
  m_sLanguageCode = code;
  if (m_fileSystem != nullptr) m_fileSystem->setLocalize(code);
  if (m_table == nullptr) return;
  m_iLanguageIndex = 0;
  // The codes are the first entries of row 0, so the search is bounded by the row length too: 5
  // languages with 3 texts compare only 3 entries.
  const int candidates = m_iLanguageCount < m_iTextCount ? m_iLanguageCount : m_iTextCount;
  for (int i = 0; i < candidates; ++i) {
    if (m_table[0][i] == code) m_iLanguageIndex = i;
  }
}

String Localize::getString(int id) {
  if (m_table == nullptr || id < 0 || id >= m_iTextCount) return String();
  const String& own = m_table[m_iLanguageIndex][id];
  if (own.length() > 0) return own;
  return m_table[0][id];
}

void Localize::setTextTable(String** table, int languageCount, int textCount) {
  const bool usable = table != nullptr && languageCount > 0 && textCount > 0;
  m_table = usable ? table : nullptr;
  m_iLanguageCount = usable ? languageCount : 0;
  m_iTextCount = usable ? textCount : 0;
  m_iLanguageIndex = 0;
  // The code may have been set before there was a table, so the row is chosen again here.
  if (m_table != nullptr) setLanguage(m_sLanguageCode);
}
