#include "engine/files/ResourceFileSystem.h"

#include "engine/files/FileBufferReader.h"
#include "engine/files/FileBufferWriter.h"
#include "engine/files/ResourceFolder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/stat.h>

#ifndef SK_SAVE_FOLDER
#define SK_SAVE_FOLDER ""
#endif

namespace {

char g_saveFolder[ResourceFileSystem::kMaxPathLength + 1] = SK_SAVE_FOLDER;

// Appended to a save's full path while the new file is being written; the
// name keeps ".bbf", so the file stays among the saves.
const char kTemporarySuffix[] = ".tmp";

// Only a plain file has bytes to read: a folder opens like one on this
// system but reports an endless size, so a name that leads to a folder (the
// empty name, or "skarnh/") is no file at all.
bool isPlainFile(FILE* file) {
  struct stat info;
  return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
}

bool join(char* path, const char* folder, const char* name, std::size_t nameLength) {
  const std::size_t folderLength = folder != nullptr ? std::strlen(folder) : 0;
  if (folderLength + nameLength > static_cast<std::size_t>(ResourceFileSystem::kMaxPathLength)) {
    return false;
  }
  if (folderLength > 0) std::memcpy(path, folder, folderLength);
  std::memcpy(path + folderLength, name, nameLength);
  path[folderLength + nameLength] = 0;
  return true;
}

}  // namespace

ResourceFileSystem::ResourceFileSystem() {}

ResourceFileSystem::~ResourceFileSystem() {}

bool ResourceFileSystem::isSaveFileName(const String& name) { return name.indexOf(".bbf", 0) > 0; }

bool ResourceFileSystem::setSaveFolder(const char* folder) {
  if (folder == nullptr) folder = "";
  const std::size_t n = std::strlen(folder);
  const bool needsSeparator = n > 0 && folder[n - 1] != '/';
  if (n + (needsSeparator ? 1 : 0) > static_cast<std::size_t>(kMaxPathLength)) return false;
  std::memmove(g_saveFolder, folder, n);
  if (needsSeparator) g_saveFolder[n] = '/';
  g_saveFolder[n + (needsSeparator ? 1 : 0)] = 0;
  return true;
}

const char* ResourceFileSystem::getSaveFolder() { return g_saveFolder; }

bool ResourceFileSystem::resolve(const String& name, char* path) {
  // A name is used up to its first zero byte, as the C library will see it.
  const char* text = name.toCharArray();
  const std::size_t nameLength = std::strlen(text);
  if (isSaveFileName(name)) return join(path, g_saveFolder, text, nameLength);
  // Only resource opens ask the host where its resources are.
  char* folder = queryResourceFolder();
  const bool ok = join(path, folder, text, nameLength);
  std::free(folder);
  return ok;
}

IBufferReader* ResourceFileSystem::createBufferReader(const String& name, bool) {
  char path[kMaxPathLength + 1];
  if (!resolve(name, path)) return nullptr;
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return nullptr;
  if (!isPlainFile(file)) {
    std::fclose(file);
    return nullptr;
  }
  IBufferReader* reader = new (std::nothrow) FileBufferReader(file, !isSaveFileName(name));
  if (reader == nullptr) std::fclose(file);
  return reader;
}

IBufferWriter* ResourceFileSystem::createBufferWriter(const String& name) {
  char path[kMaxPathLength + 1];
  if (!resolve(name, path)) return nullptr;
  char temporaryPath[sizeof path + sizeof kTemporarySuffix];
  std::snprintf(temporaryPath, sizeof temporaryPath, "%s%s", path, kTemporarySuffix);
  FILE* file = std::fopen(temporaryPath, "wb");
  if (file == nullptr) return nullptr;
  IBufferWriter* writer = new (std::nothrow) FileBufferWriter(file, temporaryPath, path);
  if (writer == nullptr) {
    std::fclose(file);
    std::remove(temporaryPath);
  }
  return writer;
}

void ResourceFileSystem::setLocalize(String code) { m_sLocalizeCode = code; }

bool ResourceFileSystem::isFileExist(String) { return false; }

int ResourceFileSystem::writeToFile(const String&, void*, int) { return 0; }

String ResourceFileSystem::getRealFileName(String name) {
  if (m_sLocalizeCode.length() == 0) return name;
  // Counted in characters: the names are UTF-8.
  const char* text = name.toCharArray();
  const int characters = String::stringLength(text, nullptr, nullptr);
  if (characters < 4) return String("_") + m_sLocalizeCode + name;
  // Byte position of the fourth character from the end.
  int position = 0;
  for (int seen = 0; seen < characters - 4; ++seen) {
    const unsigned char lead = static_cast<unsigned char>(text[position]);
    int span = 1;
    if (lead >= 0x80) {
      span = 0;
      for (unsigned char bits = lead & 0xFC; bits & 0x80;
           bits = static_cast<unsigned char>(bits << 1))
        ++span;
    }
    for (int i = 0; i < span && text[position] != 0; ++i) ++position;
  }
  return name.substring(0, position) + "_" + m_sLocalizeCode + name.substring(position);
}
