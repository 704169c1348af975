#pragma once

#include <cstdint>

#include "engine/String.h"
#include "engine/graphics/Fade.h"
#include "weapons/WeaponType.h"

class EffectManager;
class Field;
class GraphicsMC;
class ItemData;
class Monster;
class Player;
class Random;
class ReplayCamera;
class SKCamera;
class SKSoundManager;

// The heads-up display of one hunt: the local hunter's panel, the monster's
// gauge, the clock, captions, messages, fades, stamps, the help panel and
// the result screen. A plain object without a base or virtual operations;
// the hunt makes it with new, wires it while loading, runs and draws it
// every frame and deletes it. Hunters, weapons, the monster, effects and
// scripts call it to show things, and the hunt reads and writes the fields
// below directly. Everything it is given stays its owner's.
class SKActionUI {
 public:
  // The stamp pictures of the HUD sheet.
  enum eStamp : int32_t {
    STAMP_LARGE = 0,  // the large picture a monster's script shows as it stops the hunter
    STAMP_FAILED = 1,
    STAMP_BANNER = 2,
    STAMP_BANNER_LOWER = 3,
  };
  // The two rows of the message texture.
  enum eMessage : int32_t {
    MESSAGE_DANGER = 0,
    MESSAGE_CHANCE = 1,
  };
  // The keyframe animations, 0 to 16 (their tables say what each shows).
  enum eAnimationUI : int32_t {
    ANIMATION_UI_COUNT = 17,
  };
  // The action-bonus counters, 0 to 6.
  enum eActionBonus : int32_t {
    ACTION_BONUS_COUNT = 7,
  };

  SKActionUI();
  ~SKActionUI();

  SKActionUI(const SKActionUI&) = delete;
  SKActionUI& operator=(const SKActionUI&) = delete;

  // Set-up, in the order the hunt's loader calls it: the item records, the
  // graphics, initialize, then the other setters.
  void setItemData(ItemData* item, int k);
  void setGraphics(GraphicsMC* graphics);
  void initialize();
  void setWeaponType(eWeaponType type);
  void setPlayerName(String name0, String name1, String name2, String name3);
  void setNameWidth(int width, int i);
  void setNameHeight(int height, int i);
  void setVerWidth(int width);
  void setVerHeight(int height);
  void setEffectManager(EffectManager* effectManager);
  void setFade(Fade* fade);
  void setRandom(Random* random);
  void setMonster(Monster* monster);
  // The arena, and the minimap's scale from its size.
  void setField(Field* field);
  void setPlayer(Player* player, int i);
  void setPlayerNumber(int number);
  // Three lines of the help window (x 10, y 240, 260 and 280, 480 x 20 each).
  void setHelpText(String line0, String line1, String line2);

  // The frames: the running hunt, the pause overlay, and one frame of the
  // results tally (non-zero once it has finished).
  void motion();
  void motion_pause();
  int motion_result();
  void draw(bool replayCamera);
  void drawResult();
  void drawFade();

  void setLose(bool lose);
  // Hides the controls (the weapon button does not react meanwhile).
  void eraseUI(int alphaStep, int slideStep);
  void showUI();
  void showStamp(eStamp stamp, int frames);
  // Starts the animation of slot 0 to 16 with its caption and bonus.
  void showAnimationUI(eAnimationUI slot);
  void showMessage(eMessage message, int frames);
  // The screen-edge lines of a kind for the frames.
  void showLine(int frames, int kind);
  // The in-hunt result screen.
  void showResult();
  // A scene change through the shared fade: kind 1 to white and back, kind 2
  // to black until the alpha passes the hold level.
  void seenChange(int speed, int kind);
  // Hunter i (0 to 3) as setPlayer gave it; none outside.
  Player* getPlayer(int i);
  void startFade(Fade::eMode mode, int r, int g, int b, int speed);
  // 0 when no fade runs.
  int getFadeMode();
  void setScore(int action, int time, int damage, int destruction);
  void setGrade(int actionBand, int timeBand, int damageBand, int destructionRank, int gradeIndex);
  int getActionBonusCount(eActionBonus counter);

  // ---- Fields the hunt writes or reads directly ----

  int32_t m_iMinute = 0;  // the clock, written every running frame before motion
  int32_t m_iSecond = 0;
  int32_t m_iHundredth = 0;            // the hunt's hundredths truncated
  bool m_bMonsterGaugeHidden = false;  // the hunt's training-weapon flag
  bool m_bCoop = false;
  SKSoundManager* m_soundManager = nullptr;  // the hunt's sound cues
  SKCamera* m_camera = nullptr;
  ReplayCamera* m_replayCamera = nullptr;
  bool m_bClockDrink = false;  // drink 1 or 4: no time score
  bool m_bClockKept = false;
  bool m_bEraseKindA = false;
  bool m_bEraseKindB = false;
  bool m_bHelpPanel = false;
  bool m_bMenuPressed = false;  // set by the menu check, cleared by the options screens
  // Set at the clear with 17 frames, counted down by motion: the weapon button
  // reacts meanwhile even with the controls hidden.
  bool m_bSkillButton = false;
  int32_t m_iSkillButtonFrames = 0;
  bool m_bNewBest = false;  // set by the tally when the score beats the quest's best
  // A kind-2 scene change pauses the fade once its alpha passes this level;
  // frame scripts set it (0 after initialize).
  int32_t m_iSceneChangeHoldLevel = 0;
  // Kept for the hunt's continue question and training lessons.
  bool m_bContinueOffer = false;
  bool m_bContinueDialog = false;
  int32_t m_iHelpLesson = 0;
  int32_t m_iHelpPage = 0;
  bool m_bClear = false;
  bool m_bTeamFail = false;
  bool m_bLesson = false;  // lessons 4, 5 and 7 wait for it
  bool m_bHint = false;
  int32_t m_iHint = 0;
  int32_t m_iGuard = 0;
  bool m_bGuard = false;
};
