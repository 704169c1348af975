// The quest list's construction: the rows by edition and clears, the quests
// with their locks and grades, the header and the EX button, the fixed and
// the scrolling layout.
#include "menus/StateMissionSelect.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/StageSelectButton.h"

namespace {

using PDM = PlayerDataManager;

// Source cell drawn in place of a locked quest's own second picture.
constexpr int kLockedCellX = 128;
constexpr int kLockedCellY = 336;
constexpr int kCoopTitleText = 885;  // "Quest Select"

// The title images by language: destination x and width, source x.
struct TitlePlace {
  int x, w, sx;
};
// The second image begins where the first ends, as in French with 130 + 110 = 240. Only Japanese
// and English let the two overlap, by 4 pixels (116 + 120 = 236 against 232). A changed width
// therefore needs a changed x.
void titlePlaces(int language, TitlePlace* first, TitlePlace* second) {
  if (language == LANGUAGE_JP || language == LANGUAGE_EN) {
    *first = {116, 120, 216};
    *second = {232, 120, 96};
  } else if (language == LANGUAGE_FR) {
    *first = {130, 110, 270};
    *second = {240, 110, 380};
  } else {
    *first = {94, 114, 386};
    *second = {208, 160, 96};
  }
}

}  // namespace

// The edition sets the upper limit: 4, 5 or 6 rows for editions 2, 3 and 4, and 3 rows for any
// other value. The clears then shorten it. In edition 3 with levels 0 and 1 cleared and level 2
// not, the loop returns 3. The result is at least 1.
int StateMissionSelect::shownRowCount() {
  int rows = 3;
  switch (PDM::m_iVersion) {
    case 4:
      rows = 6;
      break;
    case 3:
      rows = 5;
      break;
    case 2:
      rows = 4;
      break;
    default:
      break;
  }
  // The list ends with the first level never cleared, which is shown.
  for (int level = 0; level < rows; ++level) {
    if (PDM::getLevelClearNum(level) == 0) return level + 1;
  }
  return rows;
}

// The argument is not used; the selection comes from the battle globals. The row count has to be
// settled first, because the layout, the quest count and the check on the last quest all derive
// from it.
StateMissionSelect::StateMissionSelect(int) {
  m_iButtonNum = shownRowCount();
  // Up to three rows fit on the screen and are centred; from four on the list scrolls.
  m_bFixedLayout = m_iButtonNum < 4;
  m_iQuestNum = kQuestsPerRow * m_iButtonNum;
  PDM::m_bExtraMode = false;
  m_iQuestMode = PDM::m_iBattleMode == 1 || PDM::m_iBattleMode == 3 ? 1 : 0;
  if (isQuestMode()) {
    // The last hunt's quest; one beyond the shown quests (quick start's
    // 24 and 25, say) selects nothing, like an index without a button.
    const int q = PDM::m_iBattleMonsterID;
    m_iSelectQuest = q >= 0 && q < m_iQuestNum ? q : -1;
    // The row is not limited to the shown ones here. SetSelectIndex() stops at a row out of range
    // before it touches a button.
    m_iSelectIndex = q >= 0 ? q / kQuestsPerRow : -1;
  } else {
    m_iSelectIndex = PDM::m_iBattleLevel;
  }
}

// Deleting a null pointer does nothing, so images that were not made, such as the header in co-op
// play, need no test.
StateMissionSelect::~StateMissionSelect() {
  delete m_pHeaderBand;
  delete m_pTitleImage1;
  delete m_pTitleImage2;
  delete m_pExLabel;
  delete m_pExButton;
  for (StageSelectButton* quest : m_pQuestButton) delete quest;
  for (Image* label : m_pRankLabel) delete label;
  for (Image* number : m_pLevelNumber) delete number;
}

String StateMissionSelect::backgroundPath() const {
  return String(PDM::isMultiMode() ? "skarnh/Texture/Bg-02" : "skarnh/Texture/map-bg_00");
}

// A path's place in the list is its slot number, counted from 0. Inserting or removing one shifts
// the slots after it, which the slot constants and setTextureNum() calls rely on.
void StateMissionSelect::initializeTexture() {
  // Slots 4, 6 and 7 are read and not drawn.
  readTextureSlots(
      9, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/UI-02", "skarnh/Texture/UI-04",
          "skarnh/Texture/UI-05", "skarnh/Texture/UI-09", "skarnh/Texture/enemy-name01",
          "skarnh/Texture/enemy-icon", "skarnh/Texture/map-bg_00ex"});
}

StateMissionSelect* StateMissionSelect::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  // Set before the base's initialize(), so that initializeTexture() has the path whenever it is
  // called.
  m_sBackgroundPath = backgroundPath();
  if (PDM::isMultiMode()) initializeCoopTitles();
  // These fields of the list base are filled by hand, because its own initialize() is skipped.
  m_iVisibleRows = kVisibleRows;
  m_iBoxX = kBoxX;
  m_iBoxY = kBoxY;
  m_iRowWidth = kRowWidth;
  m_iRowHeight = kRowHeight;
  // The list base's own initialize is not called: no scroll bar, no panel.
  StateMenuBase::initialize();
  // Rows and quests must both exist before SetSelectIndex() below, which marks one of each as
  // selected.
  initializeRows();
  initializeQuests();
  if (!PDM::isMultiMode()) initializeHeader();
  initializeRowLabels();
  SetSelectIndex(m_iSelectIndex);
  if (m_fScrollPosition < 1.0f) m_fScrollPosition = 1.0f;
  // With six rows the scroll position is held between 1 and 4, with four rows between 1 and 2.
  const float last = static_cast<float>(rowCount() - 2);
  if (m_fScrollPosition > last) m_fScrollPosition = last;
  playMenuBGM(PDM::isMultiMode() ? MENU_SOUND_MUSIC_2 : MENU_SOUND_MUSIC_MENU, true);
  // The EX button, once the extra quests are open (in co-op only from
  // edition 4).
  if (PDM::m_bExtraModeOnFlag == 1 && (PDM::m_iVersion >= 4 || !PDM::isMultiMode())) {
    initializeExButton();
  }
  return this;
}

void StateMissionSelect::initializeCoopTitles() {
  m_sTitle = DataBaseManager::getStringData(kCoopTitleText);
}

// Rows stand 72 apart and the block stays centred on the middle row's top of 168: one row at 168,
// two at 132 and 204, three at 96, 168 and 240.
int StateMissionSelect::fixedRowTop(int r) const { return 168 - 36 * (rowCount() - 1) + 72 * r; }

// The selected look lies directly below the normal one in the sheet, with the same size.
void StateMissionSelect::setRowLook(MenuButton* row) {
  row->setTextureNum(kRowSlot);
  row->setClipRect(0, 0, kRowWidth, 64);
  row->setClipRectSelect(0, 64, kRowWidth, 64);
}

void StateMissionSelect::initializeRows() {
  initializeButtons(m_iButtonNum);
  // Plain rows: the list base's item look is not wanted here.
  for (int r = 0; r < rowCount(); ++r) {
    MenuButton* row = getMenuButton(r);
    if (row == nullptr) continue;
    row->m_eItemType = MenuButton::ITEM_TYPE_PLAIN;
    row->setGraphics(getGraphicsMC());
    setRowLook(row);
    if (m_bFixedLayout) {
      row->setDrawRect(kBoxX, fixedRowTop(r), kRowWidth, 64);
    } else {
      row->setDrawRect(kBoxX, kBoxY + kRowHeight * r, kRowWidth, kRowHeight);
    }
  }
}

// Quests already made are reused, while their look, lock and grade are worked out again from the
// player's data.
void StateMissionSelect::initializeQuests() {
  // Becomes true at the first quest without a grade; later ungraded quests are then locked. With
  // grades 3, 0, 0, 2 the first two quests are open, the third is locked, and the fourth is open
  // because it has a grade of its own.
  bool ungradedMet = false;
  for (int q = 0; q < m_iQuestNum; ++q) {
    StageSelectButton* quest = m_pQuestButton[q];
    if (quest == nullptr) {
      quest = new (std::nothrow) StageSelectButton();
      m_pQuestButton[q] = quest;
      if (quest == nullptr) continue;
    }
    const int area = DataBaseManager::getMonsterData(q, DataBaseManager::MONSTER_FIELD);
    quest->setGraphics(getGraphicsMC());
    quest->setTextureNum(kRowSlot);
    // The area pictures lie eight to a line, 64 by 40 each, starting at y 136. Area 10 is read
    // from x 128, y 176.
    quest->setClipRect((area % 8) * 64, (area / 8) * 40 + 136, 64, 40);
    quest->setClipRectSelect(0, 408, 112, 88);
    const int grade = PDM::getStageBestGrade(q);
    // Negative grades are shown as 0, the same as having none.
    quest->m_iIndicator = grade > 0 ? grade : 0;
    if (grade > 0 || !ungradedMet) {
      // Graded, or the next quest to play.
      quest->setClipRect2((q % 8) * 64, (q / 8) * 40 + 216, 64, 40);
      m_bDecideEnable[q] = true;
    } else {
      quest->setClipRect2(kLockedCellX, kLockedCellY, 64, 40);
      m_bDecideEnable[q] = false;
    }
    // Must come after the test above. Set earlier, it would lock the very quest that is next to be
    // played.
    if (grade <= 0) ungradedMet = true;
    const int row = q / kQuestsPerRow;
    const int top = m_bFixedLayout ? fixedRowTop(row) : kBoxY + kRowHeight * row;
    // In the fixed layout the inset of 12 centres the 40-pixel picture in its 64-pixel row.
    quest->setDrawRect(176 + 72 * (q % kQuestsPerRow), top + (m_bFixedLayout ? 12 : 16), 64, 40);
  }
}

// The height on screen is read back from the label, so the caller has to set m_iDrawY first, as
// initializeRowLabels() does.
void StateMissionSelect::setRankLabelLook(Image* label) {
  label->setDrawRect(rankLabelX(), label->m_iDrawY, 72, 32);
  label->setClipRect(0, 376, 72, 34);
}

void StateMissionSelect::initializeRowLabels() {
  for (int r = 0; r < rowCount(); ++r) {
    const int top = m_bFixedLayout ? fixedRowTop(r) : kBoxY + kRowHeight * r;
    // 16 centres the 32-pixel label in the 64-pixel row of the fixed layout.
    const int dy = m_bFixedLayout ? 16 : 20;
    if (m_pRankLabel[r] == nullptr) {
      m_pRankLabel[r] = makeSlotImage(kRowSlot, rankLabelX(), top + dy, 72, 32, 0, 376);
    }
    if (m_pRankLabel[r] != nullptr) {
      m_pRankLabel[r]->m_iDrawY = top + dy;
      setRankLabelLook(m_pRankLabel[r]);
    }
    if (m_pLevelNumber[r] == nullptr) {
      // The level digits lie side by side, 24 pixels each, so row 2 takes its digit from x 240.
      m_pLevelNumber[r] = makeSlotImage(kRowSlot, 108, top + dy, 24, 32, 192 + 24 * r, 336);
    }
  }
}

// Not called in co-op play, where initializeCoopTitles() sets a text title instead. Images that
// already exist are kept.
void StateMissionSelect::initializeHeader() {
  if (m_pHeaderBand == nullptr) m_pHeaderBand = makeSlotImage(kHeaderSlot, 0, 0, 480, 80, 0, 320);
  TitlePlace first{}, second{};
  titlePlaces(OptionData::getInstance()->getLanguage(), &first, &second);
  if (m_pTitleImage1 == nullptr) {
    m_pTitleImage1 = makeSlotImage(kTitleSlot, first.x, 8, first.w, 48, first.sx, 0);
  }
  if (m_pTitleImage2 == nullptr) {
    m_pTitleImage2 = makeSlotImage(kTitleSlot, second.x, 8, second.w, 48, second.sx, 0);
  }
}

// A repeated call makes nothing twice and only starts the button's slide again. When either object
// cannot be made, the method ends before the slide.
void StateMissionSelect::initializeExButton() {
  if (m_pExButton == nullptr) {
    m_pExButton = new (std::nothrow) NormalButton();
    if (m_pExButton == nullptr) return;
    m_pExButton->setGraphics(getGraphicsMC());
    m_pExButton->setTextureNum(kExtraSheetSlot);
    m_pExButton->setDrawRect(368, 0, 112, 48);
    m_pExButton->setClipRect(224, 448, 112, 48);
    m_pExButton->setClipRectSelect(336, 448, 112, 48);
  }
  if (m_pExLabel == nullptr) {
    m_pExLabel = new (std::nothrow) ImageString();
    if (m_pExLabel == nullptr) return;
    CreateImageString(m_pExLabel, 394, 17, 80, 20, 14, ImageString::STRING_POS_W_LEFT,
                      ImageString::STRING_POS_H_TOP);
    m_pExLabel->setString(String(" E   X"));
  }
  startImage(m_pExButton, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
}

// The row is stored and passed to the base even when it has no button, so -1 stands for no
// selection. In quest mode the quest is selected along with its row.
void StateMissionSelect::SetSelectIndex(int row) {
  m_iSelectIndex = row;
  StateMenuListBase::SetSelectIndex(row);
  if (row < 0 || row >= rowCount()) return;
  if (MenuButton* button = getMenuButton(row)) button->setSelectState();
  if (isQuestMode()) {
    if (StageSelectButton* quest = questButton(m_iSelectQuest)) quest->setSelectState();
  }
}

// Tests against both the shown quests and the array's size, and gives null for -1, so callers can
// pass m_iSelectQuest unchecked and test only the result.
StageSelectButton* StateMissionSelect::questButton(int q) const {
  if (q < 0 || q >= m_iQuestNum || q >= kMaxQuests) return nullptr;
  return m_pQuestButton[q];
}

void StateMissionSelect::NextTitle(int) { m_sNextTitle = String(); }
