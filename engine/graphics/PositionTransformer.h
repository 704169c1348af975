#pragma once

class ITransformCreater;
struct Vector3D;

// Places points relative to a base point: an offset turned by a rotation in
// degrees, or a distance along a heading. The rotation order is the owned
// transform creater's (X, Y, Z unless another is given).
class PositionTransformer {
 public:
  // Owns a new TransformCreaterXYZ.
  PositionTransformer();
  // Owns the given creater.
  explicit PositionTransformer(ITransformCreater* creater);
  virtual ~PositionTransformer();

  PositionTransformer(const PositionTransformer&) = delete;
  PositionTransformer& operator=(const PositionTransformer&) = delete;

  // Uses and owns creater from now on; the creater held before is deleted.
  virtual void setTransformCreater(ITransformCreater* creater);
  // out = base + offset turned by rotation (degrees). out may be base or
  // offset. Returns out.
  virtual Vector3D* transformPosition(const Vector3D* base, const Vector3D* rotation,
                                      const Vector3D* offset, Vector3D* out);
  // The point distance units from base along the heading angle (degrees
  // about Y): rotation (0, angle, 0) and offset (0, 0, distance).
  virtual Vector3D* transformPosition(const Vector3D* base, float angle, float distance,
                                      Vector3D* out);

 private:
  ITransformCreater* m_creater;
};
