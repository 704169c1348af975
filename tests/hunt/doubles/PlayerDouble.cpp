// A recording double of Player for the hunt's tests: every call is logged
// with the player's number ("player 2 setVisible(1)"; "player ?" before
// setNumber), the figure operations are the real figure's, and the few
// answers the hunt reads come from a side record of each player.
#include <map>
#include <string>

#include "hunt/Player.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace {

// Held outside the Player object and looked up by its address. A number of -1 means setNumber has
// not run yet.
struct PlayerRecord {
  int number = -1;
  bool visible = false;
  Weapon* weapon = nullptr;
  eWeaponType kind = WEAPON_TYPE_SWORD;
};

// Built on first use, so it is ready however early a player is made. A std::map keeps references
// to its elements valid while others are added or erased, so a PlayerRecord& stays good until its
// own player is destroyed.
std::map<const Player*, PlayerRecord>& records() {
  static std::map<const Player*, PlayerRecord> all;
  return all;
}

// operator[] adds a default record for an address it does not know, so this never fails, even for
// null; such a player simply reads as unnumbered.
PlayerRecord& recordOf(const Player* player) { return records()[player]; }

// Any negative number prints as "?". With number 2 and call "draw" the line is "player 2 draw".
void log(const Player* player, const std::string& call) {
  const int number = recordOf(player).number;
  huntlog::add("player " + (number < 0 ? std::string("?") : std::to_string(number)) + " " + call);
}

std::string flag(bool on) { return on ? "1" : "0"; }

}  // namespace

// The record is filled before logging, but the number is still -1, so the line always starts
// "player ? made(". The weapon belongs to this player.
Player::Player(eWeaponType kind) {
  recordOf(this).kind = kind;
  recordOf(this).weapon = new Weapon();
  log(this, "made(" + std::to_string(kind) + ")");
}

// The order matters: the log line needs the number and the delete needs the weapon pointer, both
// held in the record, so the erase comes last. Logging after it would create a new, unnumbered
// record for a dead player. Erasing also gives a later player at the same address a fresh start.
Player::~Player() {
  log(this, "deleted");
  delete recordOf(this).weapon;
  records().erase(this);
}

void Player::draw() { log(this, "draw"); }
void Player::motion() { log(this, "motion"); }

// This and the setters below that take a single pointer log only the call; the pointer is neither
// kept nor shown.
void Player::setUI(SKActionUI*) { log(this, "setUI"); }
void Player::setCamera(SKCamera*) { log(this, "setCamera"); }
void Player::setEffectManager(EffectManager*) { log(this, "setEffectManager"); }
void Player::setSoundManager(SKSoundManager*) { log(this, "setSoundManager"); }
void Player::setTarget(Monster*) { log(this, "setTarget"); }
void Player::setRandom(Random*) { log(this, "setRandom"); }
void Player::setField(Field*) { log(this, "setField"); }
void Player::setMotionScript(MotionScript*) { log(this, "setMotionScript"); }
void Player::setNetworkManager(SKNetworkManager*) { log(this, "setNetworkManager"); }
// Stored before logging, so the line already carries the new number: the first setNumber(2) gives
// "player 2 setNumber(2)".
void Player::setNumber(int number) {
  recordOf(this).number = number;
  log(this, "setNumber(" + std::to_string(number) + ")");
}
void Player::setItemData(ItemData*, int k) { log(this, "setItemData(" + std::to_string(k) + ")"); }
void Player::setTeammate(bool teammate) { log(this, "setTeammate(" + flag(teammate) + ")"); }
// The teammate's number is printed raw, so one not yet numbered shows as -1 here, not as "?".
void Player::setTeammate(Player* teammate, int k) {
  log(this, "setTeammate(player " + std::to_string(recordOf(teammate).number) + ", " +
                std::to_string(k) + ")");
}
void Player::setCpu(bool cpu) { log(this, "setCpu(" + flag(cpu) + ")"); }
void Player::setNet(bool net) { log(this, "setNet(" + flag(net) + ")"); }
void Player::setHaveItem(bool haveItem) { log(this, "setHaveItem(" + flag(haveItem) + ")"); }
void Player::setWeaponElement(Weapon::eElement2 element) {
  log(this, "setWeaponElement(" + std::to_string(element) + ")");
}

void Player::initialize() { log(this, "initialize"); }
void Player::readParam() { log(this, "readParam"); }

// Kept as well as logged, because isVisible answers from it.
void Player::setVisible(bool visible) {
  recordOf(this).visible = visible;
  log(this, "setVisible(" + flag(visible) + ")");
}
bool Player::isVisible() { return recordOf(this).visible; }
// The player keeps ownership, so the pointer is good only until the player is deleted.
Weapon* Player::getWeapon() { return recordOf(this).weapon; }
void Player::updateShadow() { log(this, "updateShadow"); }

// Fixed answers, not logged: they stay 0 whatever the hunt did to the player before.
int Player::getState() { return 0; }
int Player::getHp() { return 0; }
int Player::getTotalDamage() { return 0; }
void Player::timeOver() { log(this, "timeOver"); }
void Player::revival() { log(this, "revival"); }

void Player::startCounterMode() { log(this, "startCounterMode"); }
void Player::endCounterMode() { log(this, "endCounterMode"); }
void Player::startCounterJudge() { log(this, "startCounterJudge"); }
void Player::eraseInterface() { log(this, "eraseInterface"); }
void Player::setDraw(bool draw) { log(this, "setDraw(" + flag(draw) + ")"); }
int Player::getJudgeAlpha() { return 0; }
bool Player::isDrawJudge() { return false; }
bool Player::isSuccess() { return false; }
int Player::getJudgePos() { return 0; }
int Player::getJudgeHeight() { return 0; }

void Player::setStop(bool stop) { log(this, "setStop(" + flag(stop) + ")"); }
// Also sets the player's own field, for code that reads it directly.
void Player::noValuation() {
  m_bNoValuation = 1;
  log(this, "noValuation");
}

// What the HUD reads of a hunter: a hunter with nothing to show.
int Player::getAddHpPoint() { return 0; }
// PlayerWeaponDouble.cpp defines this method too, along with setSkillPoint, isHaveItem and
// getWeaponType, so one program cannot hold both sets of definitions.
int Player::getSkillPoint() { return 0; }
void Player::setSkillPoint(int) {}
int Player::getSkillPointStart() { return 0; }
int Player::getSkillGauge() { return 0; }
// Not zero, so a fill ratio of getSkillGauge to this comes to 0 / 1000 = 0 instead of a division
// by zero.
int Player::getSkillGaugeMax() { return 1000; }
bool Player::isGaugeMax() { return false; }
bool Player::isGaugeEnd() { return false; }
bool Player::isPoison() { return false; }
bool Player::isKairiki() { return false; }
bool Player::isNintai() { return false; }
bool Player::isHaveItem() { return false; }
int Player::getHitCount() { return 0; }
// The kind given to the constructor; nothing in this double changes it afterwards.
eWeaponType Player::getWeaponType() { return recordOf(this).kind; }
