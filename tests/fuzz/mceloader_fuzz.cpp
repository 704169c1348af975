// Fuzzes the 3D engine stand-in's loader with whole files, then uses whatever
// it loads the way the engine does: poses and draws figures, binds actions
// and textures, draws rectangles and changes palettes, with rasterising on so
// that loaded data also reaches the rasteriser. Every object must be gone
// again after each input. Seeds: the files of `mcesample seeds DIR`.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/mce/mce.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/MceMemoryStream.h"
#include "tools/fixtures/McmShapes.h"
#include "tools/fixtures/MctWriter.h"

namespace {

// Returns the first object of the load, or null when the loader refuses the data. The caller owns
// the one reference that comes with it and must unref it.
void* loadFirst(const uint8_t* data, size_t size, const tagLoaderParam* param) {
  mceIstream stream;
  mcetest::initIstream(&stream, data, size);
  // Both start at -1, which neither check below accepts: a refusal has to set count to 0, and a
  // success has to set it to at least 1 and error to MCE_OK. A loader that leaves either unwritten
  // on success, or count unwritten on failure, therefore aborts.
  int32_t count = -1, error = -1;
  void** objects = mceLoader_load_p(&stream, &count, param, &error);
  if (objects == nullptr) {
    if (count != 0 || error == MCE_OK) std::abort();  // a failure must say so
    return nullptr;
  }
  if (count < 1 || error != MCE_OK) std::abort();
  void* first = objects[0];
  // The objects and the array that lists them are released separately: objects 1 and up lose their
  // reference here, the array goes through hiFree, and object 0 passes to the caller.
  for (int32_t i = 1; i < count; ++i) mceObject3D_unref(objects[i]);
  hiFree(objects);
  return first;
}

void* loadFirst(const std::vector<uint8_t>& bytes) {
  return loadFirst(bytes.data(), bytes.size(), nullptr);
}

// What each input is drawn with: a small context, a camera, two lights, and
// a model, an action and a texture of known good content.
struct Scene {
  tagGraphics3D* context;
  tagFigure* model;
  tagActionTable* action;
  tagTextureTable* texture;
  tagAppearance* sprite;
  // The number of live objects once the scene is complete; every input must bring the count back
  // to exactly this.
  int32_t liveObjects;
};

// Built on the first call and kept for the whole run, so state left in it by one input would reach
// the next.
Scene& scene() {
  static Scene s = [] {
    Scene s{};
    mceTest_setRecordLimit(64);
    mceFrame_setRasterEnabled(1);
    s.context = mceGraphics3D_create(nullptr);
    mceGraphics3D_syncContext(s.context);
    mceGraphics3D_setContextSize(s.context, 24, 16);
    tagCamera* camera = mceCamera_create(nullptr);
    mceCamera_setPerspectiveFov(camera, 1.5f, 0.15f, 0.5f, 50.0f);
    tagVector3D eye{1, 2, 6}, direction{-1, -1.5f, -6}, up{0, 1, 0};
    mceGraphics3D_setCamera_at(s.context, camera, &eye, &direction, &up);
    // The scene gives up its own reference once the context has the camera, and does the same with
    // both lights below.
    mceObject3D_unref(camera);
    tagLight* ambient = mceLight_create(MCE_LIGHT_AMBIENT, nullptr);
    tagLight* sun = mceLight_create(MCE_LIGHT_DIRECTIONAL, nullptr);
    mceGraphics3D_setLight(s.context, 0, ambient, nullptr);
    mceGraphics3D_setLight(s.context, 1, sun, nullptr);
    mceObject3D_unref(ambient);
    mceObject3D_unref(sun);

    McmModel m;
    m.bones = {{0, -1, {}}, {1, 0, {}}};
    m.bones[1].rest.translation = McmVec3{0, 1, 0};
    McmPart part;
    part.textureIndex = 0;
    addMcmBox(m, part, {0, 0, 0}, {1, 1, 1}, 0);
    addMcmBox(m, part, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1);
    m.parts.push_back(part);
    s.model = static_cast<tagFigure*>(loadFirst(writeMcm(m)));
    McaAction a;
    a.maxFrame = 4;
    McaTrack t;
    t.bone = 1;
    // Keys at 0 and 4 make frame 1.5 of kFrames fall between two poses, so the pose has to be
    // interpolated.
    t.keys = {McaKey{0, {}}, McaKey{4, {}}};
    t.keys[1].pose.rotation = mcmRotation(1, 1, 0, 0.3f);
    a.tracks.push_back(t);
    s.action = static_cast<tagActionTable*>(loadFirst(writeMca(a)));
    MctTexture x;
    x.width = x.height = 4;
    x.storedWidth = x.storedHeight = 2;
    // Four pixels fill the 2 x 2 stored size, not the 4 x 4 size declared above.
    x.pixels = {0xFF0000FFu, 0xFF00FF00u, 0x80FF0000u, 0x00FFFFFFu};
    s.texture = static_cast<tagTextureTable*>(loadFirst(writeMct(x)));
    s.sprite = mceAppearance_create(nullptr);
    mceAppearance_setAlphaThreshold(s.sprite, 5);
    if (s.context == nullptr || s.model == nullptr || s.action == nullptr || s.texture == nullptr)
      std::abort();
    // Counted last, when all the scene's objects exist; an object made after this would look like
    // a leak in every input.
    s.liveObjects = mceTest_liveObjects(-1);
    return s;
  }();
  return s;
}

// Before the start, between whole frames, far beyond what an int32_t can hold, and a value for
// which every ordered comparison is false.
const float kFrames[] = {-1.0f, 1.5f, 1e30f, std::numeric_limits<float>::quiet_NaN()};

// One of the three arguments comes from the input and the other two from the scene, so a failure
// points at the loaded object.
void drawFigure(Scene& s, tagFigure* model, tagActionTable* action, tagTextureTable* texture) {
  tagTransform place;
  mceTransform_setIdentity(&place);
  for (float frame : kFrames) {
    mceFigure_bindAction(model, action);
    mceFigure_bindTexture(model, texture);
    // The clean-up after each input clears only the action of the scene's model, so the texture
    // binding has to be undone here.
    mceFigure_bindTexture(model, nullptr);
    mceFigure_setFrame(model, frame);
    mceFigure_updatePosture(model, nullptr);
    mceGraphics3D_drawFigure(s.context, model, &place, 0);
  }
  // Reads a bone's transform in the posture left by the last frame, the NaN one. The result is
  // dropped; the call itself is what is tried.
  void* tree = mceObject3D_findObject3D(model, MCE_CLASS_TRANSFORM_TREE, MCE_ANY_USER_ID);
  tagTransform bone;
  mceTransformTree_getToWorldTransform(static_cast<tagTransformTree*>(tree), 0, &bone);
}

void useFigure(Scene& s, tagFigure* model) {
  // As the engine does after loading: bones, node clean-up, parts.
  void* found[128];
  mceObject3D_findObject3D_a(model, MCE_CLASS_BONE, MCE_ANY_USER_ID, found, 128);
  tagNodeDeformer* deformer = mceFigure_getNodeDeformer(model);
  // Runs from the last node down because a removal may move later nodes: with three nodes, taking
  // out node 2 leaves 0 and 1 where they were.
  for (int32_t i = mceNodeDeformer_getNodeNum(deformer) - 1; i >= 0; --i) {
    tagNodeDeformerNode* node = mceNodeDeformer_getNode(deformer, i, nullptr);
    if (node != nullptr && mceObject3D_getClassType(node) == MCE_CLASS_NODE_HELPER) {
      mceNodeDeformerNode_removeFromParent(node);
    }
  }
  int32_t parts =
      mceObject3D_findObject3D_a(model, MCE_CLASS_INDEX_BUFFER, MCE_ANY_USER_ID, found, 128);
  for (int32_t i = 0; i < parts; ++i) {
    tagAppearance* a = mceIndexBuffer_getAppearance(static_cast<tagIndexBuffer*>(found[i]));
    mceAppearance_setAlphaThreshold(a, 5);
    // Clears bits 0 and 8 and keeps the other properties as loaded.
    mceAppearance_setProperties(a, mceAppearance_getProperties(a) & ~0x101u);
  }
  drawFigure(s, model, s.action, s.texture);
}

void useTexture(Scene& s, tagTextureTable* table) {
  tagTexture* t = mceTextureTable_getTexture(table, 0, nullptr);
  int16_t w = 0, h = 0;
  mceTexture_getLevelSize(t, 0, &w, &h);
  if (mceTexture_getPixelFormat(t) == MCE_PIXEL_PALETTE8) {
    uint8_t palette[MCE_PALETTE_BYTES];
    // The whole palette is read first, so that changing four bytes and setting it again keeps the
    // rest. This comes before the draws so that they use the changed palette.
    mceTexture_getPalette(t, MCE_PIXEL_PALETTE8, palette);
    palette[0] = palette[1] = palette[2] = palette[3] = 0;
    mceTexture_setPalette(t, MCE_PIXEL_PALETTE8, palette);
  }
  mceAppearance_setTexture(s.sprite, 0, t);
  tagRegionF region{0.0f, 0.0f, 0.5f, 1.0f};
  for (int filter = 0; filter < 2; ++filter) {
    mceAppearance_setTextureFilter(s.sprite, 0, 0, filter);
    mceAppearance_setTextureFilter(s.sprite, 0, 1, filter);
    // Starting at -3 with a 30 on a context 24 wide, this one must be clipped; the next has
    // negative values and no region.
    mceGraphics3D_drawRect(s.context, -3, 2, 30, 9, 0.1f * filter, 0xC0FFFFFFu, s.sprite, &region,
                           MCE_RECT_TEXTURED);
    mceGraphics3D_drawRect(s.context, 20, 15, -7, -40, 0.0f, 0xFFFFFFFFu, s.sprite, nullptr,
                           MCE_RECT_TEXTURED);
  }
  // The sprite outlives the input, so a texture left on it would still be alive at the final
  // count.
  mceAppearance_setTexture(s.sprite, 0, nullptr);
  drawFigure(s, s.model, s.action, table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Scene& s = scene();
  mceTest_resetRecord();
  mceGraphics3D_clear(s.context, MCE_CLEAR_COLOR | MCE_CLEAR_DEPTH, 0xFF000000u);

  // Tight limits keep each input quick; the limit paths are fuzzed with them.
  tagLoaderParam param;
  // Fills in every field first; called after the four limits, it could overwrite them.
  mceLoader_initializeLoaderParam(&param);
  param.maxTextureSide = 256;
  param.maxVertices = 4096;
  param.maxTriangles = 8192;
  param.maxKeys = 4096;
  void* object = loadFirst(data, size, &param);
  if (object != nullptr) {
    switch (mceObject3D_getClassType(object)) {
      case MCE_CLASS_FIGURE:
        useFigure(s, static_cast<tagFigure*>(object));
        break;
      case MCE_CLASS_ACTION_TABLE:
        mceActionTable_getMaxFrame(static_cast<tagActionTable*>(object));
        drawFigure(s, s.model, static_cast<tagActionTable*>(object), s.texture);
        break;
      case MCE_CLASS_TEXTURE_TABLE:
        useTexture(s, static_cast<tagTextureTable*>(object));
        break;
      default:
        std::abort();  // the loader makes nothing else
    }
    // Let go of what the scene's model still binds from this input.
    mceFigure_bindAction(s.model, nullptr);
    // This must be the last reference, which is why the scene's model is unbound first: a binding
    // that still held the object would leave the result above 0.
    if (mceObject3D_unref(object) != 0) std::abort();
  }
  // Reached after a refused load too, so objects left behind by a half-finished load are caught as
  // well.
  if (mceTest_liveObjects(-1) != s.liveObjects || mceTest_invalidHandles() != 0) std::abort();
  return 0;
}
