#pragma once

class GraphicsMC;
class StateMenuBase;

// What the town's list screens draw around an open dialog: the host draws
// its texts over every image, so the rows' labels are hidden while the
// dialog is shown, and a black veil of alpha 128 darkens the screen behind
// the dialog's window.
namespace dialogveil {

// Every menu button's labels of the screen hidden (or shown again).
void hideRowLabels(StateMenuBase* screen, bool hidden);
// The veil over the whole 480 x 320 screen.
void draw(GraphicsMC* graphics);

}  // namespace dialogveil
