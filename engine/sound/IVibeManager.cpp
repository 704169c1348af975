/*
 * Holds the switch and frame count; switching off calls the subclass's stop() before clearing
 * both.
 */
#include "engine/sound/IVibeManager.h"

void IVibeManager::setEnable(bool enable) {
  if (enable) {
    m_enabled = true;
    return;
  }
  stop();
  m_frame = 0;
  m_enabled = false;
}

bool IVibeManager::isEnable() { return m_enabled; }

int IVibeManager::getFrame() { return m_frame; }
