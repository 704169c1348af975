// The quest preparation's construction: its textures by field, monster and
// quest kind, the header by language, the buttons, the supply rows and the
// departure panel.
#include "menus/StateMissionReady.h"

#include <cstdio>
#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMultiLobby.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

// Upper bounds for the ids in initializeTexture. Ids count from 0 and picture files from 1, so
// field 8 is the last with a map and monster 25 the last with a picture.
constexpr int kFieldMaps = 9;
constexpr int kMonsterPictures = 26;
constexpr int kLabelWidthLimit = 1024;
constexpr int kSupplyCaptionText = 731;

// The buttons' texts, out of and in the tutorial.
// clang-format off
constexpr int kButtonText[StateMissionReady::kButtonCount]         = {824, 825, 823};
// The third text is the same in both tables, and initialize takes it from kButtonText whether or
// not the tutorial runs.
constexpr int kTutorialButtonText[StateMissionReady::kButtonCount] = {963, 964, 823};

// The departure panel: place, then default source (slot 12 but P9's).
struct PanelPlace {
  // Place and source share one size, so w and h hold for both and the image is not scaled.
  int slot, x, y, w, h, sx, sy;
};
// Entry k becomes m_pPanel[k] in initializeLayout, so the order here fixes the panel's indices.
constexpr PanelPlace kPanel[StateMissionReady::kPanelCount] = {
    {StateMissionReady::SLOT_PANEL,         0, 272,  48, 48,   0, 160},
    {StateMissionReady::SLOT_PANEL,        48, 288, 184, 32,   0,  64},
    {StateMissionReady::SLOT_PANEL,       168, 288,  32, 32, 144, 192},
    {StateMissionReady::SLOT_PANEL,       328, 288,  96, 32, 136,   0},
    {StateMissionReady::SLOT_PANEL,       232, 288,  96, 32, 136,  32},
    {StateMissionReady::SLOT_PANEL,       208, 260, 136, 32,   0,   0},
    {StateMissionReady::SLOT_PANEL,       344, 260, 136, 32,   0,  32},
    {StateMissionReady::SLOT_PANEL,       384,   0,  96, 24, 144, 168},
    {StateMissionReady::SLOT_MONSTER_NAME, 408, 288, 72, 32,  72, 480},
};
// clang-format on

bool isShortLanguage(int language) { return language == LANGUAGE_JP || language == LANGUAGE_EN; }

}  // namespace

// Stores the selection only; the screen does not exist until initialize has run, which applies the
// index once the buttons are made.
StateMissionReady::StateMissionReady(int select) : StateMenuBase(0) {
  m_iButtonNum = kButtonCount;
  m_iSelectIndex = select;
}

StateMissionReady::~StateMissionReady() {
  for (Image* image : {m_pBackground, m_pHeaderBar, m_pQuestLabel, m_pFirstDigit, m_pSecondDigit,
                       m_pMonsterName, m_pMonsterPicture}) {
    delete image;
  }
  delete m_pSupplyCaption;
  for (int i = 0; i < kSupplySlots; ++i) {
    delete m_pSupplyName[i];
    delete m_pSupplyTens[i];
    delete m_pSupplyUnits[i];
    delete m_pSupplyPlate[i];
    delete m_pSupplyIcon[i];
  }
  for (Image* panel : m_pPanel) delete panel;
}

// Co-op is tested before the extra mode, so an extra quest played in co-op returns to the lobby
// and not to the solo extra preparation. The state comes back initialised, or null if it could not
// be allocated.
StateMenuBase* StateMissionReady::makeForReturn(int select) {
  if (PDM::isMultiMode()) {
    StateMultiLobby* lobby = new (std::nothrow) StateMultiLobby(select);
    return lobby != nullptr ? lobby->initialize() : nullptr;
  }
  if (PDM::m_bExtraMode) {
    StateMissionExtraReady* extra = new (std::nothrow) StateMissionExtraReady(select);
    return extra != nullptr ? extra->initialize() : nullptr;
  }
  StateMissionReady* ready = new (std::nothrow) StateMissionReady(select);
  return ready != nullptr ? ready->initialize() : nullptr;
}

// True while the flag is set, and also without it for as long as the first tutorial has not been
// finished.
bool StateMissionReady::isTutorialRunning() {
  return PDM::m_bTutorialFlag || !PDM::m_bFinishFirstTutorial;
}

void StateMissionReady::initializeTexture() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  IFileSystem* files = getResourceFileSystem();
  const int monster = PDM::m_iBattleMonsterID;
  const int field = PDM::m_iBattleFieldID;
  char name[48];
  // The names are listed in slot order and must follow the SLOT_ values. The three left empty here
  // are set below by field, monster and quest kind.
  String names[SLOT_COUNT] = {m_sBackgroundPath,
                              m_sUISheetPath,
                              String("skarnh/Texture/UI-02"),
                              String("skarnh/Texture/UI-04"),
                              String("skarnh/Texture/UI-05"),
                              String("skarnh/Texture/UI-09"),
                              String("skarnh/Texture/enemy-name01"),
                              String("skarnh/Texture/enemy-icon"),
                              String(),
                              String(),
                              String("skarnh/Texture/item-icon"),
                              String(),
                              String("skarnh/Texture/UI-17")};
  // Pictures exist for the nine arenas and the 26 monsters only; any other
  // id leaves its slot empty.
  if (field >= 0 && field < kFieldMaps) {
    std::snprintf(name, sizeof name, "skarnh/Texture/map-bg_%02d", field + 1);
    names[SLOT_FIELD_MAP] = String(name);
  }
  if (monster >= 0 && monster < kMonsterPictures) {
    std::snprintf(name, sizeof name, "skarnh/Texture/enemy%02d-L", monster + 1);
    names[SLOT_MONSTER] = String(name);
  }
  names[SLOT_PICTURE] = pictureName();
  graphics->initTextures(SLOT_COUNT);
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    // A slot without a name is skipped, so an id out of range costs its picture and nothing else.
    if (names[slot].length() > 0) graphics->readTexture(slot, names[slot], files);
  }
}

// The extra mode is tested first and wins over the fourth-quest background. Without it, monster 7
// gives 7 % 4 = 3 and the special picture, while monster 8 gives 0 and the plain one.
String StateMissionReady::pictureName() const {
  if (PDM::m_bExtraMode) return String("skarnh/Texture/map-bg_00ex");
  // The fourth quest of a level has a background of its own.
  if (PDM::m_iBattleMonsterID % 4 == 3) return String("skarnh/Texture/map-bg_00b");
  return String("skarnh/Texture/map-bg_00");
}

StateMissionReady* StateMissionReady::initialize() {
  // The text titles stay empty because this screen's header is made of images, built in
  // initializeHeader.
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  // Back is withheld only when the tutorial is running and the stage number is not above 0.
  m_bRetEnable = PDM::m_iBattleStageNum > 0 || !isTutorialRunning();
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  const bool tutorial = isTutorialRunning();
  // Spanish gets the second common button style, at the same places as the first.
  const bool wide = OptionData::getInstance()->getLanguage() == LANGUAGE_SP;
  for (int i = 0; i < 2; ++i) {
    MenuButton* button = getMenuButton(i);
    const String label = DB::getStringData(tutorial ? kTutorialButtonText[i] : kButtonText[i]);
    const int x = i == 0 ? 8 : 32;
    const int y = i == 0 ? 209 : 265;
    if (wide) {
      SetCommonButton2(button, x, y, label);
    } else {
      SetCommonButton1(button, x, y, label);
    }
  }
  // The departure button has a picture of its own: the normal cell at x 0 and the selected one
  // beside it at x 200, both 200 x 64.
  if (MenuButton* depart = getMenuButton(READY_BUTTON_DEPART)) {
    depart->setGraphics(getGraphicsMC());
    depart->setTextureNum(kSheetSlot);
    depart->setDrawRect(264, 256, 200, 64);
    depart->setClipRect(0, 264, 200, 64);
    depart->setClipRectSelect(200, 264, 200, 64);
    depart->setString(DB::getStringData(kButtonText[READY_BUTTON_DEPART]), kLabelWidthLimit);
  }
  // Layout and supplies both call virtual methods, so a derived preparation changes its header and
  // supply columns without repeating this sequence.
  initializeLayout();
  setQuestSupplies();
  const int monster = PDM::m_iBattleMonsterID;
  SetSelectIndex(m_iSelectIndex);
  PDM::m_bBattleReady = true;
  // The fourth quest of each level has its own music. Unlike the background in pictureName, this
  // does not depend on the extra mode.
  playMenuBGM(monster % 4 == 3 ? MENU_SOUND_MUSIC_5 : MENU_SOUND_MUSIC_MENU, true);
  return this;
}

int StateMissionReady::supplyColumn() const { return DB::MONSTER_SUPPLY_SOLO; }

// The four columns are item, count, item, count. The third slot is passed with a count of 0, so it
// is neither shown nor put in the pouch.
void StateMissionReady::setQuestSupplies() {
  const int monster = PDM::m_iBattleMonsterID;
  const int column = supplyColumn();
  setProvisionItem(DB::getMonsterData(monster, column), DB::getMonsterData(monster, column + 1),
                   DB::getMonsterData(monster, column + 2), DB::getMonsterData(monster, column + 3),
                   0, 0);
}

// Places digit d and picks its cell from one of two digit sets, each with five digits to a row.
// Digit 7 is column 2 of the second row: (400, 152) in set A and (320, 134) in the other.
void StateMissionReady::setDigit(Image* digit, int x, int y, int d, bool setA) {
  if (digit == nullptr) return;
  const int sx = setA ? 336 + 32 * (d % 5) : 256 + 32 * (d % 5);
  const int sy = setA ? 112 + 40 * (d / 5) : 94 + 40 * (d / 5);
  digit->setDrawRect(x, y, 32, 40);
  digit->setClipRect(sx, sy, 32, 40);
}

void StateMissionReady::initializeHeader() {
  const int language = OptionData::getInstance()->getLanguage();
  struct Label {
    int x, y, sx, w;
  };
  Label label{68, 0, 386, 114};  // languages 4 and 5
  if (isShortLanguage(language)) {
    label = {48, 0, 216, 144};
  } else if (language == LANGUAGE_SP) {
    label = {68, 2, 386, 114};
  } else if (language == LANGUAGE_FR) {
    label = {38, 2, 308, 150};
  }
  if (m_pQuestLabel == nullptr) {
    // The label's cells differ in width and x from language to language, but all start at the top
    // of the sheet and are 48 high.
    m_pQuestLabel = makeSlotImage(SLOT_QUEST_WORDS, label.x, label.y, label.w, 48, label.sx, 0);
  }
  // Quests are numbered from 1, monsters from 0: monster 12 is quest 13.
  const int number = PDM::m_iBattleMonsterID + 1;
  // The zero place and cell are placeholders; setDigit gives the real ones below.
  if (m_pFirstDigit == nullptr) m_pFirstDigit = makeSlotImage(SLOT_QUEST_WORDS, 0, 0, 32, 40, 0, 0);
  if (number < 10) {
    const bool setA = isShortLanguage(language);
    setDigit(m_pFirstDigit, setA ? 162 : 190, 6, number < 0 ? 0 : number, setA);
    // A number below 10 needs one digit, so the second image is not made for it.
    return;
  }
  if (m_pSecondDigit == nullptr)
    m_pSecondDigit = makeSlotImage(SLOT_QUEST_WORDS, 0, 0, 32, 40, 0, 0);
  // Quest 13 splits into 1 and 3. In Japanese and English they stand at x 162 and 182, closer
  // together than their 32 pixel cells are wide, so the cells overlap.
  const int tens = (number / 10) % 10;
  const int units = number % 10;
  if (isShortLanguage(language)) {
    setDigit(m_pFirstDigit, 162, 6, tens, true);
    setDigit(m_pSecondDigit, 182, 6, units, true);
  } else if (language == LANGUAGE_SP || language == LANGUAGE_FR) {
    setDigit(m_pFirstDigit, 178, 6, tens, false);
    setDigit(m_pSecondDigit, 200, 6, units, false);
  } else {
    setDigit(m_pFirstDigit, 190, 6, tens, true);
    setDigit(m_pSecondDigit, 210, 6, units, true);
  }
}

// Makes only the images that are still missing, so a second initialize keeps those there are. The
// header comes from a virtual call, which lets the extra preparation put in its own.
void StateMissionReady::initializeLayout() {
  const int monster = PDM::m_iBattleMonsterID;
  if (m_pBackground == nullptr) m_pBackground = makeSlotImage(SLOT_PICTURE, 0, 0, 480, 320, 0, 0);
  // The bar is 480 wide and starts at -92, so it ends at x 388.
  if (m_pHeaderBar == nullptr) m_pHeaderBar = makeSlotImage(SLOT_HEADER, -92, 0, 480, 80, 0, 320);
  initializeHeader();
  if (m_pMonsterName == nullptr) {
    const int m = monster < 0 ? 0 : monster;
    // The names lie in two columns of 256 and rows of 32: monster 13 is in the right column, row
    // 6, at (256, 192). A negative id uses the first name.
    m_pMonsterName = makeSlotImage(SLOT_MONSTER_NAME, 0, 48, 256, 32, (m % 2) * 256, (m / 2) * 32);
  }
  if (m_pMonsterPicture == nullptr) {
    m_pMonsterPicture = makeSlotImage(SLOT_MONSTER, 0, 0, 480, 320, 0, 0);
    if (m_pMonsterPicture != nullptr) m_pMonsterPicture->setColor(16, 16, 16, 255);
  }
  for (int k = 0; k < kPanelCount; ++k) {
    if (m_pPanel[k] != nullptr) continue;
    const PanelPlace& p = kPanel[k];
    m_pPanel[k] = makeSlotImage(p.slot, p.x, p.y, p.w, p.h, p.sx, p.sy);
  }
}

// ---- The supply rows ----

void StateMissionReady::setProvisionItem(int item0, int count0, int item1, int count1, int item2,
                                         int count2) {
  // The slots are stored as given, even empty ones, because shownSupplyRows and provideItem test
  // them again later.
  m_iSupplyItem[0] = item0;
  m_iSupplyCount[0] = count0;
  m_iSupplyItem[1] = item1;
  m_iSupplyCount[1] = count1;
  m_iSupplyItem[2] = item2;
  m_iSupplyCount[2] = count2;
  // The caption's text is set only when it is created.
  if (m_pSupplyCaption == nullptr) {
    m_pSupplyCaption = new (std::nothrow) ImageString();
    if (m_pSupplyCaption != nullptr) {
      CreateImageString(m_pSupplyCaption, 4, 96, 80, 20, 16, ImageString::STRING_POS_W_LEFT,
                        ImageString::STRING_POS_H_MIDDLE);
      m_pSupplyCaption->setString(DB::getStringData(kSupplyCaptionText));
    }
  }
  int row = 0;
  for (int i = 0; i < kSupplySlots; ++i) {
    const int item = m_iSupplyItem[i];
    const int count = m_iSupplyCount[i];
    // Item 0 is a real item; an empty slot is known by a negative item or a count of 0 or less.
    // The same test stands in shownSupplyRows and provideItem, and the three must agree or the
    // rows shown would differ from what is handed out.
    if (item < 0 || count <= 0) continue;
    // Widgets are indexed by slot but placed by row, so an empty slot leaves no gap. The rows are
    // at y 122, 146 and 170.
    const int y = 122 + 24 * row;
    ++row;
    if (m_pSupplyPlate[i] == nullptr)
      m_pSupplyPlate[i] = makeSlotImage(kSheetSlot, 0, 0, 176, 16, 16, 408);
    if (m_pSupplyIcon[i] == nullptr)
      m_pSupplyIcon[i] = makeSlotImage(SLOT_ITEM_ICON, 0, 0, 24, 24, 0, 160);
    if (m_pSupplyTens[i] == nullptr)
      m_pSupplyTens[i] = makeSlotImage(SLOT_ITEM_ICON, 0, 0, 10, 14, 336, 160);
    if (m_pSupplyUnits[i] == nullptr)
      m_pSupplyUnits[i] = makeSlotImage(SLOT_ITEM_ICON, 0, 0, 10, 14, 336, 160);
    if (m_pSupplyName[i] == nullptr) {
      m_pSupplyName[i] = new (std::nothrow) ImageString();
      if (m_pSupplyName[i] != nullptr) {
        CreateImageString(m_pSupplyName[i], 36, y + 2, 120, 24, 14, ImageString::STRING_POS_W_LEFT,
                          ImageString::STRING_POS_H_TOP);
      }
    }
    if (m_pSupplyPlate[i] != nullptr) m_pSupplyPlate[i]->setDrawRect(12, y - 1, 176, 16);
    if (m_pSupplyIcon[i] != nullptr) {
      m_pSupplyIcon[i]->setDrawRect(12, y - 8, 24, 24);
      // Icons lie side by side, 24 wide, in item order: item 3 starts at x 72.
      m_pSupplyIcon[i]->setClipRect(item * 24, 160, 24, 24);
    }
    // A count of 12 gives 1 and 2, cut at x 346 and 356. Only two digits are shown, so 105 would
    // appear as 5, its tens digit being 0.
    const int tens = (count / 10) % 10;
    if (m_pSupplyTens[i] != nullptr) {
      // A tens digit of 0 is hidden.
      m_pSupplyTens[i]->setDrawRect(18, y + 2, tens == 0 ? 0 : 10, tens == 0 ? 0 : 14);
      m_pSupplyTens[i]->setClipRect(336 + 10 * tens, 160, 10, 14);
    }
    if (m_pSupplyUnits[i] != nullptr) {
      m_pSupplyUnits[i]->setDrawRect(26, y + 2, 10, 14);
      m_pSupplyUnits[i]->setClipRect(336 + 10 * (count % 10), 160, 10, 14);
    }
    if (m_pSupplyName[i] != nullptr) {
      m_pSupplyName[i]->setDrawRect(36, y + 2, 120, 24);
      // Column 1 of the item data is the number of the name's text, not the text itself.
      m_pSupplyName[i]->setString(DB::getStringData(DB::getItemData(item, 1)));
    }
  }
}

// The number of rows setProvisionItem has laid out, counted from the stored slots and not from the
// widgets.
int StateMissionReady::shownSupplyRows() const {
  int rows = 0;
  for (int i = 0; i < kSupplySlots; ++i) {
    if (m_iSupplyItem[i] >= 0 && m_iSupplyCount[i] > 0) ++rows;
  }
  return rows;
}

void StateMissionReady::provideItem() {
  // The pouch is emptied of every item first, so the hunt starts with the quest's supplies alone.
  for (int i = 0; i < PDM::kItemCount; ++i) PDM::setHaveItem(i, 0);
  for (int i = 0; i < kSupplySlots; ++i) {
    const int item = m_iSupplyItem[i];
    if (m_iSupplyCount[i] <= 0 || item < 0) continue;
    // Added to what is there and not assigned, so two slots with the same item sum up: 5 and 3
    // give 8.
    PDM::setHaveItem(item, PDM::getHaveItem(item) + m_iSupplyCount[i]);
  }
}
