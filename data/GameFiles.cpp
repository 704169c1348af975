/*
 * Finds the running application's file system and uses it to load and save bundles and to read
 * data tables. Each helper looks the file system up anew, frees the reader, writer or buffer it
 * obtained, and reports failure by false or null.
 */
#include "data/GameFiles.h"

#include <new>

#include "engine/app/GameStateManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Bundle.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/IBufferReader.h"
#include "engine/files/IBufferWriter.h"
#include "engine/files/IFileSystem.h"
#include "engine/files/Localize.h"
#include "engine/files/WholeFile.h"

namespace GameFiles {

// Null as long as one link of the chain is not there, so callers must test the result.
IFileSystem* getFileSystem() {
  GameStateManager* states = GameStateManager::instance;
  if (states == nullptr) return nullptr;
  IApplicationManager* application = states->getApplicationManager();
  if (application == nullptr) return nullptr;
  ILocalize* localize = application->getLocalize();
  return localize != nullptr ? localize->getFileSystem() : nullptr;
}

// True means the file was opened and handed to the bundle; on false the bundle is untouched.
bool loadBundle(Bundle* bundle, const char* name) {
  IFileSystem* files = getFileSystem();
  if (files == nullptr) return false;
  IBufferReader* reader = files->createBufferReader(String(name), false);
  if (reader == nullptr) return false;
  bundle->deserialize(reader);
  delete reader;
  return true;
}

bool saveBundle(Bundle* bundle, const char* name) {
  IFileSystem* files = getFileSystem();
  if (bundle == nullptr || files == nullptr) return false;
  IBufferWriter* writer = files->createBufferWriter(String(name));
  if (writer == nullptr) return false;
  bundle->serialize(writer);
  // finish must run before the delete, and its result decides what the caller is told.
  const bool saved = writer->finish();  // the new file takes the old one's place here
  delete writer;
  return saved;
}

ByteDataControl* readTable(const String& name) {
  IFileSystem* files = getFileSystem();
  if (files == nullptr) return nullptr;
  int size = 0;
  unsigned char* bytes = readWholeFile(files, name, &size);
  if (bytes == nullptr) return nullptr;
  // If this allocation fails, the result is null and the bytes are still freed below.
  ByteDataControl* table = new (std::nothrow) ByteDataControl(bytes, size);
  delete[] bytes;
  return table;
}

}  // namespace GameFiles
