#pragma once

#include "engine/graphics/Figure.h"

// A figure that moves along its own axes and turns in fixed steps.
class ActionFigure : public Figure {
 public:
  // Move vector (0, 0, 1), rotate speed 18 degrees.
  ActionFigure();
  ~ActionFigure() override;

  // The figure itself: its identity among the figures of a scene.
  virtual ActionFigure* getUniqueID();
  virtual int getClassID();
  virtual Vector3D* getMoveVector();
  virtual float getRotateSpeed();
  virtual void setRotateSpeed(float speed);
  virtual bool isInvalided();
  // position += the move vector turned by the figure's rotation.
  virtual void moveFront();
  // position -= the move vector turned by the figure's rotation.
  virtual void moveBack();
  // The heading plus (left) or minus (right) the rotate speed, in [0, 360).
  virtual void turnLeft();
  virtual void turnRight();

 private:
  Vector3D* m_moveVector;
  float m_fRotateSpeed = 18.0f;
  ActionFigure* m_uniqueID;
};
