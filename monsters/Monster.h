#pragma once

#include <cstdint>

#include "engine/graphics/MCFigure.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/Script.h"
#include "weapons/Weapon.h"

class ByteDataControl;
class Effect;
class Player;
class Sphere;

// The base of the one large monster of a hunt: a frame-script figure whose
// behaviour is its script, with the hunters it targets, hit spheres and part
// codes per bone, hit points in divisions, eight breakable part records,
// status build-ups and their states, attack spheres that hurt the hunters,
// the damage it takes, part breaks and the destruction score, hit effects
// and the floating damage numbers.
//
// The 26 kinds derive from it (monsters/kinds): each loads its own model,
// status table, behaviour table, frame script and camera table, calls the
// base initialize and overrides a few virtual operations. The hunt builds the
// kind of the battle monster id, wires it (hunters, camera, random generator,
// sound manager, effect pool, HUD), holds it as a Monster and deletes it
// through the virtual destructor.
//
// Every frame the hunt hands over before motion, in this order: before the
// hunters move (paused frames too) it answers the idle flag with
// setTeamActionEnd(0, true) and starts a queued action with
// Script::setScript(queued action, true), clearing the queued and idle flags
// and calling setTeamActionEnd(0, false); just before motion, in single
// play, it sets the defeat-allowed flag and copies the pending damage and
// build-ups into the applied ones and getPartDestroy(k) into m_iPartDamage.
//
// Every Random draw stays where it is: the retarget, the behaviour choice,
// damage's unused draw, the element-7 draw of every paralysis hit, the
// rapid-hit draw, the hit effects' draws (used or not, full pool or not).
// Replays repeat a hunt from its seed only when the draws come in this order;
// the float arithmetic is single precision, as written.
//
// The monster never frees the hunters, the camera or the managers; the
// effects it holds belong to the hunt's pool. It owns its vectors and its
// position transformer (through the Script part).
class Monster : public Script {
 public:
  static constexpr int kHunterCount = 4;
  static constexpr int kBones = 45;  // bones past 44 get no sphere and no part
  static constexpr int kPartRecords = 8;
  static constexpr int kPopups = 45;
  static constexpr int kElementZones = 5;
  static constexpr int kBreakCodes = 7;  // part codes 1, 2, 4, 8, 16, 32, 64
  static constexpr int kWeakList = 8;
  static constexpr int kTailBones = 4;
  static constexpr int kConditions = 45;
  // The sweep between two tests of one weapon sphere makes at most this many
  // spheres: more than the arena can need.
  static constexpr int kMaxSweep = 1024;

  // Status table rows and the cells the base reads.
  static constexpr int kStatusRow = 0;
  static constexpr int kRewardRow = 1;
  static constexpr int kBonePartRow = 2;

  // The script's data tables the monster keeps its lists in; the kind reads
  // its own lists and behaviour table into these before the hooks run (the
  // camera table is Script::kCameraTable).
  static constexpr int kGlobalEffectTable = 0;
  static constexpr int kKindEffectTable = 1;
  static constexpr int kGlobalSoundTable = 2;
  static constexpr int kKindSoundTable = 3;
  static constexpr int kMonsterSoundTable = 4;
  static constexpr int kBehaviourTable = 5;

  // One floating damage number.
  struct DamagePopup {
    int32_t value = -1;
    float size = -1.0f;
    float targetSize = -1.0f;
    float x = -1.0f;  // display pixels
    float y = -1.0f;
    float offset = 0.0f;
    int32_t life = -1;  // 255 when made; free at 0 or less; drawn while 0 or more
    int32_t kind = 0;   // the hit kind: 0 plain, 1 strong, 2 special
  };

  Monster();
  // Frees the owned vectors; the effects go back to the pool by themselves.
  ~Monster() override;

  Monster(const Monster&) = delete;
  Monster& operator=(const Monster&) = delete;

  // Sets both lights to the light colour and the saved intensities, binds
  // them as lights 0 and 1, then draws the figure.
  void draw() override;
  // The monster's frame (MonsterFrame.cpp).
  void motion() override;
  // The register refresh before each script frame.
  void setData(Vector3D* target, float value, float angle) override;
  // The per-hunt set-up, called by the kind once its files are loaded: life
  // and divisions (doubled in co-op), part records, spheres, the ground
  // marker, the opening script. Relies on the co-op flag, the graphics, the
  // hunters and the HUD being set before.
  virtual void initialize();
  // The global effect list, then the kind's (data table 1).
  virtual void initializeEffectList();
  // The global and the monster sound lists, then the kind's (data table 2),
  // into the cues from 54 up.
  virtual void initializeSoundList();

  // One weapon sphere against the monster (MonsterDamage.cpp): 1 when it
  // hit. A negative power counts as a hit that deals nothing.
  virtual int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                     Weapon::eElement2 element, int power2, float critical, int hitNumber,
                     bool lastFrame);
  // A flash at the position: true when it dazes the monster.
  virtual int flashDamage(Vector3D* position, float radius);
  // A barrel bomb: true when it reaches the monster.
  virtual int bakudanDamage(Vector3D* position, float radius, int damage);
  // Starts the script a co-op peer reported at once.
  virtual void otherChance(int script);

  // ---- Set-up and queries ----

  // Hunter i (0 to 3), not owned.
  void setPlayer(Player* player, int i);
  Player* getPlayer(int i) const { return i >= 0 && i < kHunterCount ? m_players[i] : nullptr; }
  // This device's hunter (PlayerDataManager::m_iBattlePlayerID).
  Player* getLocalPlayer() const;
  // The target position from the target hunter.
  void setTargetVec();
  // An effect of the pool with the slots, or none when the pool is full.
  Effect* createEffect(Vector3D* position, int figure, int action, int texture,
                       float animationSpeed, float scale, bool billboard,
                       MCFigure::eBlendMode blend, float alpha);
  // Every bone sphere (bones below the count, at most 44, not disabled) to
  // its bone.
  void setSpherePositionAll();
  void setDamageSphereSize();
  void setAttackSphereSize();
  // Pushes the local hunter out of the body spheres that are not attacking.
  void checkSphereMerikomi();
  // Nothing in the game calls these three.
  void anten();
  void endAnten();
  void doShake(float power, float radius);
  // The current division's share left, 0 to 100.
  float getPerHpGauge();
  // The life left over the whole life, 0 to 100; 0 when the life is 0 or less.
  float getPerHp();
  // The life left: what register 28 carries.
  int getRemainingHp() const;

  // ---- Frame and behaviour (MonsterFrame.cpp, MonsterChoice.cpp, MonsterAttack.cpp) ----

  // Queues an action for the hunt to start on the next frame.
  void changeNextAction(int action);
  // Sets the action-ended flag (the int is not used).
  void setTeamActionEnd(int unused, bool ended);
  // Pushes the monster away from its target.
  void knockBack();
  // A co-op peer reports a lost division.
  void lifeDec();
  // One attack-sphere hit test against one hunter.
  void playerDamage(Sphere* sphere, int power, float angle, Weapon::eElement2 element, int hunter);
  // The behaviour table's choice of the next action (free path's last step).
  void chooseNextAction();
  // The action the behaviour table picks for the draw R (no queueing, no
  // draw of its own).
  int selectAction(int draw);

  // ---- Damage (MonsterDamage.cpp, MonsterHitRules.cpp) ----

  // The damage formula, in single precision in the order written.
  int calculationDamage(int power, int hitZone, int power2, int elementZone);

  // ---- Parts (MonsterParts.cpp) ----

  int getPartDestroy(int part);  // part record 0 to 7
  int getDesPartsCount(int i);   // break count 0 to 6
  int getDestructionScore();
  int getDestructionRunk();  // 0 best to 4
  int getDestructionPts();
  // A reward for break count i; 0 when none.
  int getDesItem(int i);
  // The breaks of one frame's status path, records in order.
  void breakParts();

  // ---- Status states (MonsterStatus.cpp) ----

  void addStunPoint();
  // A trap effect: true once it has caught the monster.
  int wanaDamage(Effect* trap, float radius);
  // A co-op peer reports a trap.
  void wanaMotion(int frames);
  // A co-op peer reports a flash.
  void createStunEffect(int unused, int value, bool unused2);

  // ---- Hit effects and damage numbers (MonsterEffects.cpp, MonsterPopups.cpp) ----

  void normalHitEffect(int bone, Weapon::eElement kind, int count, float scaleA, float scaleB,
                       bool sound, int cue);
  void dagekiHeadHitEffect(int bone, float scaleA, float scaleB, bool unused, int cue);
  void hajikareHitEffect(int bone, float scaleA, float scaleB, bool unused, int cue);
  void elementHitEffect(int bone, Weapon::eElement2 element, float a, float b, float c, float d,
                        bool unused);
  void bloodHitEffect(Vector3D* monsterPosition, int bone, float dropSpeed, float dropFade,
                      float sprayFade, float scale, float sprayScale, int sprayDelay, bool spray);
  // The wound a co-op peer reported.
  void createNetworkEffect(int bone);
  // The point of bone b's sphere that faces the camera; false when the bone
  // has no sphere.
  bool getHitPoint(int bone, Vector3D* out);
  // The first free popup made at display pixels (x, y); none when all 45
  // are in use.
  void addPopup(int value, int kind, float x, float y);
  // The same with the sizes given (the kinds' bomb numbers are smaller).
  void addPopup(int value, int kind, float x, float y, float size, float targetSize);
  // A popup over a world point (poison ticks, bombs), in the hit kind's
  // sizes or the sizes given.
  void addPopupAt(int value, int kind, const Vector3D* point);
  void addPopupAt(int value, int kind, const Vector3D* point, float size, float targetSize);
  void damageMotion();
  void damageDraw();
  // One number at display pixels (x, y), in the colour r << 24 | g << 16 |
  // b << 8 | alpha.
  void drawDamage(int value, float x, float y, float offset, float size, unsigned int colour);
  void drawDivisionHp();

  // ---- Fields, in the order the game keeps them ----

  // 1. Hunters.
  int32_t m_iTargetIndex = 0;
  Player* m_players[kHunterCount] = {};

  // 2. Defeat.
  uint8_t m_bDying = 0;
  uint8_t m_bDefeatAllowed = 0;  // single play: set by the hunt before every frame
  uint8_t m_bDefeated = 0;       // the hunt's clear condition

  // 3. Per-bone hit data, by bone number.
  int32_t m_iBoneIndex[kBones] = {};  // the bone number, -1 when disabled (a cut tail)
  int32_t m_iDamageRadius[kBones] = {};
  int32_t m_iAttackRadius[kBones] = {};
  int32_t m_iCutZone[kBones] = {};
  int32_t m_iImpactZone[kBones] = {};
  int32_t m_iShotZone[kBones] = {};
  int32_t m_iElementZone[kBones][kElementZones] = {};  // part-record columns 4 to 8
  uint8_t m_bArmored[kBones] = {};
  // 4. Each element zone averaged over the bones that have a part.
  int32_t m_iElementZoneAverage[kElementZones] = {};
  // 5. The damage numbers.
  DamagePopup m_popups[kPopups];
  // 6. Per-bone part state.
  int32_t m_iFlinch[kBones] = {};            // flinch accumulator
  int32_t m_iBoneFlinchAction[kBones] = {};  // part-record column 10
  int32_t m_iBoneSpare[kBones] = {};         // kept for the kinds
  int32_t m_iBonePartDamage[kBones] = {};    // part damage per bone
  int32_t m_iBoneBreaksLeft[kBones] = {};    // part-record column 12
  int32_t m_iBoneBreakValue[kBones] = {};    // part-record column 13
  // 7. Part damage per record (the hunt's copy of getPartDestroy), the part
  // code of each bone (-1 none), the last hit.
  int32_t m_iPartDamage[kPartRecords] = {};
  int32_t m_iBonePartCode[kBones] = {};
  int32_t m_iLastHitPartCode = 0;
  int32_t m_iLastHitBone = 0;
  // 8. Part records.
  int32_t m_iPartCode[kPartRecords] = {};
  int32_t m_iFlinchHpLeft[kPartRecords] = {};
  int32_t m_iPartFlinchAction[kPartRecords] = {};  // column 73
  int32_t m_iPartHpLeft[kPartRecords] = {};        // until the next break
  int32_t m_iPartBreaksLeft[kPartRecords] = {};
  int32_t m_iPartBreakValue[kPartRecords] = {};  // column 76 (13: the tail)
  // 9. Effects of the pool the monster holds (none when null).
  Effect* m_groundMarker = nullptr;
  Effect* m_poisonEffect = nullptr;
  Effect* m_paralysisEffect = nullptr;
  Effect* m_stunEffect = nullptr;
  int32_t m_iStunStars = 0;  // the stars shown
  Effect* m_holdingTrap = nullptr;
  // 10. Flags.
  uint8_t m_bFlashed = 0;
  uint8_t m_bBombHit = 0;
  // Set at initialisation; while it is clear the hunters are not pushed out
  // of the body.
  uint8_t m_bPushOut = 0;
  // 11. Life and status values.
  int32_t m_iHp = 0;
  int32_t m_iDivisionSize = 0;
  int32_t m_iFlinchThreshold = 0;
  int32_t m_iPendingPoison = 0;  // this device's build-ups of the frame
  int32_t m_iAppliedPoison = 0;  // the shared copies
  int32_t m_iPendingParalysis = 0;
  int32_t m_iAppliedParalysis = 0;
  int32_t m_iRage = 0;
  float m_fScale = 1.0f;
  uint8_t m_bEnraged = 0;
  uint8_t m_bWeakened = 0;
  uint8_t m_bPoisoned = 0;
  int32_t m_iRageTimer = 0;
  float m_fFlinchMultiplier = 1.0f;
  float m_fAttackMultiplier = 1.0f;
  int32_t m_iPoisonTimer = 0;
  int32_t m_iDefenceDivisor = 0;
  int32_t m_iDivisionsLeft = 0;
  int32_t m_iDivisionCount = 0;
  int32_t m_iHoldTimer = 0;  // above 0 while a trap or paralysis holds the monster
  int32_t m_iStunTimer = 0;  // above 0 while stunned
  int32_t m_iStunLength = 0;
  int32_t m_iStunPoint = 0;  // stun points (the HUD shows them as the hammer's stun pips)
  uint8_t m_bStunnedOnce = 0;
  int32_t m_iPendingDamage = 0;  // this device's damage
  int32_t m_iAppliedDamage = 0;  // the shared copy
  int32_t m_iPoisonDamage = 0;
  // 12. The head.
  int32_t m_iHeadPartCode = 0;
  int32_t m_iHeadBone = -1;   // part code 33
  int32_t m_iHeadBone2 = -1;  // part code 65
  int32_t m_iStunDecayTimer = 0;
  // 13. Owned vectors. The previous weapon-sphere centre is none between
  // attacks; it points at m_prevWeaponCentreStore while an attack runs, so
  // damage never allocates.
  Vector3D* m_targetPosition = nullptr;
  Vector3D* m_hitPosition = nullptr;
  Vector3D* m_prevWeaponCentre = nullptr;
  Vector3D m_prevWeaponCentreStore = {};
  int32_t m_iLastHunterAction = 0;
  Vector3D* m_spareVector = nullptr;
  // 14. Tail, camera row, breaks, body circle, lights.
  uint8_t m_bTail = 0;  // the kind has a tail that can be cut
  int32_t m_iTailBones[kTailBones] = {-1, -1, -1, -1};
  uint8_t m_bTrapped = 0;
  float m_fCameraValues[6] = {};
  int32_t m_iBreaksMade = 0;
  int32_t m_iBreakEvent = -1;  // the last break value; the kinds read it and set -1
  int32_t m_iBreakCount[kBreakCodes] = {};
  uint8_t m_bBurn = 0;
  // Status row 1 columns 128 and 129 divided by 10: the body circle's centre
  // ahead of the monster along its heading, and its radius.
  float m_fBodyCenterOffset = 0.0f;
  float m_fBodyRadius = 0.0f;
  float m_fSavedLight0Intensity = 0.0f;
  float m_fSavedLight1Intensity = 0.0f;
  // 15. Behaviour.
  // The idle flag: no script ran out the frame before. The hunt reads it as
  // the re-target request and answers with setTeamActionEnd(0, true).
  uint8_t m_bRetarget = 0;
  uint8_t m_bActionEnd = 0;      // the action-ended flag (setTeamActionEnd)
  uint8_t m_bTargetRedrawn = 0;  // the retarget had to draw again
  // The monster's own action id: the action queued last (and started by the
  // hunt while m_bNextAction is set).
  int32_t m_iNextAction = 0;
  uint8_t m_bNextAction = 0;
  uint8_t m_bFirstIdle = 0;
  uint8_t m_bRoarDone = 0;      // a roar has reached the local hunter
  int32_t m_iBombReaction = 5;  // 48 after a bomb
  int32_t m_iWeakReaction = 49;
  int32_t m_iArmorWindowTimer = 0;
  int32_t m_iWeakPartCode = -1;
  int32_t m_iWeakList[kWeakList] = {-1, -1, -1, -1, -1, -1, -1, -1};
  float m_fWeakMultiplier = 1.0f;
  float m_fFlashStunFactor = 1.0f;
  // The position before this frame's move (the arena's wall slide walks
  // from it); owned.
  Vector3D* m_positionCopy = nullptr;
  int32_t m_iSpecialAnimation = -1;  // the kind's special animation index
  int32_t m_iKnockBackEffect = -1;   // the kind's knock-back effect id
  int32_t m_iLastAttackSerial = 0;
  int32_t m_iLastAttackType = -1;
  uint8_t m_bLastCombo = 0;
  // The three short timers: a rapid-hit stagger (50), a counter strike
  // (100), a rapid hit in a combo (50).
  int32_t m_iShortTimer[3] = {};
  int32_t m_iBounceMargin = 5;
  uint8_t m_bNoHunterUp = 0;
  uint8_t m_bNoDamage = 0;  // the damage lock: set by a loss, cleared by the revival
  uint8_t m_bNoBounce = 0;
  uint8_t m_bCoop = 0;  // a copy of the hunt's co-op flag, set while loading
  // The co-op event flags, in the order the record carries them.
  uint8_t m_bPeerPoison = 0;
  uint8_t m_bPoisonStartedHere = 0;
  uint8_t m_bFlashedHere = 0;
  uint8_t m_bTrappedHere = 0;
  uint8_t m_bPeerParalysis = 0;
  uint8_t m_bParalysisStartedHere = 0;
  // Set whenever the hold timer is set above 0 (and by the co-op
  // synchronisation as "marked held"); cleared where the hold ends.
  uint8_t m_bHoldStarted = 0;
  uint8_t m_bBurrowed = 0;  // kept by the burrowing kinds
  // The kinds' enraged effect puffs when it is 0 or less (zeroed at
  // initialize, only the kinds count it).
  int32_t m_iEnragedEffectCountdown = 0;
  int32_t m_iActionTimer = 0;
  int32_t m_iFollowUpTimer = 0;
  // 16. The effect-list counters.
  int32_t m_iEffectFigures = 0;
  int32_t m_iEffectActionTables = 0;
  int32_t m_iEffectTextures = 0;
  int32_t m_iEffectEntries = 0;

 protected:
  // The status table cell (0 without a table).
  static int status(int row, int column);
  // Part record k's cell of the status table: column base + 16k.
  static int partCell(int k, int base) { return status(kStatusRow, base + 16 * k); }
  // Bones the monster's tables cover: the figure's bone count, at most 45.
  int boneLimit();
  bool isHunterUp(int i) const;
  bool isAnyHunterUp() const;
  // More than 3 above the ground height.
  bool isAirborne();
  // The running level's frame rescaled by the speed percentage.
  int scaledLevelFrame() const;
  // The heading of the camera's eye seen from its look-at point.
  float cameraAngle();
  // The head bone's sphere centre, or the monster's position without one.
  void getHeadPoint(Vector3D* out);
  void clearHudTimers();
  void resetBoneAttackTimersAll();
  void hideEffect(Effect** effect);
  void resetChain();
  // The register of an 8-row list and the effect list reader.
  void setEffectList(ByteDataControl* list);
  int registerSounds(ByteDataControl* list, int first);
  // One bone's part data from its record (or none).
  void setBonePart(int bone, int record);

  // Frame steps.
  void retarget();
  void divisionLoss();
  void defeat();
  void idleStep();
  void handOverToHunter();
  void cameraCut();
  void attackSpheres();
  void updateTimers();
  void playCameraRow();

  // Status paths and states.
  void heldPath();
  void stunnedPath();
  void freePath();
  void endHold();
  void tryParalysis();
  void startStun(bool onHeldPath, bool onFreePath);
  // The stun stars of hunter 0 at the head, five shown.
  void makeStars();
  void updateStars();
  void poisonStep();
  void stunPointDecay();
  void rageStep();
  void breakTrap(Effect* trap);
  void fall(float register6x, bool startNow);

  // Damage helpers.
  bool isWeakHit(int hitZone, Player* hunter);
  int weaponIndex(Player* hunter);
  bool isStaggerAllowed() const;
  bool endsDivision(int damage) const;
  void partBreakGuard(int bone, int before, Player* hunter, int damage);
  int attackRules(Player* hunter, int bone, Weapon::eElement2 element, int power2, float critical,
                  int hitNumber, int* damage);
  void rapidHits(Player* hunter, int bone, Weapon::eElement2 element, int power2, float critical,
                 int hitNumber, int* damage, int* hitKind);
  void weakStrike(Player* hunter, int bone);
  void rapidHitCount(Player* hunter, int hitNumber, int hitKind);
  void hitCount(Player* hunter, int hitNumber);
  void hitEffects(Player* hunter, int bone, int kind, int hitKind, Weapon::eElement2 element,
                  bool ailment, bool bounce, bool blood);
  void makePopupForHit(Sphere* sphere, int bone, int damage, int hitKind);
  // A hit cue at the point's x and z, heard from the camera's eye.
  void playHitSound(int cue, int volume, const Vector3D& at);
  void makeSpray(int bone, const Vector3D& centre, const Vector3D& monster, float heading,
                 float sprayScale, float sprayFade, int sprayDelay);
  bool poisonWouldStart(Weapon::eElement2 element, int power2) const;
  // All the breaks the monster offers this hunter.
  int possibleBreaks();

  // A scratch sphere the sweep moves from point to point (made once).
  Sphere* m_sweepSphere = nullptr;
  // Where the last hit cue sounded: the sound service keeps the vector.
  Vector3D m_soundSource = {};
};
