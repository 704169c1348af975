#include "engine/files/FileBufferWriter.h"

#include <cstring>

#include <unistd.h>

namespace {

bool copyPath(char* dst, const char* src) {
  if (src == nullptr) return false;
  const std::size_t n = std::strlen(src);
  if (n >= static_cast<std::size_t>(FileBufferWriter::kMaxPath)) return false;
  std::memcpy(dst, src, n + 1);
  return true;
}

}  // namespace

FileBufferWriter::FileBufferWriter(FILE* file)
    : m_file(file), m_bFailed(file == nullptr), m_bFinished(false) {
  m_temporaryPath[0] = 0;
  m_finalPath[0] = 0;
}

FileBufferWriter::FileBufferWriter(FILE* file, const char* temporaryPath, const char* finalPath)
    : FileBufferWriter(file) {
  if (!copyPath(m_temporaryPath, temporaryPath) || !copyPath(m_finalPath, finalPath)) {
    // Without both names the file cannot be put in place: write nothing over anything.
    m_bFailed = true;
    m_finalPath[0] = 0;
  }
}

FileBufferWriter::~FileBufferWriter() {
  if (m_bFinished) return;
  // Abandoned: nobody asked whether the bytes arrived, so they replace nothing.
  if (m_file != nullptr) std::fclose(m_file);
  if (m_temporaryPath[0] != 0) std::remove(m_temporaryPath);
}

int FileBufferWriter::writeBuffer(const void* src, int len) {
  if (m_bFinished) return 0;  // the file is closed; the answer given stands
  if (len <= 0) return len < 0 ? 0 : len;
  if (src == nullptr || m_file == nullptr ||
      std::fwrite(src, 1, static_cast<std::size_t>(len), m_file) != static_cast<std::size_t>(len)) {
    m_bFailed = true;
  }
  return len;
}

bool FileBufferWriter::finish() {
  if (m_bFinished) return !m_bFailed;
  m_bFinished = true;
  const bool replaces = m_temporaryPath[0] != 0;
  if (m_file != nullptr) {
    if (std::fflush(m_file) != 0 || std::ferror(m_file)) m_bFailed = true;
    // The new file must be on the disk before it takes the old one's name, or
    // a power loss right after the rename could leave an empty save.
    if (!m_bFailed && replaces && fsync(fileno(m_file)) != 0) m_bFailed = true;
    if (std::fclose(m_file) != 0) m_bFailed = true;
    m_file = nullptr;
  }
  if (replaces && (m_bFailed || std::rename(m_temporaryPath, m_finalPath) != 0)) {
    m_bFailed = true;
    std::remove(m_temporaryPath);
  }
  return !m_bFailed;
}
