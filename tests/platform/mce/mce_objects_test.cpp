// The object registry of the 3D engine stand-in: class numbers, user ids,
// the order of searches, reference counts and what bindings hold.
#include "tests/platform/mce/SampleContent.h"

namespace {

using namespace mcetest;

// Adds no state of its own, so the tests run on what MceTest sets up.
class MceObjects : public MceTest {};

TEST_F(MceObjects, AModelHoldsItsBonesPartsAndNodesInFileOrder) {
  LoadResult r = load(sampleModelBytes());
  ASSERT_EQ(r.error, MCE_OK);
  ASSERT_EQ(r.count, 1);
  void* model = r.object;
  EXPECT_EQ(mceObject3D_getClassType(model), MCE_CLASS_FIGURE);
  EXPECT_EQ(mceObject3D_getUserId(model), 7);
  EXPECT_STREQ(mceTest_figureName(model), "sample hunter");

  // One buffer serves the searches below, each writing from slot 0, so a result has to be read
  // before the next search overwrites it.
  void* found[128];
  ASSERT_EQ(mceObject3D_findObject3D_a(model, MCE_CLASS_BONE, MCE_ANY_USER_ID, found, 128), 3);
  EXPECT_EQ(mceObject3D_getUserId(found[0]), 100);
  EXPECT_EQ(mceObject3D_getUserId(found[1]), 101);
  // The third bone reports id -1, yet a search for any id still returns it.
  EXPECT_EQ(mceObject3D_getUserId(found[2]), -1);
  // Both numbers are positions in file order, not user ids: bone 2 hangs from bone 1, the one
  // whose id is 101.
  EXPECT_EQ(mceTest_boneParent(model, 2), 1);
  // The capacity bounds the array; an id picks one.
  EXPECT_EQ(mceObject3D_findObject3D_a(model, MCE_CLASS_BONE, MCE_ANY_USER_ID, found, 2), 2);
  EXPECT_EQ(mceObject3D_getUserId(found[1]), 101);
  // Slot 0 held bone 100 after the earlier searches, so finding 101 there shows that the match was
  // written at the front of the array.
  ASSERT_EQ(mceObject3D_findObject3D_a(model, MCE_CLASS_BONE, 101, found, 128), 1);
  EXPECT_EQ(mceObject3D_getUserId(found[0]), 101);

  void* tree = mceObject3D_findObject3D(model, MCE_CLASS_TRANSFORM_TREE, MCE_ANY_USER_ID);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(mceTransformTree_getBoneNum(static_cast<tagTransformTree*>(tree)), 3);
  EXPECT_EQ(mceObject3D_findObject3D(model, MCE_CLASS_CAMERA, MCE_ANY_USER_ID), nullptr);

  // Parts: index buffers whose appearances carry the same id.
  ASSERT_EQ(mceObject3D_findObject3D_a(model, MCE_CLASS_INDEX_BUFFER, MCE_ANY_USER_ID, found, 128),
            2);
  for (int i = 0; i < 2; ++i) {
    tagAppearance* a = mceIndexBuffer_getAppearance(static_cast<tagIndexBuffer*>(found[i]));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(mceObject3D_getClassType(a), MCE_CLASS_APPEARANCE);
    EXPECT_EQ(mceObject3D_getUserId(found[i]), 10 + i);
    EXPECT_EQ(mceObject3D_getUserId(a), 10 + i);
  }

  tagNodeDeformer* deformer = mceFigure_getNodeDeformer(static_cast<tagFigure*>(model));
  ASSERT_EQ(mceNodeDeformer_getNodeNum(deformer), 4);
  // The class numbers are literals, so a change in the constants' values fails here. The two nodes
  // of class 17, ids 51 and 52, are the helpers that the last test strips.
  const int32_t classes[4] = {16, 17, 17, 16}, ids[4] = {50, 51, 52, 53};
  for (int i = 0; i < 4; ++i) {
    int32_t out = -1;
    tagNodeDeformerNode* node = mceNodeDeformer_getNode(deformer, i, &out);
    EXPECT_EQ(out, MCE_OK);
    EXPECT_EQ(mceObject3D_getClassType(node), classes[i]);
    EXPECT_EQ(mceObject3D_getUserId(node), ids[i]);
  }
  // Starting from MCE_OK means the error code expected below has to be written by the call. Index
  // 4 is one past the last of four nodes.
  int32_t out = MCE_OK;
  EXPECT_EQ(mceNodeDeformer_getNode(deformer, 4, &out), nullptr);
  EXPECT_EQ(out, MCE_ERR_ARGUMENT);
  EXPECT_EQ(mceObject3D_unref(model), 0);
}

TEST_F(MceObjects, LoadAndReleaseLeaveEveryClassBalanced) {
  LoadResult figure = load(sampleModelBytes());
  LoadResult action = load(sampleActionBytes());
  LoadResult texture = load(sampleTextureBytes());
  ASSERT_NE(figure.object, nullptr);
  ASSERT_NE(action.object, nullptr);
  ASSERT_NE(texture.object, nullptr);
  // These are totals per class, so they hold only if nothing was alive before the three loads.
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_FIGURE), 1);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_BONE), 3);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_INDEX_BUFFER), 2);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_APPEARANCE), 2);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_NODE_HELPER), 2);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_NODE_ATTACHMENT), 2);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_ACTION_TABLE), 1);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), 1);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE), 1);
  // A load hands its caller one reference, and with nothing bound here one unref per loaded object
  // is enough to free all it holds.
  EXPECT_EQ(mceTest_refCount(figure.object), 1);

  mceObject3D_unref(texture.object);
  mceObject3D_unref(action.object);
  mceObject3D_unref(figure.object);
  // The sweep also covers classes not counted above, such as the transform tree and the node
  // deformer.
  for (int32_t c = 0; c < MCE_CLASS_COUNT; ++c)
    EXPECT_EQ(mceTest_liveObjects(c), 0) << "class " << c;
}

TEST_F(MceObjects, ADoubleReleaseIsRefusedAndCounted) {
  int32_t out = -1;
  tagCamera* camera = mceCamera_create(&out);
  ASSERT_EQ(out, MCE_OK);
  // Both calls return the count after the change: creation gives 1, ref makes it 2, and two unrefs
  // bring it to 1 and then 0.
  EXPECT_EQ(mceObject3D_ref(camera), 2);
  EXPECT_EQ(mceObject3D_unref(camera), 1);
  EXPECT_EQ(mceObject3D_unref(camera), 0);
  // The camera went at 0, so this passes a stale pointer: the result is -1 instead of a count, and
  // the refusal is recorded with the name of the call.
  EXPECT_EQ(mceObject3D_unref(camera), -1);
  EXPECT_EQ(mceTest_invalidHandles(), 1u);
  EXPECT_STREQ(mceTest_lastInvalidCall(), "mceObject3D_unref");
  // A handle of the wrong kind is refused the same way.
  tagLight* light = mceLight_create(MCE_LIGHT_AMBIENT, nullptr);
  // The light is alive, so it is its class that gets it refused. The cast is needed to get past
  // the compiler's type check.
  mceCamera_setParallel(reinterpret_cast<tagCamera*>(light), 4, 4, 0, 1);
  EXPECT_EQ(mceTest_invalidHandles(), 2u);
  mceObject3D_unref(light);
  mceTest_resetInvalidHandles();
}

// A binding holds a reference: what is bound stays usable after its owner
// lets go, and goes when the binding does.
TEST_F(MceObjects, BindingsKeepWhatTheyBindAlive) {
  LoadResult figure = load(sampleModelBytes());
  LoadResult texture = load(sampleTextureBytes());
  tagFigure* model = static_cast<tagFigure*>(figure.object);
  tagTextureTable* table = static_cast<tagTextureTable*>(texture.object);
  // Binding no action still starts a binding set, which the texture then joins.
  mceFigure_bindAction(model, nullptr);
  mceFigure_bindTexture(model, table);
  // One reference is the test's own from the load, the other belongs to the binding.
  EXPECT_EQ(mceTest_refCount(table), 2);
  mceObject3D_unref(table);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), 1);
  EXPECT_EQ(mceTest_boundTexture(model, 0), table);
  // The binding held the last reference after the unref above, so the table pointer must not be
  // used from here on.
  mceFigure_bindAction(model, nullptr);  // a new binding set lets the table go
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), 0);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE), 0);

  // A texture lent by its table and set on an appearance outlives the table.
  texture = load(sampleTextureBytes());
  tagTexture* sprite =
      mceTextureTable_getTexture(static_cast<tagTextureTable*>(texture.object), 0, nullptr);
  tagAppearance* appearance = mceAppearance_create(nullptr);
  // This has to come before the table is released: the sprite is only lent, and without the
  // appearance's reference it would go with the table.
  mceAppearance_setTexture(appearance, 0, sprite);
  mceObject3D_unref(texture.object);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE), 1);
  EXPECT_EQ(mceTest_parent(sprite), nullptr);
  mceObject3D_unref(appearance);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE), 0);
  mceObject3D_unref(model);
}

// The engine strips modelling helpers after loading: each goes with the
// deformer's reference, the other nodes stay in order.
TEST_F(MceObjects, RemovingHelperNodesFreesThemAndKeepsTheRest) {
  LoadResult r = load(sampleModelBytes());
  tagFigure* model = static_cast<tagFigure*>(r.object);
  tagNodeDeformer* deformer = mceFigure_getNodeDeformer(model);
  // Counting down keeps the indices still to visit valid, as a removal shifts later nodes forward.
  // Counting up, removing 51 at index 1 would move 52 there while i went on to 2, and 52 would be
  // skipped.
  for (int32_t i = mceNodeDeformer_getNodeNum(deformer) - 1; i >= 0; --i) {
    tagNodeDeformerNode* node = mceNodeDeformer_getNode(deformer, i, nullptr);
    if (node != nullptr && mceObject3D_getClassType(node) == MCE_CLASS_NODE_HELPER) {
      // The deformer's reference may be the last, so the node is not touched after this call.
      mceNodeDeformerNode_removeFromParent(node);
    }
  }
  ASSERT_EQ(mceNodeDeformer_getNodeNum(deformer), 2);
  EXPECT_EQ(mceObject3D_getUserId(mceNodeDeformer_getNode(deformer, 0, nullptr)), 50);
  // Node 53 has moved from index 3 to index 1, as both helpers ahead of it are gone.
  EXPECT_EQ(mceObject3D_getUserId(mceNodeDeformer_getNode(deformer, 1, nullptr)), 53);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_NODE_HELPER), 0);
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_NODE_ATTACHMENT), 2);
  mceObject3D_unref(model);
}

}  // namespace
