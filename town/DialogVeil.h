#pragma once

class GraphicsMC;
class StateMenuBase;
class StateMenuListBase;

// What the screens draw around an open dialog: the host draws
// its texts over every image, so the rows' labels are hidden while the
// dialog is shown, and a black veil of alpha 128 darkens the screen behind
// the dialog's window.
namespace dialogveil {

// Every menu button's labels of the screen hidden (or shown again).
void hideRowLabels(StateMenuBase* screen, bool hidden);
// The veil over the whole 480 x 320 screen.
void draw(GraphicsMC* graphics);

// The start of a list screen's frame: drawBegin, the rows' labels hidden
// while the dialog is shown, the background, the rows and the list frame.
// Whether the dialog is shown.
bool beginList(StateMenuListBase* screen, GraphicsMC* graphics);
// The veil and the dialog over it, when `shown`.
void drawDialog(StateMenuListBase* screen, GraphicsMC* graphics, bool shown);

}  // namespace dialogveil
