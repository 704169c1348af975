// Test definitions of the little of Player that the match exchanges reach
// (the standby barrier hides a dropped peer's player), until the hunters
// are real: a player is made visible and remembers setVisible.
#include <map>

#include "hunt/Player.h"

namespace {

std::map<const Player*, bool>& visibility() {
  static std::map<const Player*, bool> all;
  return all;
}

}  // namespace

Player::Player(eWeaponType) { visibility()[this] = true; }
Player::~Player() { visibility().erase(this); }
void Player::draw() {}
void Player::motion() {}
void Player::setVisible(bool visible) { visibility()[this] = visible; }
bool Player::isVisible() { return visibility()[this]; }
