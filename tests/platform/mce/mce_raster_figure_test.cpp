// Figures as the stand-in's rasteriser draws them: posed meshes, flat shaded
// by the bound lights, culled, depth tested and textured, and the skeleton of
// a model without a mesh; pixel by pixel on small frames.
//
// Unless a test says otherwise the camera is parallel, 8 x 8 world units over
// an 8 x 8 frame, at (0, 0, 10) looking down -z: a point (x, y) lands on
// frame position (x + 4, 4 - y), so pixel (px, py) has its centre at world
// (px - 3.5, 3.5 - py).
#include "tests/platform/mce/RasterFixture.h"

namespace {

using namespace mcetest;

const uint32_t kBlack = rgba(0, 0, 0, 255), kRed = rgba(255, 0, 0, 255),
               kGreen = rgba(0, 255, 0, 255);
const uint32_t kBlue = rgba(0, 0, 255, 255), kWhite = 0xFFFFFFFFu;
constexpr uint32_t kUnlit = MCE_PROP_DEFAULT | MCE_PROP_UNLIT;

class MceRasterFigure : public RasterTest {
 protected:
  void parallelCamera(int32_t size) {
    tagCamera* camera = own(mceCamera_create(nullptr));
    mceCamera_setParallel(camera, size, size, 1.0f, 100.0f);
    tagVector3D eye{0, 0, 10}, direction{0, 0, -1}, up{0, 1, 0};
    mceGraphics3D_setCamera_at(context_, camera, &eye, &direction, &up);
  }
  tagFigure* model(const McmModel& m) {
    LoadResult r = load(writeMcm(m));
    EXPECT_EQ(r.error, MCE_OK);
    return own(static_cast<tagFigure*>(r.object));
  }
  void draw(tagFigure* figure, const tagTransform* transform = nullptr) {
    ASSERT_EQ(mceGraphics3D_drawFigure(context_, figure, transform, 0), MCE_OK);
  }
  // One bone at the origin carrying one part.
  static McmModel oneBone(McmPart part) {
    McmModel m;
    m.bones.push_back(McmBone{0, -1, pose({})});
    m.parts.push_back(part);
    return m;
  }
  static McmPart part(uint32_t diffuse, uint32_t properties = kUnlit) {
    McmPart p;
    p.diffuse = diffuse;
    p.properties = properties;
    return p;
  }
};

// Ambient white at 0.25 and a directional white light at 0.5 shining along
// the quad's normal: each channel is 0.25 x ambient material + 0.5 x diffuse
// material: red 63.75 + 100, green 63.75 + 50, blue 63.75 + 0, rounded.
TEST_F(MceRasterFigure, AMeshIsFlatShadedByTheBoundLights) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  tagLight* ambient = own(mceLight_create(MCE_LIGHT_AMBIENT, nullptr));
  mceLight_setIntensity(ambient, 0.25f);
  tagLight* sun = own(mceLight_create(MCE_LIGHT_DIRECTIONAL, nullptr));
  mceLight_setIntensity(sun, 0.5f);
  mceGraphics3D_setLight(context_, 0, ambient, nullptr);
  mceGraphics3D_setLight(context_, 1, sun, nullptr);  // towards +z
  McmPart p = part(rgba(200, 100, 0, 255), MCE_PROP_DEFAULT);
  McmModel m = oneBone(p);
  addQuad(m, m.parts[0], -2, -1, 1, 2, 0, 0);
  tagFigure* figure = model(m);
  draw(figure);
  expect(2, 2, 5, 5, rgba(164, 114, 64, 255));
  // The object transform moves it by (2, -1).
  tagTransform move;
  mceTransform_setTranslate(&move, 2, -1, 0);
  mceGraphics3D_clear(context_, MCE_CLEAR_COLOR | MCE_CLEAR_DEPTH, kBlack);
  expect(0, 0, 8, 8, kBlack);
  draw(figure, &move);
  expect(4, 3, 7, 6, rgba(164, 114, 64, 255));
  checkFrame();
}

// A light turned away leaves the ambient part only; a model drawn with no
// light at all shows its diffuse colour.
TEST_F(MceRasterFigure, LightsTurnedAwayOrAbsent) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  McmModel m = oneBone(part(rgba(200, 100, 0, 255), MCE_PROP_DEFAULT));
  addQuad(m, m.parts[0], -4, 0, 0, 4, 0, 0);
  tagFigure* figure = model(m);
  draw(figure);  // no lights bound
  expect(0, 0, 4, 4, rgba(200, 100, 0, 255));
  tagLight* ambient = own(mceLight_create(MCE_LIGHT_AMBIENT, nullptr));
  mceLight_setColor(ambient, rgba(255, 0, 255, 255));
  mceLight_setIntensity(ambient, 0.5f);
  tagLight* sun = own(mceLight_create(MCE_LIGHT_DIRECTIONAL, nullptr));
  tagTransform away;  // a half turn about y: from -z, behind the quad
  tagVector3D y{0, 1, 0};
  mceTransform_setRotate(&away, &y, 0.5f);
  mceGraphics3D_setLight(context_, 0, ambient, nullptr);
  mceGraphics3D_setLight(context_, 2, sun, &away);
  tagTransform move;
  mceTransform_setTranslate(&move, 4, -4, 0);
  draw(figure, &move);
  expect(4, 4, 8, 8, rgba(128, 0, 128, 255));  // 255 x 0.5 = 127.5 in red and blue
  checkFrame();
}

// An action turning bone 0 a quarter about z stands the 4 x 2 strip upright.
TEST_F(MceRasterFigure, TheMeshFollowsThePosedBones) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  McmModel m = oneBone(part(kRed));
  addQuad(m, m.parts[0], -3, -1, 1, 1, 0, 0);
  tagFigure* figure = model(m);
  McaAction a;
  a.maxFrame = 1.0f;
  a.tracks.push_back(
      McaTrack{0, {McaKey{0.0f, pose({})}, McaKey{1.0f, pose({}, mcmRotation(0, 0, 1, 0.25f))}}});
  tagActionTable* action = own(static_cast<tagActionTable*>(load(writeMca(a)).object));
  mceFigure_bindAction(figure, action);
  draw(figure);
  expect(1, 3, 5, 5, kRed);
  checkFrame();
  // Turned, (x, y) becomes (-y, x): x from -1 to 1, y from -3 to 1.
  mceGraphics3D_clear(context_, MCE_CLEAR_COLOR | MCE_CLEAR_DEPTH, kBlack);
  expect(0, 0, 8, 8, kBlack);
  mceFigure_setFrame(figure, 1.0f);
  draw(figure);
  expect(3, 3, 5, 7, kRed);
  checkFrame();
}

// A quad wound the other way faces -z: culled by default, shown when culling
// is off (lit by the ambient light alone: 255 x 0.25 = 63.75), and a
// front-facing one vanishes when front faces are culled.
TEST_F(MceRasterFigure, BackFacesAreCulledAsTheAppearanceSays) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  tagLight* ambient = own(mceLight_create(MCE_LIGHT_AMBIENT, nullptr));
  mceLight_setIntensity(ambient, 0.25f);
  tagLight* sun = own(mceLight_create(MCE_LIGHT_DIRECTIONAL, nullptr));
  mceGraphics3D_setLight(context_, 0, ambient, nullptr);
  mceGraphics3D_setLight(context_, 1, sun, nullptr);
  McmModel m = oneBone(part(kWhite, MCE_PROP_DEFAULT));
  addQuad(m, m.parts[0], -4, 0, 0, 4, 0, 0);
  std::swap(m.parts[0].indices[1], m.parts[0].indices[2]);
  std::swap(m.parts[0].indices[4], m.parts[0].indices[5]);
  McmPart front = part(kWhite, MCE_PROP_DEFAULT);
  front.cullingMode = MCE_CULL_FRONT;
  m.parts.push_back(front);
  addQuad(m, m.parts[1], 0, 0, 4, 4, 0, 0);
  tagFigure* figure = model(m);
  draw(figure);
  checkFrame();  // both culled

  void* parts[2];
  mceObject3D_findObject3D_a(figure, MCE_CLASS_INDEX_BUFFER, -1, parts, 2);
  mceAppearance_setCullingMode(mceIndexBuffer_getAppearance(static_cast<tagIndexBuffer*>(parts[0])),
                               MCE_CULL_NONE);
  mceAppearance_setCullingMode(mceIndexBuffer_getAppearance(static_cast<tagIndexBuffer*>(parts[1])),
                               MCE_CULL_BACK);
  draw(figure);
  expect(0, 0, 4, 4, rgba(64, 64, 64, 255));
  expect(4, 0, 8, 4, rgba(255, 255, 255, 255));  // 0.25 + 1.0, held at 255
  checkFrame();
}

// The nearer part wins wherever it is drawn, first or last, unless it leaves
// the depth buffer alone.
TEST_F(MceRasterFigure, DepthDecidesWhatIsInFront) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  McmModel m;
  m.bones.push_back(McmBone{0, -1, pose({})});
  m.parts = {part(kRed), part(kGreen)};
  addQuad(m, m.parts[0], -4, -4, 1, 1, 1, 0);   // near: z = 1
  addQuad(m, m.parts[1], -1, -1, 4, 4, -1, 0);  // far: z = -1
  tagFigure* figure = model(m);
  draw(figure);
  // Near: x and y from -4 to 1, columns 0 to 4, rows 3 to 7. Far: x and y
  // from -1 to 4, columns 3 to 7, rows 0 to 4. The near one was drawn first.
  expect(3, 0, 8, 5, kGreen);
  expect(0, 3, 5, 8, kRed);
  // Written depth: view distance 9 between near 1 and far 100 is 8 / 99.
  EXPECT_NEAR(mceFrame_depth(context_, 0, 7), 8.0f / 99.0f, 1e-6f);
  EXPECT_EQ(mceFrame_depth(context_, 0, 0), 1.0f);
  checkFrame();
}

// The top-left rule, by hand: a square from (0.5, 0.5) to (6.5, 6.5) on the
// frame, cut along its diagonal into a red and a green half, both at half
// alpha and not depth tested, so a pixel drawn twice would show. Edges through
// pixel centres: top and left ones are in, right and bottom ones out, and the
// diagonal goes to the half it is the left edge of (the green one). Every
// pixel of columns and rows 0 to 5 is blended once: (255 x 128 + 127) / 255 = 128.
TEST_F(MceRasterFigure, EdgesThroughPixelCentresGoToExactlyOneTriangle) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  const uint32_t untested = MCE_PROP_VISIBLE | MCE_PROP_UNLIT;
  McmModel m;
  m.parts = {part(rgba(255, 0, 0, 128), untested), part(rgba(0, 255, 0, 128), untested)};
  // Frame position (sx, sy) is world (sx - 4, 4 - sy).
  m.vertices = {McmVertex{McmVec3{-3.5f, 3.5f, 0.0f}, 0.0f, 0.0f, -1},
                McmVertex{McmVec3{2.5f, 3.5f, 0.0f}, 0.0f, 0.0f, -1},
                McmVertex{McmVec3{-3.5f, -2.5f, 0.0f}, 0.0f, 0.0f, -1},
                McmVertex{McmVec3{2.5f, -2.5f, 0.0f}, 0.0f, 0.0f, -1}};
  m.parts[0].indices = {0, 2, 1};  // the top-left half, counter-clockwise
  m.parts[1].indices = {2, 3, 1};  // the bottom-right half
  draw(model(m));
  for (int32_t py = 0; py < 6; ++py) {
    for (int32_t px = 0; px < 6; ++px) {
      expectPixel(px, py, px + py <= 5 ? rgba(128, 0, 0, 255) : rgba(0, 128, 0, 255));
    }
  }
  checkFrame();
}

// Only a nearer fragment passes the depth test. A blue part at half alpha, at
// view distance 10 (depth 9 / 99), drawn twice is blended once:
// (255 x 128 + 127) / 255 = 128. Then a red part at half alpha, nearer (8 / 99),
// blends over it: red 128, blue (128 x 127 + 127) / 255 = 64; and an opaque
// green part farther away (10 / 99) shows only where nothing nearer was drawn.
TEST_F(MceRasterFigure, OnlyNearerFragmentsPassTheDepthTest) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  McmModel first;
  first.parts = {part(rgba(0, 0, 255, 128))};
  addQuad(first, first.parts[0], -4, -4, 0, 0, 0, -1);  // columns 0 to 3, rows 4 to 7
  tagFigure* blue = model(first);
  draw(blue);
  draw(blue);
  McmModel second;
  second.parts = {part(rgba(255, 0, 0, 128)), part(kGreen)};
  addQuad(second, second.parts[0], -2, -2, 2, 2, 1, -1);   // columns and rows 2 to 5
  addQuad(second, second.parts[1], -4, -4, 4, 4, -1, -1);  // the whole frame
  draw(model(second));
  expect(0, 0, 8, 8, kGreen);
  expect(0, 4, 4, 8, rgba(0, 0, 128, 255));
  expect(2, 2, 6, 6, rgba(128, 0, 0, 255));
  expect(2, 4, 4, 6, rgba(128, 0, 64, 255));
  checkFrame();
  EXPECT_NEAR(mceFrame_depth(context_, 0, 7), 9.0f / 99.0f, 1e-6f);
  EXPECT_NEAR(mceFrame_depth(context_, 2, 2), 8.0f / 99.0f, 1e-6f);
  EXPECT_NEAR(mceFrame_depth(context_, 7, 0), 10.0f / 99.0f, 1e-6f);
}

TEST_F(MceRasterFigure, APartThatWritesNoDepthIsOverdrawn) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  McmModel m;
  m.bones.push_back(McmBone{0, -1, pose({})});
  m.parts = {part(kRed, kUnlit & ~MCE_PROP_DEPTH_WRITE), part(kGreen)};
  addQuad(m, m.parts[0], -4, -4, 4, 4, 1, 0);
  addQuad(m, m.parts[1], -4, -4, 0, 0, -1, 0);
  draw(model(m));
  expect(0, 0, 8, 8, kRed);
  expect(0, 4, 4, 8, kGreen);
  checkFrame();
}

// Texture coordinates run with v downward: the quad's top-left corner has
// (0, 0). Each part draws the bound table it names.
TEST_F(MceRasterFigure, PartsDrawTheirBoundTexture) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  McmPart p = part(kWhite);
  p.textureIndex = 1;
  McmModel m = oneBone(p);
  addQuad(m, m.parts[0], -2, -2, 2, 2, 0, 0);
  tagFigure* figure = model(m);
  void* checker =
      own(load(writeMct(rgbaTexture(2, 2, 2, 2, {kRed, kGreen, kBlue, kWhite}))).object);
  mceFigure_bindAction(figure, nullptr);
  mceFigure_bindTexture(figure, nullptr);
  mceFigure_bindTexture(figure, static_cast<tagTextureTable*>(checker));
  draw(figure);
  expect(2, 2, 4, 4, kRed);
  expect(4, 2, 6, 4, kGreen);
  expect(2, 4, 4, 6, kBlue);
  expect(4, 4, 6, 6, kWhite);
  checkFrame();
}

// Part of a field of view of a quarter turn: a unit of x at distance 2 is a
// quarter of the frame's half width.
TEST_F(MceRasterFigure, APerspectiveCameraShrinksWithDistance) {
  makeFrame(8, 8, kBlack);
  tagCamera* camera = own(mceCamera_create(nullptr));
  mceCamera_setPerspectiveFov(camera, 1.0f, 0.25f, 1.0f, 100.0f);
  tagVector3D eye{0, 0, 0}, direction{0, 0, -1}, up{0, 1, 0};
  mceGraphics3D_setCamera_at(context_, camera, &eye, &direction, &up);
  McmModel m;
  m.parts = {part(kRed), part(kGreen)};
  addQuad(m, m.parts[0], -1, -1, 1, 1, -2, -1);  // at distance 2: from 2 to 6
  addQuad(m, m.parts[1], -1, -1, 0, 1, -4, -1);  // behind, at 4: x from 3 to 4, y from 3 to 5
  draw(model(m));
  expect(2, 2, 6, 6, kRed);
  checkFrame();
}

// A new engine camera is parallel with near and far both 0: figures still show.
TEST_F(MceRasterFigure, AParallelViewWithoutADepthRangeStillDraws) {
  makeFrame(8, 8, kBlack);
  tagCamera* camera = own(mceCamera_create(nullptr));
  mceCamera_setParallel(camera, 8, 8, 0.0f, 0.0f);
  tagVector3D eye{0, 0, 10}, direction{0, 0, -1}, up{0, 1, 0};
  mceGraphics3D_setCamera_at(context_, camera, &eye, &direction, &up);
  McmModel m;
  m.parts = {part(kRed), part(kGreen)};
  addQuad(m, m.parts[0], -4, -4, 0, 0, 0, -1);
  addQuad(m, m.parts[1], -2, -2, 2, 2, 20, -1);  // behind the eye, nearer to it
  draw(model(m));
  expect(0, 4, 4, 8, kRed);
  expect(2, 2, 6, 6, kGreen);
  checkFrame();
}

// Bones alone: a white line from each bone to its parent and a yellow mark on
// every joint. On a 16 x 16 frame and view, (x, y) lands on (x + 8, 8 - y).
TEST_F(MceRasterFigure, AModelWithoutAMeshShowsItsSkeleton) {
  makeFrame(16, 16, kBlack);
  parallelCamera(16);
  McmModel m;
  m.bones.push_back(McmBone{0, -1, pose({})});
  m.bones.push_back(McmBone{1, 0, pose({0, 5, 0})});
  draw(model(m));
  const uint32_t yellow = rgba(255, 255, 0, 255);
  expect(8, 3, 9, 9, kWhite);  // (8, 8) to (8, 3)
  expect(7, 7, 10, 10, yellow);
  expect(7, 2, 10, 5, yellow);
  checkFrame();
}

TEST_F(MceRasterFigure, HiddenPartsAndMissingCamerasDrawNothing) {
  makeFrame(8, 8, kBlack);
  McmModel m = oneBone(part(kRed, kUnlit & ~MCE_PROP_VISIBLE));
  addQuad(m, m.parts[0], -4, -4, 4, 4, 0, 0);
  tagFigure* figure = model(m);
  draw(figure);  // no camera yet
  parallelCamera(8);
  draw(figure);
  checkFrame();
  EXPECT_EQ(mceTest_countRecords(MCE_REC_DRAW_FIGURE), 2);
}

// Point sprites face the camera with their size, region and colour.
TEST_F(MceRasterFigure, PointSpritesAreDrawnAtTheirPositions) {
  makeFrame(8, 8, kBlack);
  parallelCamera(8);
  tagVertexBuffer* vertices =
      own(mceVertexBuffer_create(MCE_VERTEX_POSITION | MCE_VERTEX_SPRITE, 2, nullptr));
  tagVector3D positions[2] = {{0, 0, 0}, {-3, 3, 0}};
  SpriteElement sprites[2] = {{2, 2, {0, 0, 1, 1}, kRed}, {1, 1, {0, 0, 1, 1}, kGreen}};
  ASSERT_EQ(mceVertexBuffer_setVertices_c(vertices, MCE_VERTEX_POSITION, 0, positions, 2), MCE_OK);
  ASSERT_EQ(mceVertexBuffer_setVertices_c(vertices, MCE_VERTEX_SPRITE, 0, sprites, 2), MCE_OK);
  EXPECT_EQ(mceVertexBuffer_setVertices_c(vertices, MCE_VERTEX_TEXCOORD, 0, positions, 1),
            MCE_ERR_ARGUMENT);
  EXPECT_EQ(mceVertexBuffer_setVertices_c(vertices, MCE_VERTEX_POSITION, 1, positions, 2),
            MCE_ERR_ARGUMENT);
  tagIndexBuffer* indices = own(mceIndexBuffer_create_e(MCE_INDEX_16BIT, 12, nullptr));
  const uint16_t order[2] = {0, 1};
  const int32_t n = 2;
  ASSERT_EQ(mceIndexBuffer_set_e(indices, MCE_PRIMITIVE_SPRITES, &n, 1, order, 2), MCE_OK);
  tagAppearance* a = own(mceAppearance_create(nullptr));
  mceIndexBuffer_setAppearance(indices, a);
  EXPECT_EQ(mceTest_refCount(a), 2);  // the creator's and the buffer's
  ASSERT_EQ(mceIndexBuffer_fix(indices), MCE_OK);
  EXPECT_EQ(mceIndexBuffer_set_e(indices, MCE_PRIMITIVE_SPRITES, &n, 1, order, 2), MCE_ERR_STATE);
  ASSERT_EQ(mceGraphics3D_drawVertexBuffer(context_, vertices, indices, nullptr), MCE_OK);
  const mceTestRecord* r = mceTest_record(mceTest_recordCount() - 1);
  EXPECT_EQ(r->kind, MCE_REC_DRAW_SPRITES);
  EXPECT_EQ(r->args[0], 2);
  expect(3, 3, 5, 5, kRed);
  expectPixel(0, 0, kGreen);
  checkFrame();
}

}  // namespace
