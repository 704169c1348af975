/*
 * Shows the opening menu of a co-op match: a window with text lines and two buttons that decide
 * whether this device hosts or joins. initialize() builds the images, resets the shared match data
 * and starts the music; run() and draw() then move and paint them each frame. The button index
 * given to NextState() sets the role in AdHocMatchDataManager and chooses the next screen. A host
 * goes on to the quest list with no session opened here, while a joiner opens its session at once
 * and goes to the search.
 */
#include "coop/StateAdHocMatchEntry.h"

#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "coop/MatchScreenLayout.h"
#include "coop/StateAdHocMatchSearching.h"
#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionSelect.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"

namespace {

// Index into the list in initializeTexture(): 0 is the background, 1 the UI sheet, 2 the first
// window texture.
constexpr int kWindowSlot = 2;
// The six lines take consecutive string ids, 907 to 912, so these texts must stay together and in
// order in the string data.
constexpr int kFirstLineText = 907;
constexpr int kLanguageSpanish = 2;

// The Spanish labels need the wide button art.
void widen(MenuButton* button, int x, int y) {
  if (button == nullptr) return;
  button->setDrawRect(x, y, 200, 48);
  button->setClipRect(0, 168, 200, 48);
  button->setClipRectSelect(200, 168, 200, 48);
}

}  // namespace

StateAdHocMatchEntry::StateAdHocMatchEntry() : StateMenuBase(0) { m_iButtonNum = 2; }

StateAdHocMatchEntry::~StateAdHocMatchEntry() {
  delete m_pWindow;
  for (ImageString* line : m_pLine) delete line;
}

void StateAdHocMatchEntry::initializeTexture() {
  readTextureSlots(
      4, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/window", "skarnh/Texture/window2"});
}

StateAdHocMatchEntry* StateAdHocMatchEntry::initialize() {
  matchscreen::setLayout(this, 859, true);
  StateMenuBase::initialize();

  // The images are made once and reused if initialize() runs again. A failed allocation leaves
  // null, which run() and draw() skip.
  if (m_pWindow == nullptr) m_pWindow = new (std::nothrow) Image();
  if (m_pWindow != nullptr) {
    m_pWindow->setGraphics(getGraphicsMC());
    m_pWindow->setTextureNum(kWindowSlot);
    m_pWindow->setDrawRect(56, 76, 368, 168);
    m_pWindow->setClipRect(0, 0, 368, 168);
  }
  for (int i = 0; i < kLineCount; ++i) {
    if (m_pLine[i] == nullptr) m_pLine[i] = new (std::nothrow) ImageString();
    // Rows start at y 92 and step by 24, so the sixth is at 212 and ends at 228, inside the window
    // that spans 76 to 244.
    CreateImageString(m_pLine[i], 56, 92 + 24 * i, 368, 16, 14, ImageString::STRING_POS_W_LEFT,
                      ImageString::STRING_POS_H_TOP);
    if (m_pLine[i] != nullptr)
      m_pLine[i]->setString(DataBaseManager::getStringData(kFirstLineText + i));
  }
  initializeButtons(2);
  SetCommonButton1(getMenuButton(ENTRY_HOST), 72, 264, DataBaseManager::getStringData(879));
  SetCommonButton1(getMenuButton(ENTRY_JOIN), 256, 264, DataBaseManager::getStringData(880));
  if (OptionData::getInstance()->getLanguage() == kLanguageSpanish) {
    // At 200 wide the buttons also need new places: Host covers x 32 to 232 and Join 248 to 448,
    // which leaves 16 between them.
    widen(getMenuButton(ENTRY_HOST), 32, 264);
    widen(getMenuButton(ENTRY_JOIN), 248, 264);
  }
  SetSelectIndex(m_iSelectIndex);
  // Has to come before NextState(), which writes the chosen role into the data that is reset here.
  AdHocMatchDataManager::initialize();
  playMenuBGM(MENU_SOUND_MUSIC_2, true);
  return this;
}

void StateAdHocMatchEntry::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  StartAnimationImage(m_pWindow, Image::SLIDE_NONE, Image::FADE_IN, kAnimationFrames);
  for (ImageString* line : m_pLine) {
    StartAnimationImage(line, Image::SLIDE_NONE, Image::FADE_IN, kAnimationFrames);
  }
}

void StateAdHocMatchEntry::setTitleEndAnimation() {
  if (m_iSelectIndex == ENTRY_HOST) StateMenuBase::setTitleEndAnimation();
  EndAnimationImage(m_pWindow, Image::SLIDE_NONE, Image::FADE_OUT, kAnimationFrames);
  for (ImageString* line : m_pLine) {
    EndAnimationImage(line, Image::SLIDE_NONE, Image::FADE_OUT, kAnimationFrames);
  }
}

void StateAdHocMatchEntry::NextTitle(int i) {
  SetNextTitle(i == ENTRY_HOST ? DataBaseManager::getStringData(885) : String());
}

void StateAdHocMatchEntry::NextState(int i) {
  if (i == ENTRY_HOST) {
    AdHocMatchDataManager::m_isHost = true;
    // The number includes the host, so 2 means one joiner.
    PlayerDataManager::m_iBattlePlayerNum = 2;
    // The quest list names and opens the session when a quest is chosen.
    StateMissionSelect* list = new (std::nothrow) StateMissionSelect(0);
    if (list != nullptr) setNextState(list->initialize());
    return;
  }
  if (i != ENTRY_JOIN) return;
  AdHocMatchDataManager::m_isHost = false;
  StateAdHocMatchSearching* searching = new (std::nothrow) StateAdHocMatchSearching();
  if (searching != nullptr) setNextState(searching->initialize());
  // The switch follows this frame's draw, so the session is open before
  // the searching screen first runs.
  AdHocMatchDataManager::openSession(getAdHocNetworkManager(),
                                     AdHocMatchDataManager::getJoinDisplayName(), false);
}

void StateAdHocMatchEntry::BackState() {
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(2);
  if (menu != nullptr) setNextState(menu->initialize());
}

void StateAdHocMatchEntry::run() {
  StateMenuBase::run();
  if (m_pWindow != nullptr) m_pWindow->motion();
  for (ImageString* line : m_pLine) {
    if (line != nullptr) line->motion();
  }
}

void StateAdHocMatchEntry::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  if (m_pWindow != nullptr) m_pWindow->draw();
  // The text is drawn after the window so that it lies on top, and the mask comes last to cover
  // the whole screen.
  for (ImageString* line : m_pLine) {
    if (line != nullptr) line->draw();
  }
  drawMenuButton();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}
