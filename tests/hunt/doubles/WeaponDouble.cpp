// A recording double of Weapon and its seven kinds: the hunt asks the local
// hunter's weapon for the replay record; the motion scripts try hits on it
// and mark landed rows; the hunter wires it, reads its answers and runs its
// state handlers. Calls are logged ("weapon motion_stop"); hit attempts land
// for the rows a test names (WeaponAnswers.h).
#include <map>
#include <set>
#include <sstream>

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

// Replaces the weapon base with one that logs calls and answers from a record kept per weapon,
// found by its address. A record is made the first time it is needed and goes when the weapon is
// destroyed. Tests reach the answers through of() and choose landing rows with landRow(), both
// before the hunt's code calls the weapon. State handlers share one helper that logs and then runs
// the test's step, while hits combine the log with the record's two row sets.
struct WeaponRecord {
  std::set<int> landing;  // rows whose attempts land
  std::set<int> marked;   // rows marked by setHitParam
  weapondouble::Script script;
};

// The map lives inside the function, so it is built on first use, even by a static object set up
// earlier. Adding other weapons does not move a record, so references to it hold until it is
// erased.
std::map<const Weapon*, WeaponRecord>& records() {
  static std::map<const Weapon*, WeaponRecord> all;
  return all;
}

// A weapon not seen before gets a record with the default answers, so a lookup never fails. For
// the same reason a deleted weapon's pointer must not be passed in: it would leave a record for
// the next weapon at that address.
weapondouble::Script& answers(const Weapon* weapon) { return records()[weapon].script; }

void log(const std::string& call) { huntlog::add("weapon " + call); }

void handler(Weapon* weapon, const std::string& name) {
  // Logged before the step, so that lines the step writes come after the handler's own.
  log(name);
  weapondouble::Script& script = answers(weapon);
  // The step gets the handler's name and can branch on it. It must not delete the weapon, call
  // reset() or replace onHandler, since the function it runs from is part of this record.
  if (script.onHandler) script.onHandler(weapon, name);
}

}  // namespace

namespace weapondouble {

Script& of(Weapon* weapon) { return answers(weapon); }
// Rows add up over calls, and naming one twice changes nothing. A row stops landing only when
// reset() runs or the weapon is destroyed.
void landRow(Weapon* weapon, int row) { records()[weapon].landing.insert(row); }
void reset() {
  // Each record is overwritten in place and not erased, so a reference a test got from of() stays
  // valid. The landing rows, the marks and the handler step go back to empty along with the
  // answers.
  for (auto& entry : records()) entry.second = WeaponRecord();
}

}  // namespace weapondouble

// Makes no record and writes no log line; the first call that needs the record creates it with the
// defaults.
Weapon::Weapon() {}
Weapon::~Weapon() {
  // Without this, a new weapon at the same address would inherit the old landing rows, marks and
  // answers. Logging afterwards does not bring the record back, since log() never touches the map.
  records().erase(this);
  log("deleted");
}
void Weapon::motion() { log("motion"); }
void Weapon::draw() {
  log("draw");
  GameFigure::draw();
}
// Only the seed shows: a seed of 7 gives "weapon saveReplayData(7)", and no replay data is
// written.
void Weapon::saveReplayData(int seed) { log("saveReplayData(" + std::to_string(seed) + ")"); }
void Weapon::loadReplayData() { log("loadReplayData"); }

int Weapon::hit(int row, int bone, int power, int hitStopFrames, float radius, bool flash,
                int hitNumber, float extra, bool lastFrame, float height) {
  std::ostringstream line;
  // Default stream formatting sets the text a test compares with: flags print as 1 or 0 and a
  // whole float has no decimals. For example hit(2, 5, 100, 3, 1.5f, true, 0, 0.0f, false, 2.0f)
  // logs "weapon hit(2, 5, 100, 3, 1.5, 1, 0, 0, 0, 2)".
  line << "hit(" << row << ", " << bone << ", " << power << ", " << hitStopFrames << ", " << radius
       << ", " << flash << ", " << hitNumber << ", " << extra << ", " << lastFrame << ", " << height
       << ")";
  log(line.str());
  // The row alone decides; bone, power and radius have no say. Landing does not mark the row, so
  // repeated attempts keep landing unless the caller checks isHitParam itself.
  return records()[this].landing.count(row) != 0 ? 1 : 0;
}
void Weapon::setHitParam(int i, bool landed) {
  log("setHitParam(" + std::to_string(i) + ", " + (landed ? "1" : "0") + ")");
  if (landed) {
    // Marks are a set, so marking a row twice or clearing one that was never marked is harmless,
    // and no row number is out of range.
    records()[this].marked.insert(i);
  } else {
    records()[this].marked.erase(i);
  }
}
// Not logged, so a script may ask on every frame without filling the log. A row never marked
// answers false.
bool Weapon::isHitParam(int i) { return records()[this].marked.count(i) != 0; }
// Leaves the marked rows as they are; isHitParam does not change after it.
void Weapon::setHit(bool hit) { log(std::string("setHit(") + (hit ? "1" : "0") + ")"); }

// ---- The hunter's side ----

void Weapon::initialize() { log("initialize"); }
void Weapon::use(bool flag) {
  // Stored as 0 or 1, which keeps it apart from the default -1 for a weapon not yet used.
  answers(this).lastUse = flag ? 1 : 0;
  log(std::string("use(") + (flag ? "1" : "0") + ")");
}
void Weapon::keep() { log("keep"); }
// The animation getters read the record on each call and log nothing, so a test can change a
// number between two frames and it counts at once.
int Weapon::getAnimation_escape() { return answers(this).animationEscape; }
int Weapon::getAnimation_guard() { return answers(this).animationGuard; }
int Weapon::getAnimation_stop() { return answers(this).animationStop; }
int Weapon::getAnimation_attack() { return answers(this).animationAttack; }
int Weapon::getAnimation_attack2() { return answers(this).animationAttack2; }
int Weapon::getAnimation_attack3() { return answers(this).animationAttack3; }
int Weapon::getAnimation_hajikare1() { return answers(this).animationHajikare1; }
int Weapon::getAnimation_hajikare2() { return answers(this).animationHajikare2; }
int Weapon::getAnimation_sirimoti() { return answers(this).animationSirimoti; }
int Weapon::checkCondition_cancel() { return answers(this).cancelCondition; }
void Weapon::checkTouch() { log("checkTouch"); }
void Weapon::checkCpu() { log("checkCpu"); }
int Weapon::getLevel() { return answers(this).level; }
void Weapon::setLevel(int level) {
  answers(this).level = level;
  log("setLevel(" + std::to_string(level) + ")");
}
int Weapon::checkAutoGuard() { return answers(this).autoGuard; }
int Weapon::checkCondition_guard() { return answers(this).guardCondition; }
int Weapon::checkCondition_autoGuard() { return answers(this).autoGuardCondition; }
int Weapon::getActionNumber_sirimoti() { return answers(this).actionSirimoti; }
int Weapon::getActionNumber_sirimoti2() { return answers(this).actionSirimoti2; }

// The string passed is the method's own name, and a test's step compares against it, so renaming a
// handler means changing both.
void Weapon::motion_stop() { handler(this, "motion_stop"); }
void Weapon::motion_run() { handler(this, "motion_run"); }
void Weapon::motion_guard() { handler(this, "motion_guard"); }
void Weapon::motion_attack() { handler(this, "motion_attack"); }
void Weapon::motion_damage() { handler(this, "motion_damage"); }
void Weapon::motion_item() { handler(this, "motion_item"); }
void Weapon::motion_guardHajikare() { handler(this, "motion_guardHajikare"); }
void Weapon::motion_kenHajikare() { handler(this, "motion_kenHajikare"); }
void Weapon::motion_escape() { handler(this, "motion_escape"); }
void Weapon::motion_huuatu() { handler(this, "motion_huuatu"); }
void Weapon::motion_mimihusagi() { handler(this, "motion_mimihusagi"); }
void Weapon::motion_huratuki() { handler(this, "motion_huratuki"); }
void Weapon::motion_die() { handler(this, "motion_die"); }
void Weapon::motion_paralisys() { handler(this, "motion_paralisys"); }
void Weapon::motion_sleep() { handler(this, "motion_sleep"); }
void Weapon::motion_timeOver() { handler(this, "motion_timeOver"); }
void Weapon::motion_stun() { handler(this, "motion_stun"); }
void Weapon::motion_revival() { handler(this, "motion_revival"); }
void Weapon::motion_endGuard() { handler(this, "motion_endGuard"); }

void Weapon::setOwner(Player* owner) {
  answers(this).owner = owner;
  log("setOwner");
}
// Only the slot number is logged. The pointer is neither kept nor read, so null does as well as a
// real hunter.
void Weapon::setTeammate(Player*, int i) { log("setTeammate(" + std::to_string(i) + ")"); }
void Weapon::setTarget(Monster*) { log("setTarget"); }
void Weapon::setCamera(SKCamera*) { log("setCamera"); }
void Weapon::setRandom(Random*) { log("setRandom"); }
void Weapon::setSoundManager(SKSoundManager*) { log("setSoundManager"); }
void Weapon::setUI(SKActionUI*) { log("setUI"); }
void Weapon::setItemData(ItemData*, int i) { log("setItemData(" + std::to_string(i) + ")"); }
void Weapon::setField(Field*) { log("setField"); }
// Slot numbers are logged and then dropped; no figure is loaded or selected by them.
void Weapon::setFigureNumber1(int slot) { log("setFigureNumber1(" + std::to_string(slot) + ")"); }
void Weapon::setFigureNumber2(int slot) { log("setFigureNumber2(" + std::to_string(slot) + ")"); }
void Weapon::setActionTableNumber1(int slot) {
  log("setActionTableNumber1(" + std::to_string(slot) + ")");
}
void Weapon::setActionTableNumber2(int slot) {
  log("setActionTableNumber2(" + std::to_string(slot) + ")");
}
void Weapon::setTextureNumber1(int slot) { log("setTextureNumber1(" + std::to_string(slot) + ")"); }
void Weapon::setTextureNumber2(int slot) { log("setTextureNumber2(" + std::to_string(slot) + ")"); }
void Weapon::setTextureNumber3(int slot) { log("setTextureNumber3(" + std::to_string(slot) + ")"); }
void Weapon::readResource() { log("readResource"); }
void Weapon::readZanzou() { log("readZanzou"); }
void Weapon::setPower(int power) {
  answers(this).power = power;
  log("setPower(" + std::to_string(power) + ")");
}
int Weapon::getDefaultPower() { return answers(this).defaultPower; }
void Weapon::setPower2(int power) {
  answers(this).power2 = power;
  log("setPower2(" + std::to_string(power) + ")");
}
int Weapon::getPower2() { return answers(this).power2; }
void Weapon::setElement2(eElement2 element) {
  answers(this).element2 = element;
  log("setElement2(" + std::to_string(element) + ")");
}
void Weapon::setGuardLevel(int i, int level) {
  if (i == 0 || i == 1) answers(this).guardLevel[i] = level;
  log("setGuardLevel(" + std::to_string(i) + ", " + std::to_string(level) + ")");
}
int Weapon::getGuardLevel(int i) { return i == 0 || i == 1 ? answers(this).guardLevel[i] : 0; }
// Read straight from the answers, with no step that copies the settings into the weapon first, so
// a value set through of() is seen by the next call.
int Weapon::getSphereNumber() { return answers(this).sphereNumber; }
int Weapon::getSphereNumber2() { return answers(this).sphereNumber2; }
float Weapon::getSphereSize() { return answers(this).sphereSize; }
float Weapon::getEscapeAnimationSpeed() { return answers(this).escapeSpeed; }
void Weapon::setActionTime(int frames) { answers(this).actionTime = frames; }
void Weapon::setActionStep(int step) { answers(this).actionStep = step; }
void Weapon::setAnimationFrame(float frame) { answers(this).animationFrame = frame; }
void Weapon::setPrevAnimationFrame(float frame) { answers(this).prevAnimationFrame = frame; }
float Weapon::getKeepFrame() { return answers(this).keepFrame; }
void Weapon::setJumpCount(int count) { answers(this).jumpCount = count; }
void Weapon::setStruggleCount(int count) { answers(this).struggleCount = count; }
void Weapon::setCharge(bool charging) { answers(this).charge = charging; }
bool Weapon::isCharge() { return answers(this).charge; }
bool Weapon::isCanGuard() { return answers(this).canGuard; }
void Weapon::swing() { log("swing"); }
void Weapon::kenHajikare() { log("kenHajikare"); }
void Weapon::checkMultiTouch() { log("checkMultiTouch"); }
void Weapon::setZanzouColor(int red, int green, int blue) {
  weapondouble::Script& script = answers(this);
  script.zanzouColor[0] = red;
  script.zanzouColor[1] = green;
  script.zanzouColor[2] = blue;
}
// The three coordinates are logged as plain floats: 1.5, 0 and -2 give "weapon drawZanzou(1.5, 0,
// -2)".
void Weapon::drawZanzou(Zanzou zanzou) {
  std::ostringstream line;
  line << "drawZanzou(" << zanzou.m_fX << ", " << zanzou.m_fY << ", " << zanzou.m_fZ << ")";
  log(line.str());
}
void Weapon::sendDoutekiPolygonFlags() { log("sendDoutekiPolygonFlags"); }
void Weapon::receiveDoutekiPolygonFlags() { log("receiveDoutekiPolygonFlags"); }
void Weapon::updateReplayData_rotate() { log("updateReplayData_rotate"); }

// The kinds are plain weapons here; each made kind is logged.
Claymore::Claymore() { log("made Claymore"); }
// Empty because the base's destructor runs after it, drops the record and logs "weapon deleted".
// That line does not tell the kind; only the "made" line does.
Claymore::~Claymore() {}
// The base's constructor logs nothing, so the base adds no line of its own before "weapon made
// Sword".
Sword::Sword() { log("made Sword"); }
Sword::~Sword() {}
Bow::Bow() { log("made Bow"); }
Bow::~Bow() {}
Hammer::Hammer() { log("made Hammer"); }
Hammer::~Hammer() {}
Lance::Lance() { log("made Lance"); }
Lance::~Lance() {}
GunLance::GunLance() { log("made GunLance"); }
GunLance::~GunLance() {}
// Logged during construction, so it comes before the lines of any set-up call on the new weapon,
// and a test can rely on that order.
TwoSword::TwoSword() { log("made TwoSword"); }
TwoSword::~TwoSword() {}
