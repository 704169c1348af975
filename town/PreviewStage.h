#pragma once

#include "menus/base/StateMenuBase.h"

class Camera;
class Figure;
class GameFigure;
class GraphicsMC;
class Light;

// The scene of a town screen's 3D preview: an ambient light (intensity 1.0,
// light 0), a directional light ((130, 150, -120), intensity 12.5, light 1)
// and a perspective camera (near 1, far 1000, 48 degrees) at the screen's
// eye and look-at point. The stage owns the three; the figures it lights
// refer to the lights.
//
// Every draw sets the camera's values again and binds it with the lights
// before the frame, clears the depth after the 2D background so that the
// figures draw over it, and then draws the figures. The lights are bound
// again each time too: a pause of the engine re-makes the 3D context, which
// forgets them.
class PreviewStage {
 public:
  struct View {
    float eyeX, eyeY, eyeZ;
    float lookX, lookY, lookZ;
  };

  explicit PreviewStage(const View& view) : m_view(view) {}
  ~PreviewStage();

  PreviewStage(const PreviewStage&) = delete;
  PreviewStage& operator=(const PreviewStage&) = delete;

  // Makes what is missing of the lights and the camera and binds them to the
  // context. Something the library cannot make stays none.
  void create(GraphicsMC* graphics);
  // The figure takes the stage's two lights.
  void light(GameFigure* figure) const;
  // The camera's values set again, the camera and the lights bound.
  void bind(GraphicsMC* graphics);
  // The depth cleared, so that figures draw over what is drawn so far.
  static void clearDepth(GraphicsMC* graphics);
  // A preview's fade: the alpha grows by 0.2 a frame while the screen
  // animates in, is 1 at rest and falls by 0.2 a frame while it animates
  // out.
  static void fade(Figure* figure, StateMenuBase::eMenuAnimation state);

  Camera* m_pCamera = nullptr;    // owned
  Light* m_pAmbient = nullptr;    // owned
  Light* m_pDirection = nullptr;  // owned
  const View m_view;

 private:
  void placeCamera();
};
