/*
 * Stores the calls made on contexts as a bounded queue, oldest first. append hands out an entry
 * for the caller to fill, seal then ties its public pointers to its arrays, and at reads it back.
 */
#include "platform/mce/Record.h"

namespace mce {

// Must follow the last change to the arrays, because growing a vector can move its storage.
void RecordEntry::seal() {
  pub.figure.parts = parts.empty() ? nullptr : parts.data();
  pub.figure.partCount = static_cast<int32_t>(parts.size());
  pub.figure.textures = textures.empty() ? nullptr : textures.data();
  pub.figure.textureSerials = textureSerials.empty() ? nullptr : textureSerials.data();
  pub.figure.textureCount = static_cast<int32_t>(textures.size());
}

Record& Record::instance() {
  static Record* record = new Record();  // outlives every static teardown
  return *record;
}

RecordEntry& Record::append(int32_t kind, const void* context, uint32_t contextSerial) {
  // Handled apart, as the loop below would empty the queue and still add an entry.
  if (limit_ == 0) {
    // Recording is off: the entry is filled as usual and overwritten by the
    // next one, keeping its arrays' memory.
    discarded_.parts.clear();
    discarded_.textures.clear();
    discarded_.textureSerials.clear();
    discarded_.pub = mceTestRecord{};
    ++dropped_;
    return discarded_;
  }
  // With a limit of 2, a third append drops the first entry and leaves sequences 2 and 3.
  while (!entries_.empty() && entries_.size() >= limit_) {
    entries_.pop_front();
    ++dropped_;
  }
  entries_.emplace_back();
  RecordEntry& entry = entries_.back();
  entry.pub.kind = kind;
  entry.pub.sequence = ++sequence_;
  entry.pub.context = context;
  entry.pub.contextSerial = contextSerial;
  return entry;
}

void Record::refused(int32_t kind, const void* context, uint32_t contextSerial, int32_t reason) {
  RecordEntry& entry = append(MCE_REC_REFUSED, context, contextSerial);
  entry.pub.refusedKind = kind;
  entry.pub.refusedReason = reason;
}

const RecordEntry* Record::at(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return nullptr;
  return &entries_[static_cast<size_t>(index)];
}

// The sequence runs on, so numbers are not reused after a reset.
void Record::reset() {
  entries_.clear();
  dropped_ = 0;
}

void Record::setLimit(int32_t entries) {
  // Zero or a negative limit turns recording off.
  limit_ = entries < 0 ? 0 : static_cast<size_t>(entries);
  while (entries_.size() > limit_) {
    entries_.pop_front();
    ++dropped_;
  }
}

}  // namespace mce
