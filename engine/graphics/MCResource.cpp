/*
 * Reads a file into memory, lets the library loader build its objects and keeps just the first
 * one. The typed overload builds on the plain one and adds a class check.
 */
#include "engine/graphics/MCResource.h"

#include "engine/files/MemIstream.h"
#include "engine/files/WholeFile.h"
#include "platform/mce/mce.h"

void* MCResource::readFile(String name, IFileSystem* fileSystem) {
  int size = 0;
  unsigned char* bytes = readWholeFile(fileSystem, name, &size);
  if (bytes == nullptr) return nullptr;

  mceIstream stream;
  MemIstream_initialize(&stream, bytes, size);
  tagLoaderParam parameters;
  mceLoader_initializeLoaderParam(&parameters);
  int32_t count = 0;
  int32_t error = 0;
  void** objects = mceLoader_load_p(&stream, &count, &parameters, &error);

  void* first = nullptr;
  if (objects != nullptr) {
    // With an error nothing of the file is kept, so nothing is leaked either.
    if (error == 0 && count > 0) first = objects[0];
    // Starts at 1 when the first object is kept, otherwise at 0. Three objects without an error
    // release 1 and 2; with an error all three go.
    for (int32_t i = first != nullptr ? 1 : 0; i < count; ++i) {
      if (objects[i] != nullptr) mceObject3D_unref(objects[i]);
    }
    // The array is an allocation separate from the objects it lists.
    hiFree(objects);
  }
  // The stream reads from these bytes, so they must last until loading is over.
  delete[] bytes;
  return first;
}

void* MCResource::readFile(String name, IFileSystem* fileSystem, int classType) {
  void* object = readFile(name, fileSystem);
  if (object != nullptr && mceObject3D_getClassType(object) != classType) {
    mceObject3D_unref(object);
    return nullptr;
  }
  return object;
}
