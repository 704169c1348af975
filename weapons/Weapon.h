#pragma once

#include <cstdint>

#include "engine/graphics/GameFigure.h"
#include "hunt/PlayerState.h"
#include "hunt/Zanzou.h"

class Field;
class ItemData;
class Monster;
class Player;
class Random;
class SKActionUI;
class SKCamera;
class SKSoundManager;

// A hunter's weapon: a figure that follows its owner and holds the hunter's
// fighting logic (gestures, weapon scripts, hits, sharpness and the replay
// record). Each Player owns one, made as one of the seven kinds; the base
// is never made by itself.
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

  static constexpr int kGuardLevelCount = 2;

  Weapon();
  ~Weapon() override;

  // ---- The virtual interface the kinds fill in (the hunter's side) ----

  // Follows the owner, once a frame after the owner's state handler.
  void motion() override;
  // The weapon model (and its afterimages while they are on).
  void draw() override;
  virtual void initialize();
  // The weapon drawn (in hand) or put away.
  virtual void use(bool flag);
  virtual void keep();
  // Player animation numbers of the kind.
  virtual int getAnimation_escape();
  virtual int getAnimation_guard();
  virtual int getAnimation_stop();
  virtual int getAnimation_attack();
  virtual int getAnimation_attack2();
  virtual int getAnimation_attack3();
  virtual int getAnimation_hajikare1();
  virtual int getAnimation_hajikare2();
  virtual int getAnimation_sirimoti();
  virtual int checkCondition_cancel();
  virtual void checkTouch();
  virtual void checkCpu();
  virtual void setLevel(int level);
  // The charge level setLevel left (0 when none).
  int getLevel();
  virtual int checkAutoGuard();
  virtual int checkCondition_guard();
  virtual int checkCondition_autoGuard();
  virtual int getActionNumber_sirimoti();
  virtual int getActionNumber_sirimoti2();
  // The state handlers Player::motion dispatches to.
  virtual void motion_stop();
  virtual void motion_run();
  virtual void motion_guard();
  virtual void motion_attack();
  virtual void motion_damage();
  virtual void motion_item();
  virtual void motion_guardHajikare();
  virtual void motion_kenHajikare();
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

  // ---- Wiring and the values the hunter reads and writes ----

  void setOwner(Player* owner);
  void setTeammate(Player* teammate, int i);
  void setTarget(Monster* target);
  void setCamera(SKCamera* camera);
  void setRandom(Random* random);
  void setSoundManager(SKSoundManager* soundManager);
  void setUI(SKActionUI* actionUI);
  void setItemData(ItemData* item, int i);
  void setField(Field* field);
  void setFigureNumber1(int slot);
  void setFigureNumber2(int slot);
  void setActionTableNumber1(int slot);
  void setActionTableNumber2(int slot);
  void setTextureNumber1(int slot);
  void setTextureNumber2(int slot);
  void setTextureNumber3(int slot);
  // The weapon's model and texture, and the same model for the afterimages.
  void readResource();
  void readZanzou();
  void setPower(int power);
  int getDefaultPower();
  void setPower2(int power);
  int getPower2();
  void setElement2(eElement2 element);
  void setGuardLevel(int i, int level);
  int getGuardLevel(int i);
  // The hunter's body spheres that take the weapon's sphere size (-1: none).
  int getSphereNumber();
  int getSphereNumber2();
  float getSphereSize();
  float getEscapeAnimationSpeed();
  void setActionTime(int frames);
  void setActionStep(int step);
  void setAnimationFrame(float frame);
  void setPrevAnimationFrame(float frame);
  // The animation frame an attack kept for the hunter to return to.
  float getKeepFrame();
  // The frame jumps taken in the swing (the weapon script's frame jump).
  void setJumpCount(int count);
  void setStruggleCount(int count);
  void setCharge(bool charging);
  bool isCharge();
  // The kind may guard.
  bool isCanGuard();
  // The attack state reset at the start of each swing.
  void swing();
  // The blade bounced: handled after the next script step.
  void kenHajikare();
  // Two or more fingers: the guard and roll gestures.
  void checkMultiTouch();
  // The afterimage model's colour (figure slot 16).
  void setZanzouColor(int red, int green, int blue);
  void drawZanzou(Zanzou zanzou);
  // The co-op mask of hidden mesh parts, out of and into the model.
  void sendDoutekiPolygonFlags();
  void receiveDoutekiPolygonFlags();
  // Moves the replay record on by one frame.
  void updateReplayData_rotate();

  // Writes the recording of the hunt just ended, with the hunt's seed, to
  // "Replay.bbf"; nothing when the file cannot be made.
  void saveReplayData(int seed);
  // Reads the replay slot PlayerDataManager::m_iReplayDataIndex into the
  // input arrays (a missing entry or file keeps them) and rewinds playback.
  void loadReplayData();

  // One hit attempt of an open hit row of the weapon script: the bone's
  // sphere handed to the monster. 1 when the monster took it.
  int hit(int row, int bone, int power, int hitStopFrames, float radius, bool flash, int hitNumber,
          float extra, bool lastFrame, float height);
  // Row i (0 to 29) has landed in this swing.
  void setHitParam(int i, bool landed);
  bool isHitParam(int i);
  void setHit(bool hit);
};
