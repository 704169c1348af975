#pragma once

// A hunt as far as the HUD needs one, without a test framework, for the
// HUD's tests, its benchmark and its gallery: the hunt's drawing context
// with the HUD's sheets in their texture slots, four hunters, an arena, an
// effect pool and the replay camera (the real ones, not set up further than
// the HUD needs: the tests write the hunters' fields directly, as a hunt's
// frame would leave them), the real monster with its hits recorded
// (tests/hunt/RecordingMonster.h), a seeded Random, the hunt's Fade and
// cameras, the 12 item records, and the HUD wired in the order of the
// hunt's load. The engine (the host entry, the state manager) is its user's
// to start.
//
// The fixture files (writeFixtures) are one-colour sheets of 1024 x 1024
// texels (a source unit is 1/512 of a sheet), the line figure, and tables
// written scrambled from readable descriptions by the fixture tool. A frame
// is read back from the stand-in's record as one line per 2D draw in the
// layout's units ("rect 0,240 80x80 slot 34 src 0,0 80x80 rgba
// 255,255,255,255 blend 1 filter 0"), so a frame compares as a list.

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/app/ApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/host/SKIF.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/RecordingMonster.h"
#include "tests/hunt/RecordingSound.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmWriter.h"
#include "tools/fixtures/MctWriter.h"
#include "tools/fixtures/ResourceScramble.h"

namespace hudtest {

// The texture slots the hunt fills for the HUD, and the fixture files the
// test writes for them.
struct SheetSlot {
  int slot;
  const char* file;
};
inline const std::vector<SheetSlot>& sheetSlots() {
  static const std::vector<SheetSlot> slots = {
      {34, "hudtest/hud-sheet"},   {35, "hudtest/result"},     {36, "hudtest/result-bg"},
      {37, "hudtest/bottom-line"}, {39, "hudtest/result-ex"},  {41, "hudtest/minimap"},
      {43, "hudtest/stamps"},      {44, "hudtest/help-panel"},
  };
  return slots;
}

// The caption and message textures the HUD loads by name.
inline const std::vector<std::string>& captionFiles() {
  static const std::vector<std::string> files = {
      "UI-16_1",  "UI-16_1m", "UI-16_1w", "UI-16_2",  "UI-16_2m",          "UI-16_2w", "UI-16_3",
      "UI-16_3m", "UI-16_3w", "UI-16_4",  "UI-16_4w", "UI-16_5",           "UI-16_5w", "UI-16_6",
      "UI-16_6w", "UI-16_7",  "UI-16_7w", "UI-16_8",  "UI-16_dangerchance"};
  return files;
}

// One UIAnimation file name per slot, as the HUD reads them.
inline const char* const* animationFiles() {
  static const char* const files[SKActionUI::ANIMATION_UI_COUNT] = {
      "UIAnimation01",       "UIAnimation02",    "UIAnimation02_mini",    "UIAnimation03",
      "UIAnimation04",       "UIAnimation09",    "UIAnimation05",         "UIAnimation06",
      "UIAnimation07",       "UIAnimation08",    "UIAnimationWeapon",     "UIAnimationFlickstockIN",
      "UIAnimationItemL",    "UIAnimationItemR", "UIAnimationWeaponBack", "UIAnimationItemLBack",
      "UIAnimationItemRBack"};
  return files;
}

// The line of one 2D draw as drawn() writes it.
inline std::string rect(int x, int y, int w, int h, int slot, int u, int v, int sw, int sh,
                        unsigned r, unsigned g, unsigned b, unsigned a, int blend, int filter,
                        float rotation = 0.0f) {
  std::ostringstream line;
  line << "rect " << x << "," << y << " " << w << "x" << h << " slot " << slot << " src " << u
       << "," << v << " " << sw << "x" << sh << " rgba " << r << "," << g << "," << b << "," << a
       << " blend " << blend << " filter " << filter;
  if (rotation != 0.0f) line << " rot " << rotation;
  return line.str();
}
// A draw from the HUD sheet, white at alpha a, normal blending, filter 0.
inline std::string sheet34(int x, int y, int w, int h, int u, int v, int sw, int sh,
                           unsigned a = 255, unsigned r = 255, unsigned g = 255, unsigned b = 255,
                           int blend = 1) {
  return rect(x, y, w, h, 34, u, v, sw, sh, r, g, b, a, blend, 0);
}

// The fields of a real hunter that the HUD shows, under short names, for
// the tests to write as a hunt's frame would leave them.
struct HunterFields {
  explicit HunterFields(Player* p)
      : hp(p->m_iHp),
        addHpPoint(p->m_iAddHpPoint),
        skillPoint(p->m_iSkillPoint),
        skillPointStart(p->m_iSkillPointStart),
        skillGauge(p->m_iGauge),
        skillGaugeMax(p->m_iGaugeMax),
        gaugeMax(p->m_bGaugeFull),
        gaugeEnd(p->m_bGaugeEnding),
        poison(p->m_bPoison),
        kairiki(p->m_bKairiki),
        nintai(p->m_bNintai),
        haveItem(p->m_bHaveItem),
        hitCount(p->m_iHitCount),
        visible(p->m_bVisible),
        state(p->m_eState),
        weaponType(p->m_eWeaponType) {}
  int32_t& hp;
  int32_t& addHpPoint;
  int32_t& skillPoint;
  int32_t& skillPointStart;  // 6 from the constructor
  int32_t& skillGauge;
  int32_t& skillGaugeMax;  // 1000 from the constructor
  uint8_t& gaugeMax;
  uint8_t& gaugeEnd;
  uint8_t& poison;
  uint8_t& kairiki;
  uint8_t& nintai;
  uint8_t& haveItem;
  int32_t& hitCount;
  uint8_t& visible;
  ePlayerState& state;
  eWeaponType& weaponType;
};

class HudScene {
 public:
  HudScene() = default;
  ~HudScene() { closeHunt(); }
  HudScene(const HudScene&) = delete;
  HudScene& operator=(const HudScene&) = delete;

  // ---- Resources, in a folder that ends in a separator ----

  static bool writeResource(const std::string& folder, const std::string& name,
                            std::vector<uint8_t> bytes) {
    scrambleResource(bytes);
    const std::string path = folder + name;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) testsupport::makeFolders(path.substr(0, slash));
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
  }

  // A UIAnimation table from the fixture tool's description (scrambled).
  static bool writeAnimation(const std::string& folder, int slot, const std::string& description) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!buildDatTable(description, &bytes, &error)) return false;
    return writeResource(folder,
                         std::string("skarnh/script/player/") + animationFiles()[slot] + ".dat",
                         std::move(bytes));
  }

  static MctTexture sheet(uint32_t color) {
    MctTexture t;
    t.pixelFormat = 2;
    t.width = t.height = 1024;
    t.storedWidth = t.storedHeight = 2;
    t.pixels.assign(4, color);
    return t;
  }

  // The sheets, caption textures and line figure of the record tests.
  static bool writeFixtures(const std::string& folder) {
    bool ok = true;
    for (const SheetSlot& s : sheetSlots()) {
      ok &= writeResource(folder, std::string(s.file) + ".mct", writeMct(sheet(0xFFFFFFFFu)));
    }
    for (const std::string& name : captionFiles()) {
      ok &= writeResource(folder, "skarnh/Texture/" + name + ".mct", writeMct(sheet(0xFF00FFFFu)));
    }
    return ok && writeLineFigure(folder);
  }

  // The line figure: one quad, one action of 3 frames, its texture.
  static bool writeLineFigure(const std::string& folder) {
    McmModel model;
    model.name = "line";
    model.bones.push_back(McmBone{0, -1, McmPose{}});
    McmPart part;
    part.userId = 0;
    part.textureIndex = 0;
    model.vertices.push_back(McmVertex{McmVec3{-1, -1, 0}, 0, 1, -1});
    model.vertices.push_back(McmVertex{McmVec3{1, -1, 0}, 1, 1, -1});
    model.vertices.push_back(McmVertex{McmVec3{1, 1, 0}, 1, 0, -1});
    model.vertices.push_back(McmVertex{McmVec3{-1, 1, 0}, 0, 0, -1});
    part.indices = {0, 1, 2, 0, 2, 3};
    model.parts.push_back(part);
    McaAction action;
    action.maxFrame = 3.0f;
    return writeResource(folder, "skarnh/test_line/ef_999.mcm", writeMcm(model)) &&
           writeResource(folder, "skarnh/test_line/ef_999_0_00.mca", writeMca(action)) &&
           writeResource(folder, "skarnh/test_line/ef_01_line.mct", writeMct(sheet(0xFFFFFFFFu)));
  }

  // Long animations with every kind of key in a slot of each layer (0, 14
  // and 15), with a caption group, for the busy frame.
  static bool writeBusyAnimations(const std::string& folder) {
    const char* const table =
        "columns s2 s2 s2 s2 s2 s2 s2 s2\n"
        "9000 0 10 20 30 40 34 0\n"
        "0 0 200 100 50 20 30 200\n"
        "1 0 100 100 50 300 200 0\n"
        "2 0 100 20 30 60 40 0\n"
        "3 100 200 200 50 0 0 0\n"
        "6 0 200 0 180 0 0 0\n"
        "7 50 200 1 0 0 0 0\n"
        "9000 0 0 0 80 60 0 0\n"
        "0 0 200 240 160 40 30 255\n"
        "9999 0 0 0 0 0 0 0\n";
    bool ok = true;
    for (int slot : {0, 14, 15}) ok &= writeAnimation(folder, slot, table);
    return ok;
  }

  // ---- The hunt ----

  // The hunt's context with the sheets read into their slots (false when one
  // is missing), then the hunt's objects and the HUD wired as the hunt's
  // load wires it. The local hunter (0) holds items 0 (3), 2 (12) and 4
  // (1); it shows items 0 and 2 on its buttons, as its initialize would
  // write. Needs a running application manager.
  bool openHunt(const std::vector<SheetSlot>& sheets = sheetSlots()) {
    graphics = new GraphicsMC();
    graphics->initFigures(128);
    graphics->initActionTables(128);
    graphics->initTextures(128);
    IFileSystem* files = ApplicationManager::instance->getLocalize()->getFileSystem();
    bool ok = true;
    for (const SheetSlot& s : sheets) ok &= graphics->readTexture(s.slot, s.file, files) == 0;
    makeHunt();
    return ok;
  }

  void closeHunt() {
    hud.reset();
    for (auto& p : players) p.reset();
    monster.reset();
    field.reset();
    effects.reset();
    camera.reset();
    replayCamera.reset();
    for (auto& item : items) item.reset();
    delete graphics;
    graphics = nullptr;
  }

  void makeHunt() {
    // The icons at the hunt's places: the potion's for slot 1 and most, then
    // the antidote, the trap, the bomb, the flash and the knife.
    const int icons[12] = {0, 0, 0, 0, 56, 0, 0, 0, 112, 168, 224, 280};
    for (int k = 0; k < 12; ++k) items[k] = std::make_unique<ItemData>("item", icons[k]);
    items[0]->m_iCount = 3;
    items[2]->m_iCount = 12;
    items[4]->m_iCount = 1;
    const eWeaponType kinds[4] = {WEAPON_TYPE_SWORD, WEAPON_TYPE_HAMMER, WEAPON_TYPE_BOW,
                                  WEAPON_TYPE_LANCE};
    for (int i = 0; i < 4; ++i) players[i] = std::make_unique<Player>(kinds[i]);
    monster = std::make_unique<RecordingMonster>();
    field = std::make_unique<Field>();
    effects = std::make_unique<EffectManager>();
    effects->setGraphics(graphics);
    effects->initialize();
    camera = std::make_unique<SKCamera>();
    replayCamera = std::make_unique<ReplayCamera>();
    hud = std::make_unique<SKActionUI>();
    sound.setManager(&soundService);

    hud->m_iHaveItemCount = 3;  // the hunter's initialize comes before the HUD's
    hud->m_iItemButton[0] = 0;
    hud->m_iItemButton[1] = 2;
    for (int k = 0; k < 12; ++k) hud->setItemData(items[k].get(), k);
    hud->setGraphics(graphics);
    hud->initialize();
    hud->setWeaponType(WEAPON_TYPE_SWORD);
    hud->setEffectManager(effects.get());
    hud->setFade(&fade);
    hud->setRandom(&random);
    hud->m_soundManager = &sound;
    for (int i = 0; i < 4; ++i) hud->setPlayer(players[i].get(), i);
    hud->setField(field.get());
    hud->setMonster(monster.get());
    hud->setPlayerNumber(0);
    hud->setPlayerName("Aki", "Ben", "Cai", "Dee");
    hud->m_camera = camera.get();
    hud->m_replayCamera = replayCamera.get();

    HunterFields me = hunter();
    me.visible = true;
    me.hp = 150;
    players[0]->m_iMaxHp = 150;
    me.skillPoint = 0;
    me.skillPointStart = 6;
    me.haveItem = true;
    players[0]->m_iContinues = 2;
    players[0]->m_iContinuesAtStart = 2;
    monster->m_bSlot30Flag = 1;
    monster->m_iDivisionCount = 3;
    monster->m_iDivisionsLeft = 3;
    monster->m_iDivisionSize = 500;
    field->m_fSize = Field::kSize;  // as its initialize leaves it
  }

  // Everything at once, in a co-op hunt: the busy animations (if written)
  // with a caption, the message, a stamp, lines, a flash bomb, both gauge
  // shakes, HUD and sprite effects, trap pings, the help panel, the result
  // screen, the HUD fade, a combo with its flash, the attack flash, low
  // health and poison, a full skill gauge with stock, the clock blinking
  // under 30 seconds, two teammates and the minimap.
  void makeBusy() {
    hud->m_bCoop = true;
    setClock(0, 25, 10);
    for (int i = 1; i < 3; ++i) {
      player(i).visible = true;
      player(i).hp = 40;
      players[i]->m_iMaxHp = 100;
    }
    hunter().hp = 30;
    hunter().poison = true;
    hunter().gaugeMax = true;
    hunter().skillPoint = 3;
    hunter().hitCount = 42;
    hunter().addHpPoint = -20;
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_01);
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_WEAPON_BACK);
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_ITEM_L_BACK);
    hud->showMessage(SKActionUI::MESSAGE_CHANCE, 100);
    hud->showStamp(SKActionUI::STAMP_LARGE, 100);
    hud->showLine(100, 4);
    hud->changeLineColor(100, 255, 255, 255);
    Vector3D where = {1.0f, 0.0f, 1.0f};
    hud->flash(&where, true);
    hud->shakeGauge(12);
    hud->createEffect(SKActionUI::UI_EFFECT_DIVISION_BURST, 190, 12);
    hud->createEffect(SKActionUI::UI_EFFECT_STOCK_SPENT, 218, 308);
    hud->createEffect(100, 100, 20, 20, 0, 0, 10, 10, 200, 3, 50);
    for (int i = 0; i < 4; ++i) hud->showTrapIcon(i, 10.0f * i, -10.0f * i);
    hud->setHelpText("one", "two", "three");
    hud->m_bHelpPanel = true;
    hud->setScore(100, 200, 300, 400);
    hud->setGrade(0, 1, 2, 3, 4);
    hud->showResult();
    hud->startFade(Fade::eModeRising, 0, 0, 0, 2);
    hud->m_iComboFlashLevel = 255;
    hud->m_iComboFlashStep = 5;
    hud->attackFlash(255, 255, 255);
  }

  // The sound effects the HUD played since the last look ("sound se 34 0":
  // cue 34 at volume 0).
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const RecordingSound::Cue& cue : soundService.cues) {
      out.push_back("sound se " + std::to_string(cue.slot) + " " + std::to_string(cue.value));
    }
    soundService.cues.clear();
    return out;
  }

  HunterFields hunter() { return HunterFields(players[0].get()); }
  HunterFields player(int i) { return HunterFields(players[i].get()); }
  // The pool's visible effects, by slot.
  std::vector<Effect*> liveEffects() {
    std::vector<Effect*> live;
    for (int i = 0; i < EffectManager::kEffectCount; ++i) {
      if (effects->getEffect(i)->isVisible()) live.push_back(effects->getEffect(i));
    }
    return live;
  }

  // The clock as the hunt writes it before the HUD's frame.
  void setClock(int minutes, int seconds, int hundredths) {
    hud->m_iMinute = minutes;
    hud->m_iSecond = seconds;
    hud->m_iHundredth = hundredths;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) hud->motion();
  }

  // ---- Reading a frame back ----

  // One drawn frame of the HUD (draw, then what the hunt draws after it).
  std::vector<std::string> drawFrame(bool result = false, bool fadeToo = false) {
    mceTest_resetRecord();
    SKIF::resetString2DView();
    graphics->drawBegin();
    mceTest_resetRecord();
    hud->draw(false);
    if (result) hud->drawResult();
    if (fadeToo) hud->drawFade();
    graphics->drawEnd();
    SKIF::update2DView();
    return drawn();
  }

  // The texture slot of the hunt's context that holds the texture, -1 none.
  int slotOf(uint32_t serial) const {
    if (serial == 0) return -1;
    for (int slot = 0; slot < 128; ++slot) {
      MCTextureTable* table = graphics->getTexture(slot);
      if (table != nullptr && mceTest_serial(table->getSpriteTexture()) == serial) return slot;
    }
    return -2;
  }

  // Every 2D draw and clear since the record was reset, in the layout's
  // units (halved back on the doubled display).
  std::vector<std::string> drawn() const {
    const int scale = SKIF::displayType == 1 ? 2 : 1;
    std::vector<std::string> out;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      if (r->kind == MCE_REC_CLEAR) {
        std::ostringstream line;
        line << "clear mask " << r->args[0] << " rgba " << (r->color & 255u) << ","
             << (r->color >> 8 & 255u) << "," << (r->color >> 16 & 255u) << "," << (r->color >> 24);
        out.push_back(line.str());
        continue;
      }
      if (r->kind == MCE_REC_DRAW_FIGURE) {
        out.push_back("figure");
        continue;
      }
      if (r->kind != MCE_REC_DRAW_RECT) continue;
      const mceTestRectDraw& d = r->rect;
      const int blend = d.blendMode == 0 ? 1 : (d.blendMode == 1 ? 2 : -d.blendMode);
      out.push_back(rect(
          d.x / scale, d.y / scale, d.w / scale, d.h / scale, slotOf(d.textureSerial),
          units(d.region.left), units(d.region.top), units(d.region.right - d.region.left),
          units(d.region.bottom - d.region.top), d.color & 255u, d.color >> 8 & 255u,
          d.color >> 16 & 255u, d.color >> 24, blend, d.textureFilter[0], d.rotation * 360.0f));
    }
    return out;
  }

  static int units(float texture) { return static_cast<int>(std::lround(texture * 512.0f)); }

  GraphicsMC* graphics = nullptr;
  std::unique_ptr<ItemData> items[12];
  std::unique_ptr<Player> players[4];
  std::unique_ptr<RecordingMonster> monster;
  std::unique_ptr<Field> field;
  std::unique_ptr<EffectManager> effects;
  std::unique_ptr<SKCamera> camera;
  std::unique_ptr<ReplayCamera> replayCamera;
  std::unique_ptr<SKActionUI> hud;
  Random random{12345};
  Fade fade;
  RecordingSound soundService;
  SKSoundManager sound;
};

}  // namespace hudtest
