// The titles page: its rows, the emblem and its frame, the choice through
// the dialog, and the drawing.
#include "town/StateHuntLogGetOrder.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/LanguageCode.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "town/DialogVeil.h"
#include "town/HuntLogPages.h"
#include "town/StateHuntLogGuildCard.h"
#include "town/StateHuntLogWeponUse.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kTitleText = 858;
constexpr int kQuestionText = 949;
// The ids run parallel to the titles: title 12 has its name at 610 + 12 = 622 and its condition at
// 660 + 12 = 672. The fifty names end at 659, just below the first condition, so a 51st title
// would run into the conditions.
constexpr int kFirstTitleName = 610;
constexpr int kFirstCondition = 660;
constexpr const char* kIdeographicSpace = "　";
constexpr const char* kUnknown = "？？？";
constexpr int kMainMenuLogButton = 1;

constexpr int kEmblemsPerSheet = 16;
constexpr int kEmblemsPerLine = 4;
constexpr int kEmblemSize = 128;
constexpr int kIconSlide = 200;

struct Colour {
  int r, g, b;
};
constexpr Colour kShownColour = {255, 255, 128};
constexpr Colour kHeldColour = {255, 255, 255};
constexpr Colour kUnknownColour = {128, 128, 128};

// The edition from which each title is listed; title 7 never is.
// clang-format off
constexpr int32_t kMinimumEdition[StateHuntLogGetOrder::kTitleCount] = {
    1, 1, 1, 1, 2, 3, 4, StateHuntLogGetOrder::kNeverListed, 1, 1,  // 0 to 9
    1, 2, 3, 4, 1, 1, 1, 1, 1, 1,                                   // 10 to 19
    1, 1, 1, 1, 1, 1, 1, 1, 1, 2,                                   // 20 to 29
    2, 2, 3, 3, 3, 4, 4, 4, 4, 4,                                   // 30 to 39
    1, 1, 4, 4, 4, 4, 4, 4, 4, 4,                                   // 40 to 49
};
// clang-format on

}  // namespace

// Copies the edition table into the member array that initialize() filters by. The button count
// starts at the full fifty and is cut to the listed rows there.
StateHuntLogGetOrder::StateHuntLogGetOrder() {
  m_iButtonNum = kTitleCount;
  for (int title = 0; title < kTitleCount; ++title) m_iOrderVersion[title] = kMinimumEdition[title];
}

StateHuntLogGetOrder::~StateHuntLogGetOrder() {
  delete m_pFrame;
  delete m_pLargeIcon;
}

// The place of a path in this list is its texture slot. UI-12 has to stay at index 3 (kFrameSlot)
// and the four emblem sheets at 4 to 7, in order, because setLargrIcon() computes the slot from
// the title.
void StateHuntLogGetOrder::initializeTexture() {
  readTextureSlots(8, {m_sBackgroundPath, m_sUISheetPath, m_sIconTexturePath,
                       "skarnh/Texture/UI-12", "skarnh/Texture/s_icon01", "skarnh/Texture/s_icon02",
                       "skarnh/Texture/s_icon03", "skarnh/Texture/s_icon04"});
}

String StateHuntLogGetOrder::rowLabel(int title, int language) {
  // A title not held gives the same label in each language, so nothing of its name or length
  // shows.
  if (!PDM::getHaveOrder(title)) return String(kIdeographicSpace) + kUnknown;
  const bool blankFirst =
      language == LANGUAGE_EN || language == LANGUAGE_SP || language == LANGUAGE_FR;
  return String(blankFirst ? " " : "") + kIdeographicSpace +
         DataBaseManager::getStringData(kFirstTitleName + title);
}

// Checks the row before m_iRowID is read, so callers may pass an index they have not tested. They
// take -1 as "no title here".
int StateHuntLogGetOrder::titleOfRow(int row) const {
  return row >= 0 && row < buttonCount() ? m_iRowID[row] : -1;
}

StateHuntLogGetOrder* StateHuntLogGetOrder::initialize() {
  huntlog::prepareBase(this);
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sNextSubTitle = String();
  m_sInformation = String();
  StateMenuListBase::initialize();

  // Rows are packed without gaps, and m_iRowID leads from a row back to its title. In edition 1
  // the titles 4 to 7 drop out, so row 4 holds title 8; using a row number as a title would pick
  // the wrong one.
  int rows = 0;
  for (int title = 0; title < kTitleCount; ++title) {
    if (m_iOrderVersion[title] <= PDM::m_iVersion) m_iRowID[rows++] = title;
  }
  m_iButtonNum = rows;
  initializeButtons(rows);
  const int language = OptionData::getInstance()->getLanguage();
  for (int row = 0; row < buttonCount(); ++row) {
    const int title = m_iRowID[row];
    SetCommonList1(getMenuButton(row), m_iBoxX, m_iBoxY + m_iRowHeight * row,
                   rowLabel(title, language));
    // Ties the right to decide a row to holding its title, so a row that reads "？？？" cannot become
    // the shown title.
    m_bDecideEnable[row] = PDM::getHaveOrder(title);
    colourRow(row);
  }

  // A failed allocation leaves null here, which run() and draw() test before they use the frame. A
  // repeated call keeps the frame it already has.
  if (m_pFrame == nullptr) m_pFrame = new (std::nothrow) Image();
  if (m_pFrame != nullptr) {
    m_pFrame->setGraphics(getGraphicsMC());
    m_pFrame->setTextureNum(kFrameSlot);
    m_pFrame->setClipRect(0, 0, 156, 156);
    m_pFrame->setDrawRect(26, 86, 156, 156);
  }
  huntlog::placePageArrows(this);
  // The question is set once for all rows, as it names no title. SelectDialogItem() handles the
  // answer.
  SetDialog(DataBaseManager::getStringData(kQuestionText), String(), String());
  SetDialogButtom(SimpleDialog::DIALOG_TYPE_YES_NO);
  m_eDecideSound = MENU_SOUND_EQUIP;
  // Selection starts at the top row, and its emblem is made now. This has to come after the row
  // map is filled, since setLargrIcon() finds the title through it.
  m_iSelectIndex = 0;
  SetSelectIndex(0);
  setLargrIcon(0);
  return this;
}

void StateHuntLogGetOrder::SetCommonList1(MenuButton* row, int x, int y, String label) {
  setNarrowRow(row, x, y, label);
}

void StateHuntLogGetOrder::colourRow(int row) {
  MenuButton* button = getMenuButton(row);
  if (button == nullptr) return;
  const int title = m_iRowID[row];
  // Holding is tested before the shown title, so a title that is not held stays grey even if the
  // progress names it as the shown one.
  const Colour& colour = !PDM::getHaveOrder(title)     ? kUnknownColour
                         : title == PDM::m_iEquipOrder ? kShownColour
                                                       : kHeldColour;
  // The alpha is the list's: it fades the rows at the edges.
  button->setStrColor(colour.r, colour.g, colour.b, button->m_iStrColorA);
}

// Run after the shown title changes. It goes over all held rows because the row that loses the
// highlight is not remembered; rows not held keep their grey.
void StateHuntLogGetOrder::updataListItem() {
  for (int row = 0; row < buttonCount(); ++row) {
    if (PDM::getHaveOrder(m_iRowID[row])) colourRow(row);
  }
}

// Shows the emblem for a row, making the Image on first use. A row outside the list leaves the
// present emblem as it is.
void StateHuntLogGetOrder::setLargrIcon(int row) {
  const int title = titleOfRow(row);
  if (title < 0) return;
  if (m_pLargeIcon == nullptr) {
    m_pLargeIcon = new (std::nothrow) Image();
    if (m_pLargeIcon == nullptr) return;
    m_pLargeIcon->setGraphics(getGraphicsMC());
  }
  const int cell = title % kEmblemsPerSheet;
  m_pLargeIcon->setTextureNum(kEmblemFirstSlot + title / kEmblemsPerSheet);
  m_pLargeIcon->setClipRect(cell % kEmblemsPerLine * kEmblemSize,
                            cell / kEmblemsPerLine * kEmblemSize, kEmblemSize, kEmblemSize);
  // A title not held keeps its emblem just outside the screen.
  if (PDM::getHaveOrder(title)) {
    // Centres the 128 unit emblem in the 156 unit frame drawn at 26, 86: the margin is 14 on each
    // side. Move both rectangles together.
    m_pLargeIcon->setDrawRect(40, 100, kEmblemSize, kEmblemSize);
  } else {
    m_pLargeIcon->setDrawRect(480, 320, kEmblemSize, kEmblemSize);
  }
}

// A row out of range and a title not held give the same unknown text, so the condition stays
// hidden until the title is held.
void StateHuntLogGetOrder::InformationSelect(int row) {
  const int title = titleOfRow(row);
  if (title >= 0 && PDM::getHaveOrder(title)) {
    SetInformation(DataBaseManager::getStringData(kFirstCondition + title));
  } else {
    SetInformation(String(kUnknown));
  }
}

// Any answer but ACCEPT leaves the shown title and the save alone. The selected index is a row, so
// it is turned into a title before it is stored.
void StateHuntLogGetOrder::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  const int title = titleOfRow(m_iSelectIndex);
  if (title < 0) return;
  PDM::m_iEquipOrder = title;
  // Saving comes after the assignment so that the new title is what gets stored. The recolouring
  // also needs the new value, as colourRow() compares each row with it.
  PDM::save();
  updataListItem();
}

// ---- Animations ----

void StateHuntLogGetOrder::IconAnimation(Image* image, Image::eImageMotionSlide slide,
                                         Image::eImageMotionFade fade) {
  // The frame and the emblem share one distance and one length, so the emblem stays centred while
  // both slide.
  startSlideFade(image, slide, kIconSlide, fade, kAnimationFrames);
}

void StateHuntLogGetOrder::setTitleStartAnimation() {
  StateMenuListBase::setTitleStartAnimation();
  IconAnimation(m_pFrame, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  IconAnimation(m_pLargeIcon, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
}

void StateHuntLogGetOrder::setTitleEndAnimation() {
  StateMenuListBase::setTitleEndAnimation();
  IconAnimation(m_pFrame, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  IconAnimation(m_pLargeIcon, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
}

void StateHuntLogGetOrder::CheckClickLRButton() {
  // The arrows do nothing while the question is open, so the page cannot be left with an answer
  // pending.
  if (m_pSwitchL == nullptr || m_pSwitchR == nullptr || isDialogShown()) return;
  StateMenuListBase::CheckClickLRButton();
  // The arrows end the page without the title animations: the emblem and
  // its frame go out here, on the frame of the decision.
  if ((m_pSwitchL->IsDecideState() || m_pSwitchR->IsDecideState()) && m_iAnimationCount == 0) {
    // The test for a count of 0 keeps the sound and the slides from starting again on later frames
    // of the same decision.
    playMenuSE(MENU_SOUND_DECIDE, false);
    IconAnimation(m_pFrame, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
    IconAnimation(m_pLargeIcon, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  }
}

// ---- Frame ----

void StateHuntLogGetOrder::run() {
  StateMenuListBase::run();
  if (m_pFrame != nullptr) m_pFrame->motion();
  if (m_pLargeIcon != nullptr) m_pLargeIcon->motion();
  if (m_pDialog != nullptr) m_pDialog->motion();
}

void StateHuntLogGetOrder::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  // Read once, so the hidden labels and the dialog drawing below agree within the frame.
  const bool dialog = isDialogShown();
  // The host draws its texts over every image: the rows' labels stay hidden
  // while the dialog covers them.
  for (int row = 0; row < buttonCount(); ++row) {
    // Written on each frame for each row, so the labels come back by themselves once the dialog
    // closes.
    if (MenuButton* button = getMenuButton(row)) button->m_bTextHidden = dialog;
  }
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  drawListParts();
  if (m_pFrame != nullptr) m_pFrame->draw();
  if (m_pLargeIcon != nullptr) m_pLargeIcon->draw();
  // The order of the calls is the stacking: the emblem lies over its frame, the dialog over both,
  // and the mask over the whole page.
  dialogveil::drawDialog(this, graphics, dialog);
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// ---- Hand-over ----

void StateHuntLogGetOrder::BackState() {
  huntlog::openPage<StateMainMenu>(this, kMainMenuLogButton);
}

// The neighbours have to agree on the order of the pages: the guild card's own SwitchL() leads
// back to this page.
void StateHuntLogGetOrder::SwitchL() { huntlog::openPage<StateHuntLogWeponUse>(this); }

void StateHuntLogGetOrder::SwitchR() { huntlog::openPage<StateHuntLogGuildCard>(this); }
