#pragma once

// Real folders for the file tests: a fresh temporary folder per test, set up
// as the save folder and as the host's resource folder.

#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace filetest {

inline std::string makeTemporaryFolder(const char* tag) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string("sk-") + tag + "-XXXXXX")).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back(0);
  const char* made = mkdtemp(buffer.data());
  return made != nullptr ? std::string(made) + "/" : std::string();
}

inline bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

inline std::vector<uint8_t> readFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  int c;
  while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(file);
  return bytes;
}

inline bool exists(const std::string& path) { return std::filesystem::exists(path); }

// While alive: the save folder and the resource folder are two fresh
// temporary folders, and every question for the resource folder is counted.
class FileTestFolders {
 public:
  FileTestFolders()
      : m_saveFolder(makeTemporaryFolder("save")),
        m_resourceFolder(makeTemporaryFolder("res")),
        m_previousSaveFolder(ResourceFileSystem::getSaveFolder()),
        m_previousQuery(getResourceFolderQuery()) {
    ResourceFileSystem::setSaveFolder(m_saveFolder.c_str());
    current() = this;
    setResourceFolderQuery(&FileTestFolders::query);
  }
  ~FileTestFolders() {
    setResourceFolderQuery(m_previousQuery);
    current() = nullptr;
    ResourceFileSystem::setSaveFolder(m_previousSaveFolder.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(m_saveFolder, ignored);
    std::filesystem::remove_all(m_resourceFolder, ignored);
  }
  FileTestFolders(const FileTestFolders&) = delete;
  FileTestFolders& operator=(const FileTestFolders&) = delete;

  const std::string& saveFolder() const { return m_saveFolder; }
  const std::string& resourceFolder() const { return m_resourceFolder; }
  int resourceFolderQueries() const { return m_iQueries; }
  // What the host answers from now on; a null answer is the empty path.
  void answerResourceFolder(const char* folder) {
    m_bAnswerNull = folder == nullptr;
    m_answer = folder != nullptr ? folder : "";
  }

 private:
  static FileTestFolders*& current() {
    static FileTestFolders* folders = nullptr;
    return folders;
  }
  // The host hands out a heap copy that the file system frees.
  static char* query() {
    FileTestFolders* self = current();
    if (self == nullptr) return nullptr;
    ++self->m_iQueries;
    if (self->m_bAnswerNull) return nullptr;
    return strdup(self->m_answer.empty() ? self->m_resourceFolder.c_str() : self->m_answer.c_str());
  }

  std::string m_saveFolder;
  std::string m_resourceFolder;
  std::string m_previousSaveFolder;
  ResourceFolderQuery m_previousQuery;
  int m_iQueries = 0;
  bool m_bAnswerNull = false;
  std::string m_answer;
};

}  // namespace filetest
