#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/ITouchManager.h"

class TouchPoint;

// The application's touch points (a fixed table, made once) and, once the
// hunt turns them on, the trails of live and recently released touches. The
// host's touch entries write raw touch state between loops; update() at the
// start of each loop advances the trails and then the points, so every frame
// of logic sees one stable picture.
class TouchManager : public ITouchManager {
 public:
  explicit TouchManager(int pointCount);
  ~TouchManager() override;

  TouchManager(const TouchManager&) = delete;
  TouchManager& operator=(const TouchManager&) = delete;

  ITouchPoint* getTouchPoint(int id) override;
  // Always none.
  ITouchPoint* getTouchPoint(int x, int y, float range) override;
  ITouchPoint* getNearTouchPoint(int x, int y) override;
  int getEnableTouchPointCount() override;
  ITouchPoint* getEnableTouchPoint(int i) override;
  bool isTouchInRect(int x, int y, int w, int h) override;
  bool isTouchOnceInRect(int x, int y, int w, int h) override;
  bool isReleaseOnceInRect(int x, int y, int w, int h) override;
  bool isReleaseInRect(int x, int y, int w, int h) override;
  void initLogs(int maxReleasedLoggers, int pointsPerLogger, int framesKept) override;
  int getReleasedLoggerCount() override;
  TouchLogger* getReleasedLogger(int i) override;
  int getTouchLoggerCount() override;
  TouchLogger* getTouchLogger(int i) override;
  void gameStart(int mode) override;

  // The first point in table order that is free or carries the id.
  virtual TouchPoint* getReleasedTouchPoint(int id);
  // A new touch takes a point unless all are busy (it is then dropped for its
  // whole life) or new touches are locked out.
  virtual void onMsgBegin(float x, float y, int id);
  virtual void onMsgMove(float x, float y, int id);
  virtual void onMsgEnd(float x, float y, int id);
  virtual void onMsgCancel(float x, float y, int id);
  virtual void update();

 private:
  enum class RectTest { Touch, TouchOnce, ReleaseOnce };
  bool anyPointInRect(int x, int y, int w, int h, RectTest test);
  TouchPoint* pointCarrying(int id);
  void updateLoggers();

  TouchPoint** m_points = nullptr;
  int32_t m_pointCount = 0;
  int32_t m_maxReleasedLoggers = 0;  // 0 or less: the trails are off
  int32_t m_pointsPerLogger = 0;
  int32_t m_framesKept = 0;
  std::vector<TouchLogger*> m_releasedLoggers;  // oldest first
  std::vector<TouchLogger*> m_touchLoggers;     // oldest first
  bool m_gameStartLock = false;
  int32_t m_highestId = 0;
  float m_lastX = 0.0f;
  float m_lastY = 0.0f;
};
