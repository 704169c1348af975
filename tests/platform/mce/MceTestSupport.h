#pragma once

// Shared helpers of the 3D engine stand-in's tests: loading bytes through the
// engine's own in-memory stream (the one its resource loader hands every file
// over in), and small builders of models, actions and textures.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/files/MemIstream.h"
#include "platform/mce/mce.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmWriter.h"
#include "tools/fixtures/MctWriter.h"

namespace mcetest {

struct LoadResult {
  void* object = nullptr;  // the first object, with the caller's reference
  int32_t count = 0;
  int32_t error = -1;
  bool streamError = false;
};

// A stream over the bytes, set up as the engine sets one up for the loader.
inline void openStream(mceIstream* stream, const std::vector<uint8_t>& bytes) {
  MemIstream_initialize(stream, bytes.data(), static_cast<int32_t>(bytes.size()));
}

// Loads the bytes; every object but the first is released, the array freed.
inline LoadResult load(const std::vector<uint8_t>& bytes, const tagLoaderParam* param = nullptr) {
  mceIstream stream;
  openStream(&stream, bytes);
  LoadResult r;
  void** objects = mceLoader_load_p(&stream, &r.count, param, &r.error);
  r.streamError = stream.error != 0;
  if (objects != nullptr) {
    r.object = r.count > 0 ? objects[0] : nullptr;
    for (int32_t i = 1; i < r.count; ++i) mceObject3D_unref(objects[i]);
    hiFree(objects);
  }
  return r;
}

// Every test starts from an empty registry and record and ends with nothing
// left alive: a leak or a double release of the stand-in shows here.
class MceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(mceTest_liveObjects(-1), 0) << "objects left by an earlier test";
    mceTest_resetRecord();
    mceTest_resetInvalidHandles();
    mceTest_setLoaderFailure(MCE_TEST_LOAD_NORMAL, 0);
    mceFrame_setRasterEnabled(0);
  }
  void TearDown() override {
    EXPECT_EQ(mceTest_liveObjects(-1), 0) << "objects still alive at the end of the test";
    EXPECT_EQ(mceTest_invalidHandles(), 0u) << mceTest_lastInvalidCall();
  }
};

inline McmPose pose(McmVec3 t, McmQuat r = McmQuat{}, McmVec3 s = McmVec3{1.0f, 1.0f, 1.0f}) {
  McmPose p;
  p.translation = t;
  p.rotation = r;
  p.scale = s;
  return p;
}

// A flat quad of two triangles in the x-y plane facing +z, from (x0, y0) to
// (x1, y1) at depth z, following bone (or none), texture corners 0..1 with v
// growing downward.
inline void addQuad(McmModel& m, McmPart& part, float x0, float y0, float x1, float y1, float z,
                    int32_t bone) {
  const uint16_t base = static_cast<uint16_t>(m.vertices.size());
  m.vertices.push_back(McmVertex{McmVec3{x0, y0, z}, 0.0f, 1.0f, bone});
  m.vertices.push_back(McmVertex{McmVec3{x1, y0, z}, 1.0f, 1.0f, bone});
  m.vertices.push_back(McmVertex{McmVec3{x1, y1, z}, 1.0f, 0.0f, bone});
  m.vertices.push_back(McmVertex{McmVec3{x0, y1, z}, 0.0f, 0.0f, bone});
  const uint16_t quad[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                            base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)};
  part.indices.insert(part.indices.end(), quad, quad + 6);
}

// A texture of RGBA colours (r | g << 8 | b << 16 | a << 24), rows from the top.
inline MctTexture rgbaTexture(uint16_t width, uint16_t height, uint16_t storedWidth,
                              uint16_t storedHeight, std::vector<uint32_t> pixels) {
  MctTexture t;
  t.pixelFormat = MCE_PIXEL_RGBA8888;
  t.width = width;
  t.height = height;
  t.storedWidth = storedWidth;
  t.storedHeight = storedHeight;
  t.pixels = std::move(pixels);
  return t;
}

inline void expectMatrix(const tagTransform& t, const float (&expected)[16],
                         float tolerance = 0.0f) {
  for (int i = 0; i < 16; ++i) {
    if (tolerance == 0.0f) {
      EXPECT_EQ(t.m[i], expected[i]) << "element " << i;
    } else {
      EXPECT_NEAR(t.m[i], expected[i], tolerance) << "element " << i;
    }
  }
}

}  // namespace mcetest
