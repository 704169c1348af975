// The hunt's loader: one of 45 steps a frame fills the slot tables, wires the
// hunt's objects to each other and places the 2D images, behind a loading
// screen whose dots follow the host's millisecond clock. Twelve steps only
// give the host a frame. Nothing of the hunt moves until the last step.
#include <cstdio>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "engine/host/SKIF.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/Player.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "hunt/SKNetworkManager.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;

// Texture slots of the loading screen.
constexpr int kQuestSheet = 35;    // "UI-04": the normal quest's label and digits
constexpr int kBannerSheet = 36;   // "UI-02"
constexpr int kExtraSheet = 39;    // "UI-09": the extra quest's label and digits
constexpr int kLoadingSheet = 48;  // "UI-17": loading label, dots, replay mark, hints
constexpr int kBackground = 49;
constexpr int kMonsterPicture = 50;
constexpr int kNameSheet = 51;  // "enemy-name01"
constexpr int kHuntSheet = 34;
constexpr int kButtonSheet = 37;
constexpr int kWindowSheet = 43;

// The loading screen's images.
enum LoadingImage {
  // The numbers start at 7 because images 0 to 6 are the hunt's own, placed at step 42 while this
  // screen is still up. Hints and dots must stay consecutive: the code reaches them as
  // kImageFirstHint + k for k 0 to 7 (15 to 22) and as kImageFirstDot + k for k 0 to 2 (24 to 26).
  kImageBackground = 7,
  kImageBanner = 8,
  kImagePicture = 9,
  kImageName = 10,
  kImageLabel = 11,
  kImageDigit1 = 12,
  kImageDigit2 = 13,
  kImageDigit3 = 14,  // the dash of an extra quest
  kImageFirstHint = 15,
  kImageLastHint = 22,
  kImageLoading = 23,
  kImageFirstDot = 24,
  kImageReplayMark = 27,
};

constexpr int kDotMillis = 999;  // a dot more once more than this has gathered
constexpr int kDots = 3;

// The weapon hints: place, size, sheet, the default source and the source of
// each weapon class 1 to 7 (-1: the default stays).
struct Hint {
  int x, y, w, h, sheet;
  int sx, sy;
  // Indexed directly by weapon class, so entry 0 is a filler that placeWeaponHints never reads. A
  // class changes only the source corner; the size stays that of the hint, so each alternative
  // must have the same width and height on the sheet.
  int classSource[8][2];
};
// clang-format off
constexpr Hint kHints[8] = {
    // image 15
    {0, 272, 48, 48, kLoadingSheet, 0, 160,
     {{-1, -1}, {48, 160}, {-1, -1}, {96, 160}, {0, 208}, {48, 208}, {48, 208}, {96, 208}}},
    // image 16
    {48, 288, 184, 32, kLoadingSheet, 0, 64,
     {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
    // image 17 (class 7 also moves it onto image 18's place)
    {208, 260, 136, 32, kLoadingSheet, 0, 0,
     {{-1, -1}, {0, 96}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 96}}},
    // image 18
    {344, 260, 136, 32, kLoadingSheet, 0, 32,
     {{-1, -1}, {-1, -1}, {-1, -1}, {0, 128}, {0, 128}, {-1, -1}, {-1, -1}, {-1, -1}}},
    // image 19
    {328, 288, 96, 32, kLoadingSheet, 136, 0,
     {{-1, -1}, {-1, -1}, {-1, -1}, {136, 96}, {136, 96}, {-1, -1}, {-1, -1}, {136, 96}}},
    // image 20
    {232, 288, 96, 32, kLoadingSheet, 136, 32,
     {{-1, -1}, {-1, -1}, {136, 128}, {136, 128}, {-1, -1}, {136, 128}, {136, 128}, {-1, -1}}},
    // image 21
    {408, 288, 72, 32, kNameSheet, 72, 480,
     {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 480}, {0, 480}, {-1, -1}}},
    // image 22
    {168, 288, 32, 32, kLoadingSheet, 144, 192,
     {{-1, -1}, {176, 192}, {-1, -1}, {208, 192}, {176, 192}, {176, 224}, {176, 224}, {208, 224}}},
};
// clang-format on
constexpr int kBowClass = 7;

// The hunt's own images, placed by step 42 and shown by the running hunt.
struct Placed {
  // Size comes before source here, while setImage takes place, source, size; placeHuntImages does
  // the reordering.
  int x, y, w, h, sx, sy, sheet;
};
// The index is the image number. Entries 5 and 6 have the same screen place as 3 and 4 and differ
// only in source x (440 against 456), so the loss dialog's continues-left pictures lie exactly on
// its two plates.
constexpr Placed kHuntImages[7] = {
    {88, 74, 304, 40, 0, 376, kWindowSheet}, {88, 104, 304, 40, 0, 456, kWindowSheet},
    {188, 148, 104, 24, 0, 128, kHuntSheet}, {164, 184, 16, 16, 456, 64, kHuntSheet},
    {148, 184, 16, 16, 456, 64, kHuntSheet}, {164, 184, 16, 16, 440, 64, kHuntSheet},
    {148, 184, 16, 16, 440, 64, kHuntSheet},
};

// The hunters' start positions and headings.
struct Start {
  float x, y, z, heading;
};
// Row i belongs to player i. Each start lies 85 units from the centre along one axis, and the two
// hunters opposite each other (rows 0 and 1, rows 2 and 3) have headings 180 apart.
constexpr Start kStarts[4] = {
    {0.0f, 0.2f, 85.0f, 180.0f},
    {0.0f, 0.2f, -85.0f, 0.0f},
    {-85.0f, 0.2f, 0.0f, 90.0f},
    {85.0f, 0.2f, 0.0f, 270.0f},
};

// Cues the loader reads itself.
constexpr int kClearCue = 28;
// The co-op loss plays this same number under the name kFailureMusic, so the two constants must
// change together.
constexpr int kLossCue = 27;
constexpr int kHuntMusicCue = 26;
constexpr int kFieldMusicCue = 25;

// Yields null when the manager or its Localize is missing; the loading screen passes the result on
// to readTexture as it is.
IFileSystem* filesOf(IApplicationManager* manager) {
  return manager != nullptr && manager->getLocalize() != nullptr
             ? manager->getLocalize()->getFileSystem()
             : nullptr;
}

// Languages 0 and 1 use the quest label at source x 216, others the one at 360. The quest number
// also starts further left for them, at x 114 instead of 142.
bool sharedLayout(int language) { return language == 0 || language == 1; }

}  // namespace

// Checks the range before indexing and gives null for an id outside it. The id is copied from the
// player data in step 0, so the result means nothing before that.
Player* StateAction::localPlayer() const {
  return m_iPlayerID >= 0 && m_iPlayerID < kPlayerCount ? m_players[m_iPlayerID] : nullptr;
}

// Does one step per call and returns 0 until the last step returns 1. That step does not advance
// the counter, so a further call would run stepEnd again, music push included.
int StateAction::load() {
  if (m_iLoadStep >= kLoadStepCount - 1) {
    return stepEnd();  // the last step stays the current one
  }
  runLoadStep(m_iLoadStep);
  for (Image* image : m_images) {
    if (image != nullptr) image->motion();
  }
  // Has to come before the step number is raised: the indicator knows its first call by
  // m_iLoadStep being 0.
  stepLoadingIndicator();
  SKIF::memCheck(m_iLoadStep);
  ++m_iLoadStep;
  return 0;
}

// Gathers elapsed time until it passes the limit, then moves the dot count through 0, 1, 2, 3 and
// back to 0. The pace so follows the clock and not the number of steps, which can take very
// different times.
void StateAction::stepLoadingIndicator() {
  IApplicationManager* manager = getAppManager();
  const int64_t now = manager != nullptr ? manager->getTime(IApplicationManager::eTime_0) : 0;
  // The first call has no earlier clock to count from.
  const int64_t elapsed = m_iLoadStep == 0 ? 0 : now - m_iLoadLastMillis;
  // A negative sum left from before, as after a clock that went back, counts as 0 so that it
  // cannot hold up the next dot.
  m_iLoadMillis = (m_iLoadMillis > 0 ? m_iLoadMillis : 0) + elapsed;
  if (m_iLoadMillis > kDotMillis) {
    m_iLoadDots = m_iLoadDots >= kDots ? 0 : m_iLoadDots + 1;
    // The surplus is dropped, not carried over: calls 400 ms apart gather 400, 800, 1200, which
    // adds a dot and restarts at 0. A long step therefore adds one dot at most.
    m_iLoadMillis = 0;
  }
  m_iLoadLastMillis = now;
  // In a replay the dots stay hidden, as step 0 left them; the replay mark is shown in their
  // place.
  if (!m_bReplayMode) {
    for (int k = 0; k < kDots; ++k) m_bShowImage[kImageFirstDot + k] = k < m_iLoadDots;
  }
}

// The order carries dependencies: step 19 wires the players before step 20 gives them to the
// monster, step 31 sets up the field before step 36 initializes it, and step 30 wires the HUD
// after all four players are initialized. A step moved across one of these would work on objects
// that are not ready.
void StateAction::runLoadStep(int step) {
  GraphicsMC* g = getGraphicsMC();
  switch (step) {
    case 0:
      stepLoadingScreen();
      break;
    case 1:
      readResourceSetA();
      break;
    case 4:
      if (m_soundManager != nullptr) m_soundManager->readSound(kClearCue, "iphone_sk_b05");
      break;
    case 5:
      readResourceSetB();
      break;
    case 6:
      readResourceSetC();
      break;
    case 7:
      readResourceSetD();
      break;
    case 8:
      if (m_fade != nullptr) {
        m_fade->m_iStep = 20;
        m_fade->m_uColor &= 0xFFFFFF00u;  // alpha 0, the colour kept
      }
      // Puts down the outcome flags, the penalty and the help state, so the hunt starts with
      // neither a win nor a loss pending.
      m_iPenalty = 0;
      m_bLose = false;
      m_bClear = false;
      m_bRevive = false;
      m_bLessonPause = false;
      m_bOpenMenu = false;
      m_bStunBGM = false;
      m_iClearStep = 0;
      m_iHelpIndex = 0;
      m_iLastAdvice = -1;
      initName();
      break;
    case 9:
      if (m_effectManager != nullptr) {
        m_effectManager->initialize();
        m_effectManager->setSoundManager(m_soundManager);
      }
      break;
    case 12:
      if (m_soundManager != nullptr) {
        // These four cues go before the loss cue is read, so they are not held together with it.
        for (int cue : {1, 2, 3, 6}) m_soundManager->release(cue);
        m_soundManager->readSound(kLossCue, "iphone_sk_b06");
      }
      break;
    case 13:
      stepMonster();
      break;
    case 14:
      stepEffectManager();
      break;
    case 17:
      // Kept in a member because stepField hands it to the field at step 31.
      m_iFieldType = PDM::m_iBattleFieldID;
      readFieldMusic();
      break;
    case 18:
      stepCameras();
      break;
    case 19:
      stepPlayers();
      break;
    case 20:
      if (m_monster != nullptr) {
        // The monster needs its players and the HUD before its own initialize, and the effect and
        // sound lists of steps 21 and 22 follow on the initialized monster.
        for (int i = 0; i < kPlayerCount; ++i) m_monster->setPlayer(m_players[i], i);
        m_monster->m_actionUI = m_actionUI;
        m_monster->initialize();
      }
      if (g != nullptr) {
        if (MCFigure* body = g->getFigure(4)) body->resetMaterialColor();
      }
      break;
    case 21:
      if (m_monster != nullptr) m_monster->initializeEffectList();
      break;
    case 22:
      if (m_monster != nullptr) m_monster->initializeSoundList();
      break;
    case 23:
    case 24:
    case 25:
      // Steps 23, 24 and 25 give players 0, 1 and 2; player 3 follows in step 29.
      stepPlayer(step - 23);
      break;
    case 28:
      if (m_soundManager != nullptr) m_soundManager->readSound(kHuntMusicCue, "iphone_sk_b13");
      break;
    case 29:
      stepPlayer(3);
      // Must follow the last stepPlayer: that method hides its player, and stepPartners then shows
      // those who take part.
      stepPartners();
      break;
    case 30:
      stepHud();
      break;
    case 31:
      stepField();
      break;
    case 32:
      readFieldSet(0);
      break;
    case 35:
      readEffectCues();
      break;
    case 36:
      readFieldSet(1);
      readMinimap();
      // Every field id, also one without a set, builds its arena.
      if (m_field != nullptr) m_field->initialize();
      break;
    case 37:
      initTime();
      break;
    case 38:
      // The buttons get their places here but stay hidden until the loss sequence opens the
      // continue dialog.
      m_bShowYesButton = false;
      m_bShowNoButton = false;
      setButton(m_yesButton, 88, 138, "YES", kButtonSheet);
      setButton(m_noButton, 240, 138, "NO", kButtonSheet);
      break;
    case 41:
      readLastCues();
      break;
    case 42:
      placeHuntImages();
      break;
    case 43:
      stepDrinks();
      break;
    default:
      break;  // a tick: the host gets a frame
  }
}

// ---- Step 0: the loading screen ----

void StateAction::stepLoadingScreen() {
  // Comes first because the weapon hints below, localPlayer() and the later wiring steps all work
  // from this id.
  m_iPlayerID = PDM::m_iBattlePlayerID;
  for (int k = 0; k < kImageCount; ++k) {
    // Everything starts hidden and the code below only switches on what this hunt needs. A
    // one-digit quest number relies on it: nothing else here hides the second digit.
    m_bShowImage[k] = false;
    if (m_images[k] != nullptr) m_images[k]->resetAnimation();
  }
  GraphicsMC* g = getGraphicsMC();
  IFileSystem* files = filesOf(getAppManager());
  const int monster = PDM::m_iBattleMonsterID;
  // For an id outside the range the number, the name and the picture are all left out, since their
  // source corners and the texture name are computed from it.
  const bool knownMonster = monster >= 0 && monster < kMonsterKindCount;
  // Weapon training has its own picture and background and shows no banner, quest label, monster
  // name or weapon hints.
  if (m_bTrainingWeapon) {
    if (g != nullptr) {
      g->readTexture(kMonsterPicture, "skarnh/Texture/chr_01", files);
      g->readTexture(kBackground, "skarnh/Texture/map-bg_00", files);
    }
    setImage(m_images[kImageBackground], 0, 0, 0, 0, 480, 320, kBackground);
    setImage(m_images[kImagePicture], 0, 0, 0, 0, 273, 320, kMonsterPicture);
  } else {
    const int language =
        OptionData::getInstance() != nullptr ? OptionData::getInstance()->getLanguage() : 0;
    // The arguments are place, source corner, size and sheet. This strip is 480 wide and starts at
    // x -136, so its right edge lies at 344.
    setImage(m_images[kImageBanner], -136, 0, 0, 320, 480, 80, kBannerSheet);
    m_bShowImage[kImageBanner] = true;
    if (PDM::m_bExtraMode) {
      setImage(m_images[kImageLabel], 2, 6, 112, 376, 48, 40, kExtraSheet);
    } else {
      setImage(m_images[kImageLabel], 0, 0, sharedLayout(language) ? 216 : 360, 0, 144, 48,
               kQuestSheet);
    }
    m_bShowImage[kImageLabel] = true;
    if (knownMonster) placeQuestNumber(sharedLayout(language));
    if (g != nullptr) {
      g->readTexture(kNameSheet, "skarnh/Texture/enemy-name01", files);
      const int field = PDM::m_iBattleFieldID;
      // Field 0 reads map-bg_01 and field 8 reads map-bg_09. The zero is part of the string, so a
      // two-digit number would give a wrong name; for other fields no background is read.
      if (field >= 0 && field <= 8) {
        g->readTexture(kBackground, String("skarnh/Texture/map-bg_0") + (field + 1), files);
      }
      if (knownMonster) {
        char name[40];
        // Names count from 1 with two digits: monster 0 reads enemy01-L, monster 11 reads
        // enemy12-L.
        std::snprintf(name, sizeof name, "skarnh/Texture/enemy%02d-L", monster + 1);
        g->readTexture(kMonsterPicture, name, files);
      }
    }
    setImage(m_images[kImageBackground], 0, 0, 0, 0, 480, 320, kBackground);
    setImage(m_images[kImagePicture], 0, 0, 0, 0, 480, 320, kMonsterPicture);
    if (knownMonster) {
      // The sheet holds two names a row, each 256 by 32. Monster 5 is at column 1, row 2, so its
      // source corner is (256, 64).
      setImage(m_images[kImageName], 0, 48, 256 * (monster % 2), 32 * (monster / 2), 256, 32,
               kNameSheet);
      m_bShowImage[kImageName] = true;
    }
    // Needs m_iPlayerID from the top of this method. One hint takes its picture from the name
    // sheet, which is read above in this same branch.
    placeWeaponHints();
  }

  // Every kind of hunt.
  if (g != nullptr) g->readTexture(kLoadingSheet, "skarnh/Texture/UI-17", files);
  setImage(m_images[kImageLoading], 384, 0, 144, 168, 96, 24, kLoadingSheet);
  for (int k = 0; k < kDots; ++k) {
    // The three dots share one source picture and stand at x 460, 464 and 468. They are only
    // placed here; stepLoadingIndicator decides how many are shown.
    setImage(m_images[kImageFirstDot + k], 460 + 4 * k, 0, 240, 168, 8, 24, kLoadingSheet);
  }
  setImage(m_images[kImageReplayMark], 295, 0, 184, 64, 72, 24, kLoadingSheet);
  if (Image* mark = m_images[kImageReplayMark]) {
    mark->setMotionFade(Image::FADE_OUT, 0.7f);
    // Looped so that the mark keeps blinking for as long as the loading lasts.
    mark->setMotionLoop(true);
    mark->startAnimation(5);
  }
  m_bShowImage[kImageBackground] = true;
  m_bShowImage[kImagePicture] = true;
  m_bShowImage[m_bReplayMode ? kImageReplayMark : kImageLoading] = true;

  if (m_soundManager != nullptr) {
    m_soundManager->setManager(getSoundManager());
    m_soundManager->release(-1);
  }
}

// The caller must have checked the monster id. Both sheets hold digits in cells of 32 by 40, five
// to a row: 0 to 4 above, 5 to 9 below.
void StateAction::placeQuestNumber(bool sharedLayout) {
  const int monster = PDM::m_iBattleMonsterID;
  if (PDM::m_bExtraMode) {
    // Level, a dash and the number within the level.
    const int level = monster / 4 + 1;
    const int number = monster % 4 + 1;
    // Monster 22 is level 6, number 3, shown as 6-3. The 6 is in column 1, row 1, at source (144,
    // 456). The number runs from 1 to 4 only, so its digit is always in the upper row.
    setImage(m_images[kImageDigit1], 50, 6, 112 + 32 * (level % 5), 416 + 40 * (level / 5), 32, 40,
             kExtraSheet);
    setImage(m_images[kImageDigit3], 82, 6, 272, 456, 32, 40, kExtraSheet);
    setImage(m_images[kImageDigit2], 112, 6, 112 + 32 * number, 416, 32, 40, kExtraSheet);
    m_bShowImage[kImageDigit1] = true;
    m_bShowImage[kImageDigit2] = true;
    m_bShowImage[kImageDigit3] = true;
    return;
  }
  const int n = monster + 1;
  const int x = sharedLayout ? 114 : 142;
  auto glyph = [&](int image, int digit, int at) {
    // Digit 7 is in column 2, row 1, which gives the source corner (400, 152).
    setImage(m_images[image], at, 6, 336 + 32 * (digit % 5), 112 + 40 * (digit / 5), 32, 40,
             kQuestSheet);
    m_bShowImage[image] = true;
  };
  if (n <= 9) {
    glyph(kImageDigit1, n, x);
  } else {
    // Monster 11 is quest 12: the 1 goes to x and the 2 to x + 20. The step is smaller than the
    // 32-wide cell, so the two cells overlap by 12. This split works up to quest 99.
    glyph(kImageDigit1, n / 10, x);
    glyph(kImageDigit2, n % 10, x + 20);
  }
  m_bShowImage[kImageDigit3] = false;
}

// Places all eight hints with their default pictures first, then swaps the source where the local
// player's weapon class has one of its own. A class outside 1 to 7 keeps the defaults.
void StateAction::placeWeaponHints() {
  const int weapon = PDM::getBattlePlayerWeapon(m_iPlayerID);
  const int weaponClass = DataBaseManager::getWeaponData(weapon, DataBaseManager::WEAPON_CLASS, 0);
  for (int k = 0; k < 8; ++k) {
    const Hint& hint = kHints[k];
    Image* image = m_images[kImageFirstHint + k];
    setImage(image, hint.x, hint.y, hint.sx, hint.sy, hint.w, hint.h, hint.sheet);
    m_bShowImage[kImageFirstHint + k] = true;
    if (weaponClass < 1 || weaponClass > 7 || image == nullptr) continue;
    const int* source = hint.classSource[weaponClass];
    // Class 3 on image 15, for example, moves the source from (0, 160) to (96, 160). A -1 in the
    // table leaves the default in place.
    if (source[0] >= 0) image->setClipRect(source[0], source[1], hint.w, hint.h);
  }
  // The bow's hint takes the place of the next one, which is drawn over it.
  if (weaponClass == kBowClass && m_images[kImageFirstHint + 2] != nullptr) {
    m_images[kImageFirstHint + 2]->setDrawRect(344, 260, 136, 32);
  }
}

// ---- The wiring steps ----

void StateAction::stepMonster() {
  // Only connects the monster to the shared objects. The players and the HUD are added in step 20,
  // which also initializes it.
  if (m_monster == nullptr) return;
  m_monster->m_bCoop = m_bMultiPlay;
  m_monster->setGraphics(getGraphicsMC());
  m_monster->m_camera = m_camera;
  m_monster->setEffectManager(m_effectManager);
  m_monster->m_soundManager = m_soundManager;
  m_monster->m_random = m_random;
  m_monster->setBlendMode(MCFigure::eBlendModeAlpha);
  m_monster->m_light0 = m_lights[0];
  m_monster->m_light1 = m_lights[1];
}

// Second half of the setup begun in step 9, where the manager was initialized and given its sound.
void StateAction::stepEffectManager() {
  if (m_effectManager == nullptr) return;
  m_effectManager->setGraphics(getGraphicsMC());
  m_effectManager->setCamera(m_camera);
  m_effectManager->setAmbLight(m_lights[0]);
  m_effectManager->setDirLight(m_lights[1]);
  m_effectManager->setUI(m_actionUI);
  m_effectManager->m_player = localPlayer();
  m_effectManager->m_monster = m_monster;
}

// The camera gets its player, target and fade before initialize. The replay camera is given the
// normal camera along with the two figures.
void StateAction::stepCameras() {
  if (m_camera != nullptr) {
    m_camera->setPlayer(localPlayer());
    m_camera->setTarget(m_monster);
    m_camera->setFade(m_fade);
    m_camera->m_iPlayerIndex = m_iPlayerID;
    m_camera->initialize();
  }
  if (m_replayCamera != nullptr) {
    m_replayCamera->m_figureA = localPlayer();
    m_replayCamera->m_figureB = m_monster;
    m_replayCamera->m_camera = m_camera;
  }
}

// Connects every player to the shared objects and sets the start position; nothing is initialized
// yet. That waits for stepPlayer, by which time each player knows its number, item data and
// teammates.
void StateAction::stepPlayers() {
  for (int i = 0; i < kPlayerCount; ++i) {
    Player* player = m_players[i];
    if (player == nullptr) continue;
    player->setUI(m_actionUI);
    player->setGraphics(getGraphicsMC());
    player->setCamera(m_camera);
    player->setEffectManager(m_effectManager);
    player->setSoundManager(m_soundManager);
    player->setTarget(m_monster);
    player->setRandom(m_random);
    player->setField(m_field);
    player->setMotionScript(m_motionScript);
    player->setNumber(i);
    player->m_light0 = m_lights[0];
    player->m_light1 = m_lights[1];
    player->m_bReplay = m_bReplayMode;
    player->m_bTrainingLesson = m_bTrainingWeapon;
    for (int k = 0; k < kItemCount; ++k) player->setItemData(m_itemData[k], k);
    // Only the local hunter is marked here; stepPartners later sets the flag to true for a co-op
    // partner.
    if (i == m_iPlayerID) player->setTeammate(false);
    const Start& start = kStarts[i];
    player->setPosition(start.x, start.y, start.z);
    player->setRotateY(start.heading);
    int k = 0;
    for (int j = 0; j < kPlayerCount; ++j) {
      // Fills the teammate slots without a gap, leaving out the player itself: player 1 gets
      // players 0, 2 and 3 in slots 0, 1 and 2.
      if (j != i) player->setTeammate(m_players[j], k++);
    }
  }
}

// The index is used unchecked, so callers must pass 0 to 3. The weapon element is set before
// initialize, and the player stays hidden until stepPartners.
void StateAction::stepPlayer(int i) {
  Player* player = m_players[i];
  if (player == nullptr) return;
  player->setWeaponElement(static_cast<Weapon::eElement2>(m_iWeaponElement[i]));
  player->initialize();
  player->setVisible(false);
  // Only player 0's weapon takes the replay data, and only after initialize.
  if (i == 0 && m_bReplayMode && player->getWeapon() != nullptr) {
    player->getWeapon()->loadReplayData();
  }
}

// Without the debug flag this only shows the first m_iSessionPlayerNum hunters. With it, the
// session counts as full, so all existing players appear.
void StateAction::stepPartners() {
  if (PDM::isDebugFlag(DEBUG_FLAG_CPU)) {
    m_iSendPartner = -1;
    m_iRecvPartner = -1;
    m_iSessionPlayerNum = kPlayerCount;
    if (m_bMultiPlay) {
      // The slots cross over: device 0 sends as 2 and receives as 3, device 1 the other way round.
      // The slot a device receives is the hunter it marks as its teammate. Any other id keeps -1
      // for both.
      if (m_iPlayerID == 0) {
        m_iSendPartner = 2;
        m_iRecvPartner = 3;
        if (m_players[3] != nullptr) m_players[3]->setTeammate(true);
      } else if (m_iPlayerID == 1) {
        m_iSendPartner = 3;
        m_iRecvPartner = 2;
        if (m_players[2] != nullptr) m_players[2]->setTeammate(true);
      }
      if (m_networkManager != nullptr) m_networkManager->m_iPartnerSlot = m_iSendPartner;
    } else {
      // The flag's computer partners: in a single hunt nobody else drives
      // the other three, and left to the touch screen they would all follow
      // this device's fingers.
      for (int i = 0; i < kPlayerCount; ++i) {
        if (i != m_iPlayerID && m_players[i] != nullptr) m_players[i]->setCpu(true);
      }
    }
  }
  for (int i = 0; i < m_iSessionPlayerNum && i < kPlayerCount; ++i) {
    if (m_players[i] != nullptr) m_players[i]->setVisible(true);
  }
}

// Item data, the gauge flag and the graphics are set before initialize; names, sizes and the other
// objects follow after it.
void StateAction::stepHud() {
  SKActionUI* hud = m_actionUI;
  if (hud == nullptr) return;
  for (int k = 0; k < kItemCount; ++k) hud->setItemData(m_itemData[k], k);
  hud->m_bMonsterGaugeHidden = m_bTrainingWeapon;
  hud->setGraphics(getGraphicsMC());
  hud->initialize();
  // Falls back to slot 0 so that the weapon type can be indexed even with an id out of range.
  const int local = m_iPlayerID >= 0 && m_iPlayerID < kPlayerCount ? m_iPlayerID : 0;
  hud->setWeaponType(static_cast<eWeaponType>(m_iWeaponType[local]));
  for (int i = 0; i < kPlayerCount; ++i) {
    hud->setNameWidth(m_iNameWidth[i], i);
    hud->setNameHeight(m_iNameHeight[i], i);
  }
  hud->setVerWidth(m_iVerWidth);
  hud->setVerHeight(m_iVerHeight);
  hud->setEffectManager(m_effectManager);
  hud->setFade(m_fade);
  hud->setRandom(m_random);
  hud->m_soundManager = m_soundManager;
  for (int i = 0; i < kPlayerCount; ++i) hud->setPlayer(m_players[i], i);
  hud->setField(m_field);
  hud->setMonster(m_monster);
  hud->setPlayerNumber(m_iPlayerID);
  if (m_bMultiPlay) hud->m_bCoop = true;
  hud->m_camera = m_camera;
  hud->m_replayCamera = m_replayCamera;
}

// Sets the field up without building it; step 36 calls initialize once the field sets are read.
void StateAction::stepField() {
  if (m_field == nullptr) return;
  m_field->setGraphics(getGraphicsMC());
  m_field->setPlayer(localPlayer());
  m_field->setMonster(m_monster);
  m_field->setType(static_cast<eField>(m_iFieldType));
  m_field->m_light0 = m_lights[0];
  m_field->m_light1 = m_lights[1];
}

// Touches images 0 to 6 only, which the loading screen does not use, and leaves their show flags
// alone, so nothing changes on screen yet.
void StateAction::placeHuntImages() {
  for (int k = 0; k < 7; ++k) {
    const Placed& p = kHuntImages[k];
    setImage(m_images[k], p.x, p.y, p.sx, p.sy, p.w, p.h, p.sheet);
  }
}

// Drinks count only in a normal single hunt. Slots 0 and 3 have the same effect, as do 1 and 4,
// and having both gives nothing extra. The flags are set after the player and the HUD were
// initialized.
void StateAction::stepDrinks() {
  if (m_bReplayMode || m_bMultiPlay || m_bTrainingWeapon) return;
  if (PDM::getEquipDrink(0) || PDM::getEquipDrink(3)) {
    if (Player* player = localPlayer()) player->m_bBlink = 1;
  }
  if ((PDM::getEquipDrink(1) || PDM::getEquipDrink(4)) && m_actionUI != nullptr) {
    m_actionUI->m_bClockDrink = true;
  }
}

int StateAction::stepEnd() {
  // In co-op the loading images stay shown after this step; a single hunt clears every image flag
  // here.
  if (!m_bMultiPlay) {
    for (bool& shown : m_bShowImage) shown = false;
  }
  if (m_soundManager != nullptr) m_soundManager->push(kFieldMusicCue, true);
  if (m_bTrainingWeapon) SKIF::expectTouch(m_monster != nullptr && m_monster->m_bSlot30Flag != 0);
  return 1;
}
