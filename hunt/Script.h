#pragma once

#include <cstdint>

#include "engine/String.h"
#include "engine/graphics/GameFigure.h"
#include "engine/graphics/Vector3D.h"

class ByteDataControl;
class Effect;
class EffectManager;
class PositionTransformer;
class Random;
class SKActionUI;
class SKCamera;
class SKSoundManager;
class Sphere;

// The frame-script interpreter of the hunt, base of Monster and Effect. It
// carries a table of frame scripts (a ".dat" table of header rows and command
// rows) and runs one script per call level each frame: each command row says
// from which frame and for how many frames one of 39 commands acts on the
// figure's working position, rotation, animation, registers, timer slots and
// attack values, or calls on the hunt's camera, HUD, sounds and effects.
//
// A header row holds the script id (column 0), its length in frames
// (column 1) and the number N of command rows that follow (column 2); the
// next header is N + 1 rows further on. A command row holds its start frame,
// its duration, the command and three parameters. Scripts call one another
// up to seven levels deep; the deeper one runs alone until it returns.
//
// The owner's frame is, in this order: checkFlg (count the timers down),
// setData (refresh the working position and the registers), script (run the
// rows, interpolate, advance the frame) and kyuchaku (gravity). The subclass
// then applies the working position, rotation and animation state to its
// figure.
//
// Every random decision draws from the hunt's one generator, exactly where
// the interpreter says: one draw for each setScript that finds its id, one
// for each call command before its chance test, three for each refill of
// register 16. Replays repeat a hunt only when these come in the same order.
//
// The Script owns its script table, its eight data tables, its bone spheres
// and its position transformer; everything else it is given (the generator,
// the sound manager, the camera, the effect pool, the figures, the HUD)
// belongs to the hunt.
class Script : public GameFigure {
 public:
  static constexpr int kLevelCount = 8;  // index 0 is never a running level
  static constexpr int kDeepestLevel = 7;
  static constexpr int kRegisterCount = 48;
  static constexpr int kBoneCount = 45;
  static constexpr int kDataTableCount = 8;
  static constexpr int kCameraTable = kDataTableCount - 1;
  static constexpr int kTimerSlotCount = 31;  // slots 0 to 30 (not all are used)
  static constexpr int kEffectSlotCount = 200;
  static constexpr int kSoundSlotCount = 150;
  // The blend mode that leaves a model's own blend mode in place.
  static constexpr int kBlendUnset = -16843010;  // 0xFEFEFEFE
  // A frame reads at most this many command rows; the rest of the frame's
  // rows are skipped. Real scripts read a few hundred, but a corrupt table
  // can nest calls so that one frame would read rows without end.
  static constexpr int kMaxRowsPerFrame = 1 << 16;

  // One entry of the effect slot list: what a script spawns by the entry's
  // id (commands 17, 26 and 27). The monster fills the list from its effect
  // lists; every effect spawned gets a copy, so effects spawn effects too.
  struct EffectSlot {
    int id = -1;
    int figure = -1;       // graphics figure slot of the effect's model
    int actionTable = -1;  // graphics action-table slot
    int texture = -1;      // graphics texture slot
    String scriptFile;     // the effect's script table
    int blendMode = kBlendUnset;
    int values[4] = {0, 0, -1, 0};  // copied into spawned effects only
    int speed = 100;                // the effect's script speed, percent
    uint8_t loop = 0;               // whether the effect's animation loops
    float baseScale = 0.06f;
  };
  // One entry of the sound slot list: command 19 plays cue by id.
  struct SoundSlot {
    int id = -1;
    int cue = -1;   // a cue of SKSoundManager
    int timer = 0;  // counted down once a frame while positive
  };

  // Level 1, no script, speed 100, zero registers and counters, the -1
  // defaults, the slot lists at their defaults, every pointer null.
  Script();
  ~Script() override;

  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // The subclass's per-frame operation.
  void motion() override = 0;
  // Gravity and landing on the ground height (after script).
  virtual void kyuchaku();
  // Refreshes the working position from the figure and the registers from
  // the target (Monster and Effect replace it with their own refresh).
  virtual void setData(Vector3D* target, float value, float angle);

  // Reads the script table from the resource file; a file that cannot be
  // read leaves the table held so far.
  void getResourceData(String name);
  ByteDataControl* getScriptTable() const { return m_scriptTable; }
  // The camera table, read and kept in the last data table.
  void setCameraData(String name);
  ByteDataControl* getCameraData() const { return m_dataTables[kCameraTable]; }
  // The subclass's data tables (0 to 7), owned; a new one replaces (and
  // deletes) the one held. Outside 0 to 7 the table is refused and deleted.
  void setDataTable(int index, ByteDataControl* table);
  ByteDataControl* getDataTable(int index) const;

  // Starts script id at the current call level (at level 1 after a clear
  // when clearFirst). Id 0 stops the level's script. An id that no header
  // carries changes nothing. True when the script was started.
  bool setScript(int id, bool clearFirst);
  // One frame of the interpreter.
  void script();
  // Resets the motion state (level 1, timers, interpolations, flags).
  void clear();
  // Counts the timer slots and attack timers down by one frame; returns 1.
  int checkFlg();
  // Rescales the running timers and frames by the changeSpeedFrame factor.
  void changeSpeedFrame();
  void changeScript(int) {}
  // Timer slot 16, the counter flag, to 1 or 0.
  void startCounter();
  void endCounter();

  // The heading from one point to the other in degrees (-180 to 180, not
  // normalised: scripts rely on the sign); -1 when x and z are equal.
  float getAngle(Vector3D* from, Vector3D* to);
  // Register 38's x (the target's bearing) as an integer.
  int getHomingAng();

  // Spawns the effect of the first slot with the id at the position, aimed
  // at bone of figure B; none when no slot has the id or the pool is full.
  // The angle is not used.
  Effect* addEffect(int id, Vector3D* position, float angle, int bone, GameFigure* figureA,
                    GameFigure* figureB);
  // Plays the cue of the first sound slot with the id at the position's x
  // and z, heard from the camera's eye; nothing while muted.
  void addSound(int id, int value, Vector3D* position);
  // The effect id of slot 0 to 199 (-1 outside).
  int getEffectNo(int slot);
  // The slot n places after the first slot with the id, wrapped into 0 to
  // 199 (above 199 gives 0, below 0 gives 199); -1 when no slot has the id.
  int checkNextEffectNo(int id, int n);
  // One frame of the counter camera while its remaining frames are positive.
  void counterCamera(GameFigure* figure, float eyeX, float eyeY, float eyeZ, float lookX,
                     float lookY, float lookZ, float turn, float rise, float reach, float zoom,
                     bool aroundFigure);
  // Shows screen word 1 to 5 on the HUD (others show nothing).
  void setScreenWord(int word);

  // The slot lists. Writes go through these: a slot outside the list gives
  // none, so a loader stops when the list is full.
  EffectSlot* getEffectSlot(int slot);
  SoundSlot* getSoundSlot(int slot);
  // Every effect slot and the ids and cues of every sound slot of another
  // script (the spawning one) become this script's.
  void copySlotLists(const Script* from);

  // Services given by the owner.
  void setPositionTransformer(PositionTransformer* transformer);  // owned
  PositionTransformer* getPositionTransformer() const { return m_positionTransformer; }
  void setRandom(Random* random) { m_random = random; }
  Random* getRandom() const { return m_random; }
  void setSoundManager(SKSoundManager* sound) { m_soundManager = sound; }
  SKSoundManager* getSoundManager() const { return m_soundManager; }
  void setCamera(SKCamera* camera) { m_camera = camera; }
  SKCamera* getCamera() const { return m_camera; }
  void setEffectManager(EffectManager* effects) { m_effectManager = effects; }
  EffectManager* getEffectManager() const { return m_effectManager; }
  void setActionUI(SKActionUI* ui) { m_actionUI = ui; }
  SKActionUI* getActionUI() const { return m_actionUI; }
  // Figure A is the owner (command 23 reads its scale), figure B the target.
  void setFigureA(GameFigure* figure) { m_figureA = figure; }
  GameFigure* getFigureA() const { return m_figureA; }
  void setFigureB(GameFigure* figure) { m_figureB = figure; }
  GameFigure* getFigureB() const { return m_figureB; }
  void setTargetPlayerID(int id) { m_iTargetPlayerID = id; }
  int getTargetPlayerID() const { return m_iTargetPlayerID; }
  // Bone sphere 0 to 44, owned (the one held before is deleted).
  void setBoneSphere(int bone, Sphere* sphere);
  Sphere* getBoneSphere(int bone) const;
  void setParentScript(Script* parent) { m_parentScript = parent; }
  Script* getParentScript() const { return m_parentScript; }

  // The interpreter's state, as the subclasses and co-op read it.
  int getCurrentScriptID() const { return m_iCurrentScriptID; }
  int getCurrentFrame() const { return m_iCurrentFrame; }
  int getLevel() const { return m_iLevel; }
  // The level arrays; 0 outside 0 to 7.
  int getLevelScriptID(int level) const { return levelValue(m_levelScriptID, level); }
  int getLevelFrame(int level) const { return levelValue(m_levelFrame, level); }
  int getLevelLastFrame(int level) const { return levelValue(m_levelLastFrame, level); }
  int getLevelFirstRow(int level) const { return levelValue(m_levelFirstRow, level); }
  int getLevelLastRow(int level) const { return levelValue(m_levelLastRow, level); }
  int getLevelReturnRow(int level) const { return levelValue(m_levelReturnRow, level); }
  int getSpeed() const { return m_iSpeed; }
  void setSpeed(int percent) { m_iSpeed = percent; }
  int getRandomPercent() const { return m_iRandomPercent; }
  void setChangeSpeedFactor(int percent) { m_iChangeSpeedFactor = percent; }
  // Register 0 to 47; none outside.
  Vector3D* getRegister(int n);
  // Timer slot 0 to 30 (slot 30 is the touch flag, 0 or 1); 0 outside and
  // for the numbers that are not slots.
  int getTimerSlot(int slot) const;
  void setTimerSlot(int slot, int value);
  int getSubclassCountdown() const { return m_iSubclassCountdown; }
  void setSubclassCountdown(int frames) { m_iSubclassCountdown = frames; }

  Vector3D* getWorkPosition() { return &m_workPosition; }
  Vector3D* getScriptRotation() { return &m_rotation; }
  Vector3D* getVelocity() { return &m_velocity; }
  Vector3D* getTurnTarget() { return &m_turnTarget; }
  Vector3D* getStoredPoint() { return &m_storedPoint; }
  int getMoveTimer() const { return m_iMoveTimer; }
  void setMoveTimer(int frames) { m_iMoveTimer = frames; }
  int getTurnTimer() const { return m_iTurnTimer; }
  float getGroundHeight() const { return m_fGroundHeight; }
  void setGroundHeight(float height) { m_fGroundHeight = height; }
  float getFallSpeed() const { return m_fFallSpeed; }
  int getDefaultMoveFactor() const { return m_iDefaultMoveFactor; }
  void setDefaultMoveFactor(int factor) { m_iDefaultMoveFactor = factor; }
  float getBaseScale() const { return m_fBaseScale; }
  void setBaseScale(float scale) { m_fBaseScale = scale; }

  // The animation state the subclass applies to its figure (frames in
  // tenths).
  float getAnimationStart() const { return m_fAnimationStart; }
  float getActionNumber() const { return m_fActionIndex; }
  float getAnimationFrame() const { return m_fAnimationFrame; }
  float getAnimationFramesLeft() const { return m_fAnimationFramesLeft; }
  float getAnimationEndFrame() const { return m_fAnimationEndFrame; }

  // The colour interpolation (channels 0 red, 1 green, 2 blue).
  int getColorTimer() const { return m_iColorTimer; }
  int getColorChannel(int channel) const;

  // Attack values, which the subclass reads in its hit tests.
  bool isAttackStart() const { return m_bAttackStart != 0; }
  bool isAttach() const { return m_bAttach != 0; }
  int getAttackTimer() const { return m_iAttackTimer; }
  int getBoneAttackTimer(int bone) const;
  void setBoneAttackTimer(int bone, int frames);
  int getAttackA() const { return m_iAttackA; }
  int getAttackB() const { return m_iAttackB; }
  int getAttackC() const { return m_iAttackC; }
  int getAttackD() const { return m_iAttackD; }
  int getHitE() const { return m_iHitE; }
  int getHitF() const { return m_iHitF; }
  int getHitG() const { return m_iHitG; }
  int getAttackBone() const { return m_iAttackBone; }
  int getBonusPair(int i) const { return i == 0 || i == 1 ? m_iBonusPair[i] : 0; }
  int getBonusTimer() const { return m_iBonusTimer; }
  int getPairBoneP() const { return m_iPairBoneP; }
  int getPairBoneQ() const { return m_iPairBoneQ; }
  int getPairTimer() const { return m_iPairTimer; }
  int getAttackWindow() const { return m_iAttackWindow; }
  void setAttackWindow(int frames) { m_iAttackWindow = frames; }
  int getAttackLength() const { return m_iAttackLength; }
  bool isHitLanded() const { return m_bHitLanded != 0; }
  void setHitLanded(bool landed) { m_bHitLanded = landed ? 1 : 0; }

  // Owner values and flags the commands test and set.
  int getOwnerState() const { return m_iOwnerState; }
  void setOwnerState(int state) { m_iOwnerState = state; }
  int getOwnerMode() const { return m_iOwnerMode; }
  void setOwnerMode(int mode) { m_iOwnerMode = mode; }
  bool isTestFlag1() const { return m_bTestFlag1 != 0; }
  void setTestFlag1(bool on) { m_bTestFlag1 = on ? 1 : 0; }
  bool isTestFlag2() const { return m_bTestFlag2 != 0; }
  void setTestFlag2(bool on) { m_bTestFlag2 = on ? 1 : 0; }
  bool isExtraMode() const { return m_bExtraMode != 0; }
  void setExtraMode(bool on) { m_bExtraMode = on ? 1 : 0; }
  bool isMute() const { return m_bMute != 0; }
  void setMute(bool on) { m_bMute = on ? 1 : 0; }
  bool isStop() const { return m_bStop != 0; }
  bool isTopLevel() const { return m_bTopLevel != 0; }
  bool isEnable() const { return m_bEnable != 0; }
  void setEnable(bool on) { m_bEnable = on ? 1 : 0; }
  int getMessageTimer() const { return m_iMessageTimer; }
  void setMessageTimer(int frames) { m_iMessageTimer = frames; }
  bool isBoneTimerResetLatch() const { return m_bBoneTimerResetLatch != 0; }
  void setBoneTimerResetLatch(bool on) { m_bBoneTimerResetLatch = on ? 1 : 0; }
  int getScratch() const { return m_iScratch; }
  // The arena keeps a monster's wall-slide direction here (command 1 clears
  // it).
  void setScratch(int value) { m_iScratch = value; }
  int getRegister27Value() const { return m_iRegister27Value; }
  void setRegister27Value(int value) { m_iRegister27Value = value; }
  int getCommand38Timer() const { return m_iCommand38Timer; }
  int getCommand38Value() const { return m_iCommand38Value; }

  // Counter camera and screen words.
  int getCounterCameraFrames() const { return m_iCounterCameraFrames; }
  int getCounterCameraTotal() const { return m_iCounterCameraTotal; }
  int getCounterCameraParam() const { return m_iCounterCameraParam; }
  int getCounterCameraCutFrame() const { return m_iCounterCameraCutFrame; }
  int getCounterCameraCutMode() const { return m_iCounterCameraCutMode; }
  void setSaveFieldOfView(float fov) { m_fSaveFieldOfView = fov; }
  void setCounterFieldOfView(float fov) { m_fCounterFieldOfView = fov; }
  int getScreenWordWindow() const { return m_iScreenWordWindow; }
  void setScreenWordWindow(int window) { m_iScreenWordWindow = window; }
  int getPendingScreenWord() const { return m_iPendingScreenWord; }
  void setPendingScreenWord(int word) { m_iPendingScreenWord = word; }
  int getScreenWordMode() const { return m_iScreenWordMode; }
  int getScreenWordTimer() const { return m_iScreenWordTimer; }
  int getScreenWordCountdown() const { return m_iScreenWordCountdown; }

  // Lookups a script or its content asked for and did not find: an effect
  // or sound id no slot carries, a call to an id no header carries, a full
  // effect pool, a frame cut short at kMaxRowsPerFrame. Behaviour stays as
  // the interpreter says; a hunt's test can demand zero.
  int getRefusedLookupCount() const { return m_iRefusedLookups; }

  // Services the owner gives (none owned); the hunt writes them directly.
  Random* m_random = nullptr;
  SKSoundManager* m_soundManager = nullptr;
  SKCamera* m_camera = nullptr;
  EffectManager* m_effectManager = nullptr;
  // Timer slot 30, the touch flag: set by command 12 while the fight is on;
  // the hunt's clock, the HUD and the hunters read it.
  uint8_t m_bSlot30Flag = 0;
  // The hunt's HUD, shown captions and messages by scripts and effects.
  SKActionUI* m_actionUI = nullptr;

 protected:
  // One command row after the speed rescaling (start and duration) and as
  // the table holds it (the raw start and duration).
  struct Row {
    int start;
    int duration;
    int rawStart;
    int rawDuration;
    int command;
    int p1;
    int p2;
    int p3;
  };
  // What a command asks of the scan after it.
  enum eScanStep {
    SCAN_NEXT = 0,  // on with the next row (the row index may have moved)
    SCAN_STOP,      // skip the rest of the frame's rows
    SCAN_END,       // the interpreter was reset: the frame ends here
  };

  // The per-frame interpolations: movement, turning, colour, animation, the
  // pending screen word and the per-frame timers.
  void setAnimetiion();

  // The header row of script id, or -1.
  int findScriptHeader(int id) const;
  // ((value + 1) x speed - 1) / 100, as the interpreter rescales frames.
  int rescaleFrame(int value) const;
  void readRow(int row, Row* out) const;
  bool rowActs(const Row& row, int frame) const;
  eScanStep runCommand(const Row& row, int* rowIndex);
  // The six level arrays emptied, level 1, no script; the interpolations
  // run once (a return at level 1).
  void resetInterpreter();
  void refreshCurrent();
  // The material colour of the shared model of this figure's figure slot.
  void applyMaterialColor(int red, int green, int blue);

  // Command families (ScriptCommands*.cpp).
  void commandMove(const Row& row);
  void moveForward(const Row& row, int distance, float offset, int factor);
  void commandTurn(const Row& row);
  void commandAnimation(const Row& row);
  void commandRegisterLoad(const Row& row);
  void commandRegisterBound(const Row& row);
  void commandRegisterArithmetic(const Row& row);
  void commandRegisterConstant(const Row& row);
  bool commandTest(const Row& row);
  void commandTimerSlot(const Row& row);
  eScanStep commandCall(const Row& row, int* rowIndex);
  void commandJump(const Row& row);
  eScanStep commandReturn(int* rowIndex);
  void commandEffect(const Row& row);
  void commandColor(const Row& row);
  void commandHudLine(const Row& row);
  void commandHudParts(const Row& row);
  void shakeCamera(float amplitude);
  void commandScreenWordRequest(const Row& row);
  void commandStamp(const Row& row);
  void commandBoneAttack(const Row& row);
  void commandHitValues(const Row& row);
  void commandPairedAttack(const Row& row);
  // What every armed attack sets: the started flag, the attack timer, B, C
  // and D, the attack window and length, and the hit-landed flag cleared.
  void startAttack(const Row& row);
  void commandAttackFlash(const Row& row);
  // Register 16 refilled with three fresh random numbers (0 to 127).
  void refillRandomRegister();
  // The bone attack timers of bones 0 up to the bone count (at most 45) to 0.
  void resetBoneAttackTimers();
  void openScreenWordWindow();
  int figureBoneCount();

  static int levelValue(const int* values, int level) {
    return level >= 0 && level < kLevelCount ? values[level] : 0;
  }

  // 1. Flags and bone spheres.
  uint8_t m_bEnable = 1;  // read by Effect and the co-op synchronisation
  Sphere* m_boneSpheres[kBoneCount] = {};

  // 2. Services given by the owner.
  PositionTransformer* m_positionTransformer = nullptr;  // owned
  GameFigure* m_figureB = nullptr;                       // the target
  GameFigure* m_figureA = nullptr;                       // the owner
  int m_iTargetPlayerID = 0;

  // 3. Counter camera (command 30).
  int m_iCounterCameraFrames = 0;  // remaining
  int m_iCounterCameraTotal = 0;
  int m_iCounterCameraParam = -1;
  int m_iCounterCameraCutFrame = -1;
  int m_iCounterCameraCutMode = -1;

  // 4. Attacks and data tables.
  uint8_t m_bAttackStart = 0;  // cleared at the start of every frame
  int m_iAttackTimer = 0;
  uint8_t m_bAttach = 0;  // cleared at the start of every frame (command 27)
  ByteDataControl* m_dataTables[kDataTableCount] = {};  // owned

  // 5. Owner values, flags and small timers.
  Script* m_parentScript = nullptr;
  int m_iOwnerState = -1;
  float m_fSaveFieldOfView = 0.0f;
  float m_fCounterFieldOfView = 0.0f;
  uint8_t m_bTestFlag1 = 0;
  uint8_t m_bTestFlag2 = 0;
  int m_iOwnerMode = -1;
  int m_iScreenWordMode = 0;
  uint8_t m_bHitLanded = 0;
  int m_iMessageTimer = 0;
  int m_iScreenWordTimer = 0;
  int m_iScratch = 0;
  int m_iRegister27Value = 0;
  uint8_t m_bMute = 0;
  uint8_t m_bStop = 0;
  uint8_t m_bBoneTimerResetLatch = 0;
  uint8_t m_bExtraMode = 0;
  int m_iScreenWordCountdown = 0;

  // 6. The current script, copied from the running level.
  int m_iCurrentFrame = 0;
  int m_iCurrentScriptID = 0;

  // 7. Call levels, indexed by level (cleared in place, never replaced).
  int m_levelScriptID[kLevelCount] = {};
  int m_levelFrame[kLevelCount] = {};
  int m_levelLastFrame[kLevelCount] = {};
  int m_levelFirstRow[kLevelCount] = {};
  int m_levelLastRow[kLevelCount] = {};
  int m_levelReturnRow[kLevelCount] = {};
  int m_iLevel = 1;
  int m_iSpeed = 100;

  // 8. Animation state (frames in tenths).
  float m_fAnimationStart = 0.0f;
  float m_fActionIndex = 0.0f;
  float m_fAnimationFrame = 0.0f;
  float m_fAnimationFramesLeft = 0.0f;
  float m_fAnimationEndFrame = 0.0f;

  ByteDataControl* m_scriptTable = nullptr;  // owned
  int m_iRandomPercent = 0;

  // 9. Movement, turning and colour.
  int m_iMoveTimer = 0;
  Vector3D m_velocity = {};  // thousandths of a unit per frame
  int m_iTurnTimer = 0;
  Vector3D m_turnTarget = {};  // degrees
  int m_iColorTimer = 0;
  int m_iColorDuration = 0;
  int m_iColor[3] = {};
  int m_iColorStart[3] = {};
  int m_iColorTarget[3] = {};

  // 10. Placement.
  int m_iDefaultMoveFactor = 100;
  float m_fBaseScale = 1.0f;
  Vector3D m_workPosition = {};
  Vector3D m_storedPoint = {};  // at the origin; nothing moves it
  Vector3D m_rotation = {};     // degrees; Y is the heading
  float m_fGroundHeight = 0.0f;
  Vector3D m_registers[kRegisterCount] = {};
  float m_fFallSpeed = 0.0f;

  // 11. Timer slots by slot number (slot 30 is m_bSlot30Flag) and the
  // screen words.
  int m_iTimerSlots[kTimerSlotCount] = {};
  int m_iSubclassCountdown = 0;
  int m_iScreenWordWindow = -1;
  int m_iPendingScreenWord = -1;
  uint8_t m_bTopLevel = 0;

  // 12. Command 38, the changeSpeedFrame factor, bone timers, attack values.
  int m_iCommand38Timer = 0;
  int m_iCommand38Value = 100;
  int m_iChangeSpeedFactor = 100;
  int m_iBoneAttackTimers[kBoneCount] = {};
  int m_iAttackA = 0;
  int m_iAttackB = 0;
  int m_iAttackC = 0;
  int m_iAttackD = 0;
  int m_iHitE = 0;
  int m_iHitF = 0;
  int m_iHitG = 0;
  int m_iAttackBone = 0;
  int m_iBonusPair[2] = {};
  int m_iPairBoneP = 0;
  int m_iPairBoneQ = 0;
  int m_iPairTimer = 0;
  int m_iBonusTimer = 0;
  int m_iAttackWindow = 0;
  int m_iAttackLength = 0;

  // 13. Slot lists and the HUD.
  EffectSlot m_effectSlots[kEffectSlotCount];
  SoundSlot m_soundSlots[kSoundSlotCount];

  // The listener of positioned sounds: the sound service keeps the vector
  // itself, so it lives as long as the script.
  Vector3D m_soundListener = {};
  int m_iRefusedLookups = 0;
};
