#pragma once

#include <string>
#include <vector>

#include "tools/skcontent/ScriptAssembly.h"

// Frame-script sources (content/scripts/*.fsc): the monsters' script tables
// and the effects' scripts, written by command name with named parameters;
// the tool computes each header's row count and writes the six-column table
// (header [id, length, rows, 0, billboard, light], then [start, duration,
// command, p1, p2, p3] per row).
//
//   table  skarnh/script/em_035/scr_em_035.dat
//   rig    quillbeak                          # bone=NAME from the rig (ScriptAssembly.h)
//   names  action idle=0 walk=1 roar=2        # action=NAME
//   names  part beak=0 crest=1                # part=NAME
//   script 36 opening length=95 [billboard=1] [light=1]
//     at 0      mesh_part part=crest show=0   # at START: once, duration 0
//     at 0..95  animation action=roar from=0 to=950
//     at 95     timer slot=30 value=1
//     at 4+6    turn mode=toward angle=r15 max=45    # START+DURATION
//     row 0 0 12 30 1 0                       # a raw row: start duration command p1 p2 p3
//
// Commands (p1 p2 p3 by name; a parameter left out is 0):
//   1 move mode distance factor          2 turn mode angle:number|register max
//   3 animation action from to           4 load op dest:register src
//   5 bound op reg:register value        6 arith op dest:register src:register
//   7 bone_attack bone a radius          8 hit_values kind power impact
//   9, 16, 18, 20 nop                    10 alpha unused alpha blend
//   11 test test reg:register skip       12 timer slot value
//   13 mesh_part unused part show        14 call script frame chance
//   15 jump by                           17 effect2 id bone
//   19 sound unused id value             21 constant op reg:register value
//   22 return                            23 scale value mode
//   24 shake amplitude                   25 attack_values c d b
//   26 effect id bone                    27 attached_effect id bone
//   28 colour channel from to            29 hud_line p1 p2
//   30 counter_camera row cut mode       31 screen_word word
//   32 stamp kind                        33 hud op alpha slide
//   34 result                            35 fade limit
//   36 bonus unused value                37 attack_flash side colour
//   38 slow frames value                 39 paired_attack bone1 bone2 radius
// Word values: move mode register|up|down|forward|backward|left|right;
// turn mode toward|left|right; hit_values kind plain|roar|tremor|wind|sleep; a
// bone of -1 is the working position.
namespace content {

struct FrameScriptTable {
  std::string table;  // the resource name
  std::string rig;    // the rig or model its bones come from ("" for none)
  int boneCount = -1;
  std::vector<ScriptRow> rows;
};

bool compileFrameScript(const std::string& contentDir, const std::string& file,
                        FrameScriptTable* compiled, std::string* error);
bool makeFrameScript(const std::string& contentDir, const std::string& file,
                     const std::string& plainDir, std::string* name, std::string* error);

// The parameter of a command that names a register, a bone or nothing, for
// the checker: kinds[0..2] of p1 to p3 ("register", "bone" or "").
struct FrameCommandInfo {
  const char* name;
  const char* params[3];
  const char* kinds[3];
};
// Commands 1 to 39; nullptr outside.
const FrameCommandInfo* frameCommand(int command);

std::vector<std::string> frameScriptSources(const std::string& contentDir);

}  // namespace content
