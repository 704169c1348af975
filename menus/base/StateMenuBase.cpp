// The menu base's construction and widgets: the fields, initialize, the text
// images and the buttons made from the UI sheet.
#include "menus/base/StateMenuBase.h"

#include <new>

#include "engine/app/IApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/GraphicsMC.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

// Places on the UI sheet (destination, then source and select source).
struct SheetPlace {
  // There is one size for both sources: the selected look is cut as large as the plain one.
  int x, y, w, h, sx, sy, selectX, selectY;
};
// clang-format off
constexpr SheetPlace kReturnButton = {  0, 0, 48, 48,   0, 120,  48, 120};
constexpr SheetPlace kOptionButton = {432, 0, 48, 48, 400, 264, 448, 264};
// For the arrows and the common buttons the 0, 0 is a filler; the place comes from the caller.
constexpr SheetPlace kSwitchL      = {  0, 0, 24, 48, 400, 168, 424, 168};
constexpr SheetPlace kSwitchR      = {  0, 0, 24, 48, 448, 168, 472, 168};
constexpr SheetPlace kCommon1      = {  0, 0, 152, 48,  0, 216, 152, 216};
constexpr SheetPlace kCommon2      = {  0, 0, 200, 48,  0, 168, 200, 168};
// clang-format on
constexpr int kArrowTouchMargin = 10;
// A label is shrunk one size when it is wider than this: the menus pass it
// to keep every label at its size.
constexpr int kLabelWidthLimit = 1024;

}  // namespace

// These paths are defaults. A derived screen that wants another background replaces the path
// before it calls initialize. The index is stored unchecked; getMenuButton does the range check
// when it is used.
StateMenuBase::StateMenuBase(int selected)
    : m_sBackgroundPath("skarnh/Texture/map-bg_00"),
      m_sUISheetPath("skarnh/Texture/UI-03"),
      m_iSelectIndex(selected) {
  for (bool& enabled : m_bDecideEnable) enabled = true;
}

StateMenuBase::~StateMenuBase() {
  delete m_pTitle;
  delete m_pNextTitle;
  delete m_pSubTitle;
  delete m_pNextSubTitle;
  delete m_pRetButton;
  delete m_pOptButton;
  delete m_pInformation;
  delete m_pSwitchL;
  delete m_pSwitchR;
  // Runs over the array's full size and not over m_iButtonNum, so buttons a screen has taken out
  // of use are freed too.
  for (int i = 0; i < m_iMenuButtonArraySize; ++i) delete m_ppMenuButton[i];
  delete[] m_ppMenuButton;
  for (ImageString* line : m_pDebugLine) delete line;
}

// Each link of the chain may be missing; the result is then null instead of a crash.
IFileSystem* StateMenuBase::getResourceFileSystem() {
  IApplicationManager* manager = getAppManager();
  Localize* localize = manager != nullptr ? manager->getLocalize() : nullptr;
  return localize != nullptr ? localize->getFileSystem() : nullptr;
}

StateMenuBase* StateMenuBase::initialize() {
  // A virtual call, so a derived screen's own slot list is loaded here. Paths, texts and the two
  // enable flags must therefore be set before initialize.
  initializeTexture();
  // The setters take their text by value, so handing them the very member they assign to is fine.
  // A text of length 0 makes no image, and leaves one made earlier as it was.
  if (m_sTitle.length() > 0) SetTitle(m_sTitle);
  if (m_sSubTitle.length() > 0) SetSubTitle(m_sSubTitle);
  if (m_sNextTitle.length() > 0) SetNextTitle(m_sNextTitle);
  if (m_sNextSubTitle.length() > 0) SetNextSubTitle(m_sNextSubTitle);
  if (m_sInformation.length() > 0) SetInformation(m_sInformation);
  // Made anew on every call: a screen initialised again gets fresh ones.
  if (m_bRetEnable) {
    // The old button goes first, as the pointer is about to be replaced. With the flag off this is
    // skipped, and a button from an earlier call stays.
    delete m_pRetButton;
    const SheetPlace& p = kReturnButton;
    m_pRetButton = makeSheetButton(p.x, p.y, p.w, p.h, p.sx, p.sy, p.selectX, p.selectY);
  }
  if (m_bOptEnable) {
    delete m_pOptButton;
    const SheetPlace& p = kOptionButton;
    m_pOptButton = makeSheetButton(p.x, p.y, p.w, p.h, p.sx, p.sy, p.selectX, p.selectY);
  }
  initMenuSound();
  return this;
}

// A name's position in the list is its slot: with three names they go to 0, 1 and 2. slots must be
// at least the number of names, and the constants the screens draw with must match the order.
void StateMenuBase::readTextureSlots(int slots, std::initializer_list<String> names) {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  IFileSystem* files = getResourceFileSystem();
  graphics->initTextures(slots);
  int slot = 0;
  for (const String& name : names) graphics->readTexture(slot++, name, files);
}

void StateMenuBase::initializeTexture() {
  readTextureSlots(2, {m_sBackgroundPath, m_sUISheetPath});
}

void StateMenuBase::initializeButtons(int n) {
  // The array is made once; a later call does nothing, even with a larger n. Screens that need
  // fewer buttons afterwards lower m_iButtonNum instead.
  if (n <= 0 || m_ppMenuButton != nullptr) return;
  if (n > kMaxButtons) n = kMaxButtons;
  m_ppMenuButton = new (std::nothrow) MenuButton*[n];
  if (m_ppMenuButton == nullptr) return;
  for (int i = 0; i < n; ++i) {
    // A failed allocation leaves null in the entry, so users of getMenuButton have to check the
    // result even for an index in range.
    m_ppMenuButton[i] = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_PLAIN);
  }
  m_iMenuButtonArraySize = n;
}

// The buttons in use: the smaller of what the screen asks for and what exists, and not below 0.
// With 4 made, m_iButtonNum = 6 gives 4, 3 gives 3 and -1 gives 0.
int StateMenuBase::buttonCount() const {
  int count = m_iButtonNum < m_iMenuButtonArraySize ? m_iButtonNum : m_iMenuButtonArraySize;
  return count > 0 ? count : 0;
}

// Null for an index outside the buttons in use. As buttonCount is 0 until the array exists, this
// also covers calls before initializeButtons.
MenuButton* StateMenuBase::getMenuButton(int i) const {
  if (i < 0 || i >= buttonCount()) return nullptr;
  return m_ppMenuButton[i];
}

// Fills the caller's member through the double pointer on the first call. Later calls return the
// same image and ignore the place and source given, so they cannot move it.
ImageString* StateMenuBase::makeTextImage(ImageString** image, int x, int y, int sx, int sy) {
  if (*image == nullptr) {
    *image = new (std::nothrow) ImageString();
    if (*image == nullptr) return nullptr;
    (*image)->setGraphics(getGraphicsMC());
    (*image)->setTextureNum(kSheetSlot);
    (*image)->setDrawRect(x, y, 192, 48);
    (*image)->setClipRect(sx, sy, 192, 48);
  }
  return *image;
}

void StateMenuBase::SetTitle(String text) {
  m_sTitle = text;
  // The title and the next title share one place and one source but are two images, so both can
  // exist during a change of title. The subtitle pair works the same way, 80 further right, with
  // the source just beside this one (96 + 192 = 288).
  if (ImageString* image = makeTextImage(&m_pTitle, 144, 0, 96, 120)) image->setString(text);
}

void StateMenuBase::SetNextTitle(String text) {
  m_sNextTitle = text;
  if (ImageString* image = makeTextImage(&m_pNextTitle, 144, 0, 96, 120)) image->setString(text);
}

void StateMenuBase::SetSubTitle(String text) {
  m_sSubTitle = text;
  if (ImageString* image = makeTextImage(&m_pSubTitle, 224, 0, 288, 120)) image->setString(text);
}

void StateMenuBase::SetNextSubTitle(String text) {
  m_sNextSubTitle = text;
  if (ImageString* image = makeTextImage(&m_pNextSubTitle, 224, 0, 288, 120)) {
    image->setString(text);
  }
}

void StateMenuBase::SetInformation(String text) {
  m_sInformation = text;
  // The strip along the bottom edge (288 + 32 = 320) is set up once; later calls replace just the
  // text.
  if (m_pInformation == nullptr) {
    m_pInformation = new (std::nothrow) ImageString();
    if (m_pInformation == nullptr) return;
    m_pInformation->setGraphics(getGraphicsMC());
    m_pInformation->setTextureNum(kSheetSlot);
    m_pInformation->setDrawRect(0, 288, 480, 32);
    m_pInformation->setClipRect(0, 480, 480, 32);
    m_pInformation->setStringPosW(ImageString::STRING_POS_W_TICKER);
  }
  m_pInformation->setString(text);
}

// Marks the button and lets the screen update its information line. m_iSelectIndex is not written
// here and the button selected before is not reset, so a caller that moves the selection has to
// see to both.
void StateMenuBase::SetSelectIndex(int i) {
  MenuButton* button = getMenuButton(i);
  if (button == nullptr) return;
  button->setSelectState();
  InformationSelect(i);
}

// Source and destination share w and h, so the picture is drawn at its own size. The caller owns
// the result and must expect null.
Image* StateMenuBase::makeSlotImage(int slot, int x, int y, int w, int h, int sx, int sy) {
  Image* image = new (std::nothrow) Image();
  if (image == nullptr) return nullptr;
  image->setGraphics(getGraphicsMC());
  image->setTextureNum(slot);
  image->setDrawRect(x, y, w, h);
  image->setClipRect(sx, sy, w, h);
  return image;
}

// A button from the UI sheet with its plain and its selected look. It is returned without an
// owner: whoever stores it has to delete it, as the destructor does for the return, option and
// arrow buttons.
NormalButton* StateMenuBase::makeSheetButton(int x, int y, int w, int h, int sx, int sy,
                                             int selectX, int selectY) {
  NormalButton* button = new (std::nothrow) NormalButton();
  if (button == nullptr) return nullptr;
  button->setGraphics(getGraphicsMC());
  button->setTextureNum(kSheetSlot);
  button->setDrawRect(x, y, w, h);
  button->setClipRect(sx, sy, w, h);
  button->setClipRectSelect(selectX, selectY, w, h);
  return button;
}

namespace {

// Dresses a button that already exists, usually one from the array, and takes no ownership. A null
// button is skipped, so a result of getMenuButton can be passed straight in.
void placeCommonButton(MenuButton* button, GraphicsMC* graphics, const SheetPlace& p, int x, int y,
                       String label) {
  if (button == nullptr) return;
  button->setGraphics(graphics);
  button->setTextureNum(StateMenuBase::kSheetSlot);
  button->setDrawRect(x, y, p.w, p.h);
  button->setClipRect(p.sx, p.sy, p.w, p.h);
  button->setClipRectSelect(p.selectX, p.selectY, p.w, p.h);
  button->setString(label, kLabelWidthLimit);
}

}  // namespace

void StateMenuBase::SetCommonButton1(MenuButton* button, int x, int y, String label) {
  placeCommonButton(button, getGraphicsMC(), kCommon1, x, y, label);
}

// Like SetCommonButton1 but 200 wide instead of 152, for longer labels.
void StateMenuBase::SetCommonButton2(MenuButton* button, int x, int y, String label) {
  placeCommonButton(button, getGraphicsMC(), kCommon2, x, y, label);
}

void StateMenuBase::SetSwitchLButton(int x, int y) {
  // The first call makes the arrow, later ones just move it. The early return keeps the lines
  // after it from using a null pointer.
  if (m_pSwitchL == nullptr) {
    const SheetPlace& p = kSwitchL;
    m_pSwitchL = makeSheetButton(x, y, p.w, p.h, p.sx, p.sy, p.selectX, p.selectY);
    if (m_pSwitchL == nullptr) return;
    // The arrow is just 24 wide, so its touch area gets a margin in x.
    m_pSwitchL->m_iTouchMarginX = kArrowTouchMargin;
  }
  m_pSwitchL->setDrawRect(x, y, kSwitchL.w, kSwitchL.h);
}

void StateMenuBase::SetSwitchRButton(int x, int y) {
  if (m_pSwitchR == nullptr) {
    const SheetPlace& p = kSwitchR;
    m_pSwitchR = makeSheetButton(x, y, p.w, p.h, p.sx, p.sy, p.selectX, p.selectY);
    if (m_pSwitchR == nullptr) return;
    m_pSwitchR->m_iTouchMarginX = kArrowTouchMargin;
  }
  m_pSwitchR->setDrawRect(x, y, kSwitchR.w, kSwitchR.h);
}

// Sets up a text line the caller has made and still owns; the text itself is set separately. No
// texture slot or source is given, unlike makeTextImage, as these lines have no picture behind
// them.
void StateMenuBase::CreateImageString(ImageString* line, int x, int y, int w, int h, int fontSize,
                                      ImageString::eStringPosW horizontal,
                                      ImageString::eStringPosH vertical) {
  if (line == nullptr) return;
  line->setGraphics(getGraphicsMC());
  line->setDrawRect(x, y, w, h);
  line->setColor(255, 255, 255, 0);
  line->setFontSize(fontSize);
  line->setStringPosW(horizontal);
  line->setStringPosH(vertical);
}

// ---- Hooks: the screens fill them ----

void StateMenuBase::NextTitle(int) {}
// The empty bodies let a screen override just the steps it has.
void StateMenuBase::NextSubTitle(int) {}
void StateMenuBase::NextState(int) {}
void StateMenuBase::BackState() {}
void StateMenuBase::OptionState() {}
void StateMenuBase::SwitchL() {}
void StateMenuBase::SwitchR() {}
// Called by SetSelectIndex after it has selected a button, with that button's index.
void StateMenuBase::InformationSelect(int) {}
void StateMenuBase::drawDebug() {}
