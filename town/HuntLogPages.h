#pragma once

#include <new>

#include "engine/String.h"
#include "engine/app/IStateBase.h"

class StateMenuBase;

// What the four pages of the hunter's log share (guild card, hunting record,
// weapon usage, titles): the card picture behind them, which grows richer
// with the co-op plays; the return button without the option button; the
// page arrows at the top, which leaf through the pages in the cycle guild
// card, record, weapon usage, titles and back to the card. Every page change
// makes the other page anew.
namespace huntlog {

// Where the base's page arrows stand.
constexpr int kPageArrowLeftX = 128;
constexpr int kPageArrowRightX = 328;
constexpr int kPageArrowY = 0;

// "skarnh/Texture/guildcard-01" to "-07" by the co-op play count.
String backgroundPath(int multiPlayNum);

// Before the base's initialize: the log's background, the return button
// shown and the option button hidden.
void prepareBase(StateMenuBase* page);

// After the base's initialize: the page arrows at the top.
void placePageArrows(StateMenuBase* page);

// A page made, initialised and named as the successor of `from`; nothing
// when it cannot be made.
template <class Page, class... Args>
void openPage(IStateBase* from, Args... args) {
  Page* page = new (std::nothrow) Page(args...);
  if (page != nullptr) from->setNextState(page->initialize());
}

}  // namespace huntlog
