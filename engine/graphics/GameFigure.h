#pragma once

#include <cstdint>

#include "engine/graphics/ActionFigure.h"

class Light;

// The base of the game's own figures (players, weapons, the arena, scripts
// and through them the monsters and effects, previews). It remembers the slot
// numbers it was given, carries the two lights of its scene with their
// intensities and one colour for both, and a one-byte flag; the per-frame
// update motion() is each subclass's own.
//
// Subclasses that draw themselves lit set the lights' intensities (and
// colour) from these fields, bind them with GraphicsMC::bindDevice(0, light
// 0) and (1, light 1), and then call Figure::draw().
class GameFigure : public ActionFigure {
 public:
  GameFigure() {}
  ~GameFigure() override {}

  // Remember the slot, then do what Figure does.
  void setFigure(int slot) override {
    m_iFigureNumber = slot;
    ActionFigure::setFigure(slot);
  }
  void setActionTableNumber(int slot) override {
    m_iActionTableNumber = slot;
    ActionFigure::setActionTableNumber(slot);
  }

  // The per-frame update, called by the owner once a frame.
  virtual void motion() = 0;

  int m_iActionTableNumber = 0;  // the last slot given to setActionTableNumber
  int m_iFigureNumber = 0;       // the last slot given to setFigure
  Light* m_light0 = nullptr;     // the scene's ambient light, not owned
  Light* m_light1 = nullptr;     // the scene's directional light, not owned
  float m_fLight0Intensity = 0.0f;
  float m_fLight1Intensity = 0.0f;
  int m_iLightColorR = 0;  // 0 to 255, for both lights
  int m_iLightColorG = 0;
  int m_iLightColorB = 0;
  // A one-byte figure flag: a hunter sets it when it shows its power-up
  // effects; 0 for every other figure.
  uint8_t m_bActive = 0;
};
