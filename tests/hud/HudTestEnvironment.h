#pragma once

// A hunt as far as the HUD needs one: the host bridge started at a display
// size (so the display type, the 3D context and the text view are the real
// ones, the texts recorded by the host of tests/ui/FakeTextHost.h), the
// hunt's drawing context with fixture sheets in the HUD's texture slots,
// four hunters, a monster, an arena, an effect pool (the doubles of
// tests/hud/doubles), a seeded Random, the hunt's Fade and cameras, the 12
// item records, and the HUD wired in the order of the hunt's load.
//
// Every resource file is written for the test into a fresh folder that the
// host reports: the sheets are one-colour fixture textures of 1024 x 1024
// texels (a source unit is 1/512 of a sheet), the animation tables are
// written scrambled from a readable description by the fixture tool.
//
// Frames are drawn between a reset and an update of the text view, with the
// stand-in's record cleared first; each 2D draw is read back as a line in
// the layout's units ("rect 0,240 80x80 slot 34 src 0,0 80x80 rgba
// 255,255,255,255 blend 1 filter 0"), so a frame compares as a list.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/host/HostEntry.h"
#include "engine/host/SKIF.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hud/doubles/HudDoubles.h"
#include "tests/hud/doubles/RecordingSound.h"
#include "tests/support/TestFolders.h"
#include "tests/ui/FakeTextHost.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmWriter.h"
#include "tools/fixtures/MctWriter.h"
#include "tools/fixtures/ResourceScramble.h"

namespace hudtest {

using uitest::HostText;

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

class HudTest : public ::testing::Test {
 protected:
  virtual int displayWidth() const { return 480; }
  virtual int displayHeight() const { return 320; }
  // Tests that write their own animation tables do so before the HUD reads
  // them (in prepare()).
  virtual void prepare() {}

  void SetUp() override {
    ASSERT_EQ(mceTest_liveObjects(-1), 0) << "objects left by an earlier test";
    mceTest_resetInvalidHandles();
    char pattern[] = "/tmp/sk-hud-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    resources_ = root_ + "/res/";
    testsupport::makeFolders(resources_ + "skarnh/Texture/");
    testsupport::makeFolders(resources_ + "skarnh/script/player/");
    testsupport::makeFolders(resources_ + "skarnh/test_line/");
    testsupport::makeFolders(resources_ + "hudtest/");
    testsupport::makeFolders(root_ + "/save/");
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder((root_ + "/save/").c_str()));
    host_.resourcePath = resources_;
    writeFixtures();
    prepare();
    PlayerDataManager::m_bTutorialFlag = false;
    PlayerDataManager::m_bFinishFirstTutorial = true;
    PlayerDataManager::m_bExtraMode = false;
    PlayerDataManager::m_iBattleMonsterID = 0;
    start(displayWidth(), displayHeight());
  }

  void TearDown() override {
    stop();
    testsupport::removeTree(root_);
    EXPECT_EQ(mceTest_liveObjects(-1), 0) << "objects still alive at the end of the test";
    EXPECT_EQ(mceTest_invalidHandles(), 0u) << mceTest_lastInvalidCall();
  }

  // ---- Resources ----

  void writeResource(const std::string& name, std::vector<uint8_t> bytes) {
    scrambleResource(bytes);
    const std::string path = resources_ + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
  }
  void removeResource(const std::string& name) { std::remove((resources_ + name).c_str()); }

  // A UIAnimation table from the fixture tool's description (scrambled).
  void writeAnimation(int slot, const std::string& description) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildDatTable(description, &bytes, &error)) << error;
    writeResource(std::string("skarnh/script/player/") + animationFiles()[slot] + ".dat",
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

  void writeFixtures() {
    for (const SheetSlot& s : sheetSlots()) {
      writeResource(std::string(s.file) + ".mct", writeMct(sheet(0xFFFFFFFFu)));
    }
    for (const std::string& name : captionFiles()) {
      writeResource("skarnh/Texture/" + name + ".mct", writeMct(sheet(0xFF00FFFFu)));
    }
    // The line figure: one quad, one action of 3 frames, its texture.
    McmModel model;
    model.name = "line";
    model.bones.push_back(McmBone{0, -1, McmPose{}});
    McmPart part;
    part.userId = 0;
    part.textureIndex = 0;
    const uint16_t base = 0;
    model.vertices.push_back(McmVertex{McmVec3{-1, -1, 0}, 0, 1, -1});
    model.vertices.push_back(McmVertex{McmVec3{1, -1, 0}, 1, 1, -1});
    model.vertices.push_back(McmVertex{McmVec3{1, 1, 0}, 1, 0, -1});
    model.vertices.push_back(McmVertex{McmVec3{-1, 1, 0}, 0, 0, -1});
    part.indices = {base, 1, 2, base, 2, 3};
    model.parts.push_back(part);
    writeResource("skarnh/test_line/ef_999.mcm", writeMcm(model));
    McaAction action;
    action.maxFrame = 3.0f;
    writeResource("skarnh/test_line/ef_999_0_00.mca", writeMca(action));
    writeResource("skarnh/test_line/ef_01_line.mct", writeMct(sheet(0xFFFFFFFFu)));
  }

  // ---- The engine and the hunt ----

  void start(int width, int height) {
    Start(width, height, false, width, height);
    states_ = new GameStateManager(ApplicationManager::instance, nullptr, nullptr);
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    graphics = new GraphicsMC();
    graphics->initFigures(128);
    graphics->initActionTables(128);
    graphics->initTextures(128);
    IFileSystem* files = ApplicationManager::instance->getLocalize()->getFileSystem();
    for (const SheetSlot& s : sheetSlots()) {
      ASSERT_EQ(graphics->readTexture(s.slot, s.file, files), 0) << s.file;
    }
    makeHunt();
    mceTest_resetRecord();
    host_.clear();
    huddouble::take();
  }

  void stop() {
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
    delete OptionData::instance;
    OptionData::instance = nullptr;
    delete states_;
    states_ = nullptr;
    Stop();
    delete MCGraphics3D::instance;
    SKIF::displayType = 0;
    SKIF::m_languageID = 0;
  }

  // The hunt's objects, and the HUD wired as the hunt's load wires it. The
  // local hunter (0) holds items 0 (3), 2 (12) and 4 (1); it shows items 0
  // and 2 on its buttons, as its initialize would write.
  void makeHunt() {
    for (int k = 0; k < 12; ++k) items[k] = std::make_unique<ItemData>("item", 8 * k);
    items[0]->m_iCount = 3;
    items[2]->m_iCount = 12;
    items[4]->m_iCount = 1;
    const eWeaponType kinds[4] = {WEAPON_TYPE_SWORD, WEAPON_TYPE_HAMMER, WEAPON_TYPE_BOW,
                                  WEAPON_TYPE_LANCE};
    for (int i = 0; i < 4; ++i) players[i] = std::make_unique<Player>(kinds[i]);
    monster = std::make_unique<Monster>();
    field = std::make_unique<Field>();
    effects = std::make_unique<EffectManager>();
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

    huddouble::PlayerRecord& me = hunter();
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
    huddouble::monsterPerHpGauge = 100.0f;
    huddouble::fieldSize = 350.0f;
    huddouble::setFreeEffects(8);
  }

  huddouble::PlayerRecord& hunter() { return huddouble::recordOf(players[0].get()); }
  huddouble::PlayerRecord& player(int i) { return huddouble::recordOf(players[i].get()); }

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

  const std::vector<HostText>& texts() const { return host_.texts; }
  void clearHost() { host_.clear(); }

  GraphicsMC* graphics = nullptr;
  std::unique_ptr<ItemData> items[12];
  std::unique_ptr<Player> players[4];
  std::unique_ptr<Monster> monster;
  std::unique_ptr<Field> field;
  std::unique_ptr<EffectManager> effects;
  std::unique_ptr<SKCamera> camera;
  std::unique_ptr<ReplayCamera> replayCamera;
  std::unique_ptr<SKActionUI> hud;
  Random random{12345};
  Fade fade;
  huddouble::RecordingSound soundService;
  SKSoundManager sound;

 private:
  uitest::FakeTextHost host_;
  std::string root_;
  std::string resources_;
  GameStateManager* states_ = nullptr;
};

// The same hunt on the doubled display.
class HudTestLarge : public HudTest {
 protected:
  int displayWidth() const override { return 960; }
  int displayHeight() const override { return 640; }
};

}  // namespace hudtest
