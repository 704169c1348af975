#pragma once

// Small models, actions and textures shared by the stand-in's tests.

#include "tests/platform/mce/MceTestSupport.h"

namespace mcetest {

// Three bones in a chain (the last with a negative id, as the engine's
// helper bones have), two parts on the first two bones, four nodes of which
// two are modelling helpers.
inline McmModel sampleModel() {
  McmModel m;
  m.userId = 7;
  m.name = "sample hunter";
  m.bones.push_back(McmBone{100, -1, pose({0, 1, 0})});
  m.bones.push_back(McmBone{101, 0, pose({0, 2, 0})});
  m.bones.push_back(McmBone{-1, 1, pose({0, 0, 1})});
  McmPart body;
  body.userId = 10;
  body.textureIndex = 0;
  addQuad(m, body, -1, -1, 1, 1, 0, 0);
  McmPart head;
  head.userId = 11;
  head.diffuse = 0x804020FFu;
  head.ambient = 0x80102030u;
  head.properties = 0x458;
  head.blendMode = MCE_BLEND_ADD;
  head.cullingMode = MCE_CULL_NONE;
  head.textureIndex = 1;
  addQuad(m, head, -0.5f, -0.5f, 0.5f, 0.5f, 0, 1);
  m.parts = {body, head};
  m.nodes.push_back(McmNode{MCE_CLASS_NODE_ATTACHMENT, 50, 1, {0, 0.5f, 0}});
  m.nodes.push_back(McmNode{MCE_CLASS_NODE_HELPER, 51, 0, {}});
  m.nodes.push_back(McmNode{MCE_CLASS_NODE_HELPER, 52, -1, {}});
  m.nodes.push_back(McmNode{MCE_CLASS_NODE_ATTACHMENT, 53, 2, {}});
  return m;
}

// Bone 0 moves from (0, 1, 0) to (2, 1, 0) and turns a quarter about z
// between frames 0 and 10; bone 1 keeps its rest pose.
inline McaAction sampleAction() {
  McaAction a;
  a.maxFrame = 10.0f;
  McaTrack track;
  track.bone = 0;
  track.keys.push_back(McaKey{0.0f, pose({0, 1, 0})});
  track.keys.push_back(McaKey{10.0f, pose({2, 1, 0}, mcmRotation(0, 0, 1, 0.25f))});
  a.tracks.push_back(track);
  return a;
}

// A 2 x 2 texture the engine sees as 4 x 4.
inline MctTexture sampleTexture() {
  return rgbaTexture(4, 4, 2, 2, {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0x80FFFFFFu});
}

inline std::vector<uint8_t> sampleModelBytes() { return writeMcm(sampleModel()); }
inline std::vector<uint8_t> sampleActionBytes() { return writeMca(sampleAction()); }
inline std::vector<uint8_t> sampleTextureBytes() { return writeMct(sampleTexture()); }

}  // namespace mcetest
