// The script's hold on the hunt camera: the shake of command 24 and the
// counter camera that command 30 starts and the monster steps each frame.
#include "engine/Common.h"
#include "engine/graphics/PositionTransformer.h"
#include "hud/SKActionUI.h"
#include "hunt/SKCamera.h"
#include "hunt/Script.h"
#include "hunt/ScriptNumbers.h"

using scriptnumbers::headingOfTurns;

void Script::shakeCamera(float amplitude) {
  if (m_camera != nullptr) m_camera->shake(amplitude);
}

void Script::counterCamera(GameFigure* figure, float eyeX, float eyeY, float eyeZ, float lookX,
                           float lookY, float lookZ, float turn, float rise, float reach,
                           float zoom, bool aroundFigure) {
  if (m_iCounterCameraFrames <= 0) return;
  SKCamera* camera = m_camera;
  PositionTransformer* place = m_positionTransformer;
  if (camera == nullptr || figure == nullptr || place == nullptr) return;

  // 1. The hunt camera leaves eye and look-at to this view.
  camera->setMotionType(SKCamera::eCameraMotionType_EndCounter);
  // 2. The look-at point, offset from the figure by its rotation.
  const Vector3D offset = {lookX, lookY, lookZ};
  Vector3D look;
  place->transformPosition(figure->getPosition(), figure->getRotate(), &offset, &look);
  // 3. How far the view has come.
  const int total = m_iCounterCameraTotal;
  float turnPart = 0.0f;
  float risePart = 0.0f;
  float reachPart = 0.0f;
  float zoomPart = 0.0f;
  if (total != 0) {
    const float frames = static_cast<float>(total);
    const float done = static_cast<float>(total - m_iCounterCameraFrames);
    turnPart = turn / frames * done;
    risePart = rise / frames * done;
    reachPart = reach / frames * done;
    zoomPart = zoom / frames * done;
  }
  // 4. The eye.
  Vector3D eye;
  if (!aroundFigure) {
    const float heading = headingOfTurns(Common::positionToAngle(0.0f, 0.0f, eyeX, eyeZ)) +
                          turnPart + figure->getRotateY();
    const Vector3D flat = {eyeX, 0.0f, eyeZ};
    place->transformPosition(&look, heading, flat.getLength() + reachPart, &eye);
  } else {
    const Vector3D* now = camera->m_eye;
    const float heading = headingOfTurns(
        Common::positionToAngle(figure->getPositionX(), figure->getPositionZ(), now->x, now->z));
    const Vector3D base = {eyeX, 0.0f, eyeZ};
    place->transformPosition(&base, heading, reachPart, &eye);
  }
  eye.y = eyeY + risePart;
  *camera->m_eye = eye;
  *camera->m_lookAt = look;
  // 5. The zoom. The camera's one flag marks it for the next binding.
  camera->m_fFieldOfView = m_fCounterFieldOfView + zoomPart;
  camera->m_bPerspective = true;
  // 6. The cut: the HUD fades to white over the frames left.
  const int remaining = --m_iCounterCameraFrames;
  if (remaining == m_iCounterCameraCutFrame && m_iCounterCameraCutMode == 1 &&
      m_actionUI != nullptr) {
    m_actionUI->seenChange(remaining != 0 ? 255 / remaining : 0, 1);
  }
  // 7. The end: back to the hunt's own view, unless cut mode 2 leaves it to
  // the hunt camera's end-of-counter view.
  if (remaining == 0) {
    m_iCounterCameraParam = -1;
    m_iCounterCameraCutFrame = -1;
    if (m_iCounterCameraCutMode != 2) {
      camera->setMotionType(SKCamera::eCameraMotionType_Follow);
      camera->m_fFieldOfView = m_fSaveFieldOfView;
      camera->m_bPerspective = true;
    }
  }
}
