// The town previews' lights and camera, their binding at every draw, the
// depth clear and the fade by animation state.
#include "town/PreviewStage.h"

#include <new>

#include "engine/graphics/Camera.h"
#include "engine/graphics/GameFigure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/Vector3D.h"

namespace {

// Sets up and rebinds the two lights and the camera of a town preview, and provides its depth
// clear and fade. create() has to run before light(), since light() hands over whatever pointers
// exist at that moment. bind() is repeated for each draw and first rewrites the camera from
// m_view, so values set on the camera elsewhere do not last.
constexpr float kAmbientIntensity = 1.0f;
constexpr float kDirectionIntensity = 12.5f;
constexpr Vector3D kDirection = {130.0f, 150.0f, -120.0f};
constexpr float kNear = 1.0f;
constexpr float kFar = 1000.0f;
constexpr float kFieldOfView = 48.0f;  // degrees
constexpr float kFadeStep = 0.2f;
constexpr int kAmbientSlot = 0;
constexpr int kDirectionSlot = 1;
// The context's clear mask that clears the depth alone.
constexpr int kClearDepthOnly = 1;

}  // namespace

// Figures keep plain pointers to these lights, so a figure must not be drawn after its stage is
// gone.
PreviewStage::~PreviewStage() {
  delete m_pCamera;
  delete m_pAmbient;
  delete m_pDirection;
}

void PreviewStage::create(GraphicsMC* graphics) {
  // Each part is made only while its pointer is null, so a repeated call keeps existing objects
  // and retries just the ones that failed.
  if (m_pAmbient == nullptr) {
    m_pAmbient = Light::createInstance(Light::eLightTypeAmbient);
    if (m_pAmbient != nullptr) m_pAmbient->setIndensity(kAmbientIntensity);
  }
  if (m_pDirection == nullptr) {
    m_pDirection = Light::createInstance(Light::eLightTypeDirection);
    if (m_pDirection != nullptr) {
      if (m_pDirection->m_direction != nullptr) *m_pDirection->m_direction = kDirection;
      m_pDirection->setIndensity(kDirectionIntensity);
    }
  }
  if (m_pCamera == nullptr) m_pCamera = new (std::nothrow) Camera();
  bind(graphics);
}

void PreviewStage::placeCamera() {
  if (m_pCamera == nullptr) return;
  *m_pCamera->m_eye = Vector3D{m_view.eyeX, m_view.eyeY, m_view.eyeZ};
  *m_pCamera->m_lookAt = Vector3D{m_view.lookX, m_view.lookY, m_view.lookZ};
  m_pCamera->m_fNear = kNear;
  m_pCamera->m_fFar = kFar;
  m_pCamera->m_fFieldOfView = kFieldOfView;
  m_pCamera->m_bPerspective = true;
}

void PreviewStage::light(GameFigure* figure) const {
  if (figure == nullptr) return;
  figure->m_light0 = m_pAmbient;
  figure->m_light1 = m_pDirection;
}

void PreviewStage::bind(GraphicsMC* graphics) {
  if (graphics == nullptr) return;
  if (m_pAmbient != nullptr) graphics->bindDevice(kAmbientSlot, m_pAmbient);
  if (m_pDirection != nullptr) graphics->bindDevice(kDirectionSlot, m_pDirection);
  // The lights are bound above this check, so they take effect even when no camera could be made.
  if (m_pCamera == nullptr) return;
  placeCamera();
  graphics->bindDevice(m_pCamera);
}

void PreviewStage::clearDepth(GraphicsMC* graphics) {
  MCGraphics3D* context = graphics != nullptr ? graphics->getGraphics3D() : nullptr;
  if (context != nullptr) context->clear(kClearDepthOnly, 0);
}

void PreviewStage::fade(Figure* figure, StateMenuBase::eMenuAnimation state) {
  if (figure == nullptr) return;
  switch (state) {
    case StateMenuBase::MENU_ANIMATION_START:
      // From alpha 0 the steps give 0.2, 0.4 and so on, about 1 after five frames; the NORMAL
      // state then sets exactly 1, whatever sum the steps reached.
      figure->setAlpha(figure->getAlpha() + kFadeStep);
      break;
    case StateMenuBase::MENU_ANIMATION_NORMAL:
      figure->setAlpha(1.0f);
      break;
    case StateMenuBase::MENU_ANIMATION_END:
      figure->setAlpha(figure->getAlpha() - kFadeStep);
      break;
  }
}
