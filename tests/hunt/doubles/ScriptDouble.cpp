// A recording double of the frame-script interpreter: the hunt starts queued
// actions and hands over the effect pool; nothing runs.
#include "hunt/Script.h"
#include "tests/hunt/doubles/HuntLog.h"

Script::Script() {}
Script::~Script() {}
void Script::kyuchaku() {}
void Script::setData(Vector3D*, float, float) {}
void Script::setScript(int id, bool clearFirst) {
  huntlog::add("script setScript(" + std::to_string(id) + ", " + (clearFirst ? "1" : "0") + ")");
}
void Script::setEffectManager(EffectManager* effectManager) {
  m_effectManager = effectManager;
  huntlog::add("script setEffectManager");
}
