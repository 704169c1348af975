// The credits' frame: the clock, the steps, the pause until a touch, the
// skip button and the drawing.
#include "menus/StateEnding.h"

#include <cstdio>
#include <new>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchManager.h"
#include "engine/sound/ISoundManager.h"
#include "menus/StateTotalGrade.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;

// Must equal the position of the UI sheet in the list that initializeTexture loads, since the skip
// button is cut from this slot.
constexpr int kSheetSlotHere = 8;  // the UI sheet, after the credits' eight
constexpr int kTouchPoints = 5;
// The step test reads the time modulo 100 seconds.
constexpr int64_t kClockWrap = 100000;
// Fade lengths count frames, while the steps that start the fades follow the millisecond clock.
constexpr int kFastFade = 12;
constexpr int kSlowFade = 24;

}  // namespace

// clang-format off
const int StateEnding::kStepTime[kStepCount] = {
       0,  600,  900, 1550, 1700, 2300, 2450, 3050, 3200, 3800, 3950, 4550, 4700, 5300,
    5450, 6050, 6200, 6800, 6950, 7550, 7700, 8300, 8450, 9050, 9200, 9800, 9900,
};
// clang-format on

StateEnding::StateEnding(int selection) : StateMenuBase(selection) {
  // The credits' time runs from construction, not from the first frame. Giving both fields the
  // same value makes a suspend before the first run store an elapsed time of 0.
  m_iStartTime = SKIF::getCurrentTimeMillis();
  m_iLastTime = m_iStartTime;
}

StateEnding::~StateEnding() {
  delete m_pPicture;
  for (Image* heading : m_pHeading) delete heading;
  for (ImageString* line : m_pLine) delete line;
  delete m_pTimeLine;
}

void StateEnding::initializeTexture() {
  // The last level's four monsters: levels 2 and below show the first four.
  const int level = PDM::m_iBattleLevel;
  // Level 4, for example, gives group 2, so the numbers 9 + 8 + k load enemy17-L to enemy20-L.
  const int group = level < 2 ? 0 : level - 2;
  char monsters[4][40];
  for (int k = 0; k < 4; ++k) {
    std::snprintf(monsters[k], sizeof monsters[k], "skarnh/Texture/enemy%02d-L", 9 + 4 * group + k);
  }
  // The order here is the slot numbering the page table relies on: headings 0, pictures 1,
  // monsters 2 to 5, logos 6 and 7.
  readTextureSlots(9, {"skarnh/Texture/staff", "skarnh/Texture/ending_01", monsters[0], monsters[1],
                       monsters[2], monsters[3], "skarnh/Texture/sound-logo",
                       "skarnh/Texture/talvenor-logo", m_sUISheetPath});
}

StateEnding* StateEnding::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  // A repeated initialize replaces the label instead of leaking the old one.
  delete m_pTimeLine;
  m_pTimeLine = new (std::nothrow) ImageString();
  CreateImageString(m_pTimeLine, 0, 300, 480, 16, 14, ImageString::STRING_POS_W_RIGHT,
                    ImageString::STRING_POS_H_TOP);
  if (m_pTimeLine != nullptr) m_pTimeLine->setString("count start");
  if (m_pRetButton != nullptr) {
    // The return button becomes the skip button, in the language's look.
    const int language = OptionData::getInstance()->getLanguage();
    int sx = 400, sy = 360;
    if (language == LANGUAGE_FR) {
      sx = 456;
    } else if (language == LANGUAGE_SP) {
      sx = 456;
      sy = 376;
    }
    m_pRetButton->setTextureNum(kSheetSlotHere);
    // The place on screen is the same in every language; only the source rectangle on the sheet
    // changes.
    m_pRetButton->setDrawRect(420, 4, 56, 16);
    m_pRetButton->setClipRect(sx, sy, 56, 16);
    m_pRetButton->setClipRectSelect(sx, sy, 56, 16);
    m_pRetButton->m_iTouchMarginX = 24;
    m_pRetButton->m_iTouchMarginY = 24;
  }
  playMenuBGM(MENU_SOUND_MUSIC_6, false);
  return this;
}

bool StateEnding::checkTouchScreen() {
  TouchManager* touches = getTouchManager();
  if (touches == nullptr) return false;
  for (int i = 0; i < kTouchPoints; ++i) {
    if (touches->getEnableTouchPoint(i) != nullptr) return true;
  }
  return false;
}

void StateEnding::run() {
  StateMenuBase::run();
  if (m_bPaused) {
    if (!checkTouchScreen()) return;
    // The pause is taken out of the running time.
    m_bPaused = false;
    // Paused at 12000 ms elapsed and touched at host time 50000, the start becomes 38000, so t
    // carries on from 1200.
    m_iStartTime = SKIF::getCurrentTimeMillis() - m_iPausedElapsed;
    if (ISoundManager* sounds = getSoundManager()) sounds->resume();
    return;
  }
  const int64_t now = SKIF::getCurrentTimeMillis();
  m_iLastTime = now;
  // Milliseconds become hundredths: 6010 ms after the start gives 601, which passes the entry 600
  // and fires step 1.
  const int64_t t = ((now - m_iStartTime) % kClockWrap) / 10;
  if (t > kStepTime[m_iStep]) {
    const int step = m_iStep;
    // The index stops at the last step so it never leaves kStepTime. That step can therefore fire
    // again on later frames, which NextState tolerates.
    if (step != kLastStep) ++m_iStep;
    performStep(step);
  }
  // Motions advance after the step, so a fade started above already moves in this frame.
  if (m_pPicture != nullptr) m_pPicture->motion();
  for (Image* heading : m_pHeading) {
    if (heading != nullptr) heading->motion();
  }
  for (ImageString* line : m_pLine) {
    if (line != nullptr) line->motion();
  }
  if (m_pTimeLine != nullptr && PDM::isDebugFlag(DEBUG_FLAG_ENDING_TIME)) {
    m_pTimeLine->setString(String(static_cast<int>(t)));
  }
}

// Even steps bring in page step / 2 and odd steps fade it out: step 24 shows page 12, step 25
// fades it and step 26 leaves. The first and last pages fade out slowly, and page 1 fades in
// slowly.
void StateEnding::performStep(int step) {
  if (step == kLastStep) {
    NextState(0);
  } else if (step == 0) {
    showPage(0);
    endingFadeIn(kFastFade);
  } else if (step == 1 || step == kLastStep - 1) {
    endingFadeOut(kSlowFade);
  } else if (step == 2) {
    showPage(m_iPage + 1);
    endingFadeIn(kSlowFade);
  } else if (step % 2 != 0) {
    endingFadeOut(kFastFade);
  } else {
    showPage(m_iPage + 1);
    endingFadeIn(kFastFade);
  }
}

void StateEnding::showPage(int page) {
  // Must be set first: SetMessage places the lines by m_iPage, not by its argument.
  m_iPage = page;
  SetEndImage(page);
  SetStaffPost(page);
  SetMessage(page);
}

void StateEnding::suspend() {
  m_bPaused = true;
  // Measured to the last frame run, not to this moment. Neither time changes while paused, so a
  // second suspend stores the same value.
  m_iPausedElapsed = m_iLastTime - m_iStartTime;
  if (ISoundManager* sounds = getSoundManager()) sounds->pause();
}

// Works over several calls: a tap marks the button as decided, the end animation starts at count
// 0, and the credits are left once the count reaches kAnimationFrames.
void StateEnding::CheckClickRetButton() {
  if (m_pRetButton == nullptr) return;
  if (isNormalAnimation() && isClickOnceButton(m_pRetButton)) m_pRetButton->setDecideState();
  if (!m_pRetButton->IsDecideState()) return;
  // The credits run on while the button goes.
  if (isNormalAnimation()) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) {
    setButtonNormalState();
    setButtonEndAnimation(-1);
    setTitleEndAnimation();
  }
  if (m_iAnimationCount > kAnimationFrames - 1) BackState();
}

void StateEnding::setTitleStartAnimation() {
  if (m_pRetButton == nullptr) return;
  m_pRetButton->resetAnimation();
  m_pRetButton->setMotionFade(Image::FADE_IN, 1.0f);
  m_pRetButton->startAnimation(kAnimationFrames);
}

void StateEnding::setTitleEndAnimation() {
  if (m_pRetButton == nullptr) return;
  m_pRetButton->resetAnimation();
  m_pRetButton->setMotionFade(Image::FADE_OUT, 1.0f);
  m_pRetButton->startAnimation(kAnimationFrames);
}

void StateEnding::BackState() { NextState(0); }

// The argument is ignored. If the allocation fails no successor is set, so a later call can try
// again.
void StateEnding::NextState(int) {
  // The skip and the last step may both come in one frame: one successor.
  if (getNextState() != this) return;
  stopMenuBGM();
  StateTotalGrade* grade = new (std::nothrow) StateTotalGrade(0);
  if (grade != nullptr) setNextState(grade->initialize());
}

// Later draws cover earlier ones: picture, headings, lines, skip button, with the mask over them
// all.
void StateEnding::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  graphics->setColorRGBA(0, 0, 0, 255);
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendOpaque);
  graphics->clear();
  if (m_pPicture != nullptr) m_pPicture->draw();
  for (int k = 0; k < 2; ++k) {
    // A heading put away keeps its Image for later pages; only the flag hides it.
    if (m_pHeading[k] != nullptr && m_bHeadingShown[k]) m_pHeading[k]->draw();
  }
  for (ImageString* line : m_pLine) {
    if (line != nullptr) line->draw();
  }
  if (m_pRetButton != nullptr) m_pRetButton->draw();
  if (m_pTimeLine != nullptr && PDM::isDebugFlag(DEBUG_FLAG_ENDING_TIME)) m_pTimeLine->draw();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}
