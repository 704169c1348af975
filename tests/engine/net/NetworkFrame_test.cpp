// The frame every packet travels in (channel, 32-bit little-endian, then the
// payload, at most 1024 bytes in all), and the packet, peer and error objects
// that the transport hands out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/net/NetworkError.h"
#include "engine/net/NetworkFrame.h"
#include "engine/net/NetworkPacket.h"
#include "engine/net/NetworkPeer.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The end comes from getPacketLength, not from a terminator, so a zero byte inside a payload is
// compared like any other.
Bytes payloadOf(const INetworkPacket& packet) {
  const unsigned char* data = static_cast<const unsigned char*>(packet.getPacketData());
  return Bytes(data, data + packet.getPacketLength());
}

// Each channel is checked against header bytes spelled out by hand, lowest byte first: 0x01020304
// must give 04 03 02 01. Reading it back with readType alone would not do, since a write and a
// read that shared the same wrong byte order would still agree.
TEST(NetworkFrame, ChannelIsWrittenLittleEndianBeforeThePayload) {
  struct Case {
    uint32_t type;
    unsigned char header[4];
  };
  const Case cases[] = {
      {0u, {0x00, 0x00, 0x00, 0x00}},          {1u, {0x01, 0x00, 0x00, 0x00}},
      {4u, {0x04, 0x00, 0x00, 0x00}},          {0x01020304u, {0x04, 0x03, 0x02, 0x01}},
      {0x800000ffu, {0xff, 0x00, 0x00, 0x80}}, {0xfffffffeu, {0xfe, 0xff, 0xff, 0xff}},
  };
  const unsigned char payload[] = {0xaa, 0x00, 0x7f, 0x80, 0xff};
  for (const Case& c : cases) {
    unsigned char frame[NetworkFrame::kMaxSize];
    // The 0x5c filler marks bytes that write has not touched. It differs from the last payload
    // byte, so frame[9] shows an overrun by even one byte.
    std::memset(frame, 0x5c, sizeof frame);
    // Four header bytes and five payload bytes make the 9 that write returns.
    ASSERT_EQ(NetworkFrame::write(c.type, payload, sizeof payload, frame), 9u) << c.type;
    EXPECT_EQ(Bytes(frame, frame + 4), Bytes(c.header, c.header + 4)) << c.type;
    EXPECT_EQ(Bytes(frame + 4, frame + 9), Bytes(payload, payload + 5)) << c.type;
    EXPECT_EQ(frame[9], 0x5c) << "nothing past the frame is written";
    EXPECT_EQ(NetworkFrame::readType(frame), c.type) << "read back the same way";
  }
}

// A null payload is allowed when its length is 0. The frame is then the channel alone, 4 bytes.
TEST(NetworkFrame, AnEmptyPayloadIsAHeaderOnlyFrame) {
  unsigned char frame[NetworkFrame::kMaxSize];
  EXPECT_EQ(NetworkFrame::write(7u, nullptr, 0u, frame), 4u);
  EXPECT_EQ(NetworkFrame::readType(frame), 7u);
}

// The payload is tested against 1020 itself: as length + 4 the lengths at the
// top of the unsigned range would wrap to a small frame and pass.
TEST(NetworkFrame, PayloadsBeyond1020BytesDoNotFitEvenWhereLengthPlusHeaderWraps) {
  struct Case {
    unsigned int length;
    bool fits;
  };
  const Case cases[] = {
      {0u, true},           {1019u, true},        {1020u, true},        {1021u, false},
      {1024u, false},       {0x80000000u, false}, {0xfffffffcu, false},  // + 4 wraps to 0
      {0xfffffffdu, false},                                              // + 4 wraps to 1
      {0xffffffffu, false},                                              // + 4 wraps to 3
  };
  // Larger than the longest payload that fits, but far smaller than most of the refused lengths.
  // Write must therefore refuse by length before it reads the payload, or it would run off this
  // array.
  static unsigned char payload[NetworkFrame::kMaxSize];
  for (const Case& c : cases) {
    EXPECT_EQ(NetworkFrame::fits(c.length), c.fits) << c.length;
    unsigned char frame[NetworkFrame::kMaxSize];
    std::memset(frame, 0x5c, sizeof frame);
    const unsigned int size = NetworkFrame::write(3u, payload, c.length, frame);
    if (c.fits) {
      // The longest accepted payload, 1020 bytes, gives 1024, which fills the frame exactly.
      EXPECT_EQ(size, c.length + 4) << c.length;
    } else {
      // Zero cannot be mistaken for a written frame, because even an empty payload gives 4.
      EXPECT_EQ(size, 0u) << c.length;
      EXPECT_EQ(frame[0], 0x5c) << "a frame that does not fit is not begun";
    }
  }
}

TEST(NetworkPacket, ReadsChannelAndPayloadFromItsOwnCopyOfTheFrame) {
  unsigned char frame[] = {0x02, 0x01, 0x00, 0x00, 'a', 0x00, 0xff};
  NetworkPacket packet(String("AA:BB:CC:00:11:22"), frame, sizeof frame);
  std::memset(frame, 0, sizeof frame);  // the sender's buffer may be reused at once
  // The bytes 02 01 00 00 read lowest first are 0x0102. The buffer was zeroed after construction,
  // so a packet that only kept the pointer would answer 0 here.
  EXPECT_EQ(packet.getPacketType(), 0x102u);
  // Seven bytes less the 4 of the header; the zero in the middle does not end the payload.
  EXPECT_EQ(packet.getPacketLength(), 3);
  EXPECT_EQ(payloadOf(packet), (Bytes{'a', 0x00, 0xff}));
  EXPECT_TRUE(packet.getPeerId() == "AA:BB:CC:00:11:22");
}

TEST(NetworkPacket, AHeaderOnlyFrameCarriesAnEmptyPayload) {
  const unsigned char frame[] = {0xff, 0xff, 0xff, 0xff};
  NetworkPacket packet(String("p"), frame, sizeof frame);
  EXPECT_EQ(packet.getPacketType(), 0xffffffffu);
  EXPECT_EQ(packet.getPacketLength(), 0);
  // A non-null pointer with length 0 means an empty payload, whereas a frame too short for its
  // header gives null.
  EXPECT_NE(packet.getPacketData(), nullptr);
}

// Sizes 0 to 3 cannot hold a channel, so the type falls back to 0. That is also a valid channel,
// so the null data pointer is what tells such a packet from an empty one on channel 0.
TEST(NetworkPacket, AFrameShorterThanItsHeaderCarriesNothing) {
  const unsigned char frame[] = {0x01, 0x00, 0x00};
  for (unsigned int size = 0; size < 4; ++size) {
    NetworkPacket packet(String("p"), frame, size);
    EXPECT_EQ(packet.getPacketData(), nullptr) << size;
    EXPECT_EQ(packet.getPacketLength(), 0) << size;
    EXPECT_EQ(packet.getPacketType(), 0u) << size;
  }
  // With no bytes to copy, the claimed size of 12 is dropped and the length is 0.
  NetworkPacket none(String("p"), nullptr, 12);
  EXPECT_EQ(none.getPacketData(), nullptr);
  EXPECT_EQ(none.getPacketLength(), 0);
}

// The shift leaves 0 free for states outside the host's range: host state 0 becomes 1, while 5 and
// -1 become 0. INT32_MAX must be turned away before one is added, as the sum would overflow. The
// constructor does no such shift: a peer built with 4 keeps 4, so callers convert first.
TEST(NetworkPeer, HostStatesZeroToFourArriveOneHigherAnyOtherAsZero) {
  const int32_t cases[][2] = {{0, 1}, {1, 2},  {2, 3},   {3, 4},         {4, 5},
                              {5, 0}, {-1, 0}, {100, 0}, {INT32_MIN, 0}, {INT32_MAX, 0}};
  for (const auto& c : cases) EXPECT_EQ(NetworkPeer::stateFromHost(c[0]), c[1]) << c[0];
  NetworkPeer peer(String("BB:01"), 4);
  EXPECT_TRUE(peer.m_peerId == "BB:01");
  EXPECT_EQ(peer.m_iState, 4);
}

// A null description is accepted and reads as an empty string, so callers can ask for its length
// without a check.
TEST(NetworkError, KeepsCodeAndDescriptionWithAnEmptyFailureReason) {
  NetworkError overflow(NetworkError::kCodePacketBufferOverflow, "PacketBufferOverflow");
  EXPECT_EQ(overflow.getCode(), 4098);
  EXPECT_TRUE(overflow.getDescription() == "PacketBufferOverflow");
  EXPECT_EQ(overflow.getFailureReason().length(), 0);
  NetworkError none(NetworkError::kCodeHostFailure, nullptr);
  EXPECT_EQ(none.getCode(), -1);
  EXPECT_EQ(none.getDescription().length(), 0);
}

}  // namespace
