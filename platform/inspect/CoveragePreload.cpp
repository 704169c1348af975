// Preloaded into a JVM test of the shipped library for the coverage check
// (org.skengine.Coverage, README.md beside this file): it watches the C
// library's fopen for paths under the resource folder the check was begun
// on, and keeps the names (relative to the folder) of the files that were
// not there, in the order first tried, and the name of the latest one that
// opened for reading, which the check gives to what the 3D stand-in then
// loads. The inspection library reads them through the functions below.
// Every open passes through unchanged.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex g_lock;
std::string g_folder;  // empty: not watching
std::vector<std::string> g_missing;
std::string g_lastOpened;

bool forReading(const char* mode) { return mode != nullptr && mode[0] == 'r'; }

void note(const char* path, const char* mode, bool opened) {
  if (path == nullptr || !forReading(mode)) return;
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_folder.empty()) return;
  if (std::strncmp(path, g_folder.c_str(), g_folder.size()) != 0) {
    if (opened) g_lastOpened.clear();  // what is loaded next is not a resource
    return;
  }
  const std::string name(path + g_folder.size());
  if (opened) {
    g_lastOpened = name;
    return;
  }
  for (const std::string& seen : g_missing) {
    if (seen == name) return;
  }
  g_missing.push_back(name);
}

// Copies text into out (cut to size); its length.
int copyOut(const std::string& text, char* out, int size) {
  if (out != nullptr && size > 0) {
    const size_t n =
        text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
  }
  return static_cast<int>(text.size());
}

using OpenFunction = FILE* (*)(const char*, const char*);

FILE* openAndNote(OpenFunction real, const char* path, const char* mode) {
  if (real == nullptr) {
    errno = ENOSYS;
    return nullptr;
  }
  FILE* file = real(path, mode);
  const int error = errno;
  note(path, mode, file != nullptr);
  errno = error;  // the caller sees the open's own answer
  return file;
}

}  // namespace

extern "C" {

FILE* fopen(const char* path, const char* mode) {
  static OpenFunction real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "fopen"));
  return openAndNote(real, path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  static OpenFunction real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "fopen64"));
  return openAndNote(real, path, mode);
}

// Forgets what was seen and watches the folder (a path ending in '/'); an
// empty folder stops watching.
__attribute__((visibility("default"))) void skCoverage_begin(const char* folder) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_folder = folder != nullptr ? folder : "";
  g_missing.clear();
  g_lastOpened.clear();
}

// The index-th missing name into out; its length, or -1 past the last.
__attribute__((visibility("default"))) int skCoverage_missing(int index, char* out, int size) {
  std::lock_guard<std::mutex> hold(g_lock);
  if (index < 0 || static_cast<size_t>(index) >= g_missing.size()) return -1;
  return copyOut(g_missing[static_cast<size_t>(index)], out, size);
}

// The latest name opened for reading into out; its length (0 for none).
__attribute__((visibility("default"))) int skCoverage_lastOpened(char* out, int size) {
  std::lock_guard<std::mutex> hold(g_lock);
  return copyOut(g_lastOpened, out, size);
}

}  // extern "C"
