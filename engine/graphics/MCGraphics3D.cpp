/*
 * Keeps a single library context and passes clearing, camera, light and drawing calls on to it.
 * makeContext creates, syncs and sizes the context, while suspend releases it and resume does both
 * in turn. Each forwarding call tests m_context first, so callers need not know whether a context
 * exists at the moment. resetView derives the clip, the viewports and the 2D offsets from the
 * current display and layout sizes.
 */
#include "engine/graphics/MCGraphics3D.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/Common.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCCamera.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/Transform.h"
#include "engine/graphics/Vector3D.h"

MCGraphics3D* MCGraphics3D::instance = nullptr;

MCGraphics3D* MCGraphics3D::getInstance() {
  // The result of new is not needed, since the constructor stores itself in instance. If the
  // allocation fails, instance stays null and the next call tries again.
  if (instance == nullptr) new (std::nothrow) MCGraphics3D();
  return instance;
}

MCGraphics3D::MCGraphics3D() {
  instance = this;
  makeContext();
}

MCGraphics3D::~MCGraphics3D() {
  // Only the registered object clears the pointer; destroying another one leaves instance alone.
  if (instance == this) instance = nullptr;
  suspend();
}

void MCGraphics3D::makeContext() {
  // The library's create and query calls write a result word through the
  // address they are given; it is never read here, but it must be there.
  int32_t status = MCE_OK;
  m_context = mceGraphics3D_create(&status);
  // After a failed create the object stays usable but draws nothing until a later resume()
  // succeeds.
  if (m_context == nullptr) return;
  mceGraphics3D_syncContext(m_context);
  setContextSize(Common::getDisplayWidth(), Common::getDisplayHeight());
}

void MCGraphics3D::suspend() {
  if (m_context == nullptr) return;
  mceObject3D_unref(m_context);
  // Clearing the pointer makes a second suspend() do nothing, which the destructor and resume()
  // rely on.
  m_context = nullptr;
}

void MCGraphics3D::resume() {
  suspend();
  makeContext();
}

void MCGraphics3D::setContextSize(int w, int h) {
  if (m_context != nullptr) mceGraphics3D_setContextSize(m_context, w, h);
}

void MCGraphics3D::setViewport(int x, int y, int w, int h) {
  if (m_context == nullptr) return;
  // The library keeps separate viewports for 2D and 3D; both get the same rectangle so that the
  // two kinds of drawing line up.
  mceGraphics3D_setViewport2D(m_context, x, y, w, h);
  mceGraphics3D_setViewport(m_context, x, y, w, h);
}

void MCGraphics3D::setClip(int x, int y, int w, int h) {
  if (m_context != nullptr) mceGraphics3D_setClip(m_context, x, y, w, h);
}

void MCGraphics3D::resetView() {
  const int w = Common::getDisplayWidth();
  const int h = Common::getDisplayHeight();
  IApplicationManager* manager = GameStateManager::instance != nullptr
                                     ? GameStateManager::instance->getApplicationManager()
                                     : nullptr;
  // Without an application manager there is no layout to centre: no offset.
  const int layoutW = manager != nullptr ? manager->getGLViewWidth() : w;
  const int layoutH = manager != nullptr ? manager->getGLViewHeight() : h;
  // Half of the spare space goes on each side: a 480 x 320 display with a 400 x 240 layout gives
  // offsets of 40 and 40.
  m_i2DOffsetX = std::abs(w - layoutW) / 2;
  m_i2DOffsetY = std::abs(h - layoutH) / 2;
  // With a maximum width of 480 and an actual width of 400, x0 is 40. Clip and viewport must share
  // it, or part of the picture would be cut off.
  const int x0 = (Common::getDisplayWidthMax() - w) / 2;
  setClip(x0, 0, w, h);
  setViewport(x0, 0, w, h);
}

void MCGraphics3D::clear(int mask, int color) {
  if (m_context != nullptr) {
    mceGraphics3D_clear(m_context, static_cast<uint32_t>(mask), static_cast<uint32_t>(color));
  }
}

void MCGraphics3D::drawFigure(MCFigure* figure, Transform* transform, int option) {
  if (m_context == nullptr || figure == nullptr) return;
  mceGraphics3D_drawFigure(m_context, figure->getModel(), transform, option);
}

void MCGraphics3D::setCameraAt(MCCamera* camera, Vector3D* eye, Vector3D* direction, Vector3D* up) {
  if (m_context == nullptr) return;
  mceGraphics3D_setCamera_at(m_context, camera != nullptr ? camera->getHandle() : nullptr, eye,
                             direction, up);
}

void MCGraphics3D::drawRect(int x, int y, int w, int h, float rotation, unsigned int color,
                            MCAppearance* appearance, tagRegionF* region, int mode) {
  if (m_context == nullptr) return;
  // The library takes 16-bit coordinates, so values outside -32768..32767 do not survive these
  // casts.
  mceGraphics3D_drawRect(m_context, static_cast<int16_t>(x), static_cast<int16_t>(y),
                         static_cast<int16_t>(w), static_cast<int16_t>(h), rotation, color,
                         appearance != nullptr ? appearance->getHandle() : nullptr, region, mode);
}

void MCGraphics3D::setLight(int index, Light* light, Transform* transform) {
  if (m_context == nullptr) return;
  mceGraphics3D_setLight(m_context, index, light != nullptr ? light->m_light : nullptr, transform);
}

void MCGraphics3D::flush() {
  if (m_context != nullptr) mceGraphics3D_flush(m_context);
}

void MCGraphics3D::drawVertexBuffer(tagVertexBuffer* vertices, tagIndexBuffer* indices,
                                    Transform* transform) {
  if (m_context != nullptr) mceGraphics3D_drawVertexBuffer(m_context, vertices, indices, transform);
}
