// The script's slot lists: the effect and sound slots that commands name by
// id, their copies into spawned effects, and positioned sounds.
#include <cstdint>

#include "engine/sound/SKSoundManager.h"
#include "hunt/SKCamera.h"
#include "hunt/Script.h"

// Guards and searches the two fixed slot arrays of a script. An index and an id are different
// keys: getEffectSlot, getSoundSlot and getEffectNo take an index, while checkNextEffectNo and
// addSound look for an id and stop at the first match. Spawned effects get their entries through
// copySlotLists, so they can look up the same ids.
Script::EffectSlot* Script::getEffectSlot(int slot) {
  return slot >= 0 && slot < kEffectSlotCount ? &m_effectSlots[slot] : nullptr;
}

Script::SoundSlot* Script::getSoundSlot(int slot) {
  return slot >= 0 && slot < kSoundSlotCount ? &m_soundSlots[slot] : nullptr;
}

void Script::copySlotLists(const Script* from) {
  if (from == nullptr || from == this) return;
  for (int slot = 0; slot < kEffectSlotCount; ++slot)
    m_effectSlots[slot] = from->m_effectSlots[slot];
  // The timer is left out: it is running state that setAnimetiion counts down in each script for
  // itself.
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    m_soundSlots[slot].id = from->m_soundSlots[slot].id;
    m_soundSlots[slot].cue = from->m_soundSlots[slot].cue;
  }
}

int Script::getEffectNo(int slot) {
  const EffectSlot* entry = getEffectSlot(slot);
  return entry != nullptr ? entry->id : -1;
}

int Script::checkNextEffectNo(int id, int n) {
  for (int slot = 0; slot < kEffectSlotCount; ++slot) {
    if (m_effectSlots[slot].id != id) continue;
    // The result is a slot index, not an id. Stepping off an end goes to the other end, not
    // modulo: slot 1 with n = -4 gives -3 and so the last slot.
    const int64_t next = int64_t{slot} + n;
    if (next > kEffectSlotCount - 1) return 0;
    if (next < 0) return kEffectSlotCount - 1;
    return static_cast<int>(next);
  }
  return -1;
}

void Script::addSound(int id, int value, Vector3D* position) {
  if (m_bMute != 0) return;
  const SoundSlot* slot = nullptr;
  for (const SoundSlot& candidate : m_soundSlots) {
    if (candidate.id == id) {
      slot = &candidate;
      break;
    }
  }
  if (slot == nullptr) {
    ++m_iRefusedLookups;
    return;
  }
  if (m_soundManager == nullptr) return;
  // Heard on the ground plane: the source's and the eye's heights do not count.
  Vector3D source = {position->x, 0.0f, position->z};
  const Camera* camera = m_camera;
  m_soundListener =
      camera != nullptr ? Vector3D{camera->m_eye->x, 0.0f, camera->m_eye->z} : Vector3D{};
  m_soundManager->playSE(slot->cue, value, &source, &m_soundListener);
}
