#pragma once

#include <string>
#include <vector>

#include "tools/skcontent/SourceText.h"

// Screen layouts (content/screens/*.screen): what a screen draws, in order,
// as its code cuts the textures (slots, destination rectangles in the 480 x
// 320 layout, source rectangles in units, blend modes). The checker holds
// every source rectangle against the cells of its texture; the gallery draws
// the layouts through the engine's drawing context on both display types.
//
//   screen  main-menu  language=1            # the language the textures are read in
//   slot    0 skarnh/Texture/map-bg_00
//   draw    0 0 0 480 320 from 0 0 480 320 blend=0
//   draw    1 88 80 152 48 from 152 216 152 48 blend=2 colour=#ffffffb0
//   fill    0 0 480 320 colour=#00000080
//   label   88 80 152 48 size=18 id=801       # the host's text, painted on the gallery picture
namespace content {

struct ScreenDraw {
  enum Kind { kImage, kFill, kLabel } kind = kImage;
  int slot = 0;
  int x = 0, y = 0, w = 0, h = 0;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  int blend = 1;
  unsigned colour = 0xFFFFFFFFu;  // r << 24 | g << 16 | b << 8 | a, as the engine's colour word
  int size = 14;
  std::string align = "center";
  long long textId = -1;
  std::string text;
  SourceLine line;
};

struct ScreenLayout {
  std::string file;
  std::string name;
  int language = 1;
  std::vector<std::string> slots;  // texture names by slot ("" for none)
  std::vector<ScreenDraw> draws;
};

bool readScreenLayout(const std::string& file, ScreenLayout* layout, std::string* error);
// Every *.screen under content/screens, by file name.
std::vector<std::string> screenFiles(const std::string& contentDir);

}  // namespace content
