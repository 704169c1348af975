#pragma once

#include <string>
#include <vector>

#include "tools/skcontent/ScriptAssembly.h"

// Weapon-script sources (content/scripts/*.wsc): the hunter's actions as
// blocks of sections; the tool writes the eight-column table the weapon
// reads (block row [9000, action, first hit, 0, 0, rows], section rows
// [code, value, v2, v3, v4, rows] each followed by its data rows, 9999 at
// the end), filling both row counts as the weapon's loader does.
//
//   table  skarnh/script/player/weapon02.dat
//   model  sword01                         # bone=NAME from the model's rig
//   names  anim run=0 escape=1 attack=4    # index=NAME: the kind's motion table
//   action 0 first_hit=0                   # a block, up to the next action
//     section anim value=6                 # the section row's values (value v2 v3 v4)
//     section further arrow value=1        # a second section of a code in one block
//     anim   0..12 from=0 to=120 index=attack table=kind
//     hit    4..7  bone=blade2 stop=2 power=100 radius=60 height=8
//     cancel 6 next=1 value=1 reserve=3
//     escape_window 8
//     effect 3 id=trail_a height=8 scale=100
//
// Data rows start with their frame (START, or START..END for the sections
// with a length); the other columns by key, 0 when left out. Sections, by
// code, and their keys after the frame:
//   1001 anim START..END from to index table   (table pl|kind|second: -1, 0, 1)
//   1002 move START..END distance factor       1003 part START part show
//   1004 hit START..END bone stop power radius height extra
//   1005 sound START sound value               1006 shake START strength
//   1007 effect START id frame height scale turn   (id trail_a|trail_b: -1, -2)
//   1008 cancel START next value reserve       1009 escape_window START
//   1010 arrow START a b c d (its section: value the charge level or -1 the
//        skill, v2 above 0 pierces, v4 the power in percent)
//                                              1011 jump START target limit
//   1012 reset_hit START row                   1013 change START kind value (kind heal|whetstone)
//   1014 invincible START end                  1015 use_item START slot
//   1016 charge START                          1017 afterimage START..END
//   1018 flash START                           1019 darken START..END a b
//   1020 stamina START value                   1021 escape_move START end
//   1022 element START type                    1023 cpu_cancel START next
namespace content {

struct WeaponScriptTable {
  std::string table;
  std::string model;  // the model its bones come from
  int boneCount = -1;
  std::vector<int> boneParents;  // the model's bone tree: each bone's parent, -1 for a root
  std::vector<ScriptRow> rows;
};

bool compileWeaponScript(const std::string& contentDir, const std::string& file,
                         WeaponScriptTable* compiled, std::string* error);
bool makeWeaponScript(const std::string& contentDir, const std::string& file,
                      const std::string& plainDir, std::string* name, std::string* error);

// The row counts of column 5 as the weapon's loader fills them: a block
// row's the rows up to the next block or end row, a section row's the data
// rows (column 0 of 1000 or less) that follow it.
void fillScriptCounts(std::vector<ScriptRow>* rows);

std::vector<std::string> weaponScriptSources(const std::string& contentDir);

constexpr int kWeaponBlockRow = 9000;
constexpr int kWeaponEndRow = 9999;

}  // namespace content
