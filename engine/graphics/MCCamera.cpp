/*
 * Creates one library camera, passes projection settings straight to it and drops the reference on
 * destruction.
 */
#include "engine/graphics/MCCamera.h"

#include <cstdint>

MCCamera::MCCamera() : m_camera(nullptr) {
  int32_t status = MCE_OK;
  m_camera = mceCamera_create(&status);
}

MCCamera::~MCCamera() {
  if (m_camera != nullptr) mceObject3D_unref(m_camera);
}

void MCCamera::setPerspectiveFov(float aspect, float fov, float nearZ, float farZ) {
  mceCamera_setPerspectiveFov(m_camera, aspect, fov, nearZ, farZ);
}

void MCCamera::setParallel(float w, float h, float nearZ, float farZ) {
  // The casts drop the fraction, so a width of 320.9 becomes 320.
  mceCamera_setParallel(m_camera, static_cast<int32_t>(w), static_cast<int32_t>(h), nearZ, farZ);
}
