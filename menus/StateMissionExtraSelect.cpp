/*
 * Shows the extra quests by reusing the quest list with other pictures and a mark on each quest
 * cleared in extra mode. The base does the listing and calls the overrides here for the look of
 * the rows, the marks and the hand-over. Single play and co-op use different sheets, so
 * backgroundPath, initializeTexture and rowSheetSlot must keep to the same test of the mode.
 */
#include "menus/StateMissionExtraSelect.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateMissionExtraReady.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kCoopTitleText = 885;  // "Quest Select"

}  // namespace

StateMissionExtraSelect::StateMissionExtraSelect(int) : StateMissionSelect(0) {
  PDM::m_bExtraMode = true;
}

StateMissionExtraSelect::~StateMissionExtraSelect() {
  for (Image* mark : m_pExtraMark) delete mark;
}

String StateMissionExtraSelect::backgroundPath() const {
  return String(PDM::isMultiMode() ? "skarnh/Texture/Bg-06" : "skarnh/Texture/map-bg_00ex");
}

void StateMissionExtraSelect::initializeCoopTitles() {
  m_sTitle = DataBaseManager::getStringData(kCoopTitleText);
  m_sNextTitle = m_sTitle;
}

void StateMissionExtraSelect::initializeTexture() {
  if (PDM::isMultiMode()) {
    StateMissionSelect::initializeTexture();
    return;
  }
  // Single play fills slots 0 to 7 only. The rows are cut from the background sheet in slot 0, so
  // no separate row sheet is loaded.
  readTextureSlots(8, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/UI-02",
                       "skarnh/Texture/UI-04", "skarnh/Texture/UI-05", "skarnh/Texture/UI-09",
                       "skarnh/Texture/enemy-name01", "skarnh/Texture/enemy-icon"});
}

int StateMissionExtraSelect::rowSheetSlot() const {
  return PDM::isMultiMode() ? kExtraSheetSlot : kBackgroundSlot;
}

void StateMissionExtraSelect::setRowLook(MenuButton* row) {
  row->setTextureNum(rowSheetSlot());
  // The selected look lies directly below the normal one: 320 + 64 = 384.
  row->setClipRect(0, 320, kRowWidth, 64);
  row->setClipRectSelect(0, 384, kRowWidth, 64);
}

void StateMissionExtraSelect::setRankLabelLook(Image* label) {
  // Only x and size are replaced; the y that the label already has is kept.
  label->setDrawRect(rankLabelX(), label->m_iDrawY, 40, 32);
  label->setClipRect(72, 376, 40, 32);
}

void StateMissionExtraSelect::initializeHeader() {
  if (m_pHeaderBand == nullptr) m_pHeaderBand = makeSlotImage(kHeaderSlot, 0, 0, 480, 80, 0, 320);
  // One title image, the same in every language.
  if (m_pTitleImage1 == nullptr)
    m_pTitleImage1 = makeSlotImage(kRowSlot, 128, 11, 208, 40, 304, 368);
}

StateMissionExtraSelect* StateMissionExtraSelect::initialize() {
  StateMissionSelect::initialize();
  for (int q = 0; q < kMarkCount && q < m_iQuestNum; ++q) {
    // An uncleared quest keeps a null mark, which the loops below have to allow for. A mark that
    // exists is not made twice.
    if (m_pExtraMark[q] != nullptr || PDM::getLevelExtraClearNum(q) <= 0) continue;
    const int row = q / kQuestsPerRow;
    // The 12 is added in both layouts. Marks are 64 wide and stand 72 apart, so the first two of a
    // row are at x 176 and 248.
    const int y = (m_bFixedLayout ? fixedRowTop(row) : kBoxY + kRowHeight * row) + 12;
    m_pExtraMark[q] = makeSlotImage(kRowSlot, 176 + 72 * (q % kQuestsPerRow), y, 64, 40, 64, 175);
  }
  return this;
}

void StateMissionExtraSelect::runMenuButton() {
  StateMissionSelect::runMenuButton();
  for (Image* mark : m_pExtraMark) {
    if (mark != nullptr) mark->motion();
  }
}

void StateMissionExtraSelect::drawQuestExtras(int row, int questY) {
  for (int j = 0; j < kQuestsPerRow; ++j) {
    const int q = kQuestsPerRow * row + j;
    // A row can reach past the last quest, so the index is checked before the array is read.
    Image* mark = q < kMarkCount ? m_pExtraMark[q] : nullptr;
    if (mark == nullptr) continue;
    // In the scrolling layout the mark follows its row on each draw. The row's alpha is copied
    // only in the normal state, since otherwise it would overwrite the mark's own fade. In the
    // fixed layout the mark stays where initialize put it.
    if (!m_bFixedLayout) {
      mark->setDrawRect(176 + 72 * j, questY, 64, 40);
      if (MenuButton* rowButton = getMenuButton(row)) {
        if (m_eAnimationState == MENU_ANIMATION_NORMAL) mark->m_iColorA = rowButton->m_iColorA;
      }
    }
    mark->draw();
  }
}

void StateMissionExtraSelect::startQuestExtras() {
  for (Image* mark : m_pExtraMark) startImage(mark, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
}

void StateMissionExtraSelect::stopQuestExtras() {
  for (Image* mark : m_pExtraMark) {
    if (mark != nullptr) mark->resetAnimation();
  }
}

void StateMissionExtraSelect::endQuestExtras() {
  for (Image* mark : m_pExtraMark) startImage(mark, Image::SLIDE_NONE, Image::FADE_OUT);
}

void StateMissionExtraSelect::setTitleEndAnimation() {
  StateMissionSelect::setTitleEndAnimation();
  for (Image* mark : m_pExtraMark) startImage(mark, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
}

void StateMissionExtraSelect::NextState(int q) {
  // Set again before the base goes on, because the preparation's choice of screen and background
  // depends on this flag.
  PDM::m_bExtraMode = true;
  StateMissionSelect::NextState(q);
}

void StateMissionExtraSelect::handOverToPreparation() {
  // The preparation opens with button 2 selected.
  StateMissionExtraReady* ready = new (std::nothrow) StateMissionExtraReady(2);
  if (ready != nullptr) setNextState(ready->initialize());
}

void StateMissionExtraSelect::BackState() {
  if (PDM::isMultiMode()) {
    // The match roster's host flag (AdHocMatchDataManager::m_isHost) comes
    // with the co-op matchmaking; the player count is set here.
    PDM::m_iBattlePlayerNum = 2;
  } else {
    // Single play goes back to the list as an ordinary solo quest, with the tutorial off. The
    // extra mode is not touched here; the normal list clears it.
    PDM::m_bTutorialFlag = false;
    PDM::m_iBattleMode = 1;
    PDM::m_iBattlePlayerNum = 1;
  }
  StateMissionSelect* quests = new (std::nothrow) StateMissionSelect(0);
  if (quests != nullptr) setNextState(quests->initialize());
}
