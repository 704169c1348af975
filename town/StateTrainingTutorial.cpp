// The first-run tutorial: the teacher's pages stepped by taps, the name
// typed in the host's editor and passed through the banned-word filter, the
// closing page, and the tutorial quest set up for the controls pages.
#include "town/StateTrainingTutorial.h"

#include <cstdlib>
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchManager.h"
#include "town/NGWordFilter.h"
#include "town/StatePlayInfo.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"

namespace {

// The three lines of each step that shows lines (steps 3 and 5 show none).
// clang-format off
constexpr int kStepText[5][3] = {
    {1307, 1308, 1309},  // welcome
    {1310, 1311, 1312},  // what the tutorial holds
    {1313, 1314, 1315},  // the last line asks for the name
    {  -1,   -1,   -1},  // the name entry
    {1316, 1317, 1318},  // after the name
};
// clang-format on
constexpr int kNameCaptionText = 771;  // "Name"
constexpr int kNotSetText = 768;       // "Not Set"

// The plate on the UI sheet and the caption above it.
constexpr int kPlateX = 280, kPlateY = 92, kPlateW = 136, kPlateH = 48;
constexpr int kPlateSourceX = 304, kPlateSourceY = 216;
constexpr int kCaptionX = 280, kCaptionY = 80, kCaptionW = 180, kCaptionH = 24;
constexpr int kNameFontSize = 14;
constexpr int kPlateSlideDistance = 200;
constexpr int kPlateSlideFrames = 6;

// The teacher's second pose, turned towards the player.
constexpr int kPoseX = 96, kPoseW = 239, kPoseH = 320, kPoseSourceX = 273;
constexpr int kTeacherSlideDistance = 256;

// The editor's state once the player has finished typing.
constexpr int kEditorFinished = 2;

String textOf(int id) { return id < 0 ? String() : DataBaseManager::getStringData(id); }

// A host text taken into a String; the copy is released at once.
String takeHostText(char* text) {
  String taken(text);
  std::free(text);
  return taken;
}

void slideIn(Image* image) {
  startSlide(image, Image::SLIDE_EASE_IN_FROM_PLUS, kPlateSlideDistance, kPlateSlideFrames);
}

}  // namespace

StateTrainingTutorial::StateTrainingTutorial(int selected) : StateTrainingSchool(0, false) {
  m_iButtonNum = 0;
  m_iSelectIndex = selected;
  m_iPage = TUTORIAL_WELCOME;
  m_iPageNum = kStepCount;
}

StateTrainingTutorial::~StateTrainingTutorial() {
  delete m_pNamePlate;
  delete m_pNameCaption;
}

StateTrainingTutorial* StateTrainingTutorial::initialize() {
  m_sTitle = String();
  m_bRetEnable = false;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  if (m_pNamePlate == nullptr) {
    m_pNamePlate = new (std::nothrow) ImageString();
    if (m_pNamePlate != nullptr) {
      m_pNamePlate->setGraphics(getGraphicsMC());
      m_pNamePlate->setTextureNum(kSheetSlot);
      m_pNamePlate->setDrawRect(kPlateX, kPlateY, kPlateW, kPlateH);
      m_pNamePlate->setClipRect(kPlateSourceX, kPlateSourceY, kPlateW, kPlateH);
      m_pNamePlate->setFontSize(kNameFontSize);
      m_pNamePlate->setString(PlayerDataManager::m_sMyName);
    }
  }
  if (m_pNameCaption == nullptr) {
    m_pNameCaption = new (std::nothrow) ImageString();
    if (m_pNameCaption != nullptr) {
      m_pNameCaption->setGraphics(getGraphicsMC());
      m_pNameCaption->setDrawRect(kCaptionX, kCaptionY, kCaptionW, kCaptionH);
      m_pNameCaption->setColor(0, 0, 0, 0);  // only the label shows
      m_pNameCaption->setFontSize(kNameFontSize);
      m_pNameCaption->setStringPosW(ImageString::STRING_POS_W_LEFT);
      m_pNameCaption->setStringPosH(ImageString::STRING_POS_H_BOTTOM);
      m_pNameCaption->setString(DataBaseManager::getStringData(kNameCaptionText));
    }
  }
  SetTeacher();
  StepMessage(TUTORIAL_WELCOME);
  m_iEditorStep = 0;
  return this;
}

void StateTrainingTutorial::NextTitle(int) { SetNextTitle(m_sTitle); }

void StateTrainingTutorial::StepMessage(int step) {
  switch (step) {
    case TUTORIAL_WELCOME:
    case TUTORIAL_LESSONS:
    case TUTORIAL_ASK_NAME:
      playMenuSE(MENU_SOUND_SELECT, false);
      SetMessage(textOf(kStepText[step][0]), textOf(kStepText[step][1]),
                 textOf(kStepText[step][2]));
      break;
    case TUTORIAL_NAME_ENTRY:
      SKIF::visibleEditor(true, PlayerDataManager::m_sMyName.toCharArray(), kNameLimit);
      slideIn(m_pNamePlate);
      slideIn(m_pNameCaption);
      m_iEditorStep = TUTORIAL_NAME_ENTRY;
      m_bTapAdvance = false;
      break;
    case TUTORIAL_AFTER_NAME:
      playMenuSE(MENU_SOUND_SELECT, false);
      m_bTapAdvance = true;
      SetMessage(textOf(kStepText[step][0]), textOf(kStepText[step][1]),
                 textOf(kStepText[step][2]));
      break;
    case TUTORIAL_END:
      playMenuSE(MENU_SOUND_TITLE_START, false);
      m_bTapAdvance = false;
      if (m_pTeacher != nullptr) {
        m_pTeacher->setDrawRect(kPoseX, 0, kPoseW, kPoseH);
        m_pTeacher->setClipRect(kPoseSourceX, 0, kPoseW, kPoseH);
      }
      beginLeaving();
      break;
    default:
      break;
  }
}

void StateTrainingTutorial::beginLeaving() {
  // Reached during the start animation (taps advance from the first frame,
  // and an editor may finish at once), the end waits for the normal state:
  // entered from the start state it would never come.
  if (m_eAnimationState != MENU_ANIMATION_NORMAL) return;
  setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) setTitleEndAnimation();
}

void StateTrainingTutorial::showName(String name) {
  if (m_pNamePlate != nullptr) m_pNamePlate->setString(name);
}

String StateTrainingTutorial::finishedName(String typed) {
  const String name = ngword::cutToCharacters(typed, kNameLimit);
  if (name.length() == 0) return DataBaseManager::getStringData(kNotSetText);
  // Masked until no banned word is left; no developer flag lets one through
  // here.
  return ngword::filter(name, ngword::nameList());
}

void StateTrainingTutorial::pollEditor() {
  // While typing the name shows on the plate only: the progress keeps the
  // finished name, so a stop meanwhile saves the name as it was.
  if (SKIF::isStringOnEditor() <= 1) {
    showName(ngword::cutToCharacters(takeHostText(SKIF::changeStringOnEditor()), kNameLimit));
  }
  if (SKIF::isStringOnEditor() != kEditorFinished) return;
  const String name = finishedName(takeHostText(SKIF::getStringOnEditor()));
  // Kept now, written with the next save of the progress.
  PlayerDataManager::m_sMyName = name;
  showName(name);
  m_iPage = TUTORIAL_AFTER_NAME;
  StepMessage(m_iPage);
}

void StateTrainingTutorial::setUpTutorialQuest() {
  PlayerDataManager::m_iBattleMode = 1;
  PlayerDataManager::m_iBattlePlayerNum = 1;
  PlayerDataManager::m_iBattleMonsterID = 0;
  PlayerDataManager::m_iBattleFieldID =
      DataBaseManager::getMonsterData(0, DataBaseManager::MONSTER_FIELD);
  PlayerDataManager::m_iBattleLevel = 0;
  PlayerDataManager::m_iBattleStageNum = 0;
  // An extra quest's replay leaves the extra mode set: the tutorial quest is
  // never fought or booked as an extra quest.
  PlayerDataManager::m_bExtraMode = false;
}

void StateTrainingTutorial::run() {
  StateTrainingSchool::run();
  if (m_iPage == TUTORIAL_END) beginLeaving();
  TouchManager* touches = getTouchManager();
  if (m_bTapAdvance) {
    if (touches != nullptr && touches->isTouchOnceInRect(0, 0, 480, 320)) {
      ++m_iPage;
      StepMessage(m_iPage);
    }
  } else if (m_iPage == TUTORIAL_NAME_ENTRY) {
    pollEditor();
  }
  if (m_eAnimationState == MENU_ANIMATION_END && m_iAnimationCount > kLeaveAfterFrames &&
      getNextState() == this) {
    setUpTutorialQuest();
    StatePlayInfo* controls = new (std::nothrow) StatePlayInfo(nullptr);
    if (controls != nullptr) setNextState(controls->initialize());
  }
  if (m_pNamePlate != nullptr) m_pNamePlate->motion();
  if (m_pNameCaption != nullptr) m_pNameCaption->motion();
}

void StateTrainingTutorial::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  if (m_pTeacher != nullptr) m_pTeacher->draw();
  if (m_pWindow != nullptr) m_pWindow->draw();
  for (int i = 0; i <= 6; ++i) {
    if (m_pMessage[i] != nullptr) m_pMessage[i]->draw();
  }
  if (m_iPage >= TUTORIAL_NAME_ENTRY) {
    if (m_pNamePlate != nullptr) m_pNamePlate->draw();
    if (m_pNameCaption != nullptr) m_pNameCaption->draw();
  }
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateTrainingTutorial::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  if (m_pTeacher != nullptr) {
    m_pTeacher->resetAnimation();
    m_pTeacher->setMotionSlide(Image::SLIDE_EASE_IN_FROM_MINUS, kTeacherSlideDistance, 0);
    m_pTeacher->setMotionFade(Image::FADE_IN, 1.0f);
    m_pTeacher->startAnimation(kAnimationFrames);
  }
  startFade(m_pWindow, Image::FADE_IN, kAnimationFrames);
  fadeLines(0, 7, Image::FADE_IN);
}

void StateTrainingTutorial::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  // The teacher stays.
  startFade(m_pWindow, Image::FADE_OUT, kAnimationFrames);
  fadeLines(0, 7, Image::FADE_OUT);
  startFade(m_pNamePlate, Image::FADE_OUT, kAnimationFrames);
  startFade(m_pNameCaption, Image::FADE_OUT, kAnimationFrames);
}

String StateTrainingTutorial::checkStringNGWord(String name) {
  return ngword::checkStringNGWord(name, ngword::nameList());
}
