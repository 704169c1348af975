// The loader through the engine's own in-memory stream, as the engine's
// resource loader hands every file over.
#include "engine/files/MemIstream.h"
#include "tests/platform/mce/SampleContent.h"

namespace {

using namespace mcetest;

class MceEngineStream : public MceTest {};

TEST_F(MceEngineStream, EveryFormatLoadsThroughTheEngineStream) {
  // A bitmap of one row and two pixels is enough, since the loader tests cover the layouts.
  BmpImage bmp;
  bmp.width = 2;
  bmp.height = 1;
  bmp.pixels = {0xFF0000FFu, 0xFF00FF00u};
  const std::vector<std::vector<uint8_t>> files = {sampleModelBytes(), sampleActionBytes(),
                                                   sampleTextureBytes(), writeBmp(bmp)};
  // Runs in step with files. The last two are the same class because a bitmap also loads as a
  // texture table.
  const int32_t classes[] = {MCE_CLASS_FIGURE, MCE_CLASS_ACTION_TABLE, MCE_CLASS_TEXTURE_TABLE,
                             MCE_CLASS_TEXTURE_TABLE};
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    mceIstream stream;
    MemIstream_initialize(&stream, files[i].data(), static_cast<int32_t>(files[i].size()));
    // The error starts at -1, so finding MCE_OK proves that the loader wrote it.
    int32_t count = 0, error = -1;
    void** objects = mceLoader_load_p(&stream, &count, nullptr, &error);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(error, MCE_OK);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(mceObject3D_getClassType(objects[0]), classes[i]);
    EXPECT_EQ(stream.error, 0);
    mceObject3D_unref(objects[0]);
    // The array is separate from the objects in it, so it is freed on its own after its object is
    // released.
    hiFree(objects);
  }
}

TEST_F(MceEngineStream, AShortFileSetsTheEngineStreamsErrorFlag) {
  std::vector<uint8_t> bytes = sampleModelBytes();
  // Only the last byte is missing, so the loader gets through nearly the whole model before it
  // fails.
  bytes.resize(bytes.size() - 1);
  mceIstream stream;
  MemIstream_initialize(&stream, bytes.data(), static_cast<int32_t>(bytes.size()));
  // Both start with values a failed load must not leave, so the checks show that the loader
  // overwrites them.
  int32_t count = 7, error = MCE_OK;
  EXPECT_EQ(mceLoader_load_p(&stream, &count, nullptr, &error), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(error, MCE_ERR_TRUNCATED);
  EXPECT_NE(stream.error, 0);
}

}  // namespace
