// A recording double of Player for the hunt's tests: every call is logged
// with the player's number ("player 2 setVisible(1)"; "player ?" before
// setNumber), the figure operations are the real figure's, and the few
// answers the hunt reads come from a side record of each player
// (PlayerDouble.h). What the weapon asks of its owner is in
// PlayerWeaponDouble.cpp.
#include <map>
#include <string>

#include "hunt/Player.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/doubles/PlayerDouble.h"
#include "tests/hunt/doubles/TestWeapon.h"

namespace playerdouble {

PlayerRecord& recordOf(const Player* player) {
  static std::map<const Player*, PlayerRecord> all;
  return all[player];
}

void log(const Player* player, const std::string& call) {
  const int number = recordOf(player).number;
  huntlog::add("player " + (number < 0 ? std::string("?") : std::to_string(number)) + " " + call);
}

}  // namespace playerdouble

namespace {

using playerdouble::log;
using playerdouble::recordOf;

std::string flag(bool on) { return on ? "1" : "0"; }

}  // namespace

Player::Player(eWeaponType kind) {
  recordOf(this) = playerdouble::PlayerRecord();
  recordOf(this).kind = kind;
  recordOf(this).weapon = new TestWeapon();
  log(this, "made(" + std::to_string(kind) + ")");
}

Player::~Player() {
  log(this, "deleted");
  delete recordOf(this).weapon;
  recordOf(this) = playerdouble::PlayerRecord();
}

void Player::draw() { log(this, "draw"); }
void Player::motion() { log(this, "motion"); }

void Player::setUI(SKActionUI*) { log(this, "setUI"); }
void Player::setCamera(SKCamera*) { log(this, "setCamera"); }
void Player::setEffectManager(EffectManager* effects) {
  recordOf(this).effectManager = effects;
  log(this, "setEffectManager");
}
void Player::setSoundManager(SKSoundManager*) { log(this, "setSoundManager"); }
void Player::setTarget(Monster* monster) {
  recordOf(this).target = monster;
  log(this, "setTarget");
}
void Player::setRandom(Random*) { log(this, "setRandom"); }
void Player::setField(Field*) { log(this, "setField"); }
void Player::setMotionScript(MotionScript* motionScript) {
  recordOf(this).motionScript = motionScript;
  log(this, "setMotionScript");
}
void Player::setNetworkManager(SKNetworkManager* network) {
  recordOf(this).network = network;
  log(this, "setNetworkManager");
}
void Player::setNumber(int number) {
  recordOf(this).number = number;
  log(this, "setNumber(" + std::to_string(number) + ")");
}
void Player::setItemData(ItemData*, int k) { log(this, "setItemData(" + std::to_string(k) + ")"); }
void Player::setTeammate(bool teammate) { log(this, "setTeammate(" + flag(teammate) + ")"); }
void Player::setTeammate(Player* teammate, int k) {
  log(this, "setTeammate(player " + std::to_string(recordOf(teammate).number) + ", " +
                std::to_string(k) + ")");
}
void Player::setCpu(bool cpu) {
  recordOf(this).cpu = cpu;
  log(this, "setCpu(" + flag(cpu) + ")");
}
void Player::setNet(bool net) {
  recordOf(this).net = net;
  log(this, "setNet(" + flag(net) + ")");
}
void Player::setHaveItem(bool haveItem) {
  recordOf(this).haveItem = haveItem;
  log(this, "setHaveItem(" + flag(haveItem) + ")");
}
void Player::setWeaponElement(Weapon::eElement2 element) {
  log(this, "setWeaponElement(" + std::to_string(element) + ")");
}

void Player::initialize() { log(this, "initialize"); }
void Player::readParam() { log(this, "readParam"); }

void Player::setVisible(bool visible) {
  recordOf(this).visible = visible;
  log(this, "setVisible(" + flag(visible) + ")");
}
bool Player::isVisible() { return recordOf(this).visible; }
Weapon* Player::getWeapon() { return recordOf(this).weapon; }
void Player::updateShadow() { log(this, "updateShadow"); }

int Player::getState() { return recordOf(this).state; }
int Player::getHp() { return recordOf(this).hp; }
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

void Player::setStop(bool stop) {
  recordOf(this).stop = stop;
  log(this, "setStop(" + flag(stop) + ")");
}
void Player::noValuation() {
  m_bNoValuation = 1;
  log(this, "noValuation");
}
