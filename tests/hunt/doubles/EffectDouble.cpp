// Recording doubles of the effect pool and the effect for the frame
// scripts: createEffect logs its slots and hands out the effects a test has
// offered (none once they are used up, as a full pool does); the effect's
// set-up calls are logged as "effect CALL".
#include <deque>
#include <map>
#include <string>

#include "engine/graphics/Vector3D.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "tests/hunt/doubles/EffectDoubles.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace {

std::deque<Effect*>& offers() {
  static std::deque<Effect*> queue;
  return queue;
}

std::string number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

namespace effectdouble {

void offer(Effect* effect) { offers().push_back(effect); }
void clearOffers() { offers().clear(); }

}  // namespace effectdouble

EffectManager::EffectManager() { huntlog::add("effects made"); }
EffectManager::~EffectManager() { huntlog::add("effects deleted"); }

Effect* EffectManager::createEffect(Vector3D* position, int figure, int actionTable, int texture) {
  huntlog::add("pool createEffect((" + number(position->x) + ", " + number(position->y) + ", " +
               number(position->z) + "), " + std::to_string(figure) + ", " +
               std::to_string(actionTable) + ", " + std::to_string(texture) + ")");
  if (offers().empty()) return nullptr;
  Effect* effect = offers().front();
  offers().pop_front();
  return effect;
}

Effect::Effect() {}
Effect::~Effect() {}
void Effect::motion() {}
void Effect::setScriptProcess(String name) {
  huntlog::add("effect setScriptProcess(\"" + std::string(name.toCharArray()) + "\")");
}
void Effect::setScriptSpeed(int percent) {
  huntlog::add("effect setScriptSpeed(" + std::to_string(percent) + ")");
}
void Effect::setLoop(bool loop) {
  huntlog::add(std::string("effect setLoop(") + (loop ? "1" : "0") + ")");
}
void Effect::initialize() { huntlog::add("effect initialize"); }
void Effect::setMonster(Monster*) { huntlog::add("effect setMonster"); }
void Effect::setBillBoard(bool on) {
  huntlog::add(std::string("effect setBillBoard(") + (on ? "1" : "0") + ")");
}
void Effect::setFront(bool front) {
  huntlog::add(std::string("effect setFront(") + (front ? "1" : "0") + ")");
}
void Effect::setAttackFlashColor(int r, int g, int b) {
  huntlog::add("effect setAttackFlashColor(" + std::to_string(r) + ", " + std::to_string(g) + ", " +
               std::to_string(b) + ")");
}

// ---- What the weapon sets on its effects ----

namespace {

effectdouble::EffectRecord& stateOf(const Effect* effect) {
  static std::map<const Effect*, effectdouble::EffectRecord> all;
  return all[effect];
}

int g_sibireWana = -1;
int g_taruBakudan = -1;

}  // namespace

namespace effectdouble {

EffectRecord& recordOf(const Effect* effect) { return stateOf(effect); }
void setPlaced(int shockTrap, int barrelBomb) {
  g_sibireWana = shockTrap;
  g_taruBakudan = barrelBomb;
}

}  // namespace effectdouble

int EffectManager::searchSibireWana() { return g_sibireWana; }
int EffectManager::searchTaruBakudan() { return g_taruBakudan; }

bool Effect::isVisible() { return stateOf(this).visible; }
void Effect::setVisible(bool visible) {
  stateOf(this).visible = visible;
  huntlog::add(std::string("effect setVisible(") + (visible ? "1" : "0") + ")");
}
int Effect::getActionTime() { return stateOf(this).actionTime; }
void Effect::setActionTime(int frames) {
  stateOf(this).actionTime = frames;
  huntlog::add("effect setActionTime(" + std::to_string(frames) + ")");
}
void Effect::setDeleteTime(int frames) {
  huntlog::add("effect setDeleteTime(" + std::to_string(frames) + ")");
}
void Effect::setNextAnimation(int action) {
  huntlog::add("effect setNextAnimation(" + std::to_string(action) + ")");
}
void Effect::alphaDown() { huntlog::add("effect alphaDown"); }
void Effect::setAlphaDownSpeed(float speed) {
  huntlog::add("effect setAlphaDownSpeed(" + number(speed) + ")");
}
void Effect::forward(float speed, float heading) {
  huntlog::add("effect forward(" + number(speed) + ", " + number(heading) + ")");
}
void Effect::jump(float speed, float gravity, bool removeOnLanding, bool) {
  huntlog::add("effect jump(" + number(speed) + ", " + number(gravity) + ", " +
               (removeOnLanding ? "1" : "0") + ")");
}
void Effect::setHitMonster(Monster*, int sphere, float radius) {
  huntlog::add("effect setHitMonster(" + std::to_string(sphere) + ", " + number(radius) + ")");
}
void Effect::setPower2(float power) { huntlog::add("effect setPower2(" + number(power) + ")"); }
void Effect::setElement2(Weapon::eElement2 element) {
  huntlog::add("effect setElement2(" + std::to_string(element) + ")");
}
void Effect::setElementPower(int power) {
  huntlog::add("effect setElementPower(" + std::to_string(power) + ")");
}
void Effect::flash() { huntlog::add("effect flash"); }
