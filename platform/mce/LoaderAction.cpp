// The .mca parser: an action table's last frame and per-bone key frames.
#include "platform/mce/ActionTable.h"
#include "platform/mce/Loader.h"

namespace mce {

Object* loadAction(StreamReader& in, const tagLoaderParam& param, int32_t* error) {
  auto fail = [error](int32_t code) -> Object* {
    *error = code;
    return nullptr;
  };
  const uint16_t version = in.u16();
  const uint16_t flags = in.u16();
  const float maxFrame = in.f32();
  const uint32_t trackCount = in.u32();
  // One check covers the four reads above, and comes before their values are judged so that a
  // short file is reported as truncated.
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  if (version != kFormatVersion || flags != 0) return fail(MCE_ERR_UNSUPPORTED);
  if (!isFinite(maxFrame) || maxFrame < 0.0f) return fail(MCE_ERR_FORMAT);
  // Each bone may have one track at most, so more tracks than bones can never be valid.
  if (trackCount > static_cast<uint32_t>(param.maxBones)) return fail(MCE_ERR_LIMIT);

  tagActionTable* action = create<tagActionTable>();
  if (action == nullptr) return fail(MCE_ERR_MEMORY);
  action->maxFrame = maxFrame;
  // From here on a failure must also drop the half-built table, so the loop below uses this
  // instead of fail.
  auto failAndRelease = [&](int32_t code) -> Object* {
    release(action);
    return fail(code);
  };
  std::vector<bool> seen;
  for (uint32_t t = 0; t < trackCount; ++t) {
    const int32_t bone = in.i32();
    const uint32_t keyCount = in.u32();
    if (in.failed()) return failAndRelease(MCE_ERR_TRUNCATED);
    if (bone < 0 || bone >= param.maxBones || keyCount == 0) return failAndRelease(MCE_ERR_FORMAT);
    if (keyCount > static_cast<uint32_t>(param.maxKeys)) return failAndRelease(MCE_ERR_LIMIT);
    // Grows only to the highest bone met: bone 5 first makes six entries. The range check above
    // bounds it by maxBones.
    if (seen.size() <= static_cast<size_t>(bone)) seen.resize(static_cast<size_t>(bone) + 1, false);
    if (seen[static_cast<size_t>(bone)])
      return failAndRelease(MCE_ERR_FORMAT);  // one track per bone
    seen[static_cast<size_t>(bone)] = true;
    action->tracks.push_back(tagActionTable::Track{bone, {}});
    // The reference stays valid because tracks does not grow again until the next round.
    std::vector<tagActionTable::Key>& keys = action->tracks.back().keys;
    for (uint32_t k = 0; k < keyCount; ++k) {
      tagActionTable::Key key;
      key.frame = in.f32();
      const bool poseOk = readPose(in, &key.pose);
      if (in.failed()) return failAndRelease(MCE_ERR_TRUNCATED);
      // Frames must strictly increase within a track: 0, 5, 9 passes, while 0, 5, 5 is a format
      // error.
      if (!poseOk || !isFinite(key.frame) || (!keys.empty() && !(key.frame > keys.back().frame))) {
        return failAndRelease(MCE_ERR_FORMAT);
      }
      keys.push_back(key);
    }
  }
  *error = MCE_OK;
  return action;
}

}  // namespace mce
