#include "menus/StateMissionExtraReady.h"

#include <initializer_list>
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateLevelSelect.h"
#include "menus/StateMissionExtraSelect.h"
#include "ui/Image.h"

namespace {

using PDM = PlayerDataManager;

// The header's places before and at the departure.
struct HeaderPlace {
  int x, y, departX;
};
constexpr HeaderPlace kPlate = {48, 6, 2};
constexpr HeaderPlace kLevelDigit = {98, 6, 50};
constexpr HeaderPlace kHyphen = {130, 6, 82};
constexpr HeaderPlace kQuestDigit = {160, 6, 112};

}  // namespace

StateMissionExtraReady::~StateMissionExtraReady() { delete m_pHyphen; }

StateMissionExtraReady* StateMissionExtraReady::initialize() {
  m_sBackgroundPath = String("skarnh/Texture/map-bg_00ex");
  StateMissionReady::initialize();
  return this;
}

void StateMissionExtraReady::initializeHeader() {
  const int monster = PDM::m_iBattleMonsterID < 0 ? 0 : PDM::m_iBattleMonsterID;
  const int level = monster / 4 + 1;
  const int quest = monster % 4 + 1;
  if (m_pQuestLabel == nullptr) {
    m_pQuestLabel = makeSlotImage(SLOT_EXTRA_SHEET, kPlate.x, kPlate.y, 48, 40, 112, 376);
  }
  if (m_pFirstDigit == nullptr) {
    m_pFirstDigit = makeSlotImage(SLOT_EXTRA_SHEET, kLevelDigit.x, kLevelDigit.y, 32, 40,
                                  112 + 32 * (level % 5), 416 + 40 * (level / 5));
  }
  if (m_pHyphen == nullptr)
    m_pHyphen = makeSlotImage(SLOT_EXTRA_SHEET, kHyphen.x, kHyphen.y, 32, 40, 272, 456);
  if (m_pSecondDigit == nullptr) {
    m_pSecondDigit = makeSlotImage(SLOT_EXTRA_SHEET, kQuestDigit.x, kQuestDigit.y, 32, 40,
                                   112 + 32 * (quest % 5), 416);
  }
}

void StateMissionExtraReady::showHeaderDeparture() {
  const HeaderPlace* places[4] = {&kPlate, &kLevelDigit, &kHyphen, &kQuestDigit};
  Image* images[4] = {m_pQuestLabel, m_pFirstDigit, m_pHyphen, m_pSecondDigit};
  for (int k = 0; k < 4; ++k) {
    if (images[k] == nullptr) continue;
    images[k]->setDrawRect(places[k]->departX, places[k]->y, images[k]->m_iDrawW,
                           images[k]->m_iDrawH);
    startImage(images[k], Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_NONE);
  }
}

void StateMissionExtraReady::startHeaderAnimation(bool in) {
  for (Image* image : {m_pQuestLabel, m_pFirstDigit, m_pHyphen, m_pSecondDigit}) {
    startImage(image, in ? Image::SLIDE_EASE_IN_FROM_PLUS : Image::SLIDE_EASE_OUT_TO_PLUS,
               in ? Image::FADE_IN : Image::FADE_OUT);
  }
}

void StateMissionExtraReady::runHeader() {
  StateMissionReady::runHeader();
  if (m_pHyphen != nullptr) m_pHyphen->motion();
}

void StateMissionExtraReady::drawHeader() {
  for (Image* image : {m_pQuestLabel, m_pFirstDigit, m_pHyphen, m_pSecondDigit}) {
    if (image != nullptr) image->draw();
  }
}

int StateMissionExtraReady::supplyColumn() const { return DataBaseManager::MONSTER_SUPPLY_EXTRA; }

void StateMissionExtraReady::openQuestList() {
  if (PDM::m_iBattleMode == 1 || PDM::m_iBattleMode == 3) {
    StateMissionExtraSelect* quests = new (std::nothrow) StateMissionExtraSelect(0);
    if (quests != nullptr) setNextState(quests->initialize());
    return;
  }
  StateLevelExtraSelect* levels = new (std::nothrow) StateLevelExtraSelect(PDM::m_iBattleLevel);
  if (levels != nullptr) setNextState(levels->initialize());
}
