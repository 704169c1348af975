// The skeleton of a model: its bones in order (a parent always before its
// children) and their current transforms into the model's space.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mce/Object.h"
#include "platform/mce/Pose.h"

struct tagBone final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_BONE;
  tagBone() : mce::Object(kClass) {}

  int32_t parent = -1;  // index of the parent bone, -1 for a root
  mce::Pose rest;
};

struct tagActionTable;

struct tagTransformTree final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_TRANSFORM_TREE;
  tagTransformTree() : mce::Object(kClass) {}

  struct Matrix {
    float m[16];
  };

  // Adopts the bone as the next one; false when it cannot be added.
  bool addBone(tagBone* bone);
  int32_t boneCount() const { return static_cast<int32_t>(bones.size()); }
  const tagBone* bone(int32_t index) const { return bones[static_cast<size_t>(index)]; }

  // Poses every bone at the frame of the action (the rest pose for bones the
  // action has no track for, or without an action); root, when given, is put
  // in front of every transform.
  void pose(const tagActionTable* action, float frame, const float* root);

  std::vector<tagBone*> bones;  // children, in bone order
  std::vector<Matrix> world;    // the posed transforms, one per bone
};
