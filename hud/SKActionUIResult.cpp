// The in-hunt result screen: its sprite table, the tally stepped frame by
// frame with its grade stamps, rings and flash, and its drawing by language
// and quest kind. A co-op hunt never shows it.
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "hud/SKActionUI.h"

namespace {

constexpr int kResultSheet = 35;
constexpr int kBackgroundSheet = 36;
constexpr int kExtraSheet = 39;
constexpr int kHudSheet = 34;
constexpr int kTallyCue = 32;
constexpr int kTotalStampCue = 34;
// The starting offset of both slides. At 30 a frame it takes 16 frames to reach 0, where the
// sprites sit in their final places.
constexpr int kSlideStart = 480;
constexpr int kMaxDigits = 6;

}  // namespace

void SKActionUI::setResultUV(eResultUV row, int u, int v, int w, int h, int textureSlot) {
  // Rows are often computed by adding to an enum value, so an index outside the table is dropped
  // before it can write past the array.
  if (row < 0 || row >= RESULT_UV_COUNT) return;
  m_resultUV[row] = ResultUV{u, v, w, h, textureSlot};
}

// The digit rows depend on the extra mode at the time of this call, so the mode must be set first
// and the table built again if it changes. drawResult() later overwrites the title and first label
// rows as it needs them.
void SKActionUI::initResultUV() {
  // Takes the row as an int so the loops below can add a digit or grade to the first row of a run;
  // those enum values must stay consecutive.
  auto set = [this](int row, int u, int v, int w, int h, int slot) {
    setResultUV(static_cast<eResultUV>(row), u, v, w, h, slot);
  };
  set(RESULT_UV_BACKGROUND, 0, 0, 480, 160, kBackgroundSheet);
  set(RESULT_UV_TITLE, 216, 0, 144, 48, kResultSheet);
  // The quest number's digits: the extra quests have their own.
  for (int n = 0; n < 10; ++n) {
    // Both digit sets lie five to a line. Digit 7 is column 2 of the second line: u 176, v 456 on
    // the extra sheet, or u 400, v 152 on the normal one.
    if (PlayerDataManager::m_bExtraMode) {
      set(RESULT_UV_QUEST_DIGIT_0 + n, 112 + 32 * (n % 5), 416 + 40 * (n / 5), 32, 40, kExtraSheet);
    } else {
      set(RESULT_UV_QUEST_DIGIT_0 + n, 336 + 32 * (n % 5), 112 + 40 * (n / 5), 32, 40,
          kResultSheet);
    }
  }
  set(RESULT_UV_QUEST_WORD, 0, 112, 120, 48, kResultSheet);
  set(RESULT_UV_EXTRA_SEPARATOR, 272, 456, 32, 40, kExtraSheet);
  set(RESULT_UV_LABEL_1, 0, 48, 152, 32, kResultSheet);
  set(RESULT_UV_LABEL_2, 264, 48, 96, 32, kResultSheet);
  set(RESULT_UV_LABEL_3, 320, 80, 88, 32, kResultSheet);
  set(RESULT_UV_LABEL_4, 0, 80, 104, 32, kResultSheet);
  set(RESULT_UV_LABEL_FILLER, 152, 48, 112, 32, kResultSheet);
  set(RESULT_UV_TOTAL, 360, 48, 104, 32, kResultSheet);
  set(RESULT_UV_BEST, 464, 48, 48, 32, kResultSheet);
  set(RESULT_UV_CLOSING, 120, 112, 120, 48, kResultSheet);
  set(RESULT_UV_WHITE, 511, 0, 1, 1, kHudSheet);
  for (int g = 0; g < 5; ++g) {
    set(RESULT_UV_GRADE_SMALL_0 + g, 24 * g, 464, 24, 32, kResultSheet);
    set(RESULT_UV_GRADE_LARGE_0 + g, 96 * g, 192, 96, 104, kResultSheet);
  }
  for (int d = 0; d < 10; ++d) set(RESULT_UV_SCORE_DIGIT_0 + d, 24 * d, 160, 24, 32, kResultSheet);
}

void SKActionUI::initGradeStamps() {
  // The small stamps sit 32 apart from y 80, which matches the four score rows in drawResult().
  // Moving a row means moving its stamp too.
  for (int c = 0; c < GRADE_TOTAL; ++c) {
    m_gradeStamp[c] =
        GradeStamp{false, 0.0f, 0, 0, 448, 80 + 32 * c, 24, 32, RESULT_UV_GRADE_SMALL_0};
  }
  m_gradeStamp[GRADE_TOTAL] =
      GradeStamp{false, 0.0f, 0, 0, 376, 224, 96, 104, RESULT_UV_GRADE_LARGE_0};
}

// These are the final values. motion_result() copies each one to m_iShowScore on the tenth frame
// of its part, so a change after that frame does not reach the screen.
void SKActionUI::setScore(int a, int b, int c, int d) {
  m_iScore[0] = a;
  m_iScore[1] = b;
  m_iScore[2] = c;
  m_iScore[3] = d;
}

// Grades are read at drawing time as offsets from a stamp's first sprite, so the usable range is 0
// to 4.
void SKActionUI::setGrade(int a, int b, int c, int d, int total) {
  m_iGrade[0] = a;
  m_iGrade[1] = b;
  m_iGrade[2] = c;
  m_iGrade[3] = d;
  m_iGrade[4] = total;
}

void SKActionUI::showResult() {
  m_bResult = true;
  m_iResultSlide1 = kSlideStart;
  m_iResultSlide2 = kSlideStart;
  m_iResultState = 0;
  m_iResultCounter = 0;
  for (int32_t& shown : m_iShowScore) shown = 0;
  m_iTotalScore = 0;
  // Read once on opening. If the stored best already included this hunt's total, state 9 would see
  // a tie and not report a new best.
  m_iBestScore = PlayerDataManager::getStageBestScore(PlayerDataManager::m_iBattleMonsterID);
  m_bTotalFlash = false;
  for (int c = 0; c < GRADE_CATEGORY_COUNT; ++c) {
    m_gradeStamp[c].shown = false;
    m_resultRing[c][0].on = false;
    m_resultRing[c][1].on = false;
  }
  m_iResultAlpha1 = 0;
  m_iResultAlpha2 = 0;
}

void SKActionUI::showGrade(eGradeCategory category) {
  if (category < 0 || category >= GRADE_CATEGORY_COUNT) return;
  GradeStamp& stamp = m_gradeStamp[category];
  stamp.shown = true;
  // The stamp starts at three times its size and motion_result() shrinks it into place.
  stamp.scale = 3.0f;
  stamp.state = 0;
}

// Returns 1 at once for a co-op hunt, 0 while the screen is hidden or still running, and 1 on
// every call once state 12 has lasted 100 frames. Nothing here closes the screen.
int SKActionUI::motion_result() {
  if (m_bCoop) return 1;
  if (!m_bResult) return 0;
  int over = 0;
  switch (m_iResultState) {
    case 0:
      m_iResultAlpha1 += 10;
      if (m_iResultAlpha1 > 255) m_iResultAlpha1 = 255;
      m_iResultSlide1 -= 30;
      if (m_iResultSlide1 < 0) m_iResultSlide1 = 0;
      // Both must finish: the slide needs 16 frames but the fade 26, so the state lasts 26.
      if (m_iResultSlide1 == 0 && m_iResultAlpha1 == 255) {
        m_iResultState = 1;
        m_iResultCounter = 0;
      }
      break;
    case 1:
    case 2:
    case 3:
    case 4: {
      // One score part a state, shown with its grade on the tenth frame.
      const int part = m_iResultState - 1;
      ++m_iResultCounter;
      if (m_iResultCounter == 10) {
        m_iShowScore[part] = m_iScore[part];
        playSound(kTallyCue, 0);
        showGrade(static_cast<eGradeCategory>(part));
      }
      // The first three parts last 30 frames each and the fourth 90. Part 0 runs in state 1, so
      // part + 2 is the following state; after the fourth the state jumps to 9.
      if (part < 3 && m_iResultCounter > 29) {
        m_iResultState = part + 2;
        m_iResultCounter = 0;
      } else if (part == 3 && m_iResultCounter > 89) {
        m_iResultState = 9;
        // State 9 counts down, unlike the others, so this is its length of ten frames. It leaves
        // the counter at 0, which state 11 relies on, as state 10 does not touch it.
        m_iResultCounter = 10;
        m_iTotalScore = m_iShowScore[0] + m_iShowScore[1] + m_iShowScore[2] + m_iShowScore[3];
        playSound(kTallyCue, 0);
      }
      break;
    }
    case 9:
      --m_iResultCounter;
      if (m_iResultCounter < 1) {
        // Equal to the best is not a new best.
        if (m_iTotalScore > m_iBestScore) {
          m_bNewBest = true;
          m_iBestScore = m_iTotalScore;
          playSound(kTallyCue, 0);
        }
        m_iResultState = 10;
      }
      break;
    case 10:
      m_iResultAlpha2 += 10;
      if (m_iResultAlpha2 > 255) m_iResultAlpha2 = 255;
      m_iResultSlide2 -= 30;
      // Here the slide decides the length: after 16 frames the fade has only reached 160 and is
      // set to 255 at once.
      if (m_iResultSlide2 < 1) {
        m_iResultSlide2 = 0;
        m_iResultAlpha2 = 255;
        m_iResultState = 11;
      }
      break;
    case 11:
      ++m_iResultCounter;
      // The total's stamp drops 30 frames in, leaving 90 frames for its landing, rings and flash
      // before state 12.
      if (m_iResultCounter == 30) showGrade(GRADE_TOTAL);
      if (m_iResultCounter > 119) {
        m_iResultState = 12;
        m_iResultCounter = 0;
      }
      break;
    case 12:
      ++m_iResultCounter;
      if (m_iResultCounter >= 100) over = 1;
      break;
    default:
      break;
  }

  // The total flash.
  if (m_bTotalFlash) {
    if (m_iTotalFlashState == 0) {
      m_iTotalFlashAlpha += 100;
      if (m_iTotalFlashAlpha >= 255) {
        m_iTotalFlashAlpha = 255;
        m_iTotalFlashState = 1;
      }
    } else {
      m_iTotalFlashAlpha -= 100;
      if (m_iTotalFlashAlpha <= 0) {
        m_iTotalFlashAlpha = 0;
        m_bTotalFlash = false;
      }
    }
  }
  // The grade stamps land with a ring each, then a second.
  for (int c = 0; c < GRADE_CATEGORY_COUNT; ++c) {
    GradeStamp& stamp = m_gradeStamp[c];
    if (!stamp.shown) continue;
    switch (stamp.state) {
      case 0:
        // From 3.0 the scale falls for eight frames to about 0.6, since rounding leaves the
        // seventh step just above 0.9. State 1 then grows it to about 0.9 and 1.2, and the second
        // step is cut back to exactly 1.0.
        stamp.scale = static_cast<float>(static_cast<double>(stamp.scale) - 0.3);
        if (stamp.scale < 0.9) stamp.state = 1;
        break;
      case 1:
        stamp.scale = static_cast<float>(static_cast<double>(stamp.scale) + 0.3);
        if (stamp.scale >= 1.0) {
          stamp.scale = 1.0f;
          stamp.state = 2;
          stamp.counter = 0;
          m_resultRing[c][0] = ResultRing{true, 1.0f, 255};
          if (c == GRADE_TOTAL) {
            m_bTotalFlash = true;
            m_iTotalFlashAlpha = 0;
            m_iTotalFlashState = 0;
            playSound(kTotalStampCue, 0);
          }
        }
        break;
      case 2:
        ++stamp.counter;
        // The second ring starts two frames after the first, so the two spread one behind the
        // other.
        if (stamp.counter > 1) {
          m_resultRing[c][1] = ResultRing{true, 1.0f, 255};
          stamp.state = 3;
        }
        break;
      default:
        break;
    }
  }
  // Runs after the stamps, so a new ring takes its first step at once and is first drawn at scale
  // 1.2 and alpha 235. It goes out on its 13th step.
  for (auto& rings : m_resultRing) {
    for (ResultRing& ring : rings) {
      if (!ring.on) continue;
      ring.scale = static_cast<float>(static_cast<double>(ring.scale) + 0.2);
      ring.alpha -= 20;
      if (ring.alpha <= 0) {
        ring.alpha = 0;
        ring.on = false;
      }
    }
  }
  return over;
}

void SKActionUI::drawResultUI(int sprite, int x, int y, int w, int h, float scale) {
  // The sprite number indexes the table directly, so a bad one is skipped, as is drawing without
  // graphics.
  if (sprite < 0 || sprite >= RESULT_UV_COUNT || m_graphics == nullptr) return;
  const ResultUV& uv = m_resultUV[sprite];
  const int scaledW = static_cast<int>(static_cast<float>(w) * scale);
  const int scaledH = static_cast<int>(static_cast<float>(h) * scale);
  // Half the growth is taken off the position to keep the centre fixed: a 24-wide stamp at scale 3
  // becomes 72 wide and moves 24 to the left.
  m_graphics->drawImage(x - (scaledW - w) / 2, y - (scaledH - h) / 2, scaledW, scaledH, 0.0f,
                        uv.textureSlot, uv.u, uv.v, uv.width, uv.height,
                        MCAppearance::eTextureFilterNearest);
}

void SKActionUI::drawResultSprite(int sprite, int x, int y, int w, int h) {
  drawResultUI(sprite, x, y, w, h, 1.0f);
}

void SKActionUI::drawResultScore(int value, int x, int y) {
  // Zero and negative values show a single 0; the loop below would draw nothing for them.
  if (value < 1) {
    drawResultSprite(RESULT_UV_SCORE_DIGIT_0, x, y, 24, 32);
    return;
  }
  // x is the place of the last digit and the rest go leftwards, 22 apart. 305 puts 5 at x, 0 at x
  // - 22 and 3 at x - 44. Past six digits the leading ones are dropped, so 1234567 shows as
  // 234567.
  for (int digit = 0; digit < kMaxDigits && value > 0; ++digit) {
    drawResultSprite(RESULT_UV_SCORE_DIGIT_0 + value % 10, x - 22 * digit, y, 24, 32);
    value /= 10;
  }
}

void SKActionUI::drawResult() {
  if (!m_bResult || m_bCoop || m_graphics == nullptr) return;
  // Both offsets shrink to 0. Subtracting one brings a sprite in from the left, adding it brings
  // it in from the right.
  const int s1 = m_iResultSlide1;
  const int s2 = m_iResultSlide2;
  const int q = PlayerDataManager::m_iBattleMonsterID;
  const int language = OptionData::getInstance()->getLanguage();

  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(m_iResultAlpha1));
  drawResultSprite(RESULT_UV_BACKGROUND, -s1, 0, 480, 120);

  // The title: the extra quests read "level - quest"; the others the quest
  // number in one or two digits.
  if (PlayerDataManager::m_bExtraMode) {
    setResultUV(RESULT_UV_TITLE, 112, 376, 48, 40, kExtraSheet);
    drawResultSprite(RESULT_UV_TITLE, s1 + 2, 6, 48, 40);
    // Four quests make a level and both numbers start at 1: q = 6 gives level 2, quest 3.
    drawResultSprite(RESULT_UV_QUEST_DIGIT_0 + 1 + q / 4, s1 + 50, 6, 32, 40);
    drawResultSprite(RESULT_UV_EXTRA_SEPARATOR, s1 + 82, 6, 32, 40);
    drawResultSprite(RESULT_UV_QUEST_DIGIT_0 + 1 + q % 4, s1 + 112, 6, 32, 40);
  } else {
    // The title's width differs by language, and the digits after it are placed from w so that
    // they follow its end.
    const int w = language == 0 || language == 1 ? 112 : 144;
    if (w == 112) {
      setResultUV(RESULT_UV_TITLE, 216, 0, 112, 48, kResultSheet);
    } else {
      setResultUV(RESULT_UV_TITLE, 360, 0, 144, 48, kResultSheet);
    }
    drawResultSprite(RESULT_UV_TITLE, s1, 0, w, 48);
    // q counts from 0, so the first quest shows as 1. With two digits the second stands 18 to the
    // right of the first, and the quest word moves 12 further right to make room.
    const int n = q + 1;
    if (n <= 9) {
      drawResultSprite(RESULT_UV_QUEST_DIGIT_0 + n, s1 + w - 2, 6, 32, 40);
      drawResultSprite(RESULT_UV_QUEST_WORD, s1 + 192, 0, 120, 48);
    } else {
      drawResultSprite(RESULT_UV_QUEST_DIGIT_0 + n / 10, s1 + w - 2, 6, 32, 40);
      drawResultSprite(RESULT_UV_QUEST_DIGIT_0 + n % 10, s1 + w + 16, 6, 32, 40);
      drawResultSprite(RESULT_UV_QUEST_WORD, s1 + 204, 0, 120, 48);
    }
  }

  // The score rows slide in from both sides.
  int labelWidth;
  int shift;
  if (language == 0) {
    labelWidth = 112;
    // The narrower label is 40 short of the other, so the filler after it moves left by the same
    // amount and the join stays the same.
    shift = -40;
    setResultUV(RESULT_UV_LABEL_1, 0, 48, 112, 32, kResultSheet);
  } else {
    labelWidth = 152;
    shift = 0;
    setResultUV(RESULT_UV_LABEL_1, 0, 432, 152, 32, kResultSheet);
  }
  drawResultSprite(RESULT_UV_LABEL_1, 8 - s1, 80, labelWidth, 32);
  drawResultSprite(RESULT_UV_LABEL_FILLER, 152 + shift - s1, 80, 112, 32);
  // The scores come in from the left on all four rows, even where the label comes from the right.
  drawResultScore(m_iShowScore[0], 410 - s1, 80);
  drawResultSprite(RESULT_UV_LABEL_2, s1 + 8, 112, 96, 32);
  drawResultSprite(RESULT_UV_LABEL_FILLER, s1 + 96, 112, 112, 32);
  drawResultScore(m_iShowScore[1], 410 - s1, 112);
  drawResultSprite(RESULT_UV_LABEL_3, 8 - s1, 144, 88, 32);
  drawResultSprite(RESULT_UV_LABEL_FILLER, 96 - s1, 144, 112, 32);
  drawResultScore(m_iShowScore[2], 410 - s1, 144);
  drawResultSprite(RESULT_UV_LABEL_4, s1 + 8, 176, 104, 32);
  drawResultSprite(RESULT_UV_LABEL_FILLER, s1 + 112, 176, 112, 32);
  drawResultScore(m_iShowScore[3], 410 - s1, 176);
  drawResultSprite(RESULT_UV_TOTAL, 8 - s1, 240, 104, 32);
  drawResultScore(m_iTotalScore, 254 - s1, 240);
  drawResultSprite(RESULT_UV_BEST, s1 + 8, 280, 48, 32);
  drawResultSprite(RESULT_UV_TOTAL, s1 + 56, 280, 104, 32);
  // Shows the earlier best until state 9 replaces it with a higher total.
  drawResultScore(m_iBestScore, s1 + 254, 280);

  // The closing sprite has its own fade and slide, which do not move until state 10, so it stays
  // unseen during the tally.
  m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(m_iResultAlpha2));
  drawResultSprite(RESULT_UV_CLOSING, s2 + 282, 272, 120, 48);

  if (m_bTotalFlash) {
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(m_iTotalFlashAlpha));
    // One white texel stretched over the screen. It covers the rows, but the stamps are drawn
    // after it and stay on top.
    drawResultSprite(RESULT_UV_WHITE, 0, 0, 490, 320);
  }

  for (int c = 0; c < GRADE_CATEGORY_COUNT; ++c) {
    const GradeStamp& stamp = m_gradeStamp[c];
    // A grade outside the five letters draws nothing.
    if (!stamp.shown || m_iGrade[c] < 0 || m_iGrade[c] > 4) continue;
    const int sprite = stamp.baseSprite + m_iGrade[c];
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    m_graphics->setColorRGBA(255, 255, 255, 255);
    drawResultUI(sprite, stamp.x, stamp.y, stamp.width, stamp.height, stamp.scale);
    for (const ResultRing& ring : m_resultRing[c]) {
      if (!ring.on) continue;
      // A ring is the stamp's own letter, larger and added to the picture. The blend mode stays
      // additive after it, which is why the next stamp sets alpha blending and full colour again.
      m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
      m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(ring.alpha));
      drawResultUI(sprite, stamp.x, stamp.y, stamp.width, stamp.height, ring.scale);
    }
  }
}
