#pragma once

#include <cstdint>
#include <list>

#include "engine/String.h"
#include "engine/app/IStateBase.h"
#include "hunt/Field.h"
#include "monsters/MonsterType.h"

class ByteDataControl;
class EffectManager;
class Fade;
class INetworkManager;
class Image;
class ImageString;
class ItemData;
class Light;
class MenuButton;
class Monster;
class MotionScript;
class Player;
class PositionTransformer;
class Random;
class ReplayCamera;
class SKActionUI;
class SKCamera;
class SKNetworkManager;
class SKSoundManager;

// The game state of one hunt (class id 1). One object owns everything of the
// hunt: the monster, the four hunters, the HUD, the hunt and replay cameras,
// the two lights, the effect pool, the arena, the sound cues, the co-op
// synchroniser, the random generator, the 2D images and buttons, the item
// slots and the help texts; deleting the state frees all of it.
//
// A screen fills the battle globals of PlayerDataManager and makes the
// state; the constructor builds every object of the hunt (the monster kind,
// the weapon kinds and elements, the random seed). The loader then fills the
// slot tables, wires the objects and places the images, one of 45 steps a
// frame (StateActionLoad.cpp), behind a loading screen, so the host keeps
// running and drawing. Replays rely on the seed being settled here and on
// nothing drawing from the generator before the hunt runs.
class StateAction : public IStateBase {
 public:
  static constexpr int kClassID = 1;
  static constexpr int kImageCount = 28;
  static constexpr int kItemCount = 12;
  static constexpr int kPlayerCount = 4;
  static constexpr int kMonsterKindCount = 26;
  static constexpr int kLoadStepCount = 45;

  // One entry of a co-op hunt's player list.
  struct NetworkPlayer {
    String m_sPeerId;
    String m_sName;
    int32_t m_iWeapon = 0;  // not read by the hunt
    int32_t m_iArmor = 0;
  };

  StateAction();
  ~StateAction() override;

  int getClassID() override { return kClassID; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // The host pauses: a co-op hunt ends in the co-op error screen, a single
  // hunt pauses its sound and waits for a touch.
  void suspend() override;
  // Nothing: a paused hunt waits for a touch.
  void resume() override {}
  void initSound() override {}

  // The creating screen calls it once, after the optional setters and before
  // handing the state over. Returns the state.
  StateAction* initialize();
  // Only the advice texts and the scoring follow: the monster was built from
  // the battle globals. An id outside 0 to 25 counts as 0.
  void setMonsterType(eMonsterType monsterType);
  // Replaced by the battle field id when loading reaches the arena.
  void setFieldType(eField fieldType) { m_iFieldType = fieldType; }
  void setPlayerCount(int count) { m_iPlayerNum = count; }
  // Binds the hunt to its co-op group: the transport, the list's players in
  // list order (at most four; the list's records are this call's to free),
  // and the own peer id; then initialize().
  void initializeMultiPlay(INetworkManager* transport, std::list<NetworkPlayer*> players,
                           String ownId);

  // The load steps use these.
  void initName();
  void checkDB();
  void initTime();
  void readScoreData();
  void setButton(MenuButton* button, int x, int y, String label, int textureSlot);
  void setImage(Image* image, int x, int y, int srcX, int srcY, int w, int h, int textureSlot);
  // True while any touch point is in use.
  bool checkTouchScreen();
  // Frees the hunt's music cues and textures 0 to 46; the 3D scene is no
  // longer drawn.
  void release();

  // One load step; 0 while loading goes on, 1 when the last step has run.
  int load();

  // ---- Members, in the order the game keeps them ----

  // Random seed and co-op.
  int32_t m_iRandomSeed = 0;
  bool m_bMultiStart = true;
  bool m_bMultiPlay = false;
  bool m_bStandBy = false;
  bool m_bSkipDraw = false;  // this frame draws nothing
  int32_t m_iSendPartner = -1;
  int32_t m_iRecvPartner = -1;
  int32_t m_iSessionPlayerNum = 1;

  // Buttons and images.
  MenuButton* m_yesButton = nullptr;
  MenuButton* m_noButton = nullptr;
  bool m_bShowYesButton = false;
  bool m_bShowNoButton = false;
  Image* m_images[kImageCount] = {};  // image 2 is never drawn; image 27 is the replay mark
  bool m_bShowImage[kImageCount] = {};

  // Flags of the running hunt, and the loader's.
  bool m_bOpenMenu = false;
  bool m_bTeamLose = false;
  bool m_bLastBGM = false;
  bool m_bStunBGM = false;
  bool m_bPause = false;
  bool m_bReleased = false;
  bool m_bTrainingWeapon = false;  // checkDB took the weapons from the training category
  bool m_bLoading = true;
  int32_t m_iLoadStep = 0;
  // The loading indicator, in 64 bits: the host's clock is in milliseconds.
  int64_t m_iLoadMillis = 0;
  int64_t m_iLoadLastMillis = 0;
  int32_t m_iLoadDots = 0;
  bool m_bLessonDone[10] = {};

  // Set-up of the hunt.
  int32_t m_iMonsterType = 0;
  int32_t m_iWeaponType[kPlayerCount] = {};
  int32_t m_iFieldType = 0;
  int32_t m_iWeaponElement[kPlayerCount] = {};
  ItemData* m_itemData[kItemCount] = {};
  SKActionUI* m_actionUI = nullptr;
  int32_t m_iPlayerID = 0;
  int32_t m_iPlayerNum = 0;

  // Owned objects.
  MotionScript* m_motionScript = nullptr;
  Fade* m_fade = nullptr;
  ImageString* m_imageString = nullptr;
  SKCamera* m_camera = nullptr;
  ReplayCamera* m_replayCamera = nullptr;
  bool m_bReplayCamera = false;
  Player* m_players[kPlayerCount] = {};
  Monster* m_monster = nullptr;
  EffectManager* m_effectManager = nullptr;
  SKSoundManager* m_soundManager = nullptr;
  SKNetworkManager* m_networkManager = nullptr;
  PositionTransformer* m_positionTransformer = nullptr;
  Field* m_field = nullptr;
  Random* m_random = nullptr;
  Light* m_lights[2] = {};

  // Names, clock and scores.
  String m_sPlayerName[kPlayerCount];
  int32_t m_iNameWidth[kPlayerCount] = {};
  int32_t m_iNameHeight[kPlayerCount] = {};
  int32_t m_iVerWidth = 0;
  int32_t m_iVerHeight = 0;
  int32_t m_iNameFontSize = 0;
  int32_t m_iTimeLimit = 0;
  int32_t m_iTimeMinute = 0;
  int32_t m_iTimeSecond = 0;
  float m_fTimeHundredth = 0.0f;
  int32_t m_iContinueCount = 0;
  ByteDataControl* m_pScoreData = nullptr;
  int32_t m_aGradeBorder[5] = {};
  int32_t m_aActionBorder[5] = {};
  int32_t m_aActionPoint[5] = {};
  int32_t m_aTimeBorder[5] = {};
  int32_t m_aDamageBorder[5] = {};
  int32_t m_aDamagePoint[5] = {};
  int32_t m_aScoreRecord[20][4] = {};
  int32_t m_aActionWeight[7] = {};
  int32_t m_iTimeScore = 0;
  int32_t m_iDamageScore = 0;
  int32_t m_iActionScore = 0;
  int32_t m_iDestructionScore = 0;

  // The end of the hunt and training.
  bool m_bLose = false;
  int32_t m_iLoseCount = 0;
  int32_t m_iLoseStep = 0;
  bool m_bRevive = false;
  bool m_bClear = false;
  int32_t m_iClearCount = 0;
  int32_t m_iClearStep = 0;
  int32_t m_iPenalty = 0;
  bool m_bTutorial = false;
  bool m_bLessonGuard = false;
  bool m_bLessonGuardSeen = false;
  bool m_bLessonPause = false;
  int32_t m_iLesson = -1;
  int32_t m_iLessonPhase = 0;
  int32_t m_iMessageState = 0;
  int32_t m_iLessonFrame = 0;
  int32_t m_iMessageFrame = 0;
  int32_t m_iGuardFrame = 0;
  int32_t m_iHelpPageCount[55] = {};
  String m_sTrainingHelp[10][3];
  String m_sAdvice[kMonsterKindCount][3][3];
  int32_t m_iHelpIndex = 0;
  int32_t m_iLastAdvice = 0;
  String m_sGameOverHelp[3];
  bool m_bReplayMode = false;
  int32_t m_iScale = 1;
  bool m_bSoundPause = false;

 private:
  // Construction, by topic.
  void readTexts();
  void makeItems();
  void readSeed();

  // The load steps (StateActionLoad.cpp).
  void runLoadStep(int step);
  void stepLoadingScreen();
  void placeQuestNumber(bool normalLayout);
  void placeWeaponHints();
  void stepMonster();
  void stepEffectManager();
  void stepCameras();
  void stepPlayers();
  void stepPlayer(int i);
  void stepPartners();
  void stepHud();
  void stepField();
  void stepDrinks();
  int stepEnd();
  void stepLoadingIndicator();
  void placeHuntImages();
  Player* localPlayer() const;

  // The resource sets and the sound cues (StateActionResources.cpp).
  void readResourceSetA();
  void readResourceSetB();
  void readResourceSetC();
  void readResourceSetD();
  void readElementSet(int element);
  void readFieldMusic();
  void readFieldSet(int part);
  void readMinimap();
  void readEffectCues();
  void readLastCues();
};
