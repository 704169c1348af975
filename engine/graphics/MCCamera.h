#pragma once

#include "platform/mce/mce.h"

// A camera of the 3D engine library (owned): the projection that a drawing
// context sets from the game's Camera before placing it.
class MCCamera {
 public:
  MCCamera();
  virtual ~MCCamera();

  MCCamera(const MCCamera&) = delete;
  MCCamera& operator=(const MCCamera&) = delete;

  tagCamera* getHandle() const { return m_camera; }
  // fov: the full vertical angle in turns; aspect: width / height.
  void setPerspectiveFov(float aspect, float fov, float nearZ, float farZ);
  // A view w x h world units across (truncated to whole numbers).
  void setParallel(float w, float h, float nearZ, float farZ);

 private:
  tagCamera* m_camera;
};
