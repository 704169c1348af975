// The replay list's construction and contents: its two modes, the rows with
// their dates, the panel with the selected slot's picture and labels.
#include "side/StateReplay.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/LanguageDate.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "data/ReplayPreserver.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/StageSelectButton.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

// The numbers of texts in the game's string data, looked up when shown.
constexpr int kTitleText = 1679;
constexpr int kNoDataText = 1681;
constexpr int kBrowseInformationText = 1686;
constexpr int kPlayQuestionText = 1687;
constexpr int kSaveInformationText = 1691;
constexpr int kSaveQuestionText = 1693;
constexpr int kQuestText = 716;
constexpr int kLevelText = 717;
constexpr int kScoreText = 781;
constexpr int kHuntingText = 889;

// An extra quest's number is its monster's plus this.
constexpr int kExtraQuest = 100;

constexpr int kLabelWidthLimit = 1024;

// No alpha here: writeRows passes on the alpha the row already has.
struct Colour {
  int r, g, b;
};
constexpr Colour kStoredColour = {255, 255, 255};
constexpr Colour kNoDataColour = {128, 128, 128};

// The delete button in the option button's place.
constexpr int kDeleteX = 440, kDeleteY = 10, kDeleteSize = 30;
// The normal and the selected picture share one line of the sheet, so only the x differs.
constexpr int kDeleteSourceX = 393, kDeleteSelectSourceX = 439, kDeleteSourceY = 441;

// The panel: the frame, the slot picture and the labels' places.
constexpr int kFrameX = 11, kFrameY = 72, kFrameSize = 186;
constexpr int kFrameSourceX = 112, kFrameSourceY = 288;
constexpr int kPictureX = 74, kPictureY = 135, kPictureW = 64, kPictureH = 40;
constexpr int kPictureSelectSourceX = 0, kPictureSelectSourceY = 408;
constexpr int kPictureSelectW = 112, kPictureSelectH = 88;
// Cells are 40 high and the monsters start 80 below the arenas, which leaves the arenas two lines,
// numbers 0 to 15.
constexpr int kAreaRowY = 136;     // the arenas' cells, eight a line
constexpr int kMonsterRowY = 216;  // the monsters' cells, eight a line
constexpr int kCellsPerLine = 8;
// The labels' middle, 44 + 60 = 104, is also the frame's, 11 + 93, so centred text sits in the
// middle of the panel.
constexpr int kLabelX = 44, kLabelW = 120, kLabelH = 24, kLabelFontSize = 12;
// The first two labels stand above the slot picture, which covers y 135 to 175, and the other
// three below it.
constexpr int kLabelY[StateReplay::kPanelLabelCount] = {100, 115, 185, 205, 220};

// The order of kLabelY and of the texts in setImageStr; all three must change together.
enum ePanelLabel { LABEL_QUEST, LABEL_MONSTER, LABEL_SCORE, LABEL_WEAPON, LABEL_ARMOR };

// The quest's monster: an extra quest's less 100, a negative number as 0.
int monsterOfQuest(int quest) {
  // 109 becomes 9, 9 stays 9 and -1 becomes 0, so both kinds of quest lead to the same monster
  // tables.
  if (quest >= kExtraQuest) quest -= kExtraQuest;
  return quest < 0 ? 0 : quest;
}

// Both ends belong to the range.
bool inRange(int value, int low, int high) { return value >= low && value <= high; }

String digits(int value) { return String(value); }

}  // namespace

StateReplay::StateReplay() : StateReplay(nullptr, REPLAY_MODE_BROWSE) {}

// Protecting the parent here, before any switch of screens, is what lets save mode return to it.
// Browse mode passes null and protects nothing.
StateReplay::StateReplay(IStateBase* parent, int mode)
    : m_pReplayPreserver(new (std::nothrow) ReplayPreserver()), m_pParent(parent), m_iMode(mode) {
  m_iButtonNum = kSlotCount;
  if (m_pParent != nullptr) m_pParent->setProtect(true);
}

// Frees what the screen made. The parent is left alone, as it belongs to someone else.
StateReplay::~StateReplay() {
  delete m_pFrame;
  for (ImageString* label : m_pPanelLabel) delete label;
  delete m_pReplayPreserver;
  for (StageSelectButton* picture : m_pSlotPicture) delete picture;
}

void StateReplay::initializeTexture() {
  // The position in the list is the slot number: UI-12 must stay fourth for kSheet12Slot, UI-09
  // fifth for kPictureSlot and the frame's texture sixth for kFrameSlot. The count must match the
  // list.
  readTextureSlots(6,
                   {m_sBackgroundPath, m_sUISheetPath, m_sIconTexturePath, "skarnh/Texture/UI-12",
                    "skarnh/Texture/UI-09", "skarnh/Texture/talvenor-logo"});
}

StateReplay* StateReplay::initialize() {
  // Any mode but save counts as browse.
  const bool browse = m_iMode != REPLAY_MODE_SAVE;
  m_sTitle = DB::getStringData(kTitleText);
  m_sNextTitle = String();
  m_sSubTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  // The option button serves as the delete button, which save mode does not offer.
  m_bOptEnable = browse;

  StateMenuListBase::initialize();
  initializeButtons(kSlotCount);
  for (int slot = 0; slot < buttonCount(); ++slot) {
    // Rows are only placed here, each one row height below the last; their texts, colours and
    // decide flags come from writeRows, which needs the buttons to exist.
    SetCommonList1(getMenuButton(slot), m_iBoxX, m_iBoxY + m_iRowHeight * slot, String());
  }
  writeRows();

  // The frame is kept if there is one already, so a second initialize does not leak it.
  if (m_pFrame == nullptr) m_pFrame = new (std::nothrow) Image();
  if (m_pFrame != nullptr) {
    m_pFrame->setGraphics(getGraphicsMC());
    m_pFrame->setTextureNum(kFrameSlot);
    m_pFrame->setClipRect(kFrameSourceX, kFrameSourceY, kFrameSize, kFrameSize);
    // Drawn at the size it is cut out, so it is not scaled.
    m_pFrame->setDrawRect(kFrameX, kFrameY, kFrameSize, kFrameSize);
  }

  if (browse) {
    // Browse mode needs a dialog that can ask to play or to delete, so its type is set first and
    // the play question then written into it; save mode has only one question.
    initDialogType(SimpleDialog::DIALOG_TYPE_PLAY_DELETE);
    SetDialogButtom(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
    if (m_pDialog != nullptr) {
      m_pDialog->setString(DB::getStringData(kPlayQuestionText), String(), String());
    }
    SetInformation(DB::getStringData(kBrowseInformationText));
  } else {
    SetDialog(DB::getStringData(kSaveQuestionText), String(), String());
    SetDialogButtom(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
    SetInformation(DB::getStringData(kSaveInformationText));
  }

  m_iDialogStep = DIALOG_STEP_PLAY;
  m_iChosenSlot = 0;
  m_iSelectIndex = 0;
  SetSelectIndex(0);
  // Makes the slot pictures and, if slot 0 is playable, the panel labels; it needs the records
  // only, not the rows.
  setLargrIcon(0);
  playMenuBGM(MENU_SOUND_MUSIC_MENU, true);

  // Replaces the place and pictures of the list base's option button, so it must come after the
  // base's initialize.
  if (browse && m_pOptButton != nullptr) {
    m_pOptButton->setDrawRect(kDeleteX, kDeleteY, kDeleteSize, kDeleteSize);
    m_pOptButton->setClipRect(kDeleteSourceX, kDeleteSourceY, kDeleteSize, kDeleteSize);
    m_pOptButton->setClipRectSelect(kDeleteSelectSourceX, kDeleteSourceY, kDeleteSize, kDeleteSize);
  }
  return this;
}

void StateReplay::SetCommonList1(MenuButton* row, int x, int y, String label) {
  setNarrowRow(row, x, y, label);
}

// ---- The records ----

bool StateReplay::isPlayable(int slot) {
  // An unused slot is turned away before its other values are looked at. Every later lookup in the
  // monster, weapon and armour tables relies on this method having said yes.
  if (!PDM::getReplaySave(slot)) return false;
  const int quest = PDM::getReplayQuestNum(slot);
  // A negative quest plays as the first; 26 to 99 and past the last extra
  // quest name no quest at all.
  const bool questKnown =
      quest < PDM::kStageCount || inRange(quest, kExtraQuest, kExtraQuest + PDM::kStageCount - 1);
  // Levels are held as 1 to 4 and the tables are read with level - 1, so a level of 0 would read
  // index -1.
  return questKnown && inRange(PDM::getReplayWepon(slot), 0, PDM::kWeaponCount - 1) &&
         inRange(PDM::getReplayArmor(slot), 0, PDM::kArmorCount - 1) &&
         inRange(PDM::getReplayWeponLV(slot), 1, 4) && inRange(PDM::getReplayArmorLV(slot), 1, 4);
}

String StateReplay::dateText(int slot, int language) {
  // Parts 0 to 4 go over in their stored order; the language decides how they are arranged.
  return languageDateText(language, PDM::getReplayData(slot, 0), PDM::getReplayData(slot, 1),
                          PDM::getReplayData(slot, 2), PDM::getReplayData(slot, 3),
                          PDM::getReplayData(slot, 4));
}

String StateReplay::questText(int quest) {
  const bool extra = quest >= kExtraQuest;
  const int monster = monsterOfQuest(quest);
  // Four quests make a level, both counted from 1: monster 25 gives level 25 / 4 + 1 = 7 and quest
  // 25 % 4 + 1 = 2. Quest 100 is monster 0 and reads "EX 1 - 1".
  const String level = digits(monster / 4 + 1);
  const String stage = digits(monster % 4 + 1);
  if (extra) return String("EX ") + level + " - " + stage;
  return DB::getStringData(kLevelText) + " " + level + " " + DB::getStringData(kQuestText) + stage;
}

String StateReplay::equipmentText(int nameText, int heldLevel) {
  const String name = DB::getStringData(nameText);
  // Held level 1 is the item without upgrades and shows the bare name; level 4 shows " + 3".
  if (heldLevel < 2) return name;
  return name + " + " + digits(heldLevel - 1);
}

// Rebuilds every row from the records, so it can be called again whenever a record has changed.
void StateReplay::writeRows() {
  const int language = OptionData::getInstance()->getLanguage();
  for (int slot = 0; slot < buttonCount(); ++slot) {
    MenuButton* row = getMenuButton(slot);
    if (row == nullptr) continue;
    // Asked once a row, so that text, colour and decide flag agree.
    const bool playable = isPlayable(slot);
    row->setString(playable ? dateText(slot, language) : DB::getStringData(kNoDataText),
                   kLabelWidthLimit);
    const Colour& colour = playable ? kStoredColour : kNoDataColour;
    // The alpha is the list's: it fades the rows at the edges.
    row->setStrColor(colour.r, colour.g, colour.b, row->m_iStrColorA);
    // Save mode may overwrite a record it cannot show.
    m_bDecideEnable[slot] = playable || (m_iMode == REPLAY_MODE_SAVE && PDM::getReplaySave(slot));
  }
}

// ---- The panel ----

void StateReplay::setLargrIcon(int slot) {
  // Pictures are made for all slots, also the empty ones, and kept for later calls; one that could
  // not be made is tried again next time.
  for (int k = 0; k < kSlotCount; ++k) {
    if (m_pSlotPicture[k] == nullptr) m_pSlotPicture[k] = new (std::nothrow) StageSelectButton();
  }
  for (int k = 0; k < kSlotCount; ++k) {
    StageSelectButton* picture = m_pSlotPicture[k];
    // An unplayable slot is skipped before its quest is used as a table index, and its picture is
    // left as it was.
    if (picture == nullptr || !isPlayable(k)) continue;
    const int monster = monsterOfQuest(PDM::getReplayQuestNum(k));
    // The arena is not in the replay's record; it follows from the monster.
    const int area = DB::getMonsterData(monster, DB::MONSTER_FIELD);
    picture->setGraphics(getGraphicsMC());
    picture->setTextureNum(kPictureSlot);
    picture->setDrawRect(kPictureX, kPictureY, kPictureW, kPictureH);
    picture->setClipRect(kPictureW * (area % kCellsPerLine),
                         kAreaRowY + kPictureH * (area / kCellsPerLine), kPictureW, kPictureH);
    picture->setClipRect2(kPictureW * (monster % kCellsPerLine),
                          kMonsterRowY + kPictureH * (monster / kCellsPerLine), kPictureW,
                          kPictureH);
    picture->setClipRectSelect(kPictureSelectSourceX, kPictureSelectSourceY, kPictureSelectW,
                               kPictureSelectH);
    picture->m_iIndicator = PDM::getReplayQuestGread(k);
  }
  // The slot given matters only here; the loop above treats all slots alike.
  setImageStr(slot);
}

void StateReplay::setImageStr(int slot) {
  // Labels made earlier keep their texts when the slot cannot be shown.
  if (!isPlayable(slot)) return;
  for (int k = 0; k < kPanelLabelCount; ++k) {
    // Place and font are set only once; later calls just change the texts below.
    if (m_pPanelLabel[k] != nullptr) continue;
    m_pPanelLabel[k] = new (std::nothrow) ImageString();
    CreateImageString(m_pPanelLabel[k], kLabelX, kLabelY[k], kLabelW, kLabelH, kLabelFontSize,
                      ImageString::STRING_POS_W_CENTER, ImageString::STRING_POS_H_TOP);
  }
  const int quest = PDM::getReplayQuestNum(slot);
  const int weapon = PDM::getReplayWepon(slot);
  const int weaponLevel = PDM::getReplayWeponLV(slot);
  const int armor = PDM::getReplayArmor(slot);
  const int armorLevel = PDM::getReplayArmorLV(slot);
  // In the order of ePanelLabel. A monster's number is also the number of its name in the string
  // data, so quest 109 takes text 9. Weapon and armour names are looked up by level - 1, while
  // equipmentText gets the held level and works out the upgrade itself.
  const String texts[kPanelLabelCount] = {
      questText(quest),
      DB::getStringData(monsterOfQuest(quest)) + DB::getStringData(kHuntingText),
      DB::getStringData(kScoreText) + " " + digits(PDM::getReplayQuestScore(slot)),
      equipmentText(DB::getWeaponData(weapon, DB::WEAPON_NAME, weaponLevel - 1), weaponLevel),
      equipmentText(DB::getArmorData(armor, DB::ARMOR_NAME, armorLevel - 1), armorLevel),
  };
  for (int k = 0; k < kPanelLabelCount; ++k) {
    // A label that could not be made is left out and the others are still written.
    if (m_pPanelLabel[k] != nullptr) m_pPanelLabel[k]->setString(texts[k]);
  }
}
