#pragma once

#include <string>

// The gallery (skcontent gallery): every screen layout of content/screens
// drawn from the pack through the engine's own drawing context, rasterised
// by the 3D stand-in on display type 0 (480 x 320) and 1 (960 x 640), with
// the layout's labels painted over it as the host's text view would show
// them, as PNGs NAME-type0.png and NAME-type1.png. People look at these to
// judge the sheets.
namespace content {

bool drawGallery(const std::string& contentDir, const std::string& packDir,
                 const std::string& textsFile, const std::string& fontFolder,
                 const std::string& outDir, std::string* error);

}  // namespace content
