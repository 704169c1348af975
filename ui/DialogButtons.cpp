/*
 * Prepares the answer buttons of a dialog, starts their entrance and moves their look on when one
 * is chosen, all on a window context whose slot 1 holds the button sheet.
 */
#include "ui/DialogButtons.h"

#include "ui/DialogResources.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"

namespace dialog {

GraphicsMC* makeButtonWindowGraphics() {
  const char* const names[] = {kWindowTexture, kButtonTexture};
  return makeWindowGraphics(2, names, 2);
}

void setUpAnswerButton(MenuButton* button, GraphicsMC* windowGraphics, int x, int y, int w, int h,
                       String label) {
  button->setGraphics(windowGraphics);
  button->setTextureNum(1);
  button->setDrawRect(x, y, w, h);
  button->setClipRect(0, 216, w, h);
  // The select look lies 152 to the right of the normal one, so a w above 152 would make the cuts
  // overlap.
  button->setClipRectSelect(152, 216, w, h);
  button->setString(label, 1024);
}

void startAnswerButtonEntrance(MenuButton* button) {
  button->resetAnimation();
  button->setMotionFade(Image::FADE_IN, 1.0f);
  button->setEffectMotionFade(Image::FADE_IN, 1.0f);
  button->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  button->setEffectMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  button->startAnimation(5);
}

// A chosen index that matches no button, such as -1, returns them all to normal.
void advanceAnswerButton(MenuButton* const* buttons, int count, int chosen) {
  for (int b = 0; b < count; ++b) {
    if (buttons[b] == nullptr) continue;
    if (b == chosen) {
      buttons[b]->setNextState();
    } else {
      buttons[b]->setNormalState();
    }
  }
}

}  // namespace dialog
