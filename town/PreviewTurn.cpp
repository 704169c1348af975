// A town preview's turn under the finger and its spring back.
#include "town/PreviewTurn.h"

#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"

namespace {

// Turns a preview's angles: straight from the finger's place while it touches the rectangle,
// otherwise by one spring step towards rest per call. The caller keeps the angles between frames;
// step() stores nothing itself.
constexpr float kSpring = 0.8f;
constexpr float kRestWindow = 1.0f;  // degrees either side of the rest

}  // namespace

float PreviewTurn::springBack(float angle, float rest) {
  // From 10 with rest 0 the angle goes 8, 6.4, 5.12 and stops at about 0.86 on the eleventh step;
  // it is not snapped to the rest.
  if (angle > rest + kRestWindow || angle < rest - kRestWindow) {
    return (angle - rest) * kSpring + rest;
  }
  return angle;
}

void PreviewTurn::step(TouchManager* touches, float rotation[3]) const {
  // A null touches counts as a release, so the angles spring back.
  if (touches != nullptr && touches->isTouchInRect(x, y, w, h)) {
    ITouchPoint* point = touches->getEnableTouchPoint(0);
    Vector3D* at = point != nullptr ? point->getCurrentPoint() : nullptr;
    if (at == nullptr) return;
    int fingerX = static_cast<int>(at->x);
    int fingerY = static_cast<int>(at->y);
    if (SKIF::displayType == 1) {
      fingerX /= 2;
      fingerY /= 2;
    }
    if (tilts) rotation[0] = static_cast<float>(fingerY - originY);
    rotation[1] = static_cast<float>(fingerX - originX);
    return;
  }
  if (tilts) rotation[0] = springBack(rotation[0], restX);
  rotation[1] = springBack(rotation[1], restY);
}
