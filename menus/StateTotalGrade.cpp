/*
 * Builds a congratulation page from cut-out pictures and quest plates, then waits for a tap, pays
 * out guild points and moves on. initialize picks the set of pictures by extra mode, level and
 * language; entries a case does not use stay null, so each loop over the two arrays checks for
 * that. run, the fade-in and draw treat the arrays alike, whatever was built. The base's
 * m_iAnimationCount serves twice: as the wait before a tap counts, and as the timer of the closing
 * fade that ends in NextState.
 */
#include "menus/StateTotalGrade.h"

#include <cstdint>
#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/input/TouchManager.h"
#include "menus/StateNewNotice.h"
#include "menus/StateResultReward.h"
#include "ui/Image.h"
#include "ui/StageSelectButton.h"

namespace {

using PDM = PlayerDataManager;

// clang-format off
constexpr int kEndingSlot    = 0;  // the ending's background
// These numbers are positions in the name list of initializeTexture: UI-02 is its third name,
// hence 2. Slot 1 is the UI sheet. Reordering that list means changing these too.
constexpr int kBannerSlot    = 2;  // UI-02
constexpr int kWordsSlot     = 3;  // UI-04
constexpr int kPlatesSlot    = 4;  // UI-09
constexpr int kMenuBackSlot  = 5;  // the menus' background sheet
// clang-format on
enum Picture { A, B, C, D, E, F, G, H, I, J };

constexpr int kLeaveMaskStep = 20;
constexpr eMenuSound kSoundLevel = MENU_SOUND_17;  // a level cleared
constexpr eMenuSound kSoundFinal = MENU_SOUND_19;  // the last level, or the extra quests

struct Rect {
  int x, y, w, h;
};

}  // namespace

StateTotalGrade::StateTotalGrade(int selection) : StateMenuBase(selection) {}

StateTotalGrade::~StateTotalGrade() {
  // Entries the case left null are harmless here, as deleting null does nothing.
  for (Image* picture : m_pPicture) delete picture;
  for (StageSelectButton* plate : m_pPlate) delete plate;
}

void StateTotalGrade::initializeTexture() {
  readTextureSlots(6, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/UI-02",
                       "skarnh/Texture/UI-04", "skarnh/Texture/UI-09", "skarnh/Texture/map-bg_00"});
}

namespace {

// A new picture (an Image or a plate) of a slot, cut and placed.
template <class Picture>
Picture* place(GraphicsMC* graphics, int slot, Rect source, Rect destination) {
  // Works for both classes because they share these four setters. The caller owns the result,
  // which is null when memory runs out.
  Picture* picture = new (std::nothrow) Picture();
  if (picture == nullptr) return nullptr;
  picture->setGraphics(graphics);
  picture->setTextureNum(slot);
  picture->setClipRect(source.x, source.y, source.w, source.h);
  picture->setDrawRect(destination.x, destination.y, destination.w, destination.h);
  return picture;
}

Image* makePicture(GraphicsMC* graphics, int slot, Rect source, Rect destination) {
  return place<Image>(graphics, slot, source, destination);
}

StageSelectButton* makePlate(GraphicsMC* graphics, Rect source, Rect destination) {
  return place<StageSelectButton>(graphics, kPlatesSlot, source, destination);
}

}  // namespace

StateTotalGrade* StateTotalGrade::initialize() {
  // Must come before StateMenuBase::initialize, which calls initializeTexture and so reads this
  // path.
  m_sBackgroundPath = "skarnh/Texture/ending_bg";
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = false;
  m_bOptEnable = false;
  StateMenuBase::initialize();

  const int level = PDM::m_iBattleLevel;
  // The last level depends on the edition, so the same level can be the end in one edition and not
  // in another.
  const bool lastLevel = level == StateResultReward::lastLevel(PDM::m_iVersion);
  const bool english = OptionData::getInstance()->getLanguage() == LANGUAGE_EN;
  GraphicsMC* graphics = getGraphicsMC();
  // The banner fills the lower half of the screen in both modes; the builders below fill in the
  // rest.
  m_pPicture[A] = makePicture(graphics, kBannerSlot, {0, 160, 480, 160}, {0, 160, 480, 160});
  if (PDM::m_bExtraMode) {
    buildExtra();
  } else {
    buildSinglePlay(level, english, lastLevel);
  }

  // Extra mode takes the final sound whatever the level is. The sound is read before it is played,
  // as initialize is the one place here that loads it.
  const eMenuSound sound = PDM::m_bExtraMode || lastLevel ? kSoundFinal : kSoundLevel;
  readMenuSoundACC_MPGE4(sound, 0);
  playMenuSE(sound, false);
  return this;
}

void StateTotalGrade::buildExtra() {
  GraphicsMC* graphics = getGraphicsMC();
  m_pPicture[B] = makePicture(graphics, kWordsSlot, {0, 296, 480, 56}, {0, 48, 480, 56});
  // One plate stands for the extra quests as a whole; the other three entries stay null, and no
  // second clip is set.
  m_pPlate[0] = makePlate(graphics, {127, 176, 129, 40}, {176, 156, 129, 40});
  m_pPicture[F] = makePicture(graphics, kEndingSlot, {0, 320, 304, 40}, {88, 248, 304, 40});
}

// The letters are mere places in the array: F, G and H hold different words from case to case. For
// a given call each letter is filled by one branch at most, which matters because a second
// assignment would lose the first picture.
void StateTotalGrade::buildSinglePlay(int level, bool english, bool lastLevel) {
  GraphicsMC* graphics = getGraphicsMC();
  m_pPicture[B] =
      makePicture(graphics, kWordsSlot, {0, 296, 480, 56}, {0, english ? 30 : 32, 480, 56});
  const int plateY = english ? 112 : 156;
  for (int i = 0; i < kPlateCount; ++i) {
    // Levels count from 0 with four quests each. Level 2 with i = 1 gives quest 9; on a sheet of
    // eight 64 x 40 cells per row its second clip is at x = 64, y = 40 + 216 = 256. The first clip
    // is found the same way from the quest's arena, with rows starting at 136.
    const int quest = 4 * level + i;
    const int arena = DataBaseManager::getMonsterData(quest, DataBaseManager::MONSTER_FIELD);
    m_pPlate[i] = makePlate(graphics, {(arena % 8) * 64, (arena / 8) * 40 + 136, 64, 40},
                            {96 + 72 * i, plateY, 64, 40});
    if (m_pPlate[i] != nullptr) {
      m_pPlate[i]->setClipRect2((quest % 8) * 64, (quest / 8) * 40 + 216, 64, 40);
    }
  }
  // The last level's closing words are the same in every language.
  if (lastLevel) {
    m_pPicture[F] = makePicture(graphics, kWordsSlot, {360, 0, 112, 48}, {84, 203, 112, 48});
    m_pPicture[G] = makePicture(graphics, kWordsSlot, {152, 472, 192, 40}, {204, 211, 192, 40});
    m_pPicture[H] =
        makePicture(graphics, kMenuBackSlot, {0, 321, 304, 56}, {88, english ? 258 : 260, 304, 56});
  }
  if (english) {
    // On the last level the line moves up from 200 to 164, which leaves the room below it for the
    // closing words.
    const int y = lastLevel ? 164 : 200;
    // On screen the line reads C, E, D, J from left to right (x = 14, 278, 410, 446), not in the
    // order of the letters.
    m_pPicture[C] = makePicture(graphics, kWordsSlot, {150, 432, 256, 40}, {14, y, 256, 40});
    m_pPicture[E] = makePicture(graphics, kWordsSlot, {0, 352, 128, 40}, {278, y, 128, 40});
    m_pPicture[D] =
        makePicture(graphics, kWordsSlot, {112 + 32 * level, 392, 32, 40}, {410, y, 32, 40});
    m_pPicture[J] = makePicture(graphics, kWordsSlot, {494, 392, 18, 40}, {446, y, 18, 40});
    if (!lastLevel) {
      m_pPicture[F] = makePicture(graphics, kWordsSlot, {410, 432, 90, 40}, {18, 245, 90, 40});
      m_pPicture[G] = makePicture(graphics, kWordsSlot, {150, 472, 314, 40}, {112, 245, 314, 40});
      // The next level's cell comes from a second strip that starts at 336, not from the one used
      // for D.
      m_pPicture[I] =
          makePicture(graphics, kWordsSlot, {336 + 32 * level, 392, 32, 40}, {430, 245, 32, 40});
    }
    // The rest of the method is the layout for the other languages and would overwrite these
    // pictures.
    return;
  }
  m_pPicture[C] = makePicture(graphics, kWordsSlot, {0, 352, 128, 40}, {80, 88, 128, 40});
  // Cells are 32 wide and start at 112, so level 2 is cut at 176. It stands at 208, exactly where
  // C ends (80 + 128).
  m_pPicture[D] =
      makePicture(graphics, kWordsSlot, {112 + 32 * level, 392, 32, 40}, {208, 88, 32, 40});
  m_pPicture[E] = makePicture(graphics, kWordsSlot, {128, 352, 144, 40}, {256, 88, 144, 40});
  if (!lastLevel) {
    m_pPicture[F] = makePicture(graphics, kWordsSlot, {0, 392, 112, 40}, {56, 224, 112, 40});
    m_pPicture[G] = makePicture(graphics, kWordsSlot, {272, 352, 240, 40}, {184, 224, 240, 40});
    m_pPicture[H] = makePicture(graphics, kWordsSlot, {0, 352, 128, 40}, {160, 264, 128, 40});
    // The same strip as D, one cell further on: 144 + 32 * level is the cell of level + 1, so
    // level 2 shows the one at 208.
    m_pPicture[I] =
        makePicture(graphics, kWordsSlot, {144 + 32 * level, 392, 32, 40}, {288, 264, 32, 40});
  }
}

void StateTotalGrade::setTitleStartAnimation() {
  for (Image* picture : m_pPicture) {
    if (picture == nullptr) continue;
    picture->setMotionFade(Image::FADE_IN, 1.0f);
    picture->startAnimation(kAnimationFrames);
  }
  for (StageSelectButton* plate : m_pPlate) {
    if (plate == nullptr) continue;
    plate->setMotionFade(Image::FADE_IN, 1.0f);
    plate->startAnimation(kAnimationFrames);
  }
}

void StateTotalGrade::updataBestRecord() {
  // Added in 64 bits so that the sum cannot overflow before it is held to the cap. Level 2 adds 3
  // points.
  const int64_t points = static_cast<int64_t>(PDM::m_iGuildPoint) + PDM::m_iBattleLevel + 1;
  PDM::m_iGuildPoint =
      points < PDM::kGuildPointCap ? static_cast<int>(points) : PDM::kGuildPointCap;
}

void StateTotalGrade::run() {
  StateMenuBase::run();
  for (Image* picture : m_pPicture) {
    if (picture != nullptr) picture->motion();
  }
  for (StageSelectButton* plate : m_pPlate) {
    if (plate != nullptr) plate->motion();
  }
  if (isNormalAnimation()) {
    // This screen does its own counting in the normal state, and the tap must find the count above
    // kTapWait, so a count of 20 is still too early.
    ++m_iAnimationCount;
    TouchManager* touches = getTouchManager();
    if (m_iAnimationCount > kTapWait && touches != nullptr &&
        touches->isTouchOnceInRect(0, 0, 480, 320)) {
      // Paid once: the switch to the end state on the next line closes this branch for later
      // frames.
      updataBestRecord();
      setAnimationState(MENU_ANIMATION_END);
      m_iMaskStep = kLeaveMaskStep;
    }
  } else if (m_eAnimationState == MENU_ANIMATION_END && m_iAnimationCount == kTapWait) {
    NextState(0);
  }
}

void StateTotalGrade::NextState(int) {
  StateNewNotice* notice = new (std::nothrow) StateNewNotice(StateNewNotice::NOTICE_QUEST_LIST);
  if (notice != nullptr) setNextState(notice->initialize());
}

void StateTotalGrade::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  for (Image* picture : m_pPicture) {
    if (picture != nullptr) picture->draw();
  }
  // The dark band leaves 8 pixels above and below the plates: 148 to 204 around plates at 156, 40
  // high. English single play has its plates at 112, so the band starts at 104; the extra plate is
  // at 156 in every language.
  const bool englishSingle =
      !PDM::m_bExtraMode && OptionData::getInstance()->getLanguage() == LANGUAGE_EN;
  graphics->setColorRGBA(0, 0, 0, 128);
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  graphics->fillRect(0, englishSingle ? 104 : 148, 480, 56);
  for (StageSelectButton* plate : m_pPlate) {
    if (plate != nullptr) plate->draw();
  }
  // The mask goes over everything drawn so far: white on the way out, black at other times.
  if (m_eAnimationState == MENU_ANIMATION_END) {
    drawMask(255, 255, 255);
  } else {
    drawMask(0, 0, 0);
  }
  graphics->drawEnd();
}
