/*
 * Builds the skeleton and turns bone poses into model-space matrices. addBone keeps bones and
 * world the same length and index order, and pose rewrites all matrices from the local poses on
 * each call, so nothing accumulates between frames.
 */
#include "platform/mce/TransformTree.h"

#include "platform/mce/ActionTable.h"

bool tagTransformTree::addBone(tagBone* b) {
  if (!adoptChild(b)) return false;
  bones.push_back(b);
  world.emplace_back();
  b->rest.toMatrix(world.back().m);
  // The parent must already be in the tree, as its finished matrix is read here. matMultiply has
  // to accept its right operand as the output.
  if (b->parent >= 0) {
    mce::matMultiply(world[static_cast<size_t>(b->parent)].m, world.back().m, world.back().m);
  }
  return true;
}

void tagTransformTree::pose(const tagActionTable* action, float frame, const float* root) {
  size_t count = bones.size();
  // Local poses first: the rest pose, replaced where the action has a track.
  for (size_t i = 0; i < count; ++i) bones[i]->rest.toMatrix(world[i].m);
  if (action != nullptr) {
    for (const tagActionTable::Track& track : action->tracks) {
      // Tracks for bones this skeleton lacks are ignored.
      if (track.bone < 0 || static_cast<size_t>(track.bone) >= count) continue;
      tagActionTable::sample(track, frame).toMatrix(world[static_cast<size_t>(track.bone)].m);
    }
  }
  // Then down the hierarchy; parents come before their children.
  for (size_t i = 0; i < count; ++i) {
    int32_t parent = bones[i]->parent;
    if (parent >= 0) {
      mce::matMultiply(world[static_cast<size_t>(parent)].m, world[i].m, world[i].m);
    } else if (root != nullptr) {
      mce::matMultiply(root, world[i].m, world[i].m);
    }
  }
}
