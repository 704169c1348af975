#include "engine/app/ClassFactory.h"

#include <new>

#include "engine/sound/Sound.h"

ISoundManager* ClassFactory::createSoundManager() { return new (std::nothrow) Sound(); }

// The ad-hoc transport's singleton is handed out here once the transport
// exists; the application never asks for it.
IAdHocNetworkManager* ClassFactory::createAdHocNetworkManager() { return nullptr; }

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
