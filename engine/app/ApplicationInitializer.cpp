/*
 * Keeps the display size, the largest display size and the frame rate exactly as the setters
 * receive them, and hands them back through the getters.
 */
#include "engine/app/ApplicationInitializer.h"

// Until a setter runs, the display reads as 480 x 480, the largest size as 0 x 0 and the rate as
// 20.
ApplicationInitializer::ApplicationInitializer()
    : m_displayWidth(480),
      m_displayHeight(480),
      m_displayWidthMax(0),
      m_displayHeightMax(0),
      m_frameRate(20) {}

void ApplicationInitializer::setDisplaySize(int width, int height) {
  m_displayWidth = width;
  m_displayHeight = height;
}

void ApplicationInitializer::setFrameRate(int framesPerSecond) { m_frameRate = framesPerSecond; }

void ApplicationInitializer::setDisplaySizeMax(int width, int height) {
  m_displayWidthMax = width;
  m_displayHeightMax = height;
}

int ApplicationInitializer::getDisplayWidth() { return m_displayWidth; }

int ApplicationInitializer::getDisplayHeight() { return m_displayHeight; }

int ApplicationInitializer::getDisplayWidthMax() { return m_displayWidthMax; }

int ApplicationInitializer::getDisplayHeightMax() { return m_displayHeightMax; }

int ApplicationInitializer::getFrameRate() { return m_frameRate; }
