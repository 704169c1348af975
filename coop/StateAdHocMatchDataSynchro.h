#pragma once

#include <cstdint>

#include "menus/base/StateMenuListBase.h"

class SKNetworkManager;

// Agrees on the stage: the host sends the quest, every device exchanges
// ready states until each other ready player has answered, then all go to
// the equipment screen, or to the lobby when the host replays the quest.
// It is also where every co-op hunt returns.
class StateAdHocMatchDataSynchro : public StateMenuListBase {
 public:
  // The send step acts in the first frame and then in every sixth.
  static constexpr int kSendInterval = 5;

  StateAdHocMatchDataSynchro();
  ~StateAdHocMatchDataSynchro() override;

  int getClassID() override { return 42; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // Tells the others this device cancels, closes the session and returns to
  // the entry.
  void suspend() override;
  StateAdHocMatchDataSynchro* initialize() override;
  void NextTitle(int) override {}
  void NextState(int) override {}
  void BackState() override {}
  void OptionState() override {}
  void InformationSelect(int) override {}
  void CheckClickDialogButton() override;
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  void SelectDialogSound(SimpleDialog::eDialogButton button) override;

  bool m_bStageKnown = false;  // the host sent the stage, or the joiner has it
  int32_t m_iSendCount = 0;
  SKNetworkManager* m_pNetworkManager = nullptr;  // owned

 private:
  // Every other game-list player in ready state 2 has acknowledged.
  bool othersAcknowledged(const String& ownPeerId) const;
  void toError();
};
