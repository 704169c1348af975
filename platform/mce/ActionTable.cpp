/*
 * Evaluates one bone's key frames at any frame by holding the end keys, searching for the
 * surrounding pair by halving, and blending every part of the pose with one shared fraction.
 */
#include "platform/mce/ActionTable.h"

mce::Pose tagActionTable::sample(const Track& track, float frame) {
  const std::vector<Key>& keys = track.keys;
  if (keys.empty()) return mce::Pose{};
  if (!(frame > keys.front().frame)) return keys.front().pose;  // NaN holds the first key too
  if (frame >= keys.back().frame) return keys.back().pose;
  // The last key at or before the frame.
  size_t low = 0, high = keys.size() - 1;
  // The returns above guarantee keys[low].frame < frame < keys[high].frame at the start; with keys
  // at 0, 10, 20, 30 and frame 12 the search ends at low 1, high 2, and t becomes 0.2.
  while (high - low > 1) {
    size_t mid = (low + high) / 2;
    if (keys[mid].frame <= frame)
      low = mid;
    else
      high = mid;
  }
  const Key& a = keys[low];
  const Key& b = keys[high];
  if (frame == a.frame) return a.pose;
  float t = (frame - a.frame) / (b.frame - a.frame);
  auto lerp = [t](float x, float y) { return x + (y - x) * t; };
  mce::Pose pose;
  pose.translation = {lerp(a.pose.translation.x, b.pose.translation.x),
                      lerp(a.pose.translation.y, b.pose.translation.y),
                      lerp(a.pose.translation.z, b.pose.translation.z)};
  pose.scale = {lerp(a.pose.scale.x, b.pose.scale.x), lerp(a.pose.scale.y, b.pose.scale.y),
                lerp(a.pose.scale.z, b.pose.scale.z)};
  pose.rotation = mce::quatSlerp(a.pose.rotation, b.pose.rotation, t);
  return pose;
}
