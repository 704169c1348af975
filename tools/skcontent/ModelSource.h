#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/fixtures/McmWriter.h"
#include "tools/skcontent/SourceText.h"

// Rigs and models (content/models/): a rig lists bones; a model takes a rig
// (and may add bones after the rig's), names the regions of its textures'
// layout, and attaches primitives to bones, rigidly, in mesh parts. The tool
// writes the stand-in's .mcm (tools/fixtures/McmWriter.h).
//
// A rig (content/models/NAME.rig):
//
//   rig  hunter
//   bone hips     -      0 9.5 0      # NAME PARENT X Y Z: the rest offset from the parent
//   bone thigh_l  hips   1.2 -0.5 0   # (parents come first; "-" for the root)
//
// Bone i of the file is bone i of the model (its user id too); rest
// rotations are none, so a bone's space is the model's space moved to the
// bone's rest place.
//
// A model (content/models/NAME.model):
//
//   model   skarnh/ar/pl_body          # the resource name (".mcm" is added)
//   also    skarnh/ef/ef_38            # the same model under a further name
//   rig     hunter                     # content/models/hunter.rig
//   bone    grip  hand_r  0 0 0.2      # bones after the rig's, as in a rig
//   layout  64 64                      # the texels of the textures the skins paint
//   region  skin  0 0 16 16            # NAME X Y W H in texels of the layout
//   part    0  ambient=#737373 diffuse=#0b0b0b  cull=0  texture=0  blend=1  zwrite=0
//     box      BONE CX CY CZ SX SY SZ REGION
//     beam     BONE X1 Y1 Z1 X2 Y2 Z2 WIDTH THICKNESS REGION [up=X,Y,Z]
//     cylinder BONE X1 Y1 Z1 X2 Y2 Z2 R REGION [sides=8]
//     cone     BONE X1 Y1 Z1 X2 Y2 Z2 R1 R2 REGION [sides=8]
//     sphere   BONE CX CY CZ R REGION [sides=8]
//
// Primitives are given in the model's space at the rest pose (the tool puts
// each vertex into its bone's space); they belong to the part above them.
// Every face of a primitive maps onto its region's texels, a texel inside
// its edges. Faces are wound counter-clockwise seen from outside. A part's
// colours feed the stand-in's lighting: the ambient colour times the
// ambient light, the diffuse colour times each directional light (alpha is
// the diffuse colour's). blend= is the part's own blend mode with the frame
// (0 alpha, the default, 1 add, 2 multiply, 3 subtract, 4 replace), which a
// figure drawn with the unset blend mode keeps; zwrite=0 leaves the depth
// buffer alone (a glow that must not hide what is drawn after it); ztest=0
// draws the part over whatever is nearer (a hit's flash, which the striking
// hunter would otherwise hide from the camera behind it).
namespace content {

struct RigBone {
  std::string name;
  int parent = -1;
  McmVec3 offset;  // from the parent's rest place
};

struct Rig {
  std::string name;
  std::vector<RigBone> bones;

  // The bone's index, -1 for none.
  int index(const std::string& bone) const;
  // The bone's rest place in the model's space.
  McmVec3 restPlace(int bone) const;
};

// Reads content/models/NAME.rig.
bool loadRig(const std::string& contentDir, const std::string& name, Rig* rig, std::string* error);

struct ModelRegion {
  int x = 0, y = 0, w = 0, h = 0;  // texels
};

struct CompiledModel {
  std::string file;
  std::string name;  // the resource name, without ".mcm"
  std::vector<std::string> also;  // further names of the same model ("also NAME")
  Rig rig;           // the rig's bones and the model's own after them
  int layoutWidth = 0, layoutHeight = 0;
  std::map<std::string, ModelRegion> regions;
  std::vector<std::string> regionOrder;  // as the source names them
  McmModel model;
};

bool compileModel(const std::string& contentDir, const std::string& file, CompiledModel* model,
                  std::string* error);

// Compiles the source and writes the plain .mcm under plainDir; *name is its
// resource name with ".mcm".
bool makeModel(const std::string& contentDir, const std::string& file, const std::string& plainDir,
               std::string* name, std::string* error);

// The sources of each kind under content/models, sorted.
std::vector<std::string> modelSources(const std::string& contentDir);
std::vector<std::string> motionSources(const std::string& contentDir);
std::vector<std::string> skinSources(const std::string& contentDir);

}  // namespace content
