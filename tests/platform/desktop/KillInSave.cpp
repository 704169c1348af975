// Preloaded into the desktop host by the save test: it kills the process
// (SIGKILL) at the Nth point where a save is being put on the disk, so that
// the test can stop the engine inside every save of a walk rather than
// between frames. The points, counted over files under SK_KILL_FOLDER:
// - closing a file opened for writing, after cutting it to half its bytes
//   (the process dies while the bytes are on their way to the disk);
// - renaming a file onto a name in the folder, before the rename.
// SK_KILL_AT gives N; without it nothing is killed. The walk's own answers
// pass through unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int g_points = 0;

bool inFolder(const char* path) {
  const char* folder = std::getenv("SK_KILL_FOLDER");
  return folder != nullptr && *folder != 0 && path != nullptr &&
         std::strncmp(path, folder, std::strlen(folder)) == 0;
}

// Counts a point; true at the one to die at.
bool diesHere() {
  const char* at = std::getenv("SK_KILL_AT");
  return at != nullptr && ++g_points == std::atoi(at);
}

void die(const char* what, const char* path) {
  std::fprintf(stderr, "killed %s %s\n", what, path);
  std::fflush(stderr);
  kill(getpid(), SIGKILL);
}

}  // namespace

extern "C" int fclose(FILE* file) {
  using Close = int (*)(FILE*);
  static Close real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
  if (file != nullptr) {
    const int fd = fileno(file);
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = fd >= 0 ? readlink(link, path, sizeof path - 1) : -1;
    const int mode = fd >= 0 ? fcntl(fd, F_GETFL) : -1;
    if (length > 0 && mode >= 0 && (mode & O_ACCMODE) != O_RDONLY) {
      path[length] = 0;
      if (inFolder(path) && diesHere()) {
        std::fflush(file);
        struct stat info;
        if (fstat(fd, &info) == 0 && ftruncate(fd, info.st_size / 2) == 0) {
          die("while writing", path);
        }
        die("before closing", path);
      }
    }
  }
  return real(file);
}

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  if (inFolder(to) && diesHere()) die("before renaming onto", to);
  return real(from, to);
}
