#pragma once

class StateMenuListBase;

// The row input of the drinks and the item shop, which takes the place of
// the list's: their rows react to the release of a touch, not to its start.
namespace releaserows {

// While the dialog is shown only the dialog is answered. Otherwise the first
// row within two of the selection on which a touch is released in the
// normal state takes the tap rule (a first release selects it, a release on
// the selected row decides it or, when it may not be decided, plays the
// disabled sound), becomes the selection with its glow, and shows its
// information and large picture; a decided selected row then opens the
// dialog when no animation is counting.
void check(StateMenuListBase* list);

}  // namespace releaserows
