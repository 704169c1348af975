// The test-only observers of rectangle draws and loads: long runs (the
// coverage check) watch every draw and every load as it happens, whatever
// the record's limit and however often a test empties the record.
#pragma once

#include "platform/mce/mce_inspect.h"

namespace mce {

struct Observers {
  static Observers& instance() {
    static Observers observers;
    return observers;
  }

  void rectDrawn(const mceTestRectDraw& draw) const {
    if (rect != nullptr) rect(&draw, user);
  }
  void loaded(int32_t error, void* const* objects, int32_t count) const {
    if (load != nullptr) load(error, objects, count, user);
  }

  mceTestRectObserver rect = nullptr;
  mceTestLoadObserver load = nullptr;
  void* user = nullptr;
};

}  // namespace mce
