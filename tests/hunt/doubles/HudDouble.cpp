// A recording double of the HUD, part one: the hunt's set-up and frame calls
// are logged as "hud CALL"; the fields are the header's. The show calls the
// frame scripts make, and the object's life, are in ActionUIDouble.cpp.
#include "hud/SKActionUI.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace {
// Puts "hud " in front of each call made through it, so huntlog::starting(lines, "hud ") can pick
// these lines out of a take; log("draw") is kept as "hud draw".
void log(const std::string& call) { huntlog::add("hud " + call); }
std::string number(int value) { return std::to_string(value); }
}  // namespace

// The pointer is left out of the line, since an address changes from run to run and could not be
// compared with a fixed text. Only the slot k is kept.
void SKActionUI::setItemData(ItemData*, int k) { log("setItemData(" + number(k) + ")"); }
void SKActionUI::setGraphics(GraphicsMC*) { log("setGraphics"); }
void SKActionUI::initialize() { log("initialize"); }
void SKActionUI::setWeaponType(eWeaponType type) { log("setWeaponType(" + number(type) + ")"); }
void SKActionUI::setPlayerName(String a, String b, String c, String d) {
  // The first name is made a std::string so that the whole chain joins text; two plain character
  // pointers cannot be added.
  log("setPlayerName(" + std::string(a.toCharArray()) + ", " + b.toCharArray() + ", " +
      c.toCharArray() + ", " + d.toCharArray() + ")");
}
void SKActionUI::setNameWidth(int width, int i) {
  log("setNameWidth(" + number(width) + ", " + number(i) + ")");
}
void SKActionUI::setNameHeight(int height, int i) {
  log("setNameHeight(" + number(height) + ", " + number(i) + ")");
}
void SKActionUI::setVerWidth(int width) { log("setVerWidth(" + number(width) + ")"); }
void SKActionUI::setVerHeight(int height) { log("setVerHeight(" + number(height) + ")"); }
void SKActionUI::setEffectManager(EffectManager*) { log("setEffectManager"); }
void SKActionUI::setFade(Fade*) { log("setFade"); }
void SKActionUI::setRandom(Random*) { log("setRandom"); }
void SKActionUI::setMonster(Monster*) { log("setMonster"); }
void SKActionUI::setField(Field*) { log("setField"); }
void SKActionUI::setPlayerNumber(int number) {
  // The parameter hides the helper of the same name, hence std::to_string here.
  log("setPlayerNumber(" + std::to_string(number) + ")");
}
void SKActionUI::setHelpText(String, String, String) { log("setHelpText"); }

void SKActionUI::motion() { log("motion"); }
void SKActionUI::motion_pause() { log("motion_pause"); }
// Leaves no line, unlike the other motion calls.
int SKActionUI::motion_result() { return 0; }
// The flag is dropped: draw(true) and draw(false) leave the same line.
void SKActionUI::draw(bool) { log("draw"); }
void SKActionUI::drawResult() { log("drawResult"); }
void SKActionUI::drawFade() { log("drawFade"); }

// From here on the calls are silent, so a take cannot show whether they were made.
void SKActionUI::setLose(bool) {}
void SKActionUI::startFade(Fade::eMode, int, int, int, int) {}
int SKActionUI::getFadeMode() { return 0; }
void SKActionUI::setScore(int, int, int, int) {}
void SKActionUI::setGrade(int, int, int, int, int) {}
int SKActionUI::getActionBonusCount(eActionBonus) { return 0; }
