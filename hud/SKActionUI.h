#pragma once

#include <cstdint>

#include "engine/String.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/Vector3D.h"
#include "weapons/WeaponType.h"

class Effect2dto3d;
class EffectManager;
class Field;
class GraphicsMC;
class ImageString;
class ItemData;
class Monster;
class Player;
class Random;
class ReplayCamera;
class SKCamera;
class SKSoundManager;

// The heads-up display of one hunt: the local hunter's panel (weapon button,
// health bar, skill gauge and stock, item buttons, name), the monster's gauge
// with its divisions, the clock, the menu button, the co-op minimap and
// teammate panels, the keyframe animations and their captions, messages,
// stamps, flashes, fades, screen-edge lines, the help panel, the pause
// overlay and the result screen.
//
// A plain object without a base class or virtual operations. The hunt state
// makes one, wires it during loading (setItemData, setGraphics, initialize,
// then the other setters), runs motion() once a frame after writing the
// clock, and draws with draw(), drawResult() and drawFade(); it deletes it
// with itself. Hunters, weapons, monsters, effects, frame scripts and the
// co-op synchronisation call the show operations and touch the public fields
// directly, as their comments say.
//
// Positions are in the 480 x 320 layout and sources in two-texel units of
// numbered texture slots (slot 34 is the HUD sheet); the drawing context
// doubles them on the large display. Slots, kinds and indexes that arrive
// from scripts, tables or a co-op peer are checked: a value outside its range
// does nothing. Only the clock text is allocated in a frame.
//
// The monster gauge shake draws from the hunt's Random (two numbers a frame
// for 40 frames), so the HUD is part of the replay sequence; nothing else
// here draws from it.
class SKActionUI {
 public:
  // The keyframe animations, one file each under "skarnh/script/player/".
  enum eAnimationUI : int32_t {
    ANIMATION_UI_01 = 0,
    ANIMATION_UI_02 = 1,
    ANIMATION_UI_02_MINI = 2,
    ANIMATION_UI_03 = 3,
    ANIMATION_UI_04 = 4,
    ANIMATION_UI_09 = 5,
    ANIMATION_UI_05 = 6,
    ANIMATION_UI_06 = 7,
    ANIMATION_UI_07 = 8,  // the counter caption: sets the hunter's counter chance
    ANIMATION_UI_08 = 9,
    ANIMATION_UI_WEAPON = 10,
    ANIMATION_UI_FLICK_STOCK_IN = 11,  // the skill-stock icon flying into its row
    ANIMATION_UI_ITEM_L = 12,
    ANIMATION_UI_ITEM_R = 13,
    ANIMATION_UI_WEAPON_BACK = 14,
    ANIMATION_UI_ITEM_L_BACK = 15,
    ANIMATION_UI_ITEM_R_BACK = 16,
    ANIMATION_UI_COUNT = 17,
  };
  // The evaluation captions; each names the caption textures it loads.
  enum eEvaluation : int32_t {
    EVALUATION_0 = 0,  // "UI-16_6", animation 0
    EVALUATION_1 = 1,  // "UI-16_8", animation 9
    EVALUATION_2 = 2,  // "UI-16_1", animation 8 (the counter)
    EVALUATION_3 = 3,  // "UI-16_2", animation 7
    EVALUATION_4 = 4,  // "UI-16_3", animation 6
    EVALUATION_5 = 5,  // "UI-16_4", animations 4 and 5
    EVALUATION_6 = 6,  // "UI-16_5", animation 1
    EVALUATION_7 = 7,  // "UI-16_7", animation 3
    EVALUATION_COUNT = 8,
  };
  // The action-bonus counters the hunt's score weighs, by what raises them.
  enum eActionBonus : int32_t {
    ACTION_BONUS_ANIMATION_07 = 0,  // animation 8, the counter caption
    ACTION_BONUS_ANIMATION_06 = 1,  // animation 7
    ACTION_BONUS_ANIMATION_05 = 2,  // animation 6
    ACTION_BONUS_CHANCE = 3,        // message 1 shown
    ACTION_BONUS_ANIMATION_02 = 4,  // animation 1
    ACTION_BONUS_ANIMATION_01 = 5,  // animation 0
    ACTION_BONUS_ANIMATION_04 = 6,  // animation 4 or 5
    ACTION_BONUS_COUNT = 7,
  };
  // The two-word message strip (one texture: danger above, chance below).
  enum eMessage : int32_t {
    MESSAGE_DANGER = 0,
    MESSAGE_CHANCE = 1,
  };
  // The big stamps in the middle of the screen (texture slot 43).
  enum eStamp : int32_t {
    STAMP_LARGE = 0,   // the large picture a monster's script shows as it stops the hunter
    STAMP_FAILED = 1,  // the hunt's failure stamp
    STAMP_BANNER = 2,
    STAMP_BANNER_LOWER = 3,
    STAMP_COUNT = 4,
  };
  // The two kinds of small animated HUD effect.
  enum eUIEffect : int32_t {
    UI_EFFECT_DIVISION_BURST = 0,  // a monster division lost; shakes the gauge
    UI_EFFECT_STOCK_SPENT = 1,     // a skill point spent
    UI_EFFECT_KIND_COUNT = 2,
  };
  // The result screen's grades: four parts, then the total.
  enum eGradeCategory : int32_t {
    GRADE_ACTION = 0,
    GRADE_TIME = 1,
    GRADE_DAMAGE = 2,
    GRADE_DESTRUCTION = 3,
    GRADE_TOTAL = 4,
    GRADE_CATEGORY_COUNT = 5,
  };
  // Rows of the result sprite table (see SKActionUIResult.cpp for each).
  enum eResultUV : int32_t {
    RESULT_UV_BACKGROUND = 0,
    RESULT_UV_TITLE = 1,
    RESULT_UV_QUEST_DIGIT_0 = 2,  // 2 to 11: quest number digits 0 to 9
    RESULT_UV_QUEST_WORD = 12,
    RESULT_UV_EXTRA_SEPARATOR = 13,
    RESULT_UV_LABEL_1 = 14,
    RESULT_UV_LABEL_2 = 15,
    RESULT_UV_LABEL_3 = 16,
    RESULT_UV_LABEL_4 = 17,
    RESULT_UV_LABEL_FILLER = 18,
    RESULT_UV_TOTAL = 19,
    RESULT_UV_BEST = 20,
    RESULT_UV_CLOSING = 21,
    RESULT_UV_WHITE = 22,          // one white texel of the HUD sheet
    RESULT_UV_GRADE_SMALL_0 = 23,  // 23 to 27: small grade letters
    RESULT_UV_GRADE_LARGE_0 = 28,  // 28 to 32: large grade letters
    RESULT_UV_SCORE_DIGIT_0 = 33,  // 33 to 42: score digits 0 to 9
    RESULT_UV_COUNT = 43,
  };

  static constexpr int kPlayerCount = 4;
  static constexpr int kItemCount = 12;
  static constexpr int kAnimationLayerCount = 3;
  static constexpr int kAnimationInstanceCount = 8;  // per layer
  static constexpr int kAnimationGroupCount = 8;     // per table
  static constexpr int kAnimationKeyCount = 8;       // per group, the header included
  static constexpr int kCaptionRowCount = 8;
  static constexpr int kEffectCount = 5;  // HUD effects and sprite effects alike
  static constexpr int kEffectFrameCount = 8;
  static constexpr int kTrapIconCount = 4;
  static constexpr int kHelpLineCount = 3;

  // One animation slot's keyframes, read once at hunt start.
  struct AnimationTable {
    int32_t groupU[kAnimationGroupCount];
    int32_t groupV[kAnimationGroupCount];
    int32_t groupWidth[kAnimationGroupCount];
    int32_t groupHeight[kAnimationGroupCount];
    // Key 0 of a group is its header row (type 9000); -1 where no key is stored.
    int32_t keyType[kAnimationGroupCount][kAnimationKeyCount];
    int32_t keyStart[kAnimationGroupCount][kAnimationKeyCount];
    int32_t keyEnd[kAnimationGroupCount][kAnimationKeyCount];
    int32_t keyValue[kAnimationGroupCount][kAnimationKeyCount][5];  // A to E
    // 0 the caption textures, 1 the HUD sheet drawn additively, else a slot.
    int32_t groupTextureKind[kAnimationGroupCount];
    int32_t layer;
  };
  // One running (or idle) animation of a layer.
  struct AnimationInstance {
    int32_t x[kAnimationGroupCount];  // centre of the group's sprite
    int32_t y[kAnimationGroupCount];
    int32_t u[kAnimationGroupCount];
    int32_t v[kAnimationGroupCount];
    int32_t sourceWidth[kAnimationGroupCount];
    int32_t sourceHeight[kAnimationGroupCount];
    int32_t width[kAnimationGroupCount];
    int32_t height[kAnimationGroupCount];
    int32_t alpha[kAnimationGroupCount];  // the low byte is drawn
    int32_t stockTargetX[kAnimationGroupCount];
    int32_t stockTargetY[kAnimationGroupCount];
    int32_t rotation[kAnimationGroupCount];
    int32_t blendKind[kAnimationGroupCount];  // 0 normal, 1 additive, else unchanged
    int32_t textureKind[kAnimationGroupCount];
    bool visible[kAnimationGroupCount];
    bool active;
    float frame;
    float previousFrame;
    float speed;
    int32_t slot;
  };
  // The frames of one HUD effect kind (texture slot 34).
  struct UIEffectKind {
    int32_t u[kEffectFrameCount];
    int32_t v[kEffectFrameCount];
    int32_t sourceWidth[kEffectFrameCount];
    int32_t sourceHeight[kEffectFrameCount];
    int32_t width[kEffectFrameCount];
    int32_t height[kEffectFrameCount];
    int32_t alpha[kEffectFrameCount];
    int32_t frameCount;
    int32_t step;  // HUD frames per animation frame
  };
  struct UIEffect {
    bool active;
    int32_t x, y;
    int32_t frame;
    int32_t counter;
    int32_t kind;
  };
  // A sprite that steps right by its source width every interval.
  struct SpriteEffect {
    bool active;
    int32_t x, y, width, height;
    int32_t u, v, sourceWidth, sourceHeight;
    int32_t alpha;
    int32_t interval;
    int32_t frameTotal;
    int32_t counter;
    int32_t frame;
  };
  struct ResultUV {
    int32_t u, v, width, height;
    int32_t textureSlot;
  };
  struct GradeStamp {
    bool shown;
    float scale;
    int32_t state;
    int32_t counter;
    int32_t x, y, width, height;
    int32_t baseSprite;
  };
  struct ResultRing {
    bool on;
    float scale;
    int32_t alpha;
  };
  // A ping on the co-op minimap where a trap was set.
  struct TrapIcon {
    float x, z;  // in the world
    int32_t alpha;
    int32_t size;
    int32_t counter;
    bool secondPing;
    bool shown;
  };

  // Everything zero, false or none; the caption texture table -1.
  SKActionUI();
  // Deletes the line figure, the bottom line and the help lines.
  ~SKActionUI();

  SKActionUI(const SKActionUI&) = delete;
  SKActionUI& operator=(const SKActionUI&) = delete;

  // ---- Set-up, in the hunt's order ----

  // Item record i (0 to 11; another index is ignored).
  void setItemData(ItemData* item, int i);
  void setGraphics(GraphicsMC* graphics) { m_graphics = graphics; }
  // The per-hunt set-up: transient state cleared, result sprites, the first
  // held item selected, the 17 animation tables read, the effect kinds, the
  // trap icons, the bottom line and the line figure (figure slot 93, texture
  // slot 80, action slot 73). Run again, it releases what it made before.
  void initialize();
  void setWeaponType(eWeaponType type) { m_iWeaponType = type; }
  void setNameWidth(int w, int i);
  void setNameHeight(int h, int i);
  void setVerWidth(int w) { m_iVerWidth = w; }
  void setVerHeight(int h) { m_iVerHeight = h; }
  void setEffectManager(EffectManager* manager) { m_effectManager = manager; }
  void setFade(Fade* fade) { m_fade = fade; }
  void setRandom(Random* random) { m_random = random; }
  // Hunter i (0 to 3; another index is ignored).
  void setPlayer(Player* player, int i);
  void setField(Field* field) { m_field = field; }
  void setMonster(Monster* monster) { m_monster = monster; }
  // Hunter i (0 to 3) as setPlayer gave it; none outside.
  Player* getPlayer(int i) const { return i >= 0 && i < kPlayerCount ? m_players[i] : nullptr; }
  void setPlayerNumber(int number) { m_iPlayerNumber = number; }
  void setPlayerName(String a, String b, String c, String d);
  // Stored only: the next draw writes the clock text over it.
  void setTimeStr(String text) { m_sTime = text; }

  // ---- Touch areas (x, y, width, height) ----

  // The weapon and item areas are display pixels and double on display
  // type 1 (empty on any other type); the other three never change.
  void getTouchArea_menu(int* x, int* y, int* w, int* h);
  void getTouchArea_weapon(int* x, int* y, int* w, int* h);
  void getTouchArea_item(int* x, int* y, int* w, int* h);
  void getTouchArea_hSrash(int* x, int* y, int* w, int* h);
  void getTouchArea_vSrash(int* x, int* y, int* w, int* h);

  // ---- Item selection and the item menu (the menu is never drawn) ----

  void setSelectItem(int item) { m_iSelectItem = item; }
  int getSelectItem() const { return m_iSelectItem; }
  void openItemMenu();
  void closeItemMenu() { m_bItemMenu = false; }
  bool isDrawItemMenu() const { return m_bItemMenu; }
  int getMenuY() const { return m_iMenuY; }

  // ---- Animations ----

  // Reads "skarnh/script/player/" + name + ".dat" into the slot's table.
  // Rows past 8 groups or 8 rows a group, and keys before the first header,
  // are not stored; a missing file leaves the slot showing nothing.
  void readAnimationUI(int slot, String fileName, int layer);
  // Starts the slot's animation in a free instance of its layer (none when
  // the layer is full), then counts its action bonus and shows its caption
  // either way. A slot outside 0 to 16 does nothing.
  void showAnimationUI(eAnimationUI slot);
  // One step of every running animation.
  void exeAnimationUI();
  void drawAnimationUI(int layer);
  // The caption texture row an animation slot draws its caption groups
  // with; -1 for a slot without captions (they draw from texture slot 0).
  static int captionRowOf(int slot);

  // ---- The frame and the drawing ----

  void motion();
  void draw(bool replayView);
  // length x current / max rounded half up; 0 for a maximum of 0 or less.
  int calcGaugeLength(int length, int max, int current);
  // Right-aligned digits (at most six) with the units digit at (x, y).
  void drawNumber(int value, int x, int y, int alpha, int style, bool tint);
  // The clock's characters, 8 apart from x.
  void drawTime(String text, int x, int y);
  void drawMap();
  void drawTeammateInfo(int alpha);
  void drawStatusIcon(int x, int y, int alpha);
  // side 0 the left item button, else the right.
  void touchItem(int side);
  void touchWeapon();
  // One step of a level between 0 and max: 1 when it reached max, 2 when
  // it reached 0, else 0.
  int blinkAlpha(int* level, bool* rising, int step, int max);
  // The value 20 nearer the target; true once it is there.
  bool addColor(int* value, int target);
  void blinkItem();
  void startBlinkItem();

  // ---- Captions, bonuses, messages, stamps, flashes and fades ----

  void showEvaluation(eEvaluation evaluation, int frames);
  void drawEvaluation() {}
  // Counter b (0 when outside 0 to 6).
  int getActionBonusCount(eActionBonus bonus);
  void showMessage(eMessage message, int frames);
  void drawMessage();
  // A stamp outside 0 to 3 does nothing.
  void showStamp(eStamp stamp, int frames);
  void drawStamp();
  void attackFlash(int r, int g, int b);
  // A flash bomb at the position (copied). With a full effect pool the
  // flash runs without its effect.
  void flash(Vector3D* position, bool noDamage);
  void startFade(Fade::eMode mode, int r, int g, int b, int step);
  // The HUD fade's mode (Fade::eMode): 0 once a rising fade is opaque.
  int getFadeMode() { return m_eFadeMode; }
  void drawFade();
  void seenChange(int speed, int kind);

  // ---- The result screen ----

  void setResultUV(eResultUV row, int u, int v, int w, int h, int textureSlot);
  void setScore(int a, int b, int c, int d);
  void setGrade(int a, int b, int c, int d, int total);
  void showResult();
  void showGrade(eGradeCategory category);
  // One step; 1 once the screen is over (at once in co-op), else 0.
  int motion_result();
  void drawResult();
  void drawResultUI(int sprite, int x, int y, int w, int h, float scale);
  void drawResultScore(int value, int x, int y);

  // ---- Lines, shakes, small effects, erase, help and pause ----

  void showLine(int frames);
  void showLine(int frames, int kind);
  void changeLineColor(int frames, int r, int g, int b);
  void drawLine();
  void drawEf_01_line(int r, int g, int b);
  void shakeGauge(int count);
  void shakeMonsterHp();
  void initEffectData();
  // A kind outside 0 and 1 does nothing.
  void createEffect(eUIEffect kind, int x, int y);
  void createEffect(int x, int y, int w, int h, int u, int v, int sw, int sh, int alpha,
                    int interval, int frames);
  void initTrapIcon();
  // Trap icon i (0 to 3; another index, as from a damaged co-op record, is
  // ignored) at the world position.
  void showTrapIcon(int i, float x, float z);
  void eraseUI(int alphaStep, int slideStep);
  void showUI() { m_bErase = false; }
  void setLose(bool lost) { m_bLose = lost; }
  void setHelpText(String a, String b, String c);
  void drawHelp();
  void pause();
  void motion_pause();
  void drawPause();
  void changeWeaponIconColor(int r, int g, int b);
  void setWeaponIconBackColor(int r, int g, int b);
  void flashWeaponIconBack(int r, int g, int b);
  void startPoison();
  void recoverSharpness();

  // ---- Fields, in the order the hunt keeps them ----

  Effect2dto3d* m_lineFigure = nullptr;  // owned
  // The clock, written by the hunt every frame before motion().
  int32_t m_iMinute = 0;
  int32_t m_iSecond = 0;
  int32_t m_iHundredth = 0;  // hundredths, truncated
  // The clock's red blink.
  int32_t m_iTimeBlinkAlpha = 0;
  bool m_bTimeBlinkUp = false;
  bool m_bTimeBlink = false;
  bool m_bTimeBlinkFirstDone = false;
  int32_t m_iItemGlowAlpha = 0;  // 0 to 100
  bool m_bItemGlowUp = false;
  int32_t m_iSkillGlowAlpha = 0;
  bool m_bSkillGlowUp = false;
  // Written by Player::initialize: how many item kinds the local hunter
  // holds, and the item slots of the two buttons (-1: empty).
  int32_t m_iHaveItemCount = 0;
  int32_t m_iItemButton[2] = {0, 0};
  int32_t m_iWeaponIconR = 0;
  int32_t m_iWeaponIconG = 0;
  int32_t m_iWeaponIconB = 0;
  int32_t m_iWeaponIconTargetR = 0;
  int32_t m_iWeaponIconTargetG = 0;
  int32_t m_iWeaponIconTargetB = 0;
  int32_t m_iWeaponIconColorStep = 0;
  int32_t m_iMonsterHpShakeAmplitude = 0;
  int32_t m_iMonsterHpShakeCounter = 0;
  int32_t m_iWeaponBackR = 0;
  int32_t m_iWeaponBackG = 0;
  int32_t m_iWeaponBackB = 0;
  int32_t m_iWeaponBackFlashR = 0;
  int32_t m_iWeaponBackFlashG = 0;
  int32_t m_iWeaponBackFlashB = 0;
  int32_t m_iMonsterMapIcon = 0;  // written by the monster kinds
  int32_t m_iMenuY = 0;
  int32_t m_iPoisonBlinkAlpha = 0;
  int32_t m_iLowHpBlinkAlpha = 0;
  int32_t m_iNameWidth[kPlayerCount] = {0, 0, 0, 0};
  int32_t m_iNameHeight[kPlayerCount] = {0, 0, 0, 0};
  int32_t m_iVerWidth = 0;
  int32_t m_iVerHeight = 0;
  int32_t m_iPlayerNumber = 0;  // the local hunter
  GraphicsMC* m_graphics = nullptr;
  bool m_bItemMenu = false;
  SKCamera* m_camera = nullptr;            // set by the hunt's load
  ReplayCamera* m_replayCamera = nullptr;  // set by the hunt's load
  bool m_bReplayCamera = false;            // the last draw's argument
  Player* m_players[kPlayerCount] = {nullptr, nullptr, nullptr, nullptr};
  Monster* m_monster = nullptr;
  Field* m_field = nullptr;
  ItemData* m_itemData[kItemCount] = {};
  Random* m_random = nullptr;
  EffectManager* m_effectManager = nullptr;
  SKSoundManager* m_soundManager = nullptr;  // the hunt's, set by its load
  ImageString* m_bottomLine = nullptr;       // owned
  int32_t m_iSelectItem = 0;
  Fade* m_fade = nullptr;         // the hunt's scene fade
  Vector3D m_flashPosition = {};  // a copy: the effect that asked may be reused
  int32_t m_iActionBonusCount[ACTION_BONUS_COUNT] = {};
  AnimationInstance m_animationInstance[kAnimationLayerCount][kAnimationInstanceCount] = {};
  AnimationTable m_animationTable[ANIMATION_UI_COUNT] = {};
  int32_t m_iCaptionTexture[kCaptionRowCount][4];
  int32_t m_iMessageTexture = 0;
  String m_sPlayerName[kPlayerCount];
  UIEffectKind m_effectKind[UI_EFFECT_KIND_COUNT] = {};
  UIEffect m_effects[kEffectCount] = {};
  // The stamp.
  int32_t m_iStampImage = 0;
  float m_fStampScale = 0.0f;
  int32_t m_iStampAlpha = 0;
  int32_t m_iStampState = 0;
  int32_t m_iStampFrames = 0;
  bool m_bStamp = false;
  bool m_bSkillStock = false;
  // The erase: read by the weapon's item and weapon touches; the hunt sets
  // the two kinds, which make the teammate panels and the bottom line follow.
  bool m_bErase = false;
  bool m_bEraseKindA = false;
  bool m_bEraseKindB = false;
  int32_t m_iEraseCounter = 0;
  int32_t m_iEraseSlideStep = 0;
  int32_t m_iEraseAlphaStep = 0;
  bool m_bEraseDone = false;
  int32_t m_iPauseAlpha = 0;
  bool m_bPauseUp = false;
  bool m_bMonsterGaugeHidden = false;  // the monster gauge is hidden (training lessons)
  bool m_bResult = false;
  bool m_bHelpPanel = false;   // the help panel is shown; set by the hunt
  bool m_bCoop = false;        // a co-op hunt; set by the hunt's load
  bool m_bClockDrink = false;  // the slow-clock drink; set by the hunt's load
  int32_t m_iSkillBadgeOffset = 0;
  bool m_bSkillBadgeUp = false;
  ResultUV m_resultUV[RESULT_UV_COUNT] = {};
  // The result screen.
  int32_t m_iResultSlide1 = 0;
  int32_t m_iResultSlide2 = 0;
  int32_t m_iResultAlpha1 = 0;
  int32_t m_iResultAlpha2 = 0;
  int32_t m_iResultState = 0;
  int32_t m_iResultCounter = 0;
  int32_t m_iScore[4] = {};
  int32_t m_iShowScore[4] = {};
  int32_t m_iTotalScore = 0;
  int32_t m_iBestScore = 0;
  int32_t m_iGrade[GRADE_CATEGORY_COUNT] = {};
  GradeStamp m_gradeStamp[GRADE_CATEGORY_COUNT] = {};
  ResultRing m_resultRing[GRADE_CATEGORY_COUNT][2] = {};
  bool m_bTotalFlash = false;
  int32_t m_iTotalFlashAlpha = 0;
  int32_t m_iTotalFlashState = 0;
  // The attack flash: a white frame.
  bool m_bAttackFlash = false;
  int32_t m_iAttackFlashLevel = 0;
  int32_t m_iAttackFlashState = 0;
  int32_t m_iAttackFlashR = 0;
  int32_t m_iAttackFlashG = 0;
  int32_t m_iAttackFlashB = 0;
  int32_t m_iBuffShown = 0;
  int32_t m_iBuffCounter = 0;
  int32_t m_iItemHintDirection = 0;
  int32_t m_iItemHintLevel = 0;
  bool m_bItemHint = false;
  bool m_bPoisonBlinkDown = false;
  bool m_bLowHpBlinkDown = false;
  bool m_bItemMenuFalling = false;
  bool m_bLine = false;
  bool m_bLineTint = false;
  bool m_bFlash = false;
  bool m_bFlashNoDamage = false;
  bool m_bMonsterHpShake = false;
  bool m_bWeaponBackFlash = false;
  bool m_bWeaponIconColorChange = false;
  bool m_bSharpnessRecovered = false;
  bool m_bSeenChange = false;
  bool m_bGaugeShake = false;
  bool m_bLose = false;
  bool m_bMenuPressed = false;  // the hunt's menu check and the pause screens write it
  bool m_bClockKept = false;    // written by the hunt
  bool m_bNewBest = false;      // read by the hunt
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
  int32_t m_iLineTintR = 0;
  int32_t m_iLineTintG = 0;
  int32_t m_iLineTintB = 0;
  int32_t m_iLineTintFrames = 0;
  SpriteEffect m_spriteEffects[kEffectCount] = {};
  // Transient timers.
  int32_t m_iWeaponBackFlashState = 0;
  int32_t m_iFlashState = 0;
  int32_t m_iFlashFrames = 0;
  int32_t m_iLineFrame = 0;  // set to 0 by the monster to end the lines
  int32_t m_iLineCounter = 0;
  int32_t m_iSharpnessTimer = 0;
  float m_fItemMenuLevel = 0.0f;
  int32_t m_iItemMenuFrames = 0;
  int32_t m_iItemPressLevel1 = 0;
  int32_t m_iItemPressLevel2 = 0;
  int32_t m_iItemPressOffset = 0;
  int32_t m_iItemPressPhase = 0;  // read by one monster kind
  int32_t m_iItemPressSide = 0;   // read by one monster kind
  int32_t m_iWeaponPressLevel1 = 0;
  int32_t m_iWeaponPressLevel2 = 0;
  int32_t m_iWeaponPressOffset = 0;
  int32_t m_iWeaponPressPhase = 0;
  int32_t m_iWeaponType = 0;
  int32_t m_iLineKind = 0;
  int32_t m_iSkillMarkLevel = 0;
  bool m_bSkillMarkDown = false;
  int32_t m_iSeenChangeSpeed = 0;
  int32_t m_iSeenChangeKind = 0;
  int32_t m_iSceneChangeHoldLevel = 0;  // written by a frame-script command
  int32_t m_iEvaluation = 0;
  int32_t m_iEvaluationState = 0;
  int32_t m_iEvaluationX = 0;
  int32_t m_iEvaluationStep = 0;
  int32_t m_iEvaluationAlpha = 0;
  bool m_bEvaluation = false;
  int32_t m_iEvaluationFrames = 0;
  int32_t m_iMessage = 0;
  int32_t m_iMessageFrame = 0;  // set to 0 by the monster to end the message
  bool m_bMessage = false;
  int32_t m_iGaugeShakeAmount = 0;
  int32_t m_iGaugeShakeCounter = 0;
  int32_t m_iMonsterHpShakeX = 0;
  int32_t m_iMonsterHpShakeY = 0;
  int32_t m_iSkillGlowPulse = 0;
  bool m_bSkillGlowPulseDown = false;
  // The weapon-button lock of the clear: the weapon button answers while it
  // is set, even with the HUD erased; the hunt sets 17 frames.
  bool m_bSkillButton = false;
  int32_t m_iSkillButtonFrames = 0;
  int32_t m_iFadeAlpha = 0;
  int32_t m_iFadeR = 0;
  int32_t m_iFadeG = 0;
  int32_t m_iFadeB = 0;
  int32_t m_iFadeStep = 0;
  Fade::eMode m_eFadeMode = Fade::eModeIdle;
  // Set to 255 and 30 by the monster's damage.
  int32_t m_iComboFlashLevel = 0;
  int32_t m_iComboFlashStep = 0;
  TrapIcon m_trapIcons[kTrapIconCount] = {};
  ImageString* m_helpLines[kHelpLineCount] = {nullptr, nullptr, nullptr};  // owned
  String m_sTime;

 private:
  // The parts of motion() and draw(), in the order they run.
  void stepItemPress();
  void stepWeaponPress();
  void stepItemMenu();
  void stepEvaluation();
  void stepAttackFlash();
  void stepLine();
  void stepFlash();
  void stepWeaponBackFlash();
  void stepGaugeShakes();
  void stepSharpness();
  void stepSeenChange();
  void stepStamp();
  void stepErase();
  void stepFade();
  void stepMessage();
  void stepEffects();
  void stepTrapIcons();
  void stepClockBlink();

  // The drawing's pieces.
  void eraseOffsets(int* slide, int* fade) const;
  void drawDigit(int digit, int x, int y, int style);
  // The item shown on button 0 or 1, or none for an empty button.
  const ItemData* buttonItem(int button) const;
  void drawMonsterGauge(int s, int E, int T, int A);
  void drawEffects(int eraseAlpha);
  void drawResultSprite(int sprite, int x, int y, int w, int h);

  // The animation player's pieces: the 17 files in slot order.
  void readAnimationTables();
  void runAnimationKey(AnimationInstance* instance, const AnimationTable& table, int group, int key,
                       int stockSprites, int* spawned, bool* found, bool* stockInstance);
  void releaseCaptionTextures();
  void initResultUV();
  void initGradeStamps();
  // Release of what initialize made.
  void releaseOwned();

  // The local hunter, or none.
  Player* localPlayer() const;
  // The sound of a cue through the hunt's sound manager (nothing without one).
  void playSound(int cue, int volume);
};
