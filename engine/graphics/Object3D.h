#pragma once

class ITransformCreater;
class Transform;
struct Vector3D;

// A placed object: position, rotation in degrees about X, Y and Z (Y is the
// heading), scale, and the rotation order (an owned transform creater, X-Y-Z
// unless another is set) that turns them into its object transform. The
// getters hand out the object's own vectors, so callers may change them in
// place; the setters copy into them and return them.
class Object3D {
 public:
  // Position (0, 0, 0), rotation (0, 0, 0), scale (1, 1, 1), X-Y-Z order.
  Object3D();
  // Deletes the three vectors and the transform creater.
  virtual ~Object3D();

  Object3D(const Object3D&) = delete;
  Object3D& operator=(const Object3D&) = delete;

  virtual Vector3D* getPosition();
  virtual Vector3D* setPosition(const Vector3D* position);
  virtual Vector3D* setPosition(float x, float y, float z);
  virtual Vector3D* setPositionX(float x);
  virtual Vector3D* setPositionY(float y);
  virtual Vector3D* setPositionZ(float z);
  virtual float getPositionX();
  virtual float getPositionY();
  virtual float getPositionZ();
  virtual Vector3D* getRotate();
  virtual Vector3D* setRotate(const Vector3D* rotation);
  virtual Vector3D* setRotate(float x, float y, float z);
  virtual Vector3D* setRotateX(float x);
  virtual float getRotateX();
  virtual Vector3D* setRotateY(float y);
  virtual float getRotateY();
  virtual Vector3D* setRotateZ(float z);
  virtual float getRotateZ();
  // Each angle into [0, 360).
  virtual void normalizeRotate();
  virtual Vector3D* getScale();
  virtual Vector3D* setScale(const Vector3D* scale);
  // The same scale on all three axes.
  virtual Vector3D* setScale(float scale);
  // Deletes the creater held before and owns the new one.
  virtual void setTransformCreater(ITransformCreater* creater);
  virtual ITransformCreater* getTransformCreater();
  // The object transform: translation, the rotations in the creater's order,
  // then the scale; the identity without a creater. Returns out.
  virtual Transform* getTransform(Transform* out);
  // The heading in degrees, in (0, 360], from the position to the target in
  // the X-Z plane; 360 for a target straight ahead of heading 0 or at the
  // object's own position.
  virtual float calcLookAngleYGlobal(Vector3D* target);
  // The global heading to the target less the object's own, in [0, 360).
  virtual float calcLookAngleYLocal(Vector3D* target);
  // Turns the heading by at most step degrees towards the target, the short
  // way round; true when it reached the target's direction in this call.
  virtual bool targetLook(Vector3D* target, float step);
  // position += direction turned by the object's rotation; returns position.
  // The float does not enter the result.
  virtual Vector3D* moveTo(Vector3D* direction, float speed, Vector3D* position);

 protected:
  // An angle in degrees brought into [0, 360) by adding or subtracting 360.
  static float wrapDegrees(float degrees);
  // out = direction turned by the rotation alone (no translation, no scale).
  Vector3D* turnByRotation(const Vector3D* direction, Vector3D* out);

  Vector3D* m_position;
  Vector3D* m_rotate;
  Vector3D* m_scale;
  ITransformCreater* m_transformCreater;
};
