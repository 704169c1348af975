// The weapon usage chart: the scale, the bars by edition, their fade and the
// drawing.
#include "town/StateHuntLogWeponUse.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "town/HuntLogPages.h"
#include "town/StateHuntLogGetOrder.h"
#include "town/StateHuntLogScore.h"
#include "ui/Image.h"
#include "ui/ImageString.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kTitleText = 856;
constexpr int kInformationText = 857;
// Place of the item icon sheet in the list that initializeTexture loads, counted from 0; if that
// list is reordered, this number has to follow.
constexpr int kIconSlot = 2;
constexpr int kLabelFontSize = 12;
// 255 / 51 = 5, so a bar goes from clear to opaque, or back again, in five draws.
constexpr int kBarAlphaStep = 51;
constexpr int kMainMenuLogButton = 1;
// A count label stands this far down with no bar below it.
constexpr int kLabelBottom = 244;

// Kept in ascending order, because getLimitUseNum takes the first step that fits and falls back on
// the last one.
constexpr int kScaleSteps[] = {100, 500, 1000, 5000, 10000};

// Each class's cell on the icon sheet, (24 k, 232), by class - 1.
constexpr int kIconCell[StateHuntLogWeponUse::kClassCount] = {0, 1, 6, 3, 4, 5, 2};
constexpr int kIconCellY = 232;

struct Colour {
  unsigned char r, g, b;
};
// clang-format off
constexpr Colour kBarColour[StateHuntLogWeponUse::kClassCount] = {
    {255,   0,   0},  // great sword
    {  0, 255, 255},  // sword and shield
    { 20,  59, 255},  // dual blades
    {  0, 166,  81},  // hammer
    {179,  76, 255},  // lance
    {247, 128,   0},  // gunlance
    {255, 255,   0},  // bow
};

// The bars of each edition, left to right.
constexpr int kPlaces1[]  = {144, 256, 368};
// Read index by index with the places above: the bar at x 144 shows class 2, the one at 256 class
// 1. A row that changes in length needs the same change in its partner and in the count that
// barPlaces reports.
constexpr int kClasses1[] = {  2,   1,   3};
constexpr int kPlaces2[]  = {128, 216, 304, 392};
constexpr int kClasses2[] = {  2,   1,   3,   4};
constexpr int kPlaces3[]  = { 96, 160, 224, 288, 352, 416};
constexpr int kClasses3[] = {  2,   1,   3,   4,   5,   6};
constexpr int kPlaces4[]  = { 80, 136, 192, 248, 304, 360, 416};
constexpr int kClasses4[] = {  2,   1,   3,   4,   5,   6,   7};
// clang-format on

bool shownClass(int weaponClass) {
  // Guards the arrays kept by class - 1: class 0 would read entry -1, and class 8 would read past
  // the seventh entry.
  return weaponClass >= 1 && weaponClass <= StateHuntLogWeponUse::kClassCount;
}

}  // namespace

StateHuntLogWeponUse::StateHuntLogWeponUse() : StateMenuBase(0) {
  // Worked out before any bar or label is placed, so that all of them are measured against the
  // same scale.
  m_iLimitUseNum = getLimitUseNum();
}

StateHuntLogWeponUse::~StateHuntLogWeponUse() {
  delete m_pScaleLabel;
  for (Image* icon : m_pIcon) delete icon;
  for (ImageString* count : m_pCount) delete count;
}

// Looks at all seven classes, including those the edition draws no bar for. A largest count of 100
// keeps the scale at 100 and 101 moves it to 500. With no hunts at all the result is still 100, so
// barHeight gets a scale it can divide by.
int StateHuntLogWeponUse::getLimitUseNum() {
  int most = 0;
  for (int weaponClass = 1; weaponClass <= kClassCount; ++weaponClass) {
    const int count = PDM::getUseWeaponNum(weaponClass);
    if (count > most) most = count;
  }
  for (int step : kScaleSteps) {
    if (most <= step) return step;
  }
  // Reached only above 10000. The scale stays there, so the bars of such counts rise past the red
  // line until kBarMax stops them.
  return kScaleSteps[sizeof kScaleSteps / sizeof kScaleSteps[0] - 1];
}

const int* StateHuntLogWeponUse::barPlaces(int edition, int* count) {
  switch (edition) {
    case 1:
      *count = 3;
      return kPlaces1;
    case 2:
      *count = 4;
      return kPlaces2;
    case 3:
      *count = 6;
      return kPlaces3;
    default:
      *count = 7;
      return kPlaces4;
  }
}

// Has to choose the same row as barPlaces for every edition, since the callers take the number of
// bars from there and index this row with it too.
const int* StateHuntLogWeponUse::barClasses(int edition) {
  switch (edition) {
    case 1:
      return kClasses1;
    case 2:
      return kClasses2;
    case 3:
      return kClasses3;
    default:
      return kClasses4;
  }
}

int64_t StateHuntLogWeponUse::barHeight(int count, int scale) {
  // A damaged save's counts are not capped: the product may pass the int
  // range, and a negative count draws as none.
  if (count <= 0 || scale <= 0) return 0;
  // Widened before the multiplication, as an int product would overflow for counts above
  // 11,545,611. The division drops the remainder: 50 hunts on a scale of 100 give 93, while 1 hunt
  // on a scale of 500 gives 0 and no visible bar.
  return static_cast<int64_t>(count) * kScaleHeight / scale;
}

void StateHuntLogWeponUse::initializeTexture() {
  readTextureSlots(3, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/item-icon"});
}

// Widgets are made only where the pointer is still null, so a second call sets up the existing
// ones again instead of leaking them. A failed allocation leaves null, which the placing, motion
// and drawing code tests for.
StateHuntLogWeponUse* StateHuntLogWeponUse::initialize() {
  huntlog::prepareBase(this);
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sInformation = DataBaseManager::getStringData(kInformationText);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sNextSubTitle = String();
  StateMenuBase::initialize();
  GraphicsMC* graphics = getGraphicsMC();

  if (m_pScaleLabel == nullptr) m_pScaleLabel = new (std::nothrow) ImageString();
  CreateImageString(m_pScaleLabel, 16, 70, 32, 16, kLabelFontSize, ImageString::STRING_POS_W_RIGHT,
                    ImageString::STRING_POS_H_MIDDLE);
  if (m_pScaleLabel != nullptr) {
    m_pScaleLabel->setColor(0, 0, 0, 0);
    m_pScaleLabel->setString(String(m_iLimitUseNum));
  }
  for (int k = 0; k < kClassCount; ++k) {
    if (m_pIcon[k] == nullptr) m_pIcon[k] = new (std::nothrow) Image();
    if (Image* icon = m_pIcon[k]) {
      icon->setGraphics(graphics);
      icon->setTextureNum(kIconSlot);
      // Class 3 sits in cell 6, for example, so its clip starts at x 24 x 6 = 144.
      icon->setClipRect(kBarWidth * kIconCell[k], kIconCellY, kBarWidth, kBarWidth);
      icon->setDrawRect(0, 0, kBarWidth, kBarWidth);
    }
    if (m_pCount[k] == nullptr) m_pCount[k] = new (std::nothrow) ImageString();
    if (ImageString* count = m_pCount[k]) {
      count->setGraphics(graphics);
      count->setDrawRect(0, 0, kBarWidth, kBarWidth);
      count->setColor(0, 0, 0, 0);
      count->setFontSize(kLabelFontSize);
    }
  }
  // Comes after the loop because it moves the icons and labels made there from 0, 0 to their bars;
  // run earlier, a first call would find null pointers and place nothing.
  initDrawUseBar();
  huntlog::placePageArrows(this);
  return this;
}

void StateHuntLogWeponUse::initDrawUseBar() {
  int bars = 0;
  const int* places = barPlaces(PDM::m_iVersion, &bars);
  const int* classes = barClasses(PDM::m_iVersion);
  for (int b = 0; b < bars; ++b) setDrawUseBarParam(places[b], 0, classes[b]);
}

// The label follows the top of the bar: a height of 93 puts it at y 244 - 93 = 151, with the bar's
// top at 264 - 93 = 171. The second parameter is unused.
void StateHuntLogWeponUse::setDrawUseBarParam(int x, int, int weaponClass) {
  if (!shownClass(weaponClass)) return;
  const int count = PDM::getUseWeaponNum(weaponClass);
  const int64_t h0 = barHeight(count, m_iLimitUseNum);
  // Compared while still 64 bits wide, so the narrowing cast gets 192 at most and the label goes
  // no higher than y 52.
  const int rise = static_cast<int>(h0 < kLabelRise ? h0 : kLabelRise);
  if (Image* icon = m_pIcon[weaponClass - 1])
    icon->setDrawRect(x, kBarBottom, kBarWidth, kBarWidth);
  if (ImageString* label = m_pCount[weaponClass - 1]) {
    label->setDrawRect(x, kLabelBottom - rise, kBarWidth, kBarWidth);
    label->setString(String(count));
  }
}

void StateHuntLogWeponUse::drawUseBar(int x, int, int weaponClass) {
  if (!shownClass(weaponClass)) return;
  GraphicsMC* graphics = getGraphicsMC();
  const int64_t h0 = barHeight(PDM::getUseWeaponNum(weaponClass), m_iLimitUseNum);
  const int h = static_cast<int>(h0 < kBarMax ? h0 : kBarMax);
  const Colour& colour = kBarColour[weaponClass - 1];
  graphics->setColorRGBA(colour.r, colour.g, colour.b, static_cast<unsigned char>(m_iBarAlpha));
  // The bar grows upwards from y 264. On the 10000 scale 12000 hunts would give 223, which is cut
  // to 208; the top is then y 56, the upper edge of the panel that draw() fills.
  graphics->fillRect(x, kBarBottom - h, kBarWidth, h);
  if (Image* icon = m_pIcon[weaponClass - 1]) icon->draw();
}

// ---- Animations ----

void StateHuntLogWeponUse::fadePieces(Image::eImageMotionFade fade) {
  // The scale label is entry 0, the counts take 1 to 7 and the icons 8 to 14, which fills the
  // array exactly.
  Image* pieces[1 + 2 * kClassCount] = {m_pScaleLabel};
  for (int k = 0; k < kClassCount; ++k) {
    pieces[1 + k] = m_pCount[k];
    pieces[1 + kClassCount + k] = m_pIcon[k];
  }
  for (Image* piece : pieces) StartAnimationImage(piece, Image::SLIDE_NONE, fade, kAnimationFrames);
}

void StateHuntLogWeponUse::setButtonStartAnimation(int) {
  fadePieces(Image::FADE_IN);
  // The bars are plain rectangles without an animation of their own, so this alpha does the work:
  // draw() raises it to 51, 102, 153, 204 and 255.
  m_iBarAlpha = 0;
}

void StateHuntLogWeponUse::setButtonNormalAnimation(int i) {
  if (m_pScaleLabel != nullptr) m_pScaleLabel->resetAnimation();
  for (int k = 0; k < kClassCount; ++k) {
    if (m_pCount[k] != nullptr) m_pCount[k]->resetAnimation();
    if (m_pIcon[k] != nullptr) m_pIcon[k]->resetAnimation();
  }
  // Sets full strength however many draws the start state got.
  m_iBarAlpha = 255;
  StateMenuBase::setButtonNormalAnimation(i);
}

void StateHuntLogWeponUse::setButtonEndAnimation(int i) {
  // The bar alpha is not touched here; draw() lowers it step by step once the end state is in
  // force.
  fadePieces(Image::FADE_OUT);
  StateMenuBase::setButtonEndAnimation(i);
}

// ---- Frame ----

void StateHuntLogWeponUse::run() {
  StateMenuBase::run();
  if (m_pScaleLabel != nullptr) m_pScaleLabel->motion();
  for (int k = 0; k < kClassCount; ++k) {
    if (m_pCount[k] != nullptr) m_pCount[k]->motion();
    if (m_pIcon[k] != nullptr) m_pIcon[k]->motion();
  }
}

void StateHuntLogWeponUse::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  // Returning here also leaves m_iBarAlpha as it is, since the bars' fade moves with drawn frames
  // and not with calls of run().
  if (graphics == nullptr) return;
  // The bars fade with the page's start and end states.
  if (m_eAnimationState == MENU_ANIMATION_START) {
    m_iBarAlpha = m_iBarAlpha + kBarAlphaStep > 255 ? 255 : m_iBarAlpha + kBarAlphaStep;
  } else if (m_eAnimationState == MENU_ANIMATION_END) {
    m_iBarAlpha = m_iBarAlpha - kBarAlphaStep < 0 ? 0 : m_iBarAlpha - kBarAlphaStep;
  }
  graphics->drawBegin();
  drawBase();
  // The panel has half the alpha of the bars, at most 255 / 2 = 127, so the background still shows
  // through it once the fade is over.
  graphics->setColorRGBA(0, 0, 0, static_cast<unsigned char>(m_iBarAlpha / 2));
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  graphics->fillRect(8, 56, 464, 208);
  int bars = 0;
  const int* places = barPlaces(PDM::m_iVersion, &bars);
  const int* classes = barClasses(PDM::m_iVersion);
  // Order matters from here on: the bars cover the panel, the red line crosses the bars, and the
  // count labels come after both so that neither hides them.
  for (int b = 0; b < bars; ++b) drawUseBar(places[b], 0, classes[b]);
  // The red line marks the height of the scale.
  graphics->setColorRGBA(255, 0, 0, static_cast<unsigned char>(m_iBarAlpha));
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  // y 78 is kBarBottom - kScaleHeight = 264 - 186, so a count equal to the scale just reaches the
  // line. The number is written out and has to change along with those constants.
  graphics->fillRect(52, 78, 420, 1);
  for (ImageString* count : m_pCount) {
    if (count != nullptr) count->draw();
  }
  if (m_pScaleLabel != nullptr) m_pScaleLabel->draw();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// ---- Hand-over ----

void StateHuntLogWeponUse::BackState() {
  huntlog::openPage<StateMainMenu>(this, kMainMenuLogButton);
}

void StateHuntLogWeponUse::SwitchL() { huntlog::openPage<StateHuntLogScore>(this); }

void StateHuntLogWeponUse::SwitchR() { huntlog::openPage<StateHuntLogGetOrder>(this); }
