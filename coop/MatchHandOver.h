#pragma once

#include "engine/app/IStateBase.h"

// A match screen may name its successor more than once in a frame (a time-
// out after a Cancel, an error after a page): the later one stands and the
// one it replaces, never switched to, is deleted.
inline void matchHandOver(IStateBase* screen, IStateBase* next) {
  if (screen == nullptr || next == nullptr) return;
  IGameState* earlier = screen->getNextState();
  if (earlier != screen && earlier != next) delete earlier;
  screen->setNextState(next);
}

// The ways out every match screen shares: the session closed and the match
// entry next; the error screen next (the session left open for its OK).
void matchLeaveToEntry(IStateBase* screen);
void matchToError(IStateBase* screen);
