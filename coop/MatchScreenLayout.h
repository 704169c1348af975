#pragma once

#include "engine/String.h"
#include "menus/base/StateMenuListBase.h"

class SimpleDialog;

// What the match screens share: the layout set before the base's
// initialize, the connecting and synchronisation screens' "Connecting..."
// dialog after it, and the frame's draw (background, the veil and the
// dialog).
namespace matchscreen {

// The match background and title, Back on only when `back`, no options.
void setLayout(StateMenuBase* screen, int titleText, bool back);
void openConnectingDialog(StateMenuListBase* screen);
void draw(StateMenuBase* screen, SimpleDialog* dialog);

}  // namespace matchscreen
