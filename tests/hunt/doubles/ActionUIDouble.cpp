// A recording double of the HUD, part two: every show call of the frame
// scripts is logged as "ui CALL(ARGS)"; the hunters given with setPlayer are
// kept for the screen words. The hunt's set-up calls are in HudDouble.cpp.
#include <string>

#include "engine/graphics/Vector3D.h"
#include "hud/SKActionUI.h"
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
