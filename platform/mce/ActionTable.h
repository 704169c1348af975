// An animation: the last frame and, per bone, key frames of its local pose.
// Between two keys the pose is interpolated (translation and scale on a
// straight line, rotation along the shorter arc); before the first key and
// after the last the nearest key holds.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mce/Object.h"
#include "platform/mce/Pose.h"

struct tagActionTable final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_ACTION_TABLE;
  tagActionTable() : mce::Object(kClass) {}

  struct Key {
    float frame;
    mce::Pose pose;
  };
  struct Track {
    int32_t bone;
    std::vector<Key> keys;  // frames strictly rising
  };

  // The pose of a track at a frame.
  static mce::Pose sample(const Track& track, float frame);

  float maxFrame = 0.0f;
  std::vector<Track> tracks;
};
