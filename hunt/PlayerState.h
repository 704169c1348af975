#pragma once

#include <cstdint>

// The state of a hunter, which Player::motion hands to its weapon's handler
// of that state every frame. Co-op records carry the number, so the values
// are fixed.
enum ePlayerState : int32_t {
  PLAYER_STATE_STOP = 0,
  PLAYER_STATE_RUN = 1,
  PLAYER_STATE_GUARD = 2,
  PLAYER_STATE_ESCAPE = 3,  // a roll
  PLAYER_STATE_ATTACK = 4,
  PLAYER_STATE_DAMAGE = 5,      // knocked back or down
  PLAYER_STATE_HUUATU = 6,      // blown back by wind pressure
  PLAYER_STATE_MIMIHUSAGI = 7,  // covering the ears at a roar
  PLAYER_STATE_HURATUKI = 8,    // staggering from a tremor
  PLAYER_STATE_ITEM = 9,
  PLAYER_STATE_DIE = 10,  // fainted
  PLAYER_STATE_PARALISYS = 11,
  PLAYER_STATE_SLEEP = 12,
  PLAYER_STATE_TIME_OVER = 13,
  PLAYER_STATE_STUN = 14,
  PLAYER_STATE_UNUSED = 15,  // nothing enters it and nothing runs in it
  PLAYER_STATE_REVIVAL = 16,
  PLAYER_STATE_GUARD_HAJIKARE = 17,  // guard knocked back
  PLAYER_STATE_KEN_HAJIKARE = 18,    // weapon bounced off a hard part
  PLAYER_STATE_END_GUARD = 19,
};

// A block number of the weapon scripts: the common script's actions (14 to
// 23 and the item ids) and each kind's own; -1 is no action.
enum ePlayerAction : int32_t {
  PLAYER_ACTION_NONE = -1,
  PLAYER_ACTION_BLOWN_AWAY = 12,  // the common script's block of a knockback of kind 3
  PLAYER_ACTION_GET_UP = 14,
  PLAYER_ACTION_GET_UP_FAST = 15,  // after being blown away, with armour skill 14
  PLAYER_ACTION_COVER_EARS = 16,   // a roar
  PLAYER_ACTION_STAGGER = 17,      // a tremor
  PLAYER_ACTION_BRACE = 18,        // wind pressure
  PLAYER_ACTION_STUNNED = 19,
  PLAYER_ACTION_PARALYSED = 20,
  PLAYER_ACTION_ASLEEP = 21,
  PLAYER_ACTION_COLLAPSE = 22,  // fainting
  PLAYER_ACTION_TIME_OVER = 23,
};

// An action index of the hunter's motion table "skarnh/pl/m_pl".
enum ePlayerAnimation : int32_t {
  PLAYER_ANIMATION_REVIVAL = 7,
  PLAYER_ANIMATION_BLOWN_AWAY = 27,  // also the item throw
  PLAYER_ANIMATION_COLLAPSE = 30,    // faint, paralysis and sleep
  PLAYER_ANIMATION_TIME_OVER = 33,
  PLAYER_ANIMATION_HUUATU = 35,
  PLAYER_ANIMATION_STAGGER = 36,  // tremor and stun
  PLAYER_ANIMATION_EARS = 37,
};
