// The frame actions the JVM exercises share: rasterising and writing the
// frame.
#include "engine/graphics/MCGraphics3D.h"
#include "platform/mce/mce_frame.h"
#include "tests/jvm/native/Probe.h"

namespace probe {

bool runFrameAction(const std::string& verb, std::istream& words, std::string* result) {
  if (verb == "raster") {
    // Stays 0 when no number follows the verb, so a bare "raster" turns rasterising off.
    int on = 0;
    words >> on;
    mceFrame_setRasterEnabled(on);
    *result = "raster " + std::to_string(on);
    return true;
  }
  if (verb == "png") {
    std::string path;
    words >> path;
    // Without a graphics instance there is no context to write from, and the result is "png -1";
    // the verb still counts as handled.
    MCGraphics3D* graphics = MCGraphics3D::instance;
    const int written =
        graphics != nullptr ? mceFrame_writePng(graphics->getContext(), path.c_str()) : -1;
    *result = "png " + std::to_string(written);
    return true;
  }
  return false;
}

}  // namespace probe
