// The co-op lobby's construction: its buttons and rows, the extra quest's
// header, the co-op supplies and the information line, and the title's
// animations.
#include "menus/StateMultiLobby.h"

#include <initializer_list>
#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "hunt/SKNetworkManager.h"
#include "menus/StateMissionExtraReady.h"
#include "ui/GuildCardDialog.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;
using Roster = AdHocMatchDataManager;
using Extra = StateMissionExtraReady;

constexpr int kTextTitle = 870;
constexpr int kTextQuit = 871;
constexpr int kTextEquipment = 872;
constexpr int kTextDepart = 873;
constexpr int kTextNextTitle = 825;
constexpr int kTextMonster = 780;
constexpr int kTextSupplies = 731;
constexpr int kQuitColour[4] = {176, 248, 255, 255};
constexpr int kPlayerFontSize = 12;
constexpr const char* kColon = "：";
constexpr const char* kIdeographicSpace = "　";
constexpr const char* kNoPlayer = "------------";

// Places on the UI sheet: destination, source, select source.
struct SheetPlace {
  // One width and height serve the destination and both sources, so sheet cells are drawn
  // unscaled; only the source corner changes on selection.
  int x, y, w, h, sx, sy, selectX, selectY;
};
// clang-format off
constexpr SheetPlace kQuit         = {  0,   4,  96, 36, 256, 392, 352, 392};
constexpr SheetPlace kPlayerRow    = {144,  72, 192, 40,   0,  40, 248,  40};
constexpr SheetPlace kInformation  = {  0, 224, 480, 32,   0, 480,   0, 480};
// clang-format on
constexpr int kPlayerRowStep = 56;

}  // namespace

StateMultiLobby::StateMultiLobby(int select) : StateMissionReady(0) {
  m_iButtonNum = kButtonCount;
  m_iSelectIndex = select;
}

// Frees only what this class adds. The player rows go before the array that holds their pointers,
// and the count is what bounds the loop.
StateMultiLobby::~StateMultiLobby() {
  delete m_pDialog;
  delete m_pGuildCard;
  delete m_pNetworkManager;
  for (int i = 0; i < m_iPlayerButtonNum; ++i) delete m_ppPlayerButton[i];
  delete[] m_ppPlayerButton;
  delete m_pHyphen;
}

// Without a network manager the result is an empty string, not an error.
String StateMultiLobby::ownPeerId() {
  IAdHocNetworkManager* session = getAdHocNetworkManager();
  return session != nullptr ? session->getLocalPeerId() : String();
}

StateMultiLobby* StateMultiLobby::initialize() {
  m_sBackgroundPath = String("skarnh/Texture/Bg-02");
  m_sTitle = DB::getStringData(kTextTitle);
  m_sSubTitle = String();
  // Emptied because setTitleEndAnimation tests its length: a text left from an earlier visit would
  // slide in as the next title.
  m_sNextTitle = String();
  m_sInformation = String();
  m_bFirstFrame = true;
  m_iResendCount = 0;
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  SetCommonButton1(getMenuButton(LOBBY_BUTTON_EQUIPMENT), 72, 264,
                   DB::getStringData(kTextEquipment));
  SetCommonButton1(getMenuButton(LOBBY_BUTTON_DEPART), 256, 264, DB::getStringData(kTextDepart));
  // The return button is restyled as the quit button, with its own place, sheet cells, text and
  // colour.
  if (m_pRetButton != nullptr) {
    const SheetPlace& q = kQuit;
    m_pRetButton->setDrawRect(q.x, q.y, q.w, q.h);
    m_pRetButton->setClipRect(q.sx, q.sy, q.w, q.h);
    m_pRetButton->setClipRectSelect(q.selectX, q.selectY, q.w, q.h);
    m_pRetButton->setString(DB::getStringData(kTextQuit));
    m_pRetButton->setStrColor(kQuitColour[0], kQuitColour[1], kQuitColour[2], kQuitColour[3]);
  }
  initializeLayout();
  // Must precede setInformationText, which lists the supply items and counts.
  setQuestSupplies();
  setInformationText();
  // A repeated initialize replaces the manager; deleting the old one first keeps it from leaking,
  // and on the first call deleting null does nothing.
  delete m_pNetworkManager;
  m_pNetworkManager = new (std::nothrow) SKNetworkManager();
  if (m_pNetworkManager != nullptr) m_pNetworkManager->setManager(getAdHocNetworkManager());
  initializePlayerButtons();
  setReady();
  SetSelectIndex(m_iSelectIndex);
  PDM::m_bBattleReady = true;
  playMenuBGM(MENU_SOUND_MUSIC_2, true);
  return this;
}

int StateMultiLobby::supplyColumn() const {
  // The lobby's own co-op pairs (15 to 18) serve only outside co-op play;
  // a co-op hunt hands out the pairs every co-op quest shares with the
  // extra quests.
  return PDM::isMultiMode() ? DB::MONSTER_SUPPLY_EXTRA : DB::MONSTER_SUPPLY_MULTI;
}

// Joins the monster's name and the supplies into one line. Of the two supply slots, those with a
// count of zero or less are left out, so counts of 3 and 0 list just the first item, followed by
// ×3.
void StateMultiLobby::setInformationText() {
  const int monster = PDM::m_iBattleMonsterID;
  String text = DB::getStringData(kTextMonster) + kColon +
                DB::getStringData(DB::getMonsterData(monster, DB::MONSTER_NAME)) +
                kIdeographicSpace + DB::getStringData(kTextSupplies) + kColon;
  for (int i = 0; i < 2; ++i) {
    if (m_iSupplyCount[i] <= 0) continue;
    text = text + kIdeographicSpace + DB::getStringData(DB::getItemData(m_iSupplyItem[i], 1)) +
           "×" + String(m_iSupplyCount[i]);
  }
  SetInformation(text);
}

// The strip is created on the first call and reused afterwards, so later calls only change its
// text. If it cannot be allocated, the text is dropped.
void StateMultiLobby::SetInformation(String text) {
  if (m_pInformation == nullptr) {
    m_pInformation = new (std::nothrow) ImageString();
    if (m_pInformation == nullptr) return;
    const SheetPlace& p = kInformation;
    m_pInformation->setGraphics(getGraphicsMC());
    m_pInformation->setTextureNum(kSheetSlot);
    m_pInformation->setDrawRect(p.x, p.y, p.w, p.h);
    m_pInformation->setClipRect(p.sx, p.sy, p.w, p.h);
    m_pInformation->setStringPosW(ImageString::STRING_POS_W_TICKER);
  }
  StateMenuBase::SetInformation(text);
}

// Creates the rows once, then refills them from the roster in list order on every call. It also
// resets the players' answers, so calling it starts a new round of readiness.
void StateMultiLobby::initializePlayerButtons() {
  if (m_ppPlayerButton == nullptr) {
    m_ppPlayerButton = new (std::nothrow) MenuButton*[kPlayerButtonCount];
    if (m_ppPlayerButton == nullptr) return;
    for (int i = 0; i < kPlayerButtonCount; ++i) {
      m_ppPlayerButton[i] = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_ITEM);
    }
    // Set only once the array exists, so the loops over this count never index a missing array.
    // Single rows may still be null and are checked one by one.
    m_iPlayerButtonNum = kPlayerButtonCount;
  }
  auto player = Roster::m_gamePlayerList.begin();
  for (int i = 0; i < m_iPlayerButtonNum; ++i) {
    MenuButton* button = m_ppPlayerButton[i];
    Roster::MatchPlayer* record = nullptr;
    // The roster advances before the null check on the button, so a row that could not be created
    // does not shift the later players up by one.
    if (player != Roster::m_gamePlayerList.end()) record = *player++;
    if (button == nullptr) continue;
    const SheetPlace& p = kPlayerRow;
    button->setGraphics(getGraphicsMC());
    button->setTextureNum(kSheetSlot);
    // Rows stand 56 apart from 72 down, so the row at index 2 is at 72 + 112 = 184.
    button->setDrawRect(p.x, p.y + kPlayerRowStep * i, p.w, p.h);
    button->setClipRect(p.sx, p.sy, p.w, p.h);
    button->setClipRectSelect(p.selectX, p.selectY, p.w, p.h);
    button->setFontSize(kPlayerFontSize);
    button->setString(String(), 1024);
    if (record != nullptr) {
      button->setStringPlayerName(record->playerName);
      // The selected look marks a row with a player; an empty row gets the dashes and the normal
      // look.
      button->setSelectState();
      // A cancel stands; every other answer is asked for again.
      if (record->readyState != READY_STATE_CANCEL) record->readyState = READY_STATE_NONE;
      record->acknowledged = 0;
    } else {
      button->setStringPlayerName(String(kNoPlayer));
      button->setNormalState();
    }
  }
  // The players beyond the rows answer again too.
  int i = 0;
  for (Roster::MatchPlayer* record : Roster::m_gamePlayerList) {
    // The counter rises for every entry, null ones included, as in the loop above, so exactly the
    // entries already matched to rows are skipped.
    if (i++ < m_iPlayerButtonNum || record == nullptr) continue;
    if (record->readyState != READY_STATE_CANCEL) record->readyState = READY_STATE_NONE;
    record->acknowledged = 0;
  }
}

// ---- The extra quest's header, at its departure places from the start ----

void StateMultiLobby::initializeHeader() {
  if (!PDM::m_bExtraMode) {
    StateMissionReady::initializeHeader();
    return;
  }
  // Holds the addresses of the member pointers so the loop can fill them. The order must match
  // eHeaderImage, as the index is cast to it to look up the cell.
  Image** images[Extra::HEADER_IMAGE_COUNT] = {&m_pQuestLabel, &m_pFirstDigit, &m_pHyphen,
                                               &m_pSecondDigit};
  for (int k = 0; k < Extra::HEADER_IMAGE_COUNT; ++k) {
    // An image that already exists is kept, so a repeated initialize neither leaks nor rebuilds
    // it.
    if (*images[k] != nullptr) continue;
    const Extra::HeaderCell c = Extra::headerCell(static_cast<Extra::eHeaderImage>(k));
    *images[k] = makeSlotImage(SLOT_EXTRA_SHEET, c.departX, c.y, c.w, 40, c.sx, c.sy);
  }
}

void StateMultiLobby::showHeaderDeparture() {
  if (!PDM::m_bExtraMode) {
    StateMissionReady::showHeaderDeparture();
    return;
  }
  // Already at the departure's places: the header slides in where it is.
  for (Image* image : {m_pQuestLabel, m_pFirstDigit, m_pHyphen, m_pSecondDigit}) {
    startImage(image, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_NONE);
  }
}

// The base animates the images it knows; the hyphen is added here with matching slide and fade so
// the quest number moves as one.
void StateMultiLobby::startHeaderAnimation(bool in) {
  StateMissionReady::startHeaderAnimation(in);
  startImage(m_pHyphen, in ? Image::SLIDE_EASE_IN_FROM_PLUS : Image::SLIDE_EASE_OUT_TO_PLUS,
             in ? Image::FADE_IN : Image::FADE_OUT);
}

void StateMultiLobby::runHeader() {
  StateMissionReady::runHeader();
  if (m_pHyphen != nullptr) m_pHyphen->motion();
}

// Replaces the base's drawing instead of extending it. The null check also covers ordinary quests,
// for which this class creates no hyphen.
void StateMultiLobby::drawHeader() {
  for (Image* image : {m_pQuestLabel, m_pFirstDigit, m_pHyphen, m_pSecondDigit}) {
    if (image != nullptr) image->draw();
  }
}

// ---- The title ----

void StateMultiLobby::setTitleStartAnimation() { StateMissionReady::setTitleStartAnimation(); }

// The old title leaves to one side while the next comes in from the other, each only if its text
// is not empty. NextTitle therefore has to run before this.
void StateMultiLobby::setTitleEndAnimation() {
  if (m_sTitle.length() > 0) {
    EndAnimationImage(m_pTitle, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT, kAnimationFrames);
  }
  if (m_sNextTitle.length() > 0) {
    StartAnimationImage(m_pNextTitle, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN,
                        kAnimationFrames);
  }
  StateMissionReady::setTitleEndAnimation();
}

void StateMultiLobby::NextTitle(int i) {
  // Only the equipment button announces a following title; for departing nothing is set here.
  if (i == LOBBY_BUTTON_EQUIPMENT) SetNextTitle(DB::getStringData(kTextNextTitle));
}
