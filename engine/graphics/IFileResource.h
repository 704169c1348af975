#pragma once

#include "engine/String.h"

class IFileSystem;

// A resource loaded from a file: it remembers the full name it was loaded
// under and the file system it came through, so that a drawing context can
// find a resource it already holds.
class IFileResource {
 public:
  virtual void setFileInfo(String name, IFileSystem* fileSystem);
  virtual ~IFileResource();

  IFileResource(const IFileResource&) = delete;
  IFileResource& operator=(const IFileResource&) = delete;

  virtual String getFileName();
  virtual IFileSystem* getFileSystem();
  // Equal when the names are equal byte for byte and the file systems are
  // the same object.
  virtual bool equals(IFileResource* other);
  virtual bool equals(String name, IFileSystem* fileSystem);

 protected:
  IFileResource();

 private:
  String m_sFileName;
  IFileSystem* m_fileSystem = nullptr;
};
