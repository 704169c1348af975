#pragma once

#include <cstdint>

// One loaded sound. The host holds every loaded sound on this platform, so no
// object of it is made; the file types tell the loaders' formats apart.
class ISoundData {
 public:
  enum eFileType : int32_t {
    eFileTypeWave = 0,  // the hunt's music and most effects
    eFileTypeAiff = 2,  // the hunt's effects
    eFileTypeAac = 4,   // AAC / MPEG-4: the menus' music
  };

  virtual ~ISoundData() = default;
};
