/*
 * Assigns the four button slots of a replay's pause menu before the base builds the buttons, and
 * routes Back through backToHunt.
 */
#include "menus/StateReplayOptions.h"

StateReplayOptions::StateReplayOptions(IStateBase* parent, int selected)
    : StateOptions(parent, selected) {
  initSetting();
}

void StateReplayOptions::initSetting() {
  m_iVolumeSlot = 0;
  m_iStartReplaySlot = 1;
  m_iDeleteReplaySlot = 2;
  m_iReturnTitleSlot = 3;
  m_iButtonNum = 4;
  StateOptions::initSetting();
  SetSelectIndex(m_iSelectIndex);
}

void StateReplayOptions::BackState() { backToHunt(); }
