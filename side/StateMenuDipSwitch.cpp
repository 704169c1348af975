// The developer flags' list: the rows from the flags and their titles, the
// switch rule for flags 5 and 6, the reset of the titled flags, and the save
// on the way back.
#include "side/StateMenuDipSwitch.h"

#include <cstdio>
#include <new>

#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;

// An ideographic space and a space between the number and the title.
constexpr const char* kTitleSeparator = "　 ";
constexpr const char* kUntitled = "　 －－－－－";
// Stands in for an empty description in InformationSelect, so a selected row still shows a line.
constexpr const char* kNoDescription = "未設定";
constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";
constexpr const char* kResetLabel = "ALL RESET";
constexpr int kLabelWidthLimit = 1024;

// Flags 5 and 6 exclude each other; 5 wins.
constexpr int kFirstExclusiveFlag = 5;
// NextState enforces this after every switch.
constexpr int kSecondExclusiveFlag = 6;

struct Colour {
  int r, g, b;
};
constexpr Colour kOnColour = {255, 255, 128};
constexpr Colour kUntitledColour = {128, 128, 128};

constexpr int kResetX = 384, kResetY = 8, kResetW = 80, kResetH = 32;
constexpr int kResetFontSize = 12;

// A flag counts as titled when its title has any text. This decides the row's label, its colour
// and whether it can be decided.
bool isTitled(int flag) { return PDM::getDebugFlagTitle(flag).length() > 0; }

}  // namespace

// The selection is kept here until initialize passes it to SetSelectIndex, once the rows exist.
StateMenuDipSwitch::StateMenuDipSwitch(int selection) {
  m_iButtonNum = kRowCount;
  m_iSelectIndex = selection;
}

StateMenuDipSwitch::~StateMenuDipSwitch() { delete m_pResetButton; }

// Rows are numbered from 1 while flags count from 0, so flag 0 reads 01 and flag 11 reads 12. The
// buffer has room for any int.
String StateMenuDipSwitch::rowLabel(int flag) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", flag + 1);
  if (!isTitled(flag)) return String(number) + kUntitled;
  return String(number) + kTitleSeparator + PDM::getDebugFlagTitle(flag);
}

StateMenuDipSwitch* StateMenuDipSwitch::initialize() {
  m_sTitle = "DIP SWITCH";
  m_sNextTitle = String();
  m_sSubTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuListBase::initialize();
  initializeButtons(kRowCount);
  for (int flag = 0; flag < buttonCount(); ++flag) {
    MenuButton* row = getMenuButton(flag);
    SetCommonList1(row, 0, 0, rowLabel(flag), kLabelWidthLimit);
    if (row == nullptr) continue;
    if (!isTitled(flag)) {
      // Only the colour changes; the row's own alpha is passed back in.
      row->setStrColor(kUntitledColour.r, kUntitledColour.g, kUntitledColour.b, row->m_iStrColorA);
      // This bars the row from being decided and also tells the reset in run to leave the flag
      // alone.
      m_bDecideEnable[flag] = false;
      continue;
    }
    // The state is read once, while the row is built. A switched flag therefore shows only on a
    // new screen, which NextState and the reset both make.
    const bool on = PDM::isDebugFlag(flag);
    row->setStringPower(on ? kOn : kOff, 0);
    if (on) row->setStrColor(kOnColour.r, kOnColour.g, kOnColour.b, row->m_iStrColorA);
  }
  if (m_pResetButton == nullptr) {
    m_pResetButton = makeSheetButton(kResetX, kResetY, kResetW, kResetH, 192, 360, 192, 328);
    if (m_pResetButton != nullptr) {
      // The sheet's cells are 208 wide.
      m_pResetButton->setClipRect(192, 360, 208, 32);
      m_pResetButton->setClipRectSelect(192, 328, 208, 32);
      m_pResetButton->setFontSize(kResetFontSize);
      m_pResetButton->setString(kResetLabel);
    }
  }
  SetSelectIndex(m_iSelectIndex);
  return this;
}

void StateMenuDipSwitch::InformationSelect(int row) {
  const String information = PDM::getDebugFlagInfo(row);
  SetInformation(information.length() > 0 ? information : String(kNoDescription));
}

// Flips the flag in memory and rebuilds the screen with the same row selected. Saving waits for
// BackState.
void StateMenuDipSwitch::NextState(int row) {
  PDM::setDebugFlag(row, !PDM::isDebugFlag(row));
  // With flag 5 on, pressing flag 6 turns it on for a moment and this line turns it off again.
  // With flag 6 on, pressing flag 5 leaves only 5 on.
  if (PDM::isDebugFlag(kFirstExclusiveFlag)) PDM::setDebugFlag(kSecondExclusiveFlag, false);
  if (PDM::isDebugFlag(kSecondExclusiveFlag)) PDM::setDebugFlag(kFirstExclusiveFlag, false);
  StateMenuDipSwitch* again = new (std::nothrow) StateMenuDipSwitch(row);
  if (again != nullptr) setNextState(again->initialize());
}

void StateMenuDipSwitch::BackState() {
  // The one save in this screen's own code, covering both single switches and the reset.
  PDM::save();
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(0);
  if (menu != nullptr) setNextState(menu->initialize());
}

// The reset button is held apart from the rows, so its tap, motion and drawing are handled by this
// class itself.
void StateMenuDipSwitch::run() {
  StateMenuListBase::run();
  if (m_pResetButton == nullptr) return;
  // Taps count only in the normal animation state, so a reset cannot start during another
  // animation.
  if (m_eAnimationState == MENU_ANIMATION_NORMAL && isClickOnceButton(m_pResetButton)) {
    m_pResetButton->setDecideState();
    playMenuSE(MENU_SOUND_DECIDE, false);
    // The titled flags are the rows that can be decided.
    for (int flag = 0; flag < buttonCount(); ++flag) {
      // Untitled flags keep their values through a reset.
      if (m_bDecideEnable[flag]) PDM::setDebugFlag(flag, false);
    }
    // A new screen is needed to show the rows as off, and it starts at the top row.
    StateMenuDipSwitch* again = new (std::nothrow) StateMenuDipSwitch(0);
    if (again != nullptr) setNextState(again->initialize());
  }
  m_pResetButton->motion();
}

// The reset button is drawn after the rows but before the list parts, and the mask covers them
// all.
void StateMenuDipSwitch::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  if (m_pResetButton != nullptr) m_pResetButton->draw();
  drawListParts();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}
