#include "engine/host/HostEntry.h"

#include <cstdlib>

#include "engine/app/AndroidNative.h"
#include "engine/host/SKIF.h"

void Start(int width, int height, bool flag, int maxWidth, int maxHeight) {
  std::free(SKIF::getTerminalLanguage());
  SKIF::displayType = (height >= 640 || width >= 960) ? 1 : 0;
  AndroidNativeMain(width, height, flag, maxWidth, maxHeight);
}

void RunningLoop() { AndroidNativeRunningLoop(); }

void RunningDraw() { AndroidNativeRunningDraw(); }

void Pause() { AndroidNativePause(); }

void Restart() { AndroidNativeRestart(); }

void Stop() { AndroidNativeExit(); }
