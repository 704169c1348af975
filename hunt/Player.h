#pragma once

#include <cstdint>

#include "engine/graphics/GameFigure.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponType.h"

class EffectManager;
class Field;
class ItemData;
class Monster;
class MotionScript;
class Random;
class SKActionUI;
class SKCamera;
class SKNetworkManager;
class SKSoundManager;
class Effect;
struct Vector3D;

// A hunter's state; the weapon has a state motion for each (15 is unused).
enum ePlayerState : int {
  PLAYER_STATE_STOP = 0,
  PLAYER_STATE_RUN = 1,
  PLAYER_STATE_GUARD = 2,
  PLAYER_STATE_ESCAPE = 3,
  PLAYER_STATE_ATTACK = 4,
  PLAYER_STATE_DAMAGE = 5,
  PLAYER_STATE_HUUATU = 6,      // blown back by wind pressure
  PLAYER_STATE_MIMIHUSAGI = 7,  // covering the ears at a roar
  PLAYER_STATE_HURATUKI = 8,    // staggering from a tremor
  PLAYER_STATE_ITEM = 9,
  PLAYER_STATE_DIE = 10,
  PLAYER_STATE_PARALISYS = 11,
  PLAYER_STATE_SLEEP = 12,
  PLAYER_STATE_TIME_OVER = 13,
  PLAYER_STATE_STUN = 14,
  PLAYER_STATE_UNUSED = 15,
  PLAYER_STATE_REVIVAL = 16,
  PLAYER_STATE_GUARD_HAJIKARE = 17,  // knocked back through the guard
  PLAYER_STATE_KEN_HAJIKARE = 18,    // the blade bounced off
  PLAYER_STATE_END_GUARD = 19,
};

// One hunter of a hunt. The hunt makes four (slots 0 to 3), wires each to
// the hunt's shared services, initialises them once loading reaches the
// players and then moves and draws them every frame. The hunter of this
// device is the one whose slot is PlayerDataManager::m_iBattlePlayerID; the
// others are computer hunters, co-op partners or invisible. Each player owns
// its Weapon; every service it is given stays the hunt's.
class Player : public GameFigure {
 public:
  // A hunter and its weapon of that kind (no weapon for another kind).
  explicit Player(eWeaponType kind);
  ~Player() override;

  void draw() override;
  void motion() override;

  // Wiring, called by the hunt before initialize (none of it owned).
  void setUI(SKActionUI* actionUI);
  void setCamera(SKCamera* camera);
  void setEffectManager(EffectManager* effectManager);
  void setSoundManager(SKSoundManager* soundManager);
  void setTarget(Monster* monster);
  void setRandom(Random* random);
  void setField(Field* field);
  void setMotionScript(MotionScript* motionScript);
  void setNetworkManager(SKNetworkManager* networkManager);
  // The slot 0 to 3; initialize picks the player's model, action-table and
  // texture slots by it.
  void setNumber(int number);
  // Item record k (0 to 11) of the hunt.
  void setItemData(ItemData* item, int k);
  // Driven by a co-op partner's records (clear when made).
  void setTeammate(bool teammate);
  // Another hunter of the hunt as teammate k (0 to 2).
  void setTeammate(Player* teammate, int k);
  void setCpu(bool cpu);
  void setNet(bool net);
  void setHaveItem(bool haveItem);
  // initialize hands the element on to the weapon, so it is set first.
  void setWeaponElement(Weapon::eElement2 element);

  // The per-hunt set-up: armour, models and textures in the slots of the
  // player's number, the weapon wired, the item counts from the saved
  // progress, the player made visible. A missing file leaves its slot empty.
  void initialize();
  // The player table: rows of kind 7 set item records' first word.
  void readParam();

  // Shows or hides the player with its two foot shadows.
  void setVisible(bool visible);
  // True while the player takes part in the hunt.
  bool isVisible();
  Weapon* getWeapon();
  // After draw: the postures, and the foot shadows moved to the bones.
  void updateShadow();

  int getState();  // ePlayerState: 5 damage, 10 fainted
  int getHp();
  int getTotalDamage();
  void timeOver();
  void revival();

  // The counter cut-in and its judge mark.
  void startCounterMode();
  void endCounterMode();
  void startCounterJudge();
  void eraseInterface();
  void setDraw(bool draw);
  // Stops the hunter where it stands (a monster's script does at the end).
  void setStop(bool stop);
  // Sets the no-rating flag for 21 frames: no screen words 1 to 3 meanwhile.
  void noValuation();
  int getJudgeAlpha();
  bool isDrawJudge();
  bool isSuccess();
  int getJudgePos();
  int getJudgeHeight();

  // ---- What the weapon asks and sets ----

  int getNumber();
  bool isCpu();
  bool isNet();
  bool isStop();
  void setState(int state);
  int getCurrentAction();
  void setCurrentAction(int action);
  int getNextAction();
  void setNextAction(int action);
  float getMovementRotate();
  void setMovementRotate(float rotation);
  float getSpeed();
  // Entry operations of the states.
  void stop();
  void run(int animation);
  void escape();
  void stun();
  void startCombo();
  void endSkill();
  bool isSkill();
  void changePlayerAnimation(int animation);
  void changeWeaponAnimation(int animation, bool inHand);
  void charge(bool release);
  void deleteChargeEffect();
  // The distance on the ground plane.
  float calcDistanceLength(float x1, float z1, float x2, float z2);
  bool isRunAttack();
  bool isHaveItem();
  bool checkHaveItem();
  int getItemCount();
  int getAttackType();
  void setAttackType(int type);
  void setAttackCount(int count);
  int getEscapeDirection();
  void setEscapeDirection(int direction);
  int getActionTime();
  void setActionTime(int frames);
  int getGuardTime();
  void setGuardTime(int frames);
  void setTouchTime(int frames);
  void setChargeTime(int frames);
  int getSkillPoint();
  void setSkillPoint(int points);
  // The skill gauge is full (the weapon button may start the skill).
  bool isGaugeFull();
  void setReleaseAttack(bool on);
  void setCounter(bool on);
  void setHuttobasiAttack(bool on);
  int getMaxHp();
  void recoverHp(int amount);
  void endPoison();
  void kairiki(int frames);
  void nintai(int frames);
  void invincible(int frames);
  void setShowZanzou(bool show);
  float getCriticalRate();
  float getMikiriCriticalRate();
  bool isUseArmorSkill(int skill);
  eWeaponType getWeaponType();
  int getDamageType();
  int getGuardType();
  int getStunPoint();
  int getMaxStunPoint();
  int checkStunEffect();
  void endStun();
  int getSleepTime();
  void setSleepTime(int frames);
  void endSleep();
  int getParalisysTime();
  void setParalisysTime(int frames);
  void endParalisys();
  Effect* createEffect(Vector3D* position, int figure, int action, int texture, float speed,
                       float scale, bool billboard, int blendMode, float alpha);
  EffectManager* getEffectManager();
  MotionScript* getMotionScript();
  SKNetworkManager* getNetworkManager();
  // Flags no Part names an operation for.
  bool isCounterChance();  // set by the HUD's counter caption: the roll becomes an attack
  void setCounterChance(bool on);
  bool isEscapeAttack();  // the attack out of a roll
  void setEscapeAttack(bool on);
  bool isSkillCost();  // cleared by an escape attack: its first skill row is free
  void setSkillCost(bool on);
  void setArmor(int word);  // the word damage2 tests: no knock-down while set
  void setHealShare(bool on);
  void setHealPoint(int amount);
  void setHitLanded(bool on);
  void setCancelChain(bool on);
  // Bit 1 horizontal and bit 0 vertical flicks and swipes count (both at
  // the start).
  int getGestureMask();

  // ---- Fields the hunt reads or writes directly ----

  uint8_t m_bReplay = 0;          // plays back recorded input (the hunt's replay mode)
  uint8_t m_bTrainingLesson = 0;  // the hunt's training-weapon flag: hits never lower HP
  uint8_t m_bHuntCleared = 0;     // set on every player at the clear: no faint from then on
  uint8_t m_bDown = 0;            // the own player fainted: its weapon stops and stops recording
  uint8_t m_bNoItemUsed = 0;      // 1 at initialize; cleared when a weapon script uses an item
  uint8_t m_bUntouched = 0;       // 1 at initialize; cleared when a hit lowers the hit points
  // Set by the hunt when drink 0 or 3 is equipped; the scoring reads it.
  uint8_t m_bBlink = 0;
  int32_t m_iContinues = 0;         // faints left: 2 at initialize, 0 in extra mode
  int32_t m_iContinuesAtStart = 0;  // 2
  uint8_t m_bTimeOver = 0;
  int32_t m_iMaxHp = 0;
  int32_t m_iDamageType = 0;  // while in state 5: 0, 1 or 2
  uint8_t m_bGuardBroken = 0;
  uint8_t m_bNoValuation = 0;  // the no-rating flag (noValuation); scripts read it
};
