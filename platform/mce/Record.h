// The ordered record of what contexts were asked to do, kept for tests: one
// entry per context call (refused ones included) and per binding on a model.
// Entries own the arrays their public part points into and never move.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/mce/mce_inspect.h"

namespace mce {

struct RecordEntry {
  mceTestRecord pub{};
  std::vector<mceTestPartDraw> parts;
  std::vector<const void*> textures;
  std::vector<uint32_t> textureSerials;

  // Points the public arrays at the owned ones, once they are filled.
  void seal();
};

class Record {
 public:
  static Record& instance();

  // A new entry of the kind for a context (its handle as passed, its serial 0
  // when it was not live).
  RecordEntry& append(int32_t kind, const void* context, uint32_t contextSerial);
  void refused(int32_t kind, const void* context, uint32_t contextSerial, int32_t reason);

  int32_t count() const { return static_cast<int32_t>(entries_.size()); }
  const RecordEntry* at(int32_t index) const;
  void reset();
  void setLimit(int32_t entries);
  uint32_t dropped() const { return dropped_; }

 private:
  std::deque<RecordEntry> entries_;
  RecordEntry discarded_;  // filled and forgotten while recording is off
  size_t limit_ = 16384;
  uint32_t dropped_ = 0;
  uint32_t sequence_ = 0;
};

}  // namespace mce
