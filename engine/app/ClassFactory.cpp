/*
 * Hands out a new Sound per call, the shared ad-hoc transport, and null for the other services, so
 * callers must test what they get before using it.
 */
#include "engine/app/ClassFactory.h"

#include <new>

#include "engine/net/AdHocNetworkManager.h"
#include "engine/sound/Sound.h"

// Two calls give two separate objects, each for its caller to delete.
ISoundManager* ClassFactory::createSoundManager() { return new (std::nothrow) Sound(); }

// The ad-hoc transport's one instance; the application never asks for it.
IAdHocNetworkManager* ClassFactory::createAdHocNetworkManager() {
  return AdHocNetworkManager::getInstance();
}

// Null here means the platform lacks the service, not that an allocation failed, so asking again
// does not help.
IVibeManager* ClassFactory::createVibeManager() { return nullptr; }

IGameCenterNetworkManager* ClassFactory::createGameCenterNetworkManager() { return nullptr; }

INimbaraManager* ClassFactory::createNimbaraManager() { return nullptr; }

ITwitterManager* ClassFactory::createTwitterManager() { return nullptr; }

IGraphicsBitmap* ClassFactory::createBitmap(int, int) { return nullptr; }

ITextField* ClassFactory::createTextField() { return nullptr; }

ITextView* ClassFactory::createTextView() { return nullptr; }

IAccele* ClassFactory::createAccele() { return nullptr; }

IActivityIndicator* ClassFactory::createActivityIndicator() { return nullptr; }

IView* ClassFactory::createView() { return nullptr; }
