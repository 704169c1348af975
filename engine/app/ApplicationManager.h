#pragma once

#include <cstdint>

#include "engine/app/IApplicationManager.h"

class ApplicationInitializer;
class IApplication;

// The shell of the running program: built by the start-up, it owns the touch
// manager, the display settings, the localisation (with the file system) and
// the game's application object, and answers display, time and version
// questions. StopEngine deletes it.
class ApplicationManager : public IApplicationManager {
 public:
  // The one instance, from the start of its constructor until the stop.
  static ApplicationManager* instance;

  ApplicationManager(int width, int height, int maxWidth, int maxHeight);
  ~ApplicationManager() override;

  ApplicationManager(const ApplicationManager&) = delete;
  ApplicationManager& operator=(const ApplicationManager&) = delete;

  bool getUnsuport() override;
  Localize* getLocalize() override;
  // The display sizes the host reported at start. While the manager is being
  // torn down (the settings already gone) they answer 0.
  int getDisplayWidth() override;
  int getDisplayHeight() override;
  int getDisplayWidthMax() override;
  int getDisplayHeightMax() override;
  // The 2D layout in display pixels: 480 x 320, doubled on display type 1.
  int getGLViewWidth() override;
  int getGLViewHeight() override;
  eDisplayRotate getDisplayRotate() override;
  void setDisplayRotate(eDisplayRotate rotate) override;
  TouchManager* getTouchManager() override;
  int getDeviceType() override;
  String getVersionString() override;
  void addUI(ITextField* field) override;
  void addUI(ITextView* view) override;
  void addUI(IActivityIndicator* indicator) override;
  void addUI(IAccele* accele) override;
  void removeUI(ITextField* field) override;
  void removeUI(ITextView* view) override;
  void removeUI(IActivityIndicator* indicator) override;
  void removeUI(IAccele* accele) override;
  void addView(IView* view) override;
  int64_t getTime(eTime which) override;
  void startComic() override;
  void endComic() override;
  bool isCloseComic() override;
  void checkTranceTimeStart() override;
  int64_t checkTranceTimeEnd() override;
  virtual int getFrameRate();

  void sleep(float seconds);

  // The game's application object, for the framework and the game states.
  IApplication* getApplication() const { return m_application; }

 private:
  Localize* m_localize = nullptr;
  IApplication* m_application = nullptr;
  ApplicationInitializer* m_initializer = nullptr;
  int32_t m_displayRotate = 0;
  TouchManager* m_touchManager = nullptr;
  int32_t m_deviceType = 0;
  bool m_unsupported = false;
};
