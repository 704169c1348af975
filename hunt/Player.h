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

  // What the HUD shows of the hunter.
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
  // Set by the HUD with its counter caption: the next roll is an escape attack.
  uint8_t m_bCounterChance = 0;
};
