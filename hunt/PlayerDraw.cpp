// Drawing the hunter with its afterimages, farthest first.
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"

namespace {

// Has to match the slot into which initialize() reads the local hunter's body model.
constexpr int kZanzouFigureSlot = 15;
constexpr float kZanzouSpacing = 5.0f;  // units behind the hunter per record

int lightColor(int red, int green, int blue) {
  // Red takes the top byte, then green and blue, and the lowest byte stays 0: 255, 128, 0 gives
  // 0xFF800000. The shifts are done unsigned because a red of 128 or more reaches the sign bit of
  // an int.
  return static_cast<int>(static_cast<uint32_t>(red & 0xFF) << 24 |
                          static_cast<uint32_t>(green & 0xFF) << 16 |
                          static_cast<uint32_t>(blue & 0xFF) << 8);
}

// While blinking a channel moves from its blink colour towards 255.
int blinkChannel(float from, int count, int period) {
  // Guards the division. A period of 0 gives full brightness.
  if (period == 0) return 255;
  // From 55 with count 5 of 20, the channel is 55 + 200 x 0.25 = 105.
  return static_cast<int>(from +
                          (255.0f - from) * static_cast<float>(count) / static_cast<float>(period));
}

}  // namespace

// Records the hunter's current pose for an afterimage in the first free record. When all are in
// use the request is dropped, so a running afterimage is never overwritten.
void Player::createZanzou(float alpha, float alphaStep) {
  int free = -1;
  for (int i = 0; i < kZanzouCount && free < 0; ++i) {
    if (!m_zanzou[i].m_bActive) free = i;
  }
  if (free < 0) return;

  const int red = m_bSkill ? 255 : 0;
  const int blue = m_bSkill ? 0 : 100;
  GraphicsMC* graphics = getGraphics();
  MCFigure* model = graphics != nullptr ? graphics->getFigure(kZanzouFigureSlot) : nullptr;
  // The colour goes onto the shared model and not into the record, so afterimages already showing
  // take it too: red in skill mode, dark blue otherwise.
  if (model != nullptr) model->setMaterialColor(red, 0, blue);
  if (m_weapon != nullptr) m_weapon->setZanzouColor(red, 0, blue);

  Zanzou& zanzou = m_zanzou[free];
  zanzou.m_bActive = 1;
  // draw() passes over a record until this flag is set, so a new afterimage does not show at once.
  zanzou.m_bFade = 0;
  zanzou.m_iActionIndex = getActionIndex();
  zanzou.m_iActionTable = m_iActionTableNumber;
  zanzou.m_fRotate = getRotateY();
  zanzou.m_fFrame = getFrame();
  // Starts as the hunter's own position. Without a transformer it stays there, and draw() then
  // skips the record while the hunter has not moved.
  Vector3D behind = *getPosition();
  if (m_transformer != nullptr) {
    // The record's index sets the distance: record 0 lies 5 units behind, record 4 lies 25.
    m_transformer->transformPosition(getPosition(), zanzou.m_fRotate,
                                     -kZanzouSpacing * static_cast<float>(free + 1), &behind);
  }
  zanzou.m_fX = behind.x;
  zanzou.m_fY = behind.y;
  zanzou.m_fZ = behind.z;
  zanzou.m_fAlpha = alpha;
  zanzou.m_fAlphaStep = alphaStep;
  zanzou.m_iWait = 1;
}

// Sets the lights, sorts the hunter and its afterimages by depth, then draws them back to front so
// that blended figures lie over what is behind them.
void Player::draw() {
  if (!m_bVisible || !m_bEnableDraw) return;

  int red = m_iLightColorR;
  int green = m_iLightColorG;
  int blue = m_iLightColorB;
  // Blinking replaces the stored light colour for this frame only, so the normal colour returns
  // when it ends.
  if (m_bBlink) {
    red = blinkChannel(m_fBlinkR, m_iBlinkCount, m_iBlinkPeriod);
    green = blinkChannel(m_fBlinkG, m_iBlinkCount, m_iBlinkPeriod);
    blue = blinkChannel(m_fBlinkB, m_iBlinkCount, m_iBlinkPeriod);
  }
  if (m_light0 != nullptr) {
    m_light0->setIndensity(m_fLight0Intensity);
    m_light0->setColorRGBX(lightColor(red, green, blue));
  }
  if (m_light1 != nullptr) {
    m_light1->setIndensity(m_fLight1Intensity);
    m_light1->setColorRGBX(lightColor(red, green, blue));
  }
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) {
    // Both lights are bound before the first figure is drawn, so hunter, weapon and afterimages
    // share them.
    graphics->bindDevice(0, m_light0);
    graphics->bindDevice(1, m_light1);
  }

  // View-space depths of the afterimages (0 to 4) and the hunter (5).
  for (int i = 0; i < kZanzouCount; ++i) {
    const Vector3D at = {m_zanzou[i].m_fX, m_zanzou[i].m_fY, m_zanzou[i].m_fZ};
    // The plain position is the fallback: without a camera the sort uses world z instead of depth.
    // Unused records are measured too, and skipped only when drawn.
    m_drawPosition[i] = at;
    if (m_camera != nullptr) m_camera->lookAt(&at, &m_drawPosition[i]);
  }
  m_drawPosition[kZanzouCount] = *getPosition();
  if (m_camera != nullptr) m_camera->lookAt(getPosition(), &m_drawPosition[kZanzouCount]);
  for (int i = 0; i <= kZanzouCount; ++i) m_iDrawOrder[i] = i;
  // Farthest first; equal depths keep their order.
  for (int pass = 0; pass <= kZanzouCount; ++pass) {
    for (int i = 0; i < kZanzouCount; ++i) {
      // Neighbours are swapped when the nearer one, with the smaller z, comes first. The strict
      // comparison leaves equal depths alone. Six passes over six entries are enough for any
      // starting order.
      if (m_drawPosition[m_iDrawOrder[i]].z < m_drawPosition[m_iDrawOrder[i + 1]].z) {
        const int swap = m_iDrawOrder[i];
        m_iDrawOrder[i] = m_iDrawOrder[i + 1];
        m_iDrawOrder[i + 1] = swap;
      }
    }
  }

  for (int i = 0; i <= kZanzouCount; ++i) {
    const int which = m_iDrawOrder[i];
    if (which == kZanzouCount) {
      // The qualified call runs the base class drawing. A plain draw() would enter this method
      // again.
      Figure::draw();
      if (m_weapon != nullptr) m_weapon->draw();
      continue;
    }
    const Zanzou& zanzou = m_zanzou[which];
    if (!zanzou.m_bActive || !zanzou.m_bFade || m_zanzouFigure == nullptr) continue;
    // An afterimage at exactly the hunter's position would only be blended over the body, so it is
    // left out.
    if (zanzou.m_fX == getPositionX() && zanzou.m_fY == getPositionY() &&
        zanzou.m_fZ == getPositionZ()) {
      continue;
    }
    // One figure serves every afterimage. Its whole pose is therefore set again from the record
    // before each draw, or it would keep that of the previous one.
    m_zanzouFigure->setPosition(zanzou.m_fX, zanzou.m_fY, zanzou.m_fZ);
    m_zanzouFigure->setActionTableNumber(zanzou.m_iActionTable);
    m_zanzouFigure->setActionIndex(zanzou.m_iActionIndex);
    m_zanzouFigure->setFrame(zanzou.m_fFrame);
    m_zanzouFigure->setAlpha(zanzou.m_fAlpha);
    m_zanzouFigure->setRotateY(zanzou.m_fRotate);
    m_zanzouFigure->draw();
    if (m_weapon != nullptr) m_weapon->drawZanzou(zanzou);
  }
}
