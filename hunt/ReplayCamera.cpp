/*
 * Places the eye behind one figure and aims it at a second, so that both stay in line. The
 * constructor sets the lens and makes the transformer, which the destructor frees. Each motion()
 * works both points out afresh from the figures' positions.
 */
#include "hunt/ReplayCamera.h"

#include <new>

#include "engine/Common.h"
#include "engine/graphics/GameFigure.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/ScriptNumbers.h"

namespace {

constexpr float kEyeHeight = 100.0f;    // above the followed figure
constexpr float kEyeDistance = 100.0f;  // behind it
constexpr float kLookHeight = 10.0f;

}  // namespace

ReplayCamera::ReplayCamera() : m_transformer(new (std::nothrow) PositionTransformer()) {
  m_fNear = 1.0f;
  m_fFar = 1000.0f;
  m_fFieldOfView = 40.21f;
  m_bPerspective = true;
}

ReplayCamera::~ReplayCamera() { delete m_transformer; }

void ReplayCamera::motion() {
  // With either figure missing, the eye and the aim keep their last values.
  if (m_figureA == nullptr || m_figureB == nullptr) return;
  const float ax = m_figureA->getPositionX();
  const float ay = m_figureA->getPositionY();
  const float az = m_figureA->getPositionZ();
  const float bx = m_figureB->getPositionX();
  const float bz = m_figureB->getPositionZ();
  *m_eye = Vector3D{ax, ay + kEyeHeight, az};
  *m_lookAt = Vector3D{bx, kLookHeight, bz};
  // From the watched figure through the followed one, 100 on.
  const float heading = scriptnumbers::headingOfTurns(Common::positionToAngle(bx, bz, ax, az));
  // Without a transformer the eye stays straight above the followed figure.
  if (m_transformer != nullptr) {
    m_transformer->transformPosition(m_eye, heading, kEyeDistance, m_eye);
  }
}
