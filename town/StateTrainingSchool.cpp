// The training school's entrance: its three categories of lessons, the
// welcome lines, the entrance sound, and the way down into the training
// menus and back to the main menu.
#include "town/StateTrainingSchool.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateMainMenu.h"
#include "town/StateTrainingSelect.h"
#include "ui/MenuButton.h"

namespace {

constexpr int kTitleText = 803;  // "Training"
// By button: the label (also the next title) and the category it opens.
struct SchoolButton {
  int label, category;
};
// clang-format off
constexpr SchoolButton kButtons[StateTrainingSchool::kButtonCount] = {
    {956,  0},  // Basics
    {957,  1},  // Advanced
    {958, 11},  // Tips
};
// clang-format on
constexpr int kWelcomeText[3] = {959, 960, 961};
constexpr int kButtonX = 256;
constexpr int kButtonTop = 64;
constexpr int kButtonStep = 48;

}  // namespace

// The category is copied once, here, from the player data. NextState later writes the stored value
// and not this copy, so the copy keeps the category the screen was made under.
StateTrainingSchool::StateTrainingSchool(int selected, bool entrance)
    : StateMenuBase(0), m_iCategory(PlayerDataManager::m_iTrainingCategory), m_bEntrance(entrance) {
  m_iButtonNum = kButtonCount;
  m_iSelectIndex = selected;
}

StateTrainingSchool::~StateTrainingSchool() {
  delete m_pTeacher;
  delete m_pWindow;
  for (ImageString* line : m_pMessage) delete line;
}

// The order of the list fixes the slot numbers: the teacher must stay third (kTeacherSlot, 2), the
// small window fourth (3) and the large one fifth (4), because SetTeacher and the window setters
// pick their texture by number.
void StateTrainingSchool::initializeTexture() {
  readTextureSlots(5, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/chr_01",
                       "skarnh/Texture/window", "skarnh/Texture/window2"});
}

StateTrainingSchool* StateTrainingSchool::initialize() {
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  for (int i = 0; i < kButtonCount; ++i) {
    // The three buttons stand at y 64, 112 and 160.
    SetCommonButton2(getMenuButton(i), kButtonX, kButtonTop + kButtonStep * i,
                     DataBaseManager::getStringData(kButtons[i].label));
  }
  SetTeacher();
  // This also makes the small window, through SetWindowS.
  SetMessage(DataBaseManager::getStringData(kWelcomeText[0]),
             DataBaseManager::getStringData(kWelcomeText[1]),
             DataBaseManager::getStringData(kWelcomeText[2]));
  SetSelectIndex(m_iSelectIndex);
  playMenuBGM(MENU_SOUND_MUSIC_TRAINING, true);
  // The flag stays set here, since setTitleStartAnimation still needs it for the teacher's slide
  // and clears it there.
  if (m_bEntrance) playMenuSE(MENU_SOUND_TRAINING_ENTRANCE, false);
  return this;
}

void StateTrainingSchool::NextTitle(int i) {
  if (i < 0 || i >= kButtonCount) return;
  SetNextTitle(DataBaseManager::getStringData(kButtons[i].label));
}

void StateTrainingSchool::NextState(int i) {
  // This must come before the menu is made, because its constructor reads the stored category.
  // Button 2 stores 11, so the tips menu opens.
  if (i >= 0 && i < kButtonCount) PlayerDataManager::m_iTrainingCategory = kButtons[i].category;
  StateTrainingSelect* menu = new (std::nothrow) StateTrainingSelect(0, false);
  // Without memory for the menu no next state is set.
  if (menu != nullptr) setNextState(menu->initialize());
}

void StateTrainingSchool::BackState() {
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(StateMainMenu::MAIN_MENU_TRAINING);
  if (menu != nullptr) setNextState(menu->initialize());
}
