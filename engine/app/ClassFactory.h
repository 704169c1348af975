#pragma once

#include "engine/app/PlatformTypes.h"

class IAdHocNetworkManager;
class ISoundManager;
class IVibeManager;

// Makes the platform's managers and UI services. On this platform only the
// sound manager and the ad-hoc transport exist; every other factory yields
// none.
class ClassFactory {
 public:
  ClassFactory() = delete;

  // A new Sound; none when it cannot be allocated. The caller owns it.
  static ISoundManager* createSoundManager();
  // The transport's one instance (not the caller's to delete while others
  // may still use it); none when it cannot be allocated.
  static IAdHocNetworkManager* createAdHocNetworkManager();
  static IVibeManager* createVibeManager();
  static IGameCenterNetworkManager* createGameCenterNetworkManager();
  static INimbaraManager* createNimbaraManager();
  // Posting goes through the host calls instead.
  static ITwitterManager* createTwitterManager();
  static IGraphicsBitmap* createBitmap(int width, int height);
  static ITextField* createTextField();
  static ITextView* createTextView();
  static IAccele* createAccele();
  static IActivityIndicator* createActivityIndicator();
  static IView* createView();
};
