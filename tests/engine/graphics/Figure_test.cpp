// Figures: placing and turning, animation frames, the per-part draw sequence
// on the shared model, bone positions, and figures whose model is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/ActionFigure.h"
#include "engine/graphics/ActionTable.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GameFigure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCActionTable.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/Transform.h"
#include "engine/graphics/TransformCreaterXYZ.h"
#include "engine/graphics/TransformCreaterZXY.h"
#include "engine/graphics/Vector3D.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

using gfxtest::abgr;

class Figures : public gfxtest::DrawingContextTest {
 protected:
  // Figure slot 0: a model of three parts (ids 10, 11, 12); slot 1: one of
  // two parts; slot 2 empty. Action slot 0: animations of 30 and 10 frames.
  // Texture slots 0 and 1 loaded, 2 empty.
  void SetUp() override {
    gfxtest::DrawingContextTest::SetUp();
    startDisplay(480, 320, 480, 320, 0);
    writeResource("skarnh/f.mcm", writeMcm(gfxtest::sampleModel(3)));
    writeResource("skarnh/g.mcm", writeMcm(gfxtest::sampleModel(2)));
    writeResource("skarnh/m_00.mca", writeMca(gfxtest::sampleAction(30, 2)));
    writeResource("skarnh/m_01.mca", writeMca(gfxtest::sampleAction(10, 1)));
    writeResource("skarnh/t0.mct", writeMct(gfxtest::plainTexture(4, 4, abgr(255, 0, 0, 255))));
    writeResource("skarnh/t1.mct", writeMct(gfxtest::plainTexture(4, 4, abgr(0, 0, 255, 255))));
    graphics = new GraphicsMC();
    graphics->initFigures(3);
    graphics->initActionTables(1);
    graphics->initTextures(3);
    ASSERT_EQ(graphics->readFigure(0, "skarnh/f", files()), 0);
    ASSERT_EQ(graphics->readFigure(1, "skarnh/g", files()), 0);
    ASSERT_EQ(graphics->readAction(0, "skarnh/m", files()), 0);
    ASSERT_EQ(graphics->readTexture(0, "skarnh/t0", files()), 0);
    ASSERT_EQ(graphics->readTexture(1, "skarnh/t1", files()), 0);
  }

  // A figure on the model of slot 0 with the action table of slot 0.
  void dress(Figure& figure) {
    figure.setGraphics(graphics);
    figure.setFigure(0);
    figure.setActionTableNumber(0);
  }

  // The figure draws since the last reset of the record.
  std::vector<const mceTestFigureDraw*> figureDraws() {
    std::vector<const mceTestFigureDraw*> draws;
    for (const mceTestRecord* r : records(MCE_REC_DRAW_FIGURE)) draws.push_back(&r->figure);
    return draws;
  }
  const mceTestFigureDraw* drawOnce(Figure& figure) {
    mceTest_resetRecord();
    figure.draw();
    const auto draws = figureDraws();
    EXPECT_EQ(draws.size(), 1u);
    return draws.empty() ? nullptr : draws[0];
  }

  uint32_t serialOfAction(int index) {
    return mceTest_serial(graphics->getActionTable(0)->getActionTable(index)->getActionTable());
  }
};

class Hunter : public GameFigure {
 public:
  void motion() override {}
};

TEST_F(Figures, EveryFieldOfTheChainStartsAsDocumented) {
  Hunter figure;
  EXPECT_EQ(figure.getPosition()->x, 0.0f);
  EXPECT_EQ(figure.getRotateY(), 0.0f);
  EXPECT_EQ(figure.getScale()->z, 1.0f);
  EXPECT_NE(dynamic_cast<TransformCreaterXYZ*>(figure.getTransformCreater()), nullptr);
  EXPECT_EQ(figure.getModel(), nullptr);
  EXPECT_EQ(figure.getActionTable(), nullptr);
  EXPECT_EQ(figure.getGraphics(), nullptr);
  EXPECT_EQ(figure.getFrame(), 0.0f);
  EXPECT_EQ(figure.getActionIndex(), 0);
  EXPECT_EQ(figure.getAnimationSpeed(), 1.0f);
  EXPECT_EQ(figure.getAlpha(), 1.0f);
  EXPECT_EQ(static_cast<uint32_t>(figure.getBlendMode()), 0xFEFEFEFEu);
  EXPECT_EQ(figure.getCullingMode(), MCFigure::eCullingModeNone);
  EXPECT_FALSE(figure.isFigureFlagEnable(~0));
  EXPECT_EQ(figure.getIndexBufferCount(), 0);
  EXPECT_EQ(figure.getBoneCount(), 0);
  EXPECT_EQ(figure.getMaxFrame(), 0.0f);
  EXPECT_EQ(figure.getMoveVector()->z, 1.0f);
  EXPECT_EQ(figure.getRotateSpeed(), 18.0f);
  EXPECT_EQ(figure.getUniqueID(), &figure);
  EXPECT_EQ(figure.getClassID(), -1);
  EXPECT_FALSE(figure.isInvalided());
  EXPECT_EQ(figure.m_iActionTableNumber, 0);
  EXPECT_EQ(figure.m_iFigureNumber, 0);
  EXPECT_EQ(figure.m_light0, nullptr);
  EXPECT_EQ(figure.m_light1, nullptr);
  EXPECT_EQ(figure.m_fLight0Intensity, 0.0f);
  EXPECT_EQ(figure.m_iLightColorR, 0);
  EXPECT_EQ(figure.m_bActive, 0);

  // The game's figures remember the slots they were given.
  figure.setGraphics(graphics);
  figure.setFigure(1);
  figure.setActionTableNumber(-1);
  EXPECT_EQ(figure.m_iFigureNumber, 1);
  EXPECT_EQ(figure.m_iActionTableNumber, -1);
  EXPECT_EQ(figure.getModel(), graphics->getFigure(1));
  EXPECT_EQ(figure.getIndexBufferCount(), 2);
  EXPECT_EQ(figure.getActionTable(), nullptr);
}

TEST_F(Figures, FramesAreNormalisedToTheCurrentAction) {
  Figure figure;
  dress(figure);
  ASSERT_EQ(figure.getMaxFrame(), 30.0f);
  struct Case {
    float frame;
    bool loop;
    float expected;
  };
  const Case cases[] = {
      {31, true, 1},   {30, true, 30},  {-5, true, 25}, {65, true, 5},         {-65, true, 25},
      {31, false, 30}, {30, false, 30}, {-5, false, 0}, {12.5f, false, 12.5f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(figure.normalizedFrame(c.frame, c.loop), c.expected)
        << c.frame << (c.loop ? " loop" : "");
  }
  // Far beyond any animation, or not a number: still a frame of the action.
  const float huge = figure.normalizedFrame(3.0e9f, true);
  EXPECT_TRUE(huge >= 0.0f && huge <= 30.0f);
  EXPECT_EQ(figure.normalizedFrame(NAN, true), 0.0f);
  EXPECT_EQ(figure.normalizedFrame(NAN, false), 0.0f);

  // Steps of the speed, wrapping with the loop bit, stopping without it.
  figure.setAnimationSpeed(10);
  figure.setFigureFlag(Figure::kFlagLoop, true);
  std::vector<float> frames;
  for (int i = 0; i < 4; ++i) {
    figure.nextAnimationFrame();
    frames.push_back(figure.getFrame());
  }
  EXPECT_EQ(frames, (std::vector<float>{10, 20, 30, 10}));
  figure.setFigureFlag(Figure::kFlagLoop, false);
  figure.setFrame(25);
  figure.nextAnimationFrame();
  figure.nextAnimationFrame();
  EXPECT_EQ(figure.getFrame(), 30.0f);

  // Another action: the frame restarts, unless it is the one playing.
  figure.setFrame(12);
  figure.setOtherActionIndex(0);
  EXPECT_EQ(figure.getFrame(), 12.0f);
  figure.setOtherActionIndex(1);
  EXPECT_EQ(figure.getFrame(), 0.0f);
  EXPECT_EQ(figure.getActionIndex(), 1);
  EXPECT_EQ(figure.getMaxFrame(), 10.0f);
  // Past the end of the table, before it, or without a table: no frames.
  for (int index : {2, -1}) {
    figure.setActionIndex(index);
    EXPECT_EQ(figure.getMaxFrame(), 0.0f);
    EXPECT_EQ(figure.normalizedFrame(7, true), 0.0f);
  }
  Figure bare;
  bare.setAnimationSpeed(5);
  bare.nextAnimationFrame();
  EXPECT_EQ(bare.getFrame(), 0.0f);

  struct Alpha {
    float given, stored;
  };
  for (const Alpha& a :
       {Alpha{1.5f, 1.0f}, Alpha{-0.2f, 0.0f}, Alpha{0.25f, 0.25f}, Alpha{NAN, 0.0f}}) {
    figure.setAlpha(a.given);
    EXPECT_EQ(figure.getAlpha(), a.stored) << a.given;
  }
}

TEST_F(Figures, ADrawBindsPosesAndSetsEveryPart) {
  Figure figure;
  dress(figure);
  figure.addTexture(0);
  figure.addTexture(2);  // empty: binds as none
  figure.addTexture(1);
  figure.addTexture(-1);  // adds nothing
  figure.setActionIndex(1);
  figure.setFrame(13);  // past the end of the 10 frames
  figure.setPosition(1, 2, 3);

  const mceTestFigureDraw* d = drawOnce(figure);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->modelSerial, mceTest_serial(graphics->getFigure(0)->getModel()));
  EXPECT_EQ(d->frame, 10.0f);           // posed at the normalised frame
  EXPECT_EQ(figure.getFrame(), 13.0f);  // the stored frame stays
  EXPECT_EQ(d->actionSerial, serialOfAction(1));
  ASSERT_EQ(d->textureCount, 3);
  EXPECT_EQ(d->textureSerials[0], mceTest_serial(graphics->getTexture(0)->getTextureTable()));
  EXPECT_EQ(d->textureSerials[1], 0u);
  EXPECT_EQ(d->textureSerials[2], mceTest_serial(graphics->getTexture(1)->getTextureTable()));
  EXPECT_EQ(d->option, 0);
  EXPECT_EQ(d->transform.m[12], 1.0f);
  EXPECT_EQ(d->transform.m[13], 2.0f);
  EXPECT_EQ(d->transform.m[14], 3.0f);
  ASSERT_EQ(d->partCount, 3);
  for (int i = 0; i < 3; ++i) {
    const mceTestAppearanceState& a = d->parts[i].appearance;
    EXPECT_EQ(a.userId, 10 + i);
    EXPECT_EQ(a.properties, 0x418u);  // visible, lit, depth on
    EXPECT_EQ(a.blendMode, 0);        // the model's own: no blend mode set
    EXPECT_EQ(a.textureBlendMode[0], 4);
    EXPECT_EQ(a.color[1], 0xFF808080u);
  }

  // Hiding a part, unlit drawing, a blend mode, alpha, material colour and
  // depth off.
  figure.setIndexBufferDrawFlag(2, Figure::kDrawFlagHide, true);
  figure.setFigureFlag(Figure::kFlagUnlit, true);
  figure.setBlendMode(MCFigure::eBlendModeMultiply);
  figure.setAlpha(0.5f);
  d = drawOnce(figure);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->parts[0].appearance.properties, 0x458u);
  EXPECT_EQ(d->parts[2].appearance.properties, 0x058u);
  EXPECT_EQ(d->parts[1].appearance.blendMode, 2);
  EXPECT_EQ(d->parts[1].appearance.textureBlendMode[0], 3);
  EXPECT_EQ(d->parts[1].appearance.color[1], 0x7F808080u);

  figure.setBlendMode(MCFigure::eBlendModeAdd);
  figure.setMaterialColor(true, 128, 255, 0, 0x1FF);
  figure.setDepthOffFlag(true);
  figure.setFigureFlag(Figure::kFlagUnlit, false);
  d = drawOnce(figure);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->parts[0].appearance.blendMode, 1);
  EXPECT_EQ(d->parts[0].appearance.textureBlendMode[0], 4);
  EXPECT_EQ(d->parts[0].appearance.color[1], abgr(255, 0, 255, 128));  // the override's alpha wins
  EXPECT_EQ(d->parts[0].appearance.properties, 0x400u);

  // What a figure leaves unset stays as the last draw of the shared model
  // left it: the blend settings, the material colour and the depth bits.
  Figure other;
  dress(other);
  d = drawOnce(other);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->parts[0].appearance.blendMode, 1);
  EXPECT_EQ(d->parts[0].appearance.color[1], abgr(255, 0, 255, 255));  // its own alpha 1
  EXPECT_EQ(d->parts[0].appearance.properties, 0x400u);
}

TEST_F(Figures, BindingByHandLeavesWhatWasLastBound) {
  Figure first;
  dress(first);
  first.addTexture(1);
  first.draw();
  Figure manual;
  dress(manual);
  manual.setBindType(Figure::eBindTypeManual);
  manual.setActionIndex(1);
  mceTest_resetRecord();
  manual.draw();
  EXPECT_EQ(mceTest_countRecords(MCE_REC_BIND_ACTION), 0);
  const auto draws = figureDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0]->actionSerial, serialOfAction(0));  // still the first figure's
  EXPECT_EQ(draws[0]->textureCount, 1);
  mceTest_resetRecord();
  manual.bindResources();
  EXPECT_EQ(mceTest_countRecords(MCE_REC_BIND_ACTION), 1);
  EXPECT_EQ(mceTest_countRecords(MCE_REC_BIND_TEXTURE), 0);
  manual.draw();
  EXPECT_EQ(figureDraws()[0]->actionSerial, serialOfAction(1));
  EXPECT_EQ(figureDraws()[0]->textureCount, 0);
}

TEST_F(Figures, PartsAreFoundByIdAndANewModelShowsThemAll) {
  Figure figure;
  dress(figure);
  ASSERT_EQ(figure.getIndexBufferCount(), 3);
  figure.setIndexBufferDrawFlagFromID(11, Figure::kDrawFlagHide, true);
  EXPECT_TRUE(figure.getIndexBufferDrawFlag(1, 1));
  EXPECT_TRUE(figure.getIndexBufferDrawFlagFromID(11, 1));
  EXPECT_FALSE(figure.getIndexBufferDrawFlagFromID(12, 1));
  EXPECT_FALSE(figure.getIndexBufferDrawFlagFromID(99, 1));
  figure.setIndexBufferDrawFlagFromID(99, 1, true);  // no such part: nothing
  for (int i : {0, 2}) EXPECT_FALSE(figure.getIndexBufferDrawFlag(i, 1));
  // Parts the model does not have are ignored.
  figure.setIndexBufferDrawFlag(3, 1, true);
  figure.setIndexBufferDrawFlag(-1, 1, true);
  EXPECT_FALSE(figure.getIndexBufferDrawFlag(3, 1));
  EXPECT_FALSE(figure.getIndexBufferDrawFlag(-1, 1));
  figure.setIndexBufferDrawFlagFromID(11, 1, false);
  EXPECT_FALSE(figure.getIndexBufferDrawFlag(1, 1));

  figure.setIndexBufferDrawFlag(0, 1, true);
  figure.setFigure(1);  // another model: every part visible again
  EXPECT_EQ(figure.getIndexBufferCount(), 2);
  EXPECT_FALSE(figure.getIndexBufferDrawFlag(0, 1));
  const mceTestFigureDraw* d = drawOnce(figure);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->partCount, 2);
  EXPECT_EQ(d->parts[0].appearance.properties & 0x400u, 0x400u);
}

TEST_F(Figures, WithoutAModelAFigureDoesNothing) {
  Figure missing;
  missing.setGraphics(graphics);
  missing.setActionTableNumber(0);
  missing.addTexture(0);
  Figure noGraphics;
  noGraphics.setFigure(0);
  noGraphics.addTexture(0);
  Figure previous;  // had a model, then an empty slot
  dress(previous);
  previous.setIndexBufferDrawFlag(1, 1, true);
  previous.setFigure(2);
  Figure outside;
  outside.setGraphics(graphics);
  outside.setFigure(7);
  Figure negative;
  dress(negative);
  negative.setFigure(-1);

  for (Figure* figure : {&missing, &noGraphics, &previous, &outside, &negative}) {
    mceTest_resetRecord();
    EXPECT_EQ(figure->getModel(), nullptr);
    figure->draw();
    figure->bindResources();
    figure->updatePostures();
    figure->setIndexBufferDrawFlagFromID(10, 1, true);
    EXPECT_FALSE(figure->getIndexBufferDrawFlagFromID(10, 1));
    EXPECT_EQ(figure->getBoneCount(), 0);
    EXPECT_EQ(figure->getIndexBufferCount(), 0);
    Transform out;
    out.setTranslate(4, 5, 6);
    figure->getBoneTransform(0, &out);
    EXPECT_EQ(out.m[12], 4.0f);  // left untouched
    figure->setPosition(1, 0, 0);
    Vector3D point = {0, 1, 0};
    figure->getBonePosition(0, &point);
    EXPECT_EQ(point.x, 1.0f);  // only the figure's own transform
    EXPECT_EQ(point.y, 1.0f);
    EXPECT_EQ(mceTest_recordCount(), 0);
  }
  // The animation still runs from its action table.
  EXPECT_EQ(missing.getMaxFrame(), 30.0f);
  // The draw flags of the model before stay with the figure.
  EXPECT_TRUE(previous.getIndexBufferDrawFlag(1, 1));
  EXPECT_TRUE(negative.getIndexBufferDrawFlag(2, 0) == false);
}

TEST_F(Figures, BonePositionsFollowThePoseAndTheFigure) {
  Figure figure;
  dress(figure);
  EXPECT_EQ(figure.getBoneCount(), 1);
  figure.setPosition(10, 0, 0);
  figure.setFrame(15);  // halfway: bone 0 at (0, 2, 0)
  figure.updatePostures();
  Transform rest;
  figure.getBoneTransform(0, &rest);
  EXPECT_EQ(rest.m[13], 1.0f);  // nothing bound yet: the rest pose
  figure.bindResources();
  figure.updatePostures();
  Transform bone;
  figure.getBoneTransform(0, &bone);
  EXPECT_NEAR(bone.m[13], 2.0f, 1e-5f);
  Vector3D joint = {0, 0, 0};
  figure.getBonePosition(0, &joint);
  EXPECT_NEAR(joint.x, 10.0f, 1e-5f);
  EXPECT_NEAR(joint.y, 2.0f, 1e-5f);
  EXPECT_NEAR(joint.z, 0.0f, 1e-5f);
  // Facing +x (heading 90), a point ahead of the bone lies further along x.
  figure.setRotateY(90);
  Vector3D ahead = {0, 0, 1};
  EXPECT_EQ(figure.getBonePosition(0, &ahead), &ahead);
  EXPECT_NEAR(ahead.x, 11.0f, 1e-5f);
  EXPECT_NEAR(ahead.y, 2.0f, 1e-5f);
  EXPECT_NEAR(ahead.z, 0.0f, 1e-5f);
  // The uncounted last bone still has a transform; a bone past the tree none.
  Transform helper;
  figure.getBoneTransform(1, &helper);
  EXPECT_NEAR(helper.m[13], 4.0f, 1e-5f);
  Transform past;
  past.setTranslate(7, 7, 7);
  figure.getBoneTransform(2, &past);
  EXPECT_EQ(past.m[13], 7.0f);
  figure.getBoneTransform(-1, &past);
  EXPECT_EQ(past.m[13], 7.0f);
}

// Counts its deletions, to show who owns a creater.
class CountingCreater : public TransformCreaterZXY {
 public:
  explicit CountingCreater(int* deleted) : m_deleted(deleted) {}
  ~CountingCreater() override { ++*m_deleted; }

 private:
  int* m_deleted;
};

TEST(Object3D, TransformRotationsAndTheCreaterItOwns) {
  int deleted = 0;
  {
    Object3D object;
    object.setPosition(1, 2, 3);
    object.setRotate(0, 90, 0);
    EXPECT_EQ(object.setScale(2.0f), object.getScale());
    Transform t;
    object.getTransform(&t);
    Vector3D p = {0, 0, 1};
    t.transVector(&p);  // scaled to (0, 0, 2), turned to (2, 0, 0), moved
    EXPECT_EQ(p.x, 3.0f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, 3.0f);

    object.setTransformCreater(new CountingCreater(&deleted));
    object.setTransformCreater(new CountingCreater(&deleted));
    EXPECT_EQ(deleted, 1);
    object.setTransformCreater(nullptr);
    EXPECT_EQ(deleted, 2);
    object.getTransform(&t);  // no creater: the identity
    EXPECT_EQ(t.m[12], 0.0f);
    object.setTransformCreater(new CountingCreater(&deleted));
  }
  EXPECT_EQ(deleted, 3);

  Object3D object;
  object.setRotate(-30, 725, 360);
  object.normalizeRotate();
  EXPECT_EQ(object.getRotateX(), 330.0f);
  EXPECT_EQ(object.getRotateY(), 5.0f);
  EXPECT_EQ(object.getRotateZ(), 0.0f);
  object.setRotate(1.0e30f, NAN, -INFINITY);
  object.normalizeRotate();
  for (float angle : {object.getRotateX(), object.getRotateY(), object.getRotateZ()}) {
    EXPECT_TRUE(angle >= 0.0f && angle < 360.0f) << angle;
  }
}

TEST(Object3D, HeadingsTowardsTargetsAndTurningTheShortWay) {
  Object3D object;
  struct Look {
    Vector3D target;
    float global;
  };
  // Heading 0 faces +z, 90 faces +x (the library's quarter turn about y).
  const Look looks[] = {
      {{0, 0, 0}, 360}, {{0, 9, 5}, 360}, {{5, 0, 0}, 90}, {{0, 0, -5}, 180}, {{-5, 0, 0}, 270},
  };
  for (const Look& l : looks) {
    Vector3D target = l.target;
    EXPECT_EQ(object.calcLookAngleYGlobal(&target), l.global) << l.target.x << "," << l.target.z;
  }
  Vector3D behind = {0, 0, -5}, right = {5, 0, 0};
  object.setRotateY(450);  // 90 once brought into range
  EXPECT_EQ(object.calcLookAngleYLocal(&behind), 90.0f);
  object.setRotateY(-90);
  EXPECT_EQ(object.calcLookAngleYLocal(&right), 180.0f);

  struct Turn {
    float heading;
    Vector3D target;
    float step;
    float after;
    bool reached;
  };
  const Turn turns[] = {
      {340, {0, 0, 5}, 5, 345, false},  {340, {0, 0, 5}, 30, 0, true},
      {10, {-5, 0, 0}, 30, 340, false},  // across 0, not back through 180
      {10, {5, 0, 0}, -30, 40, false},  {100, {5, 0, 0}, 30, 90, true},
      {0, {0, 0, 5}, 0, 0, true},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(testing::Message() << t.heading << " step " << t.step);
    object.setRotateY(t.heading);
    Vector3D target = t.target;
    EXPECT_EQ(object.targetLook(&target, t.step), t.reached);
    EXPECT_EQ(object.getRotateY(), t.after);
  }
  // From 350 towards a target at heading 10.
  Vector3D ten = {std::sin(10.0f * 3.14159265f / 180.0f), 0,
                  std::cos(10.0f * 3.14159265f / 180.0f)};
  object.setRotateY(350);
  EXPECT_FALSE(object.targetLook(&ten, 5));
  EXPECT_EQ(object.getRotateY(), 355.0f);
  object.setRotateY(350);
  EXPECT_TRUE(object.targetLook(&ten, 30));
  EXPECT_NEAR(object.getRotateY(), 10.0f, 1e-3f);

  Vector3D step = {0, 0, 2}, position = {1, 1, 1};
  object.setRotateY(90);
  EXPECT_EQ(object.moveTo(&step, 99.0f, &position), &position);
  EXPECT_EQ(position.x, 3.0f);
  EXPECT_EQ(position.z, 1.0f);
}

TEST(ActionFigure, MovesAlongItsOwnAxesAndTurnsInSteps) {
  ActionFigure figure;
  figure.setRotateY(90);
  figure.moveFront();
  EXPECT_EQ(figure.getPositionX(), 1.0f);
  EXPECT_EQ(figure.getPositionZ(), 0.0f);
  figure.moveBack();
  figure.moveBack();
  EXPECT_EQ(figure.getPositionX(), -1.0f);
  *figure.getMoveVector() = Vector3D{0, 1, 0};
  figure.moveFront();
  EXPECT_EQ(figure.getPositionY(), 1.0f);

  figure.setRotateY(350);
  figure.turnLeft();
  EXPECT_EQ(figure.getRotateY(), 8.0f);
  figure.setRotateY(10);
  figure.turnRight();
  EXPECT_EQ(figure.getRotateY(), 352.0f);
  figure.setRotateSpeed(-20);
  figure.setRotateY(10);
  figure.turnLeft();
  EXPECT_EQ(figure.getRotateY(), 350.0f);
}

// A figure that draws itself its own way.
class Outlined : public Figure {
 public:
  using Figure::draw;
  void draw(Transform* transform) override { seen = transform->m[12]; }
  float seen = -1.0f;
};

TEST(Figure, DrawGoesThroughTheVirtualTransformDraw) {
  Outlined figure;
  figure.setPositionX(6);
  figure.draw();
  EXPECT_EQ(figure.seen, 6.0f);
}

}  // namespace
