#pragma once

#include "ui/SimpleDialog.h"

class ItemPreview;
class StateMenuListBase;
struct ShopRecipe;

// What the weapon and the armour shop screens share beyond their recipe:
// the rows, the materials of the panel, the question in the dialog and its
// answer, and the frame and the drawing around the preview. Each row keeps
// its item's id as the row id, whether it can be bought as its first flag
// and whether it is unlocked as its second; only a row with both decides.
namespace shopscreen {

// The end of the list's initialize: the dialog (empty until a question),
// the buy sound, the first row selected with its panel, and the money.
void closeList(StateMenuListBase* list);
// Every row's flags and look, from the progress and the money now.
void updateRows(StateMenuListBase* list, const ShopRecipe& recipe);
bool isUnlocked(const StateMenuListBase* list, int row);
// The level the panel reads the item's values at: its level, and 3 once it
// is at the top.
int statLevel(const ShopRecipe& recipe, int id);
// The materials of the item's next purchase with their counts (all 0 at
// the top level).
void showMaterials(StateMenuListBase* list, const ShopRecipe& recipe, int id);
// The dialog filled with the equip question (decide sound 13) or the
// purchase question at the item's level (decide sound 12, text size 14 in
// English).
void fillQuestion(StateMenuListBase* list, const ShopRecipe& recipe, int id, bool equipQuestion);
// The dialog's answer for the selected row: the purchase or the equip
// (each saved), the rows, the money and the panel shown anew, and, after a
// purchase of an item not equipped, the equip question opened at once.
// Either answer clears the equip question.
void answer(StateMenuListBase* list, const ShopRecipe& recipe, SimpleDialog::eDialogButton button,
            bool* equipQuestion);
// After the list's frame: the preview turned (by a finger only while the
// dialog is closed) and faded, the dialog's motion.
void runFrame(StateMenuListBase* list, ItemPreview* preview);
// The shop's frame: the preview's camera, the background, the model and
// the panel while the selected row is unlocked, the rows, the list's parts,
// the money, the dialog over its veil, the fade mask.
void draw(StateMenuListBase* list, ItemPreview* preview);

}  // namespace shopscreen
