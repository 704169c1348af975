#pragma once

#include "engine/graphics/Camera.h"

class GameFigure;
class PositionTransformer;
class SKCamera;

// The chase view of replay playback: from behind and above the hunter
// towards the monster. The hunt owns one beside its hunt camera, moves it
// every frame of a playback and draws through it while the replay view is
// on. The three links are the hunt's.
class ReplayCamera : public Camera {
 public:
  ReplayCamera();
  ~ReplayCamera() override;

  ReplayCamera(const ReplayCamera&) = delete;
  ReplayCamera& operator=(const ReplayCamera&) = delete;

  // One frame: placed after the hunt camera has moved.
  void motion();

  GameFigure* m_figureA = nullptr;               // followed: the local hunter
  GameFigure* m_figureB = nullptr;               // looked at: the monster
  SKCamera* m_camera = nullptr;                  // the hunt camera
  PositionTransformer* m_transformer = nullptr;  // owned
};
