// The library's create and query calls write a result word through the
// address they are given. The stand-in tolerates a missing address; the
// device's library need not, so every such call from the engine must hand it
// one. This program stands between the engine and the library for those
// calls (the engine's archive binds to these definitions, which pass each
// call on to the library) and counts the calls that came without an address.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/IGraphicsBitmap.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/PointSprites.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

int g_callsWithoutResultWord = 0;
int g_callsSeen = 0;

template <class Function>
Function libraryFunction(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void note(const int32_t* out) {
  ++g_callsSeen;
  if (out == nullptr) ++g_callsWithoutResultWord;
}

}  // namespace

// Each passes the call on unchanged.
#define SK_PASS_ON(result, name, params, args)                   \
  extern "C" result name params {                                \
    static auto real = libraryFunction<result(*) params>(#name); \
    note(out);                                                   \
    return real args;                                            \
  }

SK_PASS_ON(tagGraphics3D*, mceGraphics3D_create, (int32_t * out), (out))
SK_PASS_ON(tagAppearance*, mceAppearance_create, (int32_t * out), (out))
SK_PASS_ON(uint32_t, mceAppearance_getColor, (tagAppearance * a, int32_t which, int32_t* out),
           (a, which, out))
SK_PASS_ON(tagCamera*, mceCamera_create, (int32_t * out), (out))
SK_PASS_ON(tagLight*, mceLight_create, (int32_t type, int32_t* out), (type, out))
SK_PASS_ON(tagTexture*, mceTexture_create,
           (int32_t kind, int32_t format, int32_t width, int32_t height, int32_t flags,
            int32_t* out),
           (kind, format, width, height, flags, out))
SK_PASS_ON(tagTexture*, mceTextureTable_getTexture,
           (tagTextureTable * t, int32_t index, int32_t* out), (t, index, out))
SK_PASS_ON(tagNodeDeformerNode*, mceNodeDeformer_getNode,
           (tagNodeDeformer * d, int32_t index, int32_t* out), (d, index, out))
SK_PASS_ON(tagIndexBuffer*, mceIndexBuffer_create_e, (int32_t size, int32_t capacity, int32_t* out),
           (size, capacity, out))
SK_PASS_ON(tagVertexBuffer*, mceVertexBuffer_create, (int32_t format, int32_t count, int32_t* out),
           (format, count, out))

#undef SK_PASS_ON

namespace {

class OneWhitePixel : public IGraphicsBitmap {
 public:
  int getWidth() override { return 1; }
  int getHeight() override { return 1; }
  const void* getPixels() override { return m_pixel; }
  void setColor(int, int, int, int) override {}
  void drawString(String, int, int, int*, int*) override {}

 private:
  unsigned char m_pixel[4] = {255, 255, 255, 255};
};

class ResultWords : public gfxtest::GraphicsTest {};

TEST_F(ResultWords, EveryCreateAndQueryCallGetsTheAddressOfAResultWord) {
  startDisplay(480, 320, 480, 320, 0);
  writeResource("skarnh/f.mcm", writeMcm(gfxtest::sampleModel(2)));
  writeResource("skarnh/t.mct", writeMct(gfxtest::plainTexture(4, 4, 0xFFFFFFFFu)));
  g_callsSeen = 0;
  g_callsWithoutResultWord = 0;
  {
    GraphicsMC graphics;  // the context, a camera and an appearance
    graphics.initFigures(1);
    graphics.initTextures(1);
    ASSERT_EQ(graphics.readFigure(0, "skarnh/f", files()), 0);   // nodes, appearances
    ASSERT_EQ(graphics.readTexture(0, "skarnh/t", files()), 0);  // texture 0 of the table
    graphics.getFigure(0)->setMaterialColor(1, 2, 3);            // colours read back
    graphics.getFigure(0)->getAppearance(0)->setAlpha(0.5f);
    OneWhitePixel pixel;
    delete MCTextureTable::createInstance(&pixel);
    delete Light::createInstance(Light::eLightTypeDirection);
    delete new PointSprites(2);  // its index and vertex buffers
  }
  EXPECT_GE(g_callsSeen, 10);
  EXPECT_EQ(g_callsWithoutResultWord, 0);
}

}  // namespace
