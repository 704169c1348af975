#pragma once

#include "engine/String.h"

class IFileSystem;

// The localisation service: the language in use, its texts, and the file
// system through which every file of the system is opened.
class ILocalize {
 public:
  virtual ~ILocalize() {}
  virtual String getString(int id) = 0;
  virtual void setLanguage(const String& code) = 0;
  virtual IFileSystem* getFileSystem() = 0;
};
