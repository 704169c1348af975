/*
 * Defines test doubles for the hunt classes the HUD talks to: player, monster, effect pool, arena
 * and replay camera. The player's getters answer from a record per player, which a test edits
 * through recordOf, while calls worth checking add a text line to one log that take() hands over
 * and empties. Effects are given out only while the count set by setFreeEffects lasts. Log,
 * records and pool belong to the whole program, so what one test leaves in them is still there for
 * the next.
 */
#include "tests/hud/doubles/HudDoubles.h"

#include <cstdio>
#include <map>
#include <memory>

#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/Player.h"
#include "hunt/ReplayCamera.h"
#include "monsters/Monster.h"

namespace huddouble {

namespace {

// A static inside the function is built on first use, so the log can be written to at any time,
// even from the constructors of other globals.
std::vector<std::string>& lines() {
  static std::vector<std::string> all;
  return all;
}

// Keyed by the player's address. Entries of a std::map do not move when others are added, so a
// reference from recordOf stays good until that player is destroyed.
std::map<const Player*, PlayerRecord>& players() {
  static std::map<const Player*, PlayerRecord> all;
  return all;
}

// The pool owns the effects it has made and never drops one, so pointers handed out stay valid
// until the program ends. lastPosition is the caller's own pointer, not a copy, and must not be
// read once that vector is gone.
struct EffectPool {
  int free = 0;
  std::vector<std::unique_ptr<Effect>> made;
  Vector3D* lastPosition = nullptr;
};
EffectPool& pool() {
  static EffectPool p;
  return p;
}

// %g drops trailing zeros, which keeps expected lines short: 1000.0f becomes "1000" and 1.5f stays
// "1.5".
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

// One value each for every monster and every field. A test that changes them has to put them back.
float monsterPerHpGauge = 100.0f;
float fieldSize = 350.0f;

PlayerRecord& recordOf(const Player* player) { return players()[player]; }

// Sets the number of effects still to be given out, replacing what was left. Effects made earlier
// are not touched.
void setFreeEffects(int count) { pool().free = count; }
// Null until a first effect is made. A refused request leaves it at the previous effect, whereas
// lastEffectPosition already points at the refused one's position.
Effect* lastEffect() { return pool().made.empty() ? nullptr : pool().made.back().get(); }
Vector3D* lastEffectPosition() { return pool().lastPosition; }

void log(const std::string& line) { lines().push_back(line); }
std::vector<std::string> take() {
  std::vector<std::string> out;
  // Swapping with an empty vector clears the log in the same step, so a second take() returns only
  // newer lines.
  out.swap(lines());
  return out;
}

}  // namespace huddouble

using huddouble::recordOf;

// ---- Player ----

Player::Player(eWeaponType kind) { recordOf(this).weaponType = kind; }
// Without this a later player at the same address would start with the old one's values.
Player::~Player() { huddouble::players().erase(this); }
void Player::draw() {}
void Player::motion() {}
void Player::setVisible(bool visible) { recordOf(this).visible = visible; }
bool Player::isVisible() { return recordOf(this).visible; }
int Player::getState() { return recordOf(this).state; }
int Player::getHp() { return recordOf(this).hp; }
int Player::getAddHpPoint() { return recordOf(this).addHpPoint; }
int Player::getSkillPoint() { return recordOf(this).skillPoint; }
// Both stores and logs, so a test can read the new value back through the getter and also see that
// the call was made.
void Player::setSkillPoint(int points) {
  recordOf(this).skillPoint = points;
  huddouble::log("player setSkillPoint(" + std::to_string(points) + ")");
}
int Player::getSkillPointStart() { return recordOf(this).skillPointStart; }
int Player::getSkillGauge() { return recordOf(this).skillGauge; }
int Player::getSkillGaugeMax() { return recordOf(this).skillGaugeMax; }
bool Player::isGaugeMax() { return recordOf(this).gaugeMax; }
bool Player::isGaugeEnd() { return recordOf(this).gaugeEnd; }
bool Player::isPoison() { return recordOf(this).poison; }
bool Player::isKairiki() { return recordOf(this).kairiki; }
bool Player::isNintai() { return recordOf(this).nintai; }
bool Player::isHaveItem() { return recordOf(this).haveItem; }
int Player::getHitCount() { return recordOf(this).hitCount; }
eWeaponType Player::getWeaponType() { return recordOf(this).weaponType; }
// What the hunt camera and the frame scripts ask of the hunter.
void Player::startCounterMode() {}
// These calls do nothing and leave no line in the log, so a test cannot tell from it whether they
// happened.
void Player::endCounterMode() {}
void Player::startCounterJudge() {}
void Player::eraseInterface() {}
void Player::setDraw(bool) {}
void Player::setStop(bool) {}
void Player::noValuation() {}

// ---- Monster (on the real frame-script interpreter) ----

Monster::Monster() {}
Monster::~Monster() {}
void Monster::draw() {}
void Monster::motion() {}
void Monster::setData(Vector3D*, float, float) {}
void Monster::initialize() {}
void Monster::initializeEffectList() {}
void Monster::initializeSoundList() {}
float Monster::getPerHpGauge() { return huddouble::monsterPerHpGauge; }
// Reads through the position at once, so it must not be null; the line holds the values at the
// time of the call.
void Monster::flashDamage(Vector3D* position, float radius) {
  huddouble::log("monster flashDamage(" + huddouble::number(position->x) + ", " +
                 huddouble::number(position->y) + ", " + huddouble::number(position->z) + ", " +
                 huddouble::number(radius) + ")");
}

// ---- The effect pool ----

Effect::Effect() {}
Effect::~Effect() {}
void Effect::motion() {}
void Effect::setScriptProcess(String) {}
void Effect::setScriptSpeed(int) {}
void Effect::setLoop(bool) {}
void Effect::initialize() {}
void Effect::setMonster(Monster*) {}
void Effect::setBillBoard(bool) {}
void Effect::setFront(bool) {}
void Effect::setAttackFlashColor(int, int, int) {}

EffectManager::EffectManager() {}
EffectManager::~EffectManager() {}
Effect* EffectManager::createEffect(Vector3D* position, int figure, int action, int texture) {
  huddouble::EffectPool& p = huddouble::pool();
  // Logged before the count is checked, so a refused request is recorded too. After
  // setFreeEffects(1), two calls give two lines but only one effect; the second returns null.
  huddouble::log("effects createEffect(" + huddouble::number(position->x) + ", " +
                 huddouble::number(position->y) + ", " + huddouble::number(position->z) + ", " +
                 std::to_string(figure) + ", " + std::to_string(action) + ", " +
                 std::to_string(texture) + ")");
  p.lastPosition = position;
  if (p.free <= 0) return nullptr;
  --p.free;
  p.made.push_back(std::make_unique<Effect>());
  return p.made.back().get();
}

// ---- The arena and the replay camera ----

Field::Field() {}
Field::~Field() {}
// Passes the graphics on to the Figure base, unlike the empty methods around it.
void Field::setGraphics(GraphicsMC* graphics) { Figure::setGraphics(graphics); }
void Field::motion() {}
void Field::draw() {}
float Field::getSize() { return huddouble::fieldSize; }

ReplayCamera::ReplayCamera() {}
ReplayCamera::~ReplayCamera() {}
