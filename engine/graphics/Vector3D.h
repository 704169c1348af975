#pragma once

// A point or direction in 3D: three floats x, y, z, in this order and nothing
// else, laid out exactly like the 3D engine library's own vector so that it
// is handed to the library directly. It has no constructor of its own: users
// fill it.
struct Vector3D {
  float x;
  float y;
  float z;
};

static_assert(sizeof(Vector3D) == 3 * sizeof(float), "Vector3D must match the library's vector");
