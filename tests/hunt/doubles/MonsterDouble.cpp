// A recording double of the monster base: every call the hunt makes is
// logged as "monster CALL"; the figure operations are the real figure's and
// the script services (effects, sounds, timers) the real frame script's.
// Each damage call is kept with its arguments (MonsterDouble.h).
#include <sstream>

#include "engine/Sphere.h"
#include "monsters/Monster.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/MonsterDouble.h"

Monster::Monster() { huntlog::add("monster made"); }
Monster::~Monster() { huntlog::add("monster deleted"); }

void Monster::draw() { huntlog::add("monster draw"); }
void Monster::motion() { huntlog::add("monster motion"); }
void Monster::setData(Vector3D*, float, float) {}
void Monster::initialize() { huntlog::add("monster initialize"); }
void Monster::initializeEffectList() { huntlog::add("monster initializeEffectList"); }
void Monster::initializeSoundList() { huntlog::add("monster initializeSoundList"); }

void Monster::setPlayer(Player*, int i) {
  huntlog::add("monster setPlayer(" + std::to_string(i) + ")");
}
void Monster::damageDraw() { huntlog::add("monster damageDraw"); }
void Monster::setTeamActionEnd(int, bool retarget) {
  huntlog::add(std::string("monster setTeamActionEnd(") + (retarget ? "1" : "0") + ")");
}
int Monster::getPartDestroy(int) { return 0; }
int Monster::getDestructionScore() { return 0; }
int Monster::getDestructionRunk() { return 0; }
int Monster::getDesPartsCount(int) { return 0; }

// ---- What the weapon's hits ask ----

namespace {

monsterdouble::Answers& answers() {
  static monsterdouble::Answers all;
  return all;
}

}  // namespace

namespace monsterdouble {

Answers& get() { return answers(); }

}  // namespace monsterdouble

int Monster::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                    Weapon::eElement2 element, int power2, float critical, int hitNumber,
                    bool lastFrame) {
  monsterdouble::DamageCall call;
  call.hunter = hunter;
  call.centre = *sphere->m_center;
  call.radius = sphere->m_fRadius;
  call.kind = kind;
  call.power = power;
  call.element = element;
  call.power2 = power2;
  call.critical = critical;
  call.hitNumber = hitNumber;
  call.lastFrame = lastFrame;
  answers().calls.push_back(call);
  std::ostringstream line;
  line << "monster damage(" << kind << ", " << power << ", " << element << ", " << power2 << ", "
       << critical << ", " << hitNumber << ", " << lastFrame << ")";
  huntlog::add(line.str());
  if (answers().accept) return answers().accept(call) ? 1 : 0;
  return answers().takes ? 1 : 0;
}

float Monster::getBodyRadius() { return answers().bodyRadius; }
