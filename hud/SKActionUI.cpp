// The HUD object: construction, the hunt's set-up calls, initialize, the
// touch areas and the item selection.
#include "hud/SKActionUI.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/GameFiles.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/host/SKIF.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/Effect2dto3d.h"
#include "hunt/ItemData.h"
#include "ui/ImageString.h"

namespace {

// The co-op bottom line: "You have fainted. Please wait for the hunt to end."
constexpr int kBottomLineText = 836;
constexpr int kBottomLineTexture = 37;

// The line figure's resources and the slots they go into.
constexpr int kLineFigureSlot = 93;
// initialize reads the figure, texture and action into these slots and then binds the line figure
// by the same numbers, so another resource read into one of them would replace what the figure
// shows.
constexpr int kLineTextureSlot = 80;
constexpr int kLineActionSlot = 73;
const char* const kLineFigureFile = "skarnh/test_line/ef_999";
const char* const kLineTextureFile = "skarnh/test_line/ef_01_line";
const char* const kLineActionFile = "skarnh/test_line/ef_999_0";

// The height at which initialize places the item menu.
constexpr int kItemMenuY = 76;

}  // namespace

// Caption slots start at -1 because 0 would read as a slot number; initialize itself does not
// reset them.
SKActionUI::SKActionUI() {
  for (auto& row : m_iCaptionTexture) {
    for (int32_t& slot : row) slot = -1;
  }
}

// The help lines are freed here and not in releaseOwned, so a repeated initialize leaves them in
// place. Players, item records, graphics and the sound manager are only borrowed and are not
// deleted.
SKActionUI::~SKActionUI() {
  releaseOwned();
  for (ImageString*& line : m_helpLines) {
    delete line;
    line = nullptr;
  }
}

// Setting the pointers to null lets this run again from initialize or the destructor, as deleting
// null does nothing.
void SKActionUI::releaseOwned() {
  delete m_lineFigure;
  m_lineFigure = nullptr;
  delete m_bottomLine;
  m_bottomLine = nullptr;
}

// Keeps the pointer, not a copy, so the record must outlive its use here. Null is accepted and
// counts as no item. Set the records before initialize, which chooses the selected item from them.
void SKActionUI::setItemData(ItemData* item, int i) {
  if (i < 0 || i >= kItemCount) return;
  m_itemData[i] = item;
}

void SKActionUI::setNameWidth(int w, int i) {
  if (i < 0 || i >= kPlayerCount) return;
  m_iNameWidth[i] = w;
}

void SKActionUI::setNameHeight(int h, int i) {
  if (i < 0 || i >= kPlayerCount) return;
  m_iNameHeight[i] = h;
}

// An index outside the player range is ignored; the stored pointer is what localPlayer later
// returns.
void SKActionUI::setPlayer(Player* player, int i) {
  if (i < 0 || i >= kPlayerCount) return;
  m_players[i] = player;
}

void SKActionUI::setPlayerName(String a, String b, String c, String d) {
  m_sPlayerName[0] = a;
  m_sPlayerName[1] = b;
  m_sPlayerName[2] = c;
  m_sPlayerName[3] = d;
}

// Brings the HUD to its starting state for a hunt. setGraphics must have supplied the drawing
// context by now, or the line figure is made but its model, texture and action are never loaded.
void SKActionUI::initialize() {
  // What an earlier initialize made goes first, so a second call leaks
  // nothing.
  releaseOwned();

  // 1. The transient state. The wiring written before initialize (the item
  // records, the item buttons and held kinds from the hunters' own
  // initialize, the training-weapon flag) stays.
  m_bErase = false;
  m_bEraseDone = false;
  m_iEraseCounter = 0;
  m_iEraseSlideStep = 0;
  m_iEraseAlphaStep = 0;
  m_bResult = false;
  m_bStamp = false;
  m_iStampState = 0;
  m_iStampAlpha = 0;
  m_fStampScale = 0.0f;
  m_iStampFrames = 0;
  m_bLine = false;
  m_bLineTint = false;
  m_iLineFrame = 0;
  m_iLineCounter = 0;
  m_iLineKind = 0;
  m_iLineTintFrames = 0;
  m_bFlash = false;
  m_bFlashNoDamage = false;
  m_iFlashState = 0;
  m_iFlashFrames = 0;
  m_bAttackFlash = false;
  m_iAttackFlashLevel = 0;
  m_iAttackFlashState = 0;
  m_bGaugeShake = false;
  m_iGaugeShakeAmount = 0;
  m_iGaugeShakeCounter = 0;
  m_bMonsterHpShake = false;
  m_iMonsterHpShakeAmplitude = 0;
  m_iMonsterHpShakeCounter = 0;
  m_iMonsterHpShakeX = 0;
  m_iMonsterHpShakeY = 0;
  m_bMessage = false;
  m_iMessageFrame = 0;
  m_bEvaluation = false;
  m_iEvaluationState = 0;
  m_iEvaluationFrames = 0;
  m_bHelpPanel = false;
  m_bLose = false;
  m_bSeenChange = false;
  m_iSceneChangeHoldLevel = 0;
  m_bWeaponBackFlash = false;
  m_iWeaponBackFlashState = 0;
  m_bWeaponIconColorChange = false;
  m_bSharpnessRecovered = false;
  m_iSharpnessTimer = 0;
  m_bItemMenu = false;
  m_bItemMenuFalling = false;
  m_iItemMenuFrames = 0;
  m_fItemMenuLevel = 0.0f;
  m_bItemHint = false;
  m_iItemHintLevel = 0;
  m_iItemHintDirection = 0;
  m_iItemPressPhase = 0;
  m_iWeaponPressPhase = 0;
  m_bSkillButton = false;
  m_iSkillButtonFrames = 0;
  m_bSkillStock = false;
  m_iSkillMarkLevel = 0;
  m_bSkillMarkDown = false;
  m_iSkillGlowPulse = 0;
  m_bSkillGlowPulseDown = false;
  m_iSkillBadgeOffset = 0;
  m_bSkillBadgeUp = false;
  m_iBuffShown = 0;
  m_iBuffCounter = 0;
  m_iComboFlashLevel = 0;
  m_iComboFlashStep = 0;
  m_iFadeAlpha = 0;
  // Idle together with the alpha of 0 above means that no fade is under way.
  m_eFadeMode = Fade::eModeIdle;
  m_bNewBest = false;
  m_bTotalFlash = false;
  // The blinks and glows below start at alpha 0 and rising. Some keep a Down flag and others an Up
  // flag, so false in the first kind and true in the second mean the same direction.
  m_iPoisonBlinkAlpha = 0;
  m_bPoisonBlinkDown = false;
  m_iLowHpBlinkAlpha = 0;
  m_bLowHpBlinkDown = false;
  m_iTimeBlinkAlpha = 0;
  m_bTimeBlinkUp = true;
  m_bTimeBlink = false;
  m_bTimeBlinkFirstDone = false;
  m_iItemGlowAlpha = 0;
  m_bItemGlowUp = true;
  m_iSkillGlowAlpha = 0;
  m_bSkillGlowUp = true;
  // All three channels at full strength, for the icon and for its background.
  m_iWeaponIconR = m_iWeaponIconG = m_iWeaponIconB = 255;
  m_iWeaponBackR = m_iWeaponBackG = m_iWeaponBackB = 255;
  m_iMenuY = kItemMenuY;
  // Starts at the top and therefore heading down, the reverse of the blinks above.
  m_iPauseAlpha = 255;
  m_bPauseUp = false;
  for (int32_t& count : m_iActionBonusCount) count = 0;
  m_iMonsterMapIcon = 0;

  // 2. The result sprites.
  initResultUV();

  // 3. The first held item is selected (kept when none is held).
  for (int i = 0; i < kItemCount; ++i) {
    // Empty records are passed over: with counts 0, 3 and 1 the selection becomes index 1.
    if (m_itemData[i] != nullptr && m_itemData[i]->m_iCount > 0) {
      m_iSelectItem = i;
      break;
    }
  }

  // 4. The animations: every instance idle, the 17 tables read.
  for (auto& layer : m_animationInstance) {
    // Switched off before the tables are read, so no instance is still running while they are
    // replaced.
    for (AnimationInstance& instance : layer) instance.active = false;
  }
  readAnimationTables();

  // 5. The HUD effect kinds, the trap icons, the effects and the grade stamps.
  initEffectData();
  initTrapIcon();
  // Assigning a fresh UIEffect puts every field back to its default, not just an active flag.
  for (UIEffect& effect : m_effects) effect = UIEffect{};
  initGradeStamps();

  // 6. The co-op bottom line.
  m_bottomLine = new (std::nothrow) ImageString();
  // The allocation yields null on failure instead of throwing, so the HUD carries on without this
  // line; code that draws it must expect null.
  if (m_bottomLine != nullptr) {
    m_bottomLine->setGraphics(m_graphics);
    m_bottomLine->setTextureNum(kBottomLineTexture);
    // The strip covers y 288 to 320 over a width of 480, the bottom edge of a screen 320 high.
    m_bottomLine->setDrawRect(0, 288, 480, 32);
    m_bottomLine->setClipRect(0, 480, 480, 32);
    m_bottomLine->setStringPosW(ImageString::STRING_POS_W_LEFT);
    m_bottomLine->setString(DataBaseManager::getStringData(kBottomLineText));
  }

  // 7. The screen-edge line figure.
  m_lineFigure = new (std::nothrow) Effect2dto3d();
  if (m_lineFigure != nullptr && m_graphics != nullptr) {
    m_lineFigure->setGraphics(m_graphics);
    IFileSystem* files = GameFiles::getFileSystem();
    // The resources go into their slots first, since the calls after them bind the figure by slot
    // number alone.
    m_graphics->readFigure(kLineFigureSlot, kLineFigureFile, files);
    m_graphics->readTexture(kLineTextureSlot, kLineTextureFile, files);
    m_graphics->readAction(kLineActionSlot, kLineActionFile, files);
    m_lineFigure->setFigure(kLineFigureSlot);
    m_lineFigure->addTexture(kLineTextureSlot);
    m_lineFigure->setActionTableNumber(kLineActionSlot);
    m_lineFigure->setScale(1.0f);
  }
}

// The same corner area for each display type. As in the other touch area methods, all four
// pointers are written without a test, so none may be null.
void SKActionUI::getTouchArea_menu(int* x, int* y, int* w, int* h) {
  *x = 0;
  *y = 0;
  *w = 100;
  *h = 40;
}

// Display type 1 doubles the numbers of type 0: y 240 and size 80 become 480 and 160. For another
// type the area stays at zero size.
void SKActionUI::getTouchArea_weapon(int* x, int* y, int* w, int* h) {
  *x = *y = *w = *h = 0;
  if (SKIF::displayType == 0) {
    *y = 240;
    *w = 80;
    *h = 80;
  } else if (SKIF::displayType == 1) {
    *y = 480;
    *w = 160;
    *h = 160;
  }
}

// Scaled by display type as the weapon area is: x 330 becomes 660, and an unlisted type leaves an
// empty area.
void SKActionUI::getTouchArea_item(int* x, int* y, int* w, int* h) {
  *x = *y = *w = *h = 0;
  if (SKIF::displayType == 0) {
    *x = 330;
    *y = 240;
    *w = 160;
    *h = 80;
  } else if (SKIF::displayType == 1) {
    *x = 660;
    *y = 480;
    *w = 320;
    *h = 160;
  }
}

// Spans x 60 to 420 and y 120 to 200, centred on (240, 160) and not scaled by display type.
void SKActionUI::getTouchArea_hSrash(int* x, int* y, int* w, int* h) {
  *x = 60;
  *y = 120;
  *w = 360;
  *h = 80;
}

// Has the same centre as the horizontal area, so the two overlap in the square from (200, 120) to
// (280, 200); a touch there lies in both.
void SKActionUI::getTouchArea_vSrash(int* x, int* y, int* w, int* h) {
  *x = 200;
  *y = 60;
  *w = 80;
  *h = 200;
}

// Opening starts from the full level with the falling flag set. Calling it while the menu is open
// restarts the frame count and the level from the beginning.
void SKActionUI::openItemMenu() {
  m_bItemMenu = true;
  m_iItemMenuFrames = 0;
  m_fItemMenuLevel = 255.0f;
  m_bItemMenuFalling = true;
}

// Null for a player number out of range and also for a place that setPlayer has not filled, so
// callers must test the result.
Player* SKActionUI::localPlayer() const {
  if (m_iPlayerNumber < 0 || m_iPlayerNumber >= kPlayerCount) return nullptr;
  return m_players[m_iPlayerNumber];
}

// The volume reaches the host only for effect cues, 29 and above; for a music cue
// SKSoundManager::play leaves it out. Without a sound manager the call does nothing.
void SKActionUI::playSound(int cue, int volume) {
  if (m_soundManager != nullptr) m_soundManager->play(cue, false, volume);
}
