// The monster's sound and effect lists: the script's sound and effect slots
// and the cues, figures, action tables and textures they name.
#include "data/GameFiles.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/IFileSystem.h"
#include "engine/graphics/ActionTable.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/sound/SKSoundManager.h"
#include "engine/sound/eSoundIndex.h"
#include "monsters/Monster.h"

namespace {

// The list cues go from 54 up to the last of the 150 cues the hunt makes.
constexpr int kCueCount = 150;
constexpr int kListedSounds = kCueCount - eSoundIndexFirstMonster;  // 96 rows

// Where the list's files live and the graphics slots they fill from.
const char kEffectFolder[] = "skarnh/ef/";
// The slots filled from the lists count on from these bases, with one running counter for each
// kind. The searches for action tables and textures in setEffectList also look through the slots
// below them.
constexpr int kFirstListFigure = 94;
constexpr int kFirstListActionTable = 74;
constexpr int kFirstListTexture = 81;

// Blend codes 0 to 4 of the effect list.
constexpr int kListBlend[] = {Script::kBlendUnset, MCFigure::eBlendModeNone,
                              MCFigure::eBlendModeAlpha, MCFigure::eBlendModeAdd,
                              MCFigure::eBlendModeMultiply};

// Columns of an effect list.
enum EffectColumn {
  kEffectId = 0,
  kEffectFigure = 1,
  kEffectAction = 2,
  kEffectTexture = 3,
  kEffectScript = 4,
  kEffectBlend = 5,
  kEffectSpeed = 6,
  kEffectScale = 7,
  kEffectFilter = 8,
};

}  // namespace

// Loads the global and monster tables, then lays three tables end to end in the sound slots, with
// k carrying the next free slot from one to the next. The kind's table is not loaded here, so it
// has to be set beforehand; if it is null it adds no rows.
void Monster::initializeSoundList() {
  setDataTable(kGlobalSoundTable, GameFiles::readTable(String("skarnh/sound_list/sound_info.dat")));
  setDataTable(kMonsterSoundTable,
               GameFiles::readTable(String("skarnh/sound_list/sound_info_monster.dat")));
  int k = 0;
  k = registerSounds(getDataTable(kGlobalSoundTable), k);
  k = registerSounds(getDataTable(kMonsterSoundTable), k);
  registerSounds(getDataTable(kKindSoundTable), k);
}

// Returns the slot after the last one filled, so the next table can start there; a null list
// returns first unchanged. Starting at slot 10, a table of three rows fills slots 10 to 12, takes
// cues 64 to 66 and returns 13.
int Monster::registerSounds(ByteDataControl* list, int first) {
  if (list == nullptr) return first;
  int k = first;
  // Slot 95 maps to cue 149, the last one, so rows past it are dropped.
  for (int row = 0; row < list->getRowCount() && k < kListedSounds; ++row, ++k) {
    SoundSlot* slot = getSoundSlot(k);
    if (slot == nullptr) break;
    const int cue = eSoundIndexFirstMonster + k;
    slot->id = list->getNumber(row, 0);
    slot->cue = cue;
    // Without a sound manager the slot still gets its id and cue, but no sound is read.
    if (m_soundManager != nullptr) m_soundManager->readSoundAif(cue, list->getString(row, 1));
  }
  return k;
}

// The counters restart here and not in setEffectList, so the kind's list continues after the
// global one instead of overwriting its slots.
void Monster::initializeEffectList() {
  m_iEffectFigures = 0;
  m_iEffectActionTables = 0;
  m_iEffectTextures = 0;
  m_iEffectEntries = 0;
  setDataTable(kGlobalEffectTable,
               GameFiles::readTable(String("skarnh/effect_list/effect_info.dat")));
  setEffectList(getDataTable(kGlobalEffectTable));
  setEffectList(getDataTable(kKindEffectTable));
}

void Monster::setEffectList(ByteDataControl* list) {
  GraphicsMC* graphics = getGraphics();
  if (list == nullptr || graphics == nullptr) return;
  IFileSystem* files = GameFiles::getFileSystem();
  const String folder(kEffectFolder);
  for (int row = 0; row < list->getRowCount(); ++row) {
    EffectSlot* slot = getEffectSlot(m_iEffectEntries);
    if (slot == nullptr) return;  // the 200 slots are full
    slot->id = list->getNumber(row, kEffectId);

    // Figures are not shared: counting rows from 0 across both lists, row n takes figure slot 94 +
    // n, even when a file name repeats.
    const int figureSlot = kFirstListFigure + m_iEffectFigures;
    graphics->readFigure(figureSlot, folder + list->getString(row, kEffectFigure), files);
    ++m_iEffectFigures;
    slot->figure = figureSlot;
    if (list->getNumber(row, kEffectFilter) == 1) {
      MCFigure* model = graphics->getFigure(figureSlot);
      for (int i = 0; model != nullptr && i < model->getAppearanceCount(); ++i) {
        MCAppearance* appearance = model->getAppearance(i);
        if (appearance != nullptr) {
          appearance->setTextureFilter(0, MCAppearance::eTextureFilterLinear);
        }
      }
    }

    const String action = list->getString(row, kEffectAction);
    if (action == String("NULL")) {
      slot->actionTable = -1;
    } else {
      const String name = folder + action;
      // The search runs from slot 0 to the last slot the lists have filled, so a table loaded
      // earlier is reused. With nothing loaded yet last is 73; after two loads it is 75.
      const int last = kFirstListActionTable - 1 + m_iEffectActionTables;
      int found = -1;
      for (int s = 0; s <= last && found < 0; ++s) {
        ActionTable* table = graphics->getActionTable(s);
        if (table != nullptr && table->equals(name, files)) found = s;
      }
      if (found < 0) {
        found = kFirstListActionTable + m_iEffectActionTables;
        graphics->readAction(found, name, files);
        // Advances on a load only, so reused tables leave no gaps in the slots.
        ++m_iEffectActionTables;
      }
      slot->actionTable = found;
    }

    const String texture = list->getString(row, kEffectTexture);
    // The comparison needs the name with its ending, while readTexture below is given the name
    // without it.
    const String textureFile = folder + texture + String(".mct");
    const int lastTexture = kFirstListTexture - 1 + m_iEffectTextures;
    int foundTexture = -1;
    for (int s = 0; s <= lastTexture && foundTexture < 0; ++s) {
      MCTextureTable* table = graphics->getTexture(s);
      if (table != nullptr && table->equals(textureFile, files)) foundTexture = s;
    }
    if (foundTexture < 0) {
      foundTexture = kFirstListTexture + m_iEffectTextures;
      graphics->readTexture(foundTexture, folder + texture, files);
      ++m_iEffectTextures;
    }
    slot->texture = foundTexture;

    slot->scriptFile = list->getString(row, kEffectScript) + String(".dat");
    const int blend = list->getNumber(row, kEffectBlend);
    // A code outside 0 to 4 leaves the slot's blend mode as it was; code 3 gives additive
    // blending.
    if (blend >= 0 && blend < static_cast<int>(sizeof(kListBlend) / sizeof(kListBlend[0]))) {
      slot->blendMode = kListBlend[blend];
    }
    slot->speed = list->getNumber(row, kEffectSpeed);
    // The list holds percent: 150 becomes 1.5.
    slot->baseScale = static_cast<float>(list->getNumber(row, kEffectScale)) / 100.0f;
    ++m_iEffectEntries;
  }
}
