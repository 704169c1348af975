#include "engine/host/HostEntry.h"

#include <cstdlib>

#include "engine/app/AndroidNative.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/host/SKIF.h"

namespace {

// On a desktop the save folder is a run-time setting, so that one build can
// boot on any prepared folder (a save preset, a test's temporary folder). The
// device build keeps its fixed folder and reads no environment.
void applySaveFolderSetting() {
#if SK_SAVE_FOLDER_FROM_ENVIRONMENT
  const char* folder = std::getenv("SK_SAVE_FOLDER");
  if (folder != nullptr && folder[0] != '\0') ResourceFileSystem::setSaveFolder(folder);
#endif
}

}  // namespace

void Start(int width, int height, bool flag, int maxWidth, int maxHeight) {
  applySaveFolderSetting();
  std::free(SKIF::getTerminalLanguage());
  SKIF::displayType = (height >= 640 || width >= 960) ? 1 : 0;
  AndroidNativeMain(width, height, flag, maxWidth, maxHeight);
}

void RunningLoop() { AndroidNativeRunningLoop(); }

void RunningDraw() { AndroidNativeRunningDraw(); }

void Pause() { AndroidNativePause(); }

void Restart() { AndroidNativeRestart(); }

void Stop() { AndroidNativeExit(); }
