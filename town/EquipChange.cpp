// The weapon and armour change's equipped mark, question and hand-over.
#include "town/EquipChange.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMissionReady.h"
#include "town/DialogVeil.h"
#include "town/ItemPreview.h"
#include "town/StateEquipment.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/SimpleDialog.h"

namespace equipchange {

namespace {

constexpr int kFadeToBlackStep = 51;  // 255 over five frames
const char* const kEquippedMark = "E\u3000 ";
constexpr int kQuestionText = 938;
constexpr int kRowWidthLimit = 128;

}  // namespace

void openList(StateMenuListBase* s, const String& title, const String& subTitle) {
  s->m_sTitle = title;
  s->m_sSubTitle = subTitle;
  s->m_sNextTitle = String();
  s->m_sInformation = String();
  s->m_bRetEnable = true;
  s->m_bOptEnable = false;
  // The qualified call runs the list base's version even where a screen overrides initialize, so
  // such an override can call openList without calling itself. The fields above are set first, so
  // they are in place when it runs.
  s->StateMenuListBase::initialize();
}

bool fillRow(StateMenuListBase* s, MenuButton* row, const String& name, MenuButton::eIconID icon,
             int held, bool equipped) {
  s->SetCommonList1(row, 0, 0, name, kRowWidthLimit);
  row->setIcon(StateMenuListBase::kIconSlot, icon);
  // The sub label counts the copies beyond the first: held 3 gives "+2", held 1 gives no label.
  if (held >= 2) row->setStringSub(String("+") + (held - 1));
  if (equipped) markEquipped(row);
  return equipped;
}

void closeList(StateMenuListBase* s, int initialRow) {
  s->SetDialog(DataBaseManager::getStringData(kQuestionText), String(), String());
  s->m_eDecideSound = MENU_SOUND_EQUIP;
  s->m_iSelectIndex = initialRow;
  s->SetSelectIndex(initialRow);
  s->setItemParam();
}

void turnPreview(StateMenuListBase* s, ItemPreview* preview) {
  if (s->isDialogShown()) return;
  preview->turn(s->getTouchManager());
}

void followPreview(StateMenuListBase* s, ItemPreview* preview) {
  preview->fade(s->m_eAnimationState);
  // checkDialog only starts the question's closing motion; this call is what runs it, so it is
  // needed in each frame.
  if (s->m_pDialog != nullptr) s->m_pDialog->motion();
}

void draw(StateMenuListBase* s, ItemPreview* preview, bool listHidden, bool frameUnderRows,
          bool panel) {
  GraphicsMC* graphics = s->getGraphicsMC();
  if (graphics == nullptr) return;
  // The frame's order carries meaning: the labels are hidden before the rows are drawn, and the
  // preview comes after the background but before the list.
  preview->bindCamera(graphics);
  graphics->drawBegin();
  hideRowLabels(s);
  s->drawBase();
  preview->draw(graphics);
  if (!listHidden) {
    if (frameUnderRows) s->drawListParts();
    s->drawMenuButton();
    if (!frameUnderRows) s->drawListParts();
    if (panel) s->drawParam();
  }
  // Drawn even when the list is hidden, so the question can finish closing while the screen fades.
  // The mask comes last and darkens the question as well.
  drawQuestion(s);
  s->drawMask(0, 0, 0);
  graphics->drawEnd();
}

void markEquipped(MenuButton* row) {
  if (row == nullptr) return;
  // Halves the blue the row has at this moment, 255 becoming 127, so the row's own colours must be
  // set before the mark.
  row->setStrColor(row->m_iStrColorR, row->m_iStrColorG, row->m_iStrColorB / 2, row->m_iStrColorA);
  row->setIconColor(row->m_iIconColorR, row->m_iIconColorG, row->m_iIconColorB / 2,
                    row->m_iIconColorA);
  row->setStringPower(kEquippedMark, 0);
}

// One counter, m_iAnimationCount, times both the opening and the closing of the question. Each
// call handles the opening, then a new tap, then an answer already decided, so a tap that decides
// an answer can start the closing in the same call.
void checkDialog(StateMenuListBase* s, bool* listHidden) {
  SimpleDialog* dialog = s->m_pDialog;
  if (dialog == nullptr) return;
  const int frames = StateMenuBase::kAnimationFrames;
  if (dialog->IsDlgAnimationStart()) {
    ++s->m_iAnimationCount;
    // Counting from 0 with five frames, the fifth call reaches 5, exceeds 4 and ends the opening.
    // The reset to 0 matters, since the closing below takes 0 as its first frame.
    if (s->m_iAnimationCount > frames - 1) {
      dialog->setButtonNormalAnimation(SimpleDialog::DIALOG_BUTTON_ACCEPT);
      s->m_iAnimationCount = 0;
      if (MenuButton* row = s->getMenuButton(s->m_iSelectIndex)) row->setSelectState();
      dialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_NORMAL);
    }
  }
  // Taps count only while neither the screen nor the dialog is animating, and the break lets one
  // button at most react in a frame.
  if (s->isNormalAnimation() && dialog->IsDlgAnimationNormal()) {
    for (int b = 0; b < 2; ++b) {
      const auto button = static_cast<SimpleDialog::eDialogButton>(b);
      if (!s->isClickOnceButton(dialog->getDialogButton(button))) continue;
      dialog->setButtonNextState(b);
      dialog->setButtonNormalAnimation(b);
      s->SelectDialogSound(button);
      break;
    }
  }
  for (int b = 0; b < 2; ++b) {
    const auto button = static_cast<SimpleDialog::eDialogButton>(b);
    NormalButton* answer = dialog->getDialogButton(button);
    if (answer == nullptr || !answer->IsDecideState()) continue;
    // Count 0 marks the closing's first frame, so the motions are started once and not restarted
    // by later calls.
    if (s->m_iAnimationCount == 0) {
      dialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_END);
      dialog->resetAnimation();
      dialog->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
      dialog->setMotionFade(Image::FADE_OUT, 1.0f);
      dialog->startAnimation(frames);
      dialog->setButtonEndAnimation(b);
      // The list is hidden and the fade begins together with the dialog's closing; five mask steps
      // of 51 add up to 255, full black.
      if (button == SimpleDialog::DIALOG_BUTTON_ACCEPT && PlayerDataManager::m_bBattleReady) {
        if (s->isNormalAnimation()) s->setAnimationState(StateMenuBase::MENU_ANIMATION_END);
        s->m_iMaskStep = kFadeToBlackStep;
        *listHidden = true;
      }
    }
    // In the end state the menu clock counts instead.
    if (s->isNormalAnimation()) ++s->m_iAnimationCount;
    // With five frames the count goes 1, 2, 3, 4, 5 and the fifth call finishes. The dialog is
    // hidden and the counter cleared before SelectDialogItem, because that may hand over to
    // another screen or restart this one's animation.
    if (s->m_iAnimationCount >= frames) {
      dialog->m_bVisible = false;
      s->m_iAnimationCount = 0;
      s->SelectDialogItem(button);
    }
    break;
  }
}

void hideRowLabels(StateMenuListBase* s) { dialogveil::hideRowLabels(s, s->isDialogShown()); }

void drawQuestion(StateMenuListBase* s) {
  GraphicsMC* graphics = s->getGraphicsMC();
  if (graphics == nullptr) return;
  dialogveil::drawDialog(s, graphics, s->isDialogShown());
}

void afterAccept(StateMenuListBase* s, bool* listHidden) {
  if (!PlayerDataManager::m_bBattleReady) {
    s->BackState();
    return;
  }
  returnToPreparation(s, listHidden);
}

void returnToPreparation(StateMenuListBase* s, bool* listHidden) {
  // Saving comes before the next screen is made, so the accepted change is kept even when none can
  // be made.
  PlayerDataManager::save();
  if (StateMenuBase* preparation = StateMissionReady::makeForReturn(1)) {
    s->setNextState(preparation);
    return;
  }
  // None could be made: the screen stays.
  *listHidden = false;
  // Takes back what checkDialog set on accept: the hidden list, the mask step and the end state.
  // Without this the screen would stay dark and without its list.
  s->m_iMaskStep = 0;
  s->m_iMaskAlpha = 0;
  s->setAnimationState(StateMenuBase::MENU_ANIMATION_START);
}

void backToEquipment(StateMenuListBase* s) {
  StateEquipment* equipment = new (std::nothrow) StateEquipment(0);
  // When the allocation fails no next state is set and the current screen carries on.
  if (equipment != nullptr) s->setNextState(equipment->initialize());
}

}  // namespace equipchange
