/*
 * Gives the hunter's log pages their shared look: a card picture chosen by the number of co-op
 * plays, the return button and the page arrows.
 */
#include "town/HuntLogPages.h"

#include "data/PlayerDataManager.h"
#include "menus/base/StateMenuBase.h"

namespace huntlog {

namespace {

// The co-op plays from which each card picture shows, richest first.
struct CardStep {
  // The lowest play count that earns the picture, itself included.
  int plays;
  const char* path;
};
// clang-format off
constexpr CardStep kCardSteps[] = {
    {200, "skarnh/Texture/guildcard-07"},
    {100, "skarnh/Texture/guildcard-06"},
    { 50, "skarnh/Texture/guildcard-05"},
    { 20, "skarnh/Texture/guildcard-04"},
    { 10, "skarnh/Texture/guildcard-03"},
    {  3, "skarnh/Texture/guildcard-02"},
};
// clang-format on
constexpr const char* kFirstCard = "skarnh/Texture/guildcard-01";

}  // namespace

String backgroundPath(int multiPlayNum) {
  // The first step reached wins, so the table must run from the highest count down: 250 plays take
  // "-07", 20 take "-04", and 2 reach no step and fall through to the first card.
  for (const CardStep& step : kCardSteps) {
    if (multiPlayNum >= step.plays) return String(step.path);
  }
  return String(kFirstCard);
}

void prepareBase(StateMenuBase* page) {
  page->m_sBackgroundPath = backgroundPath(PlayerDataManager::m_iMultiPlayNum);
  page->m_bRetEnable = true;
  page->m_bOptEnable = false;
}

void placePageArrows(StateMenuBase* page) {
  page->SetSwitchLButton(kPageArrowLeftX, kPageArrowY);
  page->SetSwitchRButton(kPageArrowRightX, kPageArrowY);
}

}  // namespace huntlog
