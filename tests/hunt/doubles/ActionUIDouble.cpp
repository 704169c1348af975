// A recording double of the HUD, part two: every show call of the frame
// scripts is logged as "ui CALL(ARGS)"; the hunters given with setPlayer are
// kept for the screen words. The hunt's set-up calls are in HudDouble.cpp.
#include <string>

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
