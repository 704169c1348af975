/*
 * Answers display and device queries through the one manager kept by init, and computes directions
 * and pixel positions. Both positionToAngle forms end in Common::atan2; getPixelPosition scales by
 * the display getters, so without a manager x and y come out 0.
 */
#include "engine/Common.h"

#include <math.h>

#include <cmath>

#include "engine/app/IApplicationManager.h"
#include "engine/graphics/Vector3D.h"

IApplicationManager* Common::s_applicationManager = nullptr;

void Common::init(IApplicationManager* manager) { s_applicationManager = manager; }

int Common::getDisplayWidth() {
  return s_applicationManager ? s_applicationManager->getDisplayWidth() : 0;
}
int Common::getDisplayHeight() {
  return s_applicationManager ? s_applicationManager->getDisplayHeight() : 0;
}
int Common::getDisplayWidthMax() {
  return s_applicationManager ? s_applicationManager->getDisplayWidthMax() : 0;
}
int Common::getDisplayHeightMax() {
  return s_applicationManager ? s_applicationManager->getDisplayHeightMax() : 0;
}
int Common::getDeviceType() {
  return s_applicationManager ? s_applicationManager->getDeviceType() : 0;
}
bool Common::getUnsuport() {
  return s_applicationManager ? s_applicationManager->getUnsuport() : false;
}

float Common::atan2(float y, float x) {
  // The division is done in double precision and only then rounded to float.
  return static_cast<float>(static_cast<double>(atan2f(y, x)) / 6.2831853);
}

float Common::positionToAngle(float dx, float dy) {
  float len = std::sqrt(dy * dy + dx * dx);
  if (len == 0.0f) return 0.0f;
  // Moves the zero from +x to +y: (1, 0) gives -0.25 and wraps to 0.75. The second loop is needed
  // when a tiny negative angle plus 1 rounds to exactly 1.0, which must become 0.
  float a = Common::atan2(dy / len, dx / len) - 0.25f;
  while (a < 0.0f) a += 1.0f;
  while (a >= 1.0f) a -= 1.0f;
  return a;
}

float Common::positionToAngle(float x1, float y1, float x2, float y2) {
  return positionToAngle(x2 - x1, y2 - y1);
}

// Not clamped: low 10, high 20 and value 25 give 1.5. low and high must differ.
float Common::getLevel(float low, float high, float value) { return (value - low) / (high - low); }

Vector3D* Common::getPixelPosition(Vector3D* projected, Vector3D* out) {
  // On a 480 by 320 display (-1, 1) maps to (0, 0) and (1, -1) to (480, 320).
  float w = static_cast<float>(getDisplayWidth());
  float h = static_cast<float>(getDisplayHeight());
  float x = projected->x;
  float y = projected->y;
  float z = projected->z;
  out->x = (w * x + w) * 0.5f;
  out->y = h - (h * y + h) * 0.5f;
  out->z = z;
  return out;
}
