/*
 * Stores the name and file system of a loaded resource and matches other resources against the
 * pair.
 */
#include "engine/graphics/IFileResource.h"

IFileResource::IFileResource() {}

IFileResource::~IFileResource() {}

void IFileResource::setFileInfo(String name, IFileSystem* fileSystem) {
  m_sFileName = name;
  m_fileSystem = fileSystem;
}

String IFileResource::getFileName() { return m_sFileName; }

IFileSystem* IFileResource::getFileSystem() { return m_fileSystem; }

bool IFileResource::equals(IFileResource* other) {
  // A missing resource matches nothing; otherwise the other one's getters supply the pair to
  // compare.
  return other != nullptr && equals(other->getFileName(), other->getFileSystem());
}

bool IFileResource::equals(String name, IFileSystem* fileSystem) {
  return fileSystem == m_fileSystem && name == m_sFileName;
}
