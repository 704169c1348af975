// The hunt's frame while it loads, and its drawing: one load step a frame,
// the hand-over once the last step has run, and the loading screen's images.
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsMC.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "hunt/SKNetworkManager.h"
#include "hunt/StateAction.h"
#include "ui/Image.h"

namespace {

// Textures of the loading screen, dropped once the hunt runs.
constexpr int kLoadingSheet = 48;
constexpr int kMonsterPicture = 50;
constexpr int kBackground = 49;
constexpr int kNameSheet = 51;
constexpr int kReplayMark = 27;
constexpr int kPauseImage = 2;  // shown by the HUD's pause overlay, never here

}  // namespace

void StateAction::run() {
  m_bSkipDraw = false;
  if (m_bLoading) {
    // In co-op the own standby mark goes out cleared while loading.
    if (m_bMultiPlay && m_networkManager != nullptr) m_networkManager->isStandBy(false);
    if (load() == 0) return;
    if (!m_bMultiPlay) {
      GraphicsMC* g = getGraphicsMC();
      if (g != nullptr) {
        if (!m_bReplayMode) g->setTexture(kLoadingSheet, nullptr);
        g->setTexture(kMonsterPicture, nullptr);
        g->setTexture(kBackground, nullptr);
        g->setTexture(kNameSheet, nullptr);
      }
      if (Image* mark = m_images[kReplayMark]) {
        mark->setMotionFade(Image::FADE_OUT, 1.0f);
        mark->setMotionLoop(true);
        mark->startAnimation(20);
      }
      // This frame draws nothing; the hunt shows from the next one.
      m_bSkipDraw = true;
    }
    m_bLoading = false;
    return;
  }
}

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
  if (imagesOnly) {
    for (int k = 0; k < kImageCount; ++k) {
      if (k != kPauseImage && m_bShowImage[k] && m_images[k] != nullptr) m_images[k]->draw();
    }
  }
  g->drawEnd();
}
