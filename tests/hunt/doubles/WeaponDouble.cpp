// A recording double of Weapon: the hunt asks the local hunter's weapon for
// the replay record; the motion scripts try hits on it and mark landed rows.
// Hit attempts are logged with their arguments ("weapon hit(...)") and land
// for the rows a test names (WeaponAnswers.h).
#include <map>
#include <set>
#include <sstream>

#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/WeaponAnswers.h"
#include "weapons/Weapon.h"

namespace {

struct WeaponRecord {
  std::set<int> landing;  // rows whose attempts land
  std::set<int> marked;   // rows marked by setHitParam
};

std::map<const Weapon*, WeaponRecord>& records() {
  static std::map<const Weapon*, WeaponRecord> all;
  return all;
}

}  // namespace

namespace weapondouble {

void landRow(Weapon* weapon, int row) { records()[weapon].landing.insert(row); }
void reset() { records().clear(); }

}  // namespace weapondouble

Weapon::Weapon() {}
Weapon::~Weapon() { records().erase(this); }
void Weapon::motion() {}
void Weapon::saveReplayData(int seed) {
  huntlog::add("weapon saveReplayData(" + std::to_string(seed) + ")");
}
void Weapon::loadReplayData() { huntlog::add("weapon loadReplayData"); }

int Weapon::hit(int row, int bone, int power, int hitStopFrames, float radius, bool flash,
                int hitNumber, float extra, bool lastFrame, float height) {
  std::ostringstream line;
  line << "weapon hit(" << row << ", " << bone << ", " << power << ", " << hitStopFrames << ", "
       << radius << ", " << flash << ", " << hitNumber << ", " << extra << ", " << lastFrame << ", "
       << height << ")";
  huntlog::add(line.str());
  return records()[this].landing.count(row) != 0 ? 1 : 0;
}
void Weapon::setHitParam(int i, bool landed) {
  huntlog::add("weapon setHitParam(" + std::to_string(i) + ", " + (landed ? "1" : "0") + ")");
  if (landed) {
    records()[this].marked.insert(i);
  } else {
    records()[this].marked.erase(i);
  }
}
bool Weapon::isHitParam(int i) { return records()[this].marked.count(i) != 0; }
void Weapon::setHit(bool hit) {
  huntlog::add(std::string("weapon setHit(") + (hit ? "1" : "0") + ")");
}
