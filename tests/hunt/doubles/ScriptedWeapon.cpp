// The scripted weapon of the hunter's tests (ScriptedWeapon.h).
#include "tests/hunt/doubles/ScriptedWeapon.h"

#include <string>

#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/WeaponAnswers.h"

namespace {

// Stands in for a hunter's weapon by logging calls and answering from values a test sets. Each
// weapon has its own answers, found by its address: the constructor and initialize copy the
// settings among them into the base's fields, while the getters read the rest at call time, so a
// change counts from the next call. State handlers log first and then run the test's step, if one
// is set. Slots with a fixed return or an empty body leave no line in the log.
void log(const std::string& call) { huntlog::add("weapon " + call); }

}  // namespace

// Creates this weapon's answers on first use, so the base's fields hold the default settings
// (power 100, sphere numbers -1) before a test has set anything.
ScriptedWeapon::ScriptedWeapon() { weapondouble::apply(this); }
ScriptedWeapon::~ScriptedWeapon() {
  // The answers are keyed by address. If they stayed, a later weapon allocated at the same address
  // would start with this one's values. Calling of() with the pointer after this would make a
  // fresh entry again.
  weapondouble::forget(this);
  log("deleted");
}

void ScriptedWeapon::motion() { log("motion"); }
void ScriptedWeapon::draw() {
  log("draw");
  // Goes straight to GameFigure, passing over the weapon's own draw, so just the figure's drawing
  // follows the log line.
  GameFigure::draw();
}
void ScriptedWeapon::initialize() {
  // Applied a second time because a test usually changes the settings after construction, and
  // without this they would stay in the answers and never reach the base's fields.
  // Weapon::initialize is not run.
  weapondouble::apply(this);
  log("initialize");
}
void ScriptedWeapon::attack() {}
void ScriptedWeapon::use(bool flag) {
  // Kept as 0 or 1 so that the default -1 still means no use has happened yet. The base's use is
  // not called, so the log line and this value are the whole effect.
  weapondouble::of(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void ScriptedWeapon::keep() { log("keep"); }
int ScriptedWeapon::checkCondition_hit() { return 0; }
// Answers -1 where the hit condition above answers 0; both are fixed and no test can change them.
int ScriptedWeapon::checkCondition_playSE() { return -1; }
int ScriptedWeapon::getAnimation_run() { return 0; }
int ScriptedWeapon::getAnimation_run2() { return 0; }
int ScriptedWeapon::getAnimation_escape() { return weapondouble::of(this).animationEscape; }
int ScriptedWeapon::getAnimation_guard() { return weapondouble::of(this).animationGuard; }
int ScriptedWeapon::getAnimation_stop() { return weapondouble::of(this).animationStop; }
int ScriptedWeapon::getAnimation_use() { return 0; }
int ScriptedWeapon::getAnimation_drink() { return 0; }
int ScriptedWeapon::getAnimation_attack() { return weapondouble::of(this).animationAttack; }
int ScriptedWeapon::getAnimation_attack2() { return weapondouble::of(this).animationAttack2; }
int ScriptedWeapon::getAnimation_attack3() { return weapondouble::of(this).animationAttack3; }
int ScriptedWeapon::getAnimation_attack4() { return 0; }
int ScriptedWeapon::getAnimation_attack5() { return 0; }
int ScriptedWeapon::getAnimation_hajikare1() { return weapondouble::of(this).animationHajikare1; }
int ScriptedWeapon::getAnimation_hajikare2() { return weapondouble::of(this).animationHajikare2; }
int ScriptedWeapon::getAnimation_sirimoti() { return weapondouble::of(this).animationSirimoti; }
// The answer is an int and any nonzero value counts as true. The default 0 refuses the cancel
// until a test allows it.
bool ScriptedWeapon::checkCondition_cancel() { return weapondouble::of(this).cancelCondition != 0; }
bool ScriptedWeapon::checkCondition_cancelReserve() { return false; }
int ScriptedWeapon::getStopTime() { return 0; }
int ScriptedWeapon::checkTouch() {
  log("checkTouch");
  // The decision always ends with no code, whatever the input, so a test has to bring about state
  // changes by itself, for example from a handler's step.
  return TOUCH_CODE_NONE;
}
void ScriptedWeapon::checkCpu() { log("checkCpu"); }
int ScriptedWeapon::checkTouch_item() { return 0; }
int ScriptedWeapon::checkTouch_skill() { return 0; }
int ScriptedWeapon::checkTouch_guard() { return 0; }
int ScriptedWeapon::checkTouch_escape() { return 0; }
int ScriptedWeapon::checkTouch_attack() { return 0; }
int ScriptedWeapon::checkTouch_run() { return 0; }
void ScriptedWeapon::checkReplay_guard() {}
void ScriptedWeapon::checkReplay_attack() {}
void ScriptedWeapon::motion_stop() {
  log("motion_stop");
  weapondouble::Script& script = weapondouble::of(this);
  // The step runs after the log line, so what it logs itself follows "weapon motion_stop". It must
  // not delete the weapon, reset the answers or replace onHandler, because the function being run
  // is stored in those answers.
  if (script.onHandler) script.onHandler(this, "motion_stop");
}
void ScriptedWeapon::motion_attack() {
  log("motion_attack");
  weapondouble::Script& script = weapondouble::of(this);
  if (script.onHandler) script.onHandler(this, "motion_attack");
}
void ScriptedWeapon::motion_guard() {
  log("motion_guard");
  weapondouble::Script& script = weapondouble::of(this);
  if (script.onHandler) script.onHandler(this, "motion_guard");
}
void ScriptedWeapon::motion_kenHajikare() {
  log("motion_kenHajikare");
  weapondouble::Script& script = weapondouble::of(this);
  if (script.onHandler) script.onHandler(this, "motion_kenHajikare");
}
void ScriptedWeapon::motion_guardHajikare() {
  log("motion_guardHajikare");
  weapondouble::Script& script = weapondouble::of(this);
  if (script.onHandler) script.onHandler(this, "motion_guardHajikare");
}
void ScriptedWeapon::motion_item() {
  log("motion_item");
  weapondouble::Script& script = weapondouble::of(this);
  if (script.onHandler) script.onHandler(this, "motion_item");
}
void ScriptedWeapon::motion_damage() {
  log("motion_damage");
  weapondouble::Script& script = weapondouble::of(this);
  if (script.onHandler) script.onHandler(this, "motion_damage");
}
void ScriptedWeapon::setLevel(int level) {
  // The base takes the level first, and the log then shows the value passed in, not what the base
  // made of it.
  Weapon::setLevel(level);
  log("setLevel(" + std::to_string(level) + ")");
}
float ScriptedWeapon::calcPower() { return Weapon::calcPower(); }
void ScriptedWeapon::releaseAttack() {}
// Hands the int on unchanged, unlike checkCondition_guard, which reduces its answer to true or
// false.
int ScriptedWeapon::checkAutoGuard() { return weapondouble::of(this).autoGuard; }
int ScriptedWeapon::playAnimation_use() { return 0; }
int ScriptedWeapon::playAnimation_sirimoti() { return 0; }
int ScriptedWeapon::playAnimation_drink() { return 0; }
int ScriptedWeapon::playAnimation_guard(bool) { return 0; }
void ScriptedWeapon::playAnimation_hajikare1() {}
void ScriptedWeapon::playAnimation_hajikare2() {}
void ScriptedWeapon::motion_run() {
  log("motion_run");
  weapondouble::Script& script = weapondouble::of(this);
  if (script.onHandler) script.onHandler(this, "motion_run");
}
void ScriptedWeapon::downSharpness() {}
void ScriptedWeapon::attack(ePlayerAction) {}
bool ScriptedWeapon::checkCondition_guard() { return weapondouble::of(this).guardCondition != 0; }
int ScriptedWeapon::checkCondition_autoGuard() { return weapondouble::of(this).autoGuardCondition; }
void ScriptedWeapon::scriptArrow(MotionScriptParam*, int) {}
void ScriptedWeapon::startAttack(ePlayerAction) {}
int ScriptedWeapon::getActionNumber_run() { return -1; }
int ScriptedWeapon::getActionNumber_run2() { return -1; }
int ScriptedWeapon::getActionNumber_guardHajikare1() { return -1; }
int ScriptedWeapon::getActionNumber_guardHajikare2() { return -1; }
int ScriptedWeapon::getActionNumber_use() { return -1; }
// This and the next are the two action numbers a test can set, 40 and 41 by default; the other
// number slots here answer a fixed -1.
int ScriptedWeapon::getActionNumber_sirimoti() { return weapondouble::of(this).actionSirimoti; }
int ScriptedWeapon::getActionNumber_sirimoti2() { return weapondouble::of(this).actionSirimoti2; }
int ScriptedWeapon::getActionNumber_hirumi() { return -1; }
int ScriptedWeapon::getActionNumber_escape() { return -1; }
int ScriptedWeapon::getActionNumber_guard() { return -1; }
int ScriptedWeapon::getActionNumber_endGuard() { return -1; }
int ScriptedWeapon::getActionNumber_kenHajikare() { return -1; }
int ScriptedWeapon::getStartComboAcionNumber() { return -1; }
int ScriptedWeapon::getYokogiriNumber() { return -1; }
int ScriptedWeapon::getTategiriNumber() { return -1; }
int ScriptedWeapon::getChargeAttackNumber() { return -1; }
