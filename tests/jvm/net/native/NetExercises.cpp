// The ad-hoc transport driven from inside a frame, as the co-op code drives
// it: each action makes one transport call with the arguments it names and
// reports what the call gave back, so that the Java side can hold both the
// reports and what reached the desktop host against what it scripted.
//
// Actions (after "net:"), words separated by spaces:
//   send-all TYPE LENGTH [no-error]   send-to TYPE PEER LENGTH
//   pop TYPE   discard TYPE   clear
//   peer   peer-none   match   match-none   request   request-none
//   connect-failed   cancel   cancel-none
//   create NAME MODE   destroy   quit   available 0|1   local   name PEER
//   query PEER   disconnect PEER   disconnect-all   accept PEER   deny PEER
//   cancel-connect PEER   timeout   instance   delete
// A payload of LENGTH bytes holds byte i = i * 3 + 1 (mod 256).
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/ClassFactory.h"
#include "engine/net/AdHocNetworkManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "engine/net/INetworkError.h"
#include "engine/net/INetworkPacket.h"
#include "engine/net/NetworkPeer.h"
#include "tests/jvm/native/Probe.h"

namespace {

using probe::event;

// The transport as the game would get it.
IAdHocNetworkManager* transport() { return ClassFactory::createAdHocNetworkManager(); }

// Taking long long lets bools, enum values and unsigned 32-bit lengths share one helper without
// loss; a bool prints as 1 or 0.
std::string number(long long value) { return std::to_string(value); }

// The characters are copied before the function returns, so the result does not depend on the
// String staying alive. Quotes inside the text are not escaped.
std::string quoted(const String& text) { return "\"" + std::string(text.toCharArray()) + "\""; }

// An error the transport handed over, described and deleted.
std::string described(INetworkError* error) {
  // Null is an ordinary case: the call set no error, or the action kept the error pointer from it.
  if (error == nullptr) return "none";
  std::string text = number(error->getCode()) + " " + quoted(error->getDescription()) +
                     " reason=" + quoted(error->getFailureReason());
  // The text has to be complete before this, and the caller's pointer is dead afterwards, so each
  // error may be described only once.
  delete error;
  return text;
}

// A payload of the given length, with room for a claimed length beyond what
// a frame can carry (the transport must refuse those before reading).
std::vector<unsigned char>& payload(unsigned long length) {
  // Being static, the buffer outlives the call and the returned reference stays valid, but the
  // next payload overwrites it.
  static std::vector<unsigned char> bytes;
  // Only the held bytes are capped. For a length of 100000 the buffer has 4096 bytes while the
  // senders still claim 100000 to the transport.
  const size_t held = length <= 4096 ? length : 4096;
  // At least one byte is kept, so that data() has an element to point at even for a length of 0.
  bytes.assign(held > 0 ? held : 1, 0);
  // The cast wraps the pattern: bytes 0, 1 and 2 are 1, 4 and 7, byte 84 is 253, and byte 85 (256)
  // is 0.
  for (size_t i = 0; i < held; ++i) bytes[i] = static_cast<unsigned char>(i * 3 + 1);
  return bytes;
}

// With "no-error" the transport gets a null error pointer, so the local error stays null and the
// report says "none" whether or not the send succeeded. If the option is left out it reads as an
// empty string and errors are collected.
void sendAll(std::istringstream& words) {
  unsigned long type = 0, length = 0;
  std::string option;
  words >> type >> length >> option;
  std::vector<unsigned char>& data = payload(length);
  INetworkError* error = nullptr;
  const bool sent = transport()->sendPacketToAll(
      static_cast<unsigned int>(type), data.data(), static_cast<unsigned int>(length),
      INetworkManager::eSendMode_Reliable, option == "no-error" ? nullptr : &error);
  event("sendPacketToAll=" + number(sent) + " error=" + described(error));
}

void sendTo(std::istringstream& words) {
  unsigned long type = 0, length = 0;
  std::string peer;
  // The peer stands between the two numbers here, as in "send-to 3 p1 10". Unlike sendAll, this
  // send is unreliable and always offers an error pointer.
  words >> type >> peer >> length;
  std::vector<unsigned char>& data = payload(length);
  INetworkError* error = nullptr;
  const bool sent = transport()->sendPacket(static_cast<unsigned int>(type), String(peer.c_str()),
                                            data.data(), static_cast<unsigned int>(length),
                                            INetworkManager::eSendMode_Unreliable, &error);
  event("sendPacket=" + number(sent) + " error=" + described(error));
}

void pop(std::istringstream& words) {
  unsigned long type = 0;
  words >> type;
  // The variable's own address serves as a marker that no real packet can have. It is only ever
  // compared, so a transport that writes even a null into the pointer on failure is told apart
  // from one that leaves it alone.
  INetworkPacket* untouched = reinterpret_cast<INetworkPacket*>(&untouched);
  INetworkPacket* packet = untouched;
  const bool taken = transport()->popReceivePacketResult(static_cast<unsigned int>(type), &packet);
  std::string line = "pop(" + number(type) + ")=" + number(taken);
  // The packet may be read only when the call says it was taken; it then belongs to this function,
  // which deletes it once its contents are in the line.
  if (taken) {
    line += " peer=" + quoted(packet->getPeerId()) + " type=" + number(packet->getPacketType()) +
            " length=" + number(packet->getPacketLength()) +
            " data=" + probe::hex(packet->getPacketData(), packet->getPacketLength());
    delete packet;
  } else {
    line += packet == untouched ? " packet=untouched" : " packet=changed";
  }
  event(line);
}

void discard(std::istringstream& words) {
  unsigned long type = 0;
  words >> type;
  // This form of the call hands no packet back, so there is only the answer to report and nothing
  // to delete.
  event("discard(" + number(type) +
        ")=" + number(transport()->popReceivePacketResult(static_cast<unsigned int>(type))));
}

void peer(bool wanted) {
  NetworkPeer* peer = nullptr;
  // For "peer-none" the transport gets null in place of an address, which tests that it can pop
  // without handing the peer over. The local pointer then stays null and the line carries only the
  // answer.
  const bool popped = transport()->popChangePeerStateResult(wanted ? &peer : nullptr);
  std::string line = std::string(wanted ? "peer=" : "peer(none)=") + number(popped);
  if (peer != nullptr) {
    line += " id=" + quoted(peer->m_peerId) + " state=" + number(peer->m_iState);
    delete peer;
  }
  event(line);
}

// When no error is wanted the local pointer stays null, so the report ends in "error=none"
// whatever was popped.
void match(bool wanted) {
  INetworkError* error = nullptr;
  const bool popped = transport()->popMatchFailedResult(wanted ? &error : nullptr);
  event(std::string(wanted ? "match=" : "match(none)=") + number(popped) +
        " error=" + described(error));
}

void request(bool wanted) {
  // The starting text shows up in the report if the transport does not write an id, for instance
  // when nothing was waiting.
  String peerId("untouched");
  const bool popped = transport()->popReceiveConnectionRequestResult(wanted ? &peerId : nullptr);
  event(std::string(wanted ? "request=" : "request(none)=") + number(popped) +
        (wanted ? " id=" + quoted(peerId) : std::string()));
}

void connectFailed() {
  String peerId("untouched");
  // The same kind of marker as in pop: the error is only compared by address, and the id has a
  // starting text of its own, so the report shows separately whether each was written.
  INetworkError* untouched = reinterpret_cast<INetworkError*>(&untouched);
  INetworkError* error = untouched;
  const bool popped = transport()->popConnectToPeerFailedResult(&peerId, &error);
  event("connectFailed=" + number(popped) + " id=" + quoted(peerId) +
        " error=" + (error == untouched ? "untouched" : "changed"));
}

void cancel(bool wanted) {
  // A starting value that shows whether the transport wrote a code: an untouched one is reported
  // as "code=77".
  int code = 77;
  const bool popped = transport()->popUserCancelResult(wanted ? &code : nullptr);
  event(std::string(wanted ? "cancel=" : "cancel(none)=") + number(popped) +
        (wanted ? " code=" + number(code) : std::string()));
}

void create(std::istringstream& words) {
  std::string name;
  int mode = 0;
  // A missing mode leaves 0, and the number is passed on as the enum value without a check against
  // the enum's names.
  words >> name >> mode;
  const bool opened =
      transport()->createSession(String("iPhoneSkarnhold"), String(name.c_str()),
                                 static_cast<IAdHocNetworkManager::eSessionMode>(mode));
  event("createSession=" + number(opened));
}

void instance() {
  // This has to be read before transport() is called, since that call may create the instance.
  // When it does, the report reads "before=none made=current", and the second call shows whether
  // the factory keeps giving the same object.
  AdHocNetworkManager* before = AdHocNetworkManager::current;
  IAdHocNetworkManager* made = transport();
  event(std::string("instance before=") + (before != nullptr ? "some" : "none") +
        " made=" + (made == AdHocNetworkManager::current ? "current" : "other") +
        " again=" + (transport() == made ? "same" : "other"));
}

void deleteInstance() {
  // Deleting null does nothing, so the action also works without an instance. The static is read
  // again afterwards, and "none" after a real deletion means that the destructor cleared it.
  delete AdHocNetworkManager::current;
  event(std::string("deleted current=") +
        (AdHocNetworkManager::current != nullptr ? "some" : "none"));
}

}  // namespace

namespace probe {

// Only the verb is taken off the stream here; the helpers read their own words from where it
// stopped. The result tells whether the verb is known, not whether the transport call succeeded,
// and on false ProbeState::act reports the action.
bool runNetAction(const std::string& action) {
  std::istringstream words(action);
  std::string verb, peerId;
  words >> verb;
  if (verb == "send-all") {
    sendAll(words);
  } else if (verb == "send-to") {
    sendTo(words);
  } else if (verb == "pop") {
    pop(words);
  } else if (verb == "discard") {
    discard(words);
  } else if (verb == "clear") {
    // No event is written for this verb, nor for others whose call gives no answer; their effect
    // has to be seen in the host's record or in a later action such as "pop".
    transport()->clearReceivePacketQueue();
  } else if (verb == "peer" || verb == "peer-none") {
    peer(verb == "peer");
  } else if (verb == "match" || verb == "match-none") {
    match(verb == "match");
  } else if (verb == "request" || verb == "request-none") {
    request(verb == "request");
  } else if (verb == "connect-failed") {
    connectFailed();
  } else if (verb == "cancel" || verb == "cancel-none") {
    cancel(verb == "cancel");
  } else if (verb == "create") {
    create(words);
  } else if (verb == "destroy") {
    transport()->destroySession();
  } else if (verb == "quit") {
    transport()->quitMatch();
  } else if (verb == "available") {
    // A missing number leaves 0, so a bare "available" switches availability off.
    int on = 0;
    words >> on;
    transport()->setSessionAvailable(on != 0);
  } else if (verb == "local") {
    event("localPeerId=" + quoted(transport()->getLocalPeerId()) +
          " localDisplayName=" + quoted(transport()->getLocalDisplayName()));
  } else if (verb == "name") {
    // A missing peer leaves peerId empty, and the transport is then asked about an empty id; the
    // other verbs that take a peer behave alike.
    words >> peerId;
    event("displayName=" + quoted(transport()->getDisplayName(String(peerId.c_str()))));
  } else if (verb == "query") {
    words >> peerId;
    transport()->queryConnectToPeer(String(peerId.c_str()), 20.0);
  } else if (verb == "disconnect") {
    words >> peerId;
    transport()->disconnectPeer(String(peerId.c_str()));
  } else if (verb == "disconnect-all") {
    transport()->disconnectAllPeers();
  } else if (verb == "accept") {
    words >> peerId;
    event("accept=" + number(transport()->acceptConnectionFromPeer(String(peerId.c_str()))));
  } else if (verb == "deny") {
    words >> peerId;
    transport()->denyConnectionFromPeer(String(peerId.c_str()));
  } else if (verb == "cancel-connect") {
    words >> peerId;
    transport()->cancelConnectToPeer(String(peerId.c_str()));
  } else if (verb == "timeout") {
    // The value is set and read straight back, so the line shows what the transport kept. The cast
    // drops any fraction, and 30.0 prints as "timeout=30".
    transport()->setDisconnectTimeout(30.0);
    event("timeout=" + number(static_cast<long long>(transport()->getDisconnectTimeout())));
  } else if (verb == "instance") {
    instance();
  } else if (verb == "delete") {
    deleteInstance();
  } else {
    return false;
  }
  return true;
}

}  // namespace probe
