// The quick start's text menu: building its lines, stepping them by touch,
// and drawing them as host texts.
#include "side/DebugMenu.h"

#include "engine/app/GameStateManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"

namespace {

constexpr const char* kLineTexture = "skarnh/Texture/UI-01";
constexpr const char* kDecideText = "決定";
// The decide band, inclusive, in logical units.
constexpr int kDecideTop = 260;
constexpr int kDecideBottom = 320;

// Yields null while no game state manager exists, so callers test the result before using it.
IApplicationManager* applicationManager() {
  GameStateManager* states = GameStateManager::instance;
  return states != nullptr ? states->getApplicationManager() : nullptr;
}

void drawLine(const String& text, int size, int y) {
  SKIF::setString2DView(text.toCharArray(), size, 0, y, 255, 255, 255, 255, true, 1, 1);
}

}  // namespace

// On display type 1, touch positions are compared at twice the logical units; drawing passes
// logical units unscaled.
DebugMenu::DebugMenu() : m_iScale(SKIF::displayType == 1 ? 2 : 1) {}

// The slot is remembered even without graphics. The read still goes ahead with a null file system
// when no manager or localize is available.
void DebugMenu::initLineTexture(int slot) {
  m_iLineTextureSlot = slot;
  if (m_pGraphics == nullptr) return;
  IApplicationManager* manager = applicationManager();
  Localize* localize = manager != nullptr ? manager->getLocalize() : nullptr;
  m_pGraphics->readTexture(slot, kLineTexture,
                           localize != nullptr ? localize->getFileSystem() : nullptr);
  if (MCTextureTable* texture = m_pGraphics->getTexture(slot)) {
    // Pure green in the texture is the colour key.
    texture->setTransparentColorRGB(0, 255, 0);
  }
}

// A line is built by this call, then setMenu once per choice, then setMenuEnd. Only the choice
// count is emptied; the line's selection stays.
void DebugMenu::setMenuBegin() {
  if (isLine(m_iCurrentLine)) m_iChoiceCount[m_iCurrentLine] = 0;
}

void DebugMenu::setMenu(String text) {
  if (!isLine(m_iCurrentLine)) return;
  int32_t& count = m_iChoiceCount[m_iCurrentLine];
  // Choices past the limit are dropped silently, which keeps them out of the next line's row.
  if (count >= kMaxChoices) return;
  m_sChoices[m_iCurrentLine * kMaxChoices + count] = text;
  ++count;
}

void DebugMenu::setMenuEnd(int id) {
  if (!isLine(m_iCurrentLine)) return;
  m_iLineID[m_iCurrentLine] = id;
  ++m_iCurrentLine;
  // Only finished lines are counted, so motion and draw skip one still being built.
  m_iLineCount = m_iCurrentLine;
}

int DebugMenu::getSelectNumber(int line) const { return isLine(line) ? m_iSelect[line] : 0; }

int DebugMenu::getChoiceCount(int line) const { return isLine(line) ? m_iChoiceCount[line] : 0; }

String DebugMenu::getChoice(int line, int choice) const {
  if (!isLine(line) || choice < 0 || choice >= m_iChoiceCount[line]) return String();
  return m_sChoices[line * kMaxChoices + choice];
}

// Acts once per touch, on the release of point 0.
void DebugMenu::motion() {
  IApplicationManager* manager = applicationManager();
  TouchManager* touches = manager != nullptr ? manager->getTouchManager() : nullptr;
  ITouchPoint* point = touches != nullptr ? touches->getEnableTouchPoint(0) : nullptr;
  if (point == nullptr || !point->isReleaseOnce()) return;
  const Vector3D* position = point->getCurrentPoint();
  if (position == nullptr) return;
  const float y = position->y;
  for (int line = 0; line < m_iLineCount; ++line) {
    const float top = static_cast<float>(m_iInterval * line * m_iScale);
    const float bottom = static_cast<float>(m_iInterval * (line + 1) * m_iScale);
    if (top < y && y < bottom && m_iChoiceCount[line] > 0) {
      m_iSelect[line] = (m_iSelect[line] + 1) % m_iChoiceCount[line];
    }
  }
  // Tested apart from the lines, so one release can both step a line and decide. At scale 2 the
  // band is 520 to 640.
  if (static_cast<float>(kDecideTop * m_iScale) <= y &&
      y <= static_cast<float>(kDecideBottom * m_iScale)) {
    m_bDecided = true;
  }
}

void DebugMenu::draw() {
  if (m_pGraphics != nullptr) {
    m_pGraphics->setColorRGBA(0, 0, 0, 255);
    m_pGraphics->clear();
  }
  for (int line = 0; line < m_iLineCount; ++line) {
    // A line without choices draws an empty text, since getChoice rejects the index.
    drawLine(getChoice(line, m_iSelect[line]), m_iFontSize, m_iInterval * line + m_iFontSize / 2);
  }
  drawLine(kDecideText, m_iFontSize, kDecideTop + m_iFontSize / 2);
}
