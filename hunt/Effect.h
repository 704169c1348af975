#pragma once

#include <cstdint>

#include "engine/String.h"
#include "hunt/Player.h"
#include "hunt/Script.h"
#include "weapons/Weapon.h"

class Camera;
class Monster;
class Player;
class PositionTransformer;
class Sphere;
struct Vector3D;

// One effect of the hunt: sparks and blood, roar and tremor rings, breath,
// thrown bombs, traps, arrows, stars, flashes. It is a frame-script figure:
// a script can move, turn and animate it and arm it as an attack against the
// hunters or the monster; an effect made without a script runs a few
// built-in motions instead (forward, rise, jump, fade, scale channels, part
// flipbooks).
//
// Effects never live on their own: the hunt's EffectManager makes 100 once
// and hands them out (create), runs their frames (motion) and draws them
// (draw). An effect ends by clearing its visible flag; its next frame marks
// it released, and only then may the pool hand it out again. create resets
// only what it lists: a creator that switches a motion on also sets its
// values.
//
// The hunters, the monster and the services are the hunt's; the effect owns
// its position transformer, its seven hit spheres and the target vector.
class Effect : public Script {
 public:
  static constexpr int kHitSphereCount = 7;  // spheres of bones 0 to 6
  static constexpr int kPartRows = 15;
  static constexpr int kPartColumns = 10;
  static constexpr int kScaleChannels = 5;
  // The frame script every effect starts with, and the one a kind-23 hit
  // switches to.
  static constexpr int kStartScript = 37;
  static constexpr int kHitScript = 4;

  // Released and hidden; the Z-X-Y rotation order.
  Effect();
  ~Effect() override;

  Effect(const Effect&) = delete;
  Effect& operator=(const Effect&) = delete;

  // ---- Creation and script ----

  // Resets the effect for a new use at the position with the slots (a
  // negative one binds none). Called by the pool only.
  void create(Vector3D* position, int figure, int action, int texture);
  // The owner's heading as the rotation register, then script 37.
  void initialize();
  // Loads "skarnh/script/effect/" + name as the effect's script table.
  void setScriptProcess(String name);
  void setScriptSpeed(int percent);
  // Script::setScript, then the header's billboard flag and light choice.
  void setScript(int id, bool clearFirst);
  void setMonster(Monster* monster);
  Monster* getMonster() { return m_monster; }
  void setPlayer(Player* player) { m_player = player; }
  Player* getPlayer() { return m_player; }

  // ---- Look and timing ----

  // (these three out of line: the HUD's test programs define their own)
  void setBillBoard(bool billboard);
  void setLoop(bool loop);
  void setFront(bool front);
  bool isFront() { return m_bFront != 0; }
  bool isVisible() { return m_bVisible != 0; }
  void setVisible(bool visible) { m_bVisible = visible; }
  bool isReleased() { return m_bReleased != 0; }
  void setLightColor(int color) { m_iLightColor = color; }
  int getLightColor() { return m_iLightColor; }
  void setNextAnimation(int action) { m_iNextAnimation = action; }
  void setStartTime(int frames) { m_iStartTime = frames; }
  void setDeleteTime(int frames) { m_iDeleteTime = frames; }
  void setActionTime(int frames) { m_iActionTime = frames; }
  int getActionTime() { return m_iActionTime; }
  void alphaDown() { m_bAlphaDown = true; }
  void setAlphaDownSpeed(float speed) { m_fAlphaDownSpeed = speed; }
  void setAlphaDownStartTime(int frames) { m_iAlphaDownStartTime = frames; }
  void setAreaTime(int a, int b, int c);
  void setAttackFlashColor(int red, int green, int blue);
  // Scale channel i (0 to 4) grows the scale by rate a frame.
  void magnification(int i, float rate);
  void setStartMagnification(int i, int frames);
  void setEndMagnification(int i, int frames);
  void usePointSprite(int uv, int framesPerStep, int steps);
  bool isPointSprite() { return m_bPointSprite != 0; }
  int getPointSpriteAnimationNumber() { return m_iPointSpriteStep; }
  int getPointSpriteUvNumber() { return m_iPointSpriteUv; }
  // The part table: row a, column b shows or hides part a at action time b.
  void useDoutekiPolygon();
  void setDoutekiPolygonParam(int a, int b, bool flag);

  // ---- Movement ----

  void forward(float speed, float heading);
  void rise(float speed);
  void jump(float speed, float gravity, bool removeOnLanding, bool unused);
  bool isLand() { return m_bLand != 0; }
  // The target vector from the target figure (figure B).
  void setTargetVec();

  // ---- Hits ----

  void setHit(Player* player, int sphere, float radius, Player::eDamageType damageType,
              eGuardType guardType);
  void setHitMonster(Monster* monster, int sphere, float radius);
  void setPower(int power) { m_iPower = power; }
  void setPower2(float power) { m_fPower2 = power; }
  void setElement2(Weapon::eElement2 element) { m_eElement = element; }
  void setElementPower(int power) { m_iElementPower = power; }
  void setCriticalRate(float rate) { m_fCriticalRate = rate; }
  void setThrough(bool through) { m_bThrough = through; }
  bool isThrough() { return m_bThrough != 0; }
  void setBurn(bool burn) { m_bBurn = burn; }
  void setTrap(bool trap) { m_bTrap = trap; }
  void setBomb(int fuse);
  void flash() { m_bFlash = true; }

  // ---- The frame ----

  // One frame: release, delay, following, the script or the built-in
  // motions, the hits, fades, flipbooks and scale channels.
  void motion() override;
  // The interpreter's registers refreshed from the effect (the floats are
  // not used).
  void setData(Vector3D* target, float value, float angle) override;
  // Draws through camera; nothing while hidden or delayed. (The figure's
  // own draw is the plain model draw this one ends in.)
  void draw(Camera* camera);
  using Figure::draw;

  // ---- Fields, in the order the game keeps them ----

  Player* m_player = nullptr;  // tested first (its teammates follow); the attacker named
  Monster* m_monster = nullptr;
  Player::eDamageType m_eDamageType = Player::DAMAGE_TYPE_NONE;  // stored by setHit
  eGuardType m_eGuardType = GUARD_TYPE_LIGHT;                    // stored by setHit
  Weapon::eElement2 m_eElement = Weapon::ELEMENT2_NONE;          // of a hit on the monster
  Vector3D* m_targetVec = nullptr;                               // owned
  int32_t m_iTargetBone = 0;  // bone of figure B; negative: its position
  int32_t m_iPartId[kPartRows][kPartColumns] = {};
  uint8_t m_bPartFlag[kPartRows][kPartColumns] = {};
  int32_t m_iPartCount = 0;
  uint8_t m_bVisible = 0;
  uint8_t m_bBillBoard = 0;
  uint8_t m_bDoutekiPolygon = 0;  // the part table drives the model's parts
  uint8_t m_bHaveAction = 0;      // animates its own action table
  uint8_t m_bForward = 0;
  uint8_t m_bJump = 0;
  uint8_t m_bLand = 0;
  uint8_t m_bHitPlayer = 0;  // armed against the hunters
  uint8_t m_bHitMonster = 0;
  uint8_t m_bAlphaDown = 0;
  uint8_t m_bLoop = 0;
  uint8_t m_bRise = 0;
  uint8_t m_bPointSprite = 0;
  uint8_t m_bThrough = 0;  // a monster hit does not end it
  uint8_t m_bBurn = 0;     // a hunter hit also sets the hunter burning
  uint8_t m_bRemoveOnLanding = 0;
  uint8_t m_bScriptLoaded = 0;
  uint8_t m_bAttached = 0;  // follows the owner's bone or the parent script
  uint8_t m_bFivePartFlipbook = 0;
  uint8_t m_bThirteenPartFlipbook = 0;
  uint8_t m_bTrap = 0;
  uint8_t m_bBomb = 0;
  uint8_t m_bMagnification[kScaleChannels] = {};
  uint8_t m_bFlash = 0;            // a flash bomb
  uint8_t m_bFront = 0;            // drawn after the depth clear
  uint8_t m_bSibireWana = 0;       // the hunter's paralysis trap
  uint8_t m_bTaruBakudan = 0;      // the hunter's barrel bomb
  uint8_t m_bDummySibireWana = 0;  // a co-op partner's trap shown here
  uint8_t m_bFlashNoDamage = 0;    // a partner's flash bomb
  int32_t m_iDummyWanaId = 0;
  int32_t m_iHitSphere = 0;  // 0 to 6
  int32_t m_iActionTime = 0;
  int32_t m_iStartTime = 0;   // frames before the effect starts
  int32_t m_iDeleteTime = 0;  // action time that ends a script-less effect; 0 never
  int32_t m_iLightColor = 0;  // RGBX for both lights; -1 white
  int32_t m_iPower = 0;       // stored, not used
  int32_t m_iTrapSprung = 0;
  float m_fPower2 = 0.0f;  // attack power of a monster hit
  int32_t m_iElementPower = 0;
  int32_t m_iPointSpriteStep = 0;
  int32_t m_iPointSpriteFrames = 0;  // frames per step
  int32_t m_iPointSpriteSteps = 0;
  int32_t m_iPointSpriteUv = 0;
  int32_t m_iNextAnimation = 0;  // -1 none
  int32_t m_iAlphaDownStartTime = 0;
  int32_t m_iAreaTime[3] = {};  // stored, not used
  int32_t m_iBombFuse = 0;
  float m_fForwardSpeed = 0.0f;
  float m_fRiseSpeed = 0.0f;
  int32_t m_iRiseDelay = 0;
  float m_fHeading = 0.0f;  // degrees, for forward and the attached offset
  float m_fJumpSpeed = 0.0f;
  float m_fJumpGravity = 0.0f;
  float m_fAlphaDownSpeed = 0.0f;
  float m_fCriticalRate = 0.0f;
  int32_t m_iAttachBone = 0;  // owner bone followed; -1 none
  int32_t m_iFlipSteps = 0;   // the part flipbooks
  int32_t m_iFlipWait = 0;
  int32_t m_iFlipFrames = 0;
  int32_t m_iFlipPart = 0;
  float m_fMagnificationRate[kScaleChannels] = {};
  int32_t m_iMagnificationDelay[kScaleChannels] = {};
  int32_t m_iMagnificationDuration[kScaleChannels] = {};  // -1 without end
  uint8_t m_bEndedByHit = 0;                              // a kind-23 hit switched to script 4
  uint8_t m_bTrapTested = 0;
  uint8_t m_bBombTested = 0;
  uint8_t m_bCameraFlash = 0;     // placed before the camera while drawn
  int32_t m_iFlashPosition = 0;   // 0 before the eye, 1 and 2 beside it
  int32_t m_iFlashSide = 0;       // the same every frame, then a screen flash; -1 off
  int32_t m_iFlashColor[3] = {};  // red, green, blue of that screen flash
  uint8_t m_bReleased = 0;        // the pool may hand it out
  uint8_t m_bJumpFourth = 0;      // jump's fourth argument, kept unread
  // The sphere of the swept test between two hit spheres: made once, moved
  // along the way (owned).
  Sphere* m_sweepSphere = nullptr;

  // Where a camera flash stands: 10 units from the eye along the camera's
  // heading, from the eye itself (placement 0), 3 units to its left (1) or
  // right (2), or from the origin (any other), at the height of the line of
  // sight there (the eye's height when the eye stands straight above the
  // look-at point). The frame scripts' attack flash places its effect so.
  static void placeBeforeCamera(Camera* camera, PositionTransformer* transformer, int placement,
                                Vector3D* out);

 private:
  void scriptFrame();
  void scriptAttacks();
  void builtInFrame();
  void builtInMotions();
  void flipbooks();
  void hitPlayers();
  // Player::damage with the script's hit values, the angle from the owner.
  int damageOf(Player* player, Sphere* sphere, int element);
  // The swept test between spheres P and Q; 0 when either is missing.
  int sweep(Player* hunter, int element);
  void hitMonster();
  void evaluationCaption(Player* hunter);
  // Test flag 1 of the effect and of its monster.
  void setBothTestFlags(bool on);
};
