/*
 * Shows the levels as a vertical scrolling list and turns a decided level into the battle values
 * its first quest starts from. Each level has two parts under the same index: a strip, which is a
 * menu button and takes the clicks, and a banner from m_pBanner, drawn over it near the centre.
 * m_fScrollPosition, counted in levels, drives the places, heights and alphas in drawMenuButton().
 * A click goes through CheckClickListItem(), which lets the end animation play before it calls
 * NextState().
 */
#include "menus/StateLevelSelect.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateGameModeselect.h"
#include "menus/StateMissionReady.h"
#include "ui/ImageMotion.h"
#include "ui/LevelSelectButton.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kDrawnRows = 4;
constexpr int kSlide = 200;
constexpr float kGlowPulseFade = 0.6f;
constexpr float kChosenGrowth = 0.16f;
constexpr int kBannerHeight = 160;

int clampAlpha(int alpha) { return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha); }

}  // namespace

int StateLevelSelect::shownLevelCount() {
  int count = 3;
  switch (PDM::m_iVersion) {
    case 4:
      count = 6;
      break;
    case 3:
      count = 5;
      break;
    case 2:
      count = 4;
      break;
    default:
      break;
  }
  // The edition sets the upper limit and the player's progress cuts it. With m_iVersion 4 the
  // limit is 6; if levels 0 and 1 are cleared and level 2 is not, this returns 3. The result is at
  // least 1, so there is a level to select even for a new player.
  for (int level = 0; level < count; ++level) {
    if (PDM::getLevelClearNum(level) == 0) return level + 1;
  }
  return count;
}

StateLevelSelect::StateLevelSelect(int level) {
  m_iButtonNum = shownLevelCount();
  // A caller may pass an index past the last shown level: 6 with six levels shown becomes 5.
  if (level >= m_iButtonNum) level = m_iButtonNum - 1;
  m_iSelectIndex = level < 0 ? 0 : level;
}

StateLevelSelect::~StateLevelSelect() {
  for (LevelSelectButton* banner : m_pBanner) delete banner;
}

void StateLevelSelect::initializeTexture() {
  // Slots 2 to 7 are read and not drawn.
  readTextureSlots(11, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/UI-02",
                        "skarnh/Texture/UI-04", "skarnh/Texture/UI-05", "skarnh/Texture/UI-09",
                        "skarnh/Texture/enemy-name01", "skarnh/Texture/enemy-icon",
                        "skarnh/Texture/UI-13", "skarnh/Texture/UI-14", "skarnh/Texture/UI-15"});
}

StateLevelSelect* StateLevelSelect::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  // The co-op tour has no way back.
  m_bRetEnable = PDM::m_iBattleMode != 2;
  m_bOptEnable = false;
  m_iVisibleRows = 3;
  m_iBoxX = kBoxX;
  m_iBoxY = kBoxY;
  m_iRowWidth = kRowWidth;
  m_iRowHeight = kRowHeight;
  // The list base's own initialize is not called: no scroll bar, no panel.
  StateMenuBase::initialize();
  initializeButtons(m_iButtonNum);
  GraphicsMC* graphics = getGraphicsMC();
  for (int r = 0; r < levelCount(); ++r) {
    if (MenuButton* strip = getMenuButton(r)) {
      strip->m_eItemType = MenuButton::ITEM_TYPE_PLAIN;
      strip->setGraphics(graphics);
      strip->setTextureNum(kStripSlot);
      // x is 12 + (456 - 368) / 2 = 56, which centres the strip in its row. The y is provisional,
      // as drawMenuButton() sets the rectangle again before drawing.
      strip->setDrawRect(kBoxX + (kRowWidth - kStripWidth) / 2, kRowHeight * r, kStripWidth,
                         kStripHeight);
      // The strips lie below the glow, which takes the top 176 of the same sheet: level 2 starts
      // at 176 + 96 = 272.
      strip->setClipRect(0, 176 + kStripHeight * r, kStripWidth, kStripHeight);
      // A selected strip shows no glow.
      strip->setClipRectSelect(0, 0, 0, 0);
      strip->m_iTouchMarginY = kStripTouchMargin;
    }
    if (m_pBanner[r] == nullptr) {
      LevelSelectButton* banner = new (std::nothrow) LevelSelectButton();
      if (banner == nullptr) continue;
      banner->setGraphics(graphics);
      banner->setTextureNum(r < 3 ? kBannerSlot : kBannerSlot + 1);
      banner->setEffectTextureNum(kStripSlot);
      banner->setClipRect(0, kBannerHeight * (r % 3), kRowWidth, kBannerHeight);
      banner->setClipRectSelect(0, 0, 472, 176);
      banner->setDrawRect(kBoxX, 80, kRowWidth, kBannerHeight);
      m_pBanner[r] = banner;
    }
  }
  // Comes after the loop because it puts the selected banner into its select state, so the banner
  // has to exist.
  SetSelectIndex(m_iSelectIndex);
  playMenuBGM(PDM::m_iBattleMode <= 1 ? MENU_SOUND_MUSIC_MENU : MENU_SOUND_MUSIC_5, true);
  return this;
}

LevelSelectButton* StateLevelSelect::banner(int r) const {
  return r >= 0 && r < levelCount() && r < kMaxLevels ? m_pBanner[r] : nullptr;
}

void StateLevelSelect::SetSelectIndex(int r) {
  m_iSelectIndex = r;
  StateMenuListBase::SetSelectIndex(r);
  if (LevelSelectButton* selected = banner(r)) selected->setSelectState();
}

void StateLevelSelect::setButtonSelectState(int r) {
  StateMenuBase::setButtonSelectState(r);
  for (int k = 0; k < levelCount(); ++k) {
    LevelSelectButton* b = banner(k);
    if (b == nullptr) continue;
    if (k == r) {
      b->setSelectState();
    } else {
      b->setNormalState();
    }
  }
}

void StateLevelSelect::setButtonNextState(int r) {
  StateMenuBase::setButtonNextState(r);
  for (int k = 0; k < levelCount(); ++k) {
    LevelSelectButton* b = banner(k);
    if (b == nullptr) continue;
    if (k == r) {
      b->setNextState();
    } else {
      b->setNormalState();
    }
  }
}

// ---- The frame ----

void StateLevelSelect::run() {
  StateMenuBase::run();
  CheckClickListScroll();
  runListParts();
  runListScroll();
  // Waits until the scroll stands exactly on the selected level; until then m_iLastShownRow keeps
  // the old one.
  if (m_iLastShownRow != m_iSelectIndex &&
      m_fScrollPosition == static_cast<float>(m_iSelectIndex)) {
    m_iLastShownRow = m_iSelectIndex;
  }
}

void StateLevelSelect::runMenuButton() {
  StateMenuBase::runMenuButton();
  for (int r = 0; r < levelCount(); ++r) {
    if (LevelSelectButton* b = banner(r)) b->motion();
  }
}

// Only the selected level and its two neighbours react, and one click both selects and decides.
// The decided strip then carries the sequence over the following frames: the end animation starts
// at count 0, and NextState() is called once the count reaches kAnimationFrames.
void StateLevelSelect::CheckClickListItem() {
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  const int selected = m_iSelectIndex;
  for (int i = 0; i < 3; ++i) {
    const int level = selected - 1 + i;
    if (level < 0 || level >= levelCount()) continue;
    if (!isClickOnceButton(level) || !normal) continue;
    setButtonNextState(level);
    m_iSelectIndex = level;
    setButtonNormalAnimation(level);
    break;
  }
  MenuButton* strip = getMenuButton(m_iSelectIndex);
  if (strip == nullptr || !strip->IsDecideState()) return;
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) setButtonEndAnimation(m_iSelectIndex);
  if (m_iAnimationCount > kAnimationFrames - 1) NextState(m_iSelectIndex);
}

void StateLevelSelect::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  drawListParts();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

int StateLevelSelect::rowTop(int i) const {
  // Only the part of the scroll within one row moves the rows; drawMenuButton() covers whole
  // levels by shifting the level numbers. At 2.25, 306 % 136 = 34, so row 1 is at -44 + 136 - 34 =
  // 58; at rest it is at 92.
  return kBoxY + kRowHeight * i -
         static_cast<int>(m_fScrollPosition * static_cast<float>(kRowHeight)) % kRowHeight;
}

void StateLevelSelect::drawMenuButton() {
  const float p = m_fScrollPosition;
  const int first = static_cast<int>(p) - 1;
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  const int fade = static_cast<int>(p * 255.0f) % 255;
  for (int i = 0; i < kDrawnRows; ++i) {
    const int level = first + i;
    MenuButton* strip = getMenuButton(level);
    if (strip == nullptr) continue;
    if (normal) {
      int alpha = 255;
      // The top row fades out as the bottom one fades in. At 2.25 fade is 573 % 255 = 63, so their
      // alphas are 192 and 63; on a whole level fade is 0 and the bottom row has alpha 0.
      if (i == 0) alpha = 255 - fade;
      if (i == kDrawnRows - 1) alpha = fade;
      strip->m_iColorA = clampAlpha(alpha);
    } else if (static_cast<float>(level) == p || i == kDrawnRows - 1) {
      continue;
    }
    strip->setDrawRect(kBoxX + (kRowWidth - kStripWidth) / 2,
                       rowTop(i) + (kRowHeight - kStripHeight) / 2, kStripWidth, kStripHeight);
    strip->draw();
  }
  // The fraction of the scroll between two levels.
  const float f = static_cast<float>(static_cast<int>(p * 100.0f) % 100) / 100.0f;
  // Row 1 shrinks from 160 towards the strip height of 48 while row 2 grows the opposite way. At
  // 2.25, level 2 is 0.75 * 112 + 48 = 132 high and level 3 is 0.25 * 112 + 48 = 76.
  for (int i = 1; i <= 2; ++i) {
    const int level = first + i;
    LevelSelectButton* b = banner(level);
    if (b == nullptr) continue;
    int h = kBannerHeight;
    int alpha = 255;
    if (normal && f > 0.0f) {
      if (i == 1) {
        alpha = 255 - fade;
        h = static_cast<int>((1.0f - f) * 112.0f + 48.0f);
      } else {
        alpha = fade;
        h = static_cast<int>(f * 112.0f + 48.0f);
      }
    } else if (static_cast<float>(level) != p) {
      continue;
    }
    b->m_iColorA = clampAlpha(alpha);
    // Half the height difference keeps the banner centred on its row: at rest 92 + (136 - 160) / 2
    // = 80.
    b->setDrawRect(kBoxX, rowTop(i) + (kRowHeight - h) / 2, kRowWidth, h);
    b->draw();
  }
}

// ---- Animations ----

void StateLevelSelect::setButtonStartAnimation(int i) {
  StateMenuListBase::setButtonStartAnimation(i);
  if (LevelSelectButton* b = banner(m_iSelectIndex)) {
    b->resetAnimation();
    b->setMotionSlide(Image::SLIDE_EASE_IN_FROM_PLUS, kSlide, 0);
    b->setMotionFade(Image::FADE_IN, 1.0f);
    b->setEffectMotionFade(Image::FADE_IN, 1.0f);
    b->startAnimation(kAnimationFrames);
  }
}

void StateLevelSelect::setButtonNormalAnimation(int r) {
  // -1 names no strip; the pulse goes on the chosen banner instead.
  StateMenuBase::setButtonNormalAnimation(-1);
  for (int k = 0; k < levelCount(); ++k) {
    LevelSelectButton* b = banner(k);
    if (b == nullptr) continue;
    b->resetAnimation();
    if (k != r) continue;
    startGlowPulse(b, kGlowPulseFade);
  }
}

void StateLevelSelect::setButtonEndAnimation(int r) {
  StateMenuListBase::setButtonEndAnimation(-1);
  for (int k = 0; k < levelCount(); ++k) {
    LevelSelectButton* b = banner(k);
    if (b == nullptr) continue;
    b->resetAnimation();
    if (k == r) {
      b->setMotionExpand(Image::EXPAND_GROW_OUT, kChosenGrowth);
      b->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
    } else {
      b->setMotionSlide(Image::SLIDE_EASE_OUT_TO_PLUS, kSlide, 0);
    }
    b->setMotionFade(Image::FADE_OUT, 1.0f);
    b->setEffectMotionFade(Image::FADE_OUT, 1.0f);
    b->startAnimation(kAnimationFrames);
  }
}

// ---- Hand-overs ----

void StateLevelSelect::NextState(int r) {
  // A level is four monsters in a row, so level 2 starts at monster 8. The battle mode is left
  // alone, which lets the solo and the co-op tour share this step.
  PDM::m_iBattleMonsterID = 4 * r;
  PDM::m_iBattleFieldID = DataBaseManager::getMonsterData(4 * r, DataBaseManager::MONSTER_FIELD);
  PDM::m_iBattleLevel = r;
  PDM::m_iBattleStageNum = 0;
  PDM::m_iBattleTotalScore = 0;
  StateMissionReady* ready = new (std::nothrow) StateMissionReady(2);
  if (ready != nullptr) setNextState(ready->initialize());
}

void StateLevelSelect::BackState() {
  StateGameModeselect* modes = new (std::nothrow) StateGameModeselect(0);
  if (modes != nullptr) setNextState(modes->initialize());
}
