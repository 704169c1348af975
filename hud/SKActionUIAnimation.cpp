// The HUD's keyframe animations: the UIAnimation tables, starting an
// animation with its caption and bonus, one step of all of them, drawing a
// layer.
#include <new>

#include "data/GameFiles.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/WholeFile.h"
#include "engine/graphics/GraphicsMC.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"

namespace {

// Cells of a UIAnimation table.
constexpr int kHeaderRow = 9000;  // opens a group; stored as its key 0
constexpr int kEndRow = 9999;
// A show or move value that means "the skill-stock row".
constexpr int kStockValue = 10001;

enum eKeyType : int32_t {
  KEY_SHOW = 0,
  KEY_MOVE = 1,
  KEY_RESIZE = 2,
  KEY_FADE = 3,
  KEY_STOCK_SPAWN = 4,
  KEY_END = 5,
  KEY_ROTATE = 6,
  KEY_BLEND = 7,
  KEY_STOCK_GAIN = 8,
};

// Where the skill-stock icons sit (16 x 16 at x = 156 + 18 i, y = 300).
constexpr int kStockSpacing = 18;
constexpr int kStockTargetX = 156;
constexpr int kStockTargetY = 300;
constexpr int kStockShowX = 164;
constexpr int kStockShowY = 308;

constexpr int kStockGainCue = 53;
constexpr int kStockGainVolume = 130;
constexpr int kHudSheet = 34;

struct AnimationFile {
  const char* name;
  int layer;
};

// clang-format off
const AnimationFile kAnimationFiles[SKActionUI::ANIMATION_UI_COUNT] = {
    {"UIAnimation01", 0},           {"UIAnimation02", 0},
    {"UIAnimation02_mini", 0},      {"UIAnimation03", 0},
    {"UIAnimation04", 0},           {"UIAnimation09", 0},
    {"UIAnimation05", 0},           {"UIAnimation06", 0},
    {"UIAnimation07", 0},           {"UIAnimation08", 0},
    {"UIAnimationWeapon", 0},       {"UIAnimationFlickstockIN", 0},
    {"UIAnimationItemL", 0},        {"UIAnimationItemR", 0},
    {"UIAnimationWeaponBack", 2},   {"UIAnimationItemLBack", 1},
    {"UIAnimationItemRBack", 1},
};
// clang-format on

// What starting an animation counts and shows: the action-bonus counter
// (-1 none) and the evaluation caption (-1 none).
struct StartEffect {
  int bonus;
  int caption;
};

// clang-format off
const StartEffect kStartEffects[SKActionUI::ANIMATION_UI_COUNT] = {
    {5, 0},   {4, 6},   {-1, -1}, {-1, 7},  {6, 5},   {6, 5},
    {2, 4},   {1, 3},   {0, 2},   {-1, 1},  {-1, -1}, {-1, -1},
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
};
// clang-format on

constexpr int kCaptionFrames = 30;

// The truncation toward zero that every key's arithmetic uses.
int trunc(float value) { return static_cast<int>(value); }

// v = a + i((b - a) / d x t) in float; the end value b for a key whose end
// is its start.
int interpolate(int a, int b, int d, int t) {
  if (d == 0) return b;
  return a + trunc(static_cast<float>(b - a) / static_cast<float>(d) * static_cast<float>(t));
}

}  // namespace

// The caption texture row of an animation slot: rows for slots 8, 7, 6, 4
// and 5 (shared), 1, 0, 3 and 9; -1 for a slot without captions.
int SKActionUI::captionRowOf(int slot) {
  switch (slot) {
    case ANIMATION_UI_07:
      return 0;
    case ANIMATION_UI_06:
      return 1;
    case ANIMATION_UI_05:
      return 2;
    case ANIMATION_UI_04:
    case ANIMATION_UI_09:
      return 3;
    case ANIMATION_UI_02:
      return 4;
    case ANIMATION_UI_01:
      return 5;
    case ANIMATION_UI_03:
      return 6;
    case ANIMATION_UI_08:
      return 7;
    default:
      return -1;
  }
}

void SKActionUI::readAnimationTables() {
  for (int slot = 0; slot < ANIMATION_UI_COUNT; ++slot) {
    readAnimationUI(slot, kAnimationFiles[slot].name, kAnimationFiles[slot].layer);
  }
}

void SKActionUI::readAnimationUI(int slot, String fileName, int layer) {
  if (slot < 0 || slot >= ANIMATION_UI_COUNT) return;
  AnimationTable& table = m_animationTable[slot];
  for (auto& group : table.keyType) {
    for (int32_t& type : group) type = -1;
  }
  table.layer = layer;

  String path = String("skarnh/script/player/") + fileName + ".dat";
  int size = 0;
  unsigned char* bytes = readWholeFile(GameFiles::getFileSystem(), path, &size);
  if (bytes == nullptr) return;  // a missing file: the slot shows nothing
  ByteDataControl* data = new (std::nothrow) ByteDataControl(bytes, size);
  delete[] bytes;
  if (data == nullptr) return;

  // Rows outside the format are dropped rather than stored out of range:
  // keys before the first header, a ninth group and its keys, a ninth row of
  // a group.
  int group = -1;
  int key = 0;
  for (int row = 0; row < data->getRowCount(); ++row) {
    const int type = data->getNumber(row, 0);
    if (type == kEndRow) break;
    if (type == kHeaderRow) {
      ++group;
      key = 0;
      if (group >= kAnimationGroupCount) continue;
      table.groupU[group] = data->getNumber(row, 2);
      table.groupV[group] = data->getNumber(row, 3);
      table.groupWidth[group] = data->getNumber(row, 4);
      table.groupHeight[group] = data->getNumber(row, 5);
      table.groupTextureKind[group] = data->getNumber(row, 6);
    } else if (group < 0 || group >= kAnimationGroupCount || key >= kAnimationKeyCount) {
      continue;
    }
    table.keyType[group][key] = type;
    table.keyStart[group][key] = data->getNumber(row, 1);
    table.keyEnd[group][key] = data->getNumber(row, 2);
    for (int value = 0; value < 5; ++value) {
      table.keyValue[group][key][value] = data->getNumber(row, 3 + value);
    }
    ++key;
  }
  delete data;
}

void SKActionUI::showAnimationUI(eAnimationUI slot) {
  if (slot < 0 || slot >= ANIMATION_UI_COUNT) return;
  const int layer = m_animationTable[slot].layer;
  if (layer >= 0 && layer < kAnimationLayerCount) {
    for (AnimationInstance& instance : m_animationInstance[layer]) {
      if (instance.active) continue;
      instance.active = true;
      instance.frame = 0.0f;
      instance.previousFrame = -1.0f;
      instance.speed = 1.0f;
      instance.slot = slot;
      for (bool& visible : instance.visible) visible = false;
      if (slot == ANIMATION_UI_07) {
        Player* hunter = localPlayer();
        if (hunter != nullptr) hunter->m_bCounterChance = 1;
      }
      break;
    }
  }
  // The bonus and the caption count whether or not a free instance was found.
  const StartEffect& effect = kStartEffects[slot];
  if (effect.bonus >= 0) ++m_iActionBonusCount[effect.bonus];
  if (effect.caption >= 0) showEvaluation(static_cast<eEvaluation>(effect.caption), kCaptionFrames);
}

void SKActionUI::exeAnimationUI() {
  int stockSprites = 0;  // n: show keys placed on the stock row in this call
  int spawned = 0;       // m: stock animations spawned in this call
  for (int layer = 0; layer < kAnimationLayerCount; ++layer) {
    for (int i = 0; i < kAnimationInstanceCount; ++i) {
      AnimationInstance* instance = &m_animationInstance[layer][i];
      if (!instance->active) continue;
      const int slot = instance->slot;
      if (slot < 0 || slot >= ANIMATION_UI_COUNT) continue;
      const AnimationTable& table = m_animationTable[slot];
      bool stockInstance = false;
      for (int group = 0; group < kAnimationGroupCount; ++group) {
        bool found = false;
        // Keys are stored from 0 on without gaps: the first empty one ends them.
        for (int key = 0; key < kAnimationKeyCount && table.keyType[group][key] != -1; ++key) {
          runAnimationKey(instance, table, group, key, stockSprites, &spawned, &found,
                          &stockInstance);
        }
        if (!found) instance->visible[group] = false;
      }
      instance->previousFrame = instance->frame;
      instance->frame += instance->speed;
      if (stockInstance) ++stockSprites;
    }
  }
}

void SKActionUI::runAnimationKey(AnimationInstance* instance, const AnimationTable& table,
                                 int group, int key, int stockSprites, int* spawned, bool* found,
                                 bool* stockInstance) {
  const int type = table.keyType[group][key];
  const float f = instance->frame;
  const int s = table.keyStart[group][key];
  const int e = table.keyEnd[group][key];
  const int* value = table.keyValue[group][key];
  const int d = e - s;
  const int t = trunc(f - static_cast<float>(s));
  const bool covered = static_cast<float>(s) <= f && f <= static_cast<float>(e);
  // A key that acts once: the step on which the frame reaches its start.
  const bool reached = trunc(f) == s && trunc(instance->previousFrame) != s;
  // The hunter's stock is read only by the keys that use it, when they act
  // (a gain earlier in the step counts for the keys after it).
  Player* hunter = localPlayer();
  auto skillPoints = [hunter] { return hunter != nullptr ? hunter->getSkillPoint() : 0; };
  auto stockMax = [hunter] { return hunter != nullptr ? hunter->getSkillPointStart() : 0; };

  switch (type) {
    case KEY_SHOW:
      if (!covered) break;
      if (!instance->visible[group]) {
        instance->u[group] = table.groupU[group];
        instance->v[group] = table.groupV[group];
        instance->sourceWidth[group] = table.groupWidth[group];
        instance->sourceHeight[group] = table.groupHeight[group];
        instance->textureKind[group] = table.groupTextureKind[group];
        if (value[0] == kStockValue) {
          instance->x[group] = (skillPoints() + stockSprites) * kStockSpacing + kStockShowX;
          instance->y[group] = kStockShowY;
          *stockInstance = true;
        } else {
          instance->x[group] = value[0];
          instance->y[group] = value[1];
        }
        instance->width[group] = value[2];
        instance->height[group] = value[3];
        instance->alpha[group] = value[4];
        instance->rotation[group] = 0;
        instance->blendKind[group] = 0;
      }
      instance->visible[group] = true;
      *found = true;
      break;
    case KEY_MOVE: {
      if (!covered) break;
      int targetX = value[2];
      int targetY = value[3];
      if (value[2] == kStockValue) {
        if (reached) {
          const int points = skillPoints();
          const int stock = points < stockMax() ? points + 1 : points;
          instance->stockTargetX[group] = stock * kStockSpacing + kStockTargetX;
          instance->stockTargetY[group] = kStockTargetY;
        }
        targetX = instance->stockTargetX[group];
        targetY = instance->stockTargetY[group];
      }
      instance->x[group] = interpolate(value[0], targetX, d, t);
      instance->y[group] = interpolate(value[1], targetY, d, t);
      break;
    }
    case KEY_RESIZE:
      if (!covered) break;
      instance->width[group] = interpolate(value[0], value[2], d, t);
      instance->height[group] = interpolate(value[1], value[3], d, t);
      break;
    case KEY_FADE:
      if (covered) instance->alpha[group] = interpolate(value[0], value[1], d, t);
      break;
    case KEY_STOCK_SPAWN:
      if (reached && skillPoints() + *spawned < stockMax()) {
        showAnimationUI(ANIMATION_UI_FLICK_STOCK_IN);
        ++*spawned;
      }
      break;
    case KEY_END:
      // The rest of this step still runs; the instance is not drawn again.
      if (f >= static_cast<float>(s) && trunc(instance->previousFrame) != trunc(f)) {
        instance->active = false;
      }
      break;
    case KEY_ROTATE:
      if (covered) instance->rotation[group] = interpolate(value[0], value[1], d, t);
      break;
    case KEY_BLEND:
      if (covered) instance->blendKind[group] = value[0];
      break;
    case KEY_STOCK_GAIN:
      if (reached && hunter != nullptr && skillPoints() < stockMax()) {
        hunter->setSkillPoint(skillPoints() + 1);
        playSound(kStockGainCue, kStockGainVolume);
      }
      break;
    default:  // the header (9000) and empty keys (-1)
      break;
  }
}

void SKActionUI::drawAnimationUI(int layer) {
  if (m_bErase || m_graphics == nullptr || layer < 0 || layer >= kAnimationLayerCount) return;
  for (const AnimationInstance& instance : m_animationInstance[layer]) {
    if (!instance.active) continue;
    const int row = captionRowOf(instance.slot);
    for (int g = 0; g < kAnimationGroupCount; ++g) {
      if (!instance.visible[g]) continue;
      if (instance.blendKind[g] == 0) {
        m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
      } else if (instance.blendKind[g] == 1) {
        m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
      }
      m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(instance.alpha[g]));
      int slot;
      int u = instance.u[g];
      int v = instance.v[g];
      int sw = instance.sourceWidth[g];
      int sh = instance.sourceHeight[g];
      if (instance.textureKind[g] == 0) {
        // A caption texture is drawn whole from its corner.
        slot = row < 0 ? 0 : (g < 4 ? m_iCaptionTexture[row][g] : -1);
        u = 0;
        v = 0;
        sw /= 2;
        sh /= 2;
      } else if (instance.textureKind[g] == 1) {
        m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
        slot = kHudSheet;
      } else {
        slot = instance.textureKind[g];
      }
      const int w = instance.width[g];
      const int h = instance.height[g];
      m_graphics->drawImage(instance.x[g] - w / 2, instance.y[g] - h / 2, w, h,
                            static_cast<float>(instance.rotation[g]), slot, u, v, sw, sh,
                            MCAppearance::eTextureFilterLinear);
    }
  }
}
