#pragma once

// The weapon model the weapons' figure and replay tests load for every
// weapon: bone 0 at the root, bone 1 five above it, bone 2 five above that,
// and `parts` parts with user ids 0 up, each a quad one unit further along.

#include "tests/platform/mce/MceTestSupport.h"
#include "tools/fixtures/McmWriter.h"

namespace weapontest {

inline McmModel weaponModel(int parts) {
  McmModel m;
  m.userId = 1;
  m.name = "weapon";
  m.bones.push_back(McmBone{100, -1, mcetest::pose({0, 0, 0})});
  m.bones.push_back(McmBone{101, 0, mcetest::pose({0, 5, 0})});
  m.bones.push_back(McmBone{102, 1, mcetest::pose({0, 5, 0})});
  for (int i = 0; i < parts; ++i) {
    McmPart part;
    part.userId = i;
    mcetest::addQuad(m, part, -1.0f + i, -1, 0.0f + i, 1, 0, 0);
    m.parts.push_back(part);
  }
  return m;
}

}  // namespace weapontest
