#pragma once

#include "platform/mce/mce.h"

struct Vector3D;

// A light of the 3D engine library with the game's colour order. A scene
// makes two, one ambient and one directional, and hands both to every figure
// it draws; the drawing context binds them to the library's light slots
// (GraphicsMC::bindDevice), turning a directional light's direction into the
// transform the library wants.
class Light {
 public:
  enum eLightType : int32_t {
    eLightTypeAmbient = 0,
    eLightTypeDirection = 1,
  };

  // A new light of the type, or none when the library or the memory cannot
  // make one. A directional light gets the direction (0, 1, 0).
  static Light* createInstance(eLightType type);
  static Light* createInstance(int type) { return createInstance(static_cast<eLightType>(type)); }

  // Releases the library light and deletes the direction.
  virtual ~Light();

  Light(const Light&) = delete;
  Light& operator=(const Light&) = delete;

  virtual float getIndensity();
  virtual void setIndensity(float intensity);
  // red << 24 | green << 16 | blue << 8 | 0xFF.
  virtual int getColorRGBX();
  // Red in the top byte, then green, then blue; the low byte is ignored.
  virtual void setColorRGBX(int color);

  // A light keeps its library light across a pause of the 3D context.
  void suspend() {}
  void resume() {}

  tagLight* m_light;      // owned
  Vector3D* m_direction;  // owned; directional lights only, none for ambient ones

 private:
  Light(tagLight* light, Vector3D* direction);
};
