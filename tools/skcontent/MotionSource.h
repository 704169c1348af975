#pragma once

#include <string>
#include <vector>

#include "tools/fixtures/McaWriter.h"

// Motion sources (content/models/NAME.motion): an action table series of a
// rig, written as named poses and key frames per action; the tool writes
// NAME_00.mca, NAME_01.mca, ... (tools/fixtures/McaWriter.h), one file per
// action, every index up to the count (an index without an action holds
// the rest pose: no tracks).
//
//   motion  skarnh/pl/m_pl  rig=hunter  actions=40   # rig=MODEL: its rig and its own bones
//   also    skarnh/ef/ef_38                          # the same series under a further name
//   pose    a-stance                         # a named pose: lines of bones
//     upper_arm_l  rotate 0 0 25              # degrees about x, then y, then z
//     hips         rotate 0 90 0  move 0 -1 0 # move: added to the rest offset
//   action  6  length=24                     # the last frame
//     key 0  a-stance                        # every bone of the pose keyed at frame 0
//     key 12 forearm_l rotate -20 0 0        # one bone keyed
//     key 0  rest                            # every bone of the rig at rest
//     key 0  hips rotate 0 90 45  at blade3 0 2 0
//     key 4  core scale 2.5                  # the bone and what hangs on it grown
//     key 4  core scale 1 0.2 1              # (one factor, or one per axis)
//
// "at BONE X Y Z" moves the keyed bone so that BONE lands at (X, Y, Z) of the
// model's space, the bones above and between them posed as keyed at that
// frame on earlier lines (or at rest): a weapon presented to a preview's
// camera.
// The angles turn right-handedly: about x a positive angle takes +y to +z,
// about y +z to +x, about z +x to +y. Frames rise within a bone's keys; the
// stand-in holds the nearest key before the first and after the last and
// turns along the shorter arc between keys.
namespace content {

struct CompiledMotion {
  std::string file;
  std::string name;  // the series' name: its files are name + "_NN.mca"
  std::vector<std::string> also;  // further series of the same actions ("also NAME")
  std::vector<McaAction> actions;
};

bool compileMotion(const std::string& contentDir, const std::string& file, CompiledMotion* motion,
                   std::string* error);

// Compiles the source and writes every file of the series under plainDir;
// *name is the series' name.
bool makeMotion(const std::string& contentDir, const std::string& file, const std::string& plainDir,
                std::string* name, std::string* error);

// The file name of action k of a series: name + "_%02d.mca".
std::string seriesFile(const std::string& name, int k);

}  // namespace content
