// Test definitions of the seven weapon kinds over the real Weapon base
// (WeaponAnswers.h): each kind answers what a test set, logs every slot it
// fills, and its state handlers only log and run the test's step.
// Generated from the kinds' headers: one block per kind.
#include <map>
#include <string>

#include "hunt/Player.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/WeaponAnswers.h"
#include "weapons/Weapon.h"
#include "weapons/kinds/Bow.h"
#include "weapons/kinds/Claymore.h"
#include "weapons/kinds/GunLance.h"
#include "weapons/kinds/Hammer.h"
#include "weapons/kinds/Lance.h"
#include "weapons/kinds/Sword.h"
#include "weapons/kinds/TwoSword.h"

namespace {

// One script per weapon, keyed by the object's address. The map is built on first use, and its
// entries do not move when others are added, so a reference to one script stays good until that
// weapon's entry is erased.
std::map<const Weapon*, weapondouble::Script>& scripts() {
  static std::map<const Weapon*, weapondouble::Script> all;
  return all;
}

// The lookup adds a default Script when the weapon has none, so callers need no check for a
// missing entry. It also means that merely asking creates an entry.
weapondouble::Script& answers(const Weapon* weapon) { return scripts()[weapon]; }

// The line carries neither the kind nor the object: a Sword's and a Bow's motion both read "weapon
// motion". A test with several weapons has to tell them apart by the order of its own calls.
void log(const std::string& call) { huntlog::add("weapon " + call); }

// Shared body of the state handlers. The name is logged before the test's step runs, so lines the
// step causes come after it: "weapon motion_attack" first, then whatever the step records. With no
// step set, the log line is the only effect.
void handler(Weapon* weapon, const std::string& name) {
  log(name);
  weapondouble::Script& script = answers(weapon);
  // The step receives the handler's name because one step serves all the handlers of a weapon; a
  // step meant for motion_guard alone has to compare the name.
  if (script.onHandler) script.onHandler(weapon, name);
}

// Writes a kind's settings into the base: the kinds do it from their own
// members, a test from outside through these pointers to the base's fields.
struct Settings : Weapon {
  // Copies the seven settings from the weapon's script into its base fields. It is static and no
  // Settings object is ever made; the struct exists only to give this code a derived class's
  // access to Weapon's members.
  static void apply(Weapon* weapon) {
    const weapondouble::Script& s = answers(weapon);
    // &Settings::m_iSphereNumber names a member inherited from Weapon, so its type is a pointer to
    // a member of Weapon and it can be applied to a weapon of any kind. A derived class may form
    // such a pointer to a protected member only through its own name, which is why Weapon:: is not
    // written here.
    weapon->*(&Settings::m_iSphereNumber) = s.sphereNumber;
    weapon->*(&Settings::m_iSphereNumber2) = s.sphereNumber2;
    weapon->*(&Settings::m_fSphereSize) = s.sphereSize;
    weapon->*(&Settings::m_fEscapeSpeed) = s.escapeSpeed;
    weapon->*(&Settings::m_iDefaultPower) = s.defaultPower;
    weapon->*(&Settings::m_bCanGuard) = s.canGuard;
    weapon->*(&Settings::m_fKeepFrame) = s.keepFrame;
  }
};

}  // namespace

namespace weapondouble {

// Hands out the stored script itself, not a copy. Answers changed through it, such as
// animationEscape, count from the next call, but the seven settings reach the weapon's fields only
// at the next apply or initialize.
Script& of(Weapon* weapon) { return answers(weapon); }
// Needed after a setting is changed on a weapon that already exists: of(w).escapeSpeed = 2 leaves
// w's own field as it was until apply(w) or w's initialize runs.
void apply(Weapon* weapon) { Settings::apply(weapon); }
void reset() {
  // Overwrites each script in place and keeps the entries, so references obtained from of() remain
  // valid. The steps in onHandler and the recorded lastUse go back to their defaults too, but the
  // fields of living weapons keep the values last applied.
  for (auto& entry : scripts()) entry.second = Script();
}

}  // namespace weapondouble

// ---- Claymore ----
Claymore::Claymore() {
  // The Weapon constructor has already run, so these values replace what it left in the seven
  // fields. A new object normally has no script yet; the lookup then creates a default one, and
  // the test changes it afterwards through of().
  weapondouble::apply(this);
  log("made Claymore");
}
Claymore::~Claymore() {
  // The key is an address, which a later weapon may be given again. Without the erase that weapon
  // would start with this one's answers. References taken with of() for this weapon end here.
  scripts().erase(this);
  // The kind is not named, unlike in the constructor's line, so "weapon deleted" reads the same
  // for all seven.
  log("deleted");
}
// Only logs. Nothing is passed on to the base and no state handler is called from here, so a test
// that wants motion_attack to run must reach it another way.
void Claymore::motion() { log("motion"); }
void Claymore::initialize() {
  Weapon::initialize();  // the kinds run the base first
  // Has to follow the base's initialize, so that anything the base writes to the seven fields is
  // replaced by the script's values. Settings changed since construction also take effect here.
  weapondouble::apply(this);
  log("initialize");
}
void Claymore::attack() {}
void Claymore::use(bool flag) {
  // Holds just the latest flag, while the log keeps each call: use(true) followed by use(false)
  // leaves lastUse at 0 and two lines in the log.
  answers(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void Claymore::keep() { log("keep"); }
// Read from the script at each call and not logged, so a test can change the answer between two
// frames without applying anything.
int Claymore::getAnimation_escape() { return answers(this).animationEscape; }
int Claymore::getAnimation_guard() { return answers(this).animationGuard; }
int Claymore::getAnimation_stop() { return answers(this).animationStop; }
// The script's value is a number and anything but 0 counts as true, -1 included.
bool Claymore::checkCondition_cancel() { return answers(this).cancelCondition != 0; }
int Claymore::checkTouch_skill() { return 0; }
int Claymore::checkTouch_attack() { return 0; }
void Claymore::motion_attack() { handler(this, "motion_attack"); }
int Claymore::playAnimation_use() { return 0; }
int Claymore::playAnimation_sirimoti() { return 0; }
int Claymore::playAnimation_guard(bool) { return 0; }
void Claymore::playAnimation_hajikare1() {}
void Claymore::playAnimation_hajikare2() {}
void Claymore::startAttack(ePlayerAction) {}
// The action numbers with no field in the script answer a fixed -1, while the fixed animation
// answers are 0. Only the two sirimoti numbers below can be set by a test.
int Claymore::getActionNumber_run() { return -1; }
int Claymore::getActionNumber_guardHajikare1() { return -1; }
int Claymore::getActionNumber_guardHajikare2() { return -1; }
int Claymore::getActionNumber_use() { return -1; }
int Claymore::getActionNumber_sirimoti() { return answers(this).actionSirimoti; }
int Claymore::getActionNumber_sirimoti2() { return answers(this).actionSirimoti2; }
int Claymore::getActionNumber_hirumi() { return -1; }
int Claymore::getActionNumber_escape() { return -1; }
int Claymore::getActionNumber_guard() { return -1; }
int Claymore::getActionNumber_endGuard() { return -1; }
int Claymore::getActionNumber_kenHajikare() { return -1; }
int Claymore::checkCondition_hit() { return 0; }
int Claymore::getAnimation_run() { return 0; }
int Claymore::getAnimation_run2() { return 0; }
int Claymore::getAnimation_use() { return 0; }
int Claymore::getAnimation_drink() { return 0; }
int Claymore::getAnimation_attack() { return answers(this).animationAttack; }
int Claymore::getAnimation_attack2() { return answers(this).animationAttack2; }
int Claymore::getAnimation_attack3() { return answers(this).animationAttack3; }
// The script supplies the first three attack animations only; the fourth and fifth are fixed at 0.
int Claymore::getAnimation_attack4() { return 0; }
int Claymore::getAnimation_attack5() { return 0; }
int Claymore::getAnimation_hajikare1() { return answers(this).animationHajikare1; }
int Claymore::getAnimation_hajikare2() { return answers(this).animationHajikare2; }
int Claymore::getAnimation_sirimoti() { return answers(this).animationSirimoti; }
// Fixed, so setting cancelCondition changes checkCondition_cancel but not this one.
bool Claymore::checkCondition_cancelReserve() { return false; }
int Claymore::getStopTime() { return 0; }
void Claymore::checkReplay_attack() {}
void Claymore::motion_guard() { handler(this, "motion_guard"); }
// Claymore is the only kind given a calcPower here, and it takes no notice of the script's
// defaultPower.
float Claymore::calcPower() { return 0.0f; }
int Claymore::getTategiriNumber() { return -1; }
// Goes through the same step as motion_attack and motion_guard, told apart by the name.
void Claymore::motion_skill() { handler(this, "motion_skill"); }

// ---- Sword ----
Sword::Sword() {
  weapondouble::apply(this);
  log("made Sword");
}
Sword::~Sword() {
  // Erased before the line is logged and before the base destructor runs; from then on a lookup
  // for this address would start a fresh default script.
  scripts().erase(this);
  log("deleted");
}
void Sword::motion() { log("motion"); }
void Sword::initialize() {
  Weapon::initialize();  // the kinds run the base first
  // Same order as in the other kinds: applying before the base's initialize would leave the
  // script's settings open to being overwritten.
  weapondouble::apply(this);
  log("initialize");
}
void Sword::attack() {}
void Sword::use(bool flag) {
  answers(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void Sword::keep() { log("keep"); }
int Sword::getAnimation_escape() { return answers(this).animationEscape; }
int Sword::getAnimation_guard() { return answers(this).animationGuard; }
int Sword::getAnimation_stop() { return answers(this).animationStop; }
// Turns the number into a bool: 0 gives false, 1 or 2 gives true.
bool Sword::checkCondition_cancel() { return answers(this).cancelCondition != 0; }
int Sword::checkTouch_skill() { return 0; }
int Sword::checkTouch_attack() { return 0; }
void Sword::motion_attack() { handler(this, "motion_attack"); }
int Sword::playAnimation_use() { return 0; }
int Sword::playAnimation_sirimoti() { return 0; }
int Sword::playAnimation_guard(bool) { return 0; }
void Sword::playAnimation_hajikare1() {}
void Sword::playAnimation_hajikare2() {}
void Sword::startAttack(ePlayerAction) {}
int Sword::getActionNumber_run() { return -1; }
int Sword::getActionNumber_guardHajikare1() { return -1; }
int Sword::getActionNumber_guardHajikare2() { return -1; }
int Sword::getActionNumber_use() { return -1; }
int Sword::getActionNumber_sirimoti() { return answers(this).actionSirimoti; }
int Sword::getActionNumber_sirimoti2() { return answers(this).actionSirimoti2; }
int Sword::getActionNumber_hirumi() { return -1; }
int Sword::getActionNumber_escape() { return -1; }
int Sword::getActionNumber_guard() { return -1; }
int Sword::getActionNumber_endGuard() { return -1; }
int Sword::getActionNumber_kenHajikare() { return -1; }
int Sword::checkCondition_hit() { return 0; }
int Sword::getAnimation_run() { return 0; }
int Sword::getAnimation_run2() { return 0; }
int Sword::getAnimation_use() { return 0; }
int Sword::getAnimation_attack() { return answers(this).animationAttack; }
int Sword::getAnimation_attack2() { return answers(this).animationAttack2; }
int Sword::getAnimation_attack3() { return answers(this).animationAttack3; }
int Sword::getAnimation_attack4() { return 0; }
int Sword::getAnimation_attack5() { return 0; }
int Sword::getAnimation_hajikare1() { return answers(this).animationHajikare1; }
int Sword::getAnimation_hajikare2() { return answers(this).animationHajikare2; }
int Sword::getAnimation_sirimoti() { return answers(this).animationSirimoti; }
bool Sword::checkCondition_cancelReserve() { return false; }
int Sword::getStopTime() { return 0; }
void Sword::checkReplay_attack() {}
void Sword::motion_guard() { handler(this, "motion_guard"); }
// A separate overload from attack() above. Both are empty and log nothing, so a take does not show
// that an attack was asked for.
void Sword::attack(ePlayerAction action) {}
int Sword::getAnimation_recover() { return 0; }
void Sword::motion_skill() { handler(this, "motion_skill"); }

// ---- Bow ----
Bow::Bow() {
  // Applied again in initialize, so a test may change the settings between making the bow and
  // initialising it.
  weapondouble::apply(this);
  log("made Bow");
}
Bow::~Bow() {
  scripts().erase(this);
  log("deleted");
}
void Bow::motion() { log("motion"); }
void Bow::initialize() {
  Weapon::initialize();  // the kinds run the base first
  weapondouble::apply(this);
  log("initialize");
}
void Bow::attack() {}
void Bow::use(bool flag) {
  // Stored as 1 or 0, so a test can tell a use(false) from no call at all as long as the script's
  // default is neither.
  answers(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void Bow::keep() { log("keep"); }
int Bow::getAnimation_escape() { return answers(this).animationEscape; }
int Bow::getAnimation_guard() { return answers(this).animationGuard; }
int Bow::getAnimation_stop() { return answers(this).animationStop; }
bool Bow::checkCondition_cancel() { return answers(this).cancelCondition != 0; }
int Bow::checkTouch_skill() { return 0; }
int Bow::checkTouch_attack() { return 0; }
void Bow::motion_attack() { handler(this, "motion_attack"); }
int Bow::playAnimation_use() { return 0; }
int Bow::playAnimation_sirimoti() { return 0; }
int Bow::playAnimation_guard(bool) { return 0; }
void Bow::playAnimation_hajikare1() {}
void Bow::playAnimation_hajikare2() {}
void Bow::startAttack(ePlayerAction) {}
int Bow::getActionNumber_run() { return -1; }
int Bow::getActionNumber_guardHajikare1() { return -1; }
int Bow::getActionNumber_guardHajikare2() { return -1; }
int Bow::getActionNumber_use() { return -1; }
int Bow::getActionNumber_sirimoti() { return answers(this).actionSirimoti; }
int Bow::getActionNumber_sirimoti2() { return answers(this).actionSirimoti2; }
int Bow::getActionNumber_hirumi() { return -1; }
int Bow::getActionNumber_escape() { return -1; }
int Bow::getActionNumber_guard() { return -1; }
int Bow::getActionNumber_endGuard() { return -1; }
int Bow::getActionNumber_kenHajikare() { return -1; }
int Bow::checkCondition_hit() { return 0; }
int Bow::getAnimation_run() { return 0; }
int Bow::getAnimation_run2() { return 0; }
int Bow::getAnimation_use() { return 0; }
int Bow::getAnimation_attack() { return answers(this).animationAttack; }
int Bow::getAnimation_attack2() { return answers(this).animationAttack2; }
int Bow::getAnimation_attack3() { return answers(this).animationAttack3; }
int Bow::getAnimation_attack4() { return 0; }
int Bow::getAnimation_attack5() { return 0; }
int Bow::getAnimation_hajikare1() { return answers(this).animationHajikare1; }
int Bow::getAnimation_hajikare2() { return answers(this).animationHajikare2; }
int Bow::getAnimation_sirimoti() { return answers(this).animationSirimoti; }
bool Bow::checkCondition_cancelReserve() { return false; }
int Bow::getStopTime() { return 0; }
void Bow::motion_guard() { handler(this, "motion_guard"); }
// Does nothing, so no sharpness is lost through this call in a test.
void Bow::downSharpness() {}
void Bow::attack(ePlayerAction action) {}
// Neither logs nor makes an arrow, so a script that reaches this call leaves no trace of it from
// here.
void Bow::scriptArrow(MotionScriptParam*, int) {}
int Bow::getActionNumber_run2() { return -1; }
int Bow::getTategiriNumber() { return -1; }
// Fixed at -1 for Bow and Hammer alike, with no field in the script to change it.
int Bow::getChargeAttackNumber() { return -1; }
void Bow::draw() {
  // Logged before the drawing, so anything recorded while the figure draws comes after "weapon
  // draw".
  log("draw");
  // The call names GameFigure, so the figure's real drawing runs and a draw that Weapon might have
  // of its own is passed over. Bow is the only kind here whose draw is defined.
  GameFigure::draw();
}
int Bow::getAnimation_recover() { return 0; }
void Bow::motion_skill() { handler(this, "motion_skill"); }

// ---- Hammer ----
Hammer::Hammer() {
  weapondouble::apply(this);
  log("made Hammer");
}
Hammer::~Hammer() {
  scripts().erase(this);
  log("deleted");
}
void Hammer::motion() { log("motion"); }
void Hammer::initialize() {
  Weapon::initialize();  // the kinds run the base first
  // Restores the script's settings after the base's initialize, without touching the script's
  // answers or the recorded lastUse.
  weapondouble::apply(this);
  log("initialize");
}
void Hammer::attack() {}
void Hammer::use(bool flag) {
  answers(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void Hammer::keep() { log("keep"); }
int Hammer::getAnimation_escape() { return answers(this).animationEscape; }
int Hammer::getAnimation_guard() { return answers(this).animationGuard; }
int Hammer::getAnimation_stop() { return answers(this).animationStop; }
bool Hammer::checkCondition_cancel() { return answers(this).cancelCondition != 0; }
int Hammer::checkTouch_skill() { return 0; }
int Hammer::checkTouch_attack() { return 0; }
void Hammer::motion_attack() { handler(this, "motion_attack"); }
int Hammer::playAnimation_use() { return 0; }
int Hammer::playAnimation_sirimoti() { return 0; }
int Hammer::playAnimation_guard(bool) { return 0; }
void Hammer::playAnimation_hajikare1() {}
void Hammer::playAnimation_hajikare2() {}
void Hammer::startAttack(ePlayerAction) {}
int Hammer::getActionNumber_run() { return -1; }
int Hammer::getActionNumber_guardHajikare1() { return -1; }
int Hammer::getActionNumber_guardHajikare2() { return -1; }
int Hammer::getActionNumber_use() { return -1; }
int Hammer::getActionNumber_sirimoti() { return answers(this).actionSirimoti; }
int Hammer::getActionNumber_sirimoti2() { return answers(this).actionSirimoti2; }
int Hammer::getActionNumber_hirumi() { return -1; }
int Hammer::getActionNumber_escape() { return -1; }
int Hammer::getActionNumber_guard() { return -1; }
int Hammer::getActionNumber_endGuard() { return -1; }
int Hammer::getActionNumber_kenHajikare() { return -1; }
int Hammer::checkCondition_hit() { return 0; }
int Hammer::getAnimation_run() { return 0; }
int Hammer::getAnimation_run2() { return 0; }
int Hammer::getAnimation_use() { return 0; }
int Hammer::getAnimation_attack() { return answers(this).animationAttack; }
// Hammer has no third attack animation among these definitions, so the script's animationAttack3
// is not read by any of them.
int Hammer::getAnimation_attack2() { return answers(this).animationAttack2; }
int Hammer::getAnimation_attack4() { return 0; }
int Hammer::getAnimation_attack5() { return 0; }
int Hammer::getAnimation_hajikare1() { return answers(this).animationHajikare1; }
int Hammer::getAnimation_hajikare2() { return answers(this).animationHajikare2; }
int Hammer::getAnimation_sirimoti() { return answers(this).animationSirimoti; }
bool Hammer::checkCondition_cancelReserve() { return false; }
int Hammer::getStopTime() { return 0; }
void Hammer::checkReplay_attack() {}
void Hammer::motion_guard() { handler(this, "motion_guard"); }
void Hammer::setLevel(int level) {
  // The real base call comes first, so the level is in force before the line is logged, and lines
  // the base may cause stand ahead of it. setLevel(2) ends with "weapon setLevel(2)"; no other
  // kind here logs its level.
  Weapon::setLevel(level);
  log("setLevel(" + std::to_string(level) + ")");
}
void Hammer::releaseAttack() {}
void Hammer::attack(ePlayerAction action) {}
int Hammer::getActionNumber_run2() { return -1; }
int Hammer::getChargeAttackNumber() { return -1; }
int Hammer::getAnimation_recover() { return 0; }
void Hammer::motion_skill() { handler(this, "motion_skill"); }

// ---- Lance ----
Lance::Lance() {
  weapondouble::apply(this);
  log("made Lance");
}
Lance::~Lance() {
  // Also drops the step stored in onHandler, and with it anything that step had captured.
  scripts().erase(this);
  log("deleted");
}
void Lance::motion() { log("motion"); }
void Lance::initialize() {
  Weapon::initialize();  // the kinds run the base first
  weapondouble::apply(this);
  log("initialize");
}
void Lance::attack() {}
void Lance::use(bool flag) {
  answers(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void Lance::keep() { log("keep"); }
int Lance::getAnimation_escape() { return answers(this).animationEscape; }
int Lance::getAnimation_guard() { return answers(this).animationGuard; }
int Lance::getAnimation_stop() { return answers(this).animationStop; }
bool Lance::checkCondition_cancel() { return answers(this).cancelCondition != 0; }
int Lance::checkTouch_skill() { return 0; }
int Lance::checkTouch_attack() { return 0; }
// The only state handler defined here for Lance, GunLance and TwoSword: a step set on one of them
// is not run for motion_guard or motion_skill by this code.
void Lance::motion_attack() { handler(this, "motion_attack"); }
int Lance::playAnimation_use() { return 0; }
int Lance::playAnimation_sirimoti() { return 0; }
int Lance::playAnimation_guard(bool) { return 0; }
void Lance::playAnimation_hajikare1() {}
void Lance::playAnimation_hajikare2() {}
void Lance::startAttack(ePlayerAction) {}
int Lance::getActionNumber_run() { return -1; }
int Lance::getActionNumber_guardHajikare1() { return -1; }
int Lance::getActionNumber_guardHajikare2() { return -1; }
int Lance::getActionNumber_use() { return -1; }
int Lance::getActionNumber_sirimoti() { return answers(this).actionSirimoti; }
int Lance::getActionNumber_sirimoti2() { return answers(this).actionSirimoti2; }
int Lance::getActionNumber_hirumi() { return -1; }
int Lance::getActionNumber_escape() { return -1; }
int Lance::getActionNumber_guard() { return -1; }
int Lance::getActionNumber_endGuard() { return -1; }
int Lance::getActionNumber_kenHajikare() { return -1; }
int Lance::checkCondition_hit() { return 0; }
// Lance defines no attack or sirimoti animations here, so setting those fields in its script has
// no effect on the methods of this block.
int Lance::getAnimation_use() { return 0; }
int Lance::getAnimation_hajikare1() { return answers(this).animationHajikare1; }
int Lance::getAnimation_hajikare2() { return answers(this).animationHajikare2; }
bool Lance::checkCondition_cancelReserve() { return false; }
int Lance::checkTouch_guard() { return 0; }
void Lance::checkReplay_guard() {}
void Lance::checkReplay_attack() {}
// Passes the number on unchanged, so a test can use values other than 0 and 1, unlike the guard
// condition below, which is cut down to a bool.
int Lance::checkAutoGuard() { return answers(this).autoGuard; }
bool Lance::checkCondition_guard() { return answers(this).guardCondition != 0; }
// Has a field of its own: setting autoGuard does not change this answer, and a test that needs
// both must set both.
int Lance::checkCondition_autoGuard() { return answers(this).autoGuardCondition; }

// ---- GunLance ----
GunLance::GunLance() {
  weapondouble::apply(this);
  log("made GunLance");
}
GunLance::~GunLance() {
  scripts().erase(this);
  log("deleted");
}
void GunLance::motion() { log("motion"); }
void GunLance::initialize() {
  Weapon::initialize();  // the kinds run the base first
  // The guard settings are covered as well: canGuard is written to the base's field here, while
  // guardCondition and autoGuard are read from the script when asked.
  weapondouble::apply(this);
  log("initialize");
}
void GunLance::attack() {}
void GunLance::use(bool flag) {
  answers(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void GunLance::keep() { log("keep"); }
int GunLance::getAnimation_escape() { return answers(this).animationEscape; }
int GunLance::getAnimation_guard() { return answers(this).animationGuard; }
int GunLance::getAnimation_stop() { return answers(this).animationStop; }
bool GunLance::checkCondition_cancel() { return answers(this).cancelCondition != 0; }
int GunLance::checkTouch_skill() { return 0; }
int GunLance::checkTouch_attack() { return 0; }
void GunLance::motion_attack() { handler(this, "motion_attack"); }
int GunLance::playAnimation_use() { return 0; }
int GunLance::playAnimation_sirimoti() { return 0; }
int GunLance::playAnimation_guard(bool) { return 0; }
void GunLance::playAnimation_hajikare1() {}
void GunLance::playAnimation_hajikare2() {}
void GunLance::startAttack(ePlayerAction) {}
int GunLance::getActionNumber_run() { return -1; }
int GunLance::getActionNumber_guardHajikare1() { return -1; }
int GunLance::getActionNumber_guardHajikare2() { return -1; }
int GunLance::getActionNumber_use() { return -1; }
int GunLance::getActionNumber_sirimoti() { return answers(this).actionSirimoti; }
int GunLance::getActionNumber_sirimoti2() { return answers(this).actionSirimoti2; }
int GunLance::getActionNumber_hirumi() { return -1; }
int GunLance::getActionNumber_escape() { return -1; }
int GunLance::getActionNumber_guard() { return -1; }
int GunLance::getActionNumber_endGuard() { return -1; }
int GunLance::getActionNumber_kenHajikare() { return -1; }
int GunLance::getAnimation_run() { return 0; }
int GunLance::getAnimation_hajikare1() { return answers(this).animationHajikare1; }
int GunLance::getAnimation_hajikare2() { return answers(this).animationHajikare2; }
int GunLance::checkTouch_guard() { return 0; }
void GunLance::checkReplay_guard() {}
void GunLance::checkReplay_attack() {}
int GunLance::checkAutoGuard() { return answers(this).autoGuard; }
// Independent of the canGuard setting, which goes to a base field: with canGuard false and
// guardCondition 1 this still answers true.
bool GunLance::checkCondition_guard() { return answers(this).guardCondition != 0; }
int GunLance::checkCondition_autoGuard() { return answers(this).autoGuardCondition; }

// ---- TwoSword ----
TwoSword::TwoSword() {
  weapondouble::apply(this);
  log("made TwoSword");
}
TwoSword::~TwoSword() {
  // The pointer converts to the const Weapon* used as the key, the same key the constructor's
  // apply used, so exactly this weapon's entry goes.
  scripts().erase(this);
  log("deleted");
}
void TwoSword::motion() { log("motion"); }
void TwoSword::initialize() {
  Weapon::initialize();  // the kinds run the base first
  weapondouble::apply(this);
  log("initialize");
}
void TwoSword::attack() {}
void TwoSword::use(bool flag) {
  answers(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void TwoSword::keep() { log("keep"); }
int TwoSword::getAnimation_escape() { return answers(this).animationEscape; }
int TwoSword::getAnimation_guard() { return answers(this).animationGuard; }
int TwoSword::getAnimation_stop() { return answers(this).animationStop; }
bool TwoSword::checkCondition_cancel() { return answers(this).cancelCondition != 0; }
int TwoSword::checkTouch_skill() { return 0; }
int TwoSword::checkTouch_attack() { return 0; }
void TwoSword::motion_attack() { handler(this, "motion_attack"); }
int TwoSword::playAnimation_use() { return 0; }
int TwoSword::playAnimation_sirimoti() { return 0; }
int TwoSword::playAnimation_guard(bool) { return 0; }
void TwoSword::playAnimation_hajikare1() {}
void TwoSword::playAnimation_hajikare2() {}
void TwoSword::startAttack(ePlayerAction) {}
int TwoSword::getActionNumber_run() { return -1; }
int TwoSword::getActionNumber_guardHajikare1() { return -1; }
int TwoSword::getActionNumber_guardHajikare2() { return -1; }
int TwoSword::getActionNumber_use() { return -1; }
int TwoSword::getActionNumber_sirimoti() { return answers(this).actionSirimoti; }
// Separate from the first sirimoti number, so a test can give the two different values and see
// which one was used.
int TwoSword::getActionNumber_sirimoti2() { return answers(this).actionSirimoti2; }
int TwoSword::getActionNumber_hirumi() { return -1; }
int TwoSword::getActionNumber_escape() { return -1; }
int TwoSword::getActionNumber_guard() { return -1; }
int TwoSword::getActionNumber_endGuard() { return -1; }
int TwoSword::getActionNumber_kenHajikare() { return -1; }
// Fixed at 0. TwoSword's block reads only the escape, guard and stop animations from the script;
// the attack and hajikare fields play no part in it.
int TwoSword::getAnimation_run() { return 0; }
bool TwoSword::checkCondition_cancelReserve() { return false; }
void TwoSword::checkReplay_attack() {}
