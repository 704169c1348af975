// The hunt's drawing: the loading screen's images while it loads (and while
// a co-op hunt waits for its partners), then the 3D scene, the HUD and the
// 2D overlays over it, and nothing at all in a frame marked to skip.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCGraphics3D.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/Player.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"

namespace {

constexpr int kPauseImage = 2;  // the HUD draws the pause display itself
constexpr int kReplayMark = 27;
// The 3D engine's clear flags: depth alone lets the front effects cover the
// scene drawn so far.
constexpr int kClearDepth = 1;
constexpr int kJudgeSheet = 34;

}  // namespace

void StateAction::draw() {
  if (m_bSkipDraw) return;
  GraphicsMC* g = getGraphicsMC();
  if (g == nullptr) return;
  const bool imagesOnly = m_bLoading || (m_bMultiPlay && !m_bStandBy);
  g->drawBegin();
  g->setColorRGBA(0, 0, 0, 255);
  g->clear();
  Camera* camera = m_bReplayMode && m_bReplayCamera ? static_cast<Camera*>(m_replayCamera)
                                                    : static_cast<Camera*>(m_camera);
  if (camera != nullptr) g->bindDevice(camera);
  auto drawImages = [this] {
    for (int k = 0; k < kImageCount; ++k) {
      if (k != kPauseImage && m_bShowImage[k] && m_images[k] != nullptr) m_images[k]->draw();
    }
  };
  if (imagesOnly) {
    drawImages();
  } else if (!m_bReleased) {
    if (m_field != nullptr) m_field->draw();
    if (m_monster != nullptr) m_monster->draw();
    for (Player* player : m_players) {
      if (player == nullptr) continue;
      player->draw();
      player->updateShadow();
    }
    if (m_effectManager != nullptr) m_effectManager->draw(false, camera);
    if (MCGraphics3D* scene = g->getGraphics3D()) scene->clear(kClearDepth, 0);
    if (m_effectManager != nullptr) m_effectManager->draw(true, camera);
    if (m_actionUI != nullptr) m_actionUI->draw(m_bReplayCamera);
    if (m_monster != nullptr) m_monster->damageDraw();
    if (m_bShowYesButton && m_yesButton != nullptr) m_yesButton->draw();
    if (m_bShowNoButton && m_noButton != nullptr) m_noButton->draw();
    drawImages();
    // After a loss the HUD's own fade takes over.
    if (!m_bLose && m_fade != nullptr) m_fade->draw(g);
    if (m_actionUI != nullptr) {
      m_actionUI->drawResult();
      m_actionUI->drawFade();
    }
    // The replay mark stays over everything, whatever its flag.
    if (m_bReplayMode && m_images[kReplayMark] != nullptr) m_images[kReplayMark]->draw();
  }
  g->drawEnd();
}

void StateAction::drawJudge() {
  GraphicsMC* g = getGraphicsMC();
  Player* player = localPlayer();
  if (g == nullptr || player == nullptr) return;
  g->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  g->setColorRGBA(255, 255, 255, player->getJudgeAlpha() & 0xFF);
  if (!player->isDrawJudge()) return;
  const int h = player->getJudgeHeight() + 48;
  const int y = 160 - h / 2;
  if (player->isSuccess()) {
    g->drawImage(player->getJudgePos() + 144, y, 192, h, 0.0f, kJudgeSheet, 0, 320, 192, 48,
                 MCAppearance::eTextureFilterNearest);
  } else {
    g->drawImage(player->getJudgePos() + 192, y, 96, h, 0.0f, kJudgeSheet, 192, 320, 96, 48,
                 MCAppearance::eTextureFilterNearest);
  }
}
