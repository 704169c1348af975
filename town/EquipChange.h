#pragma once

#include "engine/String.h"
#include "menus/base/StateMenuListBase.h"
#include "ui/MenuButton.h"

class ItemPreview;

// What the weapon change and the armour change share: the list's opening
// and closing, a held item's row and the equipped row's look, the preview's
// frame and the screen's drawing, their "Equip?" question over the list, and
// the hand-over after an accepted choice during a hunt's preparation.
namespace equipchange {

// The list's opening: the title lines (no next title, no information),
// Back on, options off, then the list base's own initialize.
void openList(StateMenuListBase* screen, const String& title, const String& subTitle);

// One held item's row: its name, its icon, "+N" when N more than one are
// held, and the equipped mark. True for the equipped item.
bool fillRow(StateMenuListBase* screen, MenuButton* row, const String& name,
             MenuButton::eIconID icon, int held, bool equipped);

// The list's closing: the "Equip?" question, the equip sound, and the
// initial row (-1: none) selected with its panel.
void closeList(StateMenuListBase* screen, int initialRow);

// The preview turns with the finger, but nothing turns, nor springs back,
// while the question is up.
void turnPreview(StateMenuListBase* screen, ItemPreview* preview);

// The rest of a frame after the list base's and the turn: the preview's fade
// and the question's motion.
void followPreview(StateMenuListBase* screen, ItemPreview* preview);

// The screen: the preview's camera, the background, the preview, then,
// unless the list is hidden, the rows and the list frame (the frame first
// when `frameUnderRows`) and the panel when `panel`, the question and the
// mask.
void draw(StateMenuListBase* screen, ItemPreview* preview, bool listHidden, bool frameUnderRows,
          bool panel);

// The mark of the equipped row: its label and icon keep red, green and
// alpha and take half their blue; its value label reads "E　 " (E, an
// ideographic space, a space).
void markEquipped(MenuButton* row);

// The question's frame (in place of the list base's): it opens over five
// frames counted by the menu clock; a first tap selects an answer, a second
// decides it (sound 8, then 13 for accept or 11 for cancel); the decided
// answer starts the closing, and five frames later the dialog is hidden and
// SelectDialogItem runs. When the answer is accept during a hunt's
// preparation the screen also leaves: it goes to its end state (the menu
// clock then counts the five frames), fades to black (mask step 51) and
// hides its list (*listHidden).
void checkDialog(StateMenuListBase* screen, bool* listHidden);

// Each row's labels hidden while the question is up (drawn at the start of
// a frame).
void hideRowLabels(StateMenuListBase* screen);
// The question over the screen while it is shown: a black veil of alpha 128
// over the whole screen, then the dialog.
void drawQuestion(StateMenuListBase* screen);

// After an accepted choice: outside a hunt's preparation the screen's Back
// (the equipment overview, nothing saved), during one the hand-over below.
void afterAccept(StateMenuListBase* screen, bool* listHidden);

// After an accepted choice during a hunt's preparation: saved, then the
// co-op lobby (StateMultiLobby(1)) in co-op play, else the extra quest's
// preparation (StateMissionExtraReady(1)) with m_bExtraMode set, else the
// quest's (StateMissionReady(1)). When none can be made the screen stays:
// it animates in again with its list shown and no mask.
void returnToPreparation(StateMenuListBase* screen, bool* listHidden);

// Back: the equipment overview, without saving.
void backToEquipment(StateMenuListBase* screen);

}  // namespace equipchange
