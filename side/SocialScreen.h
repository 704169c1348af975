#pragma once

#include "engine/String.h"
#include "ui/SimpleDialog.h"

class GraphicsMC;
class MenuButton;
class StateMenuBase;

// What the side screens (the posting and account screens, the review
// prompt) share: the host's texts taken over, UTF-8 lengths, their
// option-row buttons, the menus' tap rule on their buttons and the sounds
// of their dialogs' answers.
namespace socialscreen {

// The font size of the option-row buttons.
constexpr int kButtonFontSize = 15;

// A text the host handed over, taken and freed; none reads as empty.
String takeHostText(char* text);

// The UTF-8 characters of a text, as String::stringLength counts them.
int characterCount(const String& text);

// An option-row button: item type 1 on the UI sheet (slot 1), the 208 x 32
// row (192, 360) with its glow (192, 328) at x, y, w x h, font size 15, the
// label never shrunk and the value as its right-aligned label.
void setOptionButton(MenuButton* button, GraphicsMC* graphics, int x, int y, int w, int h,
                     String label, String value);

// The menus' tap rule, in the normal animation state only: the lowest
// button with a new touch advances (select, then decide, with the screen's
// sounds), becomes the selected index, shows its information and takes its
// normal glow. The index taken, or -1.
int advanceTappedButton(StateMenuBase* screen);

// The sound of a dialog's answer tapped: 9 when it is decided as the first
// button (OK, YES), 11 when decided as the second, 8 when it is selected.
void playDialogSound(StateMenuBase* screen, SimpleDialog* dialog,
                     SimpleDialog::eDialogButton button);

}  // namespace socialscreen
