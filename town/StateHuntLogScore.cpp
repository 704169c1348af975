// The hunting record: its pieces, the record pages and their turn, the
// animations and the drawing.
#include "town/StateHuntLogScore.h"

#include <cinttypes>
#include <cstdio>
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "town/HuntLogPages.h"
#include "town/StateHuntLogGuildCard.h"
#include "town/StateHuntLogWeponUse.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kTitleText = 854;
constexpr int kMonsterHeading = 780;
constexpr int kScoreHeading = 781;
constexpr int kPointsText = 782;
constexpr int kHuntedHeading = 783;
constexpr int kTotalLabel = 784;
constexpr const char* kUnknownMonster = "？？？";
constexpr const char* kTotalUnit = " pts";

// These slots are positions in the list that initializeTexture() reads; reordering that list means
// changing them too.
constexpr int kWindowSlot = 2;
constexpr int kGradeSlot = 3;
constexpr int kFontSize = 14;
constexpr int kRowPitch = 32;
constexpr int kQuestsPerPage = 4;
constexpr int kMainMenuLogButton = 1;

// A turn slides the pieces 48 units over three frames.
constexpr int kTurnSlide = 48;
constexpr int kTurnFrames = 3;
// The record arrows sway 8 units outwards over seven frames.
constexpr int kArrowSway = 8;
constexpr int kArrowSwayFrames = 7;
constexpr int kArrowMarginX = 30;
constexpr int kArrowMarginY = 20;

// Grades 1 (D) to 5 (S) stand left of the empty cell of grade 0.
constexpr int kGradeCellX = 288;
constexpr int kGradeCellY = 376;
constexpr int kGradeCellW = 24;
constexpr int kGradeCellH = 32;
constexpr int kBestGrade = 5;

struct Rect {
  int x, y, w, h;
};

// The three textured plates: source on the window sheet, then destination.
struct PlatePlace {
  Rect source, destination;
};
// clang-format off
constexpr PlatePlace kPlates[3] = {
    {{  0,   0, 368, 168}, {56,  80, 368, 168}},  // the window
    {{192, 168, 272,  32}, {56, 260, 272,  32}},  // the total
    {{368,   0,  64,  32}, {360, 260, 64,  32}},  // the page
};
// clang-format on
constexpr Rect kSeparator = {72, 114, 336, 1};

// Where each text sits: the rows' lines step down from their first row.
struct LinePlace {
  Rect rect;
  ImageString::eStringPosW horizontal;
};
constexpr ImageString::eStringPosW kLeft = ImageString::STRING_POS_W_LEFT;
constexpr ImageString::eStringPosW kCentre = ImageString::STRING_POS_W_CENTER;
constexpr ImageString::eStringPosW kRight = ImageString::STRING_POS_W_RIGHT;

// Gives the rectangle and alignment of a text line. The range tests rely on the order of the enum:
// each group of rows must be followed directly by the heading or label that ends its range. The
// third score row, for example, sits at y = 124 + 32 * 2 = 188.
LinePlace linePlace(int line) {
  using S = StateHuntLogScore;
  if (line >= S::LINE_MONSTER_FIRST && line < S::LINE_SCORE_HEADING) {
    return {{72, 124 + kRowPitch * (line - S::LINE_MONSTER_FIRST), 128, 16}, kLeft};
  }
  if (line >= S::LINE_SCORE_FIRST && line < S::LINE_HUNTED_HEADING) {
    return {{216, 124 + kRowPitch * (line - S::LINE_SCORE_FIRST), 96, 16}, kRight};
  }
  if (line >= S::LINE_HUNTED_FIRST && line < S::LINE_TOTAL_LABEL) {
    return {{360, 124 + kRowPitch * (line - S::LINE_HUNTED_FIRST), 48, 16}, kRight};
  }
  switch (line) {
    case S::LINE_MONSTER_HEADING:
      return {{72, 92, 128, 16}, kLeft};
    case S::LINE_SCORE_HEADING:
      return {{216, 92, 96, 16}, kCentre};
    case S::LINE_HUNTED_HEADING:
      return {{360, 92, 48, 16}, kRight};
    case S::LINE_TOTAL_LABEL:
      return {{64, 270, 248, 16}, kLeft};
    case S::LINE_TOTAL:
      // The total and its label share one rectangle. The label keeps to the left edge and the
      // number to the right, so the number grows towards the label.
      return {{64, 270, 248, 16}, kRight};
    default:  // the page
      return {{372, 270, 36, 16}, kRight};
  }
}

String text(int id) { return DataBaseManager::getStringData(id); }

// Accepts null, so the loops over the pieces need no test of their own for one that could not be
// allocated.
void stop(Image* image) {
  if (image != nullptr) image->resetAnimation();
}

}  // namespace

// The number of record pages is worked out at construction, before initialize() uses it to decide
// whether the record arrows are made.
StateHuntLogScore::StateHuntLogScore() : StateMenuBase(0), m_iPageNum(recordPageCount()) {}

// Pieces that were not made are null, and deleting null does nothing, so this also holds for a
// page that was not initialized.
StateHuntLogScore::~StateHuntLogScore() {
  for (Image* plate : m_pPlate) delete plate;
  for (ImageString* line : m_pLine) delete line;
  for (Image* grade : m_pGrade) delete grade;
  delete m_pScoreL;
  delete m_pScoreR;
}

// The edition sets the upper limit, then the progress cuts it. The first level without a clear
// still gets its page, so the player sees what comes next. In edition 3 with levels 0 and 1
// cleared and level 2 not, the result is 3 of the 5 pages. It is at least 1 even with nothing
// cleared.
int StateHuntLogScore::recordPageCount() {
  int pages;
  switch (PDM::m_iVersion) {
    case 2:
      pages = 4;
      break;
    case 3:
      pages = 5;
      break;
    // Quests 24 and 25 fall on page index 6, since 4 * 6 = 24. One clear of either is enough to
    // open that page.
    case 4:
      // The seventh page holds the two quests of the edition's last level.
      pages = PDM::getStageClearNum(24) > 0 || PDM::getStageClearNum(25) > 0 ? 7 : 6;
      break;
    default:  // edition 1, and any other value as the quest lists take it
      pages = 3;
      break;
  }
  for (int level = 0; level < pages; ++level) {
    if (PDM::getLevelClearNum(level) == 0) return level + 1;
  }
  return pages;
}

void StateHuntLogScore::initializeTexture() {
  readTextureSlots(
      4, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/window", "skarnh/Texture/UI-09"});
}

StateHuntLogScore* StateHuntLogScore::initialize() {
  huntlog::prepareBase(this);
  m_sTitle = text(kTitleText);
  m_sSubTitle = String();
  m_sInformation = String();
  StateMenuBase::initialize();
  GraphicsMC* graphics = getGraphicsMC();

  // Pieces from an earlier call are kept and only set up again. One that cannot be allocated stays
  // null and is skipped here and when drawing.
  for (int k = 0; k < kPlateCount; ++k) {
    if (m_pPlate[k] == nullptr) m_pPlate[k] = new (std::nothrow) Image();
    Image* plate = m_pPlate[k];
    if (plate == nullptr) continue;
    plate->setGraphics(graphics);
    // The separator is a plain line without a texture. It has no entry in kPlates, so the loop
    // must move on before that table is read.
    if (k == kSeparatorPlate) {
      plate->setMotionLine(kSeparator.x, kSeparator.y, kSeparator.w, kSeparator.h);
      continue;
    }
    const PlatePlace& place = kPlates[k];
    plate->setTextureNum(kWindowSlot);
    plate->setClipRect(place.source.x, place.source.y, place.source.w, place.source.h);
    plate->setDrawRect(place.destination.x, place.destination.y, place.destination.w,
                       place.destination.h);
  }

  // The places are fixed here once. Changing the record page later replaces the texts and leaves
  // the rectangles alone.
  for (int k = 0; k < kLineCount; ++k) {
    if (m_pLine[k] == nullptr) m_pLine[k] = new (std::nothrow) ImageString();
    const LinePlace place = linePlace(k);
    CreateImageString(m_pLine[k], place.rect.x, place.rect.y, place.rect.w, place.rect.h, kFontSize,
                      place.horizontal, ImageString::STRING_POS_H_TOP);
  }
  // These four texts are the same on each record page, so setPage() does not touch them.
  const int headings[][2] = {{LINE_MONSTER_HEADING, kMonsterHeading},
                             {LINE_SCORE_HEADING, kScoreHeading},
                             {LINE_HUNTED_HEADING, kHuntedHeading},
                             {LINE_TOTAL_LABEL, kTotalLabel}};
  for (const auto& heading : headings) {
    if (m_pLine[heading[0]] != nullptr) m_pLine[heading[0]]->setString(text(heading[1]));
  }

  for (int row = 0; row < kRows; ++row) {
    if (m_pGrade[row] == nullptr) m_pGrade[row] = new (std::nothrow) Image();
    if (m_pGrade[row] == nullptr) continue;
    m_pGrade[row]->setGraphics(graphics);
    m_pGrade[row]->setTextureNum(kGradeSlot);
    // Just the place is set here; setGrade() picks the cell of the sheet when a page is filled.
    m_pGrade[row]->setDrawRect(328, 114 + kRowPitch * row, kGradeCellW, kGradeCellH);
  }

  // The total of every best score, worked out wide: a damaged save's scores
  // may sum past the int range.
  int64_t total = 0;
  // Sums all quests, including those on pages not yet open, so the total does not depend on the
  // page shown and is written once.
  for (int quest = 0; quest < PDM::kStageCount; ++quest) total += PDM::getStageBestScore(quest);
  // The longest 64-bit number takes 20 characters with its sign, and the unit and the end mark
  // bring it to 25, so the text fits.
  char totalText[32];
  std::snprintf(totalText, sizeof totalText, "%" PRId64 "%s", total, kTotalUnit);
  if (m_pLine[LINE_TOTAL] != nullptr) m_pLine[LINE_TOTAL]->setString(String(totalText));

  // With a single record page there is nowhere to turn to. The arrows then stay null, and
  // CheckClickScoreLRButton() returns at once.
  if (m_iPageNum > 1) {
    if (m_pScoreL == nullptr) m_pScoreL = makeSheetButton(32, 140, 24, 48, 400, 312, 424, 312);
    if (m_pScoreR == nullptr) m_pScoreR = makeSheetButton(424, 140, 24, 48, 448, 312, 472, 312);
    for (NormalButton* arrow : {m_pScoreL, m_pScoreR}) {
      if (arrow == nullptr) continue;
      arrow->m_iTouchMarginX = kArrowMarginX;
      arrow->m_iTouchMarginY = kArrowMarginY;
    }
  }
  // Has to follow the creation of the lines and grades: the setters pass over null pieces, so an
  // earlier call would leave the page empty.
  setPage(0);
  huntlog::placePageArrows(this);
  return this;
}

// ---- Record pages ----

int StateHuntLogScore::questOf(int page, int row) {
  // Page 2, row 1 is quest 4 * 2 + 1 = 9. The result -1 marks a row without a quest, as on a last
  // page that is not full, and the setters blank such a row.
  const int quest = kQuestsPerPage * page + row;
  return quest >= 0 && quest < PDM::kStageCount ? quest : -1;
}

// Fills the record page and wraps at both ends. With 5 pages, -1 becomes 4 and 5 becomes 0, so
// turnStep() can add its step without a test. The wrap is meant for single steps: any negative
// page lands on the last one.
void StateHuntLogScore::setPage(int page) {
  if (page < 0) page = m_iPageNum - 1;
  if (page >= m_iPageNum) page = 0;
  m_iPage = page;
  if (m_pLine[LINE_PAGE] != nullptr) {
    // Pages count from 0 inside and from 1 on the screen: page 0 of 5 reads "1/5".
    m_pLine[LINE_PAGE]->setString(String(page + 1) + "/" + String(m_iPageNum));
  }
  setMonsterName(page);
  setScore(page);
  setKillNum(page);
  setGrade(page);
}

// A name appears once its quest has been cleared at least once. The monster data gives a string id
// for the name, which text() turns into the words.
void StateHuntLogScore::setMonsterName(int page) {
  for (int row = 0; row < kRows; ++row) {
    ImageString* line = m_pLine[LINE_MONSTER_FIRST + row];
    if (line == nullptr) continue;
    const int quest = questOf(page, row);
    if (quest < 0) {
      line->setString(String());
    } else if (PDM::getStageClearNum(quest) > 0) {
      line->setString(text(DataBaseManager::getMonsterData(quest, DataBaseManager::MONSTER_NAME)));
    } else {
      line->setString(String(kUnknownMonster));
    }
  }
}

// Unlike the name, the score is shown for a quest that has not been cleared; just a row without a
// quest stays blank.
void StateHuntLogScore::setScore(int page) {
  for (int row = 0; row < kRows; ++row) {
    ImageString* line = m_pLine[LINE_SCORE_FIRST + row];
    if (line == nullptr) continue;
    const int quest = questOf(page, row);
    line->setString(quest < 0 ? String()
                              : String(PDM::getStageBestScore(quest)) + " " + text(kPointsText));
  }
}

// Shows the quest's clear count, the same value that decides in setMonsterName() whether the name
// is known.
void StateHuntLogScore::setKillNum(int page) {
  for (int row = 0; row < kRows; ++row) {
    ImageString* line = m_pLine[LINE_HUNTED_FIRST + row];
    if (line == nullptr) continue;
    const int quest = questOf(page, row);
    line->setString(quest < 0 ? String() : String(PDM::getStageClearNum(quest)));
  }
}

void StateHuntLogScore::setGrade(int page) {
  for (int row = 0; row < kRows; ++row) {
    Image* grade = m_pGrade[row];
    if (grade == nullptr) continue;
    const int quest = questOf(page, row);
    if (quest < 0) {
      // An empty source rectangle blanks the row without removing its Image, so the next page can
      // use it again.
      grade->setClipRect(0, 0, 0, 0);
      continue;
    }
    // A grade a damaged save holds outside 0 to 5 shows the empty cell.
    int g = PDM::getStageBestGrade(quest);
    if (g < 0 || g > kBestGrade) g = 0;
    // The cells run from right to left as the grade rises: grade 0 starts at x = 288, grade 1 at
    // 288 - 24 = 264 and grade 5 at 288 - 120 = 168.
    grade->setClipRect(kGradeCellX - kGradeCellW * g, kGradeCellY, kGradeCellW, kGradeCellH);
  }
}

// ---- The turn ----

void StateHuntLogScore::ScoreAnimation(Image* image, Image::eImageMotionSlide slide,
                                       Image::eImageMotionFade fade) {
  startSlideFade(image, slide, kTurnSlide, fade, kTurnFrames);
}

void StateHuntLogScore::turnPieces(Image::eImageMotionSlide slide, Image::eImageMotionFade fade) {
  // The totals and the page plates stay where they are.
  ScoreAnimation(m_pPlate[0], slide, fade);
  ScoreAnimation(m_pPlate[kSeparatorPlate], slide, fade);
  // Takes in the three headings and their rows, and stops before the total's label. It depends on
  // the enum keeping these lines together ahead of the total and the page number.
  for (int k = LINE_MONSTER_HEADING; k < LINE_TOTAL_LABEL; ++k)
    ScoreAnimation(m_pLine[k], slide, fade);
  for (Image* grade : m_pGrade) ScoreAnimation(grade, slide, fade);
}

// Runs once a frame while an arrow is decided, with m_iAnimationCount as its clock. Count 0 sends
// the old texts out, kTurnInFrame swaps the content and brings it in, and a count past
// kTurnLastFrame ends the turn. The swap waits until then so that the old page can leave before
// its texts change.
void StateHuntLogScore::turnStep(NormalButton* arrow, int step, Image::eImageMotionSlide out,
                                 Image::eImageMotionSlide in) {
  if (m_iAnimationCount == 0) {
    playMenuSE(MENU_SOUND_SELECT, false);
    turnPieces(out, Image::FADE_OUT);
  } else if (m_iAnimationCount == kTurnInFrame) {
    setPage(m_iPage + step);
    turnPieces(in, Image::FADE_IN);
  }
  if (m_iAnimationCount > kTurnLastFrame) {
    // The arrow's state and the count are reset together. A count left above 0 would make the next
    // turn miss its sound and its slide out.
    arrow->setNormalState();
    setTitleNormalAnimation();
    m_iAnimationCount = 0;
  } else {
    ++m_iAnimationCount;
  }
}

void StateHuntLogScore::CheckClickScoreLRButton() {
  // Both arrows are needed for turning; they are missing when there is a single record page.
  if (m_pScoreL == nullptr || m_pScoreR == nullptr) return;
  // The arrows are stepped here and not in run(), before their state is read below.
  m_pScoreL->motion();
  m_pScoreR->motion();
  // A tap is taken only between turns: a turn runs its seven frames whole.
  const bool turning = m_pScoreL->IsDecideState() || m_pScoreR->IsDecideState();
  if (!turning && isNormalAnimation()) {
    // The left arrow is asked first, so it wins if both report a tap on the same frame.
    if (isClickOnceButton(m_pScoreL)) {
      m_pScoreL->setDecideState();
    } else if (isClickOnceButton(m_pScoreR)) {
      m_pScoreR->setDecideState();
    }
  }
  // Reached on the same frame as the tap, with the state just set, so the turn starts without a
  // frame's delay. The old texts leave towards the tapped arrow and the new ones enter from the
  // opposite side.
  if (m_pScoreL->IsDecideState()) {
    turnStep(m_pScoreL, -1, Image::SLIDE_EASE_OUT_TO_MINUS, Image::SLIDE_EASE_IN_FROM_PLUS);
  } else if (m_pScoreR->IsDecideState()) {
    turnStep(m_pScoreR, 1, Image::SLIDE_EASE_OUT_TO_PLUS, Image::SLIDE_EASE_IN_FROM_MINUS);
  }
}

// ---- Animations ----

void StateHuntLogScore::fadePieces(Image::eImageMotionFade fade) {
  // Fades all plates, lines and grades, including the total and page number that a turn leaves in
  // place. The record arrows are not among them.
  for (Image* plate : m_pPlate)
    StartAnimationImage(plate, Image::SLIDE_NONE, fade, kAnimationFrames);
  for (ImageString* line : m_pLine)
    StartAnimationImage(line, Image::SLIDE_NONE, fade, kAnimationFrames);
  for (Image* grade : m_pGrade)
    StartAnimationImage(grade, Image::SLIDE_NONE, fade, kAnimationFrames);
}

void StateHuntLogScore::setButtonStartAnimation(int i) {
  fadePieces(Image::FADE_IN);
  StateMenuBase::setButtonStartAnimation(i);
}

void StateHuntLogScore::setButtonNormalAnimation(int i) {
  for (Image* plate : m_pPlate) stop(plate);
  for (ImageString* line : m_pLine) stop(line);
  for (Image* grade : m_pGrade) stop(grade);
  // Index 0 is the left arrow and 1 the right, matching the direction at the same index in sway,
  // so each moves away from the middle.
  NormalButton* const arrows[2] = {m_pScoreL, m_pScoreR};
  const Image::eImageMotionSlide sway[2] = {Image::SLIDE_OUT_TO_MINUS, Image::SLIDE_OUT_TO_PLUS};
  for (int side = 0; side < 2; ++side) {
    if (arrows[side] == nullptr) continue;
    // The old motion is cleared before the new one is set up. The start comes last, once the slide
    // and the loop are in place.
    arrows[side]->resetAnimation();
    arrows[side]->setMotionSlide(sway[side], kArrowSway, 0);
    arrows[side]->setMotionLoop(true);
    arrows[side]->startAnimation(kArrowSwayFrames);
  }
  StateMenuBase::setButtonNormalAnimation(i);
}

void StateHuntLogScore::setButtonEndAnimation(int i) {
  fadePieces(Image::FADE_OUT);
  // fadePieces() leaves the record arrows out, so they are faded here to go out together with the
  // rest of the page.
  EndAnimationImage(m_pScoreL, Image::SLIDE_NONE, Image::FADE_OUT, kAnimationFrames);
  EndAnimationImage(m_pScoreR, Image::SLIDE_NONE, Image::FADE_OUT, kAnimationFrames);
  StateMenuBase::setButtonEndAnimation(i);
}

// Also called by turnStep() at the end of a turn, not just by a change of the page's state.
void StateHuntLogScore::setTitleNormalAnimation() {
  StateMenuBase::setTitleNormalAnimation();
  // After a turn the turned pieces rest in place.
  stop(m_pPlate[0]);
  // The pieces stopped here have to match those turnPieces() starts; one missing from this list
  // would not be stopped when a turn ends.
  stop(m_pPlate[kSeparatorPlate]);
  for (int k = LINE_MONSTER_HEADING; k < LINE_TOTAL_LABEL; ++k) stop(m_pLine[k]);
  for (Image* grade : m_pGrade) stop(grade);
}

// ---- Frame ----

void StateHuntLogScore::run() {
  StateMenuBase::run();
  for (Image* plate : m_pPlate) {
    if (plate != nullptr) plate->motion();
  }
  for (ImageString* line : m_pLine) {
    if (line != nullptr) line->motion();
  }
  for (Image* grade : m_pGrade) {
    if (grade != nullptr) grade->motion();
  }
  // Comes after the pieces have been stepped, so a turn started here makes its first step on the
  // next frame.
  CheckClickScoreLRButton();
}

void StateHuntLogScore::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  for (int k = 0; k < kSeparatorPlate; ++k) {
    if (m_pPlate[k] != nullptr) m_pPlate[k]->draw();
  }
  if (Image* separator = m_pPlate[kSeparatorPlate]) {
    // The line is set again, then its rectangle and alpha are read back from the Image, so that a
    // slide or fade running on it reaches the rectangle painted below.
    separator->setMotionLine(kSeparator.x, kSeparator.y, kSeparator.w, kSeparator.h);
    graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(separator->m_fLineAlpha));
    // The separator's fade is carried by the alpha of the colour, which needs alpha blending to
    // show.
    graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    graphics->fillRect(separator->m_iLineX, separator->m_iLineY, separator->m_iLineWidth,
                       separator->m_iLineHeight);
  }
  for (ImageString* line : m_pLine) {
    if (line != nullptr) line->draw();
  }
  for (Image* grade : m_pGrade) {
    if (grade != nullptr) grade->draw();
  }
  if (m_pScoreL != nullptr) m_pScoreL->draw();
  if (m_pScoreR != nullptr) m_pScoreR->draw();
  // Drawn last so that the mask lies over the record arrows too.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// ---- Hand-over ----

void StateHuntLogScore::BackState() { huntlog::openPage<StateMainMenu>(this, kMainMenuLogButton); }

void StateHuntLogScore::SwitchL() { huntlog::openPage<StateHuntLogGuildCard>(this); }

void StateHuntLogScore::SwitchR() { huntlog::openPage<StateHuntLogWeponUse>(this); }
