#pragma once

// The application a fuzz target runs its engine code in: a 480 x 320
// display, a state manager, and a fresh temporary folder
// (sk-NAME-fuzz-PID/ under the system's) that is the resource folder, with
// save/ in it the save folder; the folder goes with the application. The
// hunt's log is off.

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace fuzzsupport {

// The folder, with its trailing slash.
inline std::string& folder() {
  static std::string path;
  return path;
}

inline char* reportFolder() { return strdup(folder().c_str()); }

struct FuzzApplication {
  // The folder with `resources` (a folder below it, if any) made.
  explicit FuzzApplication(const std::string& name, const std::string& resources = "")
      : manager(480, 320, 480, 320), states(&manager, nullptr, nullptr) {
    folder() = (std::filesystem::temp_directory_path() /
                ("sk-" + name + "-fuzz-" + std::to_string(::getpid())))
                   .string() +
               "/";
    std::filesystem::create_directories(folder() + "save");
    if (!resources.empty()) std::filesystem::create_directories(folder() + resources);
    setResourceFolderQuery(&reportFolder);
    ResourceFileSystem::setSaveFolder((folder() + "save/").c_str());
    huntlog::setEnabled(false);
  }
  ~FuzzApplication() {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
  }
  ApplicationManager manager;
  GameStateManager states;
};

}  // namespace fuzzsupport
