// The row input of the drinks and the item shop, on the release of a touch.
#include "town/ReleaseRows.h"

#include "menus/base/StateMenuListBase.h"
#include "ui/MenuButton.h"

namespace releaserows {

void check(StateMenuListBase* list) {
  if (list->isDialogShown()) {
    list->CheckClickDialogButton();
    return;
  }
  const int selected = list->m_iSelectIndex;
  for (int row = selected - 2; row <= selected + 2; ++row) {
    if (list->getMenuButton(row) == nullptr) continue;
    if (!list->isReleaseButton(row) || !list->isNormalAnimation()) continue;
    list->setButtonNextState(row);
    list->m_iSelectIndex = row;
    list->setButtonNormalAnimation(row);
    list->InformationSelect(row);
    list->setLargrIcon(row);
    break;
  }
  MenuButton* chosen = list->getMenuButton(list->m_iSelectIndex);
  if (chosen != nullptr && chosen->IsDecideState() && list->m_iAnimationCount == 0) {
    list->StartDialog(list->m_iSelectIndex);
  }
}

}  // namespace releaserows
