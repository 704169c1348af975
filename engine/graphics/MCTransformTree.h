#pragma once

#include "platform/mce/mce.h"

class Transform;

// The bone hierarchy of a model in the 3D engine library. A model's own tree
// belongs to the model and is not released by this wrapper.
class MCTransformTree {
 public:
  MCTransformTree(tagTransformTree* handle, bool owns);
  ~MCTransformTree();

  MCTransformTree(const MCTransformTree&) = delete;
  MCTransformTree& operator=(const MCTransformTree&) = delete;

  tagTransformTree* getHandle() const { return m_tree; }
  // out = the transform of the bone into the model's space, as last posed.
  void getToWorldTransform(int bone, Transform* out);

 private:
  tagTransformTree* m_tree;
  bool m_bOwnsHandle;
};
