#include "menus/SocialPost.h"

#include "data/PlayerDataManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/ITwitterManager.h"

namespace socialpost {

ITwitterManager* manager() {
  GameStateManager* states = GameStateManager::instance;
  return states != nullptr ? states->getTwitterManager() : nullptr;
}

String accountName() {
  ITwitterManager* twitter = manager();
  return twitter != nullptr ? twitter->getAccountName() : String();
}

String cutToBytes(const String& text, int maxBytes) {
  if (maxBytes <= 0) return String();
  if (text.length() <= maxBytes) return text;
  const char* bytes = text.toCharArray();
  int end = maxBytes;
  // Back over continuation bytes (10xxxxxx) to the start of the character
  // the limit falls in; that character is left out.
  while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0u) == 0x80u) --end;
  return text.substring(0, end);
}

void postIfAllowed(const String& text) {
  ITwitterManager* twitter = manager();
  if (twitter != nullptr && PlayerDataManager::m_TwitterAutoTwitt) twitter->post(text);
}

}  // namespace socialpost
