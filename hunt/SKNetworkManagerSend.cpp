// The own game record of the frame, sent once the players and the monster
// have moved: this device's hunter, its share of the monster, the monster's
// state when it has an action queued, the one message, the clock and the
// partner it runs. One-shot values are cleared as they are copied.
#include <cstddef>

#include "data/PlayerDataManager.h"
#include "hunt/Player.h"
#include "hunt/PlayerState.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"

namespace {

// Timer slot 16 of the monster's frame script: its counter flag.
constexpr int kCounterSlot = 16;

}  // namespace

// Gathers the record from independent groups; a null own, monster or partner skips its group and
// leaves those fields as they were in r. This is more than a copy: it also clears the heal share,
// the four started-here flags, the message and the broken-trap mark. Call it once per record sent,
// since a second call in the same frame would find those events gone.
void SKNetworkManager::fillRecord(SGameRecord* r, Player* own, Monster* monster, int minutes,
                                  int seconds, float hundredths, Player* partner) {
  if (own != nullptr) {
    r->hp = own->getHp();
    r->poisoned = own->isPoison() ? 1 : 0;
    const int state = own->getState();
    r->paralysed = state == PLAYER_STATE_PARALISYS ? 1 : 0;
    r->asleep = state == PLAYER_STATE_SLEEP ? 1 : 0;
    r->stunned = state == PLAYER_STATE_STUN ? 1 : 0;
    // The star count is copied only during a stun, so it means nothing unless stunned is set.
    if (r->stunned) r->stunStars = own->m_iStunStars;
    if (Weapon* weapon = own->getWeapon()) r->weaponMask = weapon->getPartMask();
    r->position[0] = own->getPositionX();
    r->position[1] = own->getPositionY();
    r->position[2] = own->getPositionZ();
    r->heading = own->getRotateY();
    r->actionIndex = own->getActionIndex();
    r->actionTable = own->m_iActionTableNumber;
    r->frame = own->getFrame();
    r->state = state;
    if (own->m_bHealShare) {
      r->healed = 1;
      r->healAmount = own->m_iHealedAmount;
      own->m_bHealShare = 0;
    }
    r->timeOver = own->m_bTimeOver ? 1 : 0;
  }

  if (monster != nullptr) {
    r->pendingDamage = monster->m_iPendingDamage;
    r->divisionsLeft = monster->m_iDivisionsLeft;
    r->pendingPoison = monster->m_iPendingPoison;
    r->pendingParalysis = monster->m_iPendingParalysis;
    r->stunPoints = monster->m_iStunPoint;
    // A queued action decides whether this record speaks for the monster. The receiving update()
    // keeps a record with this flag as m_hostRecord.
    r->carriesMonster = monster->m_bNextAction ? 1 : 0;
    if (r->carriesMonster) {
      r->targetPlayerId = monster->getTargetPlayerID();
      r->queuedAction = monster->m_iNextAction;
      Vector3D* position = monster->getPosition();
      Vector3D* rotation = monster->getRotate();
      r->monsterPosition[0] = position->x;
      r->monsterPosition[1] = position->y;
      r->monsterPosition[2] = position->z;
      r->monsterRotation[0] = rotation->x;
      r->monsterRotation[1] = rotation->y;
      r->monsterRotation[2] = rotation->z;
    }
    // Needs both a started hold and frames left: a started hold whose timer is 0 gives 0, and
    // scriptNumber is then left alone. holdTimer itself is sent either way.
    r->held = monster->m_bHoldStarted && monster->m_iHoldTimer > 0 ? 1 : 0;
    if (r->held) r->scriptNumber = monster->getCurrentScriptID();
    r->poisonStartedHere = monster->m_bPoisonStartedHere;
    r->flashedHere = monster->m_bFlashedHere;
    r->paralysisStartedHere = monster->m_bParalysisStartedHere;
    r->trappedHere = monster->m_bTrappedHere;
    // The clearing must stay below the four copies, or the events would go out as 0.
    monster->m_bPoisonStartedHere = 0;
    monster->m_bFlashedHere = 0;
    monster->m_bParalysisStartedHere = 0;
    monster->m_bTrappedHere = 0;
    r->stunTimer = monster->m_iStunTimer;
    r->stunLength = monster->m_iStunLength;
    r->holdTimer = monster->m_iHoldTimer;
    for (int k = 0; k < 8; ++k) r->partDamage[k] = monster->getPartDestroy(k);
    r->dying = monster->m_bDying ? 1 : 0;
    r->idle = monster->m_bRetarget ? 1 : 0;
    // Set only on the device whose player is the monster's target, and only while slot 16,
    // switched by startCounter() and endCounter(), is nonzero. Peers collect it in
    // m_bReportsCounter.
    r->reportsCounter = monster->getTargetPlayerID() == PlayerDataManager::m_iBattlePlayerID &&
                                monster->getTimerSlot(kCounterSlot) != 0
                            ? 1
                            : 0;
  }

  // Resetting the fields along with m_bMessage keeps values of this message from turning up in the
  // next one.
  if (m_bMessage) {
    r->message = 1;
    r->messageKind = m_iMessageKind;
    r->woundElement = m_bWoundElement;
    r->effectId = m_iEffectId;
    r->effectPosition[0] = m_iEffectX;
    r->effectPosition[1] = m_iEffectY;
    r->effectPosition[2] = m_iEffectZ;
    r->value = m_iMessageValue;
    r->extra = m_iMessageExtra;
    m_bMessage = 0;
    m_iMessageKind = 0;
    m_bWoundElement = 0;
    m_iEffectId = m_iEffectX = m_iEffectY = m_iEffectZ = 0;
    m_iMessageValue = m_iMessageExtra = 0;
  }
  // Kept outside the message test, so a broken trap is reported even in a frame without a message.
  r->trapBroken = m_bTrapBroken;
  m_bTrapBroken = 0;

  r->seconds = seconds;
  r->minutes = minutes;
  r->hundredths = hundredths;
  // These marks are not cleared here, so they can repeat from record to record; the receiver
  // combines them with OR, so a repeat adds nothing.
  for (int k = 0; k < 4; ++k) r->lastDamage[k] = m_bLastDamage[k];

  if (partner != nullptr) {
    r->partnerSlot = m_iPartnerSlot;
    r->partnerX = partner->getPositionX();
    r->partnerZ = partner->getPositionZ();
    r->partnerHeading = partner->getRotateY();
    r->partnerActionIndex = partner->getActionIndex();
    r->partnerActionTable = partner->m_iActionTableNumber;
    r->partnerFrame = partner->getFrame();
    r->partnerHp = partner->getHp();
    r->partnerPoisoned = partner->isPoison() ? 1 : 0;
    if (Weapon* weapon = partner->getWeapon()) r->partnerWeaponMask = weapon->getPartMask();
  }
}

void SKNetworkManager::sendGameData(Player* own, Monster* monster, int minutes, int seconds,
                                    float hundredths, Player* partner) {
  // The record is filled and encoded once, before the loop. Filling it per peer would give the
  // one-shot events to the first peer and leave them out for the rest.
  SGameRecord record;
  fillRecord(&record, own, monster, minutes, seconds, hundredths, partner);
  uint8_t bytes[kRecordSize];
  record.write(bytes);
  for (const SPlayerMap& entry : m_playerMap) {
    // Skips the slot of this device's own player and slots whose alive count has run down;
    // update() renews that count with each accepted record.
    if (entry.player == own || entry.alive <= 0) continue;
    sendTo(CHANNEL_GAME_DATA, entry.peerId, bytes, kRecordSize);
  }
}
