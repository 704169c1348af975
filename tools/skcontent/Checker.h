#pragma once

#include <string>
#include <vector>

// The checker of the pack (skcontent verify): a failure fails the build. It
// reads the pack as the engine does (the engine's ResourceFileSystem and
// ByteDataControl, the 3D stand-in's loader through the engine's in-memory
// stream) and holds it against the sources:
//
//   pack.missing       a name the manifest needs is not in the pack
//   pack.unlisted      a file of the pack is not in the manifest
//   pack.path-length   a name over 200 bytes, or a full path over 255
//   dat.parse          a table the engine cannot read whole (a partial row, no rows)
//   dat.schema         columns other than the schema's (type, width, count)
//   dat.engine         fewer rows or columns than the engine reads, or a text where it reads a
//   number dat.rows           a row count other than the schema's dat.range          a cell outside
//   the values its column allows dat.text-width     a text that fills its cell (no end byte)
//   dat.rule:NAME      a row breaking one of the schema's rules
//   dat.no-schema      a table in the pack that no schema describes
//   mct.parse          a texture the loader refuses, or of another size than its recipe
//   mct.cell           a cell outside the texture
//   mct.overlap        two cells overlapping without saying so
//   mct.key            a paletted texture without its exact key entry
//   mct.no-recipe      a texture in the pack that no recipe or skin makes
//   mcm.parse          a model the engine's loader refuses
//   mcm.bones          a model on the hunter's rig without its 24 bones (30 with a weapon's
//                      six), or a hunter rig without its fixed bones (0 hips, 3 and 6 the
//                      feet, 14 the chest, 21 and 23)
//   mca.parse          an action file the engine's loader refuses
//   mca.series         an action series shorter than the engine plays (m_pl 34, m_we 28)
//   screen.cell        a screen drawing a rectangle that lies in no cell of its texture
//   screen.texture     a screen drawing from a texture the pack lacks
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
