#pragma once

#include <cstdint>

#include "engine/String.h"
#include "engine/app/PlatformTypes.h"

class Localize;
class TouchManager;

// The process-wide shell of the running program, as the game sees it.
class IApplicationManager {
 public:
  // Which clock getTime reads; every value reads the same wall clock here.
  enum eTime : int32_t { eTime_0 = 0, eTime_1 = 1, eTime_2 = 2, eTime_3 = 3 };
  // A display rotation, 0 to 3; the start-up passes 1 for a display wider than
  // high and 2 otherwise, and the options screens turn it by two steps.
  enum eDisplayRotate : int32_t {
    eDisplayRotate_0 = 0,
    eDisplayRotate_1 = 1,
    eDisplayRotate_2 = 2,
    eDisplayRotate_3 = 3
  };

  // Declared ahead of the destructor, so that it takes the table's first slot.
  virtual bool getUnsuport() = 0;
  virtual ~IApplicationManager() = default;

  virtual Localize* getLocalize() = 0;
  virtual int getDisplayWidth() = 0;
  virtual int getDisplayHeight() = 0;
  virtual int getDisplayWidthMax() = 0;
  virtual int getDisplayHeightMax() = 0;
  virtual int getGLViewWidth() = 0;
  virtual int getGLViewHeight() = 0;
  virtual eDisplayRotate getDisplayRotate() = 0;
  virtual void setDisplayRotate(eDisplayRotate rotate) = 0;
  virtual TouchManager* getTouchManager() = 0;
  virtual int getDeviceType() = 0;
  virtual String getVersionString() = 0;
  virtual void addUI(ITextField* field) = 0;
  virtual void addUI(ITextView* view) = 0;
  virtual void addUI(IActivityIndicator* indicator) = 0;
  virtual void addUI(IAccele* accele) = 0;
  virtual void removeUI(ITextField* field) = 0;
  virtual void removeUI(ITextView* view) = 0;
  virtual void removeUI(IActivityIndicator* indicator) = 0;
  virtual void removeUI(IAccele* accele) = 0;
  virtual void addView(IView* view) = 0;
  virtual int64_t getTime(eTime which) = 0;
  virtual void startComic() = 0;
  virtual void endComic() = 0;
  virtual bool isCloseComic() = 0;
  virtual void checkTranceTimeStart() = 0;
  virtual int64_t checkTranceTimeEnd() = 0;
};
