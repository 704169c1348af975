// The answers of the scripted weapon (WeaponAnswers.h), kept per weapon.
#include "tests/hunt/doubles/WeaponAnswers.h"

#include <map>

#include "weapons/Weapon.h"

namespace {

std::map<const Weapon*, weapondouble::Script>& scripts() {
  static std::map<const Weapon*, weapondouble::Script> all;
  return all;
}

// Writes a kind's settings into the base: the kinds do it from their own
// members, a test from outside through these pointers to the base's fields.
struct Settings : Weapon {
  static void apply(Weapon* weapon) {
    const weapondouble::Script& s = scripts()[weapon];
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

Script& of(Weapon* weapon) { return scripts()[weapon]; }
void apply(Weapon* weapon) { Settings::apply(weapon); }
void forget(Weapon* weapon) { scripts().erase(weapon); }
void reset() {
  for (auto& entry : scripts()) entry.second = Script();
}

}  // namespace weapondouble
