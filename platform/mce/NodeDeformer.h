// The nodes a model carries besides its bones: attachment points fixed to a
// bone (where a hand holds a weapon, say) and the helpers a modelling tool
// leaves behind, which applications take out after loading. Nodes are the
// deformer's children, in file order.
#pragma once

#include <cstdint>

#include "platform/mce/Object.h"

struct tagNodeDeformerNode final : mce::Object {
  explicit tagNodeDeformerNode(int32_t nodeClass) : mce::Object(nodeClass) {}
  static bool isNodeClass(int32_t classType) {
    return classType == MCE_CLASS_NODE_ATTACHMENT || classType == MCE_CLASS_NODE_HELPER;
  }

  int32_t bone = -1;
  tagVector3D offset{0.0f, 0.0f, 0.0f};  // in the bone's space
};

struct tagNodeDeformer final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_NODE_DEFORMER;
  tagNodeDeformer() : mce::Object(kClass) {}

  int32_t nodeCount() const { return static_cast<int32_t>(children().size()); }
  tagNodeDeformerNode* node(int32_t index) const {
    if (index < 0 || index >= nodeCount()) return nullptr;
    return static_cast<tagNodeDeformerNode*>(children()[static_cast<size_t>(index)]);
  }
};
