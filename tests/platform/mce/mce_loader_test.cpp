// The loader of the 3D engine stand-in: each format through the engine's own
// in-memory stream, every failure path, the limits and the test knobs.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <fstream>
#include <iterator>
#include "tests/platform/mce/SampleContent.h"
#include "tools/fixtures/MceByteWriter.h"
#include "tools/fixtures/ResourceScramble.h"

namespace {

using namespace mcetest;

class MceLoader : public MceTest {};

// A loaded file gives a table, and the texture is its entry 0. The tests release only the table,
// and the texture must not be used after that.
tagTexture* textureOf(void* table) {
  return mceTextureTable_getTexture(static_cast<tagTextureTable*>(table), 0, nullptr);
}

// Packs a colour the way mceTest_texel returns it, with red in the lowest byte and alpha in the
// highest. For example, rgba(255, 0, 0, 255) is 0xFF0000FF.
uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}

TEST_F(MceLoader, AModelKeepsItsRestPoseAndParts) {
  LoadResult r = load(sampleModelBytes());
  ASSERT_EQ(r.error, MCE_OK);
  EXPECT_FALSE(r.streamError);
  // Rest pose, down the chain: (0, 1, 0), then (0, 2, 0) and (0, 0, 1) on top.
  tagTransform bone;
  ASSERT_EQ(mceTest_boneTransform(r.object, 2, &bone), MCE_OK);
  // The translation is in elements 12 to 14: y is 1 + 2 = 3 and z is 1. The upper part stays the
  // identity because no bone of the sample turns at rest.
  expectMatrix(bone, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 3, 1, 1});

  void* parts[2];
  // The return value is the number of parts found. They come in the order of the file, so parts[1]
  // is the head.
  ASSERT_EQ(mceObject3D_findObject3D_a(r.object, MCE_CLASS_INDEX_BUFFER, MCE_ANY_USER_ID, parts, 2),
            2);
  mceTestAppearanceState head;
  ASSERT_EQ(mceTest_appearanceState(
                mceIndexBuffer_getAppearance(static_cast<tagIndexBuffer*>(parts[1])), &head),
            MCE_OK);
  EXPECT_EQ(head.color[MCE_COLOR_AMBIENT], 0x80102030u);
  EXPECT_EQ(head.color[MCE_COLOR_DIFFUSE], 0x804020FFu);
  EXPECT_EQ(head.properties, 0x458u);
  EXPECT_EQ(head.blendMode, MCE_BLEND_ADD);
  EXPECT_EQ(head.cullingMode, MCE_CULL_NONE);
  // The sample model sets neither this nor the texture blend mode below, so these are the values a
  // part starts with when nothing is said.
  EXPECT_EQ(head.alphaThreshold, 0);
  EXPECT_EQ(head.textureBlendMode[0], MCE_TEXBLEND_MODULATE);
  mceObject3D_unref(r.object);
}

TEST_F(MceLoader, AnActionTableKeepsItsLastFrame) {
  LoadResult r = load(sampleActionBytes());
  ASSERT_EQ(r.error, MCE_OK);
  EXPECT_EQ(mceObject3D_getClassType(r.object), MCE_CLASS_ACTION_TABLE);
  EXPECT_EQ(mceActionTable_getMaxFrame(static_cast<tagActionTable*>(r.object)), 10.0f);
  mceObject3D_unref(r.object);
}

// A texture states the size the engine measures it in apart from its pixels.
TEST_F(MceLoader, ATextureReportsItsStatedSizeAndStoresItsPixels) {
  LoadResult r = load(sampleTextureBytes());
  ASSERT_EQ(r.error, MCE_OK);
  EXPECT_EQ(mceObject3D_getClassType(r.object), MCE_CLASS_TEXTURE_TABLE);
  tagTexture* t = textureOf(r.object);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(mceObject3D_getClassType(t), MCE_CLASS_TEXTURE);
  EXPECT_EQ(mceTest_parent(t), r.object);
  int16_t w = 0, h = 0;
  EXPECT_EQ(mceTexture_getLevelSize(t, 0, &w, &h), MCE_OK);
  // The level size is the stated 4 by 4, while the stored size below is 2 by 2. Code that measures
  // a texture and code that reads its texels therefore work in different units.
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
  // The texture has level 0 only, so asking for level 1 is an argument error.
  EXPECT_EQ(mceTexture_getLevelSize(t, 1, &w, &h), MCE_ERR_ARGUMENT);
  int32_t sw = 0, sh = 0;
  mceTest_storedSize(t, &sw, &sh);
  EXPECT_EQ(sw, 2);
  EXPECT_EQ(sh, 2);
  EXPECT_EQ(mceTexture_getPixelFormat(t), MCE_PIXEL_RGBA8888);
  // The first and the last of the four pixels in the sample, which shows that rows are stored one
  // after another without being flipped.
  EXPECT_EQ(mceTest_texel(t, 0, 0), 0xFF0000FFu);
  EXPECT_EQ(mceTest_texel(t, 1, 1), 0x80FFFFFFu);
  uint8_t palette[MCE_PALETTE_BYTES];
  // An RGBA texture has no palette to hand out, so the call is refused and the buffer is not
  // looked at.
  EXPECT_EQ(mceTexture_getPalette(t, MCE_PIXEL_PALETTE8, palette), MCE_ERR_ARGUMENT);
  mceObject3D_unref(r.object);
}

// Packed formats widen each channel by repeating its top bits.
TEST_F(MceLoader, PackedPixelFormatsWidenToEightBits) {
  struct Case {
    uint16_t format;
    // The source gives eight bits for each channel, and a packed format keeps only the top ones. A
    // format without alpha loads as opaque, so the expected alpha is 255 although the source has
    // 0.
    uint32_t source, expected;
  } cases[] = {
      // 5 bits 11111 -> 255, 6 bits 100000 -> 130, 5 bits 00010 -> 16
      {MCE_PIXEL_RGB565, rgba(0xF8, 0x80, 0x10, 0), rgba(255, 130, 16, 255)},
      // 4 bits 1111 -> 255, 1000 -> 136, 0001 -> 17, 0000 -> 0
      {MCE_PIXEL_RGBA4444, rgba(0xF0, 0x80, 0x10, 0x00), rgba(255, 136, 17, 0)},
      {MCE_PIXEL_RGB888, rgba(1, 2, 3, 0), rgba(1, 2, 3, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format);
    MctTexture t = rgbaTexture(1, 1, 1, 1, {c.source});
    // The texture is built as RGBA and its format is replaced before writing, so the writer packs
    // the pixel in the format of the case.
    t.pixelFormat = c.format;
    LoadResult r = load(writeMct(t));
    ASSERT_EQ(r.error, MCE_OK);
    EXPECT_EQ(mceTexture_getPixelFormat(textureOf(r.object)), c.format);
    EXPECT_EQ(mceTest_texel(textureOf(r.object), 0, 0), c.expected);
    mceObject3D_unref(r.object);
  }
}

// The transparent-colour rule of the engine: read the palette, clear every
// pure green entry, write it back; the texels follow.
TEST_F(MceLoader, APalettedTextureLetsItsPaletteBeReadAndChanged) {
  MctTexture t;
  t.pixelFormat = MCE_PIXEL_PALETTE8;
  // Stated as 2 by 2 but stored as a single row of two texels, so only row 0 can be read below.
  t.width = t.height = t.storedWidth = 2;
  t.storedHeight = 1;
  t.palette = {rgba(0, 255, 0, 255), rgba(10, 20, 30, 255)};
  // These are palette indices, not colours: the texel at x 0 uses entry 1 and the texel at x 1
  // uses entry 0, which is pure green.
  t.pixels = {1, 0};
  LoadResult r = load(writeMct(t));
  ASSERT_EQ(r.error, MCE_OK);
  tagTexture* texture = textureOf(r.object);
  EXPECT_EQ(mceTexture_getPixelFormat(texture), MCE_PIXEL_PALETTE8);
  uint8_t palette[MCE_PALETTE_BYTES];
  ASSERT_EQ(mceTexture_getPalette(texture, MCE_PIXEL_PALETTE8, palette), MCE_OK);
  // The palette is four bytes an entry in the order red, green, blue, alpha. Byte 1 is therefore
  // the green of entry 0 and byte 4 the red of entry 1.
  EXPECT_EQ(palette[1], 255);
  EXPECT_EQ(palette[4], 10);
  EXPECT_EQ(mceTest_texel(texture, 1, 0), rgba(0, 255, 0, 255));
  // Clears the four bytes of entry 0 only, which makes it transparent black. After the write back
  // the texel that uses it reads 0, while the texel on entry 1 keeps its colour.
  std::memset(palette, 0, 4);
  ASSERT_EQ(mceTexture_setPalette(texture, MCE_PIXEL_PALETTE8, palette), MCE_OK);
  EXPECT_EQ(mceTest_texel(texture, 1, 0), 0u);
  EXPECT_EQ(mceTest_texel(texture, 0, 0), rgba(10, 20, 30, 255));
  // The format passed must be the one of the texture, even when the palette itself is good.
  EXPECT_EQ(mceTexture_setPalette(texture, MCE_PIXEL_RGBA8888, palette), MCE_ERR_ARGUMENT);
  mceObject3D_unref(r.object);
}

// Bitmaps: every layout the loader reads, from images whose pixels are known.
TEST_F(MceLoader, BitmapsOfEveryUncompressedLayoutLoad) {
  const uint32_t red = rgba(255, 0, 0, 255), green = rgba(0, 255, 0, 255),
                 blue = rgba(0, 0, 255, 255);
  const uint32_t white = rgba(255, 255, 255, 255);
  struct Case {
    const char* name;
    BmpImage image;
    int32_t format;
    std::vector<uint32_t> texels;  // rows from the top
  };
  // Fills the fields most cases share. In images with a palette the pixels are indices, and in the
  // others they are colours, except where bit fields make them raw words.
  auto image = [](int32_t w, int32_t h, uint16_t bpp, std::vector<uint32_t> pixels) {
    BmpImage b;
    b.width = w;
    b.height = h;
    b.bitsPerPixel = bpp;
    b.pixels = std::move(pixels);
    return b;
  };
  std::vector<Case> cases;
  cases.push_back({"24 bits, bottom-up",
                   image(3, 2, 24, {red, green, blue, white, red, green}),
                   MCE_PIXEL_RGB888,
                   {red, green, blue, white, red, green}});
  {
    // The same colours as a bottom-up image would have, but with the rows stored from the top, so
    // they must not be turned round.
    BmpImage b = image(2, 2, 32, {red, green, blue, white});
    b.topDown = true;
    cases.push_back(
        {"32 bits, top-down, alpha ignored", b, MCE_PIXEL_RGBA8888, {red, green, blue, white}});
  }
  {
    // The indices 2, 0, 1 pick blue, red and green from the three entries given.
    BmpImage b = image(3, 1, 8, {2, 0, 1});
    b.palette = {red, green, blue};  // entries past these stay transparent
    cases.push_back({"8 bits, short palette", b, MCE_PIXEL_PALETTE8, {blue, red, green}});
  }
  {
    // Three pixels of 4 bits fill one byte and half of the next. The unused half and the row
    // padding must be skipped before the second row.
    BmpImage b = image(3, 2, 4, {1, 0, 1, 0, 1, 0});
    b.palette = {white, blue};
    cases.push_back({"4 bits", b, MCE_PIXEL_PALETTE8, {blue, white, blue, white, blue, white}});
  }
  {
    // Nine pixels of one bit need a second byte, which holds only the last one. Index 1 is red, so
    // red appears at both ends with seven greens between.
    BmpImage b = image(9, 1, 1, {1, 0, 0, 0, 0, 0, 0, 0, 1});
    b.palette = {green, red};
    cases.push_back({"1 bit across a byte",
                     b,
                     MCE_PIXEL_PALETTE8,
                     {red, green, green, green, green, green, green, green, red}});
  }
  {
    BmpImage b = image(2, 1, 8, {1, 0});
    // The oldest header, of 12 bytes. Its palette entries have three bytes instead of four, so the
    // entry size depends on the header size.
    b.headerSize = 12;
    b.palette = {green, red};
    cases.push_back({"core header", b, MCE_PIXEL_PALETTE8, {red, green}});
  }
  {
    // 5 bits 11111 -> 255, 10000 -> 132
    cases.push_back({"16 bits 5-5-5",
                     image(1, 1, 16, {rgba(255, 128, 0, 255)}),
                     MCE_PIXEL_RGBA8888,
                     {rgba(255, 132, 0, 255)}});
  }
  {
    BmpImage b = image(1, 1, 16, {0xF81Fu});  // 5-6-5: red and blue full, green 0
    b.bitFields = true;
    // An info header has no mask fields of its own, so with bit fields the three masks stand
    // between it and the pixels. In the word 0xF81F the first and last masks are full and the
    // middle one is empty.
    b.masks[0] = 0xF800, b.masks[1] = 0x07E0, b.masks[2] = 0x001F;
    cases.push_back({"16 bits with masks after an info header",
                     b,
                     MCE_PIXEL_RGBA8888,
                     {rgba(255, 0, 255, 255)}});
  }
  {
    // Here a mask names the alpha, so it counts: 0x80 gives 128 for the first pixel and 0 makes
    // the second transparent. The case with 32 bits and no masks ignores the same byte.
    BmpImage b = image(2, 1, 32, {0x80FF0000u, 0x0000FF00u});  // a r g b in the word
    b.headerSize = 108;
    b.bitFields = true;
    b.masks[0] = 0x00FF0000, b.masks[1] = 0x0000FF00, b.masks[2] = 0x000000FF,
    b.masks[3] = 0xFF000000;
    cases.push_back({"32 bits with alpha, version 4 header",
                     b,
                     MCE_PIXEL_RGBA8888,
                     {rgba(255, 0, 0, 128), rgba(0, 255, 0, 0)}});
  }
  {
    // Without bit fields the masks of a later header are not the layout: the
    // reserved byte, 0 here, is no alpha.
    BmpImage b = image(2, 1, 32, {red, green});
    b.headerSize = 108;
    // These masks put red in the first byte, where a plain 32-bit bitmap has blue. If the loader
    // followed them, the red pixel would come out blue, so the expected colours show that it does
    // not.
    b.masks[0] = 0x000000FF, b.masks[1] = 0x0000FF00, b.masks[2] = 0x00FF0000,
    b.masks[3] = 0xFF000000;
    cases.push_back({"32 bits, version 4 header with masks but no bit fields",
                     b,
                     MCE_PIXEL_RGBA8888,
                     {red, green}});
  }
  {
    BmpImage b = image(1, 1, 24, {blue});
    b.headerSize = 124;
    // Seven extra bytes before the pixels. The loader has to go by the pixel offset in the file
    // header and not start reading right after the info header.
    b.extraGap = 7;
    cases.push_back({"version 5 header, a gap before the pixels", b, MCE_PIXEL_RGB888, {blue}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadResult r = load(writeBmp(c.image));
    ASSERT_EQ(r.error, MCE_OK);
    tagTexture* t = textureOf(r.object);
    int16_t w = 0, h = 0;
    mceTexture_getLevelSize(t, 0, &w, &h);
    // A bitmap has no separate stated size, so the measured size is the size of the image.
    EXPECT_EQ(w, c.image.width);
    EXPECT_EQ(h, c.image.height);
    EXPECT_EQ(mceTexture_getPixelFormat(t), c.format);
    for (int32_t y = 0; y < c.image.height; ++y) {
      for (int32_t x = 0; x < c.image.width; ++x) {
        EXPECT_EQ(mceTest_texel(t, x, y), c.texels[static_cast<size_t>(y * c.image.width + x)])
            << x << "," << y;
      }
    }
    mceObject3D_unref(r.object);
  }
}

// Every prefix of a good file fails the same clean way: no objects, the
// stream's error flag set, nothing left alive.
TEST_F(MceLoader, EveryTruncationFailsCleanly) {
  // A row of three one-byte pixels is padded to four, so the longest prefixes end inside padding.
  // These must fail like the others.
  BmpImage bmp;
  bmp.width = 3;
  bmp.height = 2;
  bmp.bitsPerPixel = 8;
  bmp.palette = {1, 2, 3};
  bmp.pixels = {0, 1, 2, 2, 1, 0};
  MctTexture paletted;
  paletted.pixelFormat = MCE_PIXEL_PALETTE8;
  paletted.width = paletted.height = paletted.storedWidth = paletted.storedHeight = 2;
  paletted.pixels = {0, 1, 2, 3};
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> files = {
      {"model", sampleModelBytes()},     {"action", sampleActionBytes()},
      {"texture", sampleTextureBytes()}, {"paletted", writeMct(paletted)},
      {"bitmap", writeBmp(bmp)},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.first);
    // The whole file is loaded first, so a failure of a prefix can only come from the cut.
    LoadResult whole = load(file.second);
    ASSERT_EQ(whole.error, MCE_OK);
    mceObject3D_unref(whole.object);
    // Runs from the empty file to the file without its last byte.
    for (size_t size = 0; size < file.second.size(); ++size) {
      std::vector<uint8_t> prefix(file.second.begin(),
                                  file.second.begin() + static_cast<std::ptrdiff_t>(size));
      LoadResult r = load(prefix);
      ASSERT_EQ(r.object, nullptr) << "prefix of " << size;
      EXPECT_EQ(r.count, 0);
      // Even a prefix too short to show its format counts as truncated. The five-byte text file of
      // the next test is long enough to be recognised as unknown and gets MCE_ERR_FORMAT instead.
      EXPECT_EQ(r.error, MCE_ERR_TRUNCATED) << "prefix of " << size;
      EXPECT_TRUE(r.streamError) << "prefix of " << size;
      // Checked after each prefix, so that an object left over from a half-finished load is blamed
      // on the right size.
      ASSERT_EQ(mceTest_liveObjects(-1), 0) << "prefix of " << size;
    }
  }
}

// Damaged files of every kind, each with the reason the loader gives.
TEST_F(MceLoader, MalformedFilesAreRefusedWithTheirReason) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t error;
  };
  // This builder and the three after it start from a file that loads and make one change, so the
  // expected error has a single cause. The writers store the bad value as it is and leave the
  // checking to the loader.
  auto model = [](const std::function<void(McmModel&)>& change) {
    McmModel m = sampleModel();
    change(m);
    return writeMcm(m);
  };
  auto action = [](const std::function<void(McaAction&)>& change) {
    McaAction a = sampleAction();
    change(a);
    return writeMca(a);
  };
  auto texture = [](const std::function<void(MctTexture&)>& change) {
    MctTexture t = sampleTexture();
    change(t);
    return writeMct(t);
  };
  auto bitmap = [](const std::function<void(BmpImage&)>& change) {
    BmpImage b;
    b.width = 1;
    b.height = 1;
    b.pixels = {0};
    change(b);
    return writeBmp(b);
  };
  // Overwrites bytes at an offset in a copy and keeps the length. It is for fields set by the
  // writers themselves, and the replacement must fit inside the file.
  auto patched = [](std::vector<uint8_t> bytes, size_t at, std::vector<uint8_t> with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
  };
  // Models and actions have a two-byte version at offset 4, and models have flags at 6. In bitmaps
  // offset 10 is the start of the pixels, 14 the header size, 18 the width, 26 the planes and 30
  // the compression. The sample model has bones 0 to 2 and vertices 0 to 7, so bone 3 and index 8
  // are the first values out of range.
  const std::vector<Case> cases = {
      {"unknown magic", {'M', 'C', 'Q', 'Z', 1, 0, 0, 0}, MCE_ERR_FORMAT},
      {"text file", {'h', 'e', 'l', 'l', 'o'}, MCE_ERR_FORMAT},
      {"model of version 2", patched(sampleModelBytes(), 4, {2, 0}), MCE_ERR_UNSUPPORTED},
      {"model with flags", patched(sampleModelBytes(), 6, {1, 0}), MCE_ERR_UNSUPPORTED},
      {"bone whose parent comes later", model([](McmModel& m) { m.bones[1].parent = 2; }),
       MCE_ERR_FORMAT},
      {"bone that is its own parent", model([](McmModel& m) { m.bones[0].parent = 0; }),
       MCE_ERR_FORMAT},
      {"bone with a zero rotation", model([](McmModel& m) {
         // A quaternion of length zero cannot be normalised, so it describes no rotation.
         m.bones[0].rest.rotation = McmQuat{0, 0, 0, 0};
       }),
       MCE_ERR_FORMAT},
      {"bone at NaN", model([nan](McmModel& m) { m.bones[0].rest.translation.x = nan; }),
       MCE_ERR_FORMAT},
      {"vertex on a missing bone", model([](McmModel& m) { m.vertices[0].bone = 3; }),
       MCE_ERR_FORMAT},
      {"vertex at infinity",
       model([](McmModel& m) { m.vertices[0].u = std::numeric_limits<float>::infinity(); }),
       MCE_ERR_FORMAT},
      {"index past the vertices", model([](McmModel& m) { m.parts[0].indices[2] = 8; }),
       MCE_ERR_FORMAT},
      {"unknown blend mode", model([](McmModel& m) { m.parts[0].blendMode = 9; }), MCE_ERR_FORMAT},
      {"unknown culling mode", model([](McmModel& m) { m.parts[0].cullingMode = -1; }),
       MCE_ERR_FORMAT},
      {"texture index below -1", model([](McmModel& m) { m.parts[0].textureIndex = -2; }),
       MCE_ERR_FORMAT},
      {"node of a class that is no node", model([](McmModel& m) { m.nodes[0].classType = 5; }),
       MCE_ERR_FORMAT},
      {"node on a missing bone", model([](McmModel& m) { m.nodes[0].bone = 3; }), MCE_ERR_FORMAT},
      {"action of version 0", patched(sampleActionBytes(), 4, {0, 0}), MCE_ERR_UNSUPPORTED},
      {"negative last frame", action([](McaAction& a) { a.maxFrame = -1; }), MCE_ERR_FORMAT},
      {"keys out of order", action([](McaAction& a) { a.tracks[0].keys[1].frame = 0; }),
       MCE_ERR_FORMAT},
      {"track without keys", action([](McaAction& a) { a.tracks[0].keys.clear(); }),
       MCE_ERR_FORMAT},
      {"two tracks for one bone", action([](McaAction& a) { a.tracks.push_back(a.tracks[0]); }),
       MCE_ERR_FORMAT},
      {"track of a negative bone", action([](McaAction& a) { a.tracks[0].bone = -1; }),
       MCE_ERR_FORMAT},
      {"unknown pixel format", texture([](MctTexture& t) { t.pixelFormat = 9; }),
       MCE_ERR_UNSUPPORTED},
      {"texture with no stored pixels", texture([](MctTexture& t) { t.storedWidth = 0; }),
       MCE_ERR_FORMAT},
      {"texture stated zero wide", texture([](MctTexture& t) { t.width = 0; }), MCE_ERR_FORMAT},
      {"texture stated wider than 32767", texture([](MctTexture& t) { t.width = 40000; }),
       MCE_ERR_FORMAT},
      {"run-length bitmap", patched(bitmap([](BmpImage&) {}), 30, {1}), MCE_ERR_UNSUPPORTED},
      {"bitmap of 2 bits", bitmap([](BmpImage& b) { b.bitsPerPixel = 2; }), MCE_ERR_UNSUPPORTED},
      {"bitmap of two planes", patched(bitmap([](BmpImage&) {}), 26, {2}), MCE_ERR_FORMAT},
      {"bitmap with an unknown header", patched(bitmap([](BmpImage&) {}), 14, {41}),
       MCE_ERR_UNSUPPORTED},
      {"bitmap whose pixels start in its header", patched(bitmap([](BmpImage&) {}), 10, {20}),
       MCE_ERR_FORMAT},
      {"bitmap of width 0", patched(bitmap([](BmpImage&) {}), 18, {0}), MCE_ERR_FORMAT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadResult r = load(c.bytes);
    EXPECT_EQ(r.object, nullptr);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(mceTest_lastLoadError(), c.error);
    // A file may be refused after its first bones or parts were built, so nothing of them may stay
    // alive.
    ASSERT_EQ(mceTest_liveObjects(-1), 0);
  }
}

TEST_F(MceLoader, LimitsAndFormatsFollowTheParameters) {
  tagLoaderParam param;
  mceLoader_initializeLoaderParam(&param);
  EXPECT_EQ(param.formats, static_cast<uint32_t>(MCE_FORMAT_ALL));
  EXPECT_EQ(param.maxTextureSide, 4096);

  // Each limit is below what the sample needs: it has 3 bones, 8 vertices, 2 parts, 4 nodes, 2
  // keys and a stored texture side of 2. The last case sets three limits to exactly the sample's
  // counts and loads, so a limit is the highest number allowed. A format that is switched off
  // counts as unsupported, not as over a limit.
  struct Case {
    const char* name;
    std::function<void(tagLoaderParam&)> change;
    std::vector<uint8_t> bytes;
    int32_t error;
  } cases[] = {
      {"bones", [](tagLoaderParam& p) { p.maxBones = 2; }, sampleModelBytes(), MCE_ERR_LIMIT},
      {"vertices", [](tagLoaderParam& p) { p.maxVertices = 7; }, sampleModelBytes(), MCE_ERR_LIMIT},
      {"parts", [](tagLoaderParam& p) { p.maxIndexBuffers = 1; }, sampleModelBytes(),
       MCE_ERR_LIMIT},
      {"triangles", [](tagLoaderParam& p) { p.maxTriangles = 1; }, sampleModelBytes(),
       MCE_ERR_LIMIT},
      {"nodes", [](tagLoaderParam& p) { p.maxNodes = 3; }, sampleModelBytes(), MCE_ERR_LIMIT},
      {"keys", [](tagLoaderParam& p) { p.maxKeys = 1; }, sampleActionBytes(), MCE_ERR_LIMIT},
      {"track bone", [](tagLoaderParam& p) { p.maxBones = 0; }, sampleActionBytes(), MCE_ERR_LIMIT},
      {"texture side", [](tagLoaderParam& p) { p.maxTextureSide = 1; }, sampleTextureBytes(),
       MCE_ERR_LIMIT},
      {"no figures", [](tagLoaderParam& p) { p.formats &= ~MCE_FORMAT_FIGURE; }, sampleModelBytes(),
       MCE_ERR_UNSUPPORTED},
      {"no bitmaps", [](tagLoaderParam& p) { p.formats = MCE_FORMAT_TEXTURE; }, writeBmp([] {
         BmpImage b;
         b.width = b.height = 1;
         b.pixels = {0};
         return b;
       }()),
       MCE_ERR_UNSUPPORTED},
      {"just enough", [](tagLoaderParam& p) { p.maxBones = 3, p.maxVertices = 8, p.maxNodes = 4; },
       sampleModelBytes(), MCE_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh defaults for every case, so that a change made for one does not reach the next.
    tagLoaderParam p;
    mceLoader_initializeLoaderParam(&p);
    c.change(p);
    LoadResult r = load(c.bytes, &p);
    EXPECT_EQ(r.error, c.error);
    // Only the case with just enough room is expected to give an object.
    if (r.object != nullptr) mceObject3D_unref(r.object);
  }
}

// Resource files are stored scrambled and reach the loader unscrambled.
TEST_F(MceLoader, AResourceFileLoadsOnceUnscrambled) {
  const std::string path = testing::TempDir() + "mce_loader_test.mca";
  ASSERT_TRUE(writeResourceFile(path, sampleActionBytes()));
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses keep this from being read as the declaration of a function.
  std::vector<uint8_t> stored((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
  // The bytes are in memory by now, so the file goes before a later assertion can end the test and
  // leave it behind.
  std::remove(path.c_str());
  // Scrambling changes bytes in place and keeps the length.
  ASSERT_EQ(stored.size(), sampleActionBytes().size());
  // Byte 1 of the plain file is the C of its magic. Stored, 0x43 becomes 0x42, so the loader no
  // longer knows the format and refuses the file on the next line.
  EXPECT_EQ(stored[1], 'C' ^ 1);
  EXPECT_EQ(load(stored).error, MCE_ERR_FORMAT);
  // The same function scrambles and unscrambles, since applying it a second time brings the plain
  // bytes back.
  scrambleResource(stored);
  LoadResult r = load(stored);
  EXPECT_EQ(r.error, MCE_OK);
  mceObject3D_unref(r.object);
}

TEST_F(MceLoader, BadStreamsAndTrailingBytes) {
  // The count starts at 5, so the 0 found below was written by the loader even though it had no
  // stream to read.
  int32_t count = 5, error = 0;
  EXPECT_EQ(mceLoader_load_p(nullptr, &count, nullptr, &error), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(error, MCE_ERR_ARGUMENT);
  // A record without an operation table cannot be read at all. That is an error of the caller, so
  // the reason is the argument and not the format.
  mceIstream noOps{nullptr, nullptr, nullptr, 0};
  EXPECT_EQ(mceLoader_load_p(&noOps, &count, nullptr, &error), nullptr);
  EXPECT_EQ(error, MCE_ERR_ARGUMENT);

  // Bytes after a complete file are left unread.
  std::vector<uint8_t> bytes = sampleActionBytes();
  bytes.insert(bytes.end(), {1, 2, 3});
  LoadResult r = load(bytes);
  EXPECT_EQ(r.error, MCE_OK);
  mceObject3D_unref(r.object);
}

// The loader goes through the operation table alone: this stream keeps its
// bytes out of sight and its pointers null, and counts the calls.
struct SpyStream {
  mceIstream stream;  // first, so an operation can find the rest
  // Borrowed from the test, so the vector must stay alive and unchanged while the stream is in
  // use.
  const std::vector<uint8_t>* bytes;
  // The position is kept here because the stream's own pointers are null. It moves only after
  // spyNeed has agreed, so it never passes the end.
  size_t at;
  int calls;
};

// The cast works because the stream is the first member and so has the same address as the whole.
// It must only be given a stream that sits inside a SpyStream.
SpyStream* spy(mceIstream* s) { return reinterpret_cast<SpyStream*>(s); }

bool spyNeed(mceIstream* s, size_t n) {
  // The call is counted before the check, so reads that fail are counted too.
  ++spy(s)->calls;
  // The position is never beyond the size, so the unsigned subtraction cannot wrap. The error flag
  // stays set once raised, and later reads fail even if enough bytes are left.
  if (s->error != 0 || spy(s)->bytes->size() - spy(s)->at < n) {
    s->error = 1;
    return false;
  }
  return true;
}

// Puts n bytes together with the lowest first and moves on: the bytes 1 and 2 give 0x0201, or 513.
// It does not check the range, so spyNeed must have passed for the same n, and n is at most 4.
uint32_t spyTake(mceIstream* s, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i)
    v |= static_cast<uint32_t>((*spy(s)->bytes)[spy(s)->at + i]) << (8 * i);
  spy(s)->at += n;
  return v;
}

const mceIstreamOps kSpyOps = {
    [](mceIstream* s) -> int8_t { return spyNeed(s, 1) ? static_cast<int8_t>(spyTake(s, 1)) : 0; },
    [](mceIstream* s) -> int16_t {
      return spyNeed(s, 2) ? static_cast<int16_t>(spyTake(s, 2)) : 0;
    },
    [](mceIstream* s) -> int32_t {
      return spyNeed(s, 4) ? static_cast<int32_t>(spyTake(s, 4)) : 0;
    },
    [](mceIstream* s, void* dst, int32_t n) -> int32_t {
      // A negative count is turned away before the cast, which would make a huge size of it.
      if (n < 0 || !spyNeed(s, static_cast<size_t>(n))) return 0;
      std::memcpy(dst, spy(s)->bytes->data() + spy(s)->at, static_cast<size_t>(n));
      spy(s)->at += static_cast<size_t>(n);
      return n;
    },
    [](mceIstream* s, int32_t n) -> int32_t {
      if (n < 0 || !spyNeed(s, static_cast<size_t>(n))) return 0;
      spy(s)->at += static_cast<size_t>(n);
      return n;
    },
    [](mceIstream* s) -> uint8_t { return s->error; },
    [](mceIstream* s) -> int32_t {
      return spyNeed(s, 4) ? static_cast<int32_t>(spyTake(s, 4)) : 0;
    },
    [](mceIstream* s) -> char* {
      std::string text;
      // Running out of bytes ends the text just as a terminator does, but leaves the error flag
      // set.
      while (spyNeed(s, 1)) {
        char c = static_cast<char>(spyTake(s, 1));
        if (c == 0) break;
        text += c;
      }
      // One byte more than the text, already zero, serves as the terminator. The memory comes from
      // calloc, so the result is released with free.
      char* out = static_cast<char*>(std::calloc(text.size() + 1, 1));
      std::memcpy(out, text.data(), text.size());
      return out;
    },
};

TEST_F(MceLoader, ReadsOnlyThroughTheOperationTable) {
  const std::vector<std::vector<uint8_t>> files = {sampleModelBytes(), sampleActionBytes(),
                                                   sampleTextureBytes()};
  for (const std::vector<uint8_t>& file : files) {
    // Both data pointers of the stream are null, so a loader that read the bytes directly instead
    // of calling the table would find nothing there.
    SpyStream s{{&kSpyOps, nullptr, nullptr, 0}, &file, 0, 0};
    int32_t count = 0, error = -1;
    void** objects = mceLoader_load_p(&s.stream, &count, nullptr, &error);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(error, MCE_OK);
    // Shows that the loader did go through the operations, since only they count calls.
    EXPECT_GT(s.calls, 0);
    mceObject3D_unref(objects[0]);
    hiFree(objects);
  }
}

// The knobs let the engine's own tests see every failure of a load.
TEST_F(MceLoader, KnobsPlayAFailureForAGivenNumberOfLoads) {
  const std::vector<uint8_t> bytes = sampleTextureBytes();
  // The counter is not reset here, so the total at the end is taken as a difference.
  const int32_t callsBefore = mceTest_loadCalls();

  // The next two loads return no array and a format error although the file is good. The number
  // counts loads, and each failure uses up one.
  mceTest_setLoaderFailure(MCE_TEST_LOAD_NO_ARRAY, 2);
  for (int i = 0; i < 2; ++i) {
    LoadResult r = load(bytes);
    EXPECT_EQ(r.object, nullptr);
    EXPECT_EQ(r.error, MCE_ERR_FORMAT);
  }
  LoadResult normal = load(bytes);  // used up: normal again
  EXPECT_EQ(normal.error, MCE_OK);
  mceObject3D_unref(normal.object);

  mceTest_setLoaderFailure(MCE_TEST_LOAD_ERROR_WITH_ARRAY, 1);
  // The loader is called directly from here on, because the checks need the returned array itself.
  mceIstream stream;
  openStream(&stream, bytes);
  int32_t count = 0, error = 0;
  void** objects = mceLoader_load_p(&stream, &count, nullptr, &error);
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(error, MCE_ERR_FORMAT);
  // An error does not mean that there is nothing to release: this failure still hands over a real
  // object and its array.
  mceObject3D_unref(objects[0]);
  hiFree(objects);

  mceTest_setLoaderFailure(MCE_TEST_LOAD_FIRST_NONE, 1);
  // The stream is opened again because the load before has read from it.
  openStream(&stream, bytes);
  objects = mceLoader_load_p(&stream, &count, nullptr, &error);
  ASSERT_NE(objects, nullptr);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(error, MCE_OK);
  // An empty entry comes before the real object and the error is MCE_OK, so a caller has to test
  // the entry itself and not only the error and the count.
  EXPECT_EQ(objects[0], nullptr);
  EXPECT_EQ(mceObject3D_getClassType(objects[1]), MCE_CLASS_TEXTURE_TABLE);
  mceObject3D_unref(objects[1]);
  hiFree(objects);

  // Two without an array, one normal, one with an error and one with an empty first entry make
  // five. Loads that were made to fail count as well.
  EXPECT_EQ(mceTest_loadCalls() - callsBefore, 5);
}

}  // namespace
