// The HUD driven from the JVM through the desktop host: the natives of
// org.skengine.test.HudProbe make the HUD's hunt (tests/hud/HudScene.h)
// over the resource folder the host reports, put it into one of the
// gallery's states, step it, draw it between a reset and an update of the
// host's text view, and write the frame the 3D engine stand-in rasterised.
// They run on the engine thread between the host's entry calls.
//
// The sheets come from the sample content the host's folder holds; the
// animation tables the gallery plays are written into that folder here by
// the fixture tool.
//
// Actions (HudProbe.action), words separated by spaces:
//   setup          the gallery's animation tables, then the hunt and its HUD;
//                  reports the sheets that could not be read
//   scene NAME     the HUD in one of the gallery's states (from a fresh hunt)
//   motion COUNT   HUD frames
//   draw           one drawn frame: a plain backdrop, the HUD, the result
//                  screen, the HUD fade and, in the pause scene, the overlay
//   raster 0|1     rasterising of the stand-in
//   png PATH       the last frame as a PNG
//   teardown       the hunt goes
#include <jni.h>

#include <sstream>
#include <string>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/MCTextureTable.h"
#include "platform/mce/mce_frame.h"
#include "tests/hud/HudScene.h"
#include "tests/jvm/native/Probe.h"

namespace {

// The hunt's sheets by the names its constructor and loader read them.
const std::vector<hudtest::SheetSlot>& huntSheets() {
  static const std::vector<hudtest::SheetSlot> sheets = {
      {34, "skarnh/Texture/UI-01"}, {35, "skarnh/Texture/UI-04"},  {36, "skarnh/Texture/UI-02"},
      {37, "skarnh/Texture/UI-03"}, {39, "skarnh/Texture/UI-09"},  {41, "skarnh/Texture/map_01"},
      {43, "skarnh/Texture/UI-08"}, {44, "skarnh/Texture/window"},
  };
  return sheets;
}

const char* const kColumns = "columns s2 s2 s2 s2 s2 s2 s2 s2\n";

// The gallery's animations by slot: the hit caption (slot 0) sliding in
// over the monster gauge with its wide word, the weapon flash behind the
// button (slot 14), a stock icon flying into its row (slot 11) and the item
// press (slots 12 and 15).
struct GalleryAnimation {
  int slot;
  const char* rows;
};

const GalleryAnimation kGalleryAnimations[] = {
    {0,
     "9000 0 0 0 240 80 0 0\n"
     "0 0 40 -60 150 240 80 255\n"
     "1 0 6 -60 150 240 150 0\n"
     "3 28 40 255 0 0 0 0\n"
     "9000 0 0 0 240 80 0 0\n"
     "0 4 40 240 150 240 80 0\n"
     "3 4 10 0 200 0 0 0\n"
     "7 4 40 1 0 0 0 0\n"
     "5 40 0 0 0 0 0 0\n"
     "9999 0 0 0 0 0 0 0\n"},
    {14,
     "9000 0 0 328 80 80 1 0\n"
     "0 0 20 40 280 80 80 255\n"
     "2 0 20 80 80 120 120 0\n"
     "3 0 20 255 0 0 0 0\n"
     "5 20 0 0 0 0 0 0\n"
     "9999 0 0 0 0 0 0 0\n"},
    {11,
     "9000 0 456 32 16 16 34 0\n"
     "0 0 12 40 280 24 24 255\n"
     "1 0 12 40 280 10001 0 0\n"
     "2 0 12 24 24 16 16 0\n"
     "8 12 0 0 0 0 0 0\n"
     "5 12 0 0 0 0 0 0\n"
     "9999 0 0 0 0 0 0 0\n"},
    {12,
     "9000 0 0 272 56 56 1 0\n"
     "0 0 10 388 288 56 56 255\n"
     "2 0 10 56 56 80 80 0\n"
     "3 0 10 255 0 0 0 0\n"
     "5 10 0 0 0 0 0 0\n"
     "9999 0 0 0 0 0 0 0\n"},
    {15,
     "9000 0 0 272 56 56 1 0\n"
     "0 0 10 388 288 64 64 200\n"
     "3 0 10 200 0 0 0 0\n"
     "5 10 0 0 0 0 0 0\n"
     "9999 0 0 0 0 0 0 0\n"},
};

bool writeGalleryAnimations(const std::string& folder) {
  for (const GalleryAnimation& animation : kGalleryAnimations) {
    if (!hudtest::HudScene::writeAnimation(folder, animation.slot,
                                           std::string(kColumns) + animation.rows)) {
      return false;
    }
  }
  return true;
}

hudtest::HudScene* g_hunt = nullptr;
std::string g_scene;
std::string g_missing;

// A fresh hunt; the sheets that were not there are noted.
void makeHunt() {
  delete g_hunt;  // its hunt goes with it
  g_hunt = new hudtest::HudScene();
  g_missing.clear();
  g_hunt->openHunt({});
  IFileSystem* files = ApplicationManager::instance->getLocalize()->getFileSystem();
  for (const hudtest::SheetSlot& s : huntSheets()) {
    if (g_hunt->graphics->readTexture(s.slot, s.file, files) != 0)
      g_missing += " " + std::string(s.file);
  }
  // The HUD sheet keeps its pure green as the transparent colour, as the
  // hunt state sets it.
  if (MCTextureTable* sheet = g_hunt->graphics->getTexture(34))
    sheet->setTransparentColorRGB(0, 255, 0);
  g_hunt->hud->m_soundManager = nullptr;
  // A potion and antidotes on the two buttons, as the hunter's initialize
  // would write them.
  g_hunt->items[1]->m_iCount = 4;
  g_hunt->items[4]->m_iCount = 2;
  g_hunt->hud->m_iItemButton[0] = 1;
  g_hunt->hud->m_iItemButton[1] = 4;
  g_hunt->hud->initialize();  // again, now that the sheets are in place
  g_hunt->setClock(2, 41, 37);
}

std::string setup() {
  const std::string folder = probe::resourceFolder();
  if (!writeGalleryAnimations(folder) || !hudtest::HudScene::writeLineFigure(folder)) {
    return "tables not written to " + folder;
  }
  PlayerDataManager::m_bTutorialFlag = false;
  PlayerDataManager::m_bFinishFirstTutorial = true;
  PlayerDataManager::m_bExtraMode = false;
  PlayerDataManager::m_iBattleMonsterID = 6;  // quest 7
  makeHunt();
  return g_missing.empty() ? "setup" : "missing" + g_missing;
}

// The gallery's states, each from a fresh hunt (the hunter holds items 0 and
// 2, has full health of 150 and no skill point; the monster has 3 of 3
// divisions).
std::string buildScene(const std::string& name) {
  makeHunt();
  g_scene = name;
  SKActionUI* hud = g_hunt->hud.get();
  hudtest::HunterFields me = g_hunt->hunter();
  g_hunt->monster->m_iAppliedDamage = 140;  // 72% of the division left
  g_hunt->monster->m_iDivisionsLeft = 2;
  me.skillPoint = 2;
  me.skillGauge = 420;
  if (name == "normal") {
    g_hunt->frames(1);
  } else if (name == "low-health-poison") {
    me.hp = 38;
    me.addHpPoint = -22;
    me.poison = true;
    hud->startPoison();
    g_hunt->frames(5);
  } else if (name == "skill-full") {
    me.gaugeMax = true;
    me.skillGauge = 1000;
    me.skillPoint = 6;
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_WEAPON_BACK);
    g_hunt->frames(8);
  } else if (name == "monster-shake") {
    hud->createEffect(SKActionUI::UI_EFFECT_DIVISION_BURST, 2 * 16 + 174, 12);
    g_hunt->monster->m_iDivisionsLeft = 1;
    g_hunt->monster->m_iAppliedDamage = 20;  // 96% left
    g_hunt->frames(3);
  } else if (name == "clock-30") {
    g_hunt->setClock(0, 28, 40);
    g_hunt->frames(36);  // the first blink over, blinking again below 30 seconds
  } else if (name == "clock-drink") {
    hud->m_bClockDrink = true;
    g_hunt->setClock(1, 12, 5);
    g_hunt->frames(10);
  } else if (name == "captions") {
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_01);
    hud->showAnimationUI(SKActionUI::ANIMATION_UI_FLICK_STOCK_IN);
    hud->touchItem(0);
    g_hunt->frames(6);
  } else if (name == "erase-half") {
    hud->eraseUI(20, 4);
    g_hunt->frames(10);
  } else if (name == "coop") {
    hud->m_bCoop = true;
    for (int i = 1; i < 4; ++i) {
      g_hunt->player(i).visible = true;
      g_hunt->player(i).hp = 30 + 35 * i;
      g_hunt->players[i]->m_iMaxHp = 150;
    }
    g_hunt->player(2).poison = true;
    g_hunt->players[0]->setPosition(40.0f, 0.0f, 120.0f);
    g_hunt->players[0]->setRotateY(200.0f);
    g_hunt->players[1]->setPosition(-150.0f, 0.0f, 60.0f);
    g_hunt->players[1]->setRotateY(120.0f);
    g_hunt->players[2]->setPosition(100.0f, 0.0f, -90.0f);
    g_hunt->players[2]->setRotateY(330.0f);
    g_hunt->players[3]->setPosition(-40.0f, 0.0f, -180.0f);
    g_hunt->players[3]->setRotateY(10.0f);
    g_hunt->monster->setPosition(20.0f, 0.0f, -20.0f);
    g_hunt->monster->setRotateY(45.0f);
    hud->m_iMonsterMapIcon = 0;
    hud->showTrapIcon(0, -100.0f, 100.0f);
    g_hunt->frames(4);
  } else if (name == "help") {
    hud->eraseUI(40, 10);  // the help comes up over the erased HUD, as at a faint
    g_hunt->frames(21);
    hud->setHelpText("Swipe across the monster to attack.", "Tap the item button to heal.",
                     "Your skill gauge fills as you land hits.");
    hud->m_bHelpPanel = true;
    g_hunt->frames(1);
  } else if (name == "pause") {
    hud->pause();
    for (int i = 0; i < 4; ++i) hud->motion_pause();
  } else if (name == "result-1" || name == "result-2" || name == "result-3") {
    hud->setScore(3120, 2750, 1980, 860);
    hud->setGrade(1, 0, 2, 3, 1);
    PlayerDataManager::setStageBestScore(PlayerDataManager::m_iBattleMonsterID, 7000);
    hud->eraseUI(40, 10);
    g_hunt->frames(21);  // the HUD erased before the tally
    hud->showResult();
    // Sliding in; the third part's grade landing; the total's stamp with
    // its flash and rings.
    const int frames = name == "result-1" ? 12 : (name == "result-2" ? 26 + 30 + 30 + 19 : 272);
    for (int i = 0; i < frames; ++i) hud->motion_result();
  } else {
    return "unknown scene " + name;
  }
  return "scene " + name;
}

void drawScene() {
  SKIF::resetString2DView();
  if (g_hunt != nullptr) {
    GraphicsMC* graphics = g_hunt->graphics;
    graphics->drawBegin();
    // The 3D scene stands behind the HUD: a plain dusk-green backdrop.
    graphics->setColorRGBA(46, 64, 52, 255);
    graphics->clear();
    g_hunt->hud->draw(false);
    g_hunt->hud->drawResult();
    g_hunt->hud->drawFade();
    if (g_scene == "pause") g_hunt->hud->drawPause();
    graphics->drawEnd();
  }
  SKIF::update2DView();
}

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  if (verb == "setup") return setup();
  if (verb == "scene") {
    std::string name;
    words >> name;
    return buildScene(name);
  }
  if (verb == "motion") {
    int count = 1;
    words >> count;
    if (g_hunt != nullptr) g_hunt->frames(count);
    return "motion";
  }
  if (verb == "draw") {
    drawScene();
    return "drawn";
  }
  std::string frameResult;
  if (probe::runFrameAction(verb, words, &frameResult)) return frameResult;
  if (verb == "teardown") {
    if (g_hunt != nullptr) g_hunt->closeHunt();
    delete g_hunt;
    g_hunt = nullptr;
    mceFrame_setRasterEnabled(0);
    return "teardown";
  }
  return "unknown action " + action;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_HudProbe_action(JNIEnv* env, jclass,
                                                                            jstring action) {
  return probe::answer(env, action, &act);
}
