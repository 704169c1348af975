#pragma once

#include "engine/graphics/IFileResource.h"

// The base of the resources the 3D engine library loads from files: models,
// action tables and texture tables. readFile is the one road by which a file
// reaches the library's loader.
class MCResource : public IFileResource {
 public:
  // Reads the file whole through the file system (a resource, unscrambled on
  // the way in) and hands it to the library's loader through an in-memory
  // stream. Returns the first object the file holds, with the caller's
  // reference, or none when the file is missing, the loader fails or reports
  // an error, or the first object is none. Every further object is released.
  static void* readFile(String name, IFileSystem* fileSystem);
  // The same, and none unless the first object is of the class
  // (MCE_CLASS_*): a file holding something else is released, not handed on
  // to calls that expect another kind of object.
  static void* readFile(String name, IFileSystem* fileSystem, int classType);

 protected:
  MCResource() {}
};
