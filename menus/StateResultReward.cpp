// The result screen's construction: the roll, the twelve cells, the two
// buttons by situation, the quest's header, the save button, the trainer.
#include "menus/StateResultReward.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "data/ReplayPreserver.h"
#include "engine/Random.h"
#include "menus/base/MenuDialog.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

// clang-format off
constexpr int kBannerSlot  = 2;  // UI-02: the header band
constexpr int kHeaderSlot  = 3;  // UI-04: the quest label, digits and plate
constexpr int kIconSlot    = 4;  // the material icons and the count digits
constexpr int kWindowSlot  = 5;  // the trainer's window
constexpr int kPlateSlot   = 6;  // UI-01: the material name plate
constexpr int kTrainerSlot = 7;
constexpr int kExtraSlot   = 8;  // UI-09: the extra quests' pieces
// clang-format on

constexpr int kTextReward = 732;
constexpr int kTextQuestSelect = 850;
constexpr int kTextNextQuest = 849;
constexpr int kTextRetry = 852;
constexpr int kTextProceed = 895;
constexpr int kTextEndTutorial = 840;
constexpr int kTextTrainerFirst = 1349;
constexpr int kTextGreat = 1701;
constexpr int kTextNoContinue = 1702;
constexpr int kTextStoreQuestion = 1703;
constexpr int kTrainerSlideX = 256;
constexpr int kTrainerSlideY = 100;

// Outside multi mode this test and the next are both false, so setUpButtons keeps the single
// player's labels.
bool isCoopJoiner() { return PDM::isMultiMode() && PDM::m_iBattlePlayerID != 0; }
bool isCoopHost() { return PDM::isMultiMode() && PDM::m_iBattlePlayerID == 0; }

// The piece of the sheet (sx, sy, sw, sh) is drawn at (x, y, w, h). The caller owns the image, and
// gets null when the allocation fails, so a result must be tested before use.
Image* makeImage(GraphicsMC* graphics, int slot, int x, int y, int w, int h, int sx, int sy, int sw,
                 int sh) {
  Image* image = new (std::nothrow) Image();
  if (image == nullptr) return nullptr;
  image->setGraphics(graphics);
  image->setTextureNum(slot);
  image->setDrawRect(x, y, w, h);
  image->setClipRect(sx, sy, sw, sh);
  return image;
}

// A digit of the quest number's sheet: 0 to 4 on one row, 5 to 9 below.
Image* makeDigit(GraphicsMC* graphics, int digit, int x, int y) {
  // Digit 7, for example, is column 2 of the second row: its source starts at 336 + 64 = 400, 112
  // + 40 = 152.
  return makeImage(graphics, kHeaderSlot, x, y, 32, 40, 336 + 32 * (digit % 5),
                   112 + 40 * (digit / 5), 32, 40);
}

}  // namespace

StateResultReward::StateResultReward(eRewardState state)
    : StateMenuBase(0),
      m_pReplayPreserver(new (std::nothrow) ReplayPreserver()),
      m_eRewardState(state) {
  m_iButtonNum = kButtonCount;
  m_iSelectIndex = kNextQuestButton;
  for (int i = 0; i < kCellCount; ++i) {
    // An id of -1 marks the end of the filled cells, so all must hold it before the roll writes
    // its first material.
    m_iRewardItemID[i] = -1;
    m_iRewardItemNum[i] = 0;
  }
}

StateResultReward::~StateResultReward() {
  delete m_pReplayPreserver;
  delete m_pHeaderBand;
  delete m_pQuestLabel;
  delete m_pFirstDigit;
  delete m_pSecondDigit;
  delete m_pNumberPlate;
  delete m_pFocusFrame;
  delete m_pRewardCaption;
  delete m_pMoneyText;
  delete m_pMaterialPlate;
  delete m_pRandom;
  delete m_pTeacharPicture;
  delete m_pTeacharWindow;
  for (ImageString* line : m_pTeacharLine) delete line;
  delete m_pDialog;
  delete m_pSaveMarker;
}

void StateResultReward::initializeTexture() {
  // A path's place in this list is its slot number, so the order must match the slot constants
  // above: the third path, UI-02, is kBannerSlot 2, and the last, UI-09, is kExtraSlot 8.
  readTextureSlots(9, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/UI-02",
                       "skarnh/Texture/UI-04", "skarnh/Texture/item-icon", "skarnh/Texture/window",
                       "skarnh/Texture/UI-01", "skarnh/Texture/chr_01", "skarnh/Texture/UI-09"});
}

StateResultReward* StateResultReward::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = false;
  // In multi mode both drink flags keep their initial false.
  if (!PDM::isMultiMode()) {
    m_bMaterialDrink = PDM::getEquipDrink(2);
    m_bMaterialDrinkStrong = PDM::getEquipDrink(5);
  }
  m_bOpenDialogRequest = false;
  // The option button is the save button, there only for a hunt whose
  // replay may be kept.
  m_bOptEnable = PDM::m_bReplaySaveCondition;
  // The roll has to come before the cells are set up below, because they take their icons and
  // counts from the ids and numbers it leaves.
  if (m_eRewardState == REWARD_STATE_RESULT) reward();
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  // Stops at the first empty cell, so the rewards have to fill the array from the front without
  // gaps: a material behind an empty cell would not be set up.
  for (int i = 0; i < kCellCount && m_iRewardItemID[i] >= 0; ++i) setUpCell(i);
  setUpButtons();
  setUpHeader();
  GraphicsMC* graphics = getGraphicsMC();
  m_pRewardCaption = new (std::nothrow) ImageString();
  CreateImageString(m_pRewardCaption, 220, 210, 128, 28, 18, ImageString::STRING_POS_W_RIGHT,
                    ImageString::STRING_POS_H_MIDDLE);
  if (m_pRewardCaption != nullptr) m_pRewardCaption->setString(DB::getStringData(kTextReward));
  m_pMoneyText = new (std::nothrow) ImageString();
  CreateImageString(m_pMoneyText, 388, 208, 64, 32, 18, ImageString::STRING_POS_W_RIGHT,
                    ImageString::STRING_POS_H_MIDDLE);
  m_pFocusFrame = makeImage(graphics, kSheetSlot, 56, 99, 48, 48, 440, 216, 48, 48);
  m_pMaterialPlate = new (std::nothrow) ImageString();
  if (m_pMaterialPlate != nullptr) {
    m_pMaterialPlate->setGraphics(graphics);
    m_pMaterialPlate->setTextureNum(kPlateSlot);
    m_pMaterialPlate->setDrawRect(0, 59, 160, 40);
    m_pMaterialPlate->setClipRect(160, 360, 160, 48);
    m_pMaterialPlate->setFontSize(13);
  }
  // Comes after the frame and the name plate are made, because it moves both to cell 0 and writes
  // that cell's name. With no reward at all they still move, but the texts stay as they are.
  InformationSelect(0);
  // The amount is already in the field; this call passes it back to itself just to write it into
  // the label, which did not exist during the roll.
  SetRewaedMoney(m_iRewardMoney);
  if (MenuButton* next = getMenuButton(kNextQuestButton)) next->setSelectState();
  if (isSaveButtonOn()) setUpSaveButton();
  // This call also makes the dialog, so it must precede SetDialogButtom, which does nothing
  // without one.
  SetDialog(DB::getStringData(kTextGreat), DB::getStringData(kTextNoContinue),
            DB::getStringData(kTextStoreQuestion));
  SetDialogButtom(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
  return this;
}

void StateResultReward::setUpCell(int i) {
  MenuButton* cell = getMenuButton(i);
  if (cell == nullptr) return;
  const int material = m_iRewardItemID[i];
  cell->setGraphics(getGraphicsMC());
  cell->setTextureNum(kIconSlot);
  // Six cells to a row, 64 pixels apart. Cell 8 is column 2 of row 1, so it is drawn at x 60 + 128
  // = 188, y 104 + 64 = 168.
  cell->setDrawRect(60 + 64 * (i % 6), 104 + 64 * (i / 6), 40, 40);
  // This id is kept away from the material table: its icon is a set piece of the sheet, and no
  // colour is looked up for it.
  if (material == kFixedIconMaterial) {
    cell->setClipRect(120, 0, 40, 40);
  } else {
    // Icon numbers start at 1 and run twelve to a row, from y 80 down. Number 14 gives column 1 of
    // row 1, a source at x 40, y 120.
    const int n = DB::getMaterialData(material, DB::MATERIAL_ICON);
    cell->setClipRect(((n - 1) % 12) * 40, 80 + ((n - 1) / 12) * 40, 40, 40);
    cell->setSKColor(
        static_cast<Image::eImageSKColor>(DB::getMaterialData(material, DB::MATERIAL_ICON_COLOR)));
  }
  // The glow's source is empty: a cell looks the same in every state.
  cell->setClipRectSelect(0, 0, 0, 0);
  cell->setIcon(kIconSlot, MenuButton::ICON_NONE);
  cell->m_iNumber = m_iRewardItemNum[i];
  cell->setSelectState();
}

// Chooses the two labels by situation. The tutorial test comes last, so its text and the hidden
// Quest Select win over whatever the co-op tests chose.
void StateResultReward::setUpButtons() {
  MenuButton* questSelect = getMenuButton(kQuestSelectButton);
  MenuButton* nextQuest = getMenuButton(kNextQuestButton);
  int questSelectText = kTextQuestSelect;
  int nextQuestText = kTextNextQuest;
  bool questSelectHidden = false;
  if (isCoopJoiner()) {
    questSelectHidden = true;
    nextQuestText = kTextProceed;
  } else if (isCoopHost()) {
    questSelectText = kTextRetry;
  }
  if (PDM::m_bTutorialFlag) {
    questSelectHidden = true;
    nextQuestText = kTextEndTutorial;
  }
  if (questSelect != nullptr) {
    questSelect->setFontSize(16);
    SetCommonButton2(questSelect, 40, 240, DB::getStringData(questSelectText));
    // Hiding only moves the button past the right and bottom edges of the 480 by 320 screen; it
    // still exists under its index. This has to follow SetCommonButton2, which is given the normal
    // position.
    if (questSelectHidden) questSelect->setDrawRect(480, 320, 200, 48);
  }
  if (nextQuest != nullptr) {
    nextQuest->setFontSize(16);
    SetCommonButton2(nextQuest, 240, 240, DB::getStringData(nextQuestText));
  }
}

void StateResultReward::setUpHeader() {
  GraphicsMC* graphics = getGraphicsMC();
  m_pHeaderBand = makeImage(graphics, kBannerSlot, 0, 0, 480, 95, 0, 0, 480, 160);
  // Without a result there is no quest number to show: just the band and the plate are made, and
  // the label and digits stay null.
  if (m_eRewardState != REWARD_STATE_RESULT) {
    m_pNumberPlate = makeImage(graphics, kHeaderSlot, 8, 0, 120, 48, 0, 112, 120, 48);
    return;
  }
  const int monster = PDM::m_iBattleMonsterID;
  if (PDM::m_bExtraMode) {
    // Extra quests are stored four to a level. Id 13 gives level 13 / 4 + 1 = 4 and quest 13 % 4 +
    // 1 = 2, shown as 4, hyphen, 2.
    const int level = monster / 4 + 1;
    const int quest = monster % 4 + 1;
    m_pQuestLabel = makeImage(graphics, kExtraSlot, 2, 6, 48, 40, 112, 376, 48, 40);
    // The extra digits stand five to a row like the normal ones: level 4 is read at x 240, y 416,
    // and level 5 begins the second row at x 112, y 456.
    m_pFirstDigit = makeImage(graphics, kExtraSlot, 50, 6, 32, 40, 112 + 32 * (level % 5),
                              416 + 40 * (level / 5), 32, 40);
    m_pNumberPlate = makeImage(graphics, kExtraSlot, 82, 6, 32, 40, 272, 456, 32, 40);
    // The quest digit is at most 4 for an id of 0 or more, so the sheet's first row is enough.
    m_pSecondDigit =
        makeImage(graphics, kExtraSlot, 112, 6, 32, 40, 112 + 32 * (quest % 5), 416, 32, 40);
    return;
  }
  const int language = OptionData::getInstance()->getLanguage();
  // The label has two drawings. With the one for the other languages, the digits and the plate all
  // start 28 pixels further right.
  const bool narrow = language == LANGUAGE_JP || language == LANGUAGE_EN;
  m_pQuestLabel = makeImage(graphics, kHeaderSlot, 0, 4, 144, 48, narrow ? 216 : 360, 0, 144, 48);
  // Ids count from 0 and the shown number from 1. Id 11 becomes 12: with the narrow label, digit 1
  // at x 114, digit 2 at x 134, and the plate at 150 + 12 = 162.
  const int number = monster + 1;
  const int x = narrow ? 114 : 142;
  if (number < 10) {
    m_pFirstDigit = makeDigit(graphics, number, x, 10);
  } else {
    m_pFirstDigit = makeDigit(graphics, (number / 10) % 10, x, 10);
    m_pSecondDigit = makeDigit(graphics, number % 10, x + 20, 10);
  }
  const int plateX = (narrow ? 150 : 178) + (number < 10 ? 0 : 12);
  m_pNumberPlate = makeImage(graphics, kHeaderSlot, plateX, 10, 120, 48, 0, 112, 120, 48);
}

// Call this only when isSaveButtonOn holds: the option button is used here without a null test.
void StateResultReward::setUpSaveButton() {
  m_pOptButton->setDrawRect(440, 10, 30, 30);
  m_pOptButton->setClipRect(449, 393, 30, 30);
  m_pOptButton->setClipRectSelect(481, 393, 30, 30);
  // Frees the marker of an earlier call; on the first call it is null and the delete does nothing.
  delete m_pSaveMarker;
  // The marker lies exactly over the button and uses the same piece of the sheet as the button's
  // selected look.
  m_pSaveMarker = makeImage(getGraphicsMC(), kSheetSlot, 440, 10, 30, 30, 481, 393, 30, 30);
  if (m_pSaveMarker != nullptr) m_pSaveMarker->setColor(255, 255, 255, 200);
  m_bSaveMarkerShown = true;
  PDM::m_iReplaySaveGameFlag = 0;
}

int StateResultReward::shownCellCount() const {
  int count = 0;
  while (count < kCellCount && m_iRewardItemID[count] >= 0) ++count;
  return count;
}

void StateResultReward::SetRewaedMoney(int money) {
  // The amount is kept even when the label does not exist yet, so initialize can show it later.
  m_iRewardMoney = money;
  if (m_pMoneyText != nullptr) m_pMoneyText->setString(String(money) + " z");
}

void StateResultReward::SetFocusFrame(int i) {
  // Quest Select and Next Quest, buttons 12 and 13, end here too, so choosing one leaves the frame
  // on the last cell.
  if (i < 0 || i >= kCellCount) return;
  if (m_pFocusFrame != nullptr) {
    m_pFocusFrame->setDrawRect(56 + 64 * (i % 6), 99 + 64 * (i / 6), 48, 48);
  }
  if (m_pMaterialPlate != nullptr) {
    m_pMaterialPlate->setDrawRect(64 * (i % 6), 59 + 64 * (i / 6), 160, 40);
  }
  const int material = m_iRewardItemID[i];
  // The frame and the plate have already moved by now; just the texts are left alone, since
  // neither id may be used to look up a material.
  if (material < 0 || material == kFixedIconMaterial) return;
  if (m_pMaterialPlate != nullptr) {
    m_pMaterialPlate->setString(
        DB::getStringData(DB::getMaterialData(material, DB::MATERIAL_NAME)));
  }
  SetInformation(DB::getStringData(DB::getMaterialData(material, DB::MATERIAL_DESCRIPTION)));
}

void StateResultReward::InformationSelect(int i) { SetFocusFrame(i); }

// initialize clears this request, so it has to be made after that call to have an effect.
void StateResultReward::OptionState(int request) { m_bOpenDialogRequest = request != 0; }

void StateResultReward::showTeachar() {
  // Set ahead of the test below, so the first tutorial counts as finished on every call, even when
  // the trainer is already on the screen.
  PDM::m_bFinishFirstTutorial = true;
  if (m_pTeacharPicture != nullptr) return;
  GraphicsMC* graphics = getGraphicsMC();
  m_pTeacharPicture = makeImage(graphics, kTrainerSlot, 0, 0, 273, 320, 0, 0, 273, 320);
  m_pTeacharWindow = makeImage(graphics, kWindowSlot, 0, 224, 480, 96, 0, 392, 480, 96);
  if (m_pTeacharPicture != nullptr) {
    // The picture slides in sideways, the window and its lines vertically. All are given the same
    // number of frames, so they arrive together.
    m_pTeacharPicture->setMotionSlide(Image::SLIDE_EASE_IN_FROM_MINUS, kTrainerSlideX, 0);
    m_pTeacharPicture->startAnimation(kAnimationFrames);
  }
  if (m_pTeacharWindow != nullptr) {
    m_pTeacharWindow->setMotionSlide(Image::SLIDE_EASE_IN_FROM_PLUS, 0, kTrainerSlideY);
    m_pTeacharWindow->startAnimation(kAnimationFrames);
  }
  for (int k = 0; k < 3; ++k) {
    ImageString* line = new (std::nothrow) ImageString();
    m_pTeacharLine[k] = line;
    CreateImageString(line, 8, 240 + 24 * k, 464, 12, 16, ImageString::STRING_POS_W_LEFT,
                      ImageString::STRING_POS_H_MIDDLE);
    if (line == nullptr) continue;
    line->setString(DB::getStringData(kTextTrainerFirst + k));
    line->setMotionSlide(Image::SLIDE_EASE_IN_FROM_PLUS, 0, kTrainerSlideY);
    line->startAnimation(kAnimationFrames);
  }
  m_bTeacharWait = true;
}

void StateResultReward::initDialogType(SimpleDialog::eDialogType type) {
  // The type counts just for the first call; a dialog that already exists is kept whatever type is
  // asked for, and is merely hidden.
  if (m_pDialog == nullptr) m_pDialog = menudialog::make(type, getGraphicsMC());
  if (m_pDialog != nullptr) m_pDialog->m_bVisible = false;
}

void StateResultReward::SetDialog(String first, String second, String third) {
  if (m_pDialog == nullptr) initDialogType(SimpleDialog::DIALOG_TYPE_YES_NO);
  if (m_pDialog == nullptr) return;
  m_pDialog->setString(first, second, third);
  m_pDialog->m_bVisible = false;
}

void StateResultReward::SetDialogButtom(SimpleDialog::eDialogType type) {
  if (m_pDialog == nullptr) return;
  // Rearranges the answers of the existing dialog, which is how initialize turns the plain YES/NO
  // made by SetDialog into the column layout.
  menudialog::placeAnswerButtons(m_pDialog, type);
  m_pDialog->m_bVisible = false;
}
