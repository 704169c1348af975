/*
 * Fixes the order of the four buttons in the menu opened over a hunt, and passes suspension and
 * Back on to that hunt.
 */
#include "menus/StateBattleOptions.h"

#include "menus/IPauseMenuParent.h"

StateBattleOptions::StateBattleOptions(IStateBase* parent, int selected)
    : StateOptions(parent, selected) {
  // A virtual call made by the base constructor cannot reach this override, so it runs here.
  initSetting();
}

void StateBattleOptions::initSetting() {
  m_iVolumeSlot = 0;
  m_iHowToPlaySlot = 1;
  m_iReturnTitleSlot = 2;
  m_iPauseSlot = 3;
  m_iButtonNum = 4;
  StateOptions::initSetting();
  SetSelectIndex(m_iSelectIndex);
}

void StateBattleOptions::suspend() {
  StateOptions::suspend();
  if (IPauseMenuParent* hunt = pauseMenuParent()) hunt->markSoundSuspended();
}

void StateBattleOptions::BackState() { backToHunt(); }
