// The transport where no host is needed: the one instance, oversized sends
// refused before anything reaches the link, and every operation answering
// safely when no host is attached (a host that is not there sends nothing
// and queues nothing). What passes to and from the host is driven through
// the desktop host in the JVM tests.
#include <gtest/gtest.h>

#include "engine/app/ClassFactory.h"
#include "engine/net/AdHocNetworkManager.h"
#include "engine/net/INetworkError.h"
#include "engine/net/INetworkPacket.h"
#include "engine/net/NetworkPeer.h"

namespace {

class AdHocTransport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AdHocNetworkManager::current, nullptr);
    manager = AdHocNetworkManager::getInstance();
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override {
    delete manager;
    EXPECT_EQ(AdHocNetworkManager::current, nullptr);
  }

  AdHocNetworkManager* manager = nullptr;
};

TEST_F(AdHocTransport, OneInstanceUntilItIsDeleted) {
  EXPECT_EQ(AdHocNetworkManager::current, manager);
  EXPECT_EQ(AdHocNetworkManager::getInstance(), manager);
  EXPECT_EQ(ClassFactory::createAdHocNetworkManager(), manager);
  IAdHocNetworkManager* asSession = manager;
  INetworkManager* asTransport = manager;
  EXPECT_EQ(static_cast<INetworkManager*>(asSession), asTransport);
}

TEST_F(AdHocTransport, PayloadsTooLongForAFrameFailWithPacketBufferOverflow) {
  static unsigned char payload[2048];
  const unsigned int lengths[] = {1021u, 2048u, 0x7fffffffu, 0xfffffffcu, 0xfffffffdu, 0xffffffffu};
  for (unsigned int length : lengths) {
    for (int addressed = 0; addressed < 2; ++addressed) {
      INetworkError* error = nullptr;
      const bool sent =
          addressed ? manager->sendPacket(1u, String("AA"), payload, length,
                                          INetworkManager::eSendMode_Reliable, &error)
                    : manager->sendPacketToAll(1u, payload, length,
                                               INetworkManager::eSendMode_Unreliable, &error);
      EXPECT_FALSE(sent) << length;
      ASSERT_NE(error, nullptr) << length;
      EXPECT_EQ(error->getCode(), 4098) << length;
      EXPECT_TRUE(error->getDescription() == "PacketBufferOverflow") << length;
      EXPECT_EQ(error->getFailureReason().length(), 0);
      delete error;
    }
    EXPECT_FALSE(manager->sendPacketToAll(1u, payload, length, INetworkManager::eSendMode_Reliable,
                                          nullptr));
  }
}

// Without a host the send cannot be made: it fails, and the error says it
// was the link (no text came with it), not the payload.
TEST_F(AdHocTransport, AFrameThatFitsButFindsNoHostFailsAsTheLinks) {
  unsigned char payload[1020] = {};
  INetworkError* error = nullptr;
  EXPECT_FALSE(manager->sendPacketToAll(2u, payload, sizeof payload,
                                        INetworkManager::eSendMode_Reliable, &error));
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->getCode(), -1);
  EXPECT_EQ(error->getDescription().length(), 0);
  delete error;
  EXPECT_FALSE(manager->sendPacketToAll(2u, payload, 0u, INetworkManager::eSendMode_Reliable));
}

TEST_F(AdHocTransport, WithoutAHostNothingIsQueuedAndOutputsStayAsTheyWere) {
  INetworkPacket* packet = reinterpret_cast<INetworkPacket*>(&packet);
  INetworkPacket* const packetBefore = packet;
  EXPECT_FALSE(manager->popReceivePacketResult(1u, &packet));
  EXPECT_EQ(packet, packetBefore);
  EXPECT_FALSE(manager->popReceivePacketResult(1u));

  NetworkPeer* peer = nullptr;
  EXPECT_FALSE(manager->popChangePeerStateResult(&peer));
  EXPECT_EQ(peer, nullptr);
  INetworkError* error = nullptr;
  EXPECT_FALSE(manager->popMatchFailedResult(&error));
  EXPECT_EQ(error, nullptr);
  String peerId("kept");
  EXPECT_FALSE(manager->popReceiveConnectionRequestResult(&peerId));
  EXPECT_FALSE(manager->popConnectToPeerFailedResult(&peerId, &error));
  EXPECT_TRUE(peerId == "kept");
  EXPECT_EQ(error, nullptr);
  int code = 77;
  EXPECT_FALSE(manager->popUserCancelResult(&code));
  EXPECT_EQ(code, 77);

  EXPECT_FALSE(manager->createSession(String("id"), String("name"),
                                      IAdHocNetworkManager::eSessionMode_Host));
  EXPECT_EQ(manager->getLocalPeerId().length(), 0);
  EXPECT_EQ(manager->getLocalDisplayName().length(), 0);
  EXPECT_EQ(manager->getDisplayName(String("AA")).length(), 0);
  manager->setSessionAvailable(true);
  manager->queryConnectToPeer(String("AA"), 20.0);
  manager->disconnectPeer(String("AA"));
  manager->disconnectAllPeers();
  manager->clearReceivePacketQueue();
  manager->quitMatch();
}

TEST_F(AdHocTransport, ConnectionsAreTheHostsAffair) {
  EXPECT_TRUE(manager->acceptConnectionFromPeer(String("AA")));
  INetworkError* error = nullptr;
  EXPECT_TRUE(manager->acceptConnectionFromPeer(String("AA"), &error));
  EXPECT_EQ(error, nullptr);
  manager->denyConnectionFromPeer(String("AA"));
  manager->cancelConnectToPeer(String("AA"));
  manager->setDisconnectTimeout(30.0);
  EXPECT_EQ(manager->getDisconnectTimeout(), 0.0);
}

// The pushed events are kept until the session ends; the leak checker of the
// sanitizer build sees that ending it, or deleting the manager, frees them.
TEST_F(AdHocTransport, PushedEventsAreFreedWithTheSession) {
  const unsigned char frame[] = {0x04, 0x00, 0x00, 0x00, 0x10, 0x20};
  AdHocNetworkManager::setReceiveDataResult("AA", frame, sizeof frame);
  AdHocNetworkManager::setReceiveDataResult("AA", frame, 3);  // too short: dropped
  AdHocNetworkManager::setReceiveDataResult(nullptr, nullptr, 8);
  AdHocNetworkManager::setChangeStateResult("AA", 3);
  AdHocNetworkManager::setChangeStateResult(nullptr, 9);
  manager->destroySession();
  AdHocNetworkManager::setReceiveDataResult("BB", frame, sizeof frame);
  AdHocNetworkManager::setChangeStateResult("BB", 0);
}

TEST(AdHocTransportPushes, WithoutAnInstanceDoNothing) {
  ASSERT_EQ(AdHocNetworkManager::current, nullptr);
  const unsigned char frame[] = {0x01, 0x00, 0x00, 0x00};
  AdHocNetworkManager::setReceiveDataResult("AA", frame, sizeof frame);
  AdHocNetworkManager::setChangeStateResult("AA", 1);
  EXPECT_EQ(AdHocNetworkManager::current, nullptr);
}

}  // namespace
