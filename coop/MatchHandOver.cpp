/*
 * Builds the two successors that match screens share and passes them to matchHandOver, which
 * deletes any successor named earlier. If a successor cannot be allocated, the screen stays where
 * it is.
 */
#include "coop/MatchHandOver.h"

#include <new>

#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchError.h"
#include "engine/net/IAdHocNetworkManager.h"

void matchLeaveToEntry(IStateBase* screen) {
  if (screen == nullptr) return;
  if (IAdHocNetworkManager* session = screen->getAdHocNetworkManager()) session->destroySession();
  StateAdHocMatchEntry* entry = new (std::nothrow) StateAdHocMatchEntry();
  if (entry != nullptr) matchHandOver(screen, entry->initialize());
}

void matchToError(IStateBase* screen) {
  if (screen == nullptr) return;
  StateAdHocMatchError* error = new (std::nothrow) StateAdHocMatchError();
  if (error != nullptr) matchHandOver(screen, error->initialize());
}
