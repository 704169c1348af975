/*
 * Computes where a point lies in view space and in the projected view. The matrices are rebuilt
 * from the fields at each call, so a moved eye or a new field of view counts at once. Near, far
 * and field of view start at 0 and must be set before projection is used.
 */
#include "engine/graphics/Camera.h"

#include <new>

#include "engine/Common.h"
#include "engine/graphics/Transform.h"
#include "engine/graphics/Vector3D.h"

namespace {

Vector3D* newVector(float x, float y, float z) {
  Vector3D* v = new (std::nothrow) Vector3D();
  if (v != nullptr) *v = Vector3D{x, y, z};
  return v;
}

}  // namespace

Camera::Camera()
    : m_eye(newVector(1.0f, 1.0f, 1.0f)),
      m_lookAt(newVector(0.0f, 0.0f, 0.0f)),
      m_up(newVector(0.0f, 1.0f, 0.0f)),
      m_fNear(0.0f),
      m_fFar(0.0f),
      m_fFieldOfView(0.0f),
      m_fWidth(static_cast<float>(Common::getDisplayWidth())),
      m_fHeight(static_cast<float>(Common::getDisplayHeight())),
      m_bPerspective(false) {}

Camera::~Camera() {
  delete m_eye;
  delete m_lookAt;
  delete m_up;
}

Vector3D* Camera::lookAt(const Vector3D* in, Vector3D* out) {
  Transform view;
  view.lookAt(m_eye, m_lookAt, m_up);
  return view.transVector(in, out);
}

Vector3D* Camera::projection(const Vector3D* in, Vector3D* out) {
  // The view position goes into a local, so the input stays unchanged unless out is the same
  // vector.
  Vector3D inView;
  lookAt(in, &inView);
  Transform perspective;
  perspective.projection(m_fNear, m_fFar, m_fFieldOfView, m_fWidth / m_fHeight);
  return perspective.transVector(&inView, out);
}
