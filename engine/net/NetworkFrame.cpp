/*
 * Packs a channel and its payload into one frame and reads the channel back byte by byte, so the
 * processor's own byte order does not matter.
 */
#include "engine/net/NetworkFrame.h"

#include <cstring>

unsigned int NetworkFrame::write(uint32_t type, const void* payload, unsigned int length,
                                 unsigned char* frame) {
  if (!fits(length)) return 0;
  // Lowest byte first: channel 0x0102 is stored as 02 01 00 00.
  frame[0] = static_cast<unsigned char>(type);
  frame[1] = static_cast<unsigned char>(type >> 8);
  frame[2] = static_cast<unsigned char>(type >> 16);
  frame[3] = static_cast<unsigned char>(type >> 24);
  if (length > 0) std::memcpy(frame + kHeaderSize, payload, length);
  return length + kHeaderSize;
}

uint32_t NetworkFrame::readType(const unsigned char* frame) {
  return static_cast<uint32_t>(frame[0]) | static_cast<uint32_t>(frame[1]) << 8 |
         static_cast<uint32_t>(frame[2]) << 16 | static_cast<uint32_t>(frame[3]) << 24;
}
