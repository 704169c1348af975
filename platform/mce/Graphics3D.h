// A graphics context: its size, viewports and clip rectangle, the camera and
// lights it draws figures with (it holds a reference on each), and, while
// rasterising is on, the frame it draws into.
#pragma once

#include <cstdint>

#include "platform/mce/FigureRenderer.h"
#include "platform/mce/FrameBuffer.h"
#include "platform/mce/Object.h"

struct tagCamera;
struct tagLight;

struct tagGraphics3D final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_GRAPHICS3D;
  tagGraphics3D();
  ~tagGraphics3D() override;

  struct Box {
    int32_t x, y, w, h;
  };

  // The most recently created context that still lives.
  static tagGraphics3D* latest();

  void setSize(int32_t w, int32_t h);
  void placeCamera(tagCamera* camera, const tagVector3D& eye, const tagVector3D& direction,
                   const tagVector3D& up);
  void setLight(int32_t slot, tagLight* light, const tagTransform& transform);

  Box viewportBox() const { return hasViewport ? viewport : Box{0, 0, width, height}; }
  Box viewport2DBox() const { return hasViewport2D ? viewport2D : Box{0, 0, width, height}; }
  Box clipBox() const { return hasClip ? clip : Box{0, 0, width, height}; }
  mce::PixelRect scissor3D() const;
  mce::PixelRect scissor2D() const;
  // The frame to draw into, sized to the context; none while rasterising is off.
  mce::FrameBuffer* drawingFrame();
  mce::SceneState scene();

  bool synced = false;
  int32_t width = 0;
  int32_t height = 0;
  Box viewport{}, viewport2D{}, clip{};
  bool hasViewport = false, hasViewport2D = false, hasClip = false;

  tagCamera* camera = nullptr;
  tagVector3D eye{0.0f, 0.0f, 0.0f}, direction{0.0f, 0.0f, -1.0f}, up{0.0f, 1.0f, 0.0f};
  tagLight* lights[MCE_LIGHT_SLOTS] = {};
  tagTransform lightTransforms[MCE_LIGHT_SLOTS];

  mce::FrameBuffer frame;
  mce::FigureRenderer renderer;

 protected:
  void releaseBindings() override;
};

namespace mce {
// Whether contexts rasterise what they draw (off until a host or test asks).
bool rasterEnabled();
void setRasterEnabled(bool on);
}  // namespace mce
