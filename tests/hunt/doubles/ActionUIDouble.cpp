// A recording double of the HUD, part two: every show call of the frame
// scripts is logged as "ui CALL(ARGS)"; the hunters given with setPlayer are
// kept for the screen words. The hunt's set-up calls are in HudDouble.cpp.
#include <string>

#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"
#include "hud/SKActionUI.h"
#include "tests/hunt/doubles/ActionUIDouble.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace {

Player* g_players[4] = {};

std::string args(int a, int b) { return "(" + std::to_string(a) + ", " + std::to_string(b) + ")"; }

}  // namespace

SKActionUI::SKActionUI() {
  for (Player*& player : g_players) player = nullptr;
  huntlog::add("hud made");
}
SKActionUI::~SKActionUI() { huntlog::add("hud deleted"); }

void SKActionUI::setPlayer(Player* player, int i) {
  if (i >= 0 && i < 4) g_players[i] = player;
  huntlog::add("hud setPlayer(" + std::to_string(i) + ")");
}
Player* SKActionUI::getPlayer(int i) { return i >= 0 && i < 4 ? g_players[i] : nullptr; }

void SKActionUI::showLine(int frames, int kind) {
  huntlog::add("ui showLine" + args(frames, kind));
}
void SKActionUI::showMessage(eMessage message, int frames) {
  huntlog::add("ui showMessage" + args(message, frames));
}
void SKActionUI::showStamp(eStamp stamp, int frames) {
  huntlog::add("ui showStamp" + args(stamp, frames));
}
void SKActionUI::eraseUI(int alphaStep, int slideStep) {
  huntlog::add("ui eraseUI" + args(alphaStep, slideStep));
}
void SKActionUI::showUI() { huntlog::add("ui showUI"); }
void SKActionUI::showResult() { huntlog::add("ui showResult"); }
void SKActionUI::seenChange(int speed, int kind) {
  huntlog::add("ui seenChange" + args(speed, kind));
}
void SKActionUI::showAnimationUI(eAnimationUI slot) {
  huntlog::add("ui showAnimationUI(" + std::to_string(slot) + ")");
}

// What the hunters and effects show.
void SKActionUI::createEffect(eUIEffect kind, int x, int y) {
  huntlog::add("ui createEffect(" + std::to_string(kind) + ", " + std::to_string(x) + ", " +
               std::to_string(y) + ")");
}
void SKActionUI::startPoison() { huntlog::add("ui startPoison"); }
void SKActionUI::shakeGauge(int count) {
  huntlog::add("ui shakeGauge(" + std::to_string(count) + ")");
}
void SKActionUI::flash(Vector3D* position, bool noDamage) {
  huntlog::add("ui flash(" + std::to_string(static_cast<int>(position->x)) + ", " +
               std::to_string(static_cast<int>(position->z)) + ", " + (noDamage ? "1" : "0") + ")");
}
void SKActionUI::attackFlash(int red, int green, int blue) {
  huntlog::add("ui attackFlash(" + std::to_string(red) + ", " + std::to_string(green) + ", " +
               std::to_string(blue) + ")");
}

// ---- What the weapon asks and shows ----

namespace {

int g_selectItem = 0;
bool g_itemMenu = false;

std::string args(int a, int b, int c) {
  return "(" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ")";
}

// The weapon and item areas by display type (doubled on type 1, empty on
// any other); the menu and slash areas never change.
void area(int* x, int* y, int* w, int* h, int ax, int ay, int aw, int ah, bool scaled) {
  const int type = SKIF::displayType;
  const int s = !scaled ? 1 : type == 0 ? 1 : type == 1 ? 2 : 0;
  *x = ax * s;
  *y = ay * s;
  *w = aw * s;
  *h = ah * s;
}

}  // namespace

void SKActionUI::getTouchArea_menu(int* x, int* y, int* w, int* h) {
  area(x, y, w, h, 0, 0, 100, 40, false);
}
void SKActionUI::getTouchArea_weapon(int* x, int* y, int* w, int* h) {
  area(x, y, w, h, 0, 240, 80, 80, true);
}
void SKActionUI::getTouchArea_item(int* x, int* y, int* w, int* h) {
  area(x, y, w, h, 330, 240, 160, 80, true);
}
void SKActionUI::getTouchArea_hSrash(int* x, int* y, int* w, int* h) {
  area(x, y, w, h, 60, 120, 360, 80, false);
}
void SKActionUI::getTouchArea_vSrash(int* x, int* y, int* w, int* h) {
  area(x, y, w, h, 200, 60, 80, 200, false);
}
void SKActionUI::touchItem(int side) { huntlog::add("ui touchItem(" + std::to_string(side) + ")"); }
void SKActionUI::setSelectItem(int item) {
  g_selectItem = item;
  huntlog::add("ui setSelectItem(" + std::to_string(item) + ")");
}
int SKActionUI::getSelectItem() const { return g_selectItem; }
void SKActionUI::closeItemMenu() { huntlog::add("ui closeItemMenu"); }
bool SKActionUI::isDrawItemMenu() const { return g_itemMenu; }
int SKActionUI::getMenuY() const { return 76; }
void SKActionUI::changeWeaponIconColor(int r, int g, int b) {
  huntlog::add("ui changeWeaponIconColor" + args(r, g, b));
}
void SKActionUI::flashWeaponIconBack(int r, int g, int b) {
  huntlog::add("ui flashWeaponIconBack" + args(r, g, b));
}
void SKActionUI::recoverSharpness() { huntlog::add("ui recoverSharpness"); }
void SKActionUI::showTrapIcon(int i, float x, float z) {
  huntlog::add("ui showTrapIcon(" + std::to_string(i) + ", " + std::to_string(static_cast<int>(x)) +
               ", " + std::to_string(static_cast<int>(z)) + ")");
}

namespace actionuidouble {

void setItemMenuOpen(bool open) { g_itemMenu = open; }

}  // namespace actionuidouble
