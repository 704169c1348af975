// The item shop: the drinks' rows, the quantity dialog with its held
// arrows, the purchase and Back.
#include "town/StateShopItems.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/DialogVeil.h"
#include "town/DrinkRows.h"
#include "town/QuantityArrows.h"
#include "town/ReleaseRows.h"
#include "town/StateShopRoot.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kFrameSlot = 3;
constexpr int kLargeIconSlot = 4;
constexpr int kTitleText = 834;
constexpr int kQuestionText = 937;
constexpr int kLabelWidthLimit = 1024;
constexpr int kPriceSizeOffset = -2;
constexpr int kListTop = 24;
constexpr int kPictureSlide = 200;
constexpr int kGrey = 128;

// The frame and the large picture both go through here, so they share one distance and one
// duration and move as a single piece.
void slidePicture(Image* image, Image::eImageMotionSlide slide, Image::eImageMotionFade fade) {
  startSlideFade(image, slide, kPictureSlide, fade, StateMenuBase::kAnimationFrames);
}

}  // namespace

StateShopItems::StateShopItems() { m_iButtonNum = drinks::kRowCount; }

StateShopItems::~StateShopItems() {
  delete m_pFrame;
  delete m_pLargeIcon;
}

// Any negative table price is reduced to -1, meaning not for sale. A price of 0 is kept and means
// free, so callers test for price >= 0 and not for a positive price.
int StateShopItems::drinkPrice(int i) {
  const int price = DataBaseManager::getDrinkData(i, DataBaseManager::ITEM_PRICE);
  return price >= 0 ? price : -1;
}

bool StateShopItems::canBuy(int i) {
  const int price = drinkPrice(i);
  // The price is tested first, because a price of -1 would pass the money comparison. The last
  // test leaves room for at least one more drink: holding kHeldCap - 1 still allows a purchase,
  // holding kHeldCap does not.
  return price >= 0 && PDM::m_iHaveMoney >= price && PDM::getHaveDrink(i) <= kHeldCap - 1;
}

void StateShopItems::initializeTexture() {
  // The order fixes the slot numbers: the fourth path is slot 3, used by the frame, and the fifth
  // is slot 4, used by the large picture.
  readTextureSlots(5, {m_sBackgroundPath, m_sUISheetPath, m_sIconTexturePath,
                       "skarnh/Texture/UI-12", "skarnh/Texture/UI-11"});
}

StateShopItems* StateShopItems::initialize() {
  // initializeTexture() passes this path on as the first slot, so the shop's background takes
  // effect only when it is set before the textures are read.
  m_sBackgroundPath = "skarnh/Texture/Bg-05";
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  m_iBoxY = kListTop;
  // The menu base's, not the list's: no scroll bar and no panel.
  StateMenuBase::initialize();
  initializeButtons(drinks::kRowCount);
  for (int i = 0; i < drinks::kRowCount; ++i) {
    // Every drink has a row, held or not, so the row index is also the drink number. The price,
    // the purchase and the texts all rely on that.
    m_iRowID[i] = i;
    SetCommonList1(getMenuButton(i), 0, 0, DataBaseManager::getStringData(drinks::kNameText[i]),
                   kLabelWidthLimit);
  }
  // The rows must exist by now, as this fills in their icons, counts, prices and colours.
  updataListItem();
  initDialogType(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
  SetDialog(DataBaseManager::getStringData(kQuestionText), String(m_iItemNum), String());
  m_eDecideSound = MENU_SOUND_BUY;
  // The frame is made only once, so calling initialize() again does not leak it.
  if (m_pFrame == nullptr) {
    m_pFrame = new (std::nothrow) Image();
    if (m_pFrame != nullptr) {
      m_pFrame->setGraphics(getGraphicsMC());
      m_pFrame->setTextureNum(kFrameSlot);
      m_pFrame->setDrawRect(26, 86, 156, 156);
      m_pFrame->setClipRect(0, 0, 156, 156);
    }
  }
  m_iSelectIndex = 0;
  SetSelectIndex(0);
  // The large picture is set to the same row as the selection above, so the two agree from the
  // first frame.
  setLargrIcon(0);
  SetMoney(PDM::m_iHaveMoney);
  return this;
}

// All rows are judged again, not only the bought one, because spending money can put other drinks
// out of reach. With 500 money a drink at 400 is buyable; after spending 120 the 380 left turns it
// grey.
void StateShopItems::updataListItem() {
  for (int i = 0; i < drinks::kRowCount; ++i) {
    MenuButton* row = getMenuButton(i);
    if (row == nullptr) continue;
    const bool buyable = canBuy(i);
    m_bDecideEnable[i] = buyable;
    row->setIcon(kIconSlot, static_cast<MenuButton::eIconID>(drinks::kFirstRowIcon + i));
    row->m_iNumber = PDM::getHaveDrink(i);
    const int price = drinkPrice(i);
    // A price of 120 is shown as "120z" and a free drink as "0z"; a drink that is not for sale
    // shows nothing.
    row->setStringPower(price >= 0 ? String(price) + "z" : String(), kPriceSizeOffset);
    const int shade = buyable ? 255 : kGrey;
    // Only the three colour parts change; the row's present alpha is passed back, so a fade in
    // progress is not disturbed.
    row->setStrColor(shade, shade, shade, row->m_iStrColorA);
  }
}

void StateShopItems::InformationSelect(int i) {
  if (i < 0 || i >= drinks::kRowCount) return;
  SetInformation(DataBaseManager::getStringData(drinks::kDescriptionText[i]));
}

void StateShopItems::setLargrIcon(int row) {
  if (row < 0 || row >= drinks::kRowCount) return;
  // The image is made on the first call. Later calls only move the clip rectangle to the row's
  // cell in the picture sheet, so changing the selection loads and allocates nothing.
  if (m_pLargeIcon == nullptr) {
    m_pLargeIcon = new (std::nothrow) Image();
    if (m_pLargeIcon == nullptr) return;
    m_pLargeIcon->setGraphics(getGraphicsMC());
    m_pLargeIcon->setTextureNum(kLargeIconSlot);
    m_pLargeIcon->setDrawRect(40, 100, drinks::kLargePictureSize, drinks::kLargePictureSize);
  }
  m_pLargeIcon->setClipRect(drinks::largePictureX(row), drinks::largePictureY(row),
                            drinks::kLargePictureSize, drinks::kLargePictureSize);
}

void StateShopItems::CheckClickMenuButton() { releaserows::check(this); }

void StateShopItems::StartDialog(int row) {
  // Without a dialog the base is not called either, so no question is started that could not be
  // shown.
  if (m_pDialog == nullptr) return;
  // The text is set before the dialog starts, so it opens with the current quantity.
  m_pDialog->setString(DataBaseManager::getStringData(kQuestionText), String(m_iItemNum), String());
  StateMenuListBase::StartDialog(row);
}

void StateShopItems::updateItemNum(int step) {
  m_iItemNum += step;
  // The lower bound needs no look at the drink or the money; the upper one is worked out only for
  // a quantity of 1 or more.
  if (m_iItemNum < 1) {
    m_iItemNum = 1;
  } else {
    const int drink = m_iSelectIndex;
    const int room = kHeldCap - PDM::getHaveDrink(drink);
    const int price = drinkPrice(drink);
    // What the money pays for; a free drink is held back by the room alone.
    const int affordable = price > 0 ? PDM::m_iHaveMoney / price : room;
    const int limit = room < affordable ? room : affordable;
    if (m_iItemNum > limit) m_iItemNum = limit;
  }
  if (m_pDialog != nullptr) {
    m_pDialog->setString(DataBaseManager::getStringData(kQuestionText), String(m_iItemNum),
                         String());
  }
  playMenuSE(MENU_SOUND_STEP, false);
}

void StateShopItems::SelectDialogItem(SimpleDialog::eDialogButton button) {
  const int drink = m_iSelectIndex;
  const int price = drinkPrice(drink);
  // The price test refuses a drink that is not for sale even when the answer is yes. Buying 3 at
  // 120 with 500 money adds 3 drinks and leaves 500 - 360 = 140.
  if (button == SimpleDialog::DIALOG_BUTTON_ACCEPT && price >= 0) {
    PDM::setHaveDrink(drink, PDM::getHaveDrink(drink) + m_iItemNum);
    // Both factors are widened before multiplying, so the total cannot overflow an int.
    const long long left = static_cast<long long>(PDM::m_iHaveMoney) -
                           static_cast<long long>(price) * static_cast<long long>(m_iItemNum);
    PDM::m_iHaveMoney = left < PDM::kMoneyCap ? static_cast<int>(left) : PDM::kMoneyCap;
    SetMoney(PDM::m_iHaveMoney);
    // The money and the held count must be updated before this, since the buyable flags are worked
    // out from both.
    updataListItem();
  }
  // The quantity is reset after either answer, so the next dialog starts at 1 and does not inherit
  // the last amount.
  m_iItemNum = 1;
}

void StateShopItems::run() {
  // The menu base's step is used, not the list's, so the money display and the two pictures are
  // advanced here by hand.
  StateMenuBase::run();
  if (m_pMoney != nullptr) m_pMoney->motion();
  if (m_pFrame != nullptr) m_pFrame->motion();
  if (m_pLargeIcon != nullptr) m_pLargeIcon->motion();
  // Everything below belongs to the dialog and runs only while it is shown, including the access
  // to m_pDialog.
  if (!isDialogShown()) return;
  quantity::runArrows(this);
  m_pDialog->motion();
}

void StateShopItems::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  const bool dialogShown = dialogveil::beginList(this, graphics);
  if (m_pFrame != nullptr) m_pFrame->draw();
  if (m_pLargeIcon != nullptr) m_pLargeIcon->draw();
  if (m_pMoney != nullptr) m_pMoney->draw();
  dialogveil::drawDialog(this, graphics, dialogShown);
  // The mask is drawn after the dialog, so it covers the dialog too, and drawEnd() closes the
  // frame last.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateShopItems::setTitleStartAnimation() {
  // The base starts the title's own motion first; the pictures then slide in from the minus side
  // while fading in, and setTitleEndAnimation() sends them back the same way.
  StateMenuBase::setTitleStartAnimation();
  slidePicture(m_pFrame, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  slidePicture(m_pLargeIcon, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
}

void StateShopItems::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  slidePicture(m_pFrame, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  slidePicture(m_pLargeIcon, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
}

void StateShopItems::BackState() {
  // Purchases change the player data in memory only; this save on leaving writes them out, and it
  // runs even when nothing was bought. It comes before the shop root is created, so a failed
  // allocation does not lose it.
  PDM::save();
  StateShopRoot* root = new (std::nothrow) StateShopRoot(StateShopRoot::SHOP_BUTTON_ITEM);
  if (root != nullptr) setNextState(root->initialize());
}
