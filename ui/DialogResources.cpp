/*
 * Finds the application's file system and builds the drawing contexts into which dialogs load
 * their window textures.
 */
#include "ui/DialogResources.h"

#include <new>

#include "engine/app/GameStateManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/GraphicsMC.h"

namespace dialog {

const char* const kWindowTexture = "skarnh/Texture/window";
const char* const kButtonTexture = "skarnh/Texture/UI-03";
const char* const kCardTexture = "skarnh/Texture/window2";

IFileSystem* applicationFileSystem() {
  // Each link may be absent, so a null anywhere in the chain ends in a null file system.
  GameStateManager* states = GameStateManager::instance;
  IApplicationManager* application = states != nullptr ? states->getApplicationManager() : nullptr;
  Localize* localize = application != nullptr ? application->getLocalize() : nullptr;
  return localize != nullptr ? localize->getFileSystem() : nullptr;
}

// The caller owns the returned context and must check it for null. Without a file system it still
// comes back, with its slots created but nothing read into them.
GraphicsMC* makeWindowGraphics(int count, const char* const* names, int nameCount) {
  GraphicsMC* graphics = new (std::nothrow) GraphicsMC();
  if (graphics == nullptr) return nullptr;
  graphics->initTextures(count);
  IFileSystem* files = applicationFileSystem();
  if (files == nullptr) return graphics;
  // Both bounds matter: names beyond count have no slot to go to.
  for (int slot = 0; slot < nameCount && slot < count; ++slot) {
    if (names[slot] != nullptr) graphics->readTexture(slot, String(names[slot]), files);
  }
  return graphics;
}

}  // namespace dialog
