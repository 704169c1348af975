/*
 * Turns the quest preparation into that of an extra quest by overriding the steps that differ. The
 * base initialize builds the screen and calls back here for the header and the supply columns. The
 * header's four images take their places and cells from headerCell, which works them out from the
 * battle monster.
 */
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
constexpr HeaderPlace kPlaces[StateMissionExtraReady::HEADER_IMAGE_COUNT] = {
    {48, 6, 2}, {98, 6, 50}, {130, 6, 82}, {160, 6, 112}};

}  // namespace

// The other header images are base fields and are deleted by the base destructor.
StateMissionExtraReady::~StateMissionExtraReady() { delete m_pHyphen; }

StateMissionExtraReady* StateMissionExtraReady::initialize() {
  // Set before the base runs, because its initializeTexture loads this path into the first slot.
  m_sBackgroundPath = String("skarnh/Texture/map-bg_00ex");
  StateMissionReady::initialize();
  return this;
}

// Four quests make a level. Monster 13 gives level 13 / 4 + 1 = 4 and quest 13 % 4 + 1 = 2; a
// negative id counts as monster 0, level 1, quest 1.
StateMissionExtraReady::HeaderCell StateMissionExtraReady::headerCell(eHeaderImage image) {
  const int monster = PDM::m_iBattleMonsterID < 0 ? 0 : PDM::m_iBattleMonsterID;
  const int level = monster / 4 + 1;
  const int quest = monster % 4 + 1;
  const HeaderPlace& p = kPlaces[image];
  switch (image) {
    case HEADER_PLATE:
      return {p.x, p.y, p.departX, 112, 376, 48};
    case HEADER_LEVEL_DIGIT:
      // Digits lie five to a row: level 4 is at (240, 416), level 7 at (176, 456). The quest digit
      // is at most 4, so it needs no second row.
      return {p.x, p.y, p.departX, 112 + 32 * (level % 5), 416 + 40 * (level / 5), 32};
    case HEADER_HYPHEN:
      return {p.x, p.y, p.departX, 272, 456, 32};
    default:
      return {p.x, p.y, p.departX, 112 + 32 * (quest % 5), 416, 32};
  }
}

void StateMissionExtraReady::initializeHeader() {
  // Pointers to the fields, so that a new image lands in its member. One that exists is kept when
  // the screen is initialised again.
  Image** images[HEADER_IMAGE_COUNT] = {&m_pQuestLabel, &m_pFirstDigit, &m_pHyphen,
                                        &m_pSecondDigit};
  for (int k = 0; k < HEADER_IMAGE_COUNT; ++k) {
    if (*images[k] != nullptr) continue;
    const HeaderCell c = headerCell(static_cast<eHeaderImage>(k));
    *images[k] = makeSlotImage(SLOT_EXTRA_SHEET, c.x, c.y, c.w, 40, c.sx, c.sy);
  }
}

void StateMissionExtraReady::showHeaderDeparture() {
  Image* images[HEADER_IMAGE_COUNT] = {m_pQuestLabel, m_pFirstDigit, m_pHyphen, m_pSecondDigit};
  for (int k = 0; k < HEADER_IMAGE_COUNT; ++k) {
    if (images[k] == nullptr) continue;
    const HeaderCell c = headerCell(static_cast<eHeaderImage>(k));
    // Only the x changes for the departure; the size is the image's own.
    images[k]->setDrawRect(c.departX, c.y, images[k]->m_iDrawW, images[k]->m_iDrawH);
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

// The first of four neighbouring columns that setQuestSupplies reads.
int StateMissionExtraReady::supplyColumn() const { return DataBaseManager::MONSTER_SUPPLY_EXTRA; }

void StateMissionExtraReady::openQuestList() {
  // Modes 1 and 3 go back to the quest list, the others to the level list at the current level. If
  // the allocation fails no next state is set.
  if (PDM::m_iBattleMode == 1 || PDM::m_iBattleMode == 3) {
    StateMissionExtraSelect* quests = new (std::nothrow) StateMissionExtraSelect(0);
    if (quests != nullptr) setNextState(quests->initialize());
    return;
  }
  StateLevelExtraSelect* levels = new (std::nothrow) StateLevelExtraSelect(PDM::m_iBattleLevel);
  if (levels != nullptr) setNextState(levels->initialize());
}
