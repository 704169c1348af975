// The quest list's frame: the row and quest taps, the EX button, the
// bounded scroll, and the drawing of the still or scrolled rows.
#include <initializer_list>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMissionSelect.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/StageSelectButton.h"

namespace {

// One more row than the visible three is drawn, the one above the first.
constexpr int kDrawnRows = StateMissionSelect::kVisibleRows + 1;

// Holds an alpha within 0 to 255. At a scroll position of -0.5 the fade in drawMenuButton is -127,
// so the top row would get 382 and the bottom one -127; they become 255 and 0.
int clampAlpha(int alpha) { return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha); }

}  // namespace

// Scroll input is read before runListScroll moves the list, so a new drag or selection takes
// effect in the same frame. The fixed layout skips both.
void StateMissionSelect::run() {
  StateMenuBase::run();
  if (!m_bFixedLayout) CheckClickListScroll();
  runListParts();
  if (!m_bFixedLayout) runListScroll();
  // The details of a row are not refreshed: only the settled row is kept.
  if (m_iLastShownRow != m_iSelectIndex &&
      m_fScrollPosition == static_cast<float>(m_iSelectIndex)) {
    m_iLastShownRow = m_iSelectIndex;
  }
  runHeader();
}

void StateMissionSelect::runHeader() {
  for (Image* image : {m_pHeaderBand, m_pTitleImage1, m_pTitleImage2}) {
    if (image != nullptr) image->motion();
  }
  if (m_pExButton != nullptr) m_pExButton->motion();
  if (m_pExLabel != nullptr) m_pExLabel->motion();
}

void StateMissionSelect::runMenuButton() {
  StateMenuBase::runMenuButton();
  for (int q = 0; q < m_iQuestNum; ++q) {
    if (StageSelectButton* quest = questButton(q)) quest->motion();
  }
  for (int r = 0; r < rowCount(); ++r) {
    if (m_pRankLabel[r] != nullptr) m_pRankLabel[r]->motion();
    if (m_pLevelNumber[r] != nullptr) m_pLevelNumber[r]->motion();
  }
}

// Moves the position one step per frame towards the target, faster when far away. With six rows
// and a jump from 1 to 5, a gap above 3 is first cut to 3 (position 2), then come 2.5, 3, 3.5 and
// 4, and the next step to 4.25 is held at 4.
void StateMissionSelect::runListScroll() {
  if (!m_bListDragged) m_iScrollTarget = m_iSelectIndex;
  const float target = static_cast<float>(m_iScrollTarget);
  float& p = m_fScrollPosition;
  if (p > target) {
    if (p - target > 3.0f) {
      p = target + 3.0f;
    } else if (p - target > 1.0f) {
      p -= 0.5f;
    } else {
      p -= 0.25f;
    }
    // The position is the row in the middle slot, so 1 is the lowest value that still has a row
    // above it. When row 0 is selected, the list rests at 1 with that row in the top slot.
    if (p < 1.0f) p = 1.0f;
  } else if (target > p) {
    if (target - p > 3.0f) {
      p = target - 3.0f;
    } else if (target - p > 1.0f) {
      p += 0.5f;
    } else {
      p += 0.25f;
    }
    // The mirror of the lower bound: with six rows the limit is 4, which shows rows 3, 4 and 5 and
    // leaves no empty slot at the bottom.
    const float last = static_cast<float>(rowCount() - 2);
    if (p > last) p = last;
  }
}

// ---- Input ----

void StateMissionSelect::CheckClickMenuButton() {
  if (!m_bFixedLayout) return;
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  for (int r = 0; r < rowCount(); ++r) {
    if (isClickOnceButton(r) && normal) {
      setButtonSelectState(r);
      m_iSelectIndex = r;
      break;
    }
  }
  // Runs on frames without a tap too, because the selected row's decided quest advances its end
  // animation from here. After a tap it passes the same click to the row's quests, so one tap
  // selects both row and quest.
  for (int r = 0; r < rowCount(); ++r) {
    MenuButton* row = getMenuButton(r);
    if (row != nullptr && row->IsSelectState()) {
      CheckClickMissionSelectButton(r);
      break;
    }
  }
}

void StateMissionSelect::CheckClickListItem() {
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  for (int i = 0; i < kVisibleRows; ++i) {
    // Slots count from the row above the position: at 2.0 the three slots hold rows 1, 2 and 3.
    const int row = static_cast<int>(m_fScrollPosition - 1.0f + static_cast<float>(i));
    if (row < 0 || row >= rowCount()) continue;
    if (!isClickOnceButton(row) || !normal) continue;
    if (isQuestMode()) {
      setButtonSelectState(row);
      m_iSelectIndex = row;
    } else {
      setButtonNextState(row);
      m_iSelectIndex = row;
      setButtonNormalAnimation(row);
    }
    break;
  }
  MenuButton* selected = getMenuButton(m_iSelectIndex);
  if (selected == nullptr) return;
  if (isQuestMode()) {
    if (selected->IsSelectState()) CheckClickMissionSelectButton(m_iSelectIndex);
    return;
  }
  // From here on a decided row is served every frame: the end state is entered once, the motions
  // are armed at count 0, and the hand-over waits until the count reaches kAnimationFrames. Row 2
  // then starts quest 8, the first of its four.
  if (!selected->IsDecideState()) return;
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) setButtonEndAnimation(m_iSelectIndex);
  if (m_iAnimationCount > kAnimationFrames - 1) NextState(kQuestsPerRow * m_iSelectIndex);
}

// Handles the four quests of one row: the first loop takes a tap, the second plays out a decided
// quest. Taps count only in the normal state, so a quest that is already leaving cannot be
// changed.
void StateMissionSelect::CheckClickMissionSelectButton(int row) {
  const int first = kQuestsPerRow * row;
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  for (int q = first; q < first + kQuestsPerRow; ++q) {
    StageSelectButton* quest = questButton(q);
    if (quest == nullptr || !normal || !isClickOnceButton(quest)) continue;
    setMissionSelectButtonNextState(q);
    // Must come before setButtonNormalAnimation, which ignores its argument in the quest modes and
    // makes m_iSelectQuest glow.
    m_iSelectQuest = q;
    if (quest->IsSelectState()) {
      InformationSelect(q);
      setButtonNormalAnimation(q);
    }
    break;
  }
  for (int q = first; q < first + kQuestsPerRow; ++q) {
    StageSelectButton* quest = questButton(q);
    if (quest == nullptr || !quest->IsDecideState()) continue;
    if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
    if (m_iAnimationCount == 0) {
      NextTitle(0);
      setButtonEndAnimation(q);
      setTitleEndAnimation();
    }
    if (m_iAnimationCount > kAnimationFrames - 1) NextState(q);
  }
}

// Sets the state of every quest, not just the tapped one, so at most one is selected or decided at
// a time.
void StateMissionSelect::setMissionSelectButtonNextState(int q) {
  int sound = q;
  for (int k = 0; k < m_iQuestNum; ++k) {
    StageSelectButton* quest = questButton(k);
    if (quest == nullptr) continue;
    if (k != q) {
      quest->setNormalState();
    } else if (m_bDecideEnable[k]) {
      quest->setNextState();
    } else {
      // A locked quest is put straight into the selected state instead of being advanced, so
      // repeated taps never decide it. The -1 names no quest, which makes
      // playSoundMissionSelectItem choose the disabled sound.
      quest->setSelectState();
      sound = -1;
    }
  }
  playSoundMissionSelectItem(sound);
}

// The sound follows the state the quest has now, so the call belongs after the state change.
void StateMissionSelect::playSoundMissionSelectItem(int q) {
  StageSelectButton* quest = questButton(q);
  if (quest == nullptr) {
    playMenuSE(MENU_SOUND_DISABLED, false);
  } else if (quest->IsSelectState()) {
    playMenuSE(MENU_SOUND_SELECT, false);
  } else if (quest->IsDecideState()) {
    playMenuSE(MENU_SOUND_DECIDE, false);
  }
}

void StateMissionSelect::playSoundSelectItem(int i) {
  // In the quest modes the quest tap plays its own sound; a row sound would be added to it on the
  // same tap.
  if (isQuestMode()) return;
  StateMenuBase::playSoundSelectItem(i);
}

void StateMissionSelect::CheckClickOptButton() {
  if (m_pExButton == nullptr) return;
  if (isClickOnceButton(m_pExButton) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
    m_pExButton->setDecideState();
    if (PlayerDataManager::isMultiMode()) {
      m_sNextTitle = DataBaseManager::getStringData(885);
      SetNextTitle(m_sNextTitle);
    }
  }
  if (!m_pExButton->IsDecideState()) return;
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) {
    playMenuSE(MENU_SOUND_DECIDE, false);
    setButtonNormalState();
    // With -1 neither a row nor a quest is kept, so the whole list slides out.
    setButtonEndAnimation(-1);
    setTitleEndAnimation();
  }
  if (m_iAnimationCount > kAnimationFrames - 1) {
    OptionState(0);
    setAnimationState(MENU_ANIMATION_START);
    // Clears the decision once it is served; a button left decided would start the hand-over again
    // the next time this runs.
    m_pExButton->setNormalState();
  }
}

// ---- Drawing ----

void StateMissionSelect::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  // Drawn back to front: base, rows, the items on them, then the header, with the mask last so
  // that it covers everything. Rows must also precede the items because drawMenuButton sets the
  // alpha the items copy.
  drawBase();
  drawMenuButton();
  drawMissionSelectButton();
  drawListParts();
  for (Image* image : {m_pHeaderBand, m_pTitleImage1, m_pTitleImage2}) {
    if (image != nullptr) image->draw();
  }
  if (m_pExButton != nullptr) m_pExButton->draw();
  if (m_pExLabel != nullptr) m_pExLabel->draw();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

int StateMissionSelect::firstDrawnRow() const { return static_cast<int>(m_fScrollPosition) - 1; }

// Slot i's top is shifted up by the part of a row already scrolled past. At position 2.25, 162 %
// 72 = 18, so the first drawn row stands at 92 - 18 = 74 and the next at 146.
int StateMissionSelect::drawnRowTop(int i) const {
  return kBoxY + kRowHeight * i -
         static_cast<int>(m_fScrollPosition * static_cast<float>(kRowHeight)) % kRowHeight;
}

void StateMissionSelect::drawMenuButton() {
  if (m_bFixedLayout) {
    StateMenuBase::drawMenuButton();
    return;
  }
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  // Above the first row the remainder is negative: the alphas are held.
  const int fade = static_cast<int>(m_fScrollPosition * 255.0f) % 255;
  for (int i = 0; i < kDrawnRows; ++i) {
    const int r = firstDrawnRow() + i;
    MenuButton* row = getMenuButton(r);
    if (row == nullptr) continue;
    // Outside the normal state no edge fade is applied, so the row below the box is left out
    // instead of appearing at whatever alpha it has.
    if (!normal && i == kDrawnRows - 1) continue;
    row->setDrawRect(kBoxX, drawnRowTop(i), kRowWidth, kRowHeight);
    if (normal) {
      int alpha = 255;
      // The top row fades out as the bottom one fades in: at position 2.25 the fade is 573 % 255 =
      // 63, giving alphas of 192 and 63.
      if (i == 0) alpha = 255 - fade;
      if (i == kDrawnRows - 1) alpha = fade;
      row->m_iColorA = clampAlpha(alpha);
    }
    row->draw();
  }
}

// Indexes the label arrays directly, so the row must be a valid one; the caller passes only rows
// that have a button.
void StateMissionSelect::placeRowItems(int row, int top, int questDy, int labelDy) {
  if (m_pRankLabel[row] != nullptr) {
    m_pRankLabel[row]->setDrawRect(rankLabelX(), top + labelDy, m_pRankLabel[row]->m_iDrawW,
                                   m_pRankLabel[row]->m_iDrawH);
  }
  if (m_pLevelNumber[row] != nullptr) m_pLevelNumber[row]->setDrawRect(108, top + labelDy, 24, 32);
  for (int j = 0; j < kQuestsPerRow; ++j) {
    if (StageSelectButton* quest = questButton(kQuestsPerRow * row + j)) {
      quest->setDrawRect(176 + 72 * j, top + questDy, 64, 40);
    }
  }
}

void StateMissionSelect::drawMissionSelectButton() {
  if (m_bFixedLayout) {
    for (int r = 0; r < rowCount(); ++r) {
      if (m_pRankLabel[r] != nullptr) m_pRankLabel[r]->draw();
      if (m_pLevelNumber[r] != nullptr) m_pLevelNumber[r]->draw();
    }
    for (int q = 0; q < m_iQuestNum; ++q) {
      if (StageSelectButton* quest = questButton(q)) quest->draw();
    }
    for (int r = 0; r < rowCount(); ++r) drawQuestExtras(r, fixedRowTop(r) + 12);
    return;
  }
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  for (int i = 0; i < kDrawnRows; ++i) {
    const int r = firstDrawnRow() + i;
    MenuButton* row = getMenuButton(r);
    if (row == nullptr) continue;
    if (!normal && i == kDrawnRows - 1) continue;
    const int top = drawnRowTop(i);
    placeRowItems(r, top, 16, 20);
    if (normal) {
      // The items take the row's colour, faded at the edges.
      for (Image* image : {m_pRankLabel[r], m_pLevelNumber[r]}) {
        if (image != nullptr)
          image->setColor(row->m_iColorR, row->m_iColorG, row->m_iColorB, row->m_iColorA);
      }
      for (int j = 0; j < kQuestsPerRow; ++j) {
        if (StageSelectButton* quest = questButton(kQuestsPerRow * r + j)) {
          quest->setColor(row->m_iColorR, row->m_iColorG, row->m_iColorB, row->m_iColorA);
        }
      }
    }
    if (m_pRankLabel[r] != nullptr) m_pRankLabel[r]->draw();
    if (m_pLevelNumber[r] != nullptr) m_pLevelNumber[r]->draw();
    for (int j = 0; j < kQuestsPerRow; ++j) {
      if (StageSelectButton* quest = questButton(kQuestsPerRow * r + j)) quest->draw();
    }
    drawQuestExtras(r, top + 16);
  }
}
