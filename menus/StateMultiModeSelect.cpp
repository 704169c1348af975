/*
 * Lets the player choose between two co-op modes, a tour of four monsters in a row and the hunt of
 * a single one. A tap on the tour only selects it, and one of its level buttons has to be tapped
 * to go on; the single hunt leads straight to the quest list. A tapped level becomes decided, the
 * end animation runs, and NextLvState() then writes the battle's settings to PlayerDataManager
 * before it makes the preparation screen. The level buttons are kept apart from the base's menu
 * buttons, so the moving, drawing and animating steps each extend the base's to include them.
 * m_iSelectLevel remembers the level between these steps.
 */
#include "menus/StateMultiModeSelect.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateLevelSelect.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "ui/ImageMotion.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;

const char* const kModeLabel[StateMultiModeSelect::kModeCount] = {"ハンティングツアー",
                                                                  "ターゲットハント"};
// Indexed like kModeLabel: the tour against four monsters in succession, then the hunt of one.
const char* const kModeInformation[StateMultiModeSelect::kModeCount] = {
    "仲間と協力して4体のモンスターと連続でたたかいます",
    "仲間と協力して1体のモンスターとたたかいます",
};
// kSlide is the way both kinds of button travel when coming in, kLevelSlide the way the levels not
// chosen travel when going out.
constexpr int kSlide = 100;
constexpr int kLevelSlide = 200;
constexpr float kGlowPulseFade = 0.6f;
constexpr float kChosenGrowth = 0.16f;

// Gives a button one complete animation. The old one is reset first so that no earlier motion or
// glow pulse mixes in; slide and growth are optional, while the fade applies to the button and its
// glow alike. A null button is passed over, so callers hand in a lookup's result unchecked.
void startButton(MenuButton* button, Image::eImageMotionSlide slide, int distance,
                 Image::eImageMotionFade fade, Image::eImageMotionExpand expand, float amount,
                 bool glowGrows) {
  if (button == nullptr) return;
  button->resetAnimation();
  if (slide != Image::SLIDE_NONE) button->setMotionSlide(slide, distance, 0);
  if (expand != Image::EXPAND_NONE) button->setMotionExpand(expand, amount);
  button->setMotionFade(fade, 1.0f);
  button->setEffectMotionFade(fade, 1.0f);
  if (glowGrows) button->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
  button->startAnimation(StateMenuBase::kAnimationFrames);
}

}  // namespace

StateMultiModeSelect::StateMultiModeSelect(int) : StateMenuBase(0) {
  m_iButtonNum = kModeCount;
  // The same levels as the level list: by edition, cut after the first
  // level never cleared.
  m_iLevelNum = StateLevelSelect::shownLevelCount();
}

StateMultiModeSelect::~StateMultiModeSelect() {
  // Entries can be null where a button could not be made, which delete accepts; the array itself
  // may never have been made.
  for (int L = 0; L < m_iLevelNum && m_ppLevelButton != nullptr; ++L) delete m_ppLevelButton[L];
  delete[] m_ppLevelButton;
}

StateMultiModeSelect* StateMultiModeSelect::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = PDM::m_iBattleMode != 2;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kModeCount);
  for (int i = 0; i < kModeCount; ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    button->setGraphics(getGraphicsMC());
    button->setTextureNum(kSheetSlot);
    // The modes stand at y = 60 and 188. The first ends at 100, which leaves the space between
    // them for the level buttons, from 104 to 160.
    button->setDrawRect(24, 60 + 128 * i, 216, 40);
    button->setClipRect(32, 80, 216, 40);
    button->setClipRectSelect(280, 80, 216, 40);
    button->setString(String(kModeLabel[i]), 1024);
  }
  if (m_ppLevelButton == nullptr && m_iLevelNum > 0) {
    m_ppLevelButton = new (std::nothrow) MenuButton*[m_iLevelNum];
    // Without the array the count drops to 0, so the loops over the levels find nothing to do.
    if (m_ppLevelButton == nullptr) m_iLevelNum = 0;
    for (int L = 0; L < m_iLevelNum; ++L) {
      MenuButton* level = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_PLAIN);
      m_ppLevelButton[L] = level;
      if (level == nullptr) continue;
      level->setGraphics(getGraphicsMC());
      level->setTextureNum(kSheetSlot);
      // The buttons stand edge to edge: level index 2 starts at x = 32 + 144 = 176, where index 1
      // ends.
      level->setDrawRect(32 + 72 * L, 104, 72, 56);
      level->setClipRect(192, 328, 72, 56);
      level->setClipRectSelect(264, 328, 72, 56);
      level->setFontSize(14);
      String label("LEVEL ");
      // Levels count from 0 inside and from 1 on the screen, so index 0 reads "LEVEL 1".
      label += L + 1;
      level->setString(label, 1024);
    }
  }
  SetSelectIndex(0);
  // A level is lit only while the tour is the selected mode.
  if (m_iSelectIndex == 0) {
    if (MenuButton* level = levelButton(m_iSelectLevel)) level->setSelectState();
  }
  playMenuBGM(MENU_SOUND_MUSIC_2, true);
  return this;
}

// Gives null for an index out of range, for a button that could not be made and before
// initialize().
MenuButton* StateMultiModeSelect::levelButton(int level) const {
  if (m_ppLevelButton == nullptr || level < 0 || level >= m_iLevelNum) return nullptr;
  return m_ppLevelButton[level];
}

void StateMultiModeSelect::run() {
  StateMenuBase::run();
  CheckClickLvButton();
}

// The level buttons draw with the menu buttons (drawMenuButton).
void StateMultiModeSelect::draw() { StateMenuBase::draw(); }

void StateMultiModeSelect::runMenuButton() {
  StateMenuBase::runMenuButton();
  for (int L = 0; L < m_iLevelNum; ++L) {
    if (MenuButton* level = levelButton(L)) level->motion();
  }
}

void StateMultiModeSelect::drawMenuButton() {
  StateMenuBase::drawMenuButton();
  for (int L = 0; L < m_iLevelNum; ++L) {
    if (MenuButton* level = levelButton(L)) level->draw();
  }
}

void StateMultiModeSelect::InformationSelect(int i) {
  // Keeps an index without a mode from reading past the text table.
  if (i < 0 || i >= kModeCount) return;
  SetInformation(String(kModeInformation[i]));
}

// ---- Input ----

void StateMultiModeSelect::setButtonNextState(int i) {
  for (int k = 0; k < kModeCount; ++k) {
    MenuButton* button = getMenuButton(k);
    if (button == nullptr) continue;
    if (k != i) {
      button->setNormalState();
    } else if (k == 0) {
      // The tour is only ever selected; its level buttons decide.
      button->setSelectState();
      setLvButtonSelectState(m_iSelectLevel);
    } else {
      button->setNextState();
      setLvButtonNextState(-1);
    }
  }
  playSoundSelectItem(i);
}

void StateMultiModeSelect::setLvButtonSelectState(int level) {
  for (int L = 0; L < m_iLevelNum; ++L) {
    MenuButton* button = levelButton(L);
    if (button == nullptr) continue;
    if (L == level) {
      button->setSelectState();
    } else {
      button->setNormalState();
    }
  }
  playSoundSelectItem(level);
}

// Decides one level and rests the others. An index that matches none, such as -1, rests them all.
void StateMultiModeSelect::setLvButtonNextState(int level) {
  for (int L = 0; L < m_iLevelNum; ++L) {
    MenuButton* button = levelButton(L);
    if (button == nullptr) continue;
    if (L == level) {
      button->setNextState();
    } else {
      button->setNormalState();
    }
  }
  playSoundSelectItem(level);
}

// The first loop takes at most one tap, and only while the screen stands still. The second drives
// a decided level through the end animation, beginning in the very frame of the tap.
void StateMultiModeSelect::CheckClickLvButton() {
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  for (int L = 0; L < m_iLevelNum; ++L) {
    if (!normal || !isClickOnceButton(levelButton(L))) continue;
    // Must come before setLvButtonNextState(): it selects the level remembered so far and rests
    // the others, which would undo the decided state of the one just tapped.
    setButtonNextState(0);
    setLvButtonNextState(L);
    setLvButtonNormalAnimation(L);
    m_iSelectLevel = L;
    break;
  }
  for (int L = 0; L < m_iLevelNum; ++L) {
    MenuButton* button = levelButton(L);
    if (button == nullptr || !button->IsDecideState()) continue;
    if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
    // The animations are started at count 0 only; starting them on each frame would keep them at
    // their beginning.
    if (m_iAnimationCount == 0) {
      setButtonEndAnimation(0);
      setLvButtonEndAnimation(L);
      setTitleEndAnimation();
    }
    if (m_iAnimationCount > kAnimationFrames - 1) NextLvState(L);
  }
}

// ---- Animations ----

void StateMultiModeSelect::setButtonStartAnimation(int) {
  for (int i = 0; i < kModeCount; ++i) {
    startButton(getMenuButton(i), Image::SLIDE_EASE_IN_FROM_MINUS, kSlide, Image::FADE_IN,
                Image::EXPAND_NONE, 0.0f, false);
  }
  for (int L = 0; L < m_iLevelNum; ++L) {
    startButton(levelButton(L), Image::SLIDE_EASE_IN_FROM_PLUS, kSlide, Image::FADE_IN,
                Image::EXPAND_NONE, 0.0f, false);
  }
}

void StateMultiModeSelect::setButtonNormalAnimation(int i) {
  StateMenuBase::setButtonNormalAnimation(i);
  // For the second mode the index -1 matches no level, so each level is reset and none glows.
  setLvButtonNormalAnimation(i == 0 ? m_iSelectLevel : -1);
}

void StateMultiModeSelect::setLvButtonNormalAnimation(int level) {
  for (int L = 0; L < m_iLevelNum; ++L) {
    MenuButton* button = levelButton(L);
    if (button == nullptr) continue;
    // Reset comes before the test for the chosen level, so that a glow pulse left on the previous
    // one stops.
    button->resetAnimation();
    if (L != level) continue;
    startGlowPulse(button, kGlowPulseFade);
  }
}

void StateMultiModeSelect::setButtonEndAnimation(int i) {
  for (int k = 0; k < kModeCount; ++k) {
    // The tour never counts as chosen, as its level is what was tapped. For i = 0 both modes
    // shrink away and the level grows; for i = 1 the tour shrinks, the second mode grows by 0.16
    // and the levels slide out.
    const bool chosen = k == i && i != 0;
    startButton(getMenuButton(k), Image::SLIDE_NONE, 0, Image::FADE_OUT,
                chosen ? Image::EXPAND_GROW_OUT : Image::EXPAND_SHRINK_OUT,
                chosen ? kChosenGrowth : 1.0f, chosen);
  }
  setLvButtonEndAnimation(i == 0 ? m_iSelectLevel : -1);
}

// The chosen level grows and fades in place while the others slide off; with -1 all of them slide.
void StateMultiModeSelect::setLvButtonEndAnimation(int level) {
  for (int L = 0; L < m_iLevelNum; ++L) {
    if (L == level) {
      startButton(levelButton(L), Image::SLIDE_NONE, 0, Image::FADE_OUT, Image::EXPAND_GROW_OUT,
                  kChosenGrowth, true);
    } else {
      startButton(levelButton(L), Image::SLIDE_EASE_OUT_TO_PLUS, kLevelSlide, Image::FADE_OUT,
                  Image::EXPAND_NONE, 0.0f, false);
    }
  }
}

// ---- Hand-overs ----

void StateMultiModeSelect::NextLvState(int level) {
  PDM::m_iBattlePlayerNum = 1;
  // Each level starts at a multiple of four: level index 2, shown as "LEVEL 3", begins with
  // monster 8, and the field is looked up from that same monster.
  PDM::m_iBattleMonsterID = 4 * level;
  PDM::m_iBattleFieldID =
      DataBaseManager::getMonsterData(4 * level, DataBaseManager::MONSTER_FIELD);
  PDM::m_iBattleLevel = level;
  // Stage and score start from zero, so nothing of an earlier battle carries over into the new
  // tour.
  PDM::m_iBattleStageNum = 0;
  PDM::m_iBattleTotalScore = 0;
  StateMissionReady* ready = new (std::nothrow) StateMissionReady(2);
  if (ready != nullptr) setNextState(ready->initialize());
}

// The argument is not needed, because setButtonNextState() puts only the second mode into the
// decided state; the tour leaves through NextLvState().
void StateMultiModeSelect::NextState(int) {
  PDM::m_iBattleMode = 1;
  StateMissionSelect* quests = new (std::nothrow) StateMissionSelect(0);
  if (quests != nullptr) setNextState(quests->initialize());
}

void StateMultiModeSelect::BackState() {
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(0);
  if (menu != nullptr) setNextState(menu->initialize());
}
