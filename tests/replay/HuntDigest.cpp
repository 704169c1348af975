/*
 * Finds the current screen through the state manager, narrows it to a loaded hunt and prints that
 * hunt as one line of text for comparing runs frame by frame. runningHunt lets currentScreen check
 * the class id before it casts, and huntLine formats the hunt it is handed. Floats go through bits
 * and come out as hexadecimal, so even a difference in the last bit changes the line.
 */
#include "tests/replay/HuntDigest.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/Random.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IGameState.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"

namespace replayroad {

namespace {

uint32_t bits(float value) {
  uint32_t out;
  std::memcpy(&out, &value, sizeof out);
  return out;
}

void append(std::string* line, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append(std::string* line, const char* format, ...) {
  // One call adds at most 255 characters and the rest is cut, so long output must be split over
  // several calls.
  char cell[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(cell, sizeof cell, format, args);
  va_end(args);
  *line += cell;
}

}  // namespace

int currentScreen() {
  GameStateManager* states = GameStateManager::instance;
  IGameState* state = states != nullptr ? states->getCurrentState() : nullptr;
  return state != nullptr ? state->getClassID() : -1;
}

StateAction* runningHunt() {
  // With no manager or state the id is -1, so a match with the hunt's id is what permits the
  // unchecked dereference and cast below.
  if (currentScreen() != StateAction::kClassID) return nullptr;
  StateAction* hunt = static_cast<StateAction*>(GameStateManager::instance->getCurrentState());
  return hunt->m_bLoading ? nullptr : hunt;
}

std::string huntLine(StateAction& hunt) {
  std::string line;
  append(&line, "clock %d:%d %08x |", hunt.m_iTimeMinute, hunt.m_iTimeSecond,
         bits(hunt.m_fTimeHundredth));
  for (Player* p : hunt.m_players) {
    // An empty slot leaves no mark, so later hunters move up in the line.
    if (p == nullptr) continue;
    Weapon* w = p->getWeapon();
    append(&line, " v%d c%d s%d a%d n%d i%d hp%d sp%d p%08x,%08x,%08x r%08x y%08x f%08x",
           p->isVisible() ? 1 : 0, p->isCpu() ? 1 : 0, p->getState(), p->getCurrentAction(),
           p->getNextAction(), p->getActionIndex(), p->getHp(), p->getSkillPoint(),
           bits(p->getPositionX()), bits(p->getPositionY()), bits(p->getPositionZ()),
           bits(p->getMovementRotate()), bits(p->getRotateY()), bits(p->getFrame()));
    if (w != nullptr) {
      append(&line, " wf%08x st%d ch%d%d rf%d", bits(w->getAnimationFrame()), w->getActionStep(),
             w->isCharge() ? 1 : 0, w->isChargeHold() ? 1 : 0, w->getReplayFrame());
    }
    append(&line, " z%d|", p->m_iSleepFrames);
  }
  // The rage mark follows the number directly: a rage of 12 reads rg12E when enraged, rg12-
  // otherwise.
  if (Monster* m = hunt.m_monster) {
    append(&line, " m hp%d dm%d dv%d rg%d%c sc%d f%08x p%08x,%08x,%08x y%08x|", m->m_iHp,
           m->m_iAppliedDamage, m->m_iDivisionsLeft, m->m_iRage, m->m_bEnraged ? 'E' : '-',
           m->getCurrentScriptID(), bits(m->getFrame()), bits(m->getPositionX()),
           bits(m->getPositionY()), bits(m->getPositionZ()), bits(m->getRotateY()));
  }
  if (EffectManager* effects = hunt.m_effectManager) {
    for (int slot = 0; slot < EffectManager::kEffectCount; ++slot) {
      Effect* e = effects->getEffect(slot);
      // Hidden effects are skipped, but the printed slot still tells apart equal effects in
      // different slots.
      if (e == nullptr || !e->isVisible()) continue;
      append(&line, " e%d sc%d f%08x p%08x,%08x,%08x", slot, e->getCurrentScriptID(),
             bits(e->getFrame()), bits(e->getPositionX()), bits(e->getPositionY()),
             bits(e->getPositionZ()));
    }
    line += " |";
  }
  if (hunt.m_random != nullptr) {
    // The generator's whole object is dumped as raw bytes, so an extra draw that changes its state
    // shows before it affects the hunt.
    uint8_t state[sizeof(Random)];
    std::memcpy(state, hunt.m_random, sizeof state);
    line += " rng ";
    for (uint8_t b : state) append(&line, "%02x", b);
  }
  return line;
}

}  // namespace replayroad
