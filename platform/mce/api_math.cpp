// The exported transform and vector functions. Each keeps the transform's
// flag bytes in step with what it made of the matrix.
#include <cmath>

#include "platform/mce/Math.h"

namespace {

// Builds, combines and applies 4 x 4 transforms, leaving the matrix arithmetic to the mce::mat
// functions. Setters write the matrix first and then its three flags, which follow from the kind
// of operation and not from the resulting floats. Null pointers make a call do nothing or return
// its failure value.
void setFlags(tagTransform* t, uint8_t identity, uint8_t linear, uint8_t translation) {
  t->flags[MCE_TRANSFORM_FLAG_IDENTITY] = identity;
  t->flags[MCE_TRANSFORM_FLAG_LINEAR] = linear;
  t->flags[MCE_TRANSFORM_FLAG_TRANSLATION] = translation;
}

void project(const tagTransform* t, const tagVector3D* in, tagVector3D* out) {
  const float p[3] = {in->x, in->y, in->z};
  float r[4];
  mce::matTransformPoint(t->m, p, r);
  // Dividing by 0 is avoided and dividing by 1 would change nothing. A result of (4, 6, 8) with w
  // 2 becomes (2, 3, 4).
  if (r[3] != 0.0f && r[3] != 1.0f) {
    out->x = r[0] / r[3];
    out->y = r[1] / r[3];
    out->z = r[2] / r[3];
  } else {
    out->x = r[0];
    out->y = r[1];
    out->z = r[2];
  }
}

}  // namespace

extern "C" {

void mceTransform_setIdentity(tagTransform* t) {
  if (t == nullptr) return;
  mce::matIdentity(t->m);
  setFlags(t, 1, 0, 0);
}

void mceTransform_setTranslate(tagTransform* t, float x, float y, float z) {
  if (t == nullptr) return;
  mce::matTranslate(x, y, z, t->m);
  setFlags(t, 0, 0, 1);
}

void mceTransform_setRotate(tagTransform* t, const tagVector3D* axis, float angle) {
  if (t == nullptr) return;
  if (axis == nullptr) {
    mceTransform_setIdentity(t);
    return;
  }
  mce::matRotate(axis->x, axis->y, axis->z, angle, t->m);
  // Set for any axis and angle, so a turn by 0 is still marked linear; the flag only says the
  // matrix may differ.
  setFlags(t, 0, 1, 0);
}

void mceTransform_setScale(tagTransform* t, float x, float y, float z) {
  if (t == nullptr) return;
  mce::matScale(x, y, z, t->m);
  setFlags(t, 0, 1, 0);
}

int32_t mceTransform_setInvert(tagTransform* dst, const tagTransform* src) {
  if (dst == nullptr || src == nullptr) return MCE_ERR_ARGUMENT;
  // An inverse keeps the kind of its source: undoing a translation is a translation, undoing a
  // rotation a rotation. The flags are read before dst is written, as dst may be src.
  uint8_t flags[3] = {src->flags[0], src->flags[1], src->flags[2]};
  // Leaves before the flags are set, so a singular source changes neither part of dst.
  if (!mce::matInvert(src->m, dst->m)) return MCE_ERR_STATE;
  setFlags(dst, flags[0], flags[1], flags[2]);
  return MCE_OK;
}

void mceTransform_multiply(tagTransform* t, const tagTransform* other) {
  if (t == nullptr || other == nullptr) return;
  // The output is also the first input, so matMultiply has to cope with that overlap.
  mce::matMultiply(t->m, other->m, t->m);
  // The product is the identity only if both factors are, and has a part that either has. A
  // translation (0, 0, 1) times a rotation (0, 1, 0) gives (0, 1, 1).
  setFlags(t, static_cast<uint8_t>(t->flags[0] && other->flags[0]),
           static_cast<uint8_t>(t->flags[1] || other->flags[1]),
           static_cast<uint8_t>(t->flags[2] || other->flags[2]));
}

void mceTransform_transPosition_v(const tagTransform* t, tagVector3D* v) {
  if (t == nullptr || v == nullptr) return;
  const tagVector3D in = *v;
  project(t, &in, v);
}

void mceTransform_transPosition_v2(const tagTransform* t, const tagVector3D* in, tagVector3D* out) {
  if (t == nullptr || in == nullptr || out == nullptr) return;
  // The copy lets in and out be the same vector.
  const tagVector3D copy = *in;
  project(t, &copy, out);
}

void mceVector3D_set(tagVector3D* v, float x, float y, float z) {
  if (v == nullptr) return;
  v->x = x;
  v->y = y;
  v->z = z;
}

float mceVector3D_distance(const tagVector3D* a, const tagVector3D* b) {
  if (a == nullptr || b == nullptr) return 0.0f;
  // Doubles keep the squares in range: a difference of 1e20 squares to 1e40, beyond the largest
  // float.
  double dx = static_cast<double>(a->x) - b->x, dy = static_cast<double>(a->y) - b->y,
         dz = static_cast<double>(a->z) - b->z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

}  // extern "C"
