/*
 * Hands bone transform queries to a library tree, and releases that tree on destruction only if
 * told to own it.
 */
#include "engine/graphics/MCTransformTree.h"

#include "engine/graphics/Transform.h"

MCTransformTree::MCTransformTree(tagTransformTree* handle, bool owns)
    : m_tree(handle), m_bOwnsHandle(owns) {}

MCTransformTree::~MCTransformTree() {
  if (m_bOwnsHandle && m_tree != nullptr) mceObject3D_unref(m_tree);
}

void MCTransformTree::getToWorldTransform(int bone, Transform* out) {
  mceTransformTree_getToWorldTransform(m_tree, bone, out);
}
