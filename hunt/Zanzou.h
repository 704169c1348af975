#pragma once

#include <cstdint>

// One afterimage snapshot of a hunter: where and how the hunter stood when
// the snapshot was taken, and how it fades. The player keeps five, fills
// them as it moves in skill mode or a combo and draws each with its own
// afterimage figure followed by the weapon's (Weapon::drawZanzou).
struct Zanzou {
  uint8_t active = 0;
  uint8_t fading = 0;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float frame = 0.0f;  // animation frame of the snapshot
  float alpha = 0.0f;
  float rotateY = 0.0f;  // heading in degrees
  float alphaStep = 0.0f;
  int32_t actionTable = 0;
  int32_t actionIndex = 0;
  int32_t wait = 0;  // frames before the fade starts
};
