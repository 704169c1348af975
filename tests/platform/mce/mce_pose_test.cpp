// Posing of the 3D engine stand-in: bones at the bound action and frame, at a
// key frame, between two, outside the keys, down the hierarchy.
#include <cmath>

#include "tests/platform/mce/SampleContent.h"

namespace {

using namespace mcetest;

// Checks where bones end up in world space for a given action and frame. The McePose fixture loads
// a sample model of three chained bones and a sample action and binds them; a test then sets a
// frame, has the posture updated and reads matrices back from the model's transform tree. Matrices
// are listed column by column, so elements 12 to 14 hold the position. The last test builds its
// own one-bone model and action to isolate turning and scaling.
constexpr float kRoot2 = 1.41421356f;
constexpr float kHalfRoot2 = 0.70710678f;
constexpr float kNear = 1e-6f;

// Holds one reference each to the model and the action, given back before the base teardown. tree_
// is looked up inside the model and not unreferenced here, so it must not be used once model_ is
// released.
class McePose : public MceTest {
 protected:
  void SetUp() override {
    MceTest::SetUp();
    model_ = static_cast<tagFigure*>(load(sampleModelBytes()).object);
    action_ = static_cast<tagActionTable*>(load(sampleActionBytes()).object);
    ASSERT_NE(model_, nullptr);
    ASSERT_NE(action_, nullptr);
    tree_ = static_cast<tagTransformTree*>(
        mceObject3D_findObject3D(model_, MCE_CLASS_TRANSFORM_TREE, -1));
    mceFigure_bindAction(model_, action_);
  }
  void TearDown() override {
    mceObject3D_unref(model_);
    mceObject3D_unref(action_);
    MceTest::TearDown();
  }
  tagTransform bone(int32_t index) {
    // Zeroed first, so a refused read gives a matrix that cannot pass for a valid pose.
    tagTransform t{};
    EXPECT_EQ(mceTransformTree_getToWorldTransform(tree_, index, &t), MCE_OK);
    return t;
  }
  // The order matters: updatePosture poses at the frame set before it, and bone() reads what that
  // update left behind.
  void poseAt(float frame) {
    mceFigure_setFrame(model_, frame);
    mceFigure_updatePosture(model_, nullptr);
  }

  tagFigure* model_ = nullptr;
  tagActionTable* action_ = nullptr;
  tagTransformTree* tree_ = nullptr;
};

TEST_F(McePose, AtTheKeyFramesBonesTakeTheKeysDownTheChain) {
  poseAt(0.0f);
  expectMatrix(bone(0), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1});
  // Bone 1's offset of 2 adds to its parent's height of 1, giving y = 3.
  expectMatrix(bone(1), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 3, 0, 1});

  // Frame 10: bone 0 at (2, 1, 0), a quarter turn about z; bone 1 keeps its
  // rest offset (0, 2, 0), turned: (2, 1, 0) + (-2, 0, 0); bone 2 adds (0, 0, 1).
  poseAt(10.0f);
  expectMatrix(bone(0), {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 2, 1, 0, 1}, kNear);
  expectMatrix(bone(1), {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1}, kNear);
  expectMatrix(bone(2), {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1}, kNear);
}

TEST_F(McePose, BetweenTwoKeysTheMoveIsStraightAndTheTurnFollowsTheArc) {
  // Halfway: at (1, 1, 0), an eighth of a turn; bone 1 sits at
  // (1, 1, 0) + (-2 sin 45, 2 cos 45, 0).
  poseAt(5.0f);
  // Averaging the two key matrices would give 0.5 where 0.7071 is expected, so this tells a real
  // turn from a plain blend.
  expectMatrix(
      bone(0),
      {kHalfRoot2, kHalfRoot2, 0, 0, -kHalfRoot2, kHalfRoot2, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1}, kNear);
  tagTransform child = bone(1);
  EXPECT_NEAR(child.m[12], 1 - kRoot2, kNear);
  EXPECT_NEAR(child.m[13], 1 + kRoot2, kNear);
  EXPECT_NEAR(child.m[14], 0, kNear);
}

TEST_F(McePose, OutsideTheKeysTheNearestKeyHolds) {
  // Bone 0 moves 2 units in x over 10 frames, so extending the line would give x = -0.6 here and x
  // = 5 at frame 25.
  poseAt(-3.0f);
  expectMatrix(bone(0), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1});
  poseAt(25.0f);
  expectMatrix(bone(0), {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 2, 1, 0, 1}, kNear);
}

TEST_F(McePose, WithoutAnActionTheRestPoseHolds) {
  // Unbinding the action leaves the frame number without effect: bone 1 stays at y = 3 even at
  // frame 10.
  mceFigure_bindAction(model_, nullptr);
  poseAt(10.0f);
  expectMatrix(bone(1), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 3, 0, 1});
}

TEST_F(McePose, ARootTransformIsPutInFrontOfEveryBone) {
  mceFigure_setFrame(model_, 0.0f);
  tagTransform root;
  mceTransform_setTranslate(&root, 10, 0, 0);
  mceFigure_updatePosture(model_, &root);
  expectMatrix(bone(0), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 1, 0, 1});
  // The root's 10 reaches bone 2 once, not once per ancestor: (10, 0, 0) + (0, 3, 1).
  expectMatrix(bone(2), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 3, 1, 1});
}

TEST_F(McePose, ADrawPosesAtTheSetFrame) {
  tagGraphics3D* context = mceGraphics3D_create(nullptr);
  mceGraphics3D_syncContext(context);
  mceFigure_setFrame(model_, 10.0f);
  // No updatePosture call comes before this, so the matrix read next can only come from the draw
  // itself.
  mceGraphics3D_drawFigure(context, model_, nullptr, 0);
  expectMatrix(bone(0), {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 2, 1, 0, 1}, kNear);
  EXPECT_EQ(mceFigure_getFrame(model_), 10.0f);
  mceObject3D_unref(context);
}

TEST_F(McePose, BoneNumbersOutsideTheTreeAreRefused) {
  tagTransform t;
  // Filled with a known value to show that a refused call leaves the output untouched. Valid
  // indices are 0 to 2, so 3 is the first one past the end.
  mceTransform_setTranslate(&t, 7, 7, 7);
  EXPECT_EQ(mceTransformTree_getToWorldTransform(tree_, 3, &t), MCE_ERR_ARGUMENT);
  EXPECT_EQ(mceTransformTree_getToWorldTransform(tree_, -1, &t), MCE_ERR_ARGUMENT);
  EXPECT_EQ(t.m[12], 7.0f);
}

// Turns take the shorter way and scales move in a straight line.
TEST_F(MceTest, KeysInterpolateAlongTheShorterArcAndScaleLinearly) {
  McmModel m;
  m.bones.push_back(McmBone{0, -1, pose({})});
  McaAction a;
  a.maxFrame = 4.0f;
  McaTrack t;
  t.bone = 0;
  // Angles are in turns. From 0.45 to -0.45 is 0.9 of a turn through 0 but only 0.1 through 0.5,
  // so halfway lies at 0.45 + 0.05 = 0.5.
  t.keys.push_back(McaKey{0.0f, pose({}, mcmRotation(0, 0, 1, 0.45f))});
  t.keys.push_back(McaKey{2.0f, pose({}, mcmRotation(0, 0, 1, -0.45f), {1, 1, 1})});
  // Repeats the previous key's rotation, so between frames 2 and 4 only the scale changes.
  t.keys.push_back(McaKey{4.0f, pose({}, mcmRotation(0, 0, 1, -0.45f), {3, 1, 1})});
  a.tracks.push_back(t);
  tagFigure* model = static_cast<tagFigure*>(load(writeMcm(m)).object);
  tagActionTable* action = static_cast<tagActionTable*>(load(writeMca(a)).object);
  mceFigure_bindAction(model, action);
  tagTransform b;

  // From 0.45 turn to -0.45 turn through half a turn, not back through 0.
  mceFigure_setFrame(model, 1.0f);
  mceFigure_updatePosture(model, nullptr);
  mceTest_boneTransform(model, 0, &b);
  // A half turn about z negates x and y; the long way round would give the identity here.
  expectMatrix(b, {-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1e-5f);

  // Scale x from 1 to 3 over frames 2 to 4: 1.5 at frame 2.5.
  mceFigure_setFrame(model, 2.5f);
  mceFigure_updatePosture(model, nullptr);
  mceTest_boneTransform(model, 0, &b);
  // The expected turn is -0.45; cosine is even, so the sign is needed only in the sine.
  const float c = std::cos(0.45f * 2 * 3.14159265f), s = std::sin(-0.45f * 2 * 3.14159265f);
  // The x scale applies before the turn, so it multiplies both m[0] and m[1], the image of the x
  // axis, while m[5] keeps the unscaled cosine.
  EXPECT_NEAR(b.m[0], 1.5f * c, 1e-5f);
  EXPECT_NEAR(b.m[1], 1.5f * s, 1e-5f);
  EXPECT_NEAR(b.m[5], c, 1e-5f);
  mceObject3D_unref(model);
  mceObject3D_unref(action);
}

}  // namespace
