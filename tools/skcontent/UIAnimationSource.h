#pragma once

#include <string>
#include <vector>

#include "tools/skcontent/ScriptAssembly.h"

// UIAnimation sources (content/hud/*.uia): the HUD's keyframe animations by
// group and key; the tool writes the eight-column table the HUD reads
// (group header [9000, 0, u, v, w, h, texture, 0], keys [type, start, end,
// A, B, C, D, E], 9999 at the end). Sprites are in the HUD's 480 x 320
// screen points; source rectangles in 2-texel units.
//
//   table  skarnh/script/player/UIAnimation01.dat
//   group  texture=caption u=0 v=0 w=240 h=48   # texture caption|sheet|SLOT (0, 1, SLOT)
//     show   0..30 x=-120 y=120 w=240 h=48 alpha=255   # x=stock: the next stock place
//     move   0..8  x=-120 y=120 to_x=240 to_y=120      # to_x=stock: fly into the stock row
//     resize 0..4  w=0 h=0 to_w=32 to_h=32
//     fade   20..30 from=255 to=0
//     rotate 0..8  from=0 to=360
//     blend  0..30 kind=1                              # 0 normal, 1 additive
//     spawn_stock 10                                   # start the stock sprite (slot 11)
//     gain_stock  12                                   # one skill point, its sound
//     end    31
namespace content {

constexpr int kUIAnimationStock = 10001;  // a place taken from the skill-stock row
constexpr int kUIAnimationGroupRow = 9000;
constexpr int kUIAnimationEndRow = 9999;

struct UIAnimationTable {
  std::string table;
  std::vector<ScriptRow> rows;
};

bool compileUIAnimation(const std::string& file, UIAnimationTable* compiled, std::string* error);
bool makeUIAnimation(const std::string& file, const std::string& plainDir, std::string* name,
                     std::string* error);

std::vector<std::string> uiAnimationSources(const std::string& contentDir);

}  // namespace content
