#pragma once

#include "ui/Image.h"

class MenuButton;

// The start of an image's slide, the motion most screens give their
// pictures as they come in and go out: the image's motion reset, then a
// slide across by `distance` (and a full fade of the kind given) over
// `frames` frames. Nothing without an image.
void startSlideFade(Image* image, Image::eImageMotionSlide slide, int distance,
                    Image::eImageMotionFade fade, int frames);
void startSlide(Image* image, Image::eImageMotionSlide slide, int distance, int frames);
// The same for a fade alone: the motion reset, then a full fade of the kind
// given over `frames` frames.
void startFade(Image* image, Image::eImageMotionFade fade, int frames);

// The selected button's glow: its effect fades out by `fade` and back in,
// looping, 20 frames a round (the motion not reset first).
void startGlowPulse(MenuButton* button, float fade);

// A menu button going out after a decision: the chosen one grows out by
// `growth` with its glow, the others shrink out; all fade out over
// `frames` frames.
void startButtonLeaving(MenuButton* button, bool chosen, float growth, int frames);
