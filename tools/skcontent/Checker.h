#pragma once

#include <string>
#include <vector>

// The checker of the pack (skcontent verify): a failure fails the build. It
// reads the pack as the engine does (the engine's ResourceFileSystem and
// ByteDataControl, the 3D stand-in's loader through the engine's in-memory
// stream) and holds it against the sources:
//
// clang-format off
//   pack.missing        a name the manifest needs is not in the pack
//   pack.unlisted       a file of the pack is not in the manifest
//   pack.path-length    a name over 200 bytes, or a full path over 255
//   dat.parse           a table the engine cannot read whole (a partial row, no rows)
//   dat.schema          columns other than the schema's (type, width, count)
//   dat.engine          fewer rows or columns than the engine reads, or a text where it reads
//                       a number
//   dat.rows            a row count other than the schema's
//   dat.range           a cell outside the values its column allows
//   dat.text-width      a text that fills its cell (no end byte)
//   dat.rule:NAME       a row breaking one of the schema's rules
//   dat.no-schema       a table in the pack that no schema or script source describes
//   dat.capacity        a monster's sound lists over 96 rows, or its effect lists over 200
//   act.zones           a behaviour table's zone with rules but none of condition 21
//   score.time-borders  the score's first time border not below its fifth
//   fsc.chain           a frame-script header chain that does not end at the row count
//   fsc.command         a command outside 1 to 39
//   fsc.register        a register outside r0 to r47
//   fsc.bone            a bone outside 0 to 44 or past the rig's bones
//   fsc.hit-values      hit values with no length (they only clear the attack timers), or an
//                       impact of 0 (no damage) outside a sleep hit (kind 8)
//   fsc.required        a monster's script the engine starts by number missing (3, 4, 10,
//                       16, 19, 27, 36, 40, 42, 45-49, 63), or an effect's 37
//   fsc.battle-flag     a monster's opening (36) that never sets timer slot 30
//   fsc.idle-runs-out   a monster's idle (47) that jumps back instead of running out
//   fsc.death-holds     a monster's death (4) that runs out instead of holding
//   fsc.death-result    a monster's death (4) without a result row (34) ahead of its
//                       hold's loop: the results tally the hunt's clear waits for
//   fsc.behaviour       an action of a behaviour table without a script
//   fsc.series          an animation past the monster's action series
//   wsc.counts          a weapon script's row counts other than its loader fills
//   wsc.block           an action the weapon can start without a block with an animation
//   wsc.rows            a section over 45 rows, or a block over 30 hit rows
//   wsc.bone            a hit row off the blade bones (24 to 29) or past the model's bones
//   wsc.double-hit      two hit rows of one action open at once on one blade (the same
//                       bone, or one below the other) without landing together: one
//                       swing lands twice
//   wsc.item            an item row's slot outside 0 to 11
//   wsc.series          an animation past its action series (m_pl or the kind's)
//   uia.shape           a UIAnimation table over 8 groups or 8 rows a group, a key before
//                       the first group, or no 9999 row
//   uia.key             a key type outside 0 to 8, or a move, resize, fade or rotate key
//                       whose end is not after its start
//   mct.parse           a texture the loader refuses, or of another size than its recipe
//   mct.cell            a cell outside the texture
//   mct.overlap         two cells overlapping without saying so
//   mct.key             a paletted texture without its exact key entry
//   mct.no-recipe       a texture in the pack that no recipe or skin makes
//   mcm.parse           a model the engine's loader refuses
//   mcm.bones           a model on the hunter's rig without its 24 bones (30 with a weapon's
//                       six), or a hunter rig without its fixed bones (0 hips, 3 and 6 the
//                       feet, 14 the chest, 21 and 23)
//   mcm.field-dark      a field model's part with a near-black diffuse colour: the arena
//                       draws its field unlit, so that colour multiplies the textures
//   mca.parse           an action file the engine's loader refuses
//   mca.series          an action series shorter than the engine plays (m_pl 34, m_we 28)
//   screen.cell         a screen drawing a rectangle that lies in no cell of its texture
//   screen.texture      a screen drawing from a texture the pack lacks
// clang-format on
namespace content {

struct Problem {
  std::string rule;
  std::string message;
};

struct CheckInput {
  std::string contentDir;
  std::string packDir;
  std::string textsFile;  // data/text/en.txt
};

// Every problem found; false when a source itself cannot be read (the
// problems then say which).
bool checkPack(const CheckInput& input, std::vector<Problem>* problems);

}  // namespace content
