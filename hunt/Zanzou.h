#pragma once

#include <cstdint>

// One afterimage of a hunter: where and how the hunter stood when it was
// taken, and how it fades. Player::createZanzou fills the first free one of
// its five; the player draws them, and the weapon draws its own part of each
// (Weapon::drawZanzou).
struct Zanzou {
  uint8_t m_bActive = 0;
  uint8_t m_bFade = 0;  // fading: the alpha falls by the step each frame
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  float m_fZ = 0.0f;
  float m_fFrame = 0.0f;
  float m_fAlpha = 0.0f;
  float m_fRotate = 0.0f;  // heading in degrees
  float m_fAlphaStep = 0.0f;
  int32_t m_iActionTable = 0;
  int32_t m_iActionIndex = 0;
  int32_t m_iWait = 0;  // frames before the fade starts
};
