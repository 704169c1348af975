// The application frame between the host's entries and the game: start-up,
// the per-frame forwarding, pause, resume and stop, and the manager's answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Common.h"
#include "engine/app/AndroidNative.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationInitializer.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/ClassFactory.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"
#include "engine/net/AdHocNetworkManager.h"
#include "engine/sound/Sound.h"
#include "tests/engine/app/FrameTestDoubles.h"

using frame_test::log;
using frame_test::RecordingApplication;

// The seam: in this test program the application is the recording one.
IApplication* createAppilcation() { return new RecordingApplication(); }

namespace frame_test {

// The list is created on first use and handed out by reference, so the recording application and
// the tests work on the same entries. Nothing empties it by itself: SetUp() and the tests clear
// it.
std::vector<std::string>& log() {
  static std::vector<std::string> entries;
  return entries;
}

// The live application, set by its constructor and nulled by its destructor. It does not own the
// object; the manager's teardown deletes it.
RecordingApplication* RecordingApplication::last = nullptr;

namespace {
// Also runs during teardown, where the settings are gone and each getter has to answer 0.
std::string sizes(IApplicationManager* manager) {
  return std::to_string(manager->getDisplayWidth()) + "x" +
         std::to_string(manager->getDisplayHeight()) + " max " +
         std::to_string(manager->getDisplayWidthMax()) + "x" +
         std::to_string(manager->getDisplayHeightMax());
}
}  // namespace

RecordingApplication::RecordingApplication() {
  last = this;
  log().push_back("app.made");
}

// The manager is reached through the static instance and used without a null check, so the
// application must be deleted before that pointer is cleared.
RecordingApplication::~RecordingApplication() {
  // Torn down inside the manager's destructor, after its settings and its
  // touch manager: what it finds there must be safe to ask for.
  ApplicationManager* manager = ApplicationManager::instance;
  log().push_back("app.deleted " + sizes(manager) + " rate " +
                  std::to_string(manager->getFrameRate()) + " touches " +
                  (manager->getTouchManager() != nullptr ? "yes" : "none"));
  last = nullptr;
}

void RecordingApplication::onInitialize(IApplicationManager* manager) {
  // The frame rate is asked of the concrete class, so the interface pointer passed in has to be an
  // ApplicationManager.
  log().push_back("app.onInitialize " + sizes(manager) + " rate " +
                  std::to_string(static_cast<ApplicationManager*>(manager)->getFrameRate()));
}

void RecordingApplication::onLoop(IApplicationManager* manager) {
  // The line logged here shows the order within a frame: it says "yes" only if the touch manager
  // was updated before this call. A missing point is logged as "no".
  ITouchPoint* point = manager->getTouchManager()->getEnableTouchPoint(0);
  log().push_back(std::string("app.onLoop touching ") +
                  (point != nullptr && point->isTouch() ? "yes" : "no"));
}

void RecordingApplication::onDraw(IApplicationManager*) { log().push_back("app.onDraw"); }
void RecordingApplication::onSuspend(IApplicationManager*) { log().push_back("app.onSuspend"); }
void RecordingApplication::onResume(IApplicationManager*) { log().push_back("app.onResume"); }
void RecordingApplication::onFinalize(IApplicationManager*) { log().push_back("app.onFinalize"); }

}  // namespace frame_test

namespace {

using Lines = std::vector<std::string>;

class ApplicationFrame : public ::testing::Test {
 protected:
  void SetUp() override { log().clear(); }
  // The manager and the display type are global and would leak into the next test. Stopping again
  // is harmless for a test that has already stopped, because the exit entry does nothing without a
  // manager.
  void TearDown() override {
    AndroidNativeExit();
    SKIF::displayType = 0;
  }
};

TEST(ApplicationInitializer, StartsAt480By480And20FramesUntilTheLibraryDeclares24) {
  ApplicationInitializer settings;
  EXPECT_EQ(settings.getDisplayWidth(), 480);
  EXPECT_EQ(settings.getDisplayHeight(), 480);
  EXPECT_EQ(settings.getFrameRate(), 20);
  settings.setDisplaySize(800, 480);
  settings.setDisplaySizeMax(854, 500);
  // Only the frame rate changes, from 20 to 24. The sizes set before the call must survive it,
  // because at start-up the host's sizes have to reach the game.
  initializeLibrary(&settings);
  EXPECT_EQ(settings.getDisplayWidth(), 800);
  EXPECT_EQ(settings.getDisplayHeight(), 480);
  EXPECT_EQ(settings.getDisplayWidthMax(), 854);
  EXPECT_EQ(settings.getDisplayHeightMax(), 500);
  EXPECT_EQ(settings.getFrameRate(), 24);
}

TEST_F(ApplicationFrame, EveryEntryIsInertBeforeStart) {
  // A manager left over from another test would make the entries below act, so its absence is
  // checked first.
  ASSERT_EQ(ApplicationManager::instance, nullptr);
  AndroidNativeRunningLoop();
  AndroidNativeRunningDraw();
  AndroidNativePause();
  AndroidNativeRestart();
  AndroidNativeExit();
  EXPECT_EQ(log(), Lines{});
}

TEST_F(ApplicationFrame, StartBuildsTheManagerThenTheGame) {
  AndroidNativeMain(800, 480, true, 854, 480);
  ASSERT_NE(ApplicationManager::instance, nullptr);
  ApplicationManager* manager = ApplicationManager::instance;
  // The sizes and the rate are already final when onInitialize runs: the two numbers before the
  // flag are the display size, the two after it the maximum.
  EXPECT_EQ(log(), (Lines{"app.made", "app.onInitialize 800x480 max 854x480 rate 24"}));
  EXPECT_EQ(Common::getDisplayWidthMax(), 854) << "Common answers through the manager";
  EXPECT_EQ(manager->getApplication(), RecordingApplication::last);
  ASSERT_NE(manager->getTouchManager(), nullptr);
  EXPECT_NE(manager->getLocalize(), nullptr);
  // Constant answers of this platform.
  EXPECT_FALSE(manager->getUnsuport());
  EXPECT_EQ(manager->getDisplayRotate(), 0);
  // The call is accepted but has no effect: the next read still gives 0.
  manager->setDisplayRotate(IApplicationManager::eDisplayRotate_3);
  EXPECT_EQ(manager->getDisplayRotate(), 0);
  EXPECT_EQ(manager->getDeviceType(), 0);
  EXPECT_FALSE(manager->isCloseComic());
  EXPECT_EQ(manager->checkTranceTimeEnd(), 0);
  // Without a host the version is empty and the clock reads 0, the same for
  // every clock the game names.
  EXPECT_TRUE(manager->getVersionString() == "");
  EXPECT_EQ(manager->getTime(IApplicationManager::eTime_3),
            manager->getTime(IApplicationManager::eTime_0));
}

TEST_F(ApplicationFrame, GLViewIsTheLogicalScreenDoubledOnDisplayType1) {
  AndroidNativeMain(480, 320, false, 480, 320);
  struct Case {
    int displayType, width, height;
  };
  // Type 0 gives the logical size and type 1 doubles it, 480x320 to 960x640. Other values,
  // negative ones included, give 0 for both.
  const Case cases[] = {{0, 480, 320}, {1, 960, 640}, {2, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    // The manager is not restarted between rows, so the view size has to be worked out from the
    // display type at each call and not kept from start-up.
    SKIF::displayType = c.displayType;
    EXPECT_EQ(ApplicationManager::instance->getGLViewWidth(), c.width) << c.displayType;
    EXPECT_EQ(ApplicationManager::instance->getGLViewHeight(), c.height) << c.displayType;
  }
}

TEST_F(ApplicationFrame, EachFrameUpdatesTouchesBeforeTheGameLoop) {
  AndroidNativeMain(480, 320, false, 480, 320);
  log().clear();
  // The touch arrives between two frames, and the loop's own update has to make it visible.
  ApplicationManager::instance->getTouchManager()->onMsgBegin(10, 10, 0);
  AndroidNativeRunningLoop();  // the touch's first frame: seen already
  AndroidNativeRunningDraw();
  AndroidNativePause();
  AndroidNativeRestart();
  EXPECT_EQ(log(),
            (Lines{"app.onLoop touching yes", "app.onDraw", "app.onSuspend", "app.onResume"}));
}

TEST_F(ApplicationFrame, StopTearsDownSafelyAndLeavesEveryEntryInert) {
  AndroidNativeMain(800, 480, false, 854, 480);
  log().clear();
  // onFinalize comes first, while the manager is still whole; the application's destructor runs
  // later, inside the manager's.
  AndroidNativeExit();
  // The application goes after the touch manager and the settings: the
  // getters answer none and 0 rather than reading freed objects.
  EXPECT_EQ(log(), (Lines{"app.onFinalize", "app.deleted 0x0 max 0x0 rate 0 touches none"}));
  EXPECT_EQ(ApplicationManager::instance, nullptr);
  EXPECT_EQ(Common::getDisplayWidth(), 0) << "Common no longer answers through the manager";
  log().clear();
  AndroidNativeRunningLoop();
  AndroidNativeRunningDraw();
  AndroidNativePause();
  AndroidNativeRestart();
  // A second stop must neither finalize nor delete again.
  AndroidNativeExit();
  EXPECT_EQ(log(), Lines{});
  // And a new start builds everything afresh.
  AndroidNativeMain(480, 320, false, 480, 320);
  EXPECT_EQ(log(), (Lines{"app.made", "app.onInitialize 480x320 max 480x320 rate 24"}));
}

TEST_F(ApplicationFrame, StopDeletesThe3DContextWhetherOrNotTheApplicationExists) {
  AndroidNativeMain(480, 320, false, 480, 320);
  // getInstance() creates the context when there is none, while the plain instance pointer only
  // reports it. The checks after a stop therefore read instance; calling getInstance() there would
  // make a new context and hide the result.
  ASSERT_NE(MCGraphics3D::getInstance(), nullptr);
  AndroidNativeExit();
  EXPECT_EQ(MCGraphics3D::instance, nullptr);
  // A context left without an application goes at the next stop all the same.
  ASSERT_NE(MCGraphics3D::getInstance(), nullptr);
  AndroidNativeExit();
  EXPECT_EQ(MCGraphics3D::instance, nullptr);
}

TEST(ClassFactory, MakesOnlyTheSoundManagerAndTheAdHocTransportOnThisPlatform) {
  ISoundManager* sound = ClassFactory::createSoundManager();
  // The factory returns an interface pointer, so the cast is what shows which class was made.
  EXPECT_NE(dynamic_cast<Sound*>(sound), nullptr);
  delete sound;
  IAdHocNetworkManager* transport = ClassFactory::createAdHocNetworkManager();
  ASSERT_NE(transport, nullptr);
  EXPECT_EQ(transport, AdHocNetworkManager::current);
  // A second call returns the transport that already exists, so both results are one object and it
  // is deleted once.
  EXPECT_EQ(ClassFactory::createAdHocNetworkManager(), transport);
  delete transport;
  // For the kinds this platform lacks the factory answers null, so a caller has to check before
  // using the result.
  EXPECT_EQ(ClassFactory::createVibeManager(), nullptr);
  EXPECT_EQ(ClassFactory::createGameCenterNetworkManager(), nullptr);
  EXPECT_EQ(ClassFactory::createNimbaraManager(), nullptr);
  EXPECT_EQ(ClassFactory::createTwitterManager(), nullptr);
  EXPECT_EQ(ClassFactory::createBitmap(16, 16), nullptr);
  EXPECT_EQ(ClassFactory::createTextField(), nullptr);
  EXPECT_EQ(ClassFactory::createTextView(), nullptr);
  EXPECT_EQ(ClassFactory::createAccele(), nullptr);
  EXPECT_EQ(ClassFactory::createActivityIndicator(), nullptr);
  EXPECT_EQ(ClassFactory::createView(), nullptr);
}

}  // namespace
