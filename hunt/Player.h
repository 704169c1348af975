#pragma once

#include <cstdint>

#include "engine/graphics/GameFigure.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/PlayerState.h"
#include "hunt/Zanzou.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponType.h"

class ByteDataControl;
class Effect;
class EffectManager;
class Field;
class Figure;
class ItemData;
class Monster;
class MotionScript;
class PositionTransformer;
class Random;
class SKActionUI;
class SKCamera;
class SKNetworkManager;
class SKSoundManager;
class Sphere;

// The guard class of a guarded hit, from its impact against the weapon's two
// guard levels: 0 a light chip, 1 and 2 the two knock-backs, 3 unguardable.
enum eGuardType : int32_t {
  GUARD_TYPE_LIGHT = 0,
  GUARD_TYPE_HAJIKARE1 = 1,
  GUARD_TYPE_HAJIKARE2 = 2,
  GUARD_TYPE_UNGUARDABLE = 3,
};

// The armour skills a hunter can wear, as flags by number; the ones below
// are those the hunt acts on.
enum eArmorSkill : int32_t {
  ARMOR_SKILL_MIKIRI = 12,         // critical eye: the weapon uses the second critical rate
  ARMOR_SKILL_NO_BOUNCE = 13,      // the blade never bounces off
  ARMOR_SKILL_FAST_RECOVERY = 14,  // faster stun recovery and the second fall action
  ARMOR_SKILL_GUTS = 15,           // a blow at a quarter of the HP or more leaves 1 HP
  ARMOR_SKILL_FAST_RUN = 16,       // run speed + 0.44
  ARMOR_SKILL_SIX_POINTS = 17,     // six skill points at the start
  ARMOR_SKILL_NO_POISON = 18,
  ARMOR_SKILL_NO_PARALYSIS = 19,
  ARMOR_SKILL_NO_SLEEP = 20,
  ARMOR_SKILL_NO_ROAR = 21,
  ARMOR_SKILL_NO_TREMOR = 22,
  ARMOR_SKILL_NO_WIND = 23,
  ARMOR_SKILL_COUNT = 24,
};

// One hunter of a hunt. The hunt makes four (slots 0 to 3), wires each to
// the hunt's shared services, initialises them once loading reaches the
// players and then moves and draws them every frame. The hunter of this
// device is the one whose slot is PlayerDataManager::m_iBattlePlayerID; the
// others are computer hunters, co-op partners or invisible.
//
// The player owns its Weapon, which plays the weapon half of every state
// (Player::motion hands it the state each frame), its parameter table, the
// afterimage figure, the position transformer and its 30 hit spheres; the
// effects it shows belong to the hunt's effect pool and every service it is
// given stays the hunt's. A player without a weapon (a kind outside 0 to 6)
// makes no weapon call at all.
//
// Every random draw stays where it is (a computer hunter's dodge, the three
// hit flashes of damage2) and the float and double arithmetic is as written:
// replays repeat a hunt from its seed and input on every target.
class Player : public GameFigure {
 public:
  // The knockback kind of a hit, from its impact: 0 none, 1 and 2 falls,
  // 3 blown away.
  enum eDamageType : int32_t {
    DAMAGE_TYPE_NONE = 0,
    DAMAGE_TYPE_LIGHT = 1,
    DAMAGE_TYPE_FALL = 2,
    DAMAGE_TYPE_BLOWN = 3,
  };

  static constexpr int kSphereCount = 30;
  static constexpr int kZanzouCount = 5;
  static constexpr int kItemCount = 12;
  static constexpr int kTeammateCount = 3;
  static constexpr int kJudgeMarkCount = 5;
  static constexpr int kElementCount = 6;  // resistances by eElement2 0 to 5

  // A hunter and its weapon of that kind (no weapon for another kind), with
  // the defaults of a new player.
  explicit Player(eWeaponType kind);
  // The bare figure: no weapon, spheres, transformer or afterimage figure.
  Player();
  // Deletes the transformer, the weapon, the table, the afterimage figure
  // and the spheres.
  ~Player() override;

  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // The hunter, farthest of it and its afterimages first.
  void draw() override;
  // One frame: driver, ailments, the state's handler, push-out and timers.
  void motion() override;

  // ---- Wiring, called by the hunt before initialize (none of it owned) ----

  void setUI(SKActionUI* actionUI) { m_actionUI = actionUI; }
  void setCamera(SKCamera* camera) { m_camera = camera; }
  // Another pool: the shadows taken from the one before are not the
  // player's any more (it takes fresh ones when shown).
  void setEffectManager(EffectManager* effectManager) {
    if (effectManager != m_effectManager) m_shadow[0] = m_shadow[1] = nullptr;
    m_effectManager = effectManager;
  }
  void setSoundManager(SKSoundManager* soundManager) { m_soundManager = soundManager; }
  void setTarget(Monster* monster) { m_target = monster; }
  Monster* getTarget() { return m_target; }
  void setRandom(Random* random) { m_random = random; }
  void setField(Field* field) { m_field = field; }
  void setMotionScript(MotionScript* motionScript) { m_motionScript = motionScript; }
  MotionScript* getMotionScript() { return m_motionScript; }
  void setNetworkManager(SKNetworkManager* networkManager) { m_networkManager = networkManager; }
  // The slot 0 to 3; initialize picks the player's figure, action-table and
  // texture slots by it.
  void setNumber(int number) { m_iNumber = number; }
  int getNumber() { return m_iNumber; }
  // Item record k (0 to 11) of the hunt; another k is ignored.
  void setItemData(ItemData* item, int k);
  // Driven by a co-op partner's records.
  void setTeammate(bool teammate) { m_bTeammate = teammate; }
  bool isTeammate() { return m_bTeammate != 0; }
  // Another hunter of the hunt as teammate k (0 to 2); another k is ignored.
  void setTeammate(Player* teammate, int k);
  Player* getTeammate(int k);
  void setCpu(bool cpu) { m_bCpu = cpu; }
  bool isCpu() { return m_bCpu != 0; }
  void setNet(bool net) { m_bNet = net; }
  bool isNet() { return m_bNet != 0; }
  // initialize hands the element on to the weapon, so it is set first.
  void setWeaponElement(Weapon::eElement2 element) { m_eWeaponElement = element; }
  Weapon::eElement2 getWeaponElement() { return m_eWeaponElement; }

  // The per-hunt set-up, in the order the hunt relies on: armour skills,
  // flags, graphics slots of the player's number, the weapon wired, the foot
  // shadows, the player table, items, defence, HP and the stand.
  void initialize();
  // Reads "skarnh/script/player/player.dat" into the player's own table and
  // applies its rows up to the 9999 row; a missing file changes nothing.
  void readParam();

  // ---- Effects (from the hunt's pool; none when it is full) ----

  Effect* createEffect(Vector3D* position, int figure, int action, int texture, float speed,
                       float scale, bool billboard, MCFigure::eBlendMode blend, float alpha);
  // An effect run by the frame script "skarnh/script/effect/" + name,
  // owned by this player and aimed at its monster.
  Effect* createEffect(String scriptName, Vector3D* position, int figure, int action, int texture,
                       float scale, bool billboard);
  // count effects on a circle of radius 5 about the position, each moving
  // distance forward along its own heading.
  void createEffectB(Vector3D* position, int count, int figure, int action, int texture,
                     float speed, float scale, bool billboard, MCFigure::eBlendMode blend,
                     float alpha, bool fade, int ignored, float distance);
  void createEffectB_mud(Vector3D* position);
  // Hides and forgets the charge glow.
  void deleteChargeEffect();

  // ---- Animations ----

  // A motion of the hunter's table with the weapon put away.
  void changePlayerAnimation(ePlayerAnimation animation);
  // The same with the weapon in hand (flag: Weapon::use's).
  void changeWeaponAnimation(int animation, bool flag);
  // Getting up, through the motion-script player at the player's own clock.
  void playAnimation_getUp();
  // The postures, and the two foot shadows put under bones 3 and 6.
  void updateShadow();
  // Fills the first free afterimage; nothing when all five are in use.
  void createZanzou(float alpha, float alphaStep);

  // ---- Entry operations of the states ----

  void stop();
  void run(int animation);
  void escape();
  void swingBow(int action);
  void shootArrow(int action, int level);
  void charge(bool release);
  void startSkill();
  void endSkill() { m_bSkill = false; }
  bool isSkill() { return m_bSkill != 0; }
  void kenHajikare();
  void startCombo();
  void endCombo();
  bool isCombo() { return m_bCombo != 0; }
  // No screen word for 21 frames.
  void noValuation();
  void timeOver() { m_bTimeOver = true; }
  bool checkCondition_timeOver();
  // The counter cut-in of the hunt camera and its judge mark.
  void startCounterMode();
  void startCounterJudge();
  void checkTouch_counterMode();
  void endCounterMode();
  void drawJudge();
  // Turns the figure towards the movement heading, 36 degrees a frame at
  // most.
  void turn();
  // Keeps the player out of the monster's body circle.
  void checkMerikomi(float radius);

  // ---- Damage, guard, reactions and ailments ----

  // 0 no hit, 1 a hit (guarded or not), 2 guarded and survived. direction is
  // the blow's heading in degrees; element 6 and above have no resistance.
  int damage(Sphere* attack, int power, float direction, int impact, int ignored,
             Weapon::eElement2 element, int buildUp, int frames);
  // The other damage slot: nothing (0).
  int damage(Sphere* attack, int power, float direction, int impact) { return 0; }
  // 1 when the player survives the chip damage, 0 when it fainted.
  int guard(eGuardType guardType, float direction, int damage, bool autoGuard);
  void damage2(int damage, float direction, eDamageType kind, eGuardType guardType);
  int dengeki(Vector3D* source, float radius, int power, eDamageType kind, eGuardType guardType);
  int sindou(Vector3D* source, float radius);
  int houkou(Vector3D* source, float radius);
  int huuatu(Vector3D* source, float radius);
  void poison(int frames);
  void paralisys(int frames);
  void sleep(int frames);
  void stun();
  void endPoison() { m_bPoison = false; }
  void endParalisys();
  void endSleep();
  void endStun();
  void setPoison(bool poisoned) { m_bPoison = poisoned; }
  // The stun stars of one frame; 1 once the last star has gone.
  int checkStunEffect();
  void setStunEffect(int stars, Effect* effect);
  void motionStunEffect(Effect* effect);
  void die();
  void revival();
  void recoverHp(int amount);
  void invincible(int frames);
  void burn(int frames);
  void shock(int frames);
  void kairiki(int frames);
  void nintai(int frames);
  void createPowerUpEffect();
  void deletePowerUpEffect() {}
  void startTikeiDamage(int amount, int period);
  void endTikeiDamage() { m_bTikeiDamage = false; }
  void addCounterPoint(int points);

  // ---- Small operations ----

  static float normalizeAngle(float degrees);
  static float calcDistanceLength(float x1, float z1, float x2, float z2);
  bool checkHaveItem();
  void checkTouch();
  void checkCpu();
  int cpuGuard();
  bool checkCondition_attackCancel();
  float getWeaponAngle();
  int isDrawHit() { return 0; }
  // The heading from the player to its monster on the ground, 0 to 360.
  float angleToTarget();

  // ---- What the HUD, the hunt and the frame scripts read most ----
  // (out of line: the HUD's test programs give test definitions of these)

  void setVisible(bool visible);
  bool isVisible();
  void setDraw(bool draw);
  void setStop(bool stop);
  void eraseInterface();
  int getState();
  int getHp();
  int getAddHpPoint();  // the last change kept for the health bar's drain part
  int getSkillPoint();
  void setSkillPoint(int points);
  int getSkillPointStart();  // the stock's size: the skill points at start
  int getSkillGauge();
  int getSkillGaugeMax();
  bool isGaugeMax();  // the skill gauge is full
  bool isGaugeEnd();  // a full gauge's stock is running out
  bool isPoison();
  bool isKairiki();  // the strength buff
  bool isNintai();   // the endurance buff
  bool isHaveItem();
  int getHitCount();  // the combo count the monster's damage raises
  eWeaponType getWeaponType();

  // ---- Getters and setters of the fields ----

  Weapon* getWeapon() { return m_weapon; }
  bool isStop() { return m_bStop != 0; }
  void setHaveItem(bool haveItem) { m_bHaveItem = haveItem; }
  void setHuttobasiAttack(bool on) { m_bHuttobasiAttack = on; }
  bool isHuttobasiAttack() { return m_bHuttobasiAttack != 0; }
  bool isUseArmorSkill(int skill);
  void setState(ePlayerState state) { m_eState = state; }
  int getNpcState() { return m_iNpcState; }
  void setHp(int hp) { m_iHp = hp; }
  int getMaxHp() { return m_iMaxHp; }
  int getTotalDamage() { return m_iTotalDamage; }
  int getDamageType() { return m_iDamageType; }
  int getGuardType() { return m_eGuardType; }
  int getStunPoint() { return m_iStunPoint; }
  int getMaxStunPoint() { return m_iMaxStunPoint; }
  float getCriticalRate() { return m_fCriticalRate; }
  float getMikiriCriticalRate() { return m_fMikiriCriticalRate; }
  void setMovementRotate(float degrees) { m_fMovementRotate = degrees; }
  float getMovementRotate() { return m_fMovementRotate; }
  void setSpeed(float speed) { m_fSpeed = speed; }
  float getSpeed() { return m_fSpeed; }
  float getRunSpeed() { return m_fRunSpeed; }
  void setTouchTime(int frames) { m_iTouchTime = frames; }
  int getTouchTime() { return m_iTouchTime; }
  void setGuardTime(int frames) { m_iGuardTime = frames; }
  int getGuardTime() { return m_iGuardTime; }
  void setAttackType(int type) { m_iAttackType = type; }
  int getAttackType() { return m_iAttackType; }
  void setCurrentAction(int action) { m_iCurrentAction = action; }
  int getCurrentAction() { return m_iCurrentAction; }
  void setNextAction(int action) { m_iNextAction = action; }
  int getNextAction() { return m_iNextAction; }
  int getChargeTime() { return m_iChargeTime; }
  void setChargeTime(int frames) { m_iChargeTime = frames; }
  void setReleaseAttack(bool on) { m_bReleaseAttack = on; }
  bool isReleaseAttack() { return m_bReleaseAttack != 0; }
  void setShake(bool on) { m_bShake = on; }
  bool isShake() { return m_bShake != 0; }
  void setRunAttack(bool on) { m_bRunAttack = on; }
  bool isRunAttack() { return m_bRunAttack != 0; }
  void setCounter(bool on) { m_bCounter = on; }
  bool isCounter() { return m_bCounter != 0; }
  bool isStartEscape() { return m_bStartEscape != 0; }
  bool isInvincible() { return m_bInvincible != 0; }
  void showInterface();
  int getInterfaceBgAlpha() { return m_iInterfaceBgAlpha; }
  int getInterfaceAlpha() { return m_iInterfaceAlpha; }
  int getMaxItem() { return m_iMaxItem; }
  int getItemCount() { return m_iItemCount; }
  void setItemCount(int count) { m_iItemCount = count; }
  ItemData* getItemData(int k);
  bool isSuccess() { return m_bSuccess != 0; }
  bool isDrawJudge() { return m_bDrawJudge != 0; }
  int getJudgeAlpha() { return m_iJudgeAlpha; }
  int getJudgePos() { return m_iJudgePos; }
  int getJudgeHeight() { return m_iJudgeHeight; }
  Sphere* getSphere(int i);
  Effect* getChargeEffect() { return m_chargeEffect; }
  // What the weapon asks and sets by name.
  void setEscapeDirection(int direction) { m_iEscapeDirection = direction; }
  int getEscapeDirection() { return m_iEscapeDirection; }
  void setAttackCount(int count) { m_iAttackCount = count; }
  int getAttackCount() { return m_iAttackCount; }
  // The frames of the running action.
  void setActionTime(int frames) { m_iActionFrame = frames; }
  int getActionTime() { return m_iActionFrame; }
  // Afterimages on (a weapon script's afterimage rows).
  void setShowZanzou(bool show) { m_bZanzou = show; }
  EffectManager* getEffectManager() { return m_effectManager; }
  SKNetworkManager* getNetworkManager() { return m_networkManager; }

  // ---- Fields, in the order the game keeps them ----

  Vector3D m_drawPosition[kZanzouCount + 1] = {};  // draw's view-space scratch
  int32_t m_iDrawOrder[kZanzouCount + 1] = {};
  ByteDataControl* m_param = nullptr;  // owned: player.dat
  SKCamera* m_camera = nullptr;
  Random* m_random = nullptr;
  PositionTransformer* m_transformer = nullptr;  // owned
  Figure* m_zanzouFigure = nullptr;              // owned: shows figure slot 15
  Zanzou m_zanzou[kZanzouCount];
  uint8_t m_bNet = 0;  // the hunt is a co-op hunt
  uint8_t m_bStop = 0;
  uint8_t m_bTeammate = 0;
  uint8_t m_bHaveItem = 0;
  uint8_t m_bCombo = 0;
  uint8_t m_bHuttobasiAttack = 0;
  uint8_t m_bHuntCleared = 0;  // set on every player at the clear: no faint from then on
  uint8_t m_bReplay = 0;       // plays back recorded input (the hunt's replay mode)
  uint8_t m_bNoItemUsed = 0;   // 1 at initialize; cleared when a weapon script uses an item
  uint8_t m_bUntouched = 0;    // 1 at initialize; cleared when a knockback hit lowers the HP
  uint8_t m_bFastGaugeDrain = 0;
  uint8_t m_bRollFlag = 0;
  uint8_t m_bHealShare = 0;  // the healed amount below waits for the co-op sender
  uint8_t m_bTremorImmune = 0;
  // The power-drink mark: set by the hunt when drink 0 or 3 is equipped; the
  // colour pulses while it is set and the scoring reads it.
  uint8_t m_bBlink = 0;
  uint8_t m_bBlinkRising = 0;
  uint8_t m_bDown = 0;  // the own player fainted: its weapon stops and stops recording
  uint8_t m_bRestoreWeaponFrame = 0;
  uint8_t m_bTikeiDamage = 0;  // terrain damage runs
  uint8_t m_bHitLanded = 0;    // a hit of the weapon landed this frame
  int32_t m_iTikeiDamage = 0;  // per tick
  int32_t m_iTikeiPeriod = 0;
  int32_t m_iTikeiCount = 0;  // frames to the next tick
  int32_t m_iBlinkCount = 0;
  int32_t m_iBlinkPeriod = 0;
  float m_fBlinkR = 255.0f;  // the colour the light pulses from
  float m_fBlinkG = 130.0f;
  float m_fBlinkB = 150.0f;
  int32_t m_iTremorImmuneFrames = 0;
  uint8_t m_bRoarImmune = 0;
  int32_t m_iRoarImmuneFrames = 0;
  int32_t m_iHealedAmount = 0;
  // While not 0 knockback hits take HP without knocking down; 1 is used up
  // by the next hit and by any unguardable one.
  int32_t m_iArmor = 0;
  int32_t m_iContinues = 0;         // faints left: 2 at initialize, 0 in extra mode
  int32_t m_iContinuesAtStart = 0;  // 2
  int32_t m_iGaugeStock = 0;        // frames the full gauge lasts once drained
  uint8_t m_bGaugeEnding = 0;
  uint8_t m_bArmorSkill[ARMOR_SKILL_COUNT] = {};
  int32_t m_iNumber = 0;
  int32_t m_iResist[kElementCount] = {};  // by eElement2 0 to 5; index 0 stays 0
  int32_t m_iBodyFigure = 0;
  int32_t m_iBodyTexture = 0;
  int32_t m_iTotalDamage = 0;
  float m_fFrameAtStart = 0.0f;  // the animation frame when the frame began
  float m_fAnimationClock = 0.0f;
  float m_fRunSpeed = 0.0f;
  Sphere* m_sphere[kSphereCount] = {};  // owned; sphere 0 is the body
  Weapon* m_weapon = nullptr;           // owned
  Weapon::eElement2 m_eWeaponElement = Weapon::ELEMENT2_NONE;
  Effect* m_shadow[2] = {};  // pool effects, not owned
  Effect* m_chargeEffect = nullptr;
  Effect* m_paralysisEffect = nullptr;
  Effect* m_sleepEffect = nullptr;
  Effect* m_stunEffect = nullptr;
  Effect* m_aimEffect = nullptr;  // the bow's aim marker
  SKActionUI* m_actionUI = nullptr;
  EffectManager* m_effectManager = nullptr;
  Player* m_teammate[kTeammateCount] = {};
  SKSoundManager* m_soundManager = nullptr;
  SKNetworkManager* m_networkManager = nullptr;
  MotionScript* m_motionScript = nullptr;
  ItemData* m_itemData[kItemCount] = {};
  eWeaponType m_eWeaponType = WEAPON_TYPE_CLAYMORE;
  int32_t m_iTouchTime = 0;
  int32_t m_iGuardTime = 0;
  int32_t m_iHp = 0;
  int32_t m_iMaxHp = 0;
  int32_t m_iParamMaxHp = 0;  // player.dat's
  int32_t m_iDefence = 0;     // after the drinks
  int32_t m_iArmorDefence = 0;
  float m_fParam10 = 0.0f;  // player.dat row 10, kept unread
  float m_fGuardFactor[3] = {};
  int32_t m_iAddHpPoint = 0;  // the last HP change, drained on the gauge
  int32_t m_iAddHpWait = 0;   // frames before it drains
  int32_t m_iGauge = 0;
  int32_t m_iGaugeMax = 0;
  // The combo count: raised and reset by the monster's damage (at most
  // 99999); the HUD shows it above 1.
  int32_t m_iHitCount = 0;
  int32_t m_iCounterPoint = 0;  // points waiting to flow into the gauge
  uint8_t m_bGaugeFull = 0;
  int32_t m_iInvincibleFrames = 0;
  int32_t m_iBurnFrames = 0;
  int32_t m_iShockFrames = 0;
  int32_t m_iParam8[2] = {};  // player.dat row 8, kept unread
  ePlayerState m_eState = PLAYER_STATE_STOP;
  int32_t m_iNpcState = 0;
  int32_t m_iAttackType = 0;
  int32_t m_iNextAction = 0;
  int32_t m_iCurrentAction = 0;
  int32_t m_iDamageType = 0;  // eDamageType of the last knockback, 0 to 3
  eGuardType m_eGuardType = GUARD_TYPE_LIGHT;
  int32_t m_iActionFrame = 0;
  int32_t m_iActionFrame2 = 0;
  int32_t m_iEscapeDirection = 0;  // 0 to 3
  int32_t m_iAttackTouch = 0;
  int32_t m_iAttackCount = 0;
  int32_t m_iChargeTime = 0;
  int32_t m_iInterfaceBgAlpha = 0;
  int32_t m_iInterfaceAlpha = 0;
  int32_t m_iMaxItem = 0;
  int32_t m_iItemCount = 0;
  int32_t m_iJudgeMark[kJudgeMarkCount] = {};
  int32_t m_iMaxStunPoint = 0;
  int32_t m_iStunPoint = 0;
  int32_t m_iStunStars = 0;
  int32_t m_iPoisonLimit = 0;
  int32_t m_iPoisonPoint = 0;
  int32_t m_iSleepLimit = 0;
  int32_t m_iSleepPoint = 0;
  int32_t m_iSleepFrames = 0;
  int32_t m_iParalysisLimit = 0;
  int32_t m_iParalysisPoint = 0;
  int32_t m_iParalysisFrames = 0;
  int32_t m_iJudgeAlpha = 0;
  int32_t m_iJudgeAlphaStep = 0;
  int32_t m_iJudgePos = 0;
  int32_t m_iJudgePosStep = 0;
  int32_t m_iJudgeHeight = 0;
  int32_t m_iJudgeHeightStep = 0;
  int32_t m_iJudgePhase = 0;
  int32_t m_iJudgePhaseCount = 0;
  int32_t m_iPoisonFrames = 0;
  uint8_t m_bZanzou = 0;  // afterimages on
  int32_t m_iZanzouCount = 0;
  float m_fCriticalRate = 0.0f;
  float m_fMikiriCriticalRate = 0.0f;
  uint8_t m_bVisible = 0;
  uint8_t m_bInvincible = 0;
  uint8_t m_bCpu = 0;
  uint8_t m_bReleaseAttack = 0;
  uint8_t m_bShake = 0;
  uint8_t m_bSkill = 0;
  uint8_t m_bTimeOver = 0;
  uint8_t m_bBurn = 0;
  uint8_t m_bShock = 0;
  uint8_t m_bEraseInterface = 0;
  uint8_t m_bEnableDraw = 0;  // false hides the player (the counter cut-in)
  uint8_t m_bCounterMode = 0;
  uint8_t m_bSuccess = 0;
  uint8_t m_bJudgeWindow = 0;
  uint8_t m_bDrawJudge = 0;
  uint8_t m_bRunAttack = 0;
  uint8_t m_bPoison = 0;
  uint8_t m_bKairiki = 0;  // strength
  uint8_t m_bNintai = 0;   // endurance
  uint8_t m_bCounter = 0;
  // Set by the HUD with its counter caption; the weapon's roll then turns
  // into an escape attack.
  uint8_t m_bCounterChance = 0;
  uint8_t m_bAutoGuarded = 0;
  uint8_t m_bTrainingLesson = 0;  // the hunt's training-weapon flag: hits never lower HP
  uint8_t m_bStartEscape = 0;     // the roll has just started
  uint8_t m_bCancelChain = 0;
  uint8_t m_bNoValuation = 0;  // no screen word meanwhile
  int32_t m_iNoValuationFrames = 0;
  uint8_t m_bAutoGuardFromRun = 0;
  int32_t m_iKairikiFrames = 0;
  int32_t m_iNintaiFrames = 0;
  float m_fAnimationSpeed = 0.0f;
  float m_fMovementRotate = 0.0f;  // degrees
  float m_fSpeed = 0.0f;
  int32_t m_iSkillPoint = 0;
  int32_t m_iSkillPointStart = 0;
  Field* m_field = nullptr;
  Monster* m_target = nullptr;
  float m_fPrevX = 0.0f;  // the position when the frame began
  float m_fPrevY = 0.0f;
  float m_fPrevZ = 0.0f;
  // Set by guard's knock-back into state 17, cleared by initialize; the
  // training lessons read it.
  uint8_t m_bGuardBroken = 0;
  // Set by the weapon's roll when it turns into an escape attack; a hunter's
  // own effect then raises no caption on the monster.
  uint8_t m_bEscapeAttack = 0;
  // Cleared by the escape attack: its first skill row costs no skill point;
  // the weapon sets it again whenever the hunter is not attacking.
  uint8_t m_bSkillCost = 1;
  // Which flicks and long swipes count: bit 1 horizontal, bit 0 vertical.
  int32_t m_iGestureMask = 3;
  // The monster's rapid-hit chain: the count it keeps and the goal that
  // makes a rapid hit stagger, set by the weapon kind at initialisation.
  int32_t m_iRapidHitCount = 0;
  int32_t m_iRapidHitGoal = 0;

 private:
  // The heading from one ground point to another, 0 to below 360.
  static float heading(float fromX, float fromZ, float toX, float toZ);
  // The effect placed at the player's position, raised by height.
  Effect* effectAtPlayer(float height, int figure, int action, int texture, float speed,
                         float scale, bool billboard, MCFigure::eBlendMode blend, float alpha);
  // The looping ailment effects of a script, placed at a height above the
  // player (none when the pool is full).
  Effect* ailmentEffect(const char* script, int figure, int action, int texture, float height,
                        bool billboard);
  // HP lost outside a blow (poison, terrain): true when it made the player
  // faint.
  bool loseHp(int amount);
  void hideEffect(Effect** effect);
  void tickTimers();
  void teammateEffects();
  void dispatchState();
  void followShadows();
  // The two foot shadows from the pool, under the feet (the ones not held).
  void takeShadows();
  void animateJudge();
  void drainGauge();
  void fillGauge();
  void burnFrame();
  void ageZanzou();
  void chargeFollow();
  void hitFlashes();
  // The tremor, the roar and the wind: whether the source is within the
  // radius, and the reaction's common start (frame, animation, state, the
  // ailments ended, the run attack and the weapon's step reset).
  bool withinReach(const Vector3D* source, float radius);
  void startReaction(ePlayerAnimation animation, ePlayerState state);
};
