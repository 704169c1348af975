/*
 * Returns the fields a concrete packet fills; until one does, the data is null and length and
 * channel are 0.
 */
#include "engine/net/INetworkPacket.h"

INetworkPacket::INetworkPacket() {}

INetworkPacket::~INetworkPacket() {}

String INetworkPacket::getPeerId() const { return m_peerId; }

void* INetworkPacket::getPacketData() const { return m_pData; }

int INetworkPacket::getPacketLength() const { return m_iLength; }

unsigned int INetworkPacket::getPacketType() const { return m_uType; }
