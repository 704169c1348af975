#pragma once

#include <cstdint>

// The frame that carries one packet over the host's link, in both directions:
//
//   offset 0, 4 bytes: the channel number, 32-bit little-endian
//   offset 4, n bytes: the payload
//
// A frame is at most kMaxSize bytes, so a payload at most kMaxPayload. The
// partner reads frames exactly this way, so the layout must never change.
class NetworkFrame {
 public:
  NetworkFrame() = delete;

  static const unsigned int kHeaderSize = 4;
  static const unsigned int kMaxSize = 1024;
  static const unsigned int kMaxPayload = kMaxSize - kHeaderSize;

  // Whether a payload of that many bytes fits in one frame. Tested against
  // the payload limit rather than as length + header, which would wrap for
  // lengths near the top of the unsigned range and let them through.
  static bool fits(unsigned int payloadLength) { return payloadLength <= kMaxPayload; }

  // Writes the frame of a packet into `frame`, which holds kMaxSize bytes:
  // the channel, then `length` bytes of `payload` (which may be null when
  // length is 0). Returns the frame's size, or 0 when the payload does not
  // fit (nothing is written then).
  static unsigned int write(uint32_t type, const void* payload, unsigned int length,
                            unsigned char* frame);

  // The channel of a frame of at least kHeaderSize bytes.
  static uint32_t readType(const unsigned char* frame);
};
