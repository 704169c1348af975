/*
 * Wraps a library light and, for directional ones, a direction vector, converting between the
 * game's colour order and the library's. Creation either completes or gives back everything
 * acquired so far.
 */
#include "engine/graphics/Light.h"

#include <cstdint>
#include <new>

#include "engine/graphics/Vector3D.h"

Light::Light(tagLight* light, Vector3D* direction) : m_light(light), m_direction(direction) {}

Light* Light::createInstance(eLightType type) {
  int32_t status = MCE_OK;
  tagLight* handle = mceLight_create(type, &status);
  if (handle == nullptr) return nullptr;
  Vector3D* direction = nullptr;
  if (type == eLightTypeDirection) {
    direction = new (std::nothrow) Vector3D{0.0f, 1.0f, 0.0f};
    if (direction == nullptr) {
      // No Light owns the handle yet, so it must be released here.
      mceObject3D_unref(handle);
      return nullptr;
    }
  }
  Light* light = new (std::nothrow) Light(handle, direction);
  // The destructor cannot clean up an object that was never made; deleting a null direction is
  // harmless.
  if (light == nullptr) {
    delete direction;
    mceObject3D_unref(handle);
  }
  return light;
}

Light::~Light() {
  if (m_light != nullptr) mceObject3D_unref(m_light);
  delete m_direction;
}

float Light::getIndensity() { return mceLight_getIntensity(m_light); }

void Light::setIndensity(float intensity) { mceLight_setIntensity(m_light, intensity); }

int Light::getColorRGBX() {
  const uint32_t library = mceLight_getColor(m_light);
  const uint32_t red = library & 0xFFu;
  const uint32_t green = (library >> 8) & 0xFFu;
  const uint32_t blue = (library >> 16) & 0xFFu;
  return static_cast<int>(red << 24 | green << 16 | blue << 8 | 0xFFu);
}

void Light::setColorRGBX(int color) {
  const uint32_t word = static_cast<uint32_t>(color);
  const uint32_t red = word >> 24;
  const uint32_t green = (word >> 16) & 0xFFu;
  const uint32_t blue = (word >> 8) & 0xFFu;
  // Red and blue trade places and the top byte is always 0xFF: 0x11223344 is stored as 0xFF332211.
  mceLight_setColor(m_light, 0xFFu << 24 | blue << 16 | green << 8 | red);
}
