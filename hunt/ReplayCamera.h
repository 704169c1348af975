#pragma once

#include "engine/graphics/Camera.h"

class GameFigure;
class PositionTransformer;
class SKCamera;

// The chase view of replay playback: 100 units behind the followed figure
// (the local hunter) on the line from the watched figure (the monster)
// through it, 100 units above it, looking at the watched figure at height
// 10. The hunt owns one beside its hunt camera, moves it every frame of a
// playback and draws through it while the replay view is on; the effect
// pool still sorts its effects by the hunt camera then. The three links
// are the hunt's; the hunt camera is kept for the hunt and never read here.
class ReplayCamera : public Camera {
 public:
  // Near 1, far 1000, field of view 40.21, perspective; no links.
  ReplayCamera();
  // Deletes the position transformer.
  ~ReplayCamera() override;

  ReplayCamera(const ReplayCamera&) = delete;
  ReplayCamera& operator=(const ReplayCamera&) = delete;

  // One frame: placed after the hunt camera has moved. Nothing without both
  // figures.
  void motion();

  GameFigure* m_figureA = nullptr;               // followed: the local hunter
  GameFigure* m_figureB = nullptr;               // looked at: the monster
  SKCamera* m_camera = nullptr;                  // the hunt camera
  PositionTransformer* m_transformer = nullptr;  // owned
};
