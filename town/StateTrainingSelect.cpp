// The training menu tree: one table of the fifteen categories (titles,
// buttons, what each button opens, the teacher's lines, the way back), the
// screen built from it, and the practice hunt's set-up.
#include "town/StateTrainingSelect.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "hunt/StateAction.h"
#include "town/StatePlayInfo.h"
#include "town/StateScreenInfo.h"
#include "town/StateTrainingInfo.h"
#include "town/StateTrainingTutorial.h"
#include "ui/MenuButton.h"

namespace {

// What a decided button opens, or where Back leads.
enum eStep : int32_t {
  STEP_NONE = 0,
  STEP_SCHOOL,    // the school's entrance (Back only)
  STEP_MENU,      // the menu of another category
  STEP_INFO,      // the explanation of the button's topic
  STEP_TUTORIAL,  // the tutorial quest's introduction
  STEP_CONTROLS,  // the controls pages
  STEP_HUD_PAGE,  // the HUD page
  STEP_HUNT,      // a practice hunt with the category's weapon kind
};
struct Step {
  eStep kind;
  int category;  // the category a menu step opens
};

constexpr int kNone = -1;       // no text: an empty label or title
constexpr int kByEdition = -1;  // the weapon kinds' count follows the edition

struct Category {
  int title;
  int backTitle;  // the title of the menu Back returns to
  int buttonCount;
  int labels[StateTrainingSelect::kMaxButtons];
  int nextTitles[StateTrainingSelect::kMaxButtons];  // what each button opens
  Step steps[StateTrainingSelect::kMaxButtons];
  int teacher[3];
  Step back;
  int backSelect;  // the button Back selects: the one that led here
};

constexpr Step kNo = {STEP_NONE, 0};
constexpr Step kInfo = {STEP_INFO, 0};
constexpr Step kHunt = {STEP_HUNT, 0};
constexpr Step kSchool = {STEP_SCHOOL, 0};
constexpr Step menu(int category) { return Step{STEP_MENU, category}; }

// A weapon kind's menu: Information and Practice, back to the kinds with
// this kind's button selected.
constexpr Category weaponKind(int name, int kindButton) {
  return Category{name,
                  968,
                  2,
                  {977, 978},
                  {name, kNone},
                  {kInfo, kHunt},
                  {979, 980, 981},
                  menu(StateTrainingSelect::TRAINING_WEAPONS),
                  kindButton};
}

// clang-format off
constexpr Category kCategories[StateTrainingSelect::TRAINING_CATEGORY_COUNT] = {
    // 0 the basics
    {956, 803, 3, {962, 963, 964}, {kNone, kNone, kNone},
     {{STEP_TUTORIAL, 0}, {STEP_CONTROLS, 0}, {STEP_HUD_PAGE, 0}},
     {965, 966, 967}, kSchool, 0},
    // 1 the advanced lessons
    {957, 803, 3, {968, 969, 970}, {968, 969, 970},
     {menu(2), kInfo, menu(10)},
     {971, 972, 973}, kSchool, 1},
    // 2 the weapon kinds
    {968, 957, kByEdition, {791, 792, 793, 794, 795, 796}, {791, 792, 793, 794, 795, 796},
     {menu(3), menu(4), menu(5), menu(6), menu(7), menu(9)},
     {974, 975, 976}, menu(1), 0},
    weaponKind(791, 0),  // 3 sword and shield
    weaponKind(792, 1),  // 4 great sword
    weaponKind(793, 2),  // 5 dual blades
    weaponKind(794, 3),  // 6 hammer
    weaponKind(795, 4),  // 7 lance (and its dialog)
    // 8 the gunlance: only while its practice is set up
    {795, 968, 3, {kNone, kNone, kNone}, {kNone, kNone, kNone}, {kNo, kNo, kNo},
     {979, 980, 981}, kNo, 0},
    weaponKind(796, 5),  // 9 bow
    // 10 the items
    {970, 957, 3, {731, 730, 733}, {731, 730, 733}, {kInfo, kInfo, kInfo},
     {982, 983, 984}, menu(1), 2},
    // 11 the tips
    {958, 803, 2, {985, 986}, {985, 986}, {menu(12), menu(13)},
     {988, 989, 990}, kSchool, 2},
    // 12 the hunting basics
    {985, 958, 2, {991, 992}, {991, 992}, {kInfo, kInfo},
     {993, 994, 995}, menu(11), 0},
    // 13 the hunting tips
    {986, 958, 2, {1002, 1003}, {1002, 1003}, {kInfo, menu(14)},
     {1004, 1005, 1006}, menu(11), 1},
    // 14 the advanced tips
    {1003, 986, 3, {1007, 1008, 1009}, {1007, 1008, 1009}, {kInfo, kInfo, kInfo},
     {1010, 1011, 1012}, menu(13), 1},
};
// clang-format on

// A category outside the table: three empty buttons, no titles, no way on.
constexpr Category kUnknownCategory = {kNone,
                                       kNone,
                                       3,
                                       {kNone, kNone, kNone},
                                       {kNone, kNone, kNone},
                                       {kNo, kNo, kNo},
                                       {kNone, kNone, kNone},
                                       kNo,
                                       0};

const Category& categoryOf(int category) {
  if (category < 0 || category >= StateTrainingSelect::TRAINING_CATEGORY_COUNT) {
    return kUnknownCategory;
  }
  return kCategories[category];
}

String text(int id) { return id == kNone ? String() : DataBaseManager::getStringData(id); }

// The weapon kinds offered: three in edition 1, one more in each later
// edition, all six from edition 4 on.
int weaponKindCount() {
  const int edition = PlayerDataManager::m_iVersion;
  if (edition >= 4) return 6;
  if (edition == 3) return 5;
  if (edition == 2) return 4;
  return 3;
}

// The languages whose labels need the wide buttons in the weapon kinds' grid.
bool wideLabels() {
  const int language = OptionData::getInstance()->getLanguage();
  return language == LANGUAGE_EN || language == LANGUAGE_SP || language == LANGUAGE_FR;
}

constexpr int kColumnX = 256;
constexpr int kButtonTop = 64;
constexpr int kButtonStep = 48;
constexpr int kGridX = 88;
constexpr int kGridStep = 152;
constexpr int kWideGridX[2] = {32, 248};
constexpr int kWideW = 200;
constexpr int kWideH = 48;
// The wide button's cells on the UI sheet, plain and selected.
constexpr int kWideSourceX = 0, kWideSourceY = 168;
constexpr int kWideSelectX = 200, kWideSelectY = 168;

}  // namespace

StateTrainingSelect::StateTrainingSelect(int selected, bool entrance)
    : StateTrainingSchool(0, false) {
  m_iButtonNum = getButtonNum();
  m_iSelectIndex = selected;
  m_bEntrance = entrance;
}

StateTrainingSelect::~StateTrainingSelect() { delete m_pDialog; }

int StateTrainingSelect::getButtonNum() {
  const int count = categoryOf(m_iCategory).buttonCount;
  return count == kByEdition ? weaponKindCount() : count;
}

int StateTrainingSelect::getButtonX(int i) {
  if (m_iCategory != TRAINING_WEAPONS) return kColumnX;
  if (wideLabels()) return kWideGridX[i % 2];
  return kGridX + kGridStep * (i % 2);
}

int StateTrainingSelect::getButtonY(int i) {
  if (m_iCategory != TRAINING_WEAPONS) return kButtonTop + kButtonStep * i;
  return kButtonTop + kButtonStep * (i / 2);
}

String StateTrainingSelect::getButtonString(int i) {
  if (i < 0 || i >= kMaxButtons) return String();
  return text(categoryOf(m_iCategory).labels[i]);
}

String StateTrainingSelect::getTrainingTitle() { return text(categoryOf(m_iCategory).title); }

String StateTrainingSelect::getTrainingNextTitle() {
  return text(categoryOf(m_iCategory).backTitle);
}

void StateTrainingSelect::setTeacherMessage() {
  const int* lines = categoryOf(m_iCategory).teacher;
  SetMessage(text(lines[0]), text(lines[1]), text(lines[2]));
}

StateTrainingSelect* StateTrainingSelect::initialize() {
  m_sTitle = getTrainingTitle();
  m_sNextTitle = getTrainingNextTitle();
  m_sSubTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(m_iButtonNum);
  for (int i = 0; i < buttonCount(); ++i) {
    MenuButton* button = getMenuButton(i);
    if (m_iCategory == TRAINING_WEAPONS) {
      SetCommonButton1(button, getButtonX(i), getButtonY(i), getButtonString(i));
      if (wideLabels() && button != nullptr) {
        button->setDrawRect(getButtonX(i), getButtonY(i), kWideW, kWideH);
        button->setClipRect(kWideSourceX, kWideSourceY, kWideW, kWideH);
        button->setClipRectSelect(kWideSelectX, kWideSelectY, kWideW, kWideH);
      }
    } else {
      SetCommonButton2(button, getButtonX(i), getButtonY(i), getButtonString(i));
    }
  }
  SetTeacher();
  setTeacherMessage();
  SetSelectIndex(m_iSelectIndex);
  playMenuBGM(MENU_SOUND_MUSIC_TRAINING, true);
  SetDialog(String(), String(), String());
  SetDialogButtom(SimpleDialog::DIALOG_TYPE_OK);
  m_iDialogPending = 0;
  m_iLanceType = 0;
  // The gunlance's practice ran under category 8: its menu is the lance's.
  if (PlayerDataManager::m_iTrainingCategory == TRAINING_GUNLANCE) {
    PlayerDataManager::m_iTrainingCategory = TRAINING_LANCE;
  }
  return this;
}

void StateTrainingSelect::NextTitle(int i) {
  if (i < 0 || i >= kMaxButtons) return;
  SetNextTitle(text(categoryOf(m_iCategory).nextTitles[i]));
}

void StateTrainingSelect::stayHere(int i) {
  if (MenuButton* button = getMenuButton(i)) button->setSelectState();
  setAnimationState(MENU_ANIMATION_START);
}

void StateTrainingSelect::NextState(int i) {
  if (i < 0 || i >= buttonCount()) return;
  const Step& step = categoryOf(m_iCategory).steps[i];
  IStateBase* next = nullptr;
  switch (step.kind) {
    case STEP_TUTORIAL:
      PlayerDataManager::m_bTutorialFlag = true;
      if (auto* tutorial = new (std::nothrow) StateTrainingTutorial(0)) {
        next = tutorial->initialize();
      }
      break;
    case STEP_CONTROLS:
      if (auto* controls = new (std::nothrow) StatePlayInfo(nullptr)) next = controls->initialize();
      break;
    case STEP_HUD_PAGE:
      if (auto* page = new (std::nothrow) StateScreenInfo(nullptr)) next = page->initialize();
      break;
    case STEP_MENU:
      PlayerDataManager::m_iTrainingCategory = step.category;
      if (auto* menu = new (std::nothrow) StateTrainingSelect(0, false)) next = menu->initialize();
      break;
    case STEP_INFO:
      if (auto* info = new (std::nothrow) StateTrainingInfo(i, false)) next = info->initialize();
      break;
    case STEP_HUNT:
      startTrainingHunt();
      break;
    default:
      break;
  }
  m_iDialogPending = 0;
  if (next != nullptr) setNextState(next);
}

void StateTrainingSelect::BackState() {
  const Category& category = categoryOf(m_iCategory);
  IStateBase* next = nullptr;
  if (category.back.kind == STEP_SCHOOL) {
    if (auto* school = new (std::nothrow) StateTrainingSchool(category.backSelect, false)) {
      next = school->initialize();
    }
  } else if (category.back.kind == STEP_MENU) {
    PlayerDataManager::m_iTrainingCategory = category.back.category;
    if (auto* menu = new (std::nothrow) StateTrainingSelect(category.backSelect, false)) {
      next = menu->initialize();
    }
  }
  if (next != nullptr) setNextState(next);
}

void StateTrainingSelect::startTrainingHunt() {
  PlayerDataManager::m_bTutorialFlag = true;
  // An extra quest's replay leaves the extra mode set: a practice is never
  // fought or booked as an extra quest.
  PlayerDataManager::m_bExtraMode = false;
  PlayerDataManager::m_iBattleMode = 1;
  PlayerDataManager::m_iBattlePlayerNum = 1;
  PlayerDataManager::m_iBattleMonsterID = 0;
  PlayerDataManager::m_iBattleFieldID =
      DataBaseManager::getMonsterData(0, DataBaseManager::MONSTER_FIELD);
  PlayerDataManager::m_iBattleLevel = 0;
  PlayerDataManager::m_iBattleStageNum = 0;
  PlayerDataManager::m_iBattlePlayerID = 0;
  PlayerDataManager::setBattlePlayerWeapon(0, PlayerDataManager::m_iEquipWeapon);
  PlayerDataManager::setBattlePlayerArmor(0, PlayerDataManager::m_iEquipArmor);
  PlayerDataManager::setBattlePlayerName(0, PlayerDataManager::m_sMyName);
  for (int item = 0; item < PlayerDataManager::kItemCount; ++item) {
    PlayerDataManager::setHaveItem(item, 0);
  }
  // The next menu starts its music anew.
  PlayerDataManager::m_iPlayingSound = -1;
  playMenuSE(MENU_SOUND_TRAINING_ENTRANCE, false);
  if (m_iLanceType == 1) PlayerDataManager::m_iTrainingCategory = TRAINING_GUNLANCE;
  if (StateAction* hunt = new (std::nothrow) StateAction()) setNextState(hunt->initialize());
}
