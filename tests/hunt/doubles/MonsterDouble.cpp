// A recording double of the monster base: every call the hunt, the hunters
// and the effects make is logged as "monster CALL"; the figure and script
// operations are the real ones, and the hits land as a test says
// (MonsterAnswers.h).
#include <sstream>

#include "engine/Sphere.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/MonsterAnswers.h"

namespace monsterdouble {

// The static is built on the first call and lives until the program ends, so a value one test sets
// is still there for the next test unless reset() runs between them.
Answers& answers() {
  static Answers all;
  return all;
}
// Assigns over the same object, so references taken earlier from answers() stay valid and read the
// defaults again: 0 for the three hits, 100 for the gauge.
void reset() { answers() = Answers(); }

}  // namespace monsterdouble

// This object owns the vector it allocates here; the destructor frees it.
Monster::Monster() : m_positionCopy(new Vector3D{0.0f, 0.0f, 0.0f}) {
  huntlog::add("monster made");
}
Monster::~Monster() {
  delete m_positionCopy;
  huntlog::add("monster deleted");
}

void Monster::draw() { huntlog::add("monster draw"); }
void Monster::motion() { huntlog::add("monster motion"); }
// Leaves no log line and keeps nothing of its arguments.
void Monster::setData(Vector3D*, float, float) {}
void Monster::initialize() { huntlog::add("monster initialize"); }
void Monster::initializeEffectList() { huntlog::add("monster initializeEffectList"); }
void Monster::initializeSoundList() { huntlog::add("monster initializeSoundList"); }

// Only the index reaches the log; the player pointer is dropped.
void Monster::setPlayer(Player*, int i) {
  huntlog::add("monster setPlayer(" + std::to_string(i) + ")");
}
void Monster::damageDraw() { huntlog::add("monster damageDraw"); }
// The first argument is left out of the log line, so a test can tell calls apart by retarget
// alone.
void Monster::setTeamActionEnd(int, bool retarget) {
  huntlog::add(std::string("monster setTeamActionEnd(") + (retarget ? "1" : "0") + ")");
}
int Monster::getPartDestroy(int) { return 0; }
int Monster::getDestructionScore() { return 0; }
int Monster::getDestructionRunk() { return 0; }
int Monster::getDesPartsCount(int) { return 0; }

// Null attacker and null sphere are accepted and show as "player -1" and "r -1". The stream has no
// boolalpha, so last prints as 0 or 1, and the elements print as their numeric values.
int Monster::damage(Player* attacker, Sphere* sphere, Weapon::eElement element, int power,
                    Weapon::eElement2 element2, int power2, float critical, int attackSerial,
                    bool last) {
  std::ostringstream line;
  line << "monster damage(player " << (attacker != nullptr ? attacker->getNumber() : -1) << ", r "
       << (sphere != nullptr ? sphere->m_fRadius : -1.0f) << ", " << element << ", " << power
       << ", " << element2 << ", " << power2 << ", " << critical << ", " << attackSerial << ", "
       << last << ")";
  huntlog::add(line.str());
  return monsterdouble::answers().damage;
}
// Position is read without a null check, so callers must pass a real vector. Default stream
// formatting drops trailing zeros: a radius of 20.0f is logged as 20.
int Monster::bakudanDamage(Vector3D* position, float radius, int damage) {
  std::ostringstream line;
  line << "monster bakudanDamage((" << position->x << ", " << position->y << ", " << position->z
       << "), " << radius << ", " << damage << ")";
  huntlog::add(line.str());
  return monsterdouble::answers().bakudanDamage;
}
int Monster::wanaDamage(Effect*, float radius) {
  std::ostringstream line;
  line << "monster wanaDamage(" << radius << ")";
  huntlog::add(line.str());
  return monsterdouble::answers().wanaDamage;
}
// Besides logging, it sets the flag and the action number in the monster itself, so code that
// reads those fields sees the request.
void Monster::changeNextAction(int action) {
  m_bNextAction = 1;
  m_iNextAction = action;
  huntlog::add("monster changeNextAction(" + std::to_string(action) + ")");
}
void Monster::flashDamage(Vector3D* position, float radius) {
  std::ostringstream line;
  line << "monster flashDamage(" << position->x << ", " << position->y << ", " << position->z
       << ", " << radius << ")";
  huntlog::add(line.str());
}
// Not logged, so reading the gauge repeatedly does not fill the log a test compares.
float Monster::getPerHpGauge() { return monsterdouble::answers().perHpGauge; }
