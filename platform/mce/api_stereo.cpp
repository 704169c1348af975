// The stereo-display probe. Phones without stereo hardware answer 0; tests
// choose the answers through the inspection interface.
#include <cstring>

#include "platform/mce/Stereo.h"

extern "C" {

uint8_t mceAndroid_getStereoHardEnable(int32_t value, void* scratch) {
  mce::Stereo& s = mce::Stereo::instance();
  ++s.state.enableCalls;
  s.state.lastEnableValue = value;
  s.lastScratch = scratch;
  if (scratch != nullptr) {
    // The probe's answer, kept in the caller's area for the info query.
    const uint32_t probe = mce::Stereo::kProbeTag | s.hardEnable;
    std::memcpy(scratch, &probe, sizeof(probe));
  }
  return s.hardEnable;
}

int32_t mceAndroid_getStereoHardInfo(int32_t value, int32_t option, void* scratch) {
  mce::Stereo& s = mce::Stereo::instance();
  ++s.state.infoCalls;
  s.state.lastInfoValue = value;
  s.state.lastInfoOption = option;
  uint32_t probe = 0;
  if (scratch != nullptr) std::memcpy(&probe, scratch, sizeof(probe));
  s.state.infoScratchMatched = scratch != nullptr && scratch == s.lastScratch &&
                               (probe & 0xFFFFFF00u) == mce::Stereo::kProbeTag;
  return s.info;
}

void mceAndroid_setStereoView(int32_t mode, int32_t option) {
  mce::Stereo& s = mce::Stereo::instance();
  ++s.state.viewCalls;
  s.state.lastViewMode = mode;
  s.state.lastViewOption = option;
}

}  // extern "C"
