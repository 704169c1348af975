// The boot logo: its two phases frame by frame, the sound set-up on the
// fourth frame, the developer shortcut, the fades, what each frame draws and
// the hand-over to the game-centre entry. The host bridge runs without a
// host; the application behind it lends the screen a sound manager that
// records the set-up calls. (A program of its own: the other menu tests run
// under an application of theirs.)
#include "menus/StateTalvenorLogo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DebugFlagManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/host/HostEntry.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchHandlers.h"
#include "engine/sound/Sound.h"
#include "platform/mce/mce_inspect.h"
#include "tests/support/IdleTestApplication.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/FixtureFile.h"
#include "tools/fixtures/MctWriter.h"
#include "tools/fixtures/ResourceScramble.h"

namespace {

using Lines = std::vector<std::string>;

// A function-local static is built at first use, so the recorder can write to it at any point of
// start-up. SetUp empties it, because the lines would otherwise pile up from one test to the next.
Lines& soundLog() {
  static Lines lines;
  return lines;
}

// The sound service with its set-up calls recorded.
class RecordingSound : public Sound {
 public:
  // Records first and then passes the call on, so the base service really is initialized. The two
  // init calls below it only leave their line in the log: the base class's work for them does not
  // run.
  void initialize() override {
    soundLog().push_back("initialize");
    Sound::initialize();
  }
  void initSounds(int sounds) override {
    soundLog().push_back("initSounds(" + std::to_string(sounds) + ")");
  }
  void initSePorts(int ports) override {
    soundLog().push_back("initSePorts(" + std::to_string(ports) + ")");
  }
  // std::to_string writes a float with six decimals, so a volume of 0.5 is logged as 0.500000. The
  // expected line has to be spelled the same way.
  void setMasterVolume(float volume) override {
    soundLog().push_back("setMasterVolume(" + std::to_string(volume) + ")");
    Sound::setMasterVolume(volume);
  }
};

RecordingSound g_sound;
// Read again at every getSoundManager call, so a test can take the sound manager away after the
// application has started. SetUp turns it back on for the next test.
bool g_lendSound = true;

class LogoTestApplication : public IdleTestApplication {
 public:
  ISoundManager* getSoundManager() override { return g_lendSound ? &g_sound : nullptr; }
};

// The folder the current test's resources lie in, with its closing slash, since file names are
// appended directly. It has to be filled before the query is installed and the application starts.
std::string& resources() {
  static std::string folder;
  return folder;
}
// strdup makes a new malloc'd copy for each call, so the answer does not point into the string
// that the next SetUp overwrites.
char* answerResources() { return strdup(resources().c_str()); }

}  // namespace

// The seam: the screens here see the test application's managers.
IApplication* createAppilcation() { return new LogoTestApplication(); }

namespace {

// One 2D draw as the stand-in recorded it, the source turned back into units
// of two texture pixels of the given sheet width.
struct Drawn {
  // Screen rectangle in the units the test application is started with, where a full screen is 480
  // by 320.
  int x, y, w, h;
  uint32_t color;  // the library's colour number: alpha in the top byte
  bool textured;
  uint32_t texture;
  // Source rectangle. It is right only if drawFrame was given the size of the sheet this draw
  // used, and it says nothing for an untextured draw.
  float sx, sy, sw, sh;
};

class BootLogo : public ::testing::Test {
 protected:
  // The order matters: the folders exist before the save folder is set, the resource query is in
  // place before Start, and the state manager comes after Start because it takes
  // ApplicationManager::instance.
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so the pattern must be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/sk-logo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    resources() = root_ + "/res/";
    testsupport::makeFolders(root_ + "/save/");
    testsupport::makeFolders(resources() + "skarnh/Texture/");
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder((root_ + "/save/").c_str()));
    setResourceFolderQuery(&answerResources);
    g_lendSound = true;
    soundLog().clear();
    Start(480, 320, false, 480, 320);
    states_ = new GameStateManager(ApplicationManager::instance, &g_sound, nullptr);
    PlayerDataManager::mDebugManager = new DebugFlagManager();
  }

  // Takes down in the reverse sense: the state manager goes before Stop ends the application it
  // was given. OptionData::instance is deleted although SetUp makes none, so options created
  // during a test do not reach the next one; deleting null does nothing.
  void TearDown() override {
    delete PlayerDataManager::mDebugManager;
    PlayerDataManager::mDebugManager = nullptr;
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete states_;
    Stop();
    // These are statics that outlive Stop, so they are put back by hand.
    SKIF::displayType = 0;
    SKIF::m_languageID = 0;
    setResourceFolderQuery(nullptr);
    testsupport::removeTree(root_);
  }

  // Pictures as big as the engine expects them (the first one a whole
  // screen at 960 x 640, the second a 1024 sheet), stored small.
  void writePictures() {
    writeTexture("loading.mct", 960, 640);
    writeTexture("talvenor-logo.mct", 1024, 1024);
  }
  // Writes one picture whose declared size differs from its stored size. The pixel count must
  // match the stored size, 8 x 8 = 64, while the declared size is what the source rectangles are
  // measured against. The bytes are scrambled after the picture is complete, as the last step
  // before writing.
  void writeTexture(const std::string& name, int width, int height) {
    MctTexture texture;
    texture.width = static_cast<uint16_t>(width);
    texture.height = static_cast<uint16_t>(height);
    texture.storedWidth = 8;
    texture.storedHeight = 8;
    texture.pixels.assign(64, 0xFF4080C0u);
    std::vector<uint8_t> bytes = writeMct(texture);
    scrambleResource(bytes);
    std::string error;
    // A failed ASSERT leaves this helper alone, not the calling test, which then goes on without
    // the picture.
    ASSERT_TRUE(writeBytesFile(resources() + "skarnh/Texture/" + name, bytes, &error)) << error;
  }

  // Advances the logo by run calls alone. Nothing is drawn here, so the counters in the tests
  // depend on run and not on draw.
  void runs(StateTalvenorLogo& logo, int count) {
    for (int i = 0; i < count; ++i) logo.run();
  }
  // The successor a logo named, which no state manager takes over here.
  static void dropSuccessor(StateTalvenorLogo& logo) {
    // Until a successor is named, getNextState answers the logo itself, which is a local object of
    // the test and must not be deleted. Afterwards the logo's pointer dangles, so this comes after
    // the last look at the successor.
    if (logo.getNextState() != &logo) delete logo.getNextState();
  }

  // The draws of one frame of the logo.
  std::vector<Drawn> drawFrame(StateTalvenorLogo& logo, int sheetWidth, int sheetHeight,
                               uint32_t* clearColor) {
    // Empties the record first, so that what follows belongs to this one frame.
    mceTest_resetRecord();
    logo.draw();
    std::vector<Drawn> out;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      // The caller's value stays untouched if the frame never clears. A test that checks the
      // colour should therefore start from a different one.
      if (r->kind == MCE_REC_CLEAR) *clearColor = r->color;
      // Other record kinds are skipped and the order is kept, so index 0 is the lowest layer and
      // the last entry lies on top.
      if (r->kind != MCE_REC_DRAW_RECT) continue;
      Drawn d{};
      d.x = r->rect.x;
      d.y = r->rect.y;
      d.w = r->rect.w;
      d.h = r->rect.h;
      d.color = r->rect.color;
      d.textured = r->rect.hasRegion != 0;
      d.texture = r->rect.textureSerial;
      // The recorded region is a fraction of the sheet. A top edge of 0.171875 on a 1024 sheet
      // gives 0.171875 x 1024 / 2 = 88 units.
      d.sx = r->rect.region.left * sheetWidth / 2;
      d.sy = r->rect.region.top * sheetHeight / 2;
      d.sw = (r->rect.region.right - r->rect.region.left) * sheetWidth / 2;
      d.sh = (r->rect.region.bottom - r->rect.region.top) * sheetHeight / 2;
      out.push_back(d);
    }
    return out;
  }

  // Answers 0 for an empty slot. Two empty slots would compare equal, which is why the drawing
  // test first demands that both serials are not 0.
  static uint32_t serialOf(StateTalvenorLogo& logo, int slot) {
    MCTextureTable* table = logo.getGraphicsMC()->getTexture(slot);
    return table != nullptr ? mceTest_serial(table->getSpriteTexture()) : 0;
  }

  std::string root_;
  GameStateManager* states_ = nullptr;
};

TEST_F(BootLogo, TwoPhasesThenTheGameCentreEntry) {
  StateTalvenorLogo logo;
  EXPECT_EQ(logo.initialize(), &logo);
  EXPECT_EQ(logo.getClassID(), 3);
  struct Step {
    // runs counts further frames on the same logo, not a total: 1 + 119 + 1 + 120 + 1 makes the
    // 242 frames up to the end.
    int runs, counter, phase;
    const char* why;
  };
  const Step steps[] = {
      {1, 1, 0, "the first picture shows from counter 1"},
      {119, 120, 0, "for 120 frames"},
      {1, 0, 1, "the 121st frame starts the second picture at counter 0"},
      {120, 120, 1, "which shows for 121 frames"},
      {1, 0, 2, "the 242nd frame ends the logo and names the game-centre entry"},
      {100, 0, 2, "once named, the logo holds its last frame"},
  };
  IGameState* successor = nullptr;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.why);
    runs(logo, s.runs);
    EXPECT_EQ(logo.m_iCounter, s.counter);
    EXPECT_EQ(logo.m_iPhase, s.phase);
    if (s.phase < 2) {
      EXPECT_EQ(logo.getNextState(), &logo) << "no successor before the 242nd frame";
      continue;
    }
    ASSERT_NE(logo.getNextState(), &logo);
    ASSERT_NE(logo.getNextState(), nullptr);
    EXPECT_EQ(logo.getNextState()->getClassID(), 0) << "the game-centre entry";
    // Keeps the pointer from the 242nd frame, so the step of 100 more frames can show that no
    // second successor was created.
    if (successor == nullptr) successor = logo.getNextState();
    EXPECT_EQ(logo.getNextState(), successor) << "named once";
  }
  dropSuccessor(logo);
}

TEST_F(BootLogo, TheSoundIsSetUpOnTheFourthFrameOnly) {
  StateTalvenorLogo logo;
  runs(logo, 3);
  EXPECT_EQ(soundLog(), Lines{});
  runs(logo, 1);
  // The options' volume: 0.5 without an options file.
  const Lines setUp = {"initialize", "initSounds(150)", "initSePorts(4)",
                       "setMasterVolume(0.500000)"};
  EXPECT_EQ(soundLog(), setUp);
  // 304 frames in all, past the 242nd: this covers the second phase and the end, where a successor
  // is named and has to be dropped below.
  runs(logo, 300);
  EXPECT_EQ(soundLog(), setUp) << "not again, neither later in the phase nor in the next";
  dropSuccessor(logo);

  soundLog().clear();
  StateTalvenorLogo told(true);
  runs(told, 10);
  EXPECT_EQ(soundLog(), Lines{}) << "a logo told the sound is set up skips it";

  g_lendSound = false;
  StateTalvenorLogo silent;
  EXPECT_EQ(silent.getSoundManager(), nullptr);
  runs(silent, 10);
  // A counter of 10 shows that the fourth frame passed without a sound manager and did not hold
  // the logo up.
  EXPECT_EQ(silent.m_iCounter, 10);
  EXPECT_EQ(soundLog(), Lines{});
}

TEST_F(BootLogo, DeveloperFlagZeroLetsAHeldTouchSkipToTheFadeOut) {
  struct Case {
    bool flag, touch;
    int phase, counter, after;
    const char* why;
  };
  // The jump applies from counter 24 to 96 and lands on 97. Starting at 24 tells it apart from a
  // normal step, and a result of 98 would mean the frame also advanced. At 96 the jump and a
  // normal step give the same number.
  const Case cases[] = {
      {true, true, 0, 24, 97, "fully shown: jumps to the fade-out and does not advance"},
      {true, true, 0, 96, 97, "the last fully shown frame"},
      {true, true, 1, 60, 97, "the second picture too"},
      {true, true, 0, 23, 24, "during the fade in the touch does nothing"},
      {true, true, 0, 97, 98, "nor during the fade-out"},
      {true, false, 0, 50, 51, "no touch, no jump"},
      {false, true, 0, 50, 51, "without the flag the logo cannot be shortened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Set for every row, since the flag would otherwise keep the value of the row before.
    PlayerDataManager::setDebugFlag(DEBUG_FLAG_LOGO_SKIP, c.flag);
    if (c.touch) AndroidTouchesBeganHandler(240, 160, 0);
    RunningLoop();  // the touch manager takes the touch in
    StateTalvenorLogo logo(true);
    logo.m_iPhase = c.phase;
    logo.m_iCounter = c.counter;
    logo.run();
    EXPECT_EQ(logo.m_iCounter, c.after);
    EXPECT_EQ(logo.m_iPhase, c.phase);
    // The release needs the loop to be taken in as well. A touch still held would spoil the rows
    // that follow, above all the one without a touch.
    if (c.touch) AndroidTouchesEndedHandler(240, 160, 0);
    RunningLoop();
    RunningLoop();
  }
}

TEST_F(BootLogo, TheFadeOpacityByCounter) {
  struct Case {
    int counter, opacity;
    const char* why;
  };
  // Below 24 the value is 255 - 10 x counter, so 23 gives 25, and 24 drops straight to 0 instead
  // of 15. Above 96 it is 10 x (counter - 96). At 122 that would be 260, cut to 255; a running
  // logo turns over after 120, so that row checks the limit alone.
  const Case cases[] = {
      {0, 255, "black at the start"},
      {1, 245, "fading in by 10 a frame"},
      {23, 25, "the last fading frame"},
      {24, 0, "fully shown"},
      {96, 0, "still shown"},
      {97, 10, "fading out"},
      {120, 240, "the last frame of a phase"},
      {122, 255, "never above 255"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StateTalvenorLogo::fadeOpacity(c.counter), c.opacity) << c.why;
  }
}

TEST_F(BootLogo, EachPhaseDrawsItsPictureUnderTheFade) {
  // The files must exist before the logo is constructed: its texture slots are checked right
  // after, with no initialize call between.
  writePictures();
  StateTalvenorLogo logo(true);
  ASSERT_NE(serialOf(logo, 0), 0u);
  ASSERT_NE(serialOf(logo, 1), 0u);

  logo.m_iCounter = 10;
  // Starts at a value that is not the expected colour, so a frame without a clear fails.
  uint32_t clear = 1;
  std::vector<Drawn> frame = drawFrame(logo, 960, 640, &clear);
  EXPECT_EQ(clear, 0xFF000000u) << "cleared opaque black";
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_TRUE(frame[0].textured);
  EXPECT_EQ(frame[0].texture, serialOf(logo, 0));
  EXPECT_EQ((std::vector<int>{frame[0].x, frame[0].y, frame[0].w, frame[0].h}),
            (std::vector<int>{0, 0, 480, 320}));
  EXPECT_FLOAT_EQ(frame[0].sw, 480.0f);
  EXPECT_FLOAT_EQ(frame[0].sh, 320.0f);
  EXPECT_EQ(frame[0].color, 0xFFFFFFFFu) << "the picture in white, unfaded";
  EXPECT_FALSE(frame[1].textured);
  EXPECT_EQ((std::vector<int>{frame[1].x, frame[1].y, frame[1].w, frame[1].h}),
            (std::vector<int>{0, 0, 480, 320}));
  EXPECT_EQ(frame[1].color, 155u << 24) << "black at 255 - 10 x 10";

  logo.m_iPhase = 1;
  logo.m_iCounter = 110;
  // The sheet size changes with the picture. The 410 x 80 units checked below are 820 x 160
  // texture pixels, centred on the screen with 35 left and right and 120 above and below.
  frame = drawFrame(logo, 1024, 1024, &clear);
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].texture, serialOf(logo, 1));
  EXPECT_EQ((std::vector<int>{frame[0].x, frame[0].y, frame[0].w, frame[0].h}),
            (std::vector<int>{35, 120, 410, 80}));
  EXPECT_FLOAT_EQ(frame[0].sx, 0.0f);
  EXPECT_FLOAT_EQ(frame[0].sy, 88.0f);
  EXPECT_FLOAT_EQ(frame[0].sw, 410.0f);
  EXPECT_FLOAT_EQ(frame[0].sh, 80.0f);
  EXPECT_EQ(frame[1].color, 140u << 24) << "10 x (110 - 96)";

  // Set as the 242nd frame leaves them. Counter 0 means opacity 255, so the screen stays black
  // while the successor takes over.
  logo.m_iPhase = 2;
  logo.m_iCounter = 0;
  frame = drawFrame(logo, 1024, 1024, &clear);
  ASSERT_EQ(frame.size(), 1u) << "the last frame shows no picture";
  EXPECT_EQ(frame[0].color, 255u << 24);
}

TEST_F(BootLogo, MissingPicturesLeaveOnlyTheFadesAndTheFullTime) {
  StateTalvenorLogo logo(true);
  EXPECT_EQ(logo.getGraphicsMC()->getTexture(0), nullptr);
  uint32_t clear = 0;
  std::vector<Drawn> frame = drawFrame(logo, 960, 640, &clear);
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_FALSE(frame[0].textured);
  // Drawing did not move the counter, so 241 runs end on the last frame of the second phase and
  // one more finishes it, the same timing as with pictures.
  runs(logo, 241);
  EXPECT_EQ(logo.m_iPhase, 1);
  runs(logo, 1);
  EXPECT_EQ(logo.m_iPhase, 2);
  dropSuccessor(logo);
}

}  // namespace
