// The host bridge without a JVM: what start-up settles from the host's sizes,
// and every host call answering its default, touching nothing, when no host
// is attached (before StartEngine, after StopEngine). The calls themselves
// are driven through the desktop host in the JVM tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/IApplication.h"
#include "engine/host/HostClassNames.h"
#include "engine/host/HostEntry.h"
#include "engine/host/SKIF.h"
#include "engine/host/memdup.h"
#include "tests/support/IdleTestApplication.h"

// This program runs the frame with an application that builds nothing, so
// that it tests the frame alone whatever the game's application does.
IApplication* createAppilcation() { return new IdleTestApplication(); }

namespace {

// Each case runs a whole Start and Stop, so the display type has to be settled anew from that
// case's size and the manager has to be gone before the next one starts.
TEST(HostStart, DisplayTypeFromTheReportedSize) {
  struct Case {
    int width, height, displayType;
  };
  // The cases close in on both limits: 959x639 gives type 0, while 480x640 and 960x320 give type
  // 1, so a height of 640 or a width of 960 is enough by itself. 320x480 stays at 0, so turning
  // the small screen upright changes nothing.
  const Case cases[] = {{480, 640, 1}, {959, 639, 0},  {960, 320, 1},
                        {480, 320, 0}, {1280, 720, 1}, {320, 480, 0}};
  for (const Case& c : cases) {
    Start(c.width, c.height, false, c.width, c.height);
    EXPECT_EQ(SKIF::displayType, c.displayType) << c.width << "x" << c.height;
    EXPECT_NE(ApplicationManager::instance, nullptr);
    EXPECT_EQ(ApplicationManager::instance->getDisplayWidth(), c.width);
    Stop();
    EXPECT_EQ(ApplicationManager::instance, nullptr);
  }
  // The display type is static and outlives Stop, so it is put back to 0 for whatever runs later
  // in this process.
  SKIF::displayType = 0;
}

TEST(HostStart, WithoutALanguageTextTheLanguageIsNotJapanese) {
  // Starting from 0 makes the change visible: the 1 found afterwards can only have been stored by
  // getTerminalLanguage, which settles the language even though it has no text to return.
  SKIF::m_languageID = 0;
  EXPECT_EQ(SKIF::getTerminalLanguage(), nullptr);
  EXPECT_EQ(SKIF::m_languageID, 1);
  SKIF::m_languageID = 0;
}

TEST(HostStart, EntriesBeforeStartDoNothing) {
  // A manager left over from an earlier test would make the entries below act on it, so the test
  // stops here unless none exists.
  ASSERT_EQ(ApplicationManager::instance, nullptr);
  RunningLoop();
  RunningDraw();
  Pause();
  Restart();
  Stop();
  EXPECT_EQ(ApplicationManager::instance, nullptr);
}

// Without a host the defaults follow the result type: 0 for numbers, null for texts and arrays,
// false for the stereo flag. A new host call belongs in this list with the default its callers can
// expect.
TEST(HostCalls, AnswerTheirDefaultsWithoutAHost) {
  EXPECT_EQ(SKIF::PlayJSoundBGM(1, 1.0f, 1, 0), 0);
  EXPECT_EQ(SKIF::getCurrentTimeMillis(), 0);
  EXPECT_EQ(SKIF::getVersionName(), nullptr);
  EXPECT_EQ(SKIF::GetResourcePath(), nullptr);
  EXPECT_EQ(SKIF::getStingWidth("abc", 10), 0);
  EXPECT_EQ(SKIF::getSubString("abc", 0, 1), nullptr);
  EXPECT_EQ(SKIF::visibleEditor(true, "x", 8), 0);
  EXPECT_EQ(SKIF::isStringOnEditor(), 0);
  EXPECT_EQ(SKIF::getStringOnEditor(), nullptr);
  EXPECT_EQ(SKIF::changeStringOnEditor(), nullptr);
  EXPECT_EQ(SKIF::twitterLogin("a", "b"), 0);
  EXPECT_EQ(SKIF::isTwitterLogin(), 0);
  EXPECT_EQ(SKIF::tweet("t"), 0);
  EXPECT_EQ(SKIF::follow("f"), 0);
  EXPECT_EQ(SKIF::getTweetState(), 0);
  EXPECT_EQ(SKIF::getFollowState(), 0);
  EXPECT_EQ(SKIF::btSetup("s", 1), 0);
  EXPECT_EQ(SKIF::btGetDeviceName("a"), nullptr);
  EXPECT_EQ(SKIF::btGetMyAddress(), nullptr);
  EXPECT_EQ(SKIF::btGetMyName(), nullptr);
  EXPECT_EQ(SKIF::btGetPacketCount(), 0);
  EXPECT_EQ(SKIF::getFPS(), 0);
  EXPECT_EQ(SKIF::getModelName(), nullptr);
  EXPECT_EQ(SKIF::getVersionCode(), 0);
  EXPECT_EQ(SKIF::isFollow("f"), 0);
  EXPECT_EQ(SKIF::getIsFollowState(), 0);
  EXPECT_EQ(SKIF::btGetDeviceAddress(0), nullptr);
  EXPECT_EQ(SKIF::btGetDeviceCount(), 0);
  EXPECT_EQ(SKIF::btGetMode(), 0);
  EXPECT_EQ(SKIF::GetJPreferenceData(3), 0);
  EXPECT_EQ(SKIF::GetJResourceByteArray(nullptr, nullptr), nullptr);
  EXPECT_FALSE(SKIF::IsStereoHard());
  // The calls without a result simply return.
  SKIF::readSound(1, "x", 0);
  SKIF::releaseSound(1, 0);
  SKIF::setMasterVolume(1.0f);
  SKIF::StopJSoundBGM();
  SKIF::PlayJSoundSE(1, 1.0f, 0, 0);
  SKIF::onSoundLoop();
  SKIF::PauseSound();
  SKIF::ResumeSound();
  SKIF::memCheck(1);
  SKIF::controlFPS(true);
  SKIF::resetString2DView();
  SKIF::setString2DView("x", 1, 2, 3, 4, 5, 6, 7, true, 0, 0);
  SKIF::update2DView();
  SKIF::btDisconnect();
  SKIF::btSetSessionAvailable(true);
  SKIF::btSelectServer("a");
  SKIF::btStartPopPacket();
  SKIF::btRemovePacket(0);
  SKIF::btEndPopPacket();
  SKIF::btClearReceivePackeQueue();
  // The statements after this one still have to run, so without a host ExitApp must return and not
  // end the process.
  SKIF::ExitApp();
  SKIF::Vibration(1);
  SKIF::ChangeStereoMode(1);
  SKIF::controlOrientationFix(true);
  SKIF::SetJPreferenceData(1, 1);
  SKIF::expectTouch(true);
}

// The output variables are filled before the calls and compared after them, because a result of 0
// alone would not show whether something had been written.
TEST(HostCalls, ASendWithoutAHostFailsAndPopsTouchNothing) {
  unsigned char packet[] = {1, 2, 3};
  char* untouched = nullptr;
  EXPECT_EQ(SKIF::btSend(packet, sizeof packet, &untouched), 0);
  EXPECT_EQ(untouched, nullptr);
  EXPECT_EQ(SKIF::btSend(packet, sizeof packet, nullptr), 0);

  // 77 is a marker: a pop that cleared the record would leave 0 in state or size and fail the
  // checks below.
  btPopData data = {nullptr, 77, nullptr, 77};
  EXPECT_EQ(SKIF::btPopPacket(0, &data), 0);
  EXPECT_EQ(SKIF::btPopState(&data), 0);
  EXPECT_EQ(data.address, nullptr);
  EXPECT_EQ(data.data, nullptr);
  EXPECT_EQ(data.state, 77);
  EXPECT_EQ(data.size, 77);
  char* text = nullptr;
  int code = 77;
  EXPECT_EQ(SKIF::btPopRequestMember(&text), 0);
  EXPECT_EQ(SKIF::btPopConnectError(&text), 0);
  EXPECT_EQ(SKIF::btPopMatchError(&text), 0);
  EXPECT_EQ(SKIF::btPopUserCancel(&code), 0);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(code, 77);
}

// The queue record's class name is a separate constant from the host class path. This test ties
// the two together, so moving the host to another package without changing both fails here.
TEST(HostCalls, QueueRecordsNameTheHostsPackage) {
  const char* hostClass = SK_HOST_CLASS_PATH;
  const char* lastSlash = std::strrchr(hostClass, '/');
  // The added 1 keeps the slash: for "a/b/Host" the last slash is at index 3, so 4 characters,
  // "a/b/", are taken. A path without a slash gives an empty package.
  std::string package(hostClass, lastSlash != nullptr ? lastSlash - hostClass + 1 : 0);
  EXPECT_EQ(std::string(SK_QUEUE_DATA_CLASS), package + "SKBluetooth$QueueData");
}

// The copy belongs to the caller, who releases it with free. The size is passed because the bytes
// carry no terminator.
TEST(Memdup, CopiesIntoABlockOfItsOwn) {
  const unsigned char bytes[] = {9, 8, 7, 6};
  auto* copy = static_cast<unsigned char*>(memdup(bytes, sizeof bytes));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, bytes);
  EXPECT_EQ(std::memcmp(copy, bytes, sizeof bytes), 0);
  std::free(copy);
  // The C standard lets malloc(0) return null, so a block for size 0 is a promise memdup has to
  // keep itself.
  void* empty = memdup(nullptr, 0);
  EXPECT_NE(empty, nullptr) << "an empty payload is still a block";
  std::free(empty);
}

}  // namespace
