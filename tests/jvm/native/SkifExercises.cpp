// Every SKIF call made once with fixed arguments; the Java side checks that
// each reached the right host method with the right arguments, and that the
// results reported here are the host's scripted answers.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/host/SKIF.h"
#include "tests/jvm/native/Probe.h"

namespace {

using probe::event;

// Takes long long so that one helper serves small results, bools (0 or 1) and the millisecond
// clock, whose present value needs more than 32 bits.
std::string number(long long value) { return std::to_string(value); }

// A host text result, quoted; "null" for none. Takes and frees the copy.
std::string taken(char* text) {
  // A std::string cannot be built from a null pointer, so this test comes first. The quotes keep
  // an empty text, "", apart from a missing one, null.
  if (text == nullptr) return "null";
  std::string quoted = "\"" + std::string(text) + "\"";
  std::free(text);
  return quoted;
}

// Only PlayJSoundBGM has its result reported; the other calls show just in what reaches the host.
void sound() {
  SKIF::readSound(3, "bgm_title", 1);
  SKIF::releaseSound(3, 1);
  SKIF::setMasterVolume(0.75f);
  SKIF::StopJSoundBGM();
  event("PlayJSoundBGM=" + number(SKIF::PlayJSoundBGM(2, 0.5f, 1, 0)));
  SKIF::PlayJSoundSE(40, 0.25f, 200, 1);
  SKIF::onSoundLoop();
  SKIF::PauseSound();
  SKIF::ResumeSound();
}

void clock() { event("getCurrentTimeMillis=" + number(SKIF::getCurrentTimeMillis())); }

void version() { event("getVersionName=" + taken(SKIF::getVersionName())); }

void language() {
  // The call ends before m_languageID is read. Inside one expression the compiler could read it
  // first, since the operands of + have no fixed order.
  std::string text = taken(SKIF::getTerminalLanguage());
  event("getTerminalLanguage=" + text + " languageID=" + number(SKIF::m_languageID));
}

void resource() { event("GetResourcePath=" + taken(SKIF::GetResourcePath())); }

void device() {
  SKIF::memCheck(17);
  SKIF::controlFPS(true);
  SKIF::controlFPS(false);
}

// The numbers in the first text call, 12, 10, 20, 255, 128, 0, 200, 1 and 2, all differ, so two
// swapped arguments cannot look right.
void text() {
  SKIF::resetString2DView();
  SKIF::setString2DView("狩りの時間", 12, 10, 20, 255, 128, 0, 200, true, 1, 2);
  SKIF::setString2DView("plain", 24, -5, 700, 0, 0, 0, 0, false, 0, 0);
  // A character above U+FFFF and a stray byte, as a damaged save could hold.
  SKIF::setString2DView("smile \xF0\x9F\x98\x80 \xFF!", 8, 0, 0, 1, 2, 3, 4, true, 0, 0);
  SKIF::update2DView();
  event("getStingWidth(abc)=" + number(SKIF::getStingWidth("abc", 10)));
  // In UTF-8 these two characters take six bytes, so counting bytes and counting characters give
  // different answers here, unlike for abc.
  event("getStingWidth(wide)=" + number(SKIF::getStingWidth("狩り", 10)));
  event("getSubString(abcdef)=" + taken(SKIF::getSubString("abcdef", 1, 4)));
  event("getSubString(wide)=" + taken(SKIF::getSubString("狩りの時間", 1, 3)));
}

// The three queries are made while the editor is shown; the last call hides it.
void editor() {
  event("visibleEditor=" + number(SKIF::visibleEditor(true, "Hunter", 8)));
  event("isStringOnEditor=" + number(SKIF::isStringOnEditor()));
  event("changeStringOnEditor=" + taken(SKIF::changeStringOnEditor()));
  event("getStringOnEditor=" + taken(SKIF::getStringOnEditor()));
  SKIF::visibleEditor(false, "", 140);
}

void social() {
  event("twitterLogin=" + number(SKIF::twitterLogin("skhunter", "secret")));
  event("isTwitterLogin=" + number(SKIF::isTwitterLogin()));
  event("tweet=" + number(SKIF::tweet("Cleared with grade <#R>S<#W>!")));
  event("follow=" + number(SKIF::follow("skengine")));
  event("getTweetState=" + number(SKIF::getTweetState()));
  event("getFollowState=" + number(SKIF::getFollowState()));
}

void btLink() {
  event("btSetup=" + number(SKIF::btSetup("SKHunt", 2)));
  SKIF::btDisconnect();
  SKIF::btSetSessionAvailable(true);
  SKIF::btSelectServer("AA:BB:CC:DD:EE:FF");
  event("btGetDeviceName=" + taken(SKIF::btGetDeviceName("AA:BB:CC:DD:EE:FF")));
  event("btGetDeviceName(unknown)=" + taken(SKIF::btGetDeviceName("00:00")));
  event("btGetMyAddress=" + taken(SKIF::btGetMyAddress()));
  event("btGetMyName=" + taken(SKIF::btGetMyName()));
  event("btGetPacketCount=" + number(SKIF::btGetPacketCount()));
}

// Three zero bytes follow the first, so code that took the packet for a C string would stop after
// 1 byte of the 5.
unsigned char g_packet[] = {0x01, 0x00, 0x00, 0x00, 0xfe};

void btSend() {
  // Starts null, so a send that sets no message reports error=null.
  char* error = nullptr;
  int sent = SKIF::btSend(g_packet, sizeof g_packet, &error);
  event("btSend=" + number(sent) + " error=" + taken(error));
}

// The caller does not want the failure message: the result must still tell.
void btSendWithoutMessage() {
  event("btSend(no message)=" + number(SKIF::btSend(g_packet, sizeof g_packet, nullptr)));
}

void btSendEmpty() {
  char* error = nullptr;
  event("btSend(empty)=" + number(SKIF::btSend(nullptr, 0, &error)) + " error=" + taken(error));
}

// The packets are read between btStartPopPacket and btEndPopPacket. With a count of 2 the loop
// asks for 0, 1 and 2.
void btPackets() {
  SKIF::btStartPopPacket();
  const int count = SKIF::btGetPacketCount();
  for (int i = 0; i <= count; ++i) {  // one past the end: the host has none there
    // The 77s and nulls are marks: if a refused pop changes one of them, the event says
    // untouched=no.
    btPopData data = {nullptr, 77, nullptr, 77};
    int popped = SKIF::btPopPacket(i, &data);
    std::string line = "btPopPacket(" + number(i) + ")=" + number(popped);
    if (popped) {
      line += " address=" + taken(data.address) + " size=" + number(data.size) +
              " data=" + (data.data != nullptr ? probe::hex(data.data, data.size) : "null");
      // Both buffers belong to the caller after a pop: taken has freed address, and data is freed
      // here, once hex has read it.
      std::free(data.data);
    } else {
      line += " untouched=" + std::string(data.address == nullptr && data.data == nullptr &&
                                                  data.size == 77 && data.state == 77
                                              ? "yes"
                                              : "no");
    }
    event(line);
  }
  SKIF::btRemovePacket(0);
  SKIF::btEndPopPacket();
  // Counts what is left after packet 0 is removed; the next count follows the clearing of the
  // queue.
  event("btGetPacketCount=" + number(SKIF::btGetPacketCount()));
  SKIF::btClearReceivePackeQueue();
  event("btGetPacketCount=" + number(SKIF::btGetPacketCount()));
}

void btPops() {
  for (int round = 0; round < 2; ++round) {  // the second round finds the queues empty
    btPopData state = {nullptr, 77, nullptr, 77};
    int popped = SKIF::btPopState(&state);
    event("btPopState=" + number(popped) + " state=" + number(state.state) +
          " address=" + taken(state.address));
    char* address = nullptr;
    popped = SKIF::btPopRequestMember(&address);
    event("btPopRequestMember=" + number(popped) + " address=" + taken(address));
    // taken has freed the old pointer. Were it kept, a pop that failed without writing would lead
    // to a second free.
    address = nullptr;
    popped = SKIF::btPopConnectError(&address);
    event("btPopConnectError=" + number(popped) + " address=" + taken(address));
    char* message = nullptr;
    popped = SKIF::btPopMatchError(&message);
    event("btPopMatchError=" + number(popped) + " message=" + taken(message));
    int code = 77;
    popped = SKIF::btPopUserCancel(&code);
    event("btPopUserCancel=" + number(popped) + " code=" + number(code));
  }
}

// Pops whose caller wants nothing back still take the item off the queue.
void btPopsWithoutOutputs() {
  event("btPopState(none)=" + number(SKIF::btPopState(nullptr)));
  event("btPopRequestMember(none)=" + number(SKIF::btPopRequestMember(nullptr)));
  event("btPopConnectError(none)=" + number(SKIF::btPopConnectError(nullptr)));
  event("btPopMatchError(none)=" + number(SKIF::btPopMatchError(nullptr)));
  event("btPopUserCancel(none)=" + number(SKIF::btPopUserCancel(nullptr)));
  event("btPopPacket(none)=" + number(SKIF::btPopPacket(0, nullptr)));
}

void unused() {
  SKIF::ExitApp();
  event("getFPS=" + number(SKIF::getFPS()));
  SKIF::Vibration(3);
  SKIF::ChangeStereoMode(1);
  event("getModelName=" + taken(SKIF::getModelName()));
  event("getVersionCode=" + number(SKIF::getVersionCode()));
  event("isFollow=" + number(SKIF::isFollow("skengine")));
  event("getIsFollowState=" + number(SKIF::getIsFollowState()));
  SKIF::controlOrientationFix(true);
  event("btGetDeviceAddress=" + taken(SKIF::btGetDeviceAddress(1)));
  event("btGetDeviceCount=" + number(SKIF::btGetDeviceCount()));
  event("btGetMode=" + number(SKIF::btGetMode()));
  // These make no host call at all.
  SKIF::SetJPreferenceData(1, 2);
  event("GetJPreferenceData=" + number(SKIF::GetJPreferenceData(1)));
  // The brackets around the choice are needed because + binds tighter than == and ?:.
  event(std::string("GetJResourceByteArray=") +
        (SKIF::GetJResourceByteArray(nullptr, nullptr) == nullptr ? "null" : "data"));
  SKIF::expectTouch(true);
  event("IsStereoHard=" + number(SKIF::IsStereoHard()));
}

struct Group {
  const char* name;
  void (*run)();
};

// A run of "all" follows the order of the rows, and the Bluetooth groups work on the same host
// queues: bt-packets clears the packets and bt-pops pops twice from the others before
// bt-pops-no-outputs runs. Moving a row can therefore change what later groups report.
const Group kGroups[] = {
    {"sound", sound},
    {"clock", clock},
    {"version", version},
    {"language", language},
    {"resource", resource},
    {"device", device},
    {"text", text},
    {"editor", editor},
    {"social", social},
    {"bt-link", btLink},
    {"bt-send", btSend},
    {"bt-send-no-message", btSendWithoutMessage},
    {"bt-send-empty", btSendEmpty},
    {"bt-packets", btPackets},
    {"bt-pops", btPops},
    {"bt-pops-no-outputs", btPopsWithoutOutputs},
    {"unused", unused},
};

}  // namespace

namespace probe {

bool runSkifGroup(const std::string& group) {
  // Tested before the table, so a row named "all" could never be run alone.
  if (group == "all") {
    for (const Group& each : kGroups) each.run();
    return true;
  }
  for (const Group& each : kGroups) {
    if (group == each.name) {
      each.run();
      return true;
    }
  }
  return false;
}

}  // namespace probe
