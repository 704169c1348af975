#include "engine/graphics/Fade.h"

#include "engine/Common.h"
#include "engine/graphics/GraphicsMC.h"

Fade::eMode Fade::exe() {
  if (m_eMode == eModeIdle || m_bPause) return m_eMode;
  if (m_eMode != eModeFalling && m_eMode != eModeRising) return m_eMode;

  // In 64 bits, so no step can wrap the sum.
  const int64_t before = m_uColor & 0xFFu;
  const int64_t step = m_iStep;
  int64_t alpha;
  if (m_eMode == eModeFalling) {
    alpha = before - step;
    if (alpha <= -step) {  // already 0 before this step: the end held one step
      m_eMode = eModeIdle;
      alpha = 0;
    }
  } else {
    alpha = before + step;
    if (alpha > step + 254) {  // already 255 before this step
      m_eMode = eModeIdle;
      alpha = 255;
    }
  }
  if (alpha < 0) alpha = 0;
  if (alpha > 255) alpha = 255;
  m_uColor = (m_uColor & 0xFFFFFF00u) | static_cast<uint32_t>(alpha);
  return m_eMode;
}

void Fade::draw(GraphicsMC* graphics) {
  if (graphics == nullptr) return;
  graphics->setColorRGBAi(m_uColor);
  // Display pixels, which fillRect doubles again on display type 1 and moves
  // by the 2D origin: always more than the display, so all of it is covered.
  graphics->fillRect(0, 0, Common::getDisplayWidth(), Common::getDisplayHeight());
}
