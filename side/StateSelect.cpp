// The quick start: its five lines, the first frames without touches, and
// the hand-over of the chosen enemy, map and hunter count to the hunt.
#include "side/StateSelect.h"

#include <new>

#include "engine/graphics/GraphicsMC.h"
#include "side/DebugMenu.h"

namespace {

constexpr int kFontSize = 24;
constexpr int kInterval = 40;

// Each line's choices (twelve full-width characters each, padded with
// ideographic spaces) and its id.
struct SelectLine {
  int id;
  const char* choices[DebugMenu::kMaxChoices];
};
// clang-format off
constexpr SelectLine kLines[StateSelect::LINE_COUNT] = {
    {2, {"武器　：大剣　　　　　　", "武器　：片手剣　　　　　", "武器　：弓　　　　　　　",
         "武器　：ハンマー　　　　", "武器　：ランス　　　　　", "武器　：ガンランス　　　",
         "武器　：双剣　　　　　　"}},
    {1, {"属性　：無　　　　　　　", "属性　：炎　　　　　　　", "属性　：水　　　　　　　",
         "属性　：氷　　　　　　　", "属性　：雷　　　　　　　", "属性　：龍　　　　　　　",
         "属性　：毒　　　　　　　", "属性　：麻痺　　　　　　"}},
    {0, {"敵　　：ヒエンヒメ　　　", "敵　　：トサカバシ　　　", "敵　　：シラオロチ　　　"}},
    {3, {"マップ：森丘　　　　　　", "マップ：密林　　　　　　", "マップ：雪山　　　　　　",
         "マップ：沼地　　　　　　", "マップ：砂漠　　　　　　", "マップ：火山　　　　　　"}},
    {4, {"人数　：一人　　　　　　", "人数　：二人　　　　　　", "人数　：三人　　　　　　",
         "人数　：四人　　　　　　"}},
};
// clang-format on

}  // namespace

StateSelect::StateSelect() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics != nullptr) graphics->initTextures(kTextureSlots);
  m_pMenu = new (std::nothrow) DebugMenu();
  if (m_pMenu == nullptr) return;
  m_pMenu->open();
  m_pMenu->setFontSize(kFontSize);
  m_pMenu->setInterval(kInterval);
  m_pMenu->setGraphics(graphics);
  m_pMenu->initLineTexture(kLineTextureSlot);
  for (const SelectLine& line : kLines) {
    m_pMenu->setMenuBegin();
    for (const char* choice : line.choices) {
      if (choice != nullptr) m_pMenu->setMenu(choice);
    }
    m_pMenu->setMenuEnd(line.id);
  }
}

StateSelect::~StateSelect() { delete m_pMenu; }

int StateSelect::huntMonsterType() const {
  return m_pMenu != nullptr ? m_pMenu->getSelectNumber(LINE_ENEMY) : 0;
}

int StateSelect::huntFieldType() const {
  return m_pMenu != nullptr ? m_pMenu->getSelectNumber(LINE_MAP) : 0;
}

int StateSelect::huntPlayerCount() const {
  return (m_pMenu != nullptr ? m_pMenu->getSelectNumber(LINE_PLAYERS) : 0) + 1;
}

void StateSelect::run() {
  if (m_iFrame < kFirstTouchFrame) ++m_iFrame;
  if (m_pMenu == nullptr) return;
  if (!m_pMenu->isDecide() && m_iFrame >= kFirstTouchFrame) m_pMenu->motion();
  if (m_pMenu->isDecide()) startHunt();
}

void StateSelect::startHunt() {
  // The hunt (a new StateAction given setMonsterType(huntMonsterType()),
  // setFieldType(huntFieldType()) and setPlayerCount(huntPlayerCount()),
  // initialised and made the next state) is not in the shipped library
  // yet: the menu stays decided on the screen.
}

void StateSelect::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  graphics->setColorRGBA(255, 255, 255, 255);
  graphics->clear();
  if (m_pMenu != nullptr) m_pMenu->draw();
  graphics->drawEnd();
}
