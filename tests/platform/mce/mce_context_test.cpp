// The graphics context of the 3D engine stand-in and its record: what each
// call leaves behind, what a draw used, and the refusal of calls on a
// released context.
#include <cstring>
#include <vector>

#include "tests/platform/mce/SampleContent.h"

namespace {

using namespace mcetest;

// Each test starts with a synced 480 by 320 context and an empty record, because SetUp clears the
// record after its own create, sync and size calls. A test that releases the context itself must
// set context_ to null, or TearDown would release it a second time.
class MceContext : public MceTest {
 protected:
  void SetUp() override {
    MceTest::SetUp();
    context_ = mceGraphics3D_create(nullptr);
    ASSERT_NE(context_, nullptr);
    mceGraphics3D_syncContext(context_);
    mceGraphics3D_setContextSize(context_, 480, 320);
    mceTest_resetRecord();
  }
  void TearDown() override {
    if (context_ != nullptr) mceObject3D_unref(context_);
    MceTest::TearDown();
  }
  // Gives the newest entry of the record. If there is none, the failure is reported here and a
  // zeroed entry is returned, so a test can go on reading fields without following a null pointer.
  const mceTestRecord& last() {
    const mceTestRecord* r = mceTest_record(mceTest_recordCount() - 1);
    EXPECT_NE(r, nullptr);
    static mceTestRecord empty{};
    return r != nullptr ? *r : empty;
  }

  tagGraphics3D* context_ = nullptr;
};

TEST_F(MceContext, StateCallsAreRecordedInOrderWithTheirArguments) {
  mceTest_resetRecord();
  // This context is created after the reset, unlike the fixture's own, so that its creation
  // becomes entry 0 of the record.
  tagGraphics3D* other = mceGraphics3D_create(nullptr);
  mceGraphics3D_syncContext(other);
  mceGraphics3D_setContextSize(other, 960, 640);
  mceGraphics3D_setClip(other, 40, 0, 960, 640);
  mceGraphics3D_setViewport2D(other, 40, 0, 960, 640);
  mceGraphics3D_setViewport(other, 40, 0, 960, 640);
  mceGraphics3D_clear(other, 3, 0xFF000000u);
  mceGraphics3D_flush(other);
  mceObject3D_unref(other);

  // One kind for each of the nine calls above, in the same order. The last comes from the unref,
  // which records the release of the context.
  const int32_t kinds[] = {MCE_REC_CREATE, MCE_REC_SYNC,        MCE_REC_CONTEXT_SIZE,
                           MCE_REC_CLIP,   MCE_REC_VIEWPORT_2D, MCE_REC_VIEWPORT,
                           MCE_REC_CLEAR,  MCE_REC_FLUSH,       MCE_REC_RELEASE};
  ASSERT_EQ(mceTest_recordCount(), 9);
  uint32_t serial = mceTest_record(0)->contextSerial;
  // A serial of 0 marks an entry without a live context, as the refused calls in the next test
  // show, so a real context must have another value.
  EXPECT_NE(serial, 0u);
  for (int i = 0; i < 9; ++i) {
    const mceTestRecord* r = mceTest_record(i);
    EXPECT_EQ(r->kind, kinds[i]) << i;
    EXPECT_EQ(r->contextSerial, serial) << i;
    if (i > 0) {
      // Consecutive sequence numbers show that nothing was recorded between two entries and then
      // lost.
      EXPECT_EQ(r->sequence, mceTest_record(i - 1)->sequence + 1);
    }
  }
  // Entry 2 is the size call, entry 3 the clip and entry 6 the clear, counted from the creation at
  // 0.
  EXPECT_EQ(mceTest_record(2)->args[0], 960);
  EXPECT_EQ(mceTest_record(2)->args[1], 640);
  const int32_t box[4] = {40, 0, 960, 640};
  EXPECT_EQ(std::memcmp(mceTest_record(3)->args, box, sizeof(box)), 0);
  EXPECT_EQ(mceTest_record(6)->args[0], 3);
  EXPECT_EQ(mceTest_record(6)->color, 0xFF000000u);
  EXPECT_EQ(mceTest_countRecords(MCE_REC_CLEAR), 1);
}

// While the engine is paused its context is released: whatever is still
// called on it is refused and left in the record, and nothing is drawn.
TEST_F(MceContext, CallsOnAReleasedOrMissingContextAreRefused) {
  // The pointer is kept only as a value to pass in and to compare, since the test gives up its
  // reference on the next line.
  tagGraphics3D* released = context_;
  mceObject3D_unref(context_);
  context_ = nullptr;
  mceTest_resetRecord();

  mceGraphics3D_drawRect(nullptr, 0, 0, 10, 10, 0, 0xFFFFFFFFu, nullptr, nullptr, MCE_RECT_PLAIN);
  mceGraphics3D_clear(nullptr, 3, 0);
  mceGraphics3D_setViewport(nullptr, 0, 0, 1, 1);
  EXPECT_EQ(mceTest_invalidHandles(), 0u);  // none is no handle at all
  // A pointer that once was a context is treated differently from null: the call is refused in the
  // same way, but it also counts as an invalid handle.
  EXPECT_EQ(mceGraphics3D_drawRect(released, 0, 0, 10, 10, 0, 0, nullptr, nullptr, MCE_RECT_PLAIN),
            MCE_ERR_ARGUMENT);
  EXPECT_EQ(mceTest_invalidHandles(), 1u);
  // The stale handle was used on purpose, so its count is cleared and does not carry over past
  // this check.
  mceTest_resetInvalidHandles();

  ASSERT_EQ(mceTest_recordCount(), 4);
  // The kinds the four calls would have had if accepted: three on null and then the rectangle on
  // the released context. A refused entry has the kind MCE_REC_REFUSED and keeps the attempted
  // kind in refusedKind.
  const int32_t refused[] = {MCE_REC_DRAW_RECT, MCE_REC_CLEAR, MCE_REC_VIEWPORT, MCE_REC_DRAW_RECT};
  for (int i = 0; i < 4; ++i) {
    const mceTestRecord* r = mceTest_record(i);
    EXPECT_EQ(r->kind, MCE_REC_REFUSED);
    EXPECT_EQ(r->refusedKind, refused[i]);
    EXPECT_EQ(r->refusedReason, MCE_REFUSED_NO_CONTEXT);
    EXPECT_EQ(r->contextSerial, 0u);
  }
  // The serial is 0 for a released context, but the entry still keeps the pointer that was passed,
  // which tells this call from the ones on null.
  EXPECT_EQ(mceTest_record(3)->context, released);
  // Refused draws do not count as draws, because the count goes by kind and theirs is
  // MCE_REC_REFUSED.
  EXPECT_EQ(mceTest_countRecords(MCE_REC_DRAW_RECT), 0);
}

TEST_F(MceContext, AContextDrawsOnlyOnceSynced) {
  tagGraphics3D* fresh = mceGraphics3D_create(nullptr);
  mceTest_resetRecord();
  mceGraphics3D_setContextSize(fresh, 4, 4);  // state may be set before
  // Setting the size above needs no sync, but clearing does. The same clear succeeds below once
  // syncContext has run.
  EXPECT_EQ(mceGraphics3D_clear(fresh, 3, 0), MCE_ERR_ARGUMENT);
  EXPECT_EQ(last().kind, MCE_REC_REFUSED);
  EXPECT_EQ(last().refusedReason, MCE_REFUSED_NOT_SYNCED);
  // A context that is alive but not synced is still known, so its refusal carries its serial
  // instead of 0.
  EXPECT_EQ(last().contextSerial, mceTest_serial(fresh));
  mceGraphics3D_syncContext(fresh);
  EXPECT_EQ(mceGraphics3D_clear(fresh, 3, 0), MCE_OK);
  EXPECT_EQ(last().kind, MCE_REC_CLEAR);
  mceObject3D_unref(fresh);
}

TEST_F(MceContext, BadArgumentsAreRefusedAndRecorded) {
  tagLight* light = mceLight_create(MCE_LIGHT_DIRECTIONAL, nullptr);
  // MCE_LIGHT_SLOTS is the first index past the last slot, and -1 below is the first one before
  // slot 0, so both ends of the range are tested.
  EXPECT_EQ(mceGraphics3D_setLight(context_, MCE_LIGHT_SLOTS, light, nullptr), MCE_ERR_ARGUMENT);
  EXPECT_EQ(last().refusedKind, MCE_REC_SET_LIGHT);
  EXPECT_EQ(last().refusedReason, MCE_REFUSED_ARGUMENT);
  EXPECT_EQ(mceGraphics3D_setLight(context_, -1, light, nullptr), MCE_ERR_ARGUMENT);
  EXPECT_EQ(mceGraphics3D_drawFigure(context_, nullptr, nullptr, 0), MCE_ERR_ARGUMENT);
  EXPECT_EQ(last().refusedKind, MCE_REC_DRAW_FIGURE);
  tagCamera* camera = mceCamera_create(nullptr);
  tagVector3D v{0, 0, 0};
  // The camera itself is valid here. The missing eye vector alone is enough to refuse the call.
  EXPECT_EQ(mceGraphics3D_setCamera_at(context_, camera, nullptr, &v, &v), MCE_ERR_ARGUMENT);
  EXPECT_EQ(mceGraphics3D_setContextSize(context_, -1, 5), MCE_ERR_ARGUMENT);
  // Five refusals: two lights, the figure, the camera and the size. Creating the light and the
  // camera adds none.
  EXPECT_EQ(mceTest_countRecords(MCE_REC_REFUSED), 5);
  mceObject3D_unref(light);
  mceObject3D_unref(camera);
}

TEST_F(MceContext, ACameraAndLightsAreRecordedAndHeldByTheContext) {
  tagCamera* camera = mceCamera_create(nullptr);
  // The field of view is written as a part of a full turn, 48 of 360 degrees, or about 0.133.
  mceCamera_setPerspectiveFov(camera, 1.5f, 48.0f / 360.0f, 1.0f, 1000.0f);
  tagVector3D eye{0, 5, 10}, direction{0, -5, -10}, up{0, 1, 0};
  ASSERT_EQ(mceGraphics3D_setCamera_at(context_, camera, &eye, &direction, &up), MCE_OK);
  const mceTestRecord& r = last();
  EXPECT_EQ(r.kind, MCE_REC_SET_CAMERA);
  EXPECT_EQ(r.camera.serial, mceTest_serial(camera));
  EXPECT_EQ(r.camera.perspective, 1);
  EXPECT_EQ(r.camera.aspect, 1.5f);
  // Comparing floats exactly works because the value is stored as passed and the same expression
  // gives the same float on both sides.
  EXPECT_EQ(r.camera.fov, 48.0f / 360.0f);
  EXPECT_EQ(r.camera.farZ, 1000.0f);
  // The third component is the direction as it was passed, -10, and not a point the camera looks
  // at.
  EXPECT_EQ(r.camera.direction.z, -10.0f);

  tagLight* light = mceLight_create(MCE_LIGHT_DIRECTIONAL, nullptr);
  // A new light is opaque white at intensity 1 until something is set.
  EXPECT_EQ(mceLight_getColor(light), 0xFFFFFFFFu);
  EXPECT_EQ(mceLight_getIntensity(light), 1.0f);
  mceLight_setColor(light, 0xFF0080FFu);
  mceLight_setIntensity(light, 0.75f);
  EXPECT_EQ(mceLight_getColor(light), 0xFF0080FFu);
  tagTransform turn;
  mceTransform_setTranslate(&turn, 0, 0, 1);
  ASSERT_EQ(mceGraphics3D_setLight(context_, 1, light, &turn), MCE_OK);
  EXPECT_EQ(last().kind, MCE_REC_SET_LIGHT);
  EXPECT_EQ(last().args[0], 1);
  EXPECT_EQ(last().light.type, MCE_LIGHT_DIRECTIONAL);
  EXPECT_EQ(last().light.color, 0xFF0080FFu);
  EXPECT_EQ(last().light.intensity, 0.75f);
  // The translation sits in elements 12 to 14 of the matrix, so moving by (0, 0, 1) puts the 1 in
  // element 14.
  EXPECT_EQ(last().light.transform.m[14], 1.0f);

  // Both stay alive while bound, and go with the context.
  mceObject3D_unref(camera);
  mceObject3D_unref(light);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_CAMERA), 1);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_LIGHT), 1);
  mceObject3D_unref(context_);
  context_ = nullptr;
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_CAMERA), 0);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_LIGHT), 0);
}

// A figure draw keeps the model, transform, frame, bound action and tables,
// and each part's appearance as it was at that moment.
TEST_F(MceContext, AFigureDrawRecordsWhatItUsed) {
  tagFigure* model = static_cast<tagFigure*>(load(sampleModelBytes()).object);
  tagActionTable* action = static_cast<tagActionTable*>(load(sampleActionBytes()).object);
  tagTextureTable* first = static_cast<tagTextureTable*>(load(sampleTextureBytes()).object);
  tagTextureTable* second = static_cast<tagTextureTable*>(load(sampleTextureBytes()).object);
  tagCamera* camera = mceCamera_create(nullptr);
  tagVector3D eye{0, 0, 10}, direction{0, 0, -1}, up{0, 1, 0};
  mceGraphics3D_setCamera_at(context_, camera, &eye, &direction, &up);
  tagLight* ambient = mceLight_create(MCE_LIGHT_AMBIENT, nullptr);
  mceGraphics3D_setLight(context_, 0, ambient, nullptr);

  mceFigure_bindAction(model, action);
  // The order of binding gives each table its index: first becomes 0 and second becomes 1. The
  // sample's body part asks for index 0 and its head part for index 1.
  mceFigure_bindTexture(model, first);
  mceFigure_bindTexture(model, second);
  EXPECT_EQ(last().kind, MCE_REC_BIND_TEXTURE);
  EXPECT_EQ(last().object, model);
  // A bind entry names both sides: object is the figure and bound is the table attached to it.
  EXPECT_EQ(last().bound, second);
  // Frame 5 lies halfway through the sample action, which runs to 10, so the recorded frame
  // differs from both ends.
  mceFigure_setFrame(model, 5.0f);
  void* parts[2];
  // The search fills the array in the order of the model's parts, so parts[1] is the head, the one
  // with user id 11.
  mceObject3D_findObject3D_a(model, MCE_CLASS_INDEX_BUFFER, -1, parts, 2);
  tagAppearance* head = mceIndexBuffer_getAppearance(static_cast<tagIndexBuffer*>(parts[1]));
  mceAppearance_setTextureFilter(head, 0, MCE_FILTER_MAGNIFY, MCE_FILTER_LINEAR);
  tagTransform place;
  mceTransform_setTranslate(&place, 1, 2, 3);
  ASSERT_EQ(mceGraphics3D_drawFigure(context_, model, &place, 0), MCE_OK);
  mceAppearance_setColor(head, 1, 0);  // later changes do not reach the record

  const mceTestRecord& r = last();
  ASSERT_EQ(r.kind, MCE_REC_DRAW_FIGURE);
  const mceTestFigureDraw& f = r.figure;
  EXPECT_EQ(f.model, model);
  EXPECT_EQ(f.modelSerial, mceTest_serial(model));
  EXPECT_EQ(f.modelUserId, 7);
  // Element 13 is the y translation, the 2 of (1, 2, 3).
  EXPECT_EQ(f.transform.m[13], 2.0f);
  EXPECT_EQ(f.frame, 5.0f);
  EXPECT_EQ(f.action, action);
  ASSERT_EQ(f.textureCount, 2);
  EXPECT_EQ(f.textures[0], first);
  EXPECT_EQ(f.textureSerials[1], mceTest_serial(second));
  // The helper bone with the negative id is counted with the other two.
  EXPECT_EQ(f.boneCount, 3);
  ASSERT_EQ(f.partCount, 2);
  EXPECT_EQ(f.parts[0].userId, 10);
  // The body is a single quad, which makes two triangles.
  EXPECT_EQ(f.parts[0].triangleCount, 2);
  // The part's texture is found in two steps: its texture index picks the bound table, and entry 0
  // of that table is the texture.
  EXPECT_EQ(f.parts[0].texture, mceTextureTable_getTexture(first, 0, nullptr));
  EXPECT_EQ(f.parts[1].textureIndex, 1);
  EXPECT_EQ(f.parts[1].texture, mceTextureTable_getTexture(second, 0, nullptr));
  EXPECT_EQ(f.parts[1].appearance.userId, 11);
  // Colour 1 was set to 0 after the draw, yet the entry still shows the value from the model's
  // data, so the appearance was copied when the draw was recorded.
  EXPECT_EQ(f.parts[1].appearance.color[1], 0x804020FFu);
  EXPECT_EQ(f.parts[1].appearance.textureFilter[0][MCE_FILTER_MAGNIFY], MCE_FILTER_LINEAR);
  EXPECT_EQ(f.camera.serial, mceTest_serial(camera));
  EXPECT_EQ(f.camera.eye.z, 10.0f);
  EXPECT_EQ(f.lights[0].serial, mceTest_serial(ambient));
  EXPECT_EQ(f.lights[0].type, MCE_LIGHT_AMBIENT);
  // A light slot with nothing bound is recorded with serial 0.
  EXPECT_EQ(f.lights[1].serial, 0u);

  for (void* o :
       {static_cast<void*>(model), static_cast<void*>(action), static_cast<void*>(first),
        static_cast<void*>(second), static_cast<void*>(camera), static_cast<void*>(ambient)}) {
    mceObject3D_unref(o);
  }
}

// bindAction starts a new set; a draw uses what was bound last, so binding
// again before each draw does not grow the list.
TEST_F(MceContext, BindingAgainBeforeEachDrawDoesNotGrowTheSet) {
  tagFigure* model = static_cast<tagFigure*>(load(sampleModelBytes()).object);
  tagTextureTable* table = static_cast<tagTextureTable*>(load(sampleTextureBytes()).object);
  for (int frame = 0; frame < 3; ++frame) {
    // Binding no action still starts a new set of tables, which is what empties the list on each
    // round.
    mceFigure_bindAction(model, nullptr);
    mceFigure_bindTexture(model, table);
    // A null table is not skipped. It takes index 1, which is the index the head part asks for.
    mceFigure_bindTexture(model, nullptr);
    mceGraphics3D_drawFigure(context_, model, nullptr, 0);
  }
  // Six tables were bound over the three rounds, but only the two of the last round are in the
  // set.
  EXPECT_EQ(last().figure.textureCount, 2);
  EXPECT_EQ(last().figure.textureSerials[1], 0u);
  EXPECT_EQ(last().figure.parts[1].texture, nullptr);  // the part's table is the none entry
  EXPECT_EQ(mceTest_countRecords(MCE_REC_BIND_ACTION), 3);
  // Two binds in each of the three rounds, the null one included.
  EXPECT_EQ(mceTest_countRecords(MCE_REC_BIND_TEXTURE), 6);
  // Without binding, a draw keeps the last set.
  mceGraphics3D_drawFigure(context_, model, nullptr, 0);
  EXPECT_EQ(last().figure.textureCount, 2);
  mceObject3D_unref(model);
  mceObject3D_unref(table);
}

TEST_F(MceContext, ARectangleDrawRecordsEveryArgumentAndItsTexture) {
  tagTextureTable* table = static_cast<tagTextureTable*>(load(sampleTextureBytes()).object);
  tagTexture* texture = mceTextureTable_getTexture(table, 0, nullptr);
  tagAppearance* a = mceAppearance_create(nullptr);
  mceAppearance_setAlphaThreshold(a, 5);
  mceAppearance_setTexture(a, 0, texture);
  // The second argument is the texture unit and the third says which filter is set, so these two
  // calls cover both filters of unit 0.
  mceAppearance_setTextureFilter(a, 0, 0, MCE_FILTER_LINEAR);
  mceAppearance_setTextureFilter(a, 0, 1, MCE_FILTER_LINEAR);
  mceAppearance_setBlendMode(a, MCE_BLEND_ADD);
  mceAppearance_setTextureBlendMode(a, 0, MCE_TEXBLEND_REPLACE);
  tagRegionF region;
  mceRegionF_set(&region, 0, 0, 0.5f, 0.25f);
  // The negative x and height check that the arguments are recorded as given, neither clipped to
  // the frame nor turned into a positive size.
  ASSERT_EQ(mceGraphics3D_drawRect(context_, -3, 4, 60, -80, 0.25f, 0x7F0000FFu, a, &region,
                                   MCE_RECT_TEXTURED),
            MCE_OK);
  const mceTestRectDraw& r = last().rect;
  EXPECT_EQ(last().kind, MCE_REC_DRAW_RECT);
  EXPECT_EQ(r.x, -3);
  EXPECT_EQ(r.y, 4);
  EXPECT_EQ(r.w, 60);
  EXPECT_EQ(r.h, -80);
  EXPECT_EQ(r.rotation, 0.25f);
  EXPECT_EQ(r.color, 0x7F0000FFu);
  EXPECT_EQ(r.appearance, a);
  EXPECT_EQ(r.hasRegion, 1);
  // The region is set in the order left, top, right, bottom, so 0.5 is the right edge and 0.25 the
  // bottom one.
  EXPECT_EQ(r.region.right, 0.5f);
  EXPECT_EQ(r.region.bottom, 0.25f);
  EXPECT_EQ(r.mode, MCE_RECT_TEXTURED);
  // The texture, filters, blend modes and threshold are not arguments of the call. They are read
  // from the appearance at the time of the draw.
  EXPECT_EQ(r.texture, texture);
  EXPECT_EQ(r.textureFilter[0], MCE_FILTER_LINEAR);
  EXPECT_EQ(r.textureFilter[1], MCE_FILTER_LINEAR);
  EXPECT_EQ(r.textureBlendMode, MCE_TEXBLEND_REPLACE);
  EXPECT_EQ(r.blendMode, MCE_BLEND_ADD);
  EXPECT_EQ(r.alphaThreshold, 5);

  mceAppearance_setTexture(a, 0, nullptr);
  // With the texture taken off and no region passed, the new entry must show neither, so nothing
  // lingers from the draw before.
  mceGraphics3D_drawRect(context_, 0, 0, 1, 1, 0, 0, a, nullptr, MCE_RECT_PLAIN);
  EXPECT_EQ(last().rect.texture, nullptr);
  EXPECT_EQ(last().rect.hasRegion, 0);
  mceObject3D_unref(a);
  mceObject3D_unref(table);
}

TEST_F(MceContext, TheRecordDropsItsOldestEntriesPastItsLimit) {
  mceTest_setRecordLimit(3);
  // The x argument numbers the calls from 0 to 4. With room for three, calls 0 and 1 are dropped
  // and the oldest entry left has x 2.
  for (int i = 0; i < 5; ++i) mceGraphics3D_setViewport(context_, i, 0, 1, 1);
  ASSERT_EQ(mceTest_recordCount(), 3);
  EXPECT_EQ(mceTest_record(0)->args[0], 2);
  EXPECT_EQ(mceTest_recordDropped(), 2u);
  // Lowering the limit to 0 also throws out the entries already held, and these count as dropped.
  mceTest_setRecordLimit(0);  // off
  mceGraphics3D_flush(context_);
  EXPECT_EQ(mceTest_recordCount(), 0);
  EXPECT_EQ(mceTest_recordDropped(), 6u);  // 2 before, the 3 kept, the flush
  // The limit is raised again so that recording works from here on. The reset then clears the
  // dropped count as well as the entries.
  mceTest_setRecordLimit(16384);
  mceTest_resetRecord();
  EXPECT_EQ(mceTest_recordCount(), 0);
  EXPECT_EQ(mceTest_recordDropped(), 0u);
}

// This needs no graphics context, so it uses the base fixture. A new appearance is checked for its
// starting values first, and then each setting is changed and read back.
TEST_F(MceTest, AppearancesKeepEverySetting) {
  tagAppearance* a = mceAppearance_create(nullptr);
  mceTestAppearanceState s;
  ASSERT_EQ(mceTest_appearanceState(a, &s), MCE_OK);
  EXPECT_EQ(s.color[0], 0xFFFFFFFFu);
  EXPECT_EQ(s.properties, static_cast<uint32_t>(MCE_PROP_DEFAULT));
  EXPECT_EQ(mceAppearance_getProperties(a), static_cast<uint32_t>(MCE_PROP_DEFAULT));
  mceAppearance_setColor(a, 0, 0x11223344u);
  mceAppearance_setColor(a, 1, 0x55667788u);
  mceAppearance_setColor(a, 2, 1);  // no third colour
  // It starts at a value that is not MCE_OK, so the check below proves that the getter wrote it.
  // The return value is a colour, and out is how a bad index is told from a colour of 0.
  int32_t out = -1;
  EXPECT_EQ(mceAppearance_getColor(a, 1, &out), 0x55667788u);
  EXPECT_EQ(out, MCE_OK);
  EXPECT_EQ(mceAppearance_getColor(a, 2, &out), 0u);
  EXPECT_EQ(out, MCE_ERR_ARGUMENT);
  mceAppearance_setProperties(a, 0x040);
  mceAppearance_setCullingMode(a, MCE_CULL_NONE);
  mceAppearance_setTextureBlendMode(a, 1, MCE_TEXBLEND_ADD);
  mceAppearance_setTextureFilter(a, 1, MCE_FILTER_MINIFY, MCE_FILTER_LINEAR);
  mceAppearance_setTextureFilter(a, 2, MCE_FILTER_MINIFY, MCE_FILTER_LINEAR);  // no such unit
  mceTest_appearanceState(a, &s);
  EXPECT_EQ(s.color[0], 0x11223344u);
  EXPECT_EQ(s.properties, 0x040u);
  EXPECT_EQ(s.cullingMode, MCE_CULL_NONE);
  EXPECT_EQ(s.textureBlendMode[1], MCE_TEXBLEND_ADD);
  // The first index is the unit and the second the filter. Only unit 1 was changed, so unit 0 must
  // still have its nearest filter on the next line.
  EXPECT_EQ(s.textureFilter[1][0], MCE_FILTER_LINEAR);
  EXPECT_EQ(s.textureFilter[0][0], MCE_FILTER_NEAREST);
  mceObject3D_unref(a);
}

// The coverage check of long runs watches loads and rectangle draws as they
// happen, with the record off too.
struct Observed {
  // Each load adds one entry to both this list and the next, successful or not, so the same index
  // in both means the same load.
  std::vector<int32_t> loadErrors;
  std::vector<void*> loaded;  // the first object of each load, none on a failure
  std::vector<mceTestRectDraw> rects;
};

TEST_F(MceContext, ObserversSeeEveryLoadAndRectangleDrawWithTheRecordOff) {
  Observed seen;
  mceTest_setRecordLimit(0);
  // The callbacks capture nothing and reach seen through the user pointer, so seen must outlive
  // the time they are set. The draw is copied out, and the test does not keep the pointer it was
  // handed.
  mceTest_setObservers([](const mceTestRectDraw* draw,
                          void* user) { static_cast<Observed*>(user)->rects.push_back(*draw); },
                       [](int32_t error, void* const* objects, int32_t count, void* user) {
                         Observed* o = static_cast<Observed*>(user);
                         o->loadErrors.push_back(error);
                         // A failed load reports a count of 0, and the array must not be read
                         // then.
                         o->loaded.push_back(count > 0 ? objects[0] : nullptr);
                       },
                       &seen);
  void* table = load(sampleTextureBytes()).object;
  // Ten bytes that start like no known format. The load fails, but the observer must hear of it
  // all the same.
  const std::vector<uint8_t> junk = {'n', 'o', ' ', 't', 'e', 'x', 't', 'u', 'r', 'e'};
  EXPECT_EQ(load(junk).object, nullptr);
  tagTexture* texture =
      mceTextureTable_getTexture(static_cast<tagTextureTable*>(table), 0, nullptr);
  tagAppearance* a = mceAppearance_create(nullptr);
  mceAppearance_setTexture(a, 0, texture);
  tagRegionF region;
  mceRegionF_set(&region, 0.25f, 0, 0.5f, 1);
  mceGraphics3D_drawRect(context_, 1, 2, 3, 4, 0, 0xFFFFFFFFu, a, &region, MCE_RECT_TEXTURED);
  // The observers are removed before the second, identical draw, so finding one rectangle in seen
  // shows that removal works.
  mceTest_setObservers(nullptr, nullptr, nullptr);
  mceGraphics3D_drawRect(context_, 1, 2, 3, 4, 0, 0xFFFFFFFFu, a, &region, MCE_RECT_TEXTURED);
  mceTest_setRecordLimit(16384);

  ASSERT_EQ(seen.loadErrors.size(), 2u);
  EXPECT_EQ(seen.loadErrors[0], MCE_OK);
  EXPECT_EQ(seen.loaded[0], table);
  EXPECT_NE(seen.loadErrors[1], MCE_OK);
  EXPECT_EQ(seen.loaded[1], nullptr);
  ASSERT_EQ(seen.rects.size(), 1u) << "one draw while observed";
  EXPECT_EQ(seen.rects[0].textureSerial, mceTest_serial(texture));
  EXPECT_EQ(seen.rects[0].region.left, 0.25f);
  // The count is still 0 after the limit was raised again, so the draws made while it was 0 are
  // not recovered.
  EXPECT_EQ(mceTest_recordCount(), 0) << "nothing recorded with the record off";
  mceObject3D_unref(a);
  mceObject3D_unref(table);
}

}  // namespace
