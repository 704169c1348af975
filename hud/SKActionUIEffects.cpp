// The HUD's remaining effects: the screen-edge lines, the gauge shakes, the
// small burst and sprite effects, the trap pings, the erase, the help panel,
// the pause overlay and the weapon button's stored colours.
#include <cmath>
#include <new>

#include "engine/Common.h"
#include "engine/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsMC.h"
#include "hud/Effect2dto3d.h"
#include "hud/SKActionUI.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "ui/ImageString.h"

namespace {

constexpr int kHudSheet = 34;
constexpr int kHelpPanelSheet = 44;
const char* const kHelpFont = "Helvetica-Bold";

// The lines stand this far in front of the camera's eye.
constexpr float kLineDistance = 4.4f;

constexpr int kMonsterHpShakeAmplitude = 7;
constexpr int kMonsterHpShakeFrames = 39;  // the shake ends once its counter passes this
// The erase is done once its counter passes this, on the 21st step.
constexpr int kEraseFrames = 20;
// The length of one ping; each trap icon pings twice.
constexpr int kTrapPingFrames = 10;

}  // namespace

// ---- Screen-edge lines ----

void SKActionUI::showLine(int frames, int kind) {
  // A new call replaces a line that is still running, along with its remaining frames.
  m_iLineKind = kind;
  m_bLine = true;
  m_iLineCounter = 0;
  m_iLineFrame = frames;
}

// Repeats the kind used last, so it depends on an earlier call having chosen one. For kind 1 it
// also resets the monster's timer slot 18.
void SKActionUI::showLine(int frames) {
  showLine(frames, m_iLineKind);
  if (m_iLineKind == 1 && m_monster != nullptr) m_monster->setTimerSlot(18, 0);
}

// The tint has its own countdown and overrides the kind's colour while it lasts. It makes the
// lines show even when no showLine is running.
void SKActionUI::changeLineColor(int frames, int r, int g, int b) {
  m_bLineTint = true;
  m_iLineTintR = r;
  m_iLineTintG = g;
  m_iLineTintB = b;
  m_iLineTintFrames = frames;
}

void SKActionUI::stepLine() {
  if (!m_bLine && !m_bLineTint) return;
  // Cycles through 0, 1, 2 and 3; drawLine multiplies this by 30 for its alpha.
  m_iLineCounter = (m_iLineCounter + 1) % 4;
  // With only a tint running this goes on below zero, which does no more than clear m_bLine again.
  // showLine sets it afresh.
  --m_iLineFrame;
  if (m_iLineFrame <= 0) m_bLine = false;
  if (m_bLineTint) {
    --m_iLineTintFrames;
    if (m_iLineTintFrames <= 0) m_bLineTint = false;
  }
  if (m_lineFigure != nullptr) m_lineFigure->motion();
}

void SKActionUI::drawLine() {
  if ((!m_bLine && !m_bLineTint) || m_bLose) return;
  int r = 0, g = 0, b = 0;
  if (m_bLineTint) {
    r = m_iLineTintR;
    g = m_iLineTintG;
    b = m_iLineTintB;
  } else {
    // Kinds outside 1 to 5 keep r, g and b at 0.
    switch (m_iLineKind) {
      case 1:
        r = g = b = 255;
        break;
      case 2:
        r = 255;
        g = 200;
        break;
      case 3:
      case 5:
        r = 255;
        break;
      case 4:
        g = 64;
        b = 255;
        break;
      default:
        break;
    }
  }
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
  // Gives alphas of 0, 30, 60 and 90 in turn, a flicker that repeats every four steps. The
  // additive mode stays set when this method returns.
  m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(m_iLineCounter * 30));
  drawEf_01_line(r, g, b);
}

void SKActionUI::drawEf_01_line(int r, int g, int b) {
  if (m_lineFigure == nullptr) return;
  // The flag comes from the latest draw call, so the lines stand before whichever camera that view
  // uses.
  Camera* camera =
      m_bReplayCamera ? static_cast<Camera*>(m_replayCamera) : static_cast<Camera*>(m_camera);
  if (camera == nullptr) return;
  const Vector3D* eye = camera->m_eye;
  const Vector3D* target = camera->m_lookAt;
  Vector3D d = {target->x - eye->x, target->y - eye->y, target->z - eye->z};
  const float length = d.getLength();
  if (length == 0.0f) return;  // no direction of view to stand in
  // Dividing by length makes the distance the same however far away the camera looks. For d = (0,
  // 0, 10) the figure stands 4.4 units from the eye along z.
  m_lineFigure->setPosition(eye->x + d.x * kLineDistance / length,
                            eye->y + d.y * kLineDistance / length,
                            eye->z + d.z * kLineDistance / length);
  // Turns the figure to the line of sight: first the heading from x and z, then the tilt from the
  // height against the horizontal distance.
  m_lineFigure->setRotateY(-Common::positionToAngle(d.x, d.z) * 360.0f);
  m_lineFigure->setRotateX(Common::positionToAngle(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 360.0f);
  m_lineFigure->setRotateZ(0.0f);
  m_lineFigure->setMaterialColor(true, 255, r, g, b);
  m_lineFigure->draw();
}

// ---- Shakes ----

void SKActionUI::shakeGauge(int count) {
  m_bGaugeShake = true;
  // The offset in pixels and the duration at once, since stepGaugeShakes takes one off every
  // second step. A count of 3 ends after six steps.
  m_iGaugeShakeAmount = count;
  m_iGaugeShakeCounter = 0;
}

// Starts over at full strength if a shake is already running, and flashes the weapon button's back
// colour red along with it.
void SKActionUI::shakeMonsterHp() {
  m_bMonsterHpShake = true;
  m_iMonsterHpShakeAmplitude = kMonsterHpShakeAmplitude;
  m_iMonsterHpShakeCounter = 0;
  flashWeaponIconBack(255, 0, 0);
}

void SKActionUI::stepGaugeShakes() {
  if (m_bMonsterHpShake) {
    ++m_iMonsterHpShakeCounter;
    // One less on every odd step, so from 7 the movement dies out at step 13. The shake stays
    // active until step 40 and goes on drawing random numbers, so ending it early would shift the
    // sequence that replays depend on.
    if (m_iMonsterHpShakeCounter % 2 == 1 && m_iMonsterHpShakeAmplitude > 0) {
      --m_iMonsterHpShakeAmplitude;
    }
    // Two draws of the hunt's generator a frame, x first: replays rely on
    // their place in the sequence.
    if (m_random != nullptr) {
      // The mask leaves 0 to 3, for negative numbers too, so the factor is -1, 0, 1 or 2.
      m_iMonsterHpShakeX = (m_random->nextS32() & 3) - 1;
      m_iMonsterHpShakeY = (m_random->nextS32() & 3) - 1;
    }
    if (m_iMonsterHpShakeCounter > kMonsterHpShakeFrames) m_bMonsterHpShake = false;
  }
  if (m_bGaugeShake) {
    ++m_iGaugeShakeCounter;
    // Even steps are also the ones on which draw applies the offset, so each amount is seen for
    // one step and followed by one at rest.
    if (m_iGaugeShakeCounter % 2 == 0) {
      --m_iGaugeShakeAmount;
      if (m_iGaugeShakeAmount <= 0) m_bGaugeShake = false;
    }
  }
}

// ---- HUD effects and sprite effects ----

void SKActionUI::initEffectData() {
  static const int kStockSizes[kEffectFrameCount] = {24, 44, 64, 84, 84, 64, 44, 24};
  static const int kStockAlphas[kEffectFrameCount] = {10, 50, 100, 180, 180, 100, 50, 10};
  UIEffectKind& burst = m_effectKind[UI_EFFECT_DIVISION_BURST];
  UIEffectKind& stock = m_effectKind[UI_EFFECT_STOCK_SPENT];
  burst.frameCount = stock.frameCount = kEffectFrameCount;
  // A burst holds each frame for two steps and the other effect for one, so with equal frame
  // counts the burst lasts twice as long.
  burst.step = 2;
  stock.step = 1;
  for (int f = 0; f < kEffectFrameCount; ++f) {
    // The burst walks along a strip of pictures, frame 3 being at u 384. The other effect keeps
    // one picture and changes its size and alpha, swelling and then shrinking.
    burst.u[f] = 312 + 24 * f;
    burst.v[f] = 272;
    burst.sourceWidth[f] = burst.sourceHeight[f] = 24;
    burst.width[f] = burst.height[f] = 24;
    burst.alpha[f] = 255;
    stock.u[f] = 456;
    stock.v[f] = 216;
    stock.sourceWidth[f] = stock.sourceHeight[f] = 56;
    stock.width[f] = stock.height[f] = kStockSizes[f];
    stock.alpha[f] = kStockAlphas[f];
  }
}

// Takes the first idle record. When all are busy the effect is dropped without notice. The kind is
// checked because it later indexes m_effectKind.
void SKActionUI::createEffect(eUIEffect kind, int x, int y) {
  if (kind < 0 || kind >= UI_EFFECT_KIND_COUNT) return;
  for (UIEffect& effect : m_effects) {
    if (effect.active) continue;
    effect = UIEffect{true, x, y, 0, 0, kind};
    // Only a burst that found a record shakes the gauge.
    if (kind == UI_EFFECT_DIVISION_BURST) shakeMonsterHp();
    return;
  }
}

// x and y are the centre on screen, while u, v, sw and sh give the area of the sheet. As with the
// other overload, nothing happens when no record is idle.
void SKActionUI::createEffect(int x, int y, int w, int h, int u, int v, int sw, int sh, int alpha,
                              int interval, int frames) {
  for (SpriteEffect& effect : m_spriteEffects) {
    if (effect.active) continue;
    effect = SpriteEffect{true, x, y, w, h, u, v, sw, sh, alpha, interval, frames, 0, 0};
    return;
  }
}

void SKActionUI::stepEffects() {
  for (SpriteEffect& effect : m_spriteEffects) {
    if (!effect.active) continue;
    ++effect.counter;
    // An interval of 2 with 3 frames keeps the record active for six steps. Intervals of 1 or less
    // advance on every step.
    if (effect.counter >= effect.interval) {
      effect.counter = 0;
      effect.x += effect.sourceWidth;
      ++effect.frame;
    }
    if (effect.frame >= effect.frameTotal) effect.active = false;
  }
  for (UIEffect& effect : m_effects) {
    if (!effect.active) continue;
    const UIEffectKind& kind = m_effectKind[effect.kind];
    ++effect.counter;
    if (effect.counter >= kind.step) {
      effect.counter = 0;
      ++effect.frame;
    }
    // The record is retired in the same step that its frame reaches the count. drawEffects relies
    // on this when it indexes the frame tables without a check.
    if (effect.frame >= kind.frameCount) effect.active = false;
  }
}

void SKActionUI::drawEffects(int eraseAlpha) {
  // Every sprite record is drawn, an idle one with what it last held.
  for (const SpriteEffect& effect : m_spriteEffects) {
    m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(effect.alpha));
    m_graphics->drawImage(effect.x - effect.width / 2, effect.y - effect.height / 2, effect.width,
                          effect.height, 0.0f, kHudSheet, effect.u, effect.v, effect.sourceWidth,
                          effect.sourceHeight, MCAppearance::eTextureFilterNearest);
  }
  for (const UIEffect& effect : m_effects) {
    if (!effect.active) continue;
    const UIEffectKind& kind = m_effectKind[effect.kind];
    const int f = effect.frame;
    // The erase takes its share from the frame's own alpha, and the floor below stops a negative
    // result from wrapping to a bright one.
    const int alpha = kind.alpha[f] - eraseAlpha;
    m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(alpha > 0 ? alpha : 0));
    m_graphics->drawImage(effect.x - kind.width[f] / 2, effect.y - kind.height[f] / 2,
                          kind.width[f], kind.height[f], 0.0f, kHudSheet, kind.u[f], kind.v[f],
                          kind.sourceWidth[f], kind.sourceHeight[f],
                          MCAppearance::eTextureFilterNearest);
  }
}

// ---- Trap pings ----

void SKActionUI::initTrapIcon() {
  // Clearing this flag is enough: hidden icons are skipped everywhere, and showTrapIcon fills in
  // all the other fields.
  for (TrapIcon& icon : m_trapIcons) icon.shown = false;
}

// x and z are world coordinates; drawMap scales them to the map. A call for an icon that is still
// pinging starts it again from its first ping.
void SKActionUI::showTrapIcon(int i, float x, float z) {
  if (i < 0 || i >= kTrapIconCount) return;
  m_trapIcons[i] = TrapIcon{x, z, 255, -10, 0, false, true};
}

void SKActionUI::stepTrapIcons() {
  for (TrapIcon& icon : m_trapIcons) {
    if (!icon.shown) continue;
    // Within a ping the size grows from -10 to 8 and the alpha falls from 255 to 75. The tenth
    // step resets both for the second ping or hides the icon, so the whole runs for twenty steps.
    ++icon.counter;
    icon.size += 2;
    icon.alpha -= 20;
    if (icon.counter < kTrapPingFrames) continue;
    if (icon.secondPing) {
      icon.shown = false;
    } else {
      icon.secondPing = true;
      icon.alpha = 255;
      icon.size = -10;
      icon.counter = 0;
    }
  }
}

// ---- Erase ----

void SKActionUI::eraseUI(int alphaStep, int slideStep) {
  // Starts from zero even if an erase is under way. The kind flags are not touched here.
  m_bErase = true;
  m_iEraseAlphaStep = alphaStep;
  m_iEraseSlideStep = slideStep;
  m_iEraseCounter = 0;
  m_bEraseDone = false;
}

// m_bErase stays set when the erase is done and the counter stops at 21, so the HUD remains at its
// last offset instead of jumping back. An alpha step of 13 ends at 273, past the full 255.
void SKActionUI::stepErase() {
  if (!m_bErase || m_bEraseDone) return;
  ++m_iEraseCounter;
  if (m_iEraseCounter > kEraseFrames) m_bEraseDone = true;
}

// ---- Help panel ----

void SKActionUI::setHelpText(String a, String b, String c) {
  const String texts[kHelpLineCount] = {a, b, c};
  for (int i = 0; i < kHelpLineCount; ++i) {
    // The previous text is freed on each call; deleting a null entry does nothing.
    delete m_helpLines[i];
    ImageString* line = new (std::nothrow) ImageString();
    // Stored before the null test so that a failed allocation leaves null here and not the freed
    // pointer. drawHelp skips such a line.
    m_helpLines[i] = line;
    if (line == nullptr) continue;
    line->setFont(kHelpFont);
    line->setGraphics(m_graphics);
    // The lines sit at y 240, 260 and 280, inside the panel that drawHelp puts at 224.
    line->setDrawRect(10, 240 + 20 * i, 480, 20);
    line->setColor(0, 0, 0, 0);
    line->setStringPosW(ImageString::STRING_POS_W_LEFT);
    line->setString(texts[i]);
  }
}

void SKActionUI::drawHelp() {
  if (!m_bHelpPanel) return;
  // The panel always blends normally, whatever the effects before it left.
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(255, 255, 255, 255);
  m_graphics->drawImage(0, 224, 480, 96, 0.0f, kHelpPanelSheet, 0, 392, 480, 96,
                        MCAppearance::eTextureFilterNearest);
  for (ImageString* line : m_helpLines) {
    if (line != nullptr) line->draw();
  }
}

// ---- Pause overlay ----

void SKActionUI::pause() {
  // Begins fully opaque and falling.
  m_iPauseAlpha = 255;
  m_bPauseUp = false;
}

// The alpha swings between 120 and 255 in steps of 20, clamped at both ends: down through 235 to
// 135, then 120, and up through 140 to 240, then 255. One full swing takes fourteen calls.
void SKActionUI::motion_pause() {
  if (m_bPauseUp) {
    m_iPauseAlpha += 20;
    if (m_iPauseAlpha > 254) {
      m_iPauseAlpha = 255;
      m_bPauseUp = false;
    }
  } else {
    m_iPauseAlpha -= 20;
    if (m_iPauseAlpha < 121) {
      m_iPauseAlpha = 120;
      m_bPauseUp = true;
    }
  }
}

void SKActionUI::drawPause() {
  if (m_graphics == nullptr) return;
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(75, 75, 75, 150);
  // A 2 by 2 patch stretched over the whole 480 by 320 screen dims everything drawn before; the
  // label goes on top.
  m_graphics->drawImage(0, 0, 480, 320, 0.0f, kHudSheet, 480, 8, 2, 2,
                        MCAppearance::eTextureFilterNearest);
  // The cast loses nothing, as motion_pause keeps the value within 120 to 255.
  m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(m_iPauseAlpha));
  m_graphics->drawImage(188, 148, 104, 24, 0.0f, kHudSheet, 405, 185, 104, 24,
                        MCAppearance::eTextureFilterNearest);
}

// ---- The weapon button's stored colours (never drawn) ----

void SKActionUI::changeWeaponIconColor(int r, int g, int b) {
  // Only the target is stored. The colour that draw uses for the button does not change in this
  // call.
  m_iWeaponIconTargetR = r;
  m_iWeaponIconTargetG = g;
  m_iWeaponIconTargetB = b;
  m_bWeaponIconColorChange = true;
}

void SKActionUI::setWeaponIconBackColor(int r, int g, int b) {
  m_iWeaponBackR = r;
  m_iWeaponBackG = g;
  m_iWeaponBackB = b;
}

// Restarts from black. stepWeaponBackFlash then brings the colour up to the given one in state 0
// and back to black in state 1.
void SKActionUI::flashWeaponIconBack(int r, int g, int b) {
  m_bWeaponBackFlash = true;
  m_iWeaponBackFlashState = 0;
  m_iWeaponBackFlashR = r;
  m_iWeaponBackFlashG = g;
  m_iWeaponBackFlashB = b;
  m_iWeaponBackR = m_iWeaponBackG = m_iWeaponBackB = 0;
}

void SKActionUI::stepWeaponBackFlash() {
  if (!m_bWeaponBackFlash) return;
  if (m_iWeaponBackFlashState == 0) {
    // All three move every frame; the state changes once all have arrived.
    const bool r = addColor(&m_iWeaponBackR, m_iWeaponBackFlashR);
    const bool g = addColor(&m_iWeaponBackG, m_iWeaponBackFlashG);
    const bool b = addColor(&m_iWeaponBackB, m_iWeaponBackFlashB);
    if (r && g && b) m_iWeaponBackFlashState = 1;
  } else if (m_iWeaponBackFlashState == 1) {
    const bool r = addColor(&m_iWeaponBackR, 0);
    const bool g = addColor(&m_iWeaponBackG, 0);
    const bool b = addColor(&m_iWeaponBackB, 0);
    // State 2 matches neither branch, so the flash rests there with its flag still set until the
    // next flashWeaponIconBack.
    if (r && g && b) m_iWeaponBackFlashState = 2;
  }
}

void SKActionUI::startPoison() {
  // The blink starts invisible and on its way up.
  m_iPoisonBlinkAlpha = 0;
  m_bPoisonBlinkDown = false;
}

void SKActionUI::recoverSharpness() {
  m_bSharpnessRecovered = true;
  m_iSharpnessTimer = 0;
}

void SKActionUI::stepSharpness() {
  if (!m_bSharpnessRecovered) return;
  ++m_iSharpnessTimer;
  // The flag drops on the 22nd step. Another recoverSharpness before then starts the count again.
  if (m_iSharpnessTimer > 21) m_bSharpnessRecovered = false;
}
