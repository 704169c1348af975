// The quest list's animations: rows, quests and labels coming in, the
// selected quest's glow, everything but the kept row and quest going out,
// and the header's slides.
#include <initializer_list>

#include "menus/StateMissionSelect.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/StageSelectButton.h"

namespace {

// Arms the motions with which the list's rows, quests, labels and header enter, idle and leave;
// nothing moves here, since the per-frame run methods advance the widgets through motion(). The
// index given to the idle and end methods depends on the mode: outside the quest modes it is a
// row, while in them the end method reads it as a quest and the idle method ignores it in favour
// of m_iSelectQuest. Quest slots may be empty and are skipped.
constexpr int kSlideDistance = 100;
constexpr float kChosenGrowth = 0.16f;

}  // namespace

// Distance and length are fixed here to the values the quest buttons also use, so labels and
// header keep step with them.
void StateMissionSelect::startImage(Image* image, Image::eImageMotionSlide slide,
                                    Image::eImageMotionFade fade) {
  startSlideFade(image, slide, kSlideDistance, fade, kAnimationFrames);
}

void StateMissionSelect::setButtonStartAnimation(int i) {
  StateMenuListBase::setButtonStartAnimation(i);
  for (int q = 0; q < m_iQuestNum; ++q) {
    StageSelectButton* quest = questButton(q);
    if (quest == nullptr) continue;
    quest->resetAnimation();
    quest->setMotionSlide(Image::SLIDE_EASE_IN_FROM_PLUS, kSlideDistance, 0);
    quest->setMotionFade(Image::FADE_IN, 1.0f);
    quest->setEffectMotionFade(Image::FADE_IN, 1.0f);
    quest->startAnimation(kAnimationFrames);
  }
  for (int r = 0; r < rowCount(); ++r) {
    startImage(m_pRankLabel[r], Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
    startImage(m_pLevelNumber[r], Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
  }
  startQuestExtras();
}

void StateMissionSelect::setButtonNormalAnimation(int i) {
  if (!isQuestMode()) {
    StateMenuBase::setButtonNormalAnimation(i);
  } else {
    // No row glows; the selected quest does.
    StateMenuBase::setButtonNormalAnimation(-1);
    // Every quest is reset, so the glow of the previously selected one stops. The glow follows
    // m_iSelectQuest, which the caller must have set already.
    for (int q = 0; q < m_iQuestNum; ++q) {
      StageSelectButton* quest = questButton(q);
      if (quest == nullptr) continue;
      quest->resetAnimation();
      if (q != m_iSelectQuest) continue;
      startGlowPulse(quest, 1.0f);
    }
  }
  for (int r = 0; r < rowCount(); ++r) {
    if (m_pRankLabel[r] != nullptr) m_pRankLabel[r]->resetAnimation();
    if (m_pLevelNumber[r] != nullptr) m_pLevelNumber[r]->resetAnimation();
  }
  stopQuestExtras();
}

void StateMissionSelect::setButtonEndAnimation(int i) {
  // In the quest modes i is the kept quest (or -1), in the level modes the
  // kept row.
  const int keptQuest = isQuestMode() ? i : -1;
  // Quest 6 keeps row 1, as 6 / 4 = 1. The -1 needs its own branch because -1 / 4 is 0 in C++,
  // which would wrongly keep row 0.
  const int keptRow = isQuestMode() ? (i >= 0 ? i / kQuestsPerRow : -1) : i;
  for (int r = 0; r < rowCount(); ++r) {
    MenuButton* row = getMenuButton(r);
    if (row == nullptr) continue;
    row->resetAnimation();
    row->setEffectMotionFade(Image::FADE_OUT, 1.0f);
    // The kept row fades where it stands; the others slide away as they fade.
    if (r != keptRow) row->setMotionSlide(Image::SLIDE_EASE_OUT_TO_PLUS, kSlideDistance, 0);
    row->setMotionFade(Image::FADE_OUT, 1.0f);
    row->startAnimation(kAnimationFrames);
  }
  for (int q = 0; q < m_iQuestNum; ++q) {
    StageSelectButton* quest = questButton(q);
    if (quest == nullptr) continue;
    quest->resetAnimation();
    if (q == keptQuest) {
      quest->setMotionExpand(Image::EXPAND_GROW_OUT, kChosenGrowth);
      quest->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
    }
    // The chosen quest's row mates stay in place with their row. With a kept row of -1 no quest
    // matches, so all of them slide.
    if (q / kQuestsPerRow != keptRow) {
      quest->setMotionSlide(Image::SLIDE_EASE_OUT_TO_PLUS, kSlideDistance, 0);
    }
    quest->setMotionFade(Image::FADE_OUT, 1.0f);
    quest->setEffectMotionFade(Image::FADE_OUT, 1.0f);
    quest->startAnimation(kAnimationFrames);
  }
  for (int r = 0; r < rowCount(); ++r) {
    startImage(m_pRankLabel[r], Image::SLIDE_NONE, Image::FADE_OUT);
    startImage(m_pLevelNumber[r], Image::SLIDE_NONE, Image::FADE_OUT);
  }
  endQuestExtras();
}

void StateMissionSelect::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  startImage(m_pHeaderBand, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  // The casts give the braced list a single element type, which it needs to mix Image,
  // NormalButton and ImageString pointers.
  for (Image* image : {m_pTitleImage1, m_pTitleImage2, static_cast<Image*>(m_pExButton),
                       static_cast<Image*>(m_pExLabel)}) {
    startImage(image, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
  }
}

void StateMissionSelect::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  startImage(m_pHeaderBand, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  for (Image* image : {m_pTitleImage1, m_pTitleImage2, static_cast<Image*>(m_pExButton),
                       static_cast<Image*>(m_pExLabel)}) {
    startImage(image, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
  }
}
