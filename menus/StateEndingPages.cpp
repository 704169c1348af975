// The credits' 13 pages: the picture, the role headings and the nine lines
// of each, and their fades.
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateEnding.h"
#include "ui/Image.h"
#include "ui/ImageString.h"

namespace {

// clang-format off
constexpr int kHeadingSlot  = 0;  // the role headings, 256 x 24 each
constexpr int kPictureSlot  = 1;  // the credits' pictures
constexpr int kMonsterSlot  = 2;  // 2 to 5: the last level's monsters
constexpr int kSoundLogo    = 6;
constexpr int kMakerLogo    = 7;
// clang-format on

struct Rect {
  int x, y, w, h;
};

struct PageLook {
  int slot;  // -1: no picture (given a zero size)
  Rect source;
  Rect destination;
  // The headings: the source row of slot 0 and the place; -1: none.
  int headingY[2];
  int headingX[2];
  int headingTop[2];
  int lines[StateEnding::kLineCount];  // text ids; -1 empty
};

// A cell of the pictures' sheet, 208 x 136, drawn at (x, 92).
constexpr Rect cell(int sx, int sy) { return {sx, sy, 208, 136}; }
constexpr Rect at(int x) { return {x, 92, 208, 136}; }
constexpr Rect kWhole = {0, 0, 480, 320};

#define NO_LINES -1, -1, -1, -1, -1, -1, -1, -1, -1
// clang-format off
const PageLook kPages[StateEnding::kPageCount] = {
    {kPictureSlot, {0, 408, 480, 104}, {0, 108, 480, 104}, {-1, -1}, {0, 0}, {0, 0}, {NO_LINES}},
    {kPictureSlot, cell(0, 0), at(256), {0, -1}, {0, 0}, {56, 0},
     {1595, -1, -1, -1, -1, -1, -1, -1, -1}},
    {kPictureSlot, cell(208, 0), at(16), {24, 48}, {224, 224}, {56, 152},
     {1602, -1, -1, -1, 1616, -1, -1, -1, -1}},
    {kPictureSlot, cell(0, 136), at(256), {72, -1}, {0, 0}, {56, 0},
     {1596, 1603, 1604, 1610, 1611, 1605, 1606, 1607, 1608}},
    {kPictureSlot, cell(208, 136), at(16), {96, -1}, {224, 0}, {56, 0},
     {1598, 1609, 1612, 1613, 1614, -1, -1, -1, -1}},
    {kPictureSlot, cell(0, 272), at(256), {120, -1}, {0, 0}, {56, 0},
     {1597, -1, 1615, -1, -1, -1, -1, -1, -1}},
    {kMonsterSlot, kWhole, {-80, 0, 480, 320}, {144, -1}, {224, 0}, {56, 0},
     {1599, -1, -1, -1, -1, -1, -1, -1, -1}},
    {kMonsterSlot + 1, kWhole, {80, 0, 480, 320}, {168, 192}, {0, 0}, {56, 152},
     {1617, 1618, -1, -1, 1619, 1620, -1, -1, -1}},
    {kMonsterSlot + 2, kWhole, {-80, 0, 480, 320}, {216, 240}, {224, 224}, {56, 128},
     {1621, -1, -1, 1622, 1623, -1, -1, -1, -1}},
    {kMonsterSlot + 3, kWhole, {80, 0, 480, 320}, {264, 288}, {0, 0}, {56, 260},
     {1600, -1, -1, -1, -1, -1, -1, -1, -1}},
    {-1, kWhole, {0, 0, 0, 0}, {-1, -1}, {0, 0}, {0, 0}, {-1, -1, 1625, -1, -1, -1, -1, -1, -1}},
    {kSoundLogo, {0, 0, 256, 128}, {112, 96, 256, 128}, {-1, -1}, {0, 0}, {0, 0},
     {-1, -1, -1, -1, -1, 1626, 1627, -1, -1}},
    {kMakerLogo, {0, 88, 410, 80}, {35, 120, 410, 80}, {-1, -1}, {0, 0}, {0, 0}, {NO_LINES}},
};
// clang-format on
#undef NO_LINES

// Page 8 names a fourth language team from edition 4 on.
constexpr int kExtraLinePage = 8;
constexpr int kExtraLine = 7;
constexpr int kExtraLineText = 1624;
constexpr int kExtraLineEdition = 4;

const PageLook& look(int page) {
  if (page < 0) page = 0;
  if (page >= StateEnding::kPageCount) page = StateEnding::kPageCount - 1;
  return kPages[page];
}

}  // namespace

void StateEnding::SetEndImage(int page) {
  if (m_pPicture == nullptr) {
    m_pPicture = new (std::nothrow) Image();
    if (m_pPicture == nullptr) return;
    m_pPicture->setGraphics(getGraphicsMC());
  }
  const PageLook& l = look(page);
  if (l.slot >= 0) m_pPicture->setTextureNum(l.slot);
  m_pPicture->setClipRect(l.source.x, l.source.y, l.source.w, l.source.h);
  m_pPicture->setDrawRect(l.destination.x, l.destination.y, l.destination.w, l.destination.h);
}

void StateEnding::setHeading(int index, int sourceY, int x, int y) {
  Image*& heading = m_pHeading[index];
  if (heading == nullptr) {
    heading = new (std::nothrow) Image();
    if (heading == nullptr) return;
    heading->setGraphics(getGraphicsMC());
    heading->setTextureNum(kHeadingSlot);
  }
  heading->setClipRect(0, sourceY, 256, 24);
  heading->setDrawRect(x, y, 256, 24);
  m_bHeadingShown[index] = true;
}

void StateEnding::SetStaffPost(int page) {
  const PageLook& l = look(page);
  if (l.headingY[0] >= 0) {
    setHeading(0, l.headingY[0], l.headingX[0], l.headingTop[0]);
  } else {
    m_bHeadingShown[0] = false;
  }
  if (l.headingY[1] >= 0) {
    setHeading(1, l.headingY[1], l.headingX[1], l.headingTop[1]);
  } else if (l.headingY[0] < 0 || page == 3) {
    // A page with one heading keeps the second as the page before left it;
    // pages 0 and 3 put it away.
    m_bHeadingShown[1] = false;
  }
}

void StateEnding::SetMessage(int page) {
  const PageLook& l = look(page);
  String texts[kLineCount];
  for (int i = 0; i < kLineCount; ++i) {
    if (l.lines[i] >= 0) texts[i] = DataBaseManager::getStringData(l.lines[i]);
  }
  if (page == kExtraLinePage && PlayerDataManager::m_iVersion >= kExtraLineEdition) {
    texts[kExtraLine] = DataBaseManager::getStringData(kExtraLineText);
  }
  SetMessage(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7],
             texts[8]);
}

void StateEnding::SetMessage(String l0, String l1, String l2, String l3, String l4, String l5,
                             String l6, String l7, String l8) {
  const String texts[kLineCount] = {l0, l1, l2, l3, l4, l5, l6, l7, l8};
  // Pages 10 and on run the full width, a little lower and smaller; before
  // them the lines sit beside the picture.
  const bool wide = m_iPage >= 10;
  const int x = wide || m_iPage % 2 != 0 ? 0 : 224;
  for (int i = 0; i < kLineCount; ++i) {
    ImageString*& line = m_pLine[i];
    if (line == nullptr) line = new (std::nothrow) ImageString();
    if (line == nullptr) continue;
    CreateImageString(line, x, wide ? 120 + 24 * i : 88 + 24 * i, wide ? 480 : 256, 16,
                      wide ? 14 : 16, ImageString::STRING_POS_W_CENTER,
                      ImageString::STRING_POS_H_TOP);
    line->setString(texts[i]);
  }
}

void StateEnding::fadePage(Image::eImageMotionFade fade, int frames) {
  Image* const images[] = {m_pPicture, m_pHeading[0], m_pHeading[1], m_pLine[0],
                           m_pLine[1], m_pLine[2],    m_pLine[3],    m_pLine[4],
                           m_pLine[5], m_pLine[6],    m_pLine[7],    m_pLine[8]};
  for (Image* image : images) {
    if (image == nullptr) continue;
    // A fade-out starts from wherever the page stands; a fade-in from nothing.
    if (fade == Image::FADE_OUT) image->resetAnimation();
    image->setMotionFade(fade, 1.0f);
    image->startAnimation(frames);
  }
}

void StateEnding::endingFadeIn(int frames) { fadePage(Image::FADE_IN, frames); }

void StateEnding::endingFadeOut(int frames) { fadePage(Image::FADE_OUT, frames); }
