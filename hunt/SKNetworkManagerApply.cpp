// Applying the peers' records, once a frame after update(): each new record
// moves its slot's hunter and brings that peer's events (heal, monster
// events, message, trap break, clock); silent peers are dropped; and the
// monster's shared damage, build-ups and part damage become the sums of
// every device's share. Every value a peer sent is checked before it is
// used; one out of range is left out, the rest of the record still applies.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "coop/AdHocMatchDataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/graphics/Vector3D.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/PlayerState.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"

namespace {

using Record = SKNetworkManager::SGameRecord;

// What a peer may send.
constexpr int kLastPlayerSlot = SKNetworkManager::kMaxPlayers - 1;
constexpr int kLastBone = 44;
constexpr int kLastPlayerState = PLAYER_STATE_END_GUARD;
constexpr int kMaxStunStars = 6;
constexpr int kMaxActionTable = 100;   // a table number above falls back to 0
constexpr int kPartMaskBits = 0x3f;    // the weapon's mesh parts 0 to 5
constexpr int kLastClockMinute = 999;  // keeps minutes x 6000 far inside an int

// The effects a message names and the constants of their display.
constexpr int kThrownItemFigure = 50;
constexpr int kEffectTexture = 26;
constexpr float kThrownItemSpeed = 2.0f;
constexpr float kThrownItemScale = 15.0f;
constexpr float kThrownItemHeight = 9.0f;
constexpr float kThrownItemReach = 8.0f;
constexpr float kThrownItemJumpSpeed = 6.0f;
constexpr float kThrownItemGravity = 0.8f;
constexpr int kThrownItemFrames = 16;
constexpr int kTrapBreakScript = 4;

// The element hit effect a peer's wound shows, by weapon element 1 to 7.
// clang-format off
const float kWoundElementValues[8][4] = {
    {0.0f, 0.0f, 0.0f, 0.0f},
    {1.47f, 17.15f, 1.47f, 0.0f},
    {24.5f, 24.5f, 49.0f, 24.5f},
    {7.14f, 56.0f, 7.14f, 0.0f},
    {16.8f, 14.7f, 0.0f, 0.0f},
    {14.7f, 14.7f, 18.48f, 16.8f},
    {14.0f, 14.0f, 0.0f, 0.0f},
    {16.8f, 14.7f, 0.0f, 0.0f},
};
// clang-format on

bool inRange(int32_t value, int32_t least, int32_t most) { return value >= least && value <= most; }

bool finite(float value) { return std::isfinite(value); }

bool finite3(const float* v) { return finite(v[0]) && finite(v[1]) && finite(v[2]); }

// Adds a share that may not be negative to a sum that never wraps.
void addShare(int32_t* sum, int32_t share) {
  if (share <= 0) return;
  const int64_t total = static_cast<int64_t>(*sum) + share;
  *sum = total > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                     : static_cast<int32_t>(total);
}

// The clock in hundredths, as the peers compare it (single precision).
float clockValue(float hundredths, int seconds, int minutes) {
  return hundredths + seconds * 100 + minutes * 6000;
}

}  // namespace

void SKNetworkManager::dropPeer(int i) {
  SPlayerMap& entry = m_playerMap[static_cast<size_t>(i)];
  entry.alive = 0;
  choiceMonsterHost();
  if (entry.player != nullptr) entry.player->setVisible(false);
}

void SKNetworkManager::updateGameData(Monster* monster, Player* own, int* minutes, int* seconds,
                                      float* hundredths, Player* partner) {
  if (monster == nullptr) return;
  const int ownSlot = PlayerDataManager::m_iBattlePlayerID;

  // The sums start from this device's own share.
  int32_t damage = monster->m_iPendingDamage > 0 ? monster->m_iPendingDamage : 0;
  int32_t poison = monster->m_iPendingPoison > 0 ? monster->m_iPendingPoison : 0;
  int32_t paralysis = monster->m_iPendingParalysis > 0 ? monster->m_iPendingParalysis : 0;
  int32_t partDamage[8];
  for (int k = 0; k < 8; ++k) {
    const int part = monster->getPartDestroy(k);
    partDamage[k] = part > 0 ? part : 0;
  }
  uint8_t dying = monster->m_bDying;

  bool someoneAlive = false;
  bool agreement = true;

  for (size_t i = 0; i < m_playerMap.size(); ++i) {
    SPlayerMap& entry = m_playerMap[i];
    Player* player = entry.player;
    if (player == nullptr) continue;
    const int slot = static_cast<int>(i);

    // 1. Whether anyone is still hunting; after the clear a dropped peer
    // counts as having left the match.
    if (!monster->m_bDefeated) {
      const bool ownAlive = own != nullptr && own->getHp() > 0 && own->m_bTimeOver == 0;
      if (ownAlive || (player->getHp() > 0 && player->m_bTimeOver == 0)) someoneAlive = true;
    } else if (entry.alive < 1) {
      if (AdHocMatchDataManager::MatchPlayer* match =
              AdHocMatchDataManager::getGamePlayer(entry.peerId)) {
        match->readyState = READY_STATE_CANCEL;
      }
    }

    if (entry.newRecord) {
      // 2. The new record.
      Record record;
      record.read(entry.record);
      if (!record.idle) agreement = false;

      if (partner != nullptr && inRange(record.partnerSlot, 1, kLastPlayerSlot)) {
        applyPartner(record, partner);
      }
      applyRecord(record, player);

      // The events of the record, once.
      if (entry.healPending) {
        entry.healPending = 0;
        if (own != nullptr && own->getState() != PLAYER_STATE_DIE &&
            inRange(entry.healAmount, 0, own->getMaxHp())) {
          own->recoverHp(entry.healAmount);
        }
      }
      applyMonsterEvents(record, monster);
      if (entry.messagePending) {
        entry.messagePending = 0;
        applyMessage(entry, slot, monster);
      }
      if (entry.trapBrokenPending) {
        entry.trapBrokenPending = 0;
        breakPartnerTrap(player);
      }
      entry.newRecord = 0;

      // The clock, compared once every kClockSyncRecords records applied.
      if (--m_iClockSyncCount <= 0) {
        m_iClockSyncCount = kClockSyncRecords;
        const bool sent = !(record.hundredths == 0.0f && record.seconds == 0);
        const bool valid = finite(record.hundredths) && record.hundredths >= 0.0f &&
                           record.hundredths < 100.0f && inRange(record.seconds, 0, 59) &&
                           inRange(record.minutes, 0, kLastClockMinute);
        if (sent && valid && minutes != nullptr && seconds != nullptr && hundredths != nullptr &&
            inRange(*minutes, 0, kLastClockMinute) && inRange(*seconds, 0, 59)) {
          const float theirs = clockValue(record.hundredths, record.seconds, record.minutes);
          const float ours = clockValue(*hundredths, *seconds, *minutes);
          if (theirs < ours) {
            *minutes = record.minutes;
            *seconds = record.seconds;
            *hundredths = record.hundredths;
          }
        }
      }
    } else if (entry.alive > 0 && slot != ownSlot) {
      // 3. A live peer that sent nothing this frame.
      agreement = false;
      if (someoneAlive && --entry.alive == 0) dropPeer(slot);
    }

    // 4. The peer's share of the monster.
    if (entry.hasData) {
      Record record;
      record.read(entry.record);
      const bool alive = entry.alive > 0;
      if (alive || record.divisionsLeft == monster->m_iDivisionsLeft) {
        addShare(&damage, record.pendingDamage);
      }
      addShare(&poison, record.pendingPoison);
      addShare(&paralysis, record.pendingParalysis);
      for (int k = 0; k < 8; ++k) addShare(&partDamage[k], record.partDamage[k]);
      if (alive) dying = dying && record.dying ? 1 : 0;
      if (record.divisionsLeft >= 0 && record.divisionsLeft < monster->m_iDivisionsLeft) {
        monster->lifeDec();
      }
    }
  }

  // The monster's next action: its own queued one, a peer's counter, or the
  // host's word that the idle phase is over.
  if (monster->m_bNextAction) {
    monster->setScript(monster->m_iNextAction, true);
    monster->m_bNextAction = 0;
    monster->m_bRetarget = 0;
    monster->setTeamActionEnd(0, false);
  } else {
    const bool idleAgreed = monster->m_bRetarget != 0 && agreement;
    if (m_bReportsCounter) {
      if (monster->getTargetPlayerID() != ownSlot) monster->startCounter();
    } else if (m_bMonsterHost) {
      monster->setTeamActionEnd(0, idleAgreed);
    }
    if (idleAgreed) monster->m_bHoldStarted = 0;
  }

  if (m_bHostRecordNew) {
    m_bHostRecordNew = 0;
    if (!monster->m_bDefeated) takeHostRecord(monster);
  }

  monster->m_bDefeatAllowed = dying;
  monster->m_iAppliedDamage = damage;
  monster->m_iAppliedPoison = poison;
  monster->m_iAppliedParalysis = paralysis;
  for (int k = 0; k < 8; ++k) monster->m_iPartDamage[k] = partDamage[k];
}

// The partner block: the computer hunter the sender runs, shown here on
// this device's partner.
void SKNetworkManager::applyPartner(const SGameRecord& record, Player* partner) {
  if (finite(record.partnerX)) partner->setPositionX(record.partnerX);
  if (finite(record.partnerZ)) partner->setPositionZ(record.partnerZ);
  if (finite(record.partnerHeading)) partner->setRotateY(record.partnerHeading);
  partner->setActionTableNumber(
      inRange(record.partnerActionTable, 0, kMaxActionTable) ? record.partnerActionTable : 0);
  if (record.partnerActionIndex >= 0) partner->setActionIndex(record.partnerActionIndex);
  if (finite(record.partnerFrame)) partner->setFrame(record.partnerFrame);
  if (inRange(record.partnerHp, 0, partner->getMaxHp())) partner->setHp(record.partnerHp);
  partner->setPoison(record.partnerPoisoned != 0);
  if (Weapon* weapon = partner->getWeapon()) {
    weapon->setPartMask(record.partnerWeaponMask & kPartMaskBits);
  }
}

// The sender's hunter: ailment, then position, heading and state word, then
// the animation.
void SKNetworkManager::applyRecord(const SGameRecord& record, Player* player) {
  if (inRange(record.hp, 0, player->getMaxHp())) player->setHp(record.hp);
  player->setPoison(record.poisoned != 0);
  if (Weapon* weapon = player->getWeapon()) weapon->setPartMask(record.weaponMask & kPartMaskBits);
  if (record.paralysed) {
    player->setState(PLAYER_STATE_PARALISYS);
  } else if (record.asleep) {
    player->setState(PLAYER_STATE_SLEEP);
  } else if (record.stunned) {
    player->setState(PLAYER_STATE_STUN);
    if (inRange(record.stunStars, 0, kMaxStunStars)) player->m_iStunStars = record.stunStars;
  }
  if (finite3(record.position)) {
    player->setPosition(record.position[0], record.position[1], record.position[2]);
  }
  if (finite(record.heading)) player->setRotateY(record.heading);
  if (inRange(record.state, 0, kLastPlayerState)) {
    player->setState(static_cast<ePlayerState>(record.state));
  }
  player->setActionTableNumber(inRange(record.actionTable, 0, kMaxActionTable) ? record.actionTable
                                                                               : 0);
  if (record.actionIndex >= 0) player->setActionIndex(record.actionIndex);
  if (finite(record.frame)) player->setFrame(record.frame);
  if (record.timeOver) player->timeOver();
  for (int k = 0; k < 4; ++k) {
    if (record.lastDamage[k]) m_bLastDamage[k] = 1;
  }
}

// What the sender's monster did: a hold, poison, a flash, paralysis, a
// trap, stun points.
void SKNetworkManager::applyMonsterEvents(const SGameRecord& record, Monster* monster) {
  if (record.held && !record.flashedHere && !monster->m_bHoldStarted) {
    if (record.scriptNumber == monster->getCurrentScriptID()) {
      monster->startCounter();
    } else if (record.scriptNumber >= 0) {
      monster->m_bHoldStarted = 1;
      monster->startCounter();
      monster->otherChance(record.scriptNumber);
    }
  }
  if (record.poisonStartedHere && !monster->m_bPoisoned) monster->m_bPeerPoison = 1;
  if (record.flashedHere && record.stunTimer >= 0 && record.stunLength >= 0) {
    monster->createStunEffect(record.stunTimer, record.stunLength, record.held != 0);
    if (record.held) monster->m_bHoldStarted = 1;
  }
  if (record.paralysisStartedHere) {
    monster->m_bPeerParalysis = 1;
    monster->m_bParalysisStartedHere = 0;
  }
  if (record.trappedHere && record.holdTimer >= 0) monster->wanaMotion(record.holdTimer);
  if (record.stunPoints >= 0 && record.stunPoints > monster->m_iStunPoint &&
      (monster->m_iStunPoint > 0 || record.stunPoints < 3)) {
    monster->addStunPoint();
  }
}

// The peer's one message: a wound on the monster, or an effect it made.
void SKNetworkManager::applyMessage(const SPlayerMap& entry, int slot, Monster* monster) {
  Player* player = entry.player;
  if (entry.messageKind == MESSAGE_WOUND) {
    if (!inRange(entry.value, 0, kLastBone)) return;
    monster->createNetworkEffect(entry.value);
    const int element = player->getWeaponElement();
    if (entry.woundElement && inRange(element, 1, 7)) {
      const float* v = kWoundElementValues[element];
      monster->elementHitEffect(entry.value, static_cast<Weapon::eElement2>(element), v[0], v[1],
                                v[2], v[3], false);
    }
    return;
  }
  if (entry.messageKind != MESSAGE_EFFECT) return;
  Vector3D position{static_cast<float>(entry.x), static_cast<float>(entry.y),
                    static_cast<float>(entry.z)};
  switch (entry.effectId) {
    case MESSAGE_EFFECT_REVIVAL:
    case MESSAGE_EFFECT_POWER_UP:
    case MESSAGE_EFFECT_PARALYSIS_TRAP:
    case MESSAGE_EFFECT_TRAP_281: {
      if (entry.value != -1 && !inRange(entry.value, 0, kLastBone)) return;
      Effect* effect = monster->addEffect(entry.effectId, &position, player->getRotateY(),
                                          entry.value, player, monster);
      if (effect != nullptr) {
        effect->setMonster(monster);
        if (entry.effectId == MESSAGE_EFFECT_PARALYSIS_TRAP) {
          effect->m_bDummySibireWana = 1;
          effect->m_iDummyWanaId = entry.extra;
        }
      }
      if ((entry.effectId == MESSAGE_EFFECT_PARALYSIS_TRAP ||
           entry.effectId == MESSAGE_EFFECT_TRAP_281) &&
          m_actionUI != nullptr) {
        m_actionUI->showTrapIcon(slot, position.x, position.z);
      }
      break;
    }
    case MESSAGE_EFFECT_THROWN_ITEM: {
      // Thrown from where the peer's hunter stands now.
      Vector3D from{player->getPositionX(), kThrownItemHeight, player->getPositionZ()};
      PositionTransformer along;
      along.transformPosition(&from, player->getRotateY(), kThrownItemReach, &from);
      Effect* effect = player->createEffect(
          &from, kThrownItemFigure, -1, kEffectTexture, kThrownItemSpeed, kThrownItemScale, false,
          static_cast<MCFigure::eBlendMode>(Script::kBlendUnset), 1.0f);
      if (effect != nullptr) {
        effect->jump(kThrownItemJumpSpeed, kThrownItemGravity, true, false);
        effect->setDeleteTime(kThrownItemFrames);
        effect->flash();
        // The flash went off on the thrower's device, which reports what it
        // did to the monster.
        effect->m_bFlashNoDamage = 1;
      }
      break;
    }
    default:
      break;
  }
}

// A peer's paralysis trap broke: the partner trap shown here for it breaks.
void SKNetworkManager::breakPartnerTrap(Player* player) {
  if (m_effectManager == nullptr) return;
  const int found = m_effectManager->searchDummySibireWana(player->getNumber());
  if (found < 0) return;
  if (Effect* trap = m_effectManager->getEffect(found)) trap->setScript(kTrapBreakScript, true);
}

// The monster host's record: the action its monster started, with its
// target and place.
void SKNetworkManager::takeHostRecord(Monster* monster) {
  Record record;
  record.read(m_hostRecord);
  monster->m_bSlot30Flag = 1;
  if (inRange(record.targetPlayerId, 0, kLastPlayerSlot)) {
    monster->setTargetPlayerID(record.targetPlayerId);
  }
  if (record.queuedAction >= 0) monster->setScript(record.queuedAction, true);
  if (finite3(record.monsterPosition)) {
    monster->setPosition(record.monsterPosition[0], record.monsterPosition[1],
                         record.monsterPosition[2]);
  }
  if (finite3(record.monsterRotation)) {
    monster->setRotate(record.monsterRotation[0], record.monsterRotation[1],
                       record.monsterRotation[2]);
  }
  monster->m_bNextAction = 0;
  monster->m_bRetarget = 0;
}
