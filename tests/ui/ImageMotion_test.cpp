// Image motions frame by frame as they reach the 3D engine stand-in: slide,
// fade and expand with their exact single-precision steps, looping, the
// centred scaling of the destination, and the conversions that must never
// hand NaN or an out-of-range value to an int.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/ui/UiTestEnvironment.h"
#include "ui/Image.h"

namespace {

using uitest::abgr;
using uitest::Drawn;

class ImageMotion : public uitest::UiTest {
 protected:
  // An image of the button sheet's normal button at (100, 60, 152, 48).
  void prepare(Image& image, int w = 152, int h = 48) {
    image.setGraphics(screen);
    image.setTextureNum(0);
    image.setClipRect(0, 216, 152, 48);
    image.setDrawRect(100, 60, w, h);
  }
  // The one rectangle the image draws this frame.
  Drawn drawOnce(Image& image) {
    drawFrame([&] { image.draw(); });
    const std::vector<Drawn> d = drawn();
    EXPECT_EQ(d.size(), 1u);
    return d.empty() ? Drawn{} : d[0];
  }
};

struct SlideCase {
  Image::eImageMotionSlide kind;
  int dx, dy, n;
  // The offsets drawn before the first motion and after each of n + 2 motions.
  std::vector<int> x, y;
};

TEST_F(ImageMotion, SlidesStepFrameByFrameWithIntegerAndHalvingSteps) {
  const SlideCase cases[] = {
      // 10 / -(3 + 1) is -2 in C: the slide ends 2 short of 0; -6 / -4 is 1.
      {Image::SLIDE_IN_FROM_PLUS, 10, -6, 3, {10, 8, 6, 4, 2, 2}, {-6, -5, -4, -3, -2, -2}},
      {Image::SLIDE_IN_FROM_MINUS, 10, 0, 3, {-10, -8, -6, -4, -2, -2}, {0, 0, 0, 0, 0, 0}},
      {Image::SLIDE_OUT_TO_MINUS, 12, 0, 3, {0, -3, -6, -9, -12, -12}, {0, 0, 0, 0, 0, 0}},
      {Image::SLIDE_OUT_TO_PLUS, 12, 8, 3, {0, 3, 6, 9, 12, 12}, {0, 2, 4, 6, 8, 8}},
      // Halving: 64 - 32, 32 - 16, 16 - 8, 8 - 4.
      {Image::SLIDE_EASE_IN_FROM_PLUS, 64, 0, 3, {64, 32, 16, 8, 4, 4}, {0, 0, 0, 0, 0, 0}},
      {Image::SLIDE_EASE_IN_FROM_MINUS, 64, 0, 3, {-64, -32, -16, -8, -4, -4}, {0, 0, 0, 0, 0, 0}},
      // 10 - 5 = 5, trunc(5 - 2.5) = 2, trunc(2 - 1.25) = 0; and toward zero
      // from below: trunc(-5 + 2.5) = -2, trunc(-2 + 1.25) = 0.
      {Image::SLIDE_EASE_IN_FROM_PLUS, 10, 0, 2, {10, 5, 2, 0, 0}, {0, 0, 0, 0, 0}},
      {Image::SLIDE_EASE_IN_FROM_MINUS, 10, 0, 2, {-10, -5, -2, 0, 0}, {0, 0, 0, 0, 0}},
      // Doubling: 8, 16, 32, then 64 unhalved on the last frame.
      {Image::SLIDE_EASE_OUT_TO_MINUS, 64, 0, 3, {0, -8, -24, -56, -120, -120}, {0, 0, 0, 0, 0, 0}},
      {Image::SLIDE_EASE_OUT_TO_PLUS, 0, 64, 3, {0, 0, 0, 0, 0, 0}, {0, 8, 24, 56, 120, 120}},
      {Image::eImageMotionSlide(9), 10, 10, 3, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
  };
  for (const SlideCase& c : cases) {
    Image image;
    prepare(image);
    image.setMotionSlide(c.kind, c.dx, c.dy);
    image.startAnimation(c.n);
    for (size_t frame = 0; frame < c.x.size(); ++frame) {
      if (frame > 0) image.motion();
      const Drawn d = drawOnce(image);
      EXPECT_EQ(d.x, 100 + c.x[frame]) << "kind " << c.kind << " n " << c.n << " frame " << frame;
      EXPECT_EQ(d.y, 60 + c.y[frame]) << "kind " << c.kind << " n " << c.n << " frame " << frame;
      EXPECT_EQ(d.w, 152);
    }
    EXPECT_TRUE(image.m_bAnimation) << "a finished animation keeps its running flag";
    EXPECT_EQ(image.m_iCounter, -1);
  }
}

TEST_F(ImageMotion, FadesInByAmountOverNAndOutByAmountOverNMinusOne) {
  struct FadeCase {
    Image::eImageMotionFade kind;
    float amount;
    int n;
    std::vector<int> alpha;  // before the first motion, then after each
  };
  const FadeCase cases[] = {
      // Factors 0, 0.2, 0.4, 0.6, 0.8, 1.0 and 1.0 clamped; 255 x 0.2f is 51.
      {Image::FADE_IN, 1.0f, 5, {0, 51, 102, 153, 204, 255, 255, 255}},
      // A quarter a frame: 0.75, 0.5, 0.25, 0, then held at 0.
      {Image::FADE_OUT, 1.0f, 5, {255, 191, 127, 63, 0, 0, 0, 0}},
      // Over one frame the fade out divides by zero: a positive amount drops
      // the factor to 0 at once.
      {Image::FADE_OUT, 0.5f, 1, {255, 0, 0, 0}},
      // A fade in of half: from 0.5 (127) up by 0.25.
      {Image::FADE_IN, 0.5f, 2, {127, 191, 255, 255}},
  };
  for (const FadeCase& c : cases) {
    Image image;
    prepare(image);
    image.setMotionFade(c.kind, c.amount);
    image.startAnimation(c.n);
    for (size_t frame = 0; frame < c.alpha.size(); ++frame) {
      if (frame > 0) image.motion();
      const Drawn d = drawOnce(image);
      EXPECT_EQ(d.alpha(), c.alpha[frame]) << "kind " << c.kind << " frame " << frame;
      EXPECT_EQ(image.m_iLastAlpha, c.alpha[frame]);
      EXPECT_EQ(d.color & 0xFFFFFFu, 0xFFFFFFu) << "white stays white";
    }
  }
}

TEST_F(ImageMotion, AFadeOutOfNothingOverOneFrameDrawsTransparentInsteadOfNaN) {
  // 0 / 0 is NaN; the image must come out transparent, and the factor an
  // owner reads must be a number.
  Image image;
  prepare(image);
  image.setMotionFade(Image::FADE_OUT, 0.0f);
  image.startAnimation(1);
  EXPECT_EQ(drawOnce(image).alpha(), 255);
  for (int frame = 1; frame <= 3; ++frame) {
    image.motion();
    EXPECT_EQ(drawOnce(image).alpha(), 0) << "frame " << frame;
    EXPECT_EQ(image.m_fAlpha, 0.0f);
    image.setMotionLine(100, 60, 152, 48);
    EXPECT_EQ(image.m_fLineAlpha, 0.0f);
  }
}

TEST_F(ImageMotion, ExpandsScaleAboutTheCentreWithTruncatedSizesAndCHalves) {
  struct Frame {
    int x, y, w, h;
  };
  struct ExpandCase {
    Image::eImageMotionExpand kind;
    float amount;
    int n, w, h;
    std::vector<Frame> frames;
  };
  const ExpandCase cases[] = {
      // From nothing in quarters: 152 x 0.25 = 38 wide, 100 - (38 - 152) / 2 = 157.
      {Image::EXPAND_GROW_IN,
       1.0f,
       3,
       152,
       48,
       {{176, 84, 0, 0},
        {157, 78, 38, 12},
        {138, 72, 76, 24},
        {119, 66, 114, 36},
        {100, 60, 152, 48}}},
      // From 1.5 down: 151 x 1.5 = 226.5 gives 226, (226 - 151) / 2 = 37.
      {Image::EXPAND_SHRINK_IN,
       0.5f,
       1,
       151,
       47,
       {{63, 49, 226, 70}, {82, 55, 188, 58}, {100, 60, 151, 47}, {100, 60, 151, 47}}},
      // Halving 153: 76 wide, (76 - 153) / 2 = -38 (C division), not -39.
      {Image::EXPAND_SHRINK_OUT,
       1.0f,
       1,
       153,
       47,
       {{100, 60, 153, 47}, {138, 72, 76, 23}, {176, 83, 0, 0}}},
      {Image::EXPAND_GROW_OUT,
       0.5f,
       1,
       152,
       48,
       {{100, 60, 152, 48}, {81, 54, 190, 60}, {62, 48, 228, 72}}},
  };
  for (const ExpandCase& c : cases) {
    Image image;
    prepare(image, c.w, c.h);
    image.setMotionExpand(c.kind, c.amount);
    image.startAnimation(c.n);
    for (size_t frame = 0; frame < c.frames.size(); ++frame) {
      if (frame > 0) image.motion();
      const Drawn d = drawOnce(image);
      const Frame& e = c.frames[frame];
      EXPECT_EQ(d.x, e.x) << "kind " << c.kind << " frame " << frame;
      EXPECT_EQ(d.y, e.y) << "kind " << c.kind << " frame " << frame;
      EXPECT_EQ(d.w, e.w) << "kind " << c.kind << " frame " << frame;
      EXPECT_EQ(d.h, e.h) << "kind " << c.kind << " frame " << frame;
    }
  }
}

TEST_F(ImageMotion, SlideFadeAndExpandRunTogetherAndOnlyAResetUndoesTheirStart) {
  Image image;
  prepare(image);
  image.setMotionSlide(Image::SLIDE_IN_FROM_PLUS, 8, 0);
  image.setMotionFade(Image::FADE_IN, 1.0f);
  image.setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  image.startAnimation(3);
  image.motion();
  // Offset 8 - 2 = 6; factor 1/3; scale 0.25 about the centre.
  Drawn d = drawOnce(image);
  EXPECT_EQ(d.x, 157 + 6);
  EXPECT_EQ(d.w, 38);
  EXPECT_EQ(d.alpha(), 85);  // 255 x 0.33333334 = 85.0000009

  // A second start adds to what the first left: the offset grows by 8 more.
  image.startAnimation(3);
  EXPECT_EQ(image.m_iSlideX, 14);
  image.resetAnimation();
  image.setMotionSlide(Image::SLIDE_IN_FROM_PLUS, 8, 0);
  image.startAnimation(3);
  EXPECT_EQ(image.m_iSlideX, 8);
  EXPECT_FALSE(image.m_bLoop);
  image.resetAnimation();
  d = drawOnce(image);
  EXPECT_EQ(d.x, 100);
  EXPECT_EQ(d.w, 152);
  EXPECT_EQ(d.alpha(), 255);
  EXPECT_FALSE(image.m_bAnimation);
}

TEST_F(ImageMotion, LoopsRestartFromNeutralEveryNSteps) {
  Image image;
  prepare(image);
  image.setMotionSlide(Image::SLIDE_OUT_TO_PLUS, 10, 0);
  image.setMotionFade(Image::FADE_OUT, 0.5f);
  image.setMotionLoop(true);
  image.startAnimation(2);
  // Steps of 10 / 3 = 3 and 0.5 a frame; the second step lands on counter 0
  // and the same motion restarts from offset 0 and factor 1.
  const int offsets[] = {3, 0, 3, 0, 3};
  const int alphas[] = {127, 255, 127, 255, 127};
  for (int frame = 0; frame < 5; ++frame) {
    image.motion();
    const Drawn d = drawOnce(image);
    EXPECT_EQ(d.x, 100 + offsets[frame]) << "frame " << frame;
    EXPECT_EQ(d.alpha(), alphas[frame]) << "frame " << frame;
  }
}

TEST_F(ImageMotion, ALoopWithNothingStartedOrOfZeroStepsHoldsTheNeutralState) {
  Image never;
  prepare(never);
  never.m_iSlideX = 7;
  never.m_fScaleX = 3.0f;
  never.m_fAlpha = 0.5f;
  never.setMotionLoop(true);
  never.motion();
  EXPECT_EQ(never.m_iSlideX, 0);
  EXPECT_EQ(never.m_fScaleX, 1.0f);
  EXPECT_EQ(never.m_fAlpha, 1.0f);

  Image zero;
  prepare(zero);
  zero.setMotionSlide(Image::SLIDE_IN_FROM_PLUS, 20, 0);
  zero.setMotionFade(Image::FADE_IN, 1.0f);
  zero.startAnimation(0);
  EXPECT_EQ(drawOnce(zero).x, 120) << "the start is set up";
  zero.motion();
  EXPECT_EQ(drawOnce(zero).x, 120) << "but no step runs";
  EXPECT_EQ(drawOnce(zero).alpha(), 0);
  zero.setMotionLoop(true);
  zero.motion();
  const Drawn d = drawOnce(zero);
  EXPECT_EQ(d.x, 100) << "the loop resets at once";
  EXPECT_EQ(d.alpha(), 255);
}

TEST_F(ImageMotion, DrawsThroughTheOwnersContextWithItsColourRotationAndSource) {
  Image image;
  prepare(image);
  image.setColor(0x1FF, 0x280, 0x340, 128);  // only the low bytes reach the context
  image.setRotate(90.0f);
  image.m_fAlpha = 0.5f;
  Drawn d = drawOnce(image);
  EXPECT_EQ(d.color, abgr(0xFF, 0x80, 0x40, 64));
  EXPECT_FLOAT_EQ(d.rotation, 0.25f);
  EXPECT_EQ(d.blendMode, uitest::kBlendAlpha);
  EXPECT_TRUE(d.textured);
  EXPECT_EQ(d.textureSerial, serialOf(screen, 0));
  EXPECT_EQ(d.sx, 0.0f);
  EXPECT_EQ(d.sy, 216.0f);
  EXPECT_EQ(d.sw, 152.0f);
  EXPECT_EQ(d.sh, 48.0f);

  // The palette: red is 248, 88, 88 at full opacity; outside it nothing changes.
  image.m_fAlpha = 1.0f;
  image.setSKColor(Image::SKCOLOR_RED);
  EXPECT_EQ(drawOnce(image).color, abgr(248, 88, 88, 255));
  image.setSKColor(Image::eImageSKColor(0));
  image.setSKColor(Image::eImageSKColor(10));
  EXPECT_EQ(drawOnce(image).color, abgr(248, 88, 88, 255));
  image.setSKColor(Image::SKCOLOR_PURPLE);
  EXPECT_EQ(drawOnce(image).color, abgr(188, 144, 192, 255));

  // Another slot, and no context at all.
  image.setTextureNum(1);
  EXPECT_EQ(drawOnce(image).textureSerial, serialOf(screen, 1));
  image.setTextureNum(5);
  drawFrame([&] { image.draw(); });
  EXPECT_TRUE(drawn().empty()) << "a slot without a texture draws nothing";
  Image loose;
  loose.setDrawRect(100, 60, 152, 48);
  loose.setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  loose.startAnimation(3);
  loose.motion();
  drawFrame([&] { loose.draw(); });
  EXPECT_TRUE(drawn().empty());
  loose.setMotionLine(100, 60, 152, 48);
  EXPECT_EQ(loose.m_iLineX, 157);
  EXPECT_EQ(loose.m_iLineY, 78);
  EXPECT_EQ(loose.m_iLineWidth, 38);
  EXPECT_EQ(loose.m_iLineHeight, 12);
  EXPECT_EQ(loose.m_fLineAlpha, 255.0f);
}

TEST_F(ImageMotion, ScalesAndAlphasBeyondRangeSaturateInsteadOfOverflowing) {
  Image image;
  prepare(image);
  // A scale of NaN has no size: nothing wide, at the centre.
  image.m_fScaleX = std::numeric_limits<float>::quiet_NaN();
  image.m_fScaleY = std::numeric_limits<float>::quiet_NaN();
  Drawn d = drawOnce(image);
  EXPECT_EQ(d.w, 0);
  EXPECT_EQ(d.x, 176);
  // A scale of 1e10 makes the width the largest int; the context keeps the
  // low 16 bits of what it draws: 0x7FFFFFFF gives -1, and the start
  // 100 - (2147483647 - 152) / 2 = -1073741647 gives 177.
  image.m_fScaleX = image.m_fScaleY = 1e10f;
  d = drawOnce(image);
  EXPECT_EQ(d.w, -1);
  EXPECT_EQ(d.x, 177);
  image.setMotionLine(100, 60, 152, 48);
  EXPECT_EQ(image.m_iLineWidth, 2147483647);
  EXPECT_EQ(image.m_iLineX, -1073741647);
  // A mirrored scale of -2: -304 wide, starting at 100 + 228.
  image.m_fScaleX = image.m_fScaleY = -2.0f;
  d = drawOnce(image);
  EXPECT_EQ(d.w, -304);
  EXPECT_EQ(d.x, 328);

  // Opacity: above 255 and below 0 are held, an infinite factor is opaque.
  image.m_fScaleX = image.m_fScaleY = 1.0f;
  image.setColor(255, 255, 255, 1000);
  EXPECT_EQ(drawOnce(image).alpha(), 255);
  image.setColor(255, 255, 255, -20);
  EXPECT_EQ(drawOnce(image).alpha(), 0);
  image.setColor(255, 255, 255, 255);
  image.m_fAlpha = std::numeric_limits<float>::infinity();
  EXPECT_EQ(drawOnce(image).alpha(), 255);
  image.m_fAlpha = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(drawOnce(image).alpha(), 0);
}

TEST_F(ImageMotion, OnTheDoubledDisplayEverythingDoublesAndCentres) {
  // A 1280 x 720 display lays the 960 x 640 layout out 160 and 40 in.
  stop();
  start(1280, 720);
  Image image;
  prepare(image);
  image.setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  image.startAnimation(3);
  image.motion();
  const Drawn d = drawOnce(image);
  EXPECT_EQ(d.x, 157 * 2 + 160);
  EXPECT_EQ(d.y, 78 * 2 + 40);
  EXPECT_EQ(d.w, 38 * 2);
  EXPECT_EQ(d.h, 12 * 2);
  EXPECT_EQ(d.sy, 216.0f) << "the source is the same on every display";
}

}  // namespace
