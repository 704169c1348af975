// Turns a posed model (or a set of point sprites) into triangles for the
// rasteriser: vertices through their bones, the object transform, the view
// and the projection; each triangle flat shaded by the bound lights from its
// face normal. A model without a single triangle shows its skeleton instead:
// a line from each bone to its parent and a mark on every joint.
#pragma once

#include <vector>

#include "platform/mce/FrameBuffer.h"
#include "platform/mce/TriangleRasterizer.h"
#include "platform/mce/mce.h"

struct tagCamera;
struct tagFigure;
struct tagIndexBuffer;
struct tagLight;
struct tagVertexBuffer;

namespace mce {

struct SceneState {
  FrameBuffer* frame;
  Viewport viewport;
  PixelRect scissor;
  const tagCamera* camera;  // none: nothing can be drawn
  tagVector3D eye, direction, up;
  const tagLight* const* lights;        // MCE_LIGHT_SLOTS entries
  const tagTransform* lightTransforms;  // MCE_LIGHT_SLOTS entries
};

class FigureRenderer {
 public:
  void drawFigure(const SceneState& scene, const tagFigure& figure, const float* object);
  void drawSprites(const SceneState& scene, const tagVertexBuffer& vertices,
                   const tagIndexBuffer& indices, const float* object);

  static constexpr uint32_t kBoneLineColor = 0xFFFFFFFFu;  // white
  static constexpr uint32_t kJointColor = 0xFF00FFFFu;     // yellow

 private:
  struct Matrix {
    float m[16];
  };
  bool viewProjection(const SceneState& scene, const tagCamera* camera, float* view,
                      float* projection);

  std::vector<Matrix> boneWorld_;
  std::vector<Matrix> boneClip_;
  std::vector<tagVector3D> worldPositions_;
  std::vector<ClipVertex> clipPositions_;
};

}  // namespace mce
