#pragma once

class ITouchPoint;
class TouchLogger;

// The touch points and the touch trails, as the game reads them. Rectangles
// are x, y, w, h in the 480 x 320 logical screen, include all four edges (a
// width w spans w + 1 pixels) and are doubled once on display type 1.
class ITouchManager {
 public:
  virtual ~ITouchManager() = default;

  // The first point carrying the host's touch id; none when no point does.
  virtual ITouchPoint* getTouchPoint(int id) = 0;
  virtual ITouchPoint* getTouchPoint(int x, int y, float range) = 0;
  virtual ITouchPoint* getNearTouchPoint(int x, int y) = 0;
  // The points in use (not free), in table order.
  virtual int getEnableTouchPointCount() = 0;
  virtual ITouchPoint* getEnableTouchPoint(int i) = 0;
  virtual bool isTouchInRect(int x, int y, int w, int h) = 0;
  virtual bool isTouchOnceInRect(int x, int y, int w, int h) = 0;
  virtual bool isReleaseOnceInRect(int x, int y, int w, int h) = 0;
  virtual bool isReleaseInRect(int x, int y, int w, int h) = 0;
  // Turns the trails on: how many released trails are kept, how many points
  // a trail logs, and for how many frames a released trail stays listed.
  virtual void initLogs(int maxReleasedLoggers, int pointsPerLogger, int framesKept) = 0;
  virtual int getReleasedLoggerCount() = 0;
  virtual TouchLogger* getReleasedLogger(int i) = 0;
  virtual int getTouchLoggerCount() = 0;
  virtual TouchLogger* getTouchLogger(int i) = 0;
  // 0 lets new touches in again; 1 ends every touch and keeps new ones out.
  virtual void gameStart(int mode) = 0;
};
