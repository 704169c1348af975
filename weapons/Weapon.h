#pragma once

#include <cstdint>

#include "engine/String.h"
#include "engine/graphics/GameFigure.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/MotionScript.h"
#include "hunt/PlayerState.h"
#include "hunt/Zanzou.h"

class Bundle;
class ByteDataControl;
class Effect;
class Field;
class Figure;
class ITouchPoint;
class ItemData;
class Monster;
class Player;
class PositionTransformer;
class Random;
class SKActionUI;
class SKCamera;
class SKSoundManager;
class Sphere;
class TouchLogger;
class TouchManager;

// A hunter's weapon: a figure that follows its owner and holds the hunter's
// fighting logic. Every frame the owner asks it for one decision (the touch
// screen for this device's hunter, its own computer control for a computer
// hunter, the recorded input during a replay), hands it the state motion of
// its state, and lets it follow: the weapon then plays the weapon scripts
// that animate, move and hit, applies hits, power, sharpness and guard, and
// records the local hunter's decisions for the replay.
//
// Each Player owns one, made as one of the seven kinds (weapons/kinds); the
// base is never made by itself. The kinds write their settings into the
// protected fields at initialize and answer the virtual queries below.
//
// Owned: the two script tables, the npc table, the 30 hit spheres, the
// afterimage figure, the point transformer, the replay bundle and the replay
// records. Everything else it is given (owner, teammates, target, camera,
// random generator, sound manager, HUD, items, arena) stays the hunt's.
//
// Replays rely on the order of this class's draws from the hunt's Random:
// one number per hunter in initialize, then only the computer hunter's
// choices (checkCpu) and the npc lookup nothing in the hunt calls.
class Weapon : public GameFigure {
 public:
  // The kind of blow a hit carries (set per weapon kind).
  enum eElement : int {
    ELEMENT_CUT = 0,
    ELEMENT_IMPACT = 1,
    ELEMENT_FIXED = 2,
    ELEMENT_SHOT = 3,
    ELEMENT_CUT_OR_IMPACT = 4,
    ELEMENT_FIXED_75 = 5,
  };
  // The elemental attribute of a weapon or an effect: none, the five
  // elements (a hunter's resistances 1 to 5 come from the armour's fire,
  // water, ice, thunder and dragon columns, in this order), poison,
  // paralysis and sleep. Thunder paralyses a hunter like paralysis does.
  enum eElement2 : int {
    ELEMENT2_NONE = 0,
    ELEMENT2_FIRE = 1,
    ELEMENT2_WATER = 2,
    ELEMENT2_ICE = 3,
    ELEMENT2_THUNDER = 4,
    ELEMENT2_DRAGON = 5,
    ELEMENT2_POISON = 6,
    ELEMENT2_PARALYSIS = 7,
    ELEMENT2_SLEEP = 8,
  };
  // The one decision of a frame, as the replay's code record stores it.
  enum eTouchCode : int {
    TOUCH_CODE_STOP = 0,
    TOUCH_CODE_RUN = 1,
    TOUCH_CODE_ATTACK = 2,
    TOUCH_CODE_GUARD = 3,
    TOUCH_CODE_ESCAPE = 4,
    TOUCH_CODE_ITEM = 5,
    TOUCH_CODE_SKILL = 6,
    TOUCH_CODE_NONE = -1,  // no decision this frame (never recorded)
  };
  // The weapon script sections, by code.
  enum eSection : int {
    SECTION_ANIMATION = 1001,
    SECTION_MOVE = 1002,
    SECTION_PARTS = 1003,
    SECTION_HIT = 1004,
    SECTION_SOUND = 1005,
    SECTION_VIBE = 1006,
    SECTION_EFFECT = 1007,
    SECTION_CANCEL = 1008,
    SECTION_ESCAPE = 1009,
    SECTION_ARROW = 1010,
    SECTION_FRAME_JUMP = 1011,
    SECTION_RESET_HIT = 1012,
    SECTION_CHANGE_PARAM = 1013,
    SECTION_INVINCIBLE = 1014,
    SECTION_USE_ITEM = 1015,
    SECTION_CHARGE = 1016,
    SECTION_ZANZOU = 1017,
    SECTION_FLASH = 1018,
    SECTION_ANTEN = 1019,
    SECTION_STAMINA = 1020,
    SECTION_ESCAPE_MOVE = 1021,
    SECTION_ATTACK_ELEMENT = 1022,
    SECTION_CPU_CANCEL = 1023,
  };

  static constexpr int kSphereCount = 30;   // hit spheres, one per weapon bone 0 to 29
  static constexpr int kHitRowCount = 30;   // hit rows of one action that can land
  static constexpr int kHistoryCount = 20;  // frames of afterimage history
  static constexpr int kItemCount = 12;
  static constexpr int kTeammateCount = 3;
  static constexpr int kPowerLevelCount = 4;
  static constexpr int kGuardLevelCount = 2;
  static constexpr int kSectionCount = 23;        // codes 1001 to 1023
  static constexpr int kSectionRecordCount = 45;  // data rows of a section that are read
  static constexpr int kReplayFrameCount = 9300;
  static constexpr int kLastReplayFrame = kReplayFrameCount - 1;
  static constexpr int kRotateRecordSize = kReplayFrameCount * 4;  // bytes in "Replay.bbf"
  // The parameter record marks a charge ended by lifting every finger with
  // this value added to the frame's own parameter (0 when it had none).
  static constexpr int kChargeEndParam = 50;
  // Events of the replay's event log a hunt holds (see below), and the
  // bytes of one.
  static constexpr int kReplayEventCount = kReplayFrameCount;
  static constexpr int kReplayEventSize = 6;
  // Figure slot of the afterimage model, shared by the hunters.
  static constexpr int kZanzouFigureSlot = 16;

  // Every field zero, false or none; 30 hit spheres of radius 0, the
  // afterimage figure, the point transformer and an empty replay bundle.
  Weapon();
  ~Weapon() override;

  Weapon(const Weapon&) = delete;
  Weapon& operator=(const Weapon&) = delete;

  // ---- The figure ----

  // Follows the owner: position, rotation, animation; trails that have run
  // out; the ends of an attack once the owner has left it; the history.
  void motion() override;
  // Nothing while hidden; else the two afterimages when on, the two lights
  // bound, and the weapon model.
  void draw() override;

  // ---- Virtual interface the kinds fill in (slot order) ----

  // The per-hunt set-up (the kinds call it first): spheres on the weapon
  // model's bones, power levels, sharpness, the common script, the
  // afterimage figure, the npc table, the power, hunter 0's replay records,
  // and the computer timer's one draw.
  virtual void initialize();
  virtual void attack();
  virtual void use(bool flag);
  virtual void keep();
  virtual int checkCondition_hit();
  virtual int checkCondition_playSE();
  virtual int getAnimation_run();
  virtual int getAnimation_run2();
  virtual int getAnimation_escape();
  virtual int getAnimation_guard();
  virtual int getAnimation_stop();
  virtual int getAnimation_use();
  virtual int getAnimation_drink();
  virtual int getAnimation_attack();
  virtual int getAnimation_attack2();
  virtual int getAnimation_attack3();
  virtual int getAnimation_attack4();
  virtual int getAnimation_attack5();
  virtual int getAnimation_hajikare1();
  virtual int getAnimation_hajikare2();
  virtual int getAnimation_sirimoti();
  virtual bool checkCondition_cancel();
  virtual bool checkCondition_cancelReserve();
  virtual int getStopTime();
  // One decision of the frame, in priority order: item, skill, escape,
  // guard, attack, run, stop. Returns the code taken (TOUCH_CODE_NONE for
  // none); the code is written into the record at the replay frame. During
  // a replay the recorded code decides instead.
  virtual int checkTouch();
  virtual void checkCpu();
  virtual int checkTouch_item();
  virtual int checkTouch_skill();
  virtual int checkTouch_guard();
  virtual int checkTouch_escape();
  virtual int checkTouch_attack();
  virtual int checkTouch_run();
  virtual void checkReplay_guard();
  virtual void checkReplay_attack();
  virtual void motion_stop();
  virtual void motion_attack();
  virtual void motion_guard();
  virtual void motion_kenHajikare();
  virtual void motion_guardHajikare();
  virtual void motion_item();
  virtual void motion_damage();
  virtual void setLevel(int level);
  virtual float calcPower();
  virtual void releaseAttack();
  virtual int checkAutoGuard();
  virtual int playAnimation_use();
  virtual int playAnimation_sirimoti();
  virtual int playAnimation_drink();
  virtual int playAnimation_guard(bool flag);
  virtual void playAnimation_hajikare1();
  virtual void playAnimation_hajikare2();
  virtual void motion_run();
  virtual void downSharpness();
  virtual void attack(ePlayerAction action);
  virtual bool checkCondition_guard();
  virtual int checkCondition_autoGuard();
  virtual void scriptArrow(MotionScriptParam* records, int count);
  virtual void startAttack(ePlayerAction action);
  virtual int getActionNumber_run();
  virtual int getActionNumber_run2();
  virtual int getActionNumber_guardHajikare1();
  virtual int getActionNumber_guardHajikare2();
  virtual int getActionNumber_use();
  virtual int getActionNumber_sirimoti();
  virtual int getActionNumber_sirimoti2() = 0;
  virtual int getActionNumber_hirumi();
  virtual int getActionNumber_escape();
  virtual int getActionNumber_guard();
  virtual int getActionNumber_endGuard();
  virtual int getActionNumber_kenHajikare();
  virtual int getStartComboAcionNumber();
  virtual int getYokogiriNumber();
  virtual int getTategiriNumber();
  virtual int getChargeAttackNumber();

  // ---- Wiring (the owner's initialize; none of it owned) ----

  void setOwner(Player* owner) { m_owner = owner; }
  Player* getOwner() const { return m_owner; }
  // Teammate i (0 to 2; another index is ignored).
  void setTeammate(Player* teammate, int i);
  void setTarget(Monster* target) { m_target = target; }
  void setCamera(SKCamera* camera) { m_camera = camera; }
  void setRandom(Random* random) { m_random = random; }
  void setSoundManager(SKSoundManager* soundManager) { m_soundManager = soundManager; }
  void setUI(SKActionUI* actionUI) { m_actionUI = actionUI; }
  // Item slot i (0 to 11; another index is ignored).
  void setItemData(ItemData* item, int i);
  void setField(Field* field) { m_field = field; }
  void setFigureNumber1(int slot) { m_iFigureNumber1 = slot; }
  void setFigureNumber2(int slot) { m_iFigureNumber2 = slot; }
  void setActionTableNumber1(int slot) { m_iActionTable1 = slot; }
  void setActionTableNumber2(int slot) { m_iActionTable2 = slot; }
  void setTextureNumber1(int slot) { m_iTextureNumber1 = slot; }
  void setTextureNumber2(int slot) { m_iTextureNumber2 = slot; }
  void setTextureNumber3(int slot) { m_iTextureNumber3 = slot; }
  int getFigureNumber1() const { return m_iFigureNumber1; }
  int getFigureNumber2() const { return m_iFigureNumber2; }
  int getActionTableNumber1() const { return m_iActionTable1; }
  int getActionTableNumber2() const { return m_iActionTable2; }
  int getTextureNumber1() const { return m_iTextureNumber1; }
  int getTextureNumber2() const { return m_iTextureNumber2; }
  int getTextureNumber3() const { return m_iTextureNumber3; }

  // ---- Values ----

  void setPower(int power) { m_iPower = power; }
  int getPower() const { return m_iPower; }
  int getDefaultPower() const { return m_iDefaultPower; }
  void setPower2(int power) { m_iPower2 = power; }
  int getPower2() const { return m_iPower2; }
  void setElement2(eElement2 element) { m_eElement2 = element; }
  eElement2 getElement2() const { return m_eElement2; }
  eElement getElement() const { return m_eElement; }
  void setSharpness(int sharpness) { m_iSharpness = sharpness; }
  int getSharpness() const { return m_iSharpness; }
  // 5 (81 to 100) down to 1 (1 to 20); 0 at 0 or less and above 100.
  int getSharpnessRank() const;
  int getSharpnessDownPoint() const { return m_iSharpnessStep; }
  // Guard level i (0 or 1; another index is ignored, and reads 0).
  void setGuardLevel(int i, int level);
  int getGuardLevel(int i) const;
  // Power level i (0 to 3; another index is ignored). The getter gives the
  // factor truncated to an int.
  void setPowerLevel(int i, float factor);
  int getPowerLevel(int i) const;
  int getLevel() const { return m_iLevel; }
  int getMaxLevel() const { return m_iMaxLevel; }
  void setActionTime(int frames) { m_iActionTime = frames; }
  int getActionTime() const { return m_iActionTime; }
  void setActionStep(int step) { m_iActionStep = step; }
  int getActionStep() const { return m_iActionStep; }
  void setAnimationFrame(float frame) { m_fFrame = frame; }
  float getAnimationFrame() const { return m_fFrame; }
  void setPrevAnimationFrame(float frame) { m_fPrevFrame = frame; }
  float getPrevAnimationFrame() const { return m_fPrevFrame; }
  void setVisible(bool visible) { m_bVisible = visible; }
  bool isVisible() const { return m_bVisible; }
  bool isUse() const { return m_bInHand; }
  void setCharge(bool charging) { m_bCharging = charging; }
  bool isCharge() const { return m_bCharging; }
  bool isChargeHold() const { return m_bChargeHold; }
  void setHit(bool hit) { m_bHit = hit; }
  bool isHit() const { return m_bHit; }
  // Row i (0 to 29) has landed in this swing; another index is ignored and
  // reads as landed, so no hit row past the table can land.
  void setHitParam(int i, bool landed);
  bool isHitParam(int i);
  bool isHitStop() const { return m_bHitStop; }
  int getHitStopTime() const { return m_iHitStopTime; }
  void setMultiTouch(bool multiTouch) { m_bMultiTouch = multiTouch; }
  bool isMultiTouch() const { return m_bMultiTouch; }
  // The blade bounced off: handled after the next script step.
  void kenHajikare() { m_bBouncePending = true; }
  bool isKenHajikare() const { return m_bBouncePending; }
  // The animation frame an attack keeps for the hunter to return to (the
  // hunter's restore-frame flag); the kinds keep it.
  float getKeepFrame() const { return m_fKeepFrame; }
  // The frame jumps taken in the swing; the hunter's animation changes
  // clear it and a roar sets 2.
  void setJumpCount(int count) { m_iJumpCount = count; }
  bool isGuardRaised() const { return m_bGuardRaised; }
  bool isCanGuard() const { return m_bCanGuard; }
  bool isFlickSkill() const { return m_bFlickSkill; }
  bool isCancelOpen() const { return m_bCancelOpen; }
  bool isCancelReserve() const { return m_bCancelReserve; }
  bool isEscapeRequested() const { return m_bEscapeRequested; }
  float getCancelResult() const { return m_fCancelResult; }
  int getJumpCount() const { return m_iJumpCount; }
  int getSphereNumber() const { return m_iSphereNumber; }
  int getSphereNumber2() const { return m_iSphereNumber2; }
  float getSphereSize() const { return m_fSphereSize; }
  float getEscapeAnimationSpeed() const { return m_fEscapeSpeed; }
  int getActionTableNumber() const { return m_iActionTableNumber; }
  // Hit sphere i (0 to 29), none outside.
  Sphere* getHitSphere(int i) const;
  int getStruggleCount() const { return m_iStruggleCount; }
  void setStruggleCount(int count) { m_iStruggleCount = count; }
  int getCpuTimer() const { return m_iCpuTimer; }
  int getCpuDirection() const { return m_iCpuDirection; }
  bool isCpuSide() const { return m_bCpuSide; }
  int getCpuAttackCount() const { return m_iCpuAttackCount; }
  bool isCpuCancel() const { return m_bCpuCancel; }
  const Vector3D* getCpuTarget() const { return &m_cpuTarget; }
  int getPartMask() const { return m_iPartMask; }
  void setPartMask(int mask) { m_iPartMask = mask; }
  Effect* getKidouEffectA() const { return m_trailA; }
  Effect* getKidouEffectB() const { return m_trailB; }
  Figure* getZanzouFigure() const { return m_zanzouFigure; }
  bool isZanzou() const { return m_bZanzou; }

  // ---- Resources and drawing ----

  // The weapon id whose model and texture the weapon shows: the owner's
  // battle weapon, or in a training lesson the starter weapon of the kind.
  int checkWeaponID();
  // Loads that model into figure number 1 and its texture into texture
  // number 1.
  void readResource();
  // Loads the same model into the afterimage slot.
  void readZanzou();
  // Tints the afterimage model (nothing when the slot holds none); the
  // colour asked last stays readable (component 0 red, 1 green, 2 blue).
  void setZanzouColor(int r, int g, int b);
  int getZanzouColor(int component) const {
    return component >= 0 && component < 3 ? m_iZanzouColor[component] : 0;
  }
  void drawZanzou(Zanzou zanzou);
  // Hides both swing trails and forgets them.
  void deleteKidouEffect();
  // Each history moves back one place and entry 0 takes this frame's.
  void memoryData();

  // ---- Weapon scripts ----

  // One step of the owner's current action in the table: 1 once the
  // action's animation has ended (also for an absent table or an action
  // without a block), else 0. It allocates nothing.
  int exeScript(ByteDataControl* table);
  // Reads the kind's, respectively the common, script table (a missing file
  // leaves the table absent) and fills its row counts.
  void readScript(String name);
  void readKyoutuuScript(String name);
  ByteDataControl* getScript() const { return m_kindScript; }
  ByteDataControl* getKyoutuuScript() const { return m_commonScript; }
  // Fills column 5 of block and section rows with the rows they hold.
  static void checkScriptMax(ByteDataControl* table);
  // The section handlers, each over the section's records.
  void scriptEffect(MotionScriptParam* records, int count);
  void scriptSE(MotionScriptParam* records, int count);
  void scriptCharge(MotionScriptParam* records, int count);
  void scriptResetHit(MotionScriptParam* records, int count);
  void scriptFrameJump(MotionScriptParam* records, int count);
  void scriptAttackElement(MotionScriptParam* records, int count);
  void scriptVibe(MotionScriptParam* records, int count);
  float scriptCancel(MotionScriptParam* records, int count);
  void scriptEscape(MotionScriptParam* records, int count);
  void scriptCpuCancel(MotionScriptParam* records, int count);
  void scriptChangeParam(MotionScriptParam* records, int count);
  void scriptInvincible(MotionScriptParam* records, int count);
  void scriptUseItem(MotionScriptParam* records, int count);
  void scriptZanzou(MotionScriptParam* records, int count);
  void scriptFlash(MotionScriptParam* records, int count);
  void scriptAnten(MotionScriptParam* records, int count);
  void scriptStamina(MotionScriptParam* records, int count);
  void scriptEscapeMove(MotionScriptParam* records, int count);
  // The row's start is crossed by this step: int(previous frame) below
  // int(start) and int(frame) at least int(start).
  bool isFire(float start) const;
  // A window holds the frame: start <= frame < start + length.
  bool isOpen(const MotionScriptParam& record) const;

  // ---- Hits, power, sharpness, guard ----

  // One hit attempt of hit row `row` with the sphere on bone `bone`: 1
  // when the monster took it.
  int hit(int row, int bone, int power, int hitStopFrames, float radius, bool flash, int hitNumber,
          float extra, bool lastFrame, float height);
  // The reset at the start of every attack.
  void swing();
  // The mesh parts 0 to 5 hidden now, as the co-op record carries them, and
  // back.
  void sendDoutekiPolygonFlags();
  void receiveDoutekiPolygonFlags();

  // ---- Gestures ----

  bool checkCondition_item();
  bool checkCondition_skill();
  bool checkCondition_escape();
  bool checkCondition_attack();
  bool checkCondition_run();
  bool checkCondition_stop();
  // True when the owner's action frames exceed 14 (nothing in the hunt asks).
  bool checkCondition_escapeCancel();
  // A tap, a press, a flick or long swipe (1 horizontal skill, 2 vertical
  // skill, 3 plain flick, 0 none), the touches outside the HUD, the weapon
  // button (1 ready, -1 refused, 0 not pressed), the touches down.
  int checkTouch_attack_once();
  int checkTouch_attack_press();
  int checkTouch_attack_slide();
  int checkTouchCount();
  int checkTouch_weapon();
  int checkTouch_count();
  // Keeps the multi-touch flag: set with two fingers down, cleared once no
  // finger is down and none was lifted this frame.
  void checkMultiTouch();
  int checkTouch_skill2();
  int checkTouch_itemMenu();
  bool checkTouch_itemMenuArea(ITouchPoint* point);
  // The HUD areas (all edges inclusive).
  bool checkTouchArea_item(float x, float y);
  bool checkTouchArea_weapon(float x, float y);
  bool checkTouchArea_menu(float x, float y);
  bool checkTouchArea_hSrash(float x, float y);
  bool checkTouchArea_vSrash(float x, float y);
  // Outside the item, weapon and menu areas.
  bool isOutsideHud(float x, float y);
  void stop();
  void run(float rotation);
  void guard();
  // The computer hunter's escape (a touch escape goes through the owner).
  void escape();
  void readNpcData();
  int searchNpcDataNumber(int key);
  int decideNpcAction(int row);

  // ---- State motions ----

  void motion_escape();
  void motion_huuatu();
  void motion_mimihusagi();
  void motion_huratuki();
  void motion_die();
  void motion_paralisys();
  void motion_sleep();
  void motion_timeOver();
  void motion_stun();
  void motion_revival();
  void motion_endGuard();
  void endAttack(bool finished);
  // Moves the owner `distance` along its movement rotation (backwards for a
  // negative one, still facing forwards), recording the rotation first.
  void move(float distance);
  int playAnimation_put();
  int playAnimation_put2();
  int playAnimation_throw();
  int playAnimation_huttobi();
  int playAnimation_huttobi2();

  // ---- Replay ----

  // Writes seed and records to "Replay.bbf"; nothing without a writer.
  void saveReplayData(int seed);
  // Reads slot PlayerDataManager::m_iReplayDataIndex ("Replay.bbf" and the
  // number) into the records (a missing file or entry keeps them) and
  // rewinds playback.
  void loadReplayData();
  // Copies at most length bytes of the stored array `key` into target and
  // zeroes the rest; a missing key leaves target untouched. False then.
  bool loadArray(String key, void* target, int length);
  // Once a frame: the replay frame moves on while hunter 0 is neither held
  // still nor down (never past the last entry).
  void updateReplayData_rotate();
  void checkReplay_item();
  void checkReplay_escape();
  void checkReplay_run();
  int getReplayFrame() const { return m_iReplayFrame; }
  // The records (none for a hunter other than 0).
  float* getRotateRecord() const { return m_rotateRecord; }
  uint8_t* getCodeRecord() const { return m_codeRecord; }
  uint8_t* getParamRecord() const { return m_paramRecord; }
  // The parameter at the replay frame without the charge-end mark (0
  // without records).
  int getReplayParam() const;
  // Writes the parameter of this frame into the record (when it exists).
  void writeReplayParam(int value);
  // Struggle presses of the frame for a sleeping or paralysed hunter: live,
  // the screen's presses of touch points 0 and 1, logged by hunter 0's
  // weapon; in playback the logged ones.
  int takeStrugglePresses();
  int getReplayEventCount() const { return m_iReplayEvents; }
  const uint8_t* getReplayEvents() const { return m_eventLog; }

 protected:
  // Hunter 0's weapon among the owner and its teammates, or none.
  Weapon* recordingWeapon();
  bool isLocalHunter() const;
  // Hunter 0's weapon playing back a replay (it then has its records).
  bool isReplayPlayback() const;
  // Hunter 0 live, neither held still nor down: what it does is recorded.
  bool isLocalRecording() const;
  TouchManager* touchManager() const;
  // Touch point i (0 to 4) while its finger is down, else none.
  ITouchPoint* downPoint(int i) const;
  MotionScript* motionScript() const;
  // The heading from one ground point to another in degrees, 0 to below
  // 360 (0 for coinciding points).
  static float headingTo(float fromX, float fromZ, float toX, float toZ);
  // The owner faces the point (movement rotation in 0 to 360).
  void faceTo(float x, float z);
  void faceMonster();
  // State stop with the weapon animation.
  void stopWith(int animation);
  void startItem(int button, int item);
  void applyEscape();
  float cpuHeading() const;
  void placeCpuTarget();
  void writeReplayCode(int code);
  // A fresh swing trail of figure, action at the position, fading.
  Effect* createKidouEffect(Vector3D* position, int figure, int action, int alpha);
  // A trail's alpha in 255ths (more than 255 holds it opaque) and its fade,
  // 50 of those a frame.
  static void fadeKidouEffect(Effect* trail, int alpha);
  // One data row of a section into its record.
  void fillRecord(int code, ByteDataControl* table, int sectionRow, int row, int index,
                  int hitNumber, MotionScriptParam* record);
  // Live: the charge end's mark added to this frame's parameter, or, in a
  // held-still frame (whose replay frame the next frame shares), an event.
  void markChargeEnd();
  // Playback: whether the recorded charge hold ends in this frame.
  bool isRecordedChargeEnd();
  // The event log of hunter 0's weapon: appends this hunter's event, or
  // takes (once) the value of its event of this tick of the kind (a charge
  // end or presses), -1 without one.
  void recordReplayEvent(int hunter, int value);
  int takeReplayEvent(int hunter, bool chargeEnd);
  // One built-in animation table played at the frame.
  int playBuiltInAnimation(const float (*rows)[4], int count, int action, int lastRowsAction,
                           int lastRowsFrom);
  // Step `firstStep` a common reaction, the step after it the weapon drawn
  // again.
  void playReaction(int commonAction, int firstStep);
  // Sleep (true) or paralysis.
  void playHeldDown(bool asleep);
  // The struggle count of a sleep or paralysis frame; timer loses one per
  // ten presses.
  void struggle(int* timer);

  // ---- What the kinds share (WeaponKind.cpp, WeaponKindGuard.cpp) ----

  // Mesh parts as bits (1 << part, parts 0 to 5): the parts of `shown` are
  // drawn, those of `hidden` hidden (draw-flag bit 1).
  static void applyParts(Figure* figure, int shown, int hidden);
  // A kind's file into a slot of the drawing context (nothing without one).
  void readKindFigure(int slot, const char* name);
  void readKindAction(int slot, const char* name);
  void readKindTexture(int slot, const char* name);
  // The weapon model with action table 1 and texture number 1 (and 2), the
  // afterimage table, figure flag 4, the escape speed and the elements.
  void setUpKindFigure(bool secondTexture, eElement element, eElement2 element2);
  // A sphere of radius 8 on each bone of the weapon model (bones 0 to 29),
  // then the kind's sphere numbers and size; the sphere of the sphere
  // number takes the size.
  void placeKindSpheres(int number, int number2, float size);
  // In hand: the weapon and its owner take action table 1.
  void takeInHand();
  // On the back: the sheathed parts (also on the afterimage figure when
  // asked), and action table 0, the owner's common motions.
  void putOnBack(int shown, int hidden, bool afterimage);
  // The in-hand parts on the weapon and, for this device's hunter, on the
  // afterimage figure too.
  void applyKindParts(int shown, int hidden);
  // One frame of an attack: the hit stop counts down, and the action time
  // counts frames while neither charging nor stopped by a hit.
  void countAttackFrame();
  // The same, then the sound cue the kind's windows give for this frame.
  void countAttackFrameWithCue();
  // The kind script's step of an attack frame, and the end of the attack
  // once it finishes. With `skipInHitStop` the script stands still while a
  // hit stop holds the action.
  void stepKindScript(bool skipInHitStop);
  // The skill ends whenever the owner is not attacking.
  void endSkillOutsideAttack();
  // The ending every gesture and replay shares: the action starts at once
  // when the owner is idle or the decision is forced, else it waits as the
  // next action while the cancel reserve window is open, else it is
  // dropped. An action equal to the current one does nothing unless
  // `evenWhenCurrent`.
  void decideAttack(int action, bool forced, bool evenWhenCurrent);
  // A gesture's end: 0 without an action; else the action decided (only
  // when `decide`) and recorded as the frame's parameter, and 1.
  int takeTouchedAttack(int action, bool forced, bool evenWhenCurrent, bool decide);
  // The steps that end most kinds' start of an attack: the owner's running
  // attack, shake and release attack off, its charge frames 0, state attack
  // and the action current.
  void enterAttack(ePlayerAction action);
  // The skill's own motion (hammer and bow): the owner's frame runs at its
  // animation speed and the owner stops at the last frame.
  void playSkillToEnd();

  // The kinds' built-in reaction motions (segment lists).
  enum eReactionMotion : int {
    REACTION_HAJIKARE1_BLADE,  // great sword, bow, hammer, dual swords
    REACTION_HAJIKARE1_LANCE,
    REACTION_HAJIKARE1_SWORD,
    REACTION_HAJIKARE2_BLADE,
    REACTION_HAJIKARE2_LANCE,
    REACTION_HAJIKARE2_SWORD,
    REACTION_SIRIMOTI,  // every kind: two animations
    REACTION_USE_CLAYMORE,
    REACTION_USE_BOW,
    REACTION_USE_HAMMER,
    REACTION_USE_LANCE,
    REACTION_USE_GUNLANCE,
    REACTION_USE_SWORD,
    REACTION_USE_TWOSWORD,
    REACTION_GUARD_BLADE,  // flag false, then flag true
    REACTION_GUARD_BLADE_UP,
    REACTION_GUARD_LANCE,
    REACTION_GUARD_LANCE_UP,
    REACTION_GUARD_SWORD,
    REACTION_GUARD_SWORD_UP,
    REACTION_MOTION_COUNT,
  };
  // One step of a reaction motion on the owner at the weapon's frame: 1 once
  // the list has ended, else 0. The segments show `animation` (the fall's
  // second half `secondAnimation`) from action table `table` (-1 the
  // figure's own); the frame then grows by `step` (added in double, stored
  // as float), only while the list runs when `stepWhileRunning`.
  int playReactionMotion(eReactionMotion motion, int animation, int secondAnimation, int table,
                         double step, bool stepWhileRunning);

  // The lance kinds' guard, alike but for the guard attack (7 or 6); the
  // blocked actions run from 3 to the guard attack.
  bool checkLanceGuardCondition(int guardAttack);
  int checkLanceGuardTouch(int guardAttack);
  void checkLanceGuardReplay(int guardAttack);
  int checkLanceAutoGuard(int guardAttack);
  int checkLanceAutoGuardCondition(int guardAttack);

  // ---- Fields, in order ----

  ByteDataControl* m_kindScript = nullptr;    // owned
  ByteDataControl* m_commonScript = nullptr;  // owned
  int32_t m_iCpuAttackBound = 0;
  int32_t m_iPartMask = 0;
  float m_fChargeStartFrame = 0.0f;
  bool m_bGuardRaised = false;
  bool m_bCanGuard = false;
  bool m_bFlickSkill = false;
  bool m_bRunWhileCharging = false;
  bool m_bChargeStopsAtTop = false;
  bool m_bDrift = false;
  Vector3D m_positionHistory[kHistoryCount] = {};
  float m_frameHistory[kHistoryCount] = {};
  int32_t m_tableHistory[kHistoryCount] = {};
  int32_t m_actionHistory[kHistoryCount] = {};
  float m_rotationHistory[kHistoryCount] = {};
  Effect* m_trailA = nullptr;  // the pool's
  Effect* m_trailB = nullptr;
  Figure* m_zanzouFigure = nullptr;  // owned
  Field* m_field = nullptr;
  Vector3D m_cpuTarget = {};
  bool m_bCpuSide = false;
  int32_t m_iCpuDirection = 0;
  int32_t m_iCpuTimer = 0;
  int32_t m_iCpuAttackCount = 0;
  bool m_bCpuCancel = false;
  ByteDataControl* m_npcTable = nullptr;  // owned
  float m_fZanzouAlpha[2] = {0.0f, 0.0f};
  PositionTransformer* m_transformer = nullptr;  // owned
  Monster* m_target = nullptr;
  SKSoundManager* m_soundManager = nullptr;
  SKCamera* m_camera = nullptr;
  Random* m_random = nullptr;
  SKActionUI* m_actionUI = nullptr;
  ItemData* m_items[kItemCount] = {};
  TouchLogger* m_itemMenuTouch = nullptr;  // nothing sets it
  float m_fPrevFrame = 0.0f;
  float m_fFrame = 0.0f;
  float m_fCancelResult = 0.0f;
  int32_t m_iPower = 0;
  int32_t m_iDefaultPower = 0;
  int32_t m_iPower2 = 0;
  int32_t m_iFigureNumber1 = 0;
  int32_t m_iFigureNumber2 = 0;
  int32_t m_iActionTable0 = 0;
  int32_t m_iActionTable1 = 0;
  int32_t m_iActionTable2 = 0;
  int32_t m_iTextureNumber1 = 0;
  int32_t m_iTextureNumber2 = 0;
  int32_t m_iTextureNumber3 = 0;
  int32_t m_iGuardLevel[2] = {0, 0};
  int32_t m_iJumpCount = 0;
  float m_fKeepFrame = 0.0f;
  int32_t m_iZanzouColor[3] = {255, 255, 255};
  int32_t m_iHitStopTime = 0;
  int32_t m_iSphereNumber = 0;
  int32_t m_iSphereNumber2 = 0;
  float m_fSphereSize = 0.0f;
  float m_fEscapeSpeed = 0.0f;
  float m_fPowerLevel[kPowerLevelCount] = {};
  eElement m_eElement = ELEMENT_CUT;
  eElement2 m_eElement2 = ELEMENT2_NONE;
  int32_t m_iZanzouTable = 0;
  bool m_bZanzou = false;
  bool m_bVisible = false;
  bool m_bHit = false;
  bool m_bRowHit[kHitRowCount] = {};
  bool m_bInHand = false;
  bool m_bCharging = false;
  bool m_bHitStop = false;
  bool m_bCancelOpen = false;
  bool m_bEscapeRequested = false;
  bool m_bCancelReserve = false;
  bool m_bMultiTouch = false;
  bool m_bChargeHold = false;
  bool m_bBouncePending = false;
  bool m_bEscapeOnlyInWindows = false;
  bool m_bJumped = false;
  Sphere* m_hitSpheres[kSphereCount] = {};  // owned
  Player* m_owner = nullptr;
  Player* m_teammates[kTeammateCount] = {};
  int32_t m_iActionTime = 0;
  int32_t m_iActionStep = 0;
  int32_t m_iLevel = 0;
  int32_t m_iMaxLevel = 0;
  int32_t m_iSharpness = 0;
  int32_t m_iSharpnessStep = 0;
  int32_t m_iStruggleCount = 0;
  int32_t m_iReplayFrame = 0;
  float* m_rotateRecord = nullptr;   // owned, hunter 0 only
  uint8_t* m_codeRecord = nullptr;   // owned, hunter 0 only
  uint8_t* m_paramRecord = nullptr;  // owned, hunter 0 only
  Bundle* m_replayBundle = nullptr;  // owned

  // ---- Replay bookkeeping of this frame (hunter 0) ----

  // The rotation of this frame's run is recorded; later moves of the frame
  // leave it (their direction may differ from it in its last bits).
  bool m_bRunRecorded = false;
  // A parameter was written this frame (a charge end adds its mark to it).
  bool m_bParamWritten = false;
  // Frames of the hunt seen by updateReplayData_rotate, held still and down
  // frames included: the event log's clock.
  int32_t m_iReplayTick = 0;
  // The event log ("replaySaveDataEvent"), what the per-frame records
  // cannot hold since their frame stands still while the hunter is held
  // still or down, or since the frame's parameter holds a gesture: events of
  // kReplayEventSize bytes, the tick (32 bits, little-endian), the hunter's
  // number and a value, in the order they happened. A value of 1 or more is
  // that many struggle presses of a sleeping or paralysed hunter; 0 is the
  // end of the hunter's charge hold in a held-still frame. Owned, hunter 0
  // only.
  uint8_t* m_eventLog = nullptr;
  int32_t m_iReplayEvents = 0;  // events held
  int32_t m_iEventCursor = 0;   // playback: the first event not before this tick

  // ---- The section records of one exeScript call (kept here so a step
  // allocates nothing) ----

  MotionScriptParam m_records[kSectionCount][kSectionRecordCount];
  int32_t m_iRecordCount[kSectionCount] = {};
};
