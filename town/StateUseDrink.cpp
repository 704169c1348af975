// The drinks: their rows and slot icons, the question, a drink taken and
// Back.
#include "town/StateUseDrink.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/DialogVeil.h"
#include "town/DrinkRows.h"
#include "town/ReleaseRows.h"
#include "town/StateEquipment.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;

// Slot numbers count from 0 along the path list in initializeTexture(): 3 is its fourth path and 4
// its fifth, so these two constants and that list must change together.
constexpr int kFrameSlot = 3;
constexpr int kLargeIconSlot = 4;
constexpr int kTitleText = 834;
// The question and its two red lines.
constexpr int kQuestionText[3] = {950, 951, 952};
constexpr int kLabelWidthLimit = 1024;
constexpr int kListTop = 24;
constexpr int kPictureSlide = 200;
constexpr int kIconSlide = 100;
constexpr int kGrey = 128;
constexpr int kSlotIconSize = 24;
// The equipment overview's button of the drinks.
constexpr int kEquipmentItems = 1;

// Returns null when the allocation fails, so callers check before using the image. The source
// rectangle is left to the caller, who also owns the image; here the destructor deletes it.
Image* makeImage(GraphicsMC* graphics, int slot, int x, int y, int w, int h) {
  Image* image = new (std::nothrow) Image();
  if (image == nullptr) return nullptr;
  image->setGraphics(graphics);
  image->setTextureNum(slot);
  image->setDrawRect(x, y, w, h);
  return image;
}

// Slide and fade share the menu's own animation length, so the pictures finish moving together
// with the rest of the screen.
void slide(Image* image, Image::eImageMotionSlide kind, int distance,
           Image::eImageMotionFade fade) {
  startSlideFade(image, kind, distance, fade, StateMenuBase::kAnimationFrames);
}

}  // namespace

StateUseDrink::StateUseDrink() { m_iButtonNum = drinks::kRowCount; }

StateUseDrink::~StateUseDrink() {
  delete m_pFrame;
  delete m_pLargeIcon;
  for (Image* icon : m_pSlotIcon) delete icon;
}

// A drink can be taken only with at least one in stock and while neither it nor its "G" form is in
// effect; the "G" flags sit kGDrinkOffset further on in the same equip table. Holding 3 of a drink
// already taken still gives false.
bool StateUseDrink::canDrink(int i) {
  return PDM::getHaveDrink(i) > 0 && !PDM::getEquipDrink(i) &&
         !PDM::getEquipDrink(i + drinks::kGDrinkOffset);
}

void StateUseDrink::initializeTexture() {
  readTextureSlots(5, {m_sBackgroundPath, m_sUISheetPath, m_sIconTexturePath,
                       "skarnh/Texture/UI-12", "skarnh/Texture/UI-11"});
}

StateUseDrink* StateUseDrink::initialize() {
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  m_iBoxY = kListTop;
  // The menu base's, not the list's: no scroll bar and no panel.
  StateMenuBase::initialize();
  initializeButtons(drinks::kRowCount);
  for (int i = 0; i < drinks::kRowCount; ++i) {
    MenuButton* row = getMenuButton(i);
    // Row and drink number are the same here; SelectDialogItem() reads the drink back through this
    // table.
    m_iRowID[i] = i;
    SetCommonList1(row, 0, 0, DataBaseManager::getStringData(drinks::kNameText[i]),
                   kLabelWidthLimit);
    if (row == nullptr) continue;
    // The plain and the selected look lie side by side on the sheet: same size and height, 248
    // pixels apart.
    row->setClipRect(0, 80, 248, 40);
    row->setClipRectSelect(248, 80, 248, 40);
    row->setIcon(kIconSlot, static_cast<MenuButton::eIconID>(drinks::kFirstRowIcon + i));
  }
  // Needs the rows made above, as it writes stock and shade into them.
  updataListItem();
  SetDialog(DataBaseManager::getStringData(kQuestionText[0]),
            DataBaseManager::getStringData(kQuestionText[1]),
            DataBaseManager::getStringData(kQuestionText[2]));
  readMenuSoundACC_MPGE4(MENU_SOUND_20, 0);
  m_eDecideSound = MENU_SOUND_20;
  // Made once: a repeated initialize() keeps the existing frame instead of leaking it.
  if (m_pFrame == nullptr) {
    m_pFrame = makeImage(getGraphicsMC(), kFrameSlot, 26, 86, 156, 156);
    if (m_pFrame != nullptr) m_pFrame->setClipRect(0, 0, 156, 156);
  }
  m_iSelectIndex = 0;
  SetSelectIndex(0);
  // The large picture has to match the row selected just above, hence 0 in both.
  setLargrIcon(0);
  setUseIcon();
  return this;
}

// Rereads the stock and equip flags for the rows, so it has to run again after either changes, as
// SelectDialogItem() does.
void StateUseDrink::updataListItem() {
  for (int i = 0; i < drinks::kRowCount; ++i) {
    MenuButton* row = getMenuButton(i);
    if (row == nullptr) continue;
    m_iRowID[i] = i;
    const bool drinkable = canDrink(i);
    m_bDecideEnable[i] = drinkable;
    const int shade = drinkable ? 255 : kGrey;
    // The row's current alpha is passed back unchanged, so only the colour turns grey or white.
    row->setStrColor(shade, shade, shade, row->m_iStrColorA);
    row->m_iNumber = PDM::getHaveDrink(i);
  }
}

// An out-of-range row leaves the current picture as it is. The image is made on first use; later
// calls only move its source rectangle, so its place on screen stays.
void StateUseDrink::setLargrIcon(int row) {
  if (row < 0 || row >= drinks::kRowCount) return;
  if (m_pLargeIcon == nullptr) {
    m_pLargeIcon = makeImage(getGraphicsMC(), kLargeIconSlot, 40, 100, drinks::kLargePictureSize,
                             drinks::kLargePictureSize);
    if (m_pLargeIcon == nullptr) return;
  }
  m_pLargeIcon->setClipRect(drinks::largePictureX(row), drinks::largePictureY(row),
                            drinks::kLargePictureSize, drinks::kLargePictureSize);
}

// Makes missing icons and picks each one's source by the equip flags, testing the "G" form first
// so that it wins if both are set. Slot 1 is drawn at x 405 and cuts from (432, 184) for "G",
// (360, 184) for the plain drink and (360, 208) when unlit.
void StateUseDrink::setUseIcon() {
  for (int i = 0; i < kSlotIconCount; ++i) {
    if (m_pSlotIcon[i] == nullptr) {
      m_pSlotIcon[i] =
          makeImage(getGraphicsMC(), kIconSlot, 381 + 24 * i, 36, kSlotIconSize, kSlotIconSize);
      if (m_pSlotIcon[i] == nullptr) continue;
    }
    // The "G" drink's lit icon, the drink's lit icon, or the unlit one.
    if (PDM::getEquipDrink(i + drinks::kGDrinkOffset)) {
      m_pSlotIcon[i]->setClipRect(408 + 24 * i, 184, kSlotIconSize, kSlotIconSize);
    } else if (PDM::getEquipDrink(i)) {
      m_pSlotIcon[i]->setClipRect(336 + 24 * i, 184, kSlotIconSize, kSlotIconSize);
    } else {
      m_pSlotIcon[i]->setClipRect(336 + 24 * i, 208, kSlotIconSize, kSlotIconSize);
    }
  }
}

void StateUseDrink::InformationSelect(int i) {
  if (i < 0 || i >= drinks::kRowCount) return;
  SetInformation(DataBaseManager::getStringData(drinks::kDescriptionText[i]));
}

void StateUseDrink::CheckClickMenuButton() { releaserows::check(this); }

// Any answer but accept changes nothing. Accepting sets the equip flag and takes one from the
// stock before the single save, so both are written together.
void StateUseDrink::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  const int drink = m_iRowID[m_iSelectIndex];
  PDM::setEquipDrink(drink, true);
  PDM::setHaveDrink(drink, PDM::getHaveDrink(drink) - 1);
  PDM::save();
  // The row greys even with stock left: from 3 held the number drops to 2, but canDrink() is now
  // false because the drink is in effect.
  updataListItem();
  setUseIcon();
}

// The base knows nothing of the images this class adds, so their motions are stepped here; without
// it the slides started by the title animations would not advance.
void StateUseDrink::run() {
  StateMenuBase::run();
  if (m_pFrame != nullptr) m_pFrame->motion();
  if (m_pLargeIcon != nullptr) m_pLargeIcon->motion();
  for (Image* icon : m_pSlotIcon) {
    if (icon != nullptr) icon->motion();
  }
  if (m_pDialog != nullptr) m_pDialog->motion();
}

void StateUseDrink::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  // The answer is kept for drawDialog() below, so both calls work from the same dialog state
  // within one frame. The pictures go between them to lie under the dialog, and the mask comes
  // last to cover everything.
  const bool dialogShown = dialogveil::beginList(this, graphics);
  if (m_pFrame != nullptr) m_pFrame->draw();
  if (m_pLargeIcon != nullptr) m_pLargeIcon->draw();
  for (Image* icon : m_pSlotIcon) {
    if (icon != nullptr) icon->draw();
  }
  dialogveil::drawDialog(this, graphics, dialogShown);
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// Pictures enter from the minus side over 200 and slot icons from the plus side over 100;
// setTitleEndAnimation() sends each group back the way it came.
void StateUseDrink::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  slide(m_pFrame, Image::SLIDE_EASE_IN_FROM_MINUS, kPictureSlide, Image::FADE_IN);
  slide(m_pLargeIcon, Image::SLIDE_EASE_IN_FROM_MINUS, kPictureSlide, Image::FADE_IN);
  for (Image* icon : m_pSlotIcon) {
    slide(icon, Image::SLIDE_EASE_IN_FROM_PLUS, kIconSlide, Image::FADE_IN);
  }
}

void StateUseDrink::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  slide(m_pFrame, Image::SLIDE_EASE_OUT_TO_MINUS, kPictureSlide, Image::FADE_OUT);
  slide(m_pLargeIcon, Image::SLIDE_EASE_OUT_TO_MINUS, kPictureSlide, Image::FADE_OUT);
  for (Image* icon : m_pSlotIcon) {
    slide(icon, Image::SLIDE_EASE_OUT_TO_PLUS, kIconSlide, Image::FADE_OUT);
  }
}

void StateUseDrink::BackState() {
  PDM::save();
  // The argument selects the drinks' button on the equipment screen. If the allocation fails no
  // next state is set.
  StateEquipment* equipment = new (std::nothrow) StateEquipment(kEquipmentItems);
  if (equipment != nullptr) setNextState(equipment->initialize());
}
