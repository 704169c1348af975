#pragma once

#include "engine/String.h"
#include "engine/files/ILocalize.h"

class ResourceFileSystem;

// Owns the file system and keeps the language code, which it hands on to the
// file system. It can hold a text table, one array of texts per language;
// the game's own texts come from the data tables instead, so by default
// there is none.
class Localize : public ILocalize {
 public:
  Localize();
  ~Localize() override;

  Localize(const Localize&) = delete;
  Localize& operator=(const Localize&) = delete;

  // Entry id of the selected language, or of the first language when that
  // entry is empty; the empty text outside the table or without one.
  String getString(int id) override;
  // Keeps the code and passes it to the file system; with a table, selects
  // the last language i whose entry i in the first language's array is the
  // code (the first language when none is).
  void setLanguage(const String& code) override;
  // The file system is a ResourceFileSystem; IFileSystem* is what loaders take.
  IFileSystem* getFileSystem() override;
  ResourceFileSystem* getResourceFileSystem() { return m_fileSystem; }

  // Installs a table of languageCount arrays of textCount texts each (not
  // owned: it must outlive this object or be replaced first). The selection
  // is made again from the current code.
  void setTextTable(String** table, int languageCount, int textCount);
  const String& getLanguageCode() const { return m_sLanguageCode; }
  int getLanguageIndex() const { return m_iLanguageIndex; }

 private:
  ResourceFileSystem* m_fileSystem;
  String** m_table;
  int m_iLanguageCount;
  String m_sLanguageCode;
  int m_iLanguageIndex;
  int m_iTextCount;
};
