/*
 * Holds the boot on a black screen until the sign-in call has finished, then reports the player's
 * progress and moves on to the title. initialize() starts the sign-in and run() polls it once a
 * frame; a nonzero return ends the wait, whatever was written to the status. Without a network
 * manager both steps are skipped and the title is created on the first run().
 */
#include "menus/StateGameCenterEntry.h"

#include <cstdint>
#include <new>

#include "data/PlayerDataManager.h"
#include "data/SharedStrings.h"
#include "engine/app/ClassFactory.h"
#include "engine/app/IActivityIndicator.h"
#include "engine/app/IApplicationManager.h"
#include "engine/app/IGameCenterNetworkManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateTitle.h"

namespace {

constexpr double kAchievementDone = 100.0;

}  // namespace

StateGameCenterEntry::StateGameCenterEntry() : StateMenuBase(0) {
  m_pActivityIndicator = ClassFactory::createActivityIndicator();
  if (IApplicationManager* manager = getAppManager()) manager->addUI(m_pActivityIndicator);
}

StateGameCenterEntry::~StateGameCenterEntry() {
  // Handed back before the delete, since the manager was given this same pointer.
  if (IApplicationManager* manager = getAppManager()) manager->removeUI(m_pActivityIndicator);
  delete m_pActivityIndicator;
}

StateGameCenterEntry* StateGameCenterEntry::initialize() {
  m_sBackgroundPath = String();
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_bRetEnable = false;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(0);
  if (IGameCenterNetworkManager* gameCenter = getGameCenterNetworkManager()) {
    gameCenter->startSignIn();
  }
  return this;
}

void StateGameCenterEntry::run() {
  StateMenuBase::run();
  if (IGameCenterNetworkManager* gameCenter = getGameCenterNetworkManager()) {
    int status = 0;
    if (gameCenter->getSignInStatus(&status) == 0) return;  // still signing in
    initOrderAchievement();
  }
  StateTitle* title = new (std::nothrow) StateTitle();
  // If the allocation fails, no next state is set and the next frame tries again, reports
  // included.
  if (title != nullptr) setNextState(title->initialize());
}

void StateGameCenterEntry::initOrderAchievement() {
  IGameCenterNetworkManager* gameCenter = getGameCenterNetworkManager();
  if (gameCenter == nullptr) return;
  for (int title = 0; title < PlayerDataManager::kOrderCount; ++title) {
    if (PlayerDataManager::getHaveOrder(title)) {
      // The title's number is also the index into AchievementID, so the two orders must match.
      gameCenter->reportAchievement(AchievementID[title], kAchievementDone);
    }
  }
  int64_t total = 0;
  for (int quest = 0; quest < PlayerDataManager::kStageCount; ++quest) {
    total += PlayerDataManager::getStageBestScore(quest);
  }
  gameCenter->reportScore(LeaderBoardID, total);
}

void StateGameCenterEntry::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  graphics->setColorRGBA(0, 0, 0, 255);
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendOpaque);
  graphics->clear();
  graphics->drawEnd();
}
