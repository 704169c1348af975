#pragma once

#include "engine/String.h"
#include "menus/base/StateMenuListBase.h"

// What the connecting and synchronisation screens share: the layout set
// before the base's initialize, the "Connecting..." dialog after it, and
// the frame's draw (background, the veil and the dialog).
namespace matchscreen {

void setLayout(StateMenuListBase* screen, int titleText);
void openConnectingDialog(StateMenuListBase* screen);
void draw(StateMenuListBase* screen);

}  // namespace matchscreen
