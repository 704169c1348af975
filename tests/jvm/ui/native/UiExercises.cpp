// The widgets driven from the JVM through the desktop host: the natives of
// org.skengine.test.UiProbe lay out a scene of widgets the way a screen
// would, step it, draw it between a reset and an update of the host's text
// view, test its buttons against the touch manager, and write the frame the
// 3D engine stand-in rasterised. They run on the engine thread between the
// host's entry calls, so every host call goes through the environment that
// StartEngine kept, exactly as inside a frame.
//
// Actions (UiProbe.action), words separated by spaces:
//   setup PIXELS_PER_UNIT  paints the widgets' textures into the host's
//                          resource folder and makes the screen's context
//   language N             the options' language
//   edition N              the edition of the saved progress
//   scene NAME             builds a scene (replacing the last one)
//   motion COUNT           steps every widget of the scene
//   taps                   a screen's tap handling: the button hit by a new
//                          touch advances, the others go normal; reports states
//   report                 numbers of the scene, for the checks
//   draw                   one drawn frame of the scene
//   raster 0|1             rasterising of the stand-in
//   png PATH               the last frame as a PNG
//   teardown               the scene and the screen's context go
#include <jni.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchManager.h"
#include "platform/mce/mce_frame.h"
#include "tests/jvm/native/Probe.h"
#include "tests/support/TestFolders.h"
#include "tests/ui/UiSheets.h"
#include "ui/GuildCardDialog.h"
#include "ui/ImageString.h"
#include "ui/LevelSelectButton.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/SelectLanguageDialog.h"
#include "ui/SimpleDialog.h"
#include "ui/StageSelectButton.h"

namespace {

// One widget of a scene, whatever its kind (the widgets have no common
// virtual base): how to step it, draw it and delete it.
struct Part {
  std::function<void()> motion;
  std::function<void()> draw;
  std::shared_ptr<void> owner;
};

struct Scene {
  std::vector<Part> parts;
  std::vector<NormalButton*> buttons;  // tested by "taps", in order
  std::function<std::string()> report;
};

GraphicsMC* g_screen = nullptr;
Scene* g_scene = nullptr;

template <class Widget>
Widget* add(Widget* widget) {
  g_scene->parts.push_back(
      {[widget] { widget->motion(); }, [widget] { widget->draw(); },
       std::shared_ptr<void>(widget, [](void* p) { delete static_cast<Widget*>(p); })});
  return widget;
}

std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }

std::string setup(float perUnit) {
  const std::string path = probe::resourceFolder();
  testsupport::makeFolders(path + "skarnh/Texture/");
  if (!uisheet::writeSheets(path, perUnit)) return "sheets not written to " + path;
  delete g_screen;
  g_screen = new GraphicsMC();
  g_screen->initTextures(2);
  IFileSystem* files = ApplicationManager::instance->getLocalize()->getFileSystem();
  const int a = g_screen->readTexture(0, "skarnh/Texture/UI-03", files);
  const int b = g_screen->readTexture(1, "skarnh/Texture/icons", files);
  return "setup " + std::to_string(a) + " " + std::to_string(b);
}

void clearScene() {
  delete g_scene;
  g_scene = nullptr;
}

template <class Button>
Button* sheetButton(Button* b, int x, int y, int w = 152, int h = 48) {
  b->setGraphics(g_screen);
  b->setTextureNum(0);
  b->setDrawRect(x, y, w, h);
  b->setClipRect(0, 216, 152, 48);
  b->setClipRectSelect(152, 216, 152, 48);
  return b;
}

// A plain line of text over a panel of the button sheet.
void sceneTextLine() {
  ImageString* line = add(new ImageString());
  line->setGraphics(g_screen);
  line->setClipRect(0, 216, 152, 48);
  line->setDrawRect(100, 60, 152, 48);
  line->setStringPosW(ImageString::STRING_POS_W_LEFT);
  line->setStringPosH(ImageString::STRING_POS_H_TOP);
  line->setStrColor(10, 20, 30, 200);
  line->setString("Quest");
  ImageString* wide = add(new ImageString());
  wide->setDrawRect(0, 0, 480, 20);
  wide->setString("狩り");
  g_scene->report = [line, wide] {
    return "width=" + std::to_string(line->m_iStrWidth) +
           " wide=" + std::to_string(wide->m_iStrWidth);
  };
}

// A ticker whose text is one unit too wide for its box.
void sceneTicker() {
  ImageString* ticker = add(new ImageString());
  ticker->setGraphics(g_screen);
  ticker->setClipRect(0, 216, 152, 48);
  ticker->setDrawRect(100, 60, 97, 48);
  ticker->setStringPosW(ImageString::STRING_POS_W_TICKER);
  ticker->setString("ABCDEFGHIJ");
  g_scene->report = [ticker] { return "width=" + std::to_string(ticker->m_iStrWidth); };
}

// Every kind of widget, as the gallery shows them.
void sceneWidgets() {
  Image* red = add(new Image());
  red->setGraphics(g_screen);
  red->setClipRect(0, 216, 152, 48);
  red->setDrawRect(8, 8, 152, 48);
  red->setSKColor(Image::SKCOLOR_RED);
  Image* faded = add(new Image());
  faded->setGraphics(g_screen);
  faded->setClipRect(0, 216, 152, 48);
  faded->setDrawRect(164, 8, 152, 48);
  faded->m_fAlpha = 0.5f;
  Image* shrunk = add(new Image());
  shrunk->setGraphics(g_screen);
  shrunk->setClipRect(0, 216, 152, 48);
  shrunk->setDrawRect(320, 8, 152, 48);
  shrunk->m_fScaleX = shrunk->m_fScaleY = 0.75f;

  ImageString* label = add(new ImageString());
  label->setDrawRect(8, 60, 464, 20);
  label->setStringPosW(ImageString::STRING_POS_W_LEFT);
  label->setString("Left label  <#R>red<#W> and white");
  label->setGraphics(g_screen);
  label->setClipRect(0, 0, 0, 0);
  // A ticker on a row of its own: its text is wider than the screen.
  ImageString* ticker = add(new ImageString());
  ticker->setDrawRect(8, 82, 464, 24);
  ticker->setStringPosW(ImageString::STRING_POS_W_TICKER);
  ticker->setString("A ticker rests, then scrolls a text too wide for its box and comes back in");
  ticker->setGraphics(g_screen);
  ticker->setClipRect(0, 0, 0, 0);

  NormalButton* normal = add(sheetButton(new NormalButton(), 8, 108));
  normal->setString("Normal");
  NormalButton* selected = add(sheetButton(new NormalButton(), 164, 108));
  selected->setString("Selected");
  selected->setSelectState();
  MenuButton* glow = add(sheetButton(new MenuButton(MenuButton::ITEM_TYPE_PLAIN), 320, 108));
  glow->setString("Glow", 1024);
  glow->setSelectState();
  glow->m_iNumber = 42;
  glow->setIcon(1, MenuButton::ICON_NONE);

  MenuButton* row = add(sheetButton(new MenuButton(MenuButton::ITEM_TYPE_ITEM), 8, 160, 464, 40));
  row->setFontSize(14);
  row->setString("Iron Sword", 1024);
  row->setStringSub("+2");
  row->setStringPower("120", 0);
  row->setStringPlayerName("");
  row->setIcon(1, MenuButton::eIconID(3));
  row->m_iNumber = 7;

  StageSelectButton* stage = add(sheetButton(new StageSelectButton(), 32, 224));
  stage->setClipRect2(0, 264, 152, 48);
  stage->m_iIndicator = 2;
  stage->setSelectState();
  LevelSelectButton* level = add(sheetButton(new LevelSelectButton(), 300, 232));
  level->setEffectTextureNum(0);
  level->setDecideState();

  // The icons 1 to 12 and the digits, in a row at the bottom.
  for (int i = 1; i <= 12; ++i) {
    MenuButton* icon = add(new MenuButton(MenuButton::ITEM_TYPE_ITEM));
    icon->setGraphics(g_screen);
    icon->setDrawRect(4 + 36 * (i - 1) - 4, 296 - 8, 24, 24);
    icon->setIcon(1, MenuButton::eIconID(i * 3));
  }
}

void sceneDialog(int type) {
  SimpleDialog* dialog = add(new SimpleDialog(static_cast<SimpleDialog::eDialogType>(type)));
  dialog->setGraphics(g_screen);
  dialog->setDrawRect(56, 76, 368, 168);
  switch (type) {
    case SimpleDialog::DIALOG_TYPE_OK:
      dialog->setString("The quest is cleared.", "Rewards were added", "to your pouch.");
      break;
    case SimpleDialog::DIALOG_TYPE_CANCEL:
      dialog->setString("Searching for a partner...", "", "");
      break;
    case SimpleDialog::DIALOG_TYPE_PLAY_DELETE:
      dialog->setString("Replay 3", "Quest 12 - Grade A", "");
      break;
    case SimpleDialog::DIALOG_TYPE_YES_NO:
      dialog->setString("Buy the Iron Sword", "for 1200z?", "");
      break;
    case SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS:
      dialog->setString("Volume", "3", "never shown");
      dialog->getDialogButtonR()->setSelectState();
      break;
    case SimpleDialog::DIALOG_TYPE_NOTICE_ICON:
      dialog->setNoticeTitle("New equipment");
      dialog->setString("Iron Sword", "Leather Mail", "Hunter's Drink");
      dialog->setIcon(1, SimpleDialog::eIconID(3));
      break;
    case SimpleDialog::DIALOG_TYPE_NOTICE_TITLE:
      dialog->setNoticeTitle("Saving...");
      break;
    default:
      dialog->setNoticeTitle("Title earned");
      dialog->setString("<#Y>Veteran<#W>", "Cleared 50 quests", "with every weapon");
      break;
  }
  g_scene->buttons = {dialog->getDialogButton(SimpleDialog::DIALOG_BUTTON_ACCEPT),
                      dialog->getDialogButton(SimpleDialog::DIALOG_BUTTON_CANCEL)};
}

// The owner's opening of a yes/no dialog, to be stepped by "motion".
void sceneDialogOpening() {
  sceneDialog(SimpleDialog::DIALOG_TYPE_YES_NO);
  SimpleDialog* dialog = static_cast<SimpleDialog*>(g_scene->parts.back().owner.get());
  dialog->setButtonSelectState(0);
  dialog->setButtonStartAnimation(0);
  dialog->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  dialog->setMotionFade(Image::FADE_IN, 1.0f);
  dialog->startAnimation(5);
}

void sceneDialogClosing() {
  sceneDialog(SimpleDialog::DIALOG_TYPE_YES_NO);
  SimpleDialog* dialog = static_cast<SimpleDialog*>(g_scene->parts.back().owner.get());
  dialog->setButtonNextState(0);
  dialog->setButtonEndAnimation(0);
  dialog->setMotionFade(Image::FADE_OUT, 1.0f);
  dialog->startAnimation(5);
}

void sceneLanguage() {
  SelectLanguageDialog* dialog = add(new SelectLanguageDialog(0));
  dialog->setGraphics(g_screen);
  dialog->setDrawRect(56, 76, 368, 168);
  dialog->setButtonSelectState(0);
  g_scene->buttons.clear();
  for (int i = 0; i < 6; ++i) {
    g_scene->buttons.push_back(
        dialog->getDialogButton(static_cast<SelectLanguageDialog::eLanguageDialogButton>(i)));
  }
}

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The card as the hunter's log fills it from the saved progress.
void sceneGuildCard() {
  GuildCardDialog* card = add(new GuildCardDialog());
  card->setGraphics(g_screen);
  card->setDrawRect(56, 72, 368, 208);
  card->setFontSize(14);
  card->setStrColor(60, 40, 20, 255);
  const std::string colon = "：";
  PlayerDataManager::m_sMyName = "Aki";
  PlayerDataManager::m_iTotalPlayTime = 3725;
  PlayerDataManager::m_iLastUpdataYear = 2026;
  PlayerDataManager::m_iLastUpdataMonth = 12;
  PlayerDataManager::m_iLastUpdataDay = 27;
  PlayerDataManager::m_iLastUpdataHour = 9;
  PlayerDataManager::m_iLastUpdataMin = 5;
  const int t = PlayerDataManager::m_iTotalPlayTime;
  const std::string fields[15] = {
      text(771) + colon + PlayerDataManager::m_sMyName.toCharArray(),
      text(772) + colon + "3",
      text(773) + colon + text(610 + PlayerDataManager::m_iEquipOrder),
      text(774),
      colon + "180",
      text(775),
      colon + "Iron Sword",
      text(776),
      colon + "24",
      text(777),
      colon + "Leather Mail",
      text(778),
      std::to_string(t / 3600) + ":" + twoDigits(t / 60 % 60) + ":" + twoDigits(t % 60),
      text(779),
      std::to_string(PlayerDataManager::m_iLastUpdataMonth) + "/" +
          std::to_string(PlayerDataManager::m_iLastUpdataDay) + "/" +
          std::to_string(PlayerDataManager::m_iLastUpdataYear) + " " +
          std::to_string(PlayerDataManager::m_iLastUpdataHour) + ":" +
          twoDigits(PlayerDataManager::m_iLastUpdataMin),
  };
  for (int id = 0; id < 15; ++id) {
    card->setString(fields[id].c_str(), static_cast<GuildCardDialog::eStringID>(id));
  }
}

std::string buildScene(const std::string& name) {
  clearScene();
  if (g_screen == nullptr) return "no setup";
  g_scene = new Scene();
  if (name == "text-line") {
    sceneTextLine();
  } else if (name == "ticker") {
    sceneTicker();
  } else if (name == "widgets") {
    sceneWidgets();
  } else if (name.rfind("dialog-", 0) == 0 && name.size() == 8) {
    sceneDialog(name[7] - '0');
  } else if (name == "dialog-opening") {
    sceneDialogOpening();
  } else if (name == "dialog-closing") {
    sceneDialogClosing();
  } else if (name == "language") {
    sceneLanguage();
  } else if (name == "guild-card") {
    sceneGuildCard();
  } else {
    clearScene();
    return "unknown scene " + name;
  }
  return "scene " + name;
}

std::string taps() {
  if (g_scene == nullptr) return "no scene";
  TouchManager* touches = ApplicationManager::instance->getTouchManager();
  NormalButton* tapped = nullptr;
  for (NormalButton* b : g_scene->buttons) {
    if (touches->isTouchOnceInRect(b->getTouchX(), b->getTouchY(), b->getTouchW(),
                                   b->getTouchH())) {
      tapped = b;
    }
  }
  if (tapped != nullptr) {
    for (NormalButton* b : g_scene->buttons) {
      if (b == tapped) {
        b->setNextState();
      } else {
        b->setNormalState();
      }
    }
  }
  std::string states = "states";
  for (NormalButton* b : g_scene->buttons) states += " " + std::to_string(b->m_iState);
  return states;
}

void drawScene() {
  SKIF::resetString2DView();
  if (g_screen != nullptr) {
    g_screen->drawBegin();
    g_screen->setColorRGBA(28, 52, 60, 255);
    g_screen->clear();
    if (g_scene != nullptr) {
      for (Part& part : g_scene->parts) part.draw();
    }
    g_screen->drawEnd();
  }
  SKIF::update2DView();
}

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  if (verb == "setup") {
    float perUnit = 1.0f;
    words >> perUnit;
    return setup(perUnit);
  }
  if (verb == "language") {
    int language = 1;
    words >> language;
    OptionData::getInstance()->setLanguage(language);
    return "language " + std::to_string(OptionData::getInstance()->getLanguage());
  }
  if (verb == "edition") {
    words >> PlayerDataManager::m_iVersion;
    return "edition " + std::to_string(PlayerDataManager::m_iVersion);
  }
  if (verb == "scene") {
    std::string name;
    words >> name;
    return buildScene(name);
  }
  if (verb == "motion") {
    int count = 1;
    words >> count;
    for (int i = 0; i < count && g_scene != nullptr; ++i) {
      for (Part& part : g_scene->parts) part.motion();
    }
    return "motion";
  }
  if (verb == "taps") return taps();
  if (verb == "report") {
    return g_scene != nullptr && g_scene->report ? g_scene->report() : std::string("nothing");
  }
  if (verb == "draw") {
    drawScene();
    return "drawn";
  }
  std::string frameResult;
  if (probe::runFrameAction(verb, words, &frameResult)) return frameResult;
  if (verb == "teardown") {
    clearScene();
    delete g_screen;
    g_screen = nullptr;
    mceFrame_setRasterEnabled(0);
    return "teardown";
  }
  return "unknown action " + action;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_UiProbe_action(JNIEnv* env, jclass,
                                                                           jstring action) {
  return probe::answer(env, action, &act);
}
