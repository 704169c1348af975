// The slide an image starts with as it comes in or goes out.
#include "ui/ImageMotion.h"

#include "ui/MenuButton.h"

namespace {

constexpr int kGlowPulseFrames = 20;

}  // namespace

// The reset comes first because startAnimation adds its starting offset and factor to what the
// last motion left. Image has no virtual methods, so a MenuButton passed here keeps its glow
// state.
void startSlideFade(Image* image, Image::eImageMotionSlide slide, int distance,
                    Image::eImageMotionFade fade, int frames) {
  if (image == nullptr) return;
  image->resetAnimation();
  image->setMotionSlide(slide, distance, 0);
  image->setMotionFade(fade, 1.0f);
  image->startAnimation(frames);
}

void startSlide(Image* image, Image::eImageMotionSlide slide, int distance, int frames) {
  if (image == nullptr) return;
  image->resetAnimation();
  image->setMotionSlide(slide, distance, 0);
  image->startAnimation(frames);
}

void startFade(Image* image, Image::eImageMotionFade fade, int frames) {
  if (image == nullptr) return;
  image->resetAnimation();
  image->setMotionFade(fade, 1.0f);
  image->startAnimation(frames);
}

// The button must exist. With 20 steps the glow loses fade / 19 a step, and the end of a round
// sets it straight back to 1.
void startGlowPulse(MenuButton* button, float fade) {
  button->setEffectMotionFade(Image::FADE_OUT, fade);
  button->setMotionLoop(true);
  button->startAnimation(kGlowPulseFrames);
}

void startButtonLeaving(MenuButton* button, bool chosen, float growth, int frames) {
  if (button == nullptr) return;
  // This must precede the setters, since it clears the glow's kinds and amounts.
  button->resetAnimation();
  if (chosen) {
    button->setMotionExpand(Image::EXPAND_GROW_OUT, growth);
    button->setEffectMotionFade(Image::FADE_OUT, 1.0f);
    button->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
  } else {
    button->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
  }
  button->setMotionFade(Image::FADE_OUT, 1.0f);
  button->startAnimation(frames);
}
