// The sound test: the six buttons' calls of the sound manager, the seven
// values with the held arrows, the cue names, and the way back.
#include "side/StateMenuSoundDebug.h"

#include <cstdio>
#include <new>

#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/sound/ISoundManager.h"
#include "menus/StateMainMenu.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

// The order is also the layout and the label order: initialize puts even values in the left column
// and odd ones in the right, and takes the text from kButtonLabels at the same index. Moving a
// value means moving its label too.
enum eSoundButton {
  BUTTON_ALL_PLAY = 0,
  BUTTON_BGM_STOP,
  BUTTON_INTRO,
  BUTTON_LOOP,
  BUTTON_SE_PLAY,
  BUTTON_SE_STOP,
};
// Two buttons read STOP; only their places tell them apart, index 1 beside ALL PLAY for the music
// and index 5 beside PLAY for the effects.
constexpr const char* kButtonLabels[StateMenuSoundDebug::kButtonCount] = {
    "ALL PLAY", "STOP", "intro", "loop", "PLAY", "STOP",
};
constexpr int kButtonColumnX[2] = {240, 340};
constexpr int kButtonFirstY = 80, kButtonStepY = 50;
constexpr int kButtonW = 80, kButtonH = 24;
constexpr int kButtonFontSize = 14;
constexpr int kLabelWidthLimit = 1024;

// A value's label place and its arrows' places.
struct ValuePlace {
  // Drawn before the number by setValueText, so it carries its own trailing space where one is
  // wanted.
  const char* prefix;
  int x, y, leftX, leftY, rightX, rightY;
};
// clang-format off
constexpr ValuePlace kValues[StateMenuSoundDebug::PARAM_COUNT] = {
    {"BGM ",    60,  80,  30,  68, 164,  68},
    {"SE ",     60, 200,  30, 188, 164, 188},
    {"Loop ",  100, 120,  70, 108, 204, 108},
    {"pos x ", 100, 232,  70, 220, 204, 220},
    {"pos z ", 100, 264,  70, 252, 204, 252},
    {"開始",   280, 232, 250, 220, 384, 220},
    {"終了",   280, 264, 250, 252, 384, 252},
};
// clang-format on
constexpr int kValueW = 100, kValueH = 24;
// The labels have no sprite: a negative slot draws nothing.
constexpr int kNoTexture = -1;

// The loader's file type of every cue here (AAC / MPEG-4).
constexpr auto kCueFileType = ISoundData::eFileTypeAac;
// The slot ALL PLAY and Back load the music into.
constexpr int kWholeMusicSlot = 1;
// The slot intro loads into is 999 plus the music number.
constexpr int kIntroSlotBase = 999;
constexpr int kEffectSlot = 0;
// The same name CreateBGMName(1) gives, written out because Back loads it whatever music number is
// shown.
constexpr const char* kMenuMusic = "iphone_sk_b01";

// Brings a number back into 1 to last by jumping to the far end, not by carrying the remainder:
// with last 23, 20 + 10 gives 1, not 7, and 1 - 1 gives 23. The large steps of a long hold
// therefore still give a number that has a cue.
int wrap(int value, int last) {
  if (value < 1) return last;
  if (value > last) return 1;
  return value;
}

}  // namespace

// Offsets are kept in pairs, the start of music n at 2 * (n - 1) and its end at 2 * n - 1, so
// music 1, the one shown first, reads indexes 0 and 1. Loop times are kept by n - 1, in seconds,
// and become whole milliseconds here. Without a sound manager the three values stay 0.
StateMenuSoundDebug::StateMenuSoundDebug(int selection) : StateMenuBase(selection) {
  m_iButtonNum = kButtonCount;
  if (ISoundManager* sounds = getSoundManager()) {
    m_iLoopTime = static_cast<int32_t>(sounds->getLoopTimeOffset(0) * 1000.0f);
    m_iStartOffset = sounds->getOffset(0);
    m_iEndOffset = sounds->getOffset(1);
  }
}

// The listener is withdrawn only if PLAY handed it over, so a screen that never played an effect
// leaves the sound manager's listener alone.
StateMenuSoundDebug::~StateMenuSoundDebug() {
  for (NormalButton* label : m_pValueLabel) delete label;
  // The sound manager keeps the listener by its address, which dies here.
  if (m_bListenerLent) {
    if (ISoundManager* sounds = getSoundManager()) sounds->setLisner(nullptr);
  }
}

// One zero pads numbers below 10, so 9 gives "iphone_sk_b09" and 23 gives "iphone_sk_b23". The
// number is expected in 1 to kBgmCount, as ChangeParam keeps it.
String StateMenuSoundDebug::CreateBGMName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "iphone_sk_b%s%d", number < 10 ? "0" : "", number);
  return String(name);
}

String StateMenuSoundDebug::CreateSEName(int number) {
  const char* zeros = number < 10 ? "00" : (number < 100 ? "0" : "");
  char name[32];
  std::snprintf(name, sizeof name, "iphone_sk_s%s%d", zeros, number);
  return String(name);
}

// The pause from frame 2 to 15 lets a short tap change the value by exactly 1. An arrow held
// without a break has moved an unwrapped value by 36 after 50 frames (1 + 35), by 536 after 100
// and by 5536 after 150.
int StateMenuSoundDebug::holdStep(int holdFrames) {
  if (holdFrames <= 0) return 0;
  if (holdFrames == 1) return 1;
  if (holdFrames <= 15) return 0;
  if (holdFrames <= 50) return 1;
  if (holdFrames <= 100) return 10;
  if (holdFrames <= 150) return 100;
  return 1000;
}

StateMenuSoundDebug* StateMenuSoundDebug::initialize() {
  m_sTitle = "SOUND DEBUG";
  m_sNextTitle = String();
  m_sSubTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  for (int i = 0; i < buttonCount(); ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    button->setGraphics(getGraphicsMC());
    button->setTextureNum(kSheetSlot);
    // Two columns filled line by line: button 3, loop, has i % 2 = 1 and i / 2 = 1 and so stands
    // at x 340, y 130.
    button->setDrawRect(kButtonColumnX[i % 2], kButtonFirstY + kButtonStepY * (i / 2), kButtonW,
                        kButtonH);
    button->setClipRect(0, 328, 192, 80);
    button->setClipRectSelect(0, 328, 192, 80);
    button->setFontSize(kButtonFontSize);
    button->setString(kButtonLabels[i], kLabelWidthLimit);
  }
  // These four calls make all seven labels, which run and draw then go through.
  SetBGMButton();
  SetSEButton();
  SetLoopTimeButton();
  SetCrossParamButton();
  SetPosLR(PARAM_BGM);
  SetSelectIndex(m_iSelectIndex);
  return this;
}

// ---- The values ----

void StateMenuSoundDebug::setValueText(int param, String text) {
  // A reference to the array's pointer, so that the label made below is stored in the screen and
  // found again by the next call.
  NormalButton*& label = m_pValueLabel[param];
  if (label == nullptr) {
    label = new (std::nothrow) NormalButton();
    // The slot stays null after a failed allocation, and the next call for this value tries again.
    if (label == nullptr) return;
    const ValuePlace& place = kValues[param];
    label->setGraphics(getGraphicsMC());
    label->setTextureNum(kNoTexture);
    label->setDrawRect(place.x, place.y, kValueW, kValueH);
    label->setSelectState();
  }
  // Runs on every call, while the place and the look are set only when the label is made.
  label->setString(String(kValues[param].prefix) + text);
}

void StateMenuSoundDebug::SetBGMButton() { setValueText(PARAM_BGM, String(m_iBgmNumber)); }

void StateMenuSoundDebug::SetSEButton() { setValueText(PARAM_SE, String(m_iSeNumber)); }

void StateMenuSoundDebug::SetLoopTimeButton() {
  setValueText(PARAM_LOOP_TIME, String(m_iLoopTime));
}

// Rewrites all four texts even when one value changed; the callers need not say which.
void StateMenuSoundDebug::SetCrossParamButton() {
  setValueText(PARAM_POS_X, String(m_iPosX));
  setValueText(PARAM_POS_Z, String(m_iPosZ));
  setValueText(PARAM_START_OFFSET, String(m_iStartOffset));
  setValueText(PARAM_END_OFFSET, String(m_iEndOffset));
}

// Any number outside the seven values leaves the arrows where they are, which keeps the table
// lookup in range.
void StateMenuSoundDebug::SetPosLR(int param) {
  if (param < 0 || param >= PARAM_COUNT) return;
  SetSwitchLButton(kValues[param].leftX, kValues[param].leftY);
  SetSwitchRButton(kValues[param].rightX, kValues[param].rightY);
}

// Undoes the constructor's factor of 1000: the field holds 1500 for the sound manager's 1.5.
float StateMenuSoundDebug::loopSeconds() const { return static_cast<float>(m_iLoopTime) / 1000.0f; }

// Changes one value, passes it on where the sound manager keeps it, then rewrites the labels that
// show it. Without a sound manager the fields and labels still change.
void StateMenuSoundDebug::ChangeParam(int param, int delta) {
  ISoundManager* sounds = getSoundManager();
  switch (param) {
    case PARAM_BGM:
      // The number is wrapped before it is used as an index: music 23 reads offsets 44 and 45 and
      // loop time 22, the last of each. The labels come after the three reads because a new music
      // brings its own offsets and loop time.
      m_iBgmNumber = wrap(m_iBgmNumber + delta, kBgmCount);
      if (sounds != nullptr) {
        m_iStartOffset = sounds->getOffset(2 * (m_iBgmNumber - 1));
        m_iEndOffset = sounds->getOffset(2 * m_iBgmNumber - 1);
        m_iLoopTime = static_cast<int32_t>(sounds->getLoopTimeOffset(m_iBgmNumber - 1) * 1000.0f);
      }
      SetBGMButton();
      SetCrossParamButton();
      SetLoopTimeButton();
      break;
    case PARAM_SE:
      m_iSeNumber = wrap(m_iSeNumber + delta, kSeCount);
      SetSEButton();
      break;
    case PARAM_LOOP_TIME:
      m_iLoopTime += delta;
      // Stored at once under the index the music case reads.
      if (sounds != nullptr) sounds->setLoopTimeOffset(loopSeconds(), m_iBgmNumber - 1);
      SetLoopTimeButton();
      break;
    case PARAM_POS_X:
      // The position stays in the screen until PLAY copies it into m_vEffectPosition. It has no
      // limits, so negative places can be reached.
      m_iPosX += delta;
      SetCrossParamButton();
      break;
    case PARAM_POS_Z:
      m_iPosZ += delta;
      SetCrossParamButton();
      break;
    case PARAM_START_OFFSET:
      m_iStartOffset += delta;
      // For music 5 the start is written to index 8 and the end, in the case below, to index 9.
      if (sounds != nullptr) sounds->setOffset(2 * (m_iBgmNumber - 1), m_iStartOffset);
      SetCrossParamButton();
      break;
    case PARAM_END_OFFSET:
      m_iEndOffset += delta;
      if (sounds != nullptr) sounds->setOffset(2 * m_iBgmNumber - 1, m_iEndOffset);
      SetCrossParamButton();
      break;
    default:
      break;
  }
}

// ---- Input ----

void StateMenuSoundDebug::CheckClickMenuButton() {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    // New taps count only while no page animation runs, and the break lets one button at most be
    // tapped a frame.
    if (m_eAnimationState == MENU_ANIMATION_NORMAL && isClickOnceButton(i)) {
      setButtonNextState(i);
      m_iSelectIndex = i;
      setButtonNormalAnimation(i);
      break;
    }
  }
  // A separate pass without the animation test, so a button that reaches its decided state later
  // than its tap still acts.
  for (int i = 0; i < count; ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr || !button->IsDecideState()) continue;
    act(i);
    // Leaving the decided state is what makes act run once a tap; otherwise it would run again on
    // every frame.
    button->setSelectState();
  }
}

// Does the work of a decided button with the values as they stand at that moment. Nothing happens
// without a sound manager.
void StateMenuSoundDebug::act(int button) {
  ISoundManager* sounds = getSoundManager();
  if (sounds == nullptr) return;
  IFileSystem* files = getResourceFileSystem();
  const String music = CreateBGMName(m_iBgmNumber);
  switch (button) {
    case BUTTON_ALL_PLAY:
      // The three playing music buttons each stop the current music first, then load, then start.
      sounds->stopBGM();
      sounds->setLoopTimeOffset(loopSeconds(), m_iBgmNumber);
      sounds->readSound(kWholeMusicSlot, music, kCueFileType, files, m_iStartOffset, m_iEndOffset,
                        0);
      sounds->pushBGM(kWholeMusicSlot, true);
      break;
    case BUTTON_BGM_STOP:
      sounds->stopBGM();
      break;
    case BUTTON_INTRO:
      sounds->stopBGM();
      // The loader and the player take different numbers here: music 5 is loaded under 1004 and
      // started as 4.
      sounds->readSound(kIntroSlotBase + m_iBgmNumber, music, kCueFileType, files, m_iStartOffset,
                        m_iEndOffset, 0);
      sounds->playBGM(m_iBgmNumber - 1, false);
      break;
    case BUTTON_LOOP:
      sounds->stopBGM();
      // The loader is given the negative music number, so music 5 is loaded under -5 and again
      // started as 4.
      sounds->readSound(-m_iBgmNumber, music, kCueFileType, files, m_iStartOffset, m_iEndOffset, 0);
      sounds->pushBGM(m_iBgmNumber - 1, true);
      break;
    case BUTTON_SE_PLAY:
      // The height is 0 and the listener is set to the origin, so pos x and pos z are the effect's
      // distances from the listener on the level plane.
      m_vEffectPosition = {static_cast<float>(m_iPosX), 0.0f, static_cast<float>(m_iPosZ)};
      m_vListener = {0.0f, 0.0f, 0.0f};
      // While an effect is playing, the read is skipped and slot 0 is played as it is. Otherwise
      // the cue is loaded first, and any result but 0 ends the step before the listener is handed
      // over.
      if (!sounds->isPlayingSE() &&
          sounds->readSound(kEffectSlot, CreateSEName(m_iSeNumber), kCueFileType, files, 0) != 0) {
        return;
      }
      sounds->setLisner(&m_vListener);
      // Tells the destructor that the sound manager now has the address of a field of this screen.
      m_bListenerLent = true;
      sounds->playSE3D(kEffectSlot, 0, &m_vEffectPosition);
      break;
    default:  // the effects' STOP does nothing
      break;
  }
}

// Turns a held arrow into steps of the edited value. Left is tested first and wins when both are
// held.
void StateMenuSoundDebug::CheckClickLRButton() {
  if (m_pSwitchL == nullptr || m_pSwitchR == nullptr) return;
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  int direction = 0;
  if (normal && isClickButton(m_pSwitchL)) {
    direction = -1;
  } else if (normal && isClickButton(m_pSwitchR)) {
    direction = 1;
  }
  // A frame with no arrow held, or one during a page animation, starts the count again, so the
  // next hold begins with a single step of 1.
  if (direction == 0) {
    m_iHoldFrames = 0;
  } else {
    ++m_iHoldFrames;
    // On the 51st frame with the right arrow held the step is 10 and the change +10; a step of 0
    // leaves value and labels untouched.
    const int step = holdStep(m_iHoldFrames);
    if (step != 0) ChangeParam(m_iParam, direction * step);
  }
  m_pSwitchL->motion();
  m_pSwitchR->motion();
}

// ---- Frame ----

void StateMenuSoundDebug::run() {
  StateMenuBase::run();
  for (NormalButton* label : m_pValueLabel) {
    if (label != nullptr) label->motion();
  }
  // The first label touched, in the order of eSoundParam, becomes the edited value; a frame
  // without a touch keeps the old one.
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) {
    for (int param = 0; param < PARAM_COUNT; ++param) {
      if (isClickButton(m_pValueLabel[param])) {
        m_iParam = param;
        break;
      }
    }
  }
  // Done every frame, so the arrows move beside a newly touched value in the same frame.
  SetPosLR(m_iParam);
}

void StateMenuSoundDebug::BackState() {
  if (ISoundManager* sounds = getSoundManager()) {
    sounds->stopBGM();
    sounds->setLoopTimeOffset(loopSeconds(), kWholeMusicSlot);
    sounds->readSound(kWholeMusicSlot, kMenuMusic, kCueFileType, getResourceFileSystem(),
                      m_iStartOffset, m_iEndOffset, 0);
    sounds->pushBGM(kWholeMusicSlot, true);
  }
  // The menu music plays: the main menu does not start it again.
  PlayerDataManager::m_iPlayingSound = MENU_SOUND_MUSIC_MENU;
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(0);
  // If the menu could not be made, no next state is set and this screen stays.
  if (menu != nullptr) setNextState(menu->initialize());
}

void StateMenuSoundDebug::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  for (NormalButton* label : m_pValueLabel) {
    if (label != nullptr) label->draw();
  }
  // Drawn last so that it covers the buttons and labels too.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}
