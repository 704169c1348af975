/*
 * Holds the state a context draws with and gathers it in scene(), which takes the frame from
 * drawingFrame() and the scissor from the viewport cut by the clip box. placeCamera and setLight
 * swap the counted references that releaseBindings finally drops. The rasterising switch and the
 * pointer to the latest context are shared by all contexts.
 */
#include "platform/mce/Graphics3D.h"

#include "platform/mce/Camera.h"
#include "platform/mce/Light.h"
#include "platform/mce/Math.h"
#include "platform/mce/Record.h"

namespace mce {
namespace {

bool gRasterEnabled = false;
tagGraphics3D* gLatest = nullptr;

}  // namespace

bool rasterEnabled() { return gRasterEnabled; }
void setRasterEnabled(bool on) { gRasterEnabled = on; }

}  // namespace mce

tagGraphics3D::tagGraphics3D() : mce::Object(kClass) {
  for (tagTransform& t : lightTransforms) {
    mce::matIdentity(t.m);
    t.flags[0] = 1, t.flags[1] = 0, t.flags[2] = 0;
  }
  mce::gLatest = this;
}

tagGraphics3D::~tagGraphics3D() {
  mce::Record::instance().append(MCE_REC_RELEASE, handle(), serial());
  // Destroying an older context must leave a newer one registered, hence the comparison.
  if (mce::gLatest == this) mce::gLatest = nullptr;
}

tagGraphics3D* tagGraphics3D::latest() { return mce::gLatest; }

void tagGraphics3D::setSize(int32_t w, int32_t h) {
  width = w;
  height = h;
  // A frame not yet allocated stays so until drawingFrame() needs it. Resizing wipes the picture
  // and depth.
  if (frame.allocated()) frame.resize(width, height);
}

void tagGraphics3D::placeCamera(tagCamera* c, const tagVector3D& e, const tagVector3D& d,
                                const tagVector3D& u) {
  // Retaining first keeps the camera alive when c is the one already held and this is its last
  // reference.
  mce::retain(c);
  mce::release(camera);
  camera = c;
  eye = e;
  direction = d;
  up = u;
}

// The slot indexes the arrays directly, so callers must pass 0 to MCE_LIGHT_SLOTS - 1. A null
// light empties the slot's pointer.
void tagGraphics3D::setLight(int32_t slot, tagLight* light, const tagTransform& transform) {
  mce::retain(light);
  mce::release(lights[slot]);
  lights[slot] = light;
  lightTransforms[slot] = transform;
}

mce::PixelRect tagGraphics3D::scissor3D() const {
  Box v = viewportBox(), c = clipBox();
  return mce::PixelRect::of(v.x, v.y, v.w, v.h).intersect(mce::PixelRect::of(c.x, c.y, c.w, c.h));
}

mce::PixelRect tagGraphics3D::scissor2D() const {
  Box v = viewport2DBox(), c = clipBox();
  return mce::PixelRect::of(v.x, v.y, v.w, v.h).intersect(mce::PixelRect::of(c.x, c.y, c.w, c.h));
}

mce::FrameBuffer* tagGraphics3D::drawingFrame() {
  if (!mce::rasterEnabled()) {
    if (frame.allocated()) frame.resize(0, 0);  // the memory goes back while nobody looks
    return nullptr;
  }
  if (width <= 0 || height <= 0) return nullptr;
  // Resizing only on a change of size lets the picture and depth last from one draw to the next.
  if (!frame.allocated() || frame.width() != width || frame.height() != height)
    frame.resize(width, height);
  return &frame;
}

mce::SceneState tagGraphics3D::scene() {
  Box v = viewportBox();
  mce::SceneState s;
  // Null while rasterising is off or when the width or height is not positive.
  s.frame = drawingFrame();
  s.viewport = mce::Viewport{static_cast<float>(v.x), static_cast<float>(v.y),
                             static_cast<float>(v.w), static_cast<float>(v.h)};
  s.scissor = scissor3D();
  s.camera = camera;
  s.eye = eye;
  s.direction = direction;
  s.up = up;
  s.lights = lights;
  s.lightTransforms = lightTransforms;
  return s;
}

void tagGraphics3D::releaseBindings() {
  mce::release(camera);
  camera = nullptr;
  // Taken by reference so that the slot itself becomes null, not a copy of it.
  for (tagLight*& light : lights) {
    mce::release(light);
    light = nullptr;
  }
}
