#pragma once

#include "engine/String.h"

class GraphicsMC;
class MenuButton;

// What the simple and the language dialogs share about their answer buttons:
// both cut them from the button sheet of their own window context and bring
// them in the same way.
namespace dialog {

// A window context for a dialog with answer buttons: the window in slot 0,
// the sheet of buttons and arrows in slot 1.
GraphicsMC* makeButtonWindowGraphics();

// Places an answer button at (x, y, w, h), cut from the button sheet of the
// window context (normal and select looks side by side), with its label.
void setUpAnswerButton(MenuButton* button, GraphicsMC* windowGraphics, int x, int y, int w, int h,
                       String label);

// The button grows from nothing and fades in, glow and all, over 5 steps.
void startAnswerButtonEntrance(MenuButton* button);

// Of count buttons (absent ones skipped), button chosen advances (normal to
// select, select to decide) and every other goes back to normal.
void advanceAnswerButton(MenuButton* const* buttons, int count, int chosen);

}  // namespace dialog
