// The list base's frame: the easing of the scroll position, the six drawn
// slots with their edge fades, the scroll bar, and the touches on the bar,
// the rows and the dragged list.
#include <initializer_list>

#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"
#include "menus/base/StateMenuListBase.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

// One more than the five visible rows: while the list glides, one row leaves at the top as another
// enters at the bottom.
constexpr int kDrawnSlots = 6;
constexpr int kSlotsAbove = 2;  // slot 2 holds the row at the scroll position
// A touch held longer than this in the box drags the list instead of tapping.
constexpr int kTapHoldFrames = 10;
// The thumb travels 144 units between the first and the last row.
constexpr int kThumbTravel = 144;
// With the default bar position the thumb covers y 80 to 120 for the first row, so 100 is its
// middle and the thumb centres near the finger.
constexpr int kBarTouchTop = 100;  // bar y that selects the first row

int clampInt(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

}  // namespace

void StateMenuListBase::run() {
  StateMenuBase::run();
  // Touches are handled before runListScroll, so a new selection or drag target already moves the
  // list in the same frame.
  CheckClickListScroll();
  runListParts();
  runListScroll();
  // The details follow only once the list has settled on a new row.
  if (m_iSelectIndex != m_iLastShownRow &&
      m_fScrollPosition == static_cast<float>(m_iSelectIndex)) {
    setItemParam();
    InformationSelect(m_iSelectIndex);
    setLargrIcon(m_iSelectIndex);
    // Set last, so the block above runs once per row settled on and stays quiet until the
    // selection moves again.
    m_iLastShownRow = m_iSelectIndex;
  }
  runParam();
  if (isDialogShown()) CheckClickDialogButton();
}

void StateMenuListBase::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  drawListParts();
  drawParam();
  // The mask comes last so that it covers the list, the bar and the panel alike.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateMenuListBase::runMenuButton() {
  const int count = buttonCount();
  // Covers two rows above the selected one to three below. The window follows the selection, not
  // the scroll position, so during a long glide a drawn row may lie outside it.
  for (int row = m_iSelectIndex - kSlotsAbove; row <= m_iSelectIndex + kSlotsAbove + 1; ++row) {
    if (row < 0 || row >= count) continue;
    if (MenuButton* button = m_ppMenuButton[row]) button->motion();
  }
}

void StateMenuListBase::runListParts() {
  for (NormalButton* part : {m_pScrollBar, m_pScrollThumb, m_pScrollUp, m_pScrollDown}) {
    if (part != nullptr) part->motion();
  }
  if (m_pParamPanelUpper != nullptr) m_pParamPanelUpper->motion();
  if (m_pParamPanelLower != nullptr) m_pParamPanelLower->motion();
}

void StateMenuListBase::runListScroll() {
  // Outside a drag the target is simply the selected row. During one, setListTouchSelectItem sets
  // it, possibly beyond either end of the list.
  if (!m_bListDragged) m_iScrollTarget = m_iSelectIndex;
  const float target = static_cast<float>(m_iScrollTarget);
  // With five visible rows far is 5 and near is 2, the halving being an integer division.
  const float far = static_cast<float>(m_iVisibleRows);
  const float near = static_cast<float>(m_iVisibleRows / 2);
  // The distance picks the speed. From 0 to target 20 the list first jumps to 15, takes six steps
  // of 0.5 to 18 and eight of 0.25 to 20, 15 frames in all.
  if (m_fScrollPosition > target) {
    const float off = m_fScrollPosition - target;
    if (off > far) {
      m_fScrollPosition = target + far;
    } else if (off > near) {
      m_fScrollPosition -= 0.5f;
    } else {
      // With integer targets the position stays a multiple of 0.25, which a float holds exactly at
      // these sizes. It therefore lands on the target without overshoot, as the equality tests in
      // run and CheckClickListItem require.
      m_fScrollPosition -= 0.25f;
    }
  } else if (m_fScrollPosition < target) {
    const float off = target - m_fScrollPosition;
    if (off > far) {
      m_fScrollPosition = target - far;
    } else if (off > near) {
      m_fScrollPosition += 0.5f;
    } else {
      m_fScrollPosition += 0.25f;
    }
  }
}

void StateMenuListBase::drawBase() { drawBackground(); }

void StateMenuListBase::drawMenuButton() {
  const int count = buttonCount();
  // At position 7.25 the first slot holds row 5, offset is 290 % 40 = 10 and fade is 1848 % 255 =
  // 63. Row 5 is drawn at y 54 with opacity 192, and row 10 enters in the last slot with opacity
  // 63.
  const int first = static_cast<int>(m_fScrollPosition) - kSlotsAbove;
  const int offset =
      static_cast<int>(m_fScrollPosition * static_cast<float>(m_iRowHeight)) % m_iRowHeight;
  // Above the first row the position is negative and the remainder with it:
  // the opacities are held to 0..255.
  const int fade = static_cast<int>(m_fScrollPosition * 255.0f) % 255;
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  for (int k = 0; k < kDrawnSlots; ++k) {
    const int row = first + k;
    if (row < 0 || row >= count) continue;
    // While the screen opens or closes only five slots are drawn, since the sixth would appear
    // below the box without its edge fade.
    if (!normal && k == kDrawnSlots - 1) continue;
    MenuButton* button = m_ppMenuButton[row];
    if (button == nullptr) continue;
    // The slot moves the row; its size stays the one its screen gave it.
    button->setDrawRect(m_iBoxX, m_iBoxY + m_iRowHeight * k - offset, button->m_iDrawW,
                        button->m_iDrawH);
    // In the other states the opacity is left alone, so as not to overwrite the fades started by
    // the start and end animations.
    if (normal) {
      int alpha = 255;
      if (k == 0) alpha = 255 - fade;
      if (k == kDrawnSlots - 1) alpha = fade;
      alpha = clampInt(alpha, 0, 255);
      button->m_iColorA = alpha;
      button->m_iStrColorA = alpha;
      button->m_iIconColorA = alpha;
    }
    button->draw();
  }
}

void StateMenuListBase::drawListParts() {
  if (m_pNextTitle != nullptr && m_sNextTitle.length() > 0) m_pNextTitle->draw();
  if (m_pTitle != nullptr && m_sTitle.length() > 0) m_pTitle->draw();
  if (m_pInformation != nullptr && m_sInformation.length() > 0) m_pInformation->draw();
  if (m_bOptEnable && m_pOptButton != nullptr) m_pOptButton->draw();
  if (m_bRetEnable && m_pRetButton != nullptr) m_pRetButton->draw();
  if (m_pSwitchL != nullptr) m_pSwitchL->draw();
  if (m_pSwitchR != nullptr) m_pSwitchR->draw();
  const int count = buttonCount();
  // An empty list shows no bar, and the code below can rely on count - 1 not being negative.
  if (count <= 0) return;
  if (m_pScrollBar != nullptr) m_pScrollBar->draw();
  if (m_pScrollThumb != nullptr && count >= 2) {
    // count is at least 2 here, so the divisor is not 0. Multiplying first keeps precision: row 3
    // of 10 gives 432 / 9 = 48, and the last row always reaches the full 144.
    const int travel = m_iSelectIndex * kThumbTravel / (count - 1);
    m_pScrollThumb->setDrawRect(m_iBarX, m_iBarY + 16 + travel, 16, 40);
    m_pScrollThumb->draw();
  }
  if (m_pScrollUp != nullptr) {
    // The states only choose the picture here: an arrow is lit while there are rows in its
    // direction. This is redone on each draw.
    if (m_iSelectIndex != 0) {
      m_pScrollUp->setSelectState();
    } else {
      m_pScrollUp->setNormalState();
    }
    m_pScrollUp->draw();
  }
  if (m_pScrollDown != nullptr) {
    if (m_iSelectIndex != count - 1) {
      m_pScrollDown->setSelectState();
    } else {
      m_pScrollDown->setNormalState();
    }
    m_pScrollDown->draw();
  }
}

// ---- Touches ----

void StateMenuListBase::CheckClickRetButton() {
  if (!isDialogShown()) StateMenuBase::CheckClickRetButton();
}

void StateMenuListBase::CheckClickOptButton() {
  if (!isDialogShown()) StateMenuBase::CheckClickOptButton();
}

void StateMenuListBase::CheckClickLRButton() {
  if (!isDialogShown()) StateMenuBase::CheckClickLRButton();
}

int StateMenuListBase::touchPointY() {
  TouchManager* touches = getTouchManager();
  ITouchPoint* point = touches != nullptr ? touches->getEnableTouchPoint(0) : nullptr;
  Vector3D* position = point != nullptr ? point->getCurrentPoint() : nullptr;
  // A missing touch also gives 0, so callers must know from elsewhere that the screen is being
  // touched.
  return position != nullptr ? static_cast<int>(position->y) : 0;
}

bool StateMenuListBase::CheckClickListBox() {
  TouchManager* touches = getTouchManager();
  return touches != nullptr &&
         touches->isTouchInRect(m_iBoxX, m_iBoxY, m_iRowWidth, m_iRowHeight * m_iVisibleRows);
}

void StateMenuListBase::CheckClickListScroll() {
  if (isDialogShown()) return;
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  if (m_pScrollBar != nullptr) {
    // The zero hold count keeps a drag that began in the list from seizing the bar when the finger
    // strays onto it. The thumb below has the same condition.
    if (isClickButton(m_pScrollBar) && m_iHoldFrames == 0 && normal) {
      m_pScrollBar->setDecideState();
    } else {
      m_pScrollBar->setNormalState();
    }
    if (m_pScrollBar->IsDecideState()) setBarTouchSelectItem();
  }
  if (m_pScrollThumb != nullptr) {
    if (isClickButton(m_pScrollThumb) && m_iHoldFrames == 0 && normal) {
      m_pScrollThumb->setDecideState();
      m_bThumbHeld = true;
      setBarTouchSelectItem();
      // Returning here keeps a held thumb from also counting as a tap or a drag on the rows.
      return;
    }
    m_pScrollThumb->setNormalState();
    m_bThumbHeld = false;
  }
  // This runs without a touch as well, because its second half carries a decided row through to
  // the dialog or the closing. After ten held frames it pauses until release, so a long drag
  // cannot end up deciding a row.
  if (m_iHoldFrames < kTapHoldFrames) CheckClickListItem();
  if (CheckClickListBox() && normal) {
    ++m_iHoldFrames;
    // The first frame fixes the finger position and row that the whole drag is measured from.
    if (m_iHoldFrames == 1) {
      m_iDragStartY = touchPointY();
      m_iDragStartRow = m_iSelectIndex;
      m_bListDragged = true;
    }
    setListTouchSelectItem();
  } else {
    m_iHoldFrames = 0;
    m_iDragStartY = 0;
    m_iDragStartRow = 0;
    // On release runListScroll takes the selected row as target again, which pulls back a list
    // dragged beyond its end.
    m_bListDragged = false;
  }
}

void StateMenuListBase::setBarTouchSelectItem() {
  const int count = buttonCount();
  if (count <= 0) return;  // no row to select
  int row = 0;
  if (count > 1) {
    // Display type 1 reports touches at twice the scale of the bar's coordinates, so they are
    // halved first.
    const int y = touchPointY() / (SKIF::displayType == 1 ? 2 : 1);
    // With 10 rows a step is 144 / 9 = 16, and a touch at y 148 selects (148 - 100) / 16 = row 3.
    // Rounding down makes the steps short for many rows, so the result can pass the end and is
    // clamped below.
    const int step = kThumbTravel / (count - 1);
    row = step > 0 ? (y - kBarTouchTop) / step : count - 1;
  }
  selectRow(clampInt(row, 0, count - 1));
}

void StateMenuListBase::selectRow(int row) {
  // A held finger calls this every frame; without the test the sound and the animation would start
  // over each time.
  if (row == m_iSelectIndex) return;
  m_iSelectIndex = row;
  setButtonSelectState(row);  // the select sound
  setButtonNormalAnimation(row);
}

void StateMenuListBase::setListTouchSelectItem() {
  const int count = buttonCount();
  // 40 display pixels a row on every display type.
  int dragged = m_iDragStartRow + (m_iDragStartY - touchPointY()) / 40;
  // Moving up 85 units from row 4 gives 4 + 85 / 40 = 6. The target may run two rows past either
  // end, so the list gives a little there, while the selection below stays on a real row.
  dragged = clampInt(dragged, -kSlotsAbove, count + 1);
  m_iScrollTarget = dragged;
  if (count > 0) selectRow(clampInt(dragged, 0, count - 1));
}

void StateMenuListBase::CheckClickListItem() {
  const int count = buttonCount();
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  for (int row = m_iSelectIndex - kSlotsAbove; row <= m_iSelectIndex + kSlotsAbove; ++row) {
    if (row < 0 || row >= count) continue;
    if (!isClickOnceButton(row) || !normal) continue;
    // A list still gliding takes no tap, but the search ends all the same.
    if (m_fScrollPosition == static_cast<float>(m_iScrollTarget)) {
      // The button moves on by one state, so a first tap selects the row and a second decides it.
      setButtonNextState(row);
      m_iSelectIndex = row;
      setButtonNormalAnimation(row);
    }
    // One tap acts on one row at most.
    break;
  }
  // Checked each call, with or without a new tap, because a decided row needs several frames to
  // finish.
  MenuButton* selected = getMenuButton(m_iSelectIndex);
  if (selected == nullptr || !selected->IsDecideState()) return;
  // A screen that has made a dialog asks in it instead of closing the list.
  if (m_pDialog != nullptr) {
    if (m_iAnimationCount == 0) StartDialog(m_iSelectIndex);
    return;
  }
  // Leaving the normal state also makes the loop above refuse further taps while the list closes.
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  // The animation count orders the closing: at 0 the end animation starts, and only once the count
  // reaches kAnimationFrames does NextState take over.
  if (m_iAnimationCount == 0) setButtonEndAnimation(m_iSelectIndex);
  if (m_iAnimationCount > kAnimationFrames - 1) NextState(m_iSelectIndex);
}
