// The weapon and armour shop screens' shared parts: rows, materials,
// question, answer, frame and drawing.
#include "town/ShopScreen.h"

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/base/StateMenuListBase.h"
#include "town/DialogVeil.h"
#include "town/ItemPreview.h"
#include "town/ShopRecipe.h"

namespace {

using PDM = PlayerDataManager;

// Runs the weapon and armour lists on top of a StateMenuListBase, with the recipe supplying each
// shop's rules. updateRows() writes the row flags that isUnlocked() reads, so it has to run first,
// and answer() runs it again after a purchase. answer() also carries a purchase on into the equip
// question through the caller's equipQuestion flag. In a frame, runFrame() advances the preview
// and the dialog, and draw() paints them.
constexpr int kEquipQuestionText = 936;
constexpr int kEnglishQuestionSize = 14;

// A row must be among the list's buttons and also below kMaxButtons, so the loop in updateRows()
// ends at whichever limit is lower.
bool validRow(const StateMenuListBase* list, int row) {
  return row >= 0 && row < list->m_iButtonNum && row < StateMenuBase::kMaxButtons;
}

}  // namespace

namespace shopscreen {

void closeList(StateMenuListBase* list) {
  list->SetDialog(String(), String(), String());
  list->m_eDecideSound = MENU_SOUND_BUY;
  list->m_iSelectIndex = 0;
  list->SetSelectIndex(0);
  list->setItemParam();
  list->SetMoney(PDM::m_iHaveMoney);
}

void updateRows(StateMenuListBase* list, const ShopRecipe& recipe) {
  for (int i = 0; validRow(list, i); ++i) {
    const int id = list->m_iRowID[i];
    const bool unlocked = recipe.unlocked(id);
    const bool buildable = shop::isBuildable(recipe, id);
    list->m_bRowFlag1[i] = buildable;
    list->m_bRowFlag2[i] = unlocked;
    // The unlock is tested here too because buildable ignores it for armour.
    list->m_bDecideEnable[i] = unlocked && buildable;
    shop::showRow(list->getMenuButton(i), recipe, id, shop::levelOf(recipe, id), unlocked,
                  buildable);
  }
}

bool isUnlocked(const StateMenuListBase* list, int row) {
  // The range test comes first, so a row outside the list reads no flag and counts as locked.
  return validRow(list, row) && list->m_bRowFlag2[row];
}

int statLevel(const ShopRecipe& recipe, int id) {
  const int level = shop::levelOf(recipe, id);
  // Levels 0 to 3 stay as they are and 4 gives 3, in step with the "+3" its row shows.
  return level >= shop::kMaxLevel ? shop::kMaxLevel - 1 : level;
}

void showMaterials(StateMenuListBase* list, const ShopRecipe& recipe, int id) {
  const int level = shop::levelOf(recipe, id);
  int ids[ShopRecipe::kMaterialCount];
  int counts[ShopRecipe::kMaterialCount];
  for (int k = 0; k < ShopRecipe::kMaterialCount; ++k) {
    ids[k] = shop::material(recipe, id, k);
    // At the top level nothing more is bought.
    counts[k] = level >= shop::kMaxLevel ? 0 : shop::materialCount(recipe, id, k, level);
  }
  list->setStringMaterial(ids[0], counts[0], ids[1], counts[1], ids[2], counts[2]);
}

void fillQuestion(StateMenuListBase* list, const ShopRecipe& recipe, int id, bool equipQuestion) {
  SimpleDialog* dialog = list->m_pDialog;
  if (dialog == nullptr) return;
  if (equipQuestion) {
    list->m_eDecideSound = MENU_SOUND_EQUIP;
    dialog->setString(DataBaseManager::getStringData(kEquipQuestionText), String(), String());
    return;
  }
  list->m_eDecideSound = MENU_SOUND_BUY;
  if (OptionData::getInstance()->getLanguage() == LANGUAGE_EN) {
    dialog->setFontSize(kEnglishQuestionSize);
  }
  const int level = shop::levelOf(recipe, id);
  dialog->setString(shop::questionLine(recipe, id, level), shop::questionSecondLine(recipe, level),
                    String());
}

void answer(StateMenuListBase* list, const ShopRecipe& recipe, SimpleDialog::eDialogButton button,
            bool* equipQuestion) {
  const int row = list->m_iSelectIndex;
  if (!validRow(list, row)) return;
  // The flag is passed by value and cleared afterwards, so after a NO to either question the next
  // answer is again about a purchase.
  const shop::eAnswer done = shop::answer(
      recipe, list->m_iRowID[row], button == SimpleDialog::DIALOG_BUTTON_ACCEPT, *equipQuestion);
  *equipQuestion = false;
  if (done == shop::ANSWER_NOTHING) return;
  list->SetMoney(PDM::m_iHaveMoney);
  // The whole list is redone, not just the bought row: the money and materials spent can put other
  // items out of reach.
  updateRows(list, recipe);
  list->setItemParam();
  if (done == shop::ANSWER_ASK_EQUIP) {
    // Asked at once, the dialog opening again.
    *equipQuestion = true;
    // The row read at the start is opened again, and the flag makes the next YES equip the item
    // instead of buying once more.
    list->StartDialog(row);
  }
}

void runFrame(StateMenuListBase* list, ItemPreview* preview) {
  // With null the preview takes no touch and springs back to its rest while the dialog is up.
  preview->turn(list->isDialogShown() ? nullptr : list->getTouchManager());
  preview->fade(list->m_eAnimationState);
  if (list->m_pDialog != nullptr) list->m_pDialog->motion();
}

void draw(StateMenuListBase* list, ItemPreview* preview) {
  GraphicsMC* graphics = list->getGraphicsMC();
  if (graphics == nullptr) return;
  preview->bindCamera(graphics);
  graphics->drawBegin();
  // Read once so that hiding the row labels and drawing the dialog act on the same state.
  const bool dialogShown = list->isDialogShown();
  dialogveil::hideRowLabels(list, dialogShown);
  list->drawBase();
  // The detail flag: the selected row is unlocked.
  if (list->m_bDetail) preview->draw(graphics);
  list->drawMenuButton();
  list->drawListParts();
  if (list->m_bDetail) list->drawParam();
  if (list->m_pMoney != nullptr) list->m_pMoney->draw();
  dialogveil::drawDialog(list, graphics, dialogShown);
  list->drawMask(0, 0, 0);
  graphics->drawEnd();
}

}  // namespace shopscreen
