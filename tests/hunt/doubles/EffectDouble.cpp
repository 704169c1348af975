// Recording doubles of the effect pool and the effect for the frame
// scripts: createEffect logs its slots and hands out the effects a test has
// offered (none once they are used up, as a full pool does); the effect's
// set-up calls are logged as "effect CALL".
#include <deque>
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
