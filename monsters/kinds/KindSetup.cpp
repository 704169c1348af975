// A kind's set-up from its catalogue row: its light, its model, motions and
// textures, its status and behaviour tables, frame script and camera table,
// the base's set-up and the kind's settings; and its two lists.
#include <cstdio>

#include "data/DataBaseManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/String.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCFigure.h"
#include "monsters/Monster.h"
#include "monsters/kinds/KindCatalogue.h"

namespace monster_kinds {

namespace {

// Graphics slots of the kind's own model, motions and textures.
constexpr int kFigureSlot = 4;
constexpr int kActionSlot = 1;
constexpr int kTextureSlot = 4;
constexpr int kSecondTextureSlot = 5;

// The ambient light of the volcano kinds.
constexpr uint32_t kWarmAmbient = 0xff6c00u;

// The shared hit-effect figures the shell kinds tint, and their tint.
constexpr int kTintedFigures[] = {62, 63, 30, 33, 34};

// The rock kinds' weak part, the codes a weak strike softens, the softening
// and the bounce margin.
constexpr int kRockWeakPart = 8;
constexpr int kRockWeakList[] = {1, 8};
constexpr float kRockWeakMultiplier = 2.0f;
constexpr int kRockBounceMargin = 8;

// A resource name: the pattern with the three-digit number in each %03d.
String resourceName(const char* pattern, int number, const char* suffix = "") {
  char name[96];
  std::snprintf(name, sizeof name, pattern, number, number, suffix);
  return String(name);
}

// A 0xRRGGBB colour as Light::setColorRGBX takes it (red in the top byte).
int lightColour(uint32_t rgb) { return static_cast<int>(rgb << 8); }

void setLight(Monster* monster, const KindLight& light) {
  monster->m_fLight0Intensity = light.ambient;
  monster->m_fLight1Intensity = light.directional;
  if (monster->m_light1 != nullptr) {
    monster->m_light1->setColorRGBX(lightColour(light.colour));
    if (monster->m_light1->m_direction != nullptr) {
      *monster->m_light1->m_direction = Vector3D{{light.x, light.y, light.z}};
    }
  }
  if (light.warmAmbient && monster->m_light0 != nullptr) {
    monster->m_light0->setColorRGBX(lightColour(kWarmAmbient));
  }
}

void loadModel(Monster* monster, const KindEntry& kind) {
  GraphicsMC* graphics = monster->getGraphics();
  IFileSystem* files = GameFiles::getFileSystem();
  if (graphics != nullptr) {
    graphics->readFigure(kFigureSlot, resourceName("skarnh/em/em_%03d/f_em_%03d", kind.model),
                         files);
    graphics->readAction(kActionSlot, resourceName("skarnh/em/em_%03d/m_em_%03d", kind.model),
                         files);
    graphics->readTexture(
        kTextureSlot,
        resourceName("skarnh/em/em_%03d/t_em_%03d%s", kind.folder, kind.textureSuffix), files);
    if (kind.secondTexture != nullptr) {
      graphics->readTexture(
          kSecondTextureSlot,
          resourceName("skarnh/em/em_%03d/t_em_%03d%s", kind.folder, kind.secondTexture), files);
    }
  }
  monster->setFigure(kFigureSlot);
  monster->setActionTableNumber(kActionSlot);
  monster->addTexture(kTextureSlot);
  if (kind.secondTexture != nullptr) monster->addTexture(kSecondTextureSlot);
}

// A table file into one of the monster's data tables; without the file the
// table held so far stays.
void readList(Monster* monster, int table, const String& name) {
  ByteDataControl* list = GameFiles::readTable(name);
  if (list != nullptr) monster->setDataTable(table, list);
}

// The behaviour table the mode asks for. True when it is the tutorial's.
bool readBehaviour(Monster* monster, const KindEntry& kind) {
  const bool tutorial =
      PlayerDataManager::m_bTutorialFlag || !PlayerDataManager::m_bFinishFirstTutorial;
  const char* variant = "";
  bool tookTutorial = false;
  if (kind.behaviour == BEHAVIOUR_TUTORIAL && tutorial) {
    variant = "c";
    tookTutorial = true;
  } else if (kind.behaviour != BEHAVIOUR_PLAIN && PlayerDataManager::m_bExtraMode) {
    variant = "g";
  }
  readList(monster, Monster::kBehaviourTable,
           resourceName("skarnh/script/em_%03d/act_em_%03d%s.dat", kind.folder, variant));
  return tookTutorial;
}

void applySettings(Monster* monster, const KindSettings& s) {
  monster->m_iWeakReaction = s.weakReaction;
  monster->m_iSpecialAnimation = s.specialAnimation;
  monster->m_iKnockBackEffect = s.knockBackEffect;
  for (int i = 0; i < 2; ++i) {
    if (s.tailBones[i] < 0) continue;
    monster->m_bTail = 1;
    monster->m_iTailBones[i] = s.tailBones[i];
  }
  monster->setGroundHeight(s.groundHeight);
  if (s.rock) {
    monster->m_iWeakPartCode = kRockWeakPart;
    for (int i = 0; i < 2; ++i) monster->m_iWeakList[i] = kRockWeakList[i];
    monster->m_fWeakMultiplier = kRockWeakMultiplier;
    monster->m_iBounceMargin = kRockBounceMargin;
  }
  GraphicsMC* graphics = monster->getGraphics();
  if (s.hitColour && graphics != nullptr) {
    // An empty slot is left alone, as the base's own tint leaves it.
    for (int slot : kTintedFigures) {
      MCFigure* figure = graphics->getFigure(slot);
      if (figure != nullptr) figure->setMaterialColor(40, 40, 128);
    }
  }
  if (s.burrowedCleared) monster->m_bBurrowed = 0;
}

}  // namespace

bool initializeKind(Monster* monster, int battleId) {
  const KindEntry& kind = kindEntry(battleId);
  setLight(monster, kind.light);
  loadModel(monster, kind);
  DataBaseManager::openMonsterSTDB(kind.statusId);
  const bool tookTutorial = readBehaviour(monster, kind);
  monster->getResourceData(resourceName("skarnh/script/em_%03d/scr_em_%03d.dat", kind.folder));
  monster->setCameraData(resourceName("skarnh/script/em_%03d/cam_em_%03d.dat", kind.folder));
  monster->Monster::initialize();
  applySettings(monster, kind.settings);
  return tookTutorial;
}

void initializeKindEffectList(Monster* monster, int battleId) {
  const KindEntry& kind = kindEntry(battleId);
  readList(monster, Monster::kKindEffectTable,
           resourceName("skarnh/script/em_%03d/effect_info_em_%03d.dat", kind.folder));
  monster->Monster::initializeEffectList();
}

void initializeKindSoundList(Monster* monster, int battleId) {
  const KindEntry& kind = kindEntry(battleId);
  readList(monster, Monster::kKindSoundTable,
           resourceName("skarnh/script/em_%03d/sound_info_em_%03d.dat", kind.sounds));
  monster->Monster::initializeSoundList();
}

}  // namespace monster_kinds
