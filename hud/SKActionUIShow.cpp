// The HUD's short announcements: evaluation captions and the action-bonus
// counters, the message strip, the stamps, the white attack flash, the flash
// bomb, the HUD's own fade and the scene change through the hunt's fade.
#include "data/GameFiles.h"
#include "engine/graphics/GraphicsMC.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "monsters/Monster.h"

namespace {

// The caption textures of each evaluation: file (under "skarnh/Texture/")
// and texture slot, in loading order, and the caption row they fill.
struct CaptionTexture {
  const char* name;
  int slot;
};
struct CaptionSet {
  CaptionTexture textures[3];  // a null name ends the list
  int row;                     // SKActionUI::captionRowOf of the animation that shows it
  // Copied whole into that row of m_iCaptionTexture, so a -1 overwrites whatever the column held
  // before.
  int rowSlots[4];
};

// clang-format off
const CaptionSet kCaptions[SKActionUI::EVALUATION_COUNT] = {
    {{{"UI-16_6", 69}, {"UI-16_6w", 70}, {nullptr, 0}},                    5, {69, 70, -1, -1}},
    {{{"UI-16_8", 73}, {nullptr, 0}, {nullptr, 0}},                        7, {73, -1, -1, -1}},
    {{{"UI-16_1", 56}, {"UI-16_1m", 57}, {"UI-16_1w", 58}},                0, {56, 56, 58, 57}},
    {{{"UI-16_2", 59}, {"UI-16_2m", 60}, {"UI-16_2w", 61}},                1, {59, 59, 61, 60}},
    {{{"UI-16_3", 62}, {"UI-16_3w", 64}, {"UI-16_3m", 63}},                2, {62, 62, 64, 63}},
    {{{"UI-16_4", 65}, {"UI-16_4w", 66}, {nullptr, 0}},                    3, {65, 65, 66, 65}},
    {{{"UI-16_5", 67}, {"UI-16_5w", 68}, {nullptr, 0}},                    4, {67, 68, -1, -1}},
    {{{"UI-16_7", 71}, {"UI-16_7w", 72}, {nullptr, 0}},                    6, {71, 72, -1, -1}},
};
// clang-format on

constexpr int kFirstCaptionSlot = 56;
// releaseCaptionTextures runs from 56 to 73, so a caption added to the table must keep its slots
// inside this range. The message strip's slot 74 lies just past it and is released on its own.
constexpr int kLastCaptionSlot = 73;
constexpr int kMessageSlot = 74;
const char* const kMessageFile = "skarnh/Texture/UI-16_dangerchance";
constexpr int kStampSlot = 43;
constexpr int kStampCue = 34;

// Stamp pictures on their sheet, by eStamp.
struct Rect {
  int u, v, w, h;
};
const Rect kStampSources[SKActionUI::STAMP_COUNT] = {
    {0, 0, 360, 160}, {0, 160, 216, 216}, {0, 416, 304, 40}, {0, 456, 304, 40}};

// The flash bomb's effect: figure, action table and texture slots.
constexpr int kFlashFigure = 39;
constexpr int kFlashAction = 35;
constexpr int kFlashTexture = 26;
constexpr float kFlashRadius = 1000.0f;
constexpr int kFlashFadeFrame = 4;

// The fade word keeps red, green and blue above its alpha byte.
void setFadeAlpha(Fade* fade, uint32_t alpha) {
  // Only the low byte is cleared and alpha is ORed in unmasked, so it must be 0 to 255 or it would
  // spill into the colour: 0xFFFFFF00 with 255 becomes 0xFFFFFFFF.
  fade->m_uColor = (fade->m_uColor & ~0xFFu) | alpha;
}

}  // namespace

// Restarts the caption even when another is still running. The timer is set before the range
// check, so an evaluation outside the table still runs through the steps, but loads nothing and
// leaves the caption rows alone.
void SKActionUI::showEvaluation(eEvaluation evaluation, int frames) {
  m_iEvaluation = evaluation;
  m_iEvaluationState = 0;
  m_iEvaluationX = -240;
  m_iEvaluationStep = 10;
  m_iEvaluationAlpha = 255;
  m_bEvaluation = true;
  m_iEvaluationFrames = frames;
  if (evaluation < 0 || evaluation >= EVALUATION_COUNT) return;
  const CaptionSet& set = kCaptions[evaluation];
  if (m_graphics != nullptr) {
    IFileSystem* files = GameFiles::getFileSystem();
    for (const CaptionTexture& texture : set.textures) {
      if (texture.name == nullptr) break;
      m_graphics->readTexture(texture.slot, String("skarnh/Texture/") + texture.name, files);
    }
  }
  for (int column = 0; column < 4; ++column) {
    m_iCaptionTexture[set.row][column] = set.rowSlots[column];
  }
}

void SKActionUI::stepEvaluation() {
  if (!m_bEvaluation) return;
  switch (m_iEvaluationState) {
    case 0:
      // From -240 the twelfth step reaches 480 and is pulled back to 470, which ends the slide.
      m_iEvaluationX += 60;
      if (m_iEvaluationX > 469) {
        m_iEvaluationX = 470;
        m_iEvaluationState = 1;
      }
      break;
    case 1:
      m_iEvaluationStep += 10;
      if (m_iEvaluationStep > 39) {
        m_iEvaluationStep = 40;
        m_iEvaluationState = 2;
      }
      break;
    case 2:
      // Tested after the decrement, so a count of 0 or less still holds for one step.
      --m_iEvaluationFrames;
      if (m_iEvaluationFrames <= 0) m_iEvaluationState = 3;
      break;
    case 3:
      // The fade takes seven steps: 255 falls to 15 after six and to -25 on the seventh, where it
      // is set to 0 and the caption ends.
      m_iEvaluationAlpha -= 40;
      m_iEvaluationX += 30;
      if (m_iEvaluationAlpha <= 0) {
        m_iEvaluationAlpha = 0;
        m_bEvaluation = false;
        releaseCaptionTextures();
      }
      break;
    default:
      break;
  }
}

// Empties all 18 caption slots and not just those of the evaluation that ended, because one
// replaced midway by another showEvaluation never got to release its own.
void SKActionUI::releaseCaptionTextures() {
  if (m_graphics == nullptr) return;
  for (int slot = kFirstCaptionSlot; slot <= kLastCaptionSlot; ++slot) {
    m_graphics->setTexture(slot, nullptr);
  }
}

int SKActionUI::getActionBonusCount(eActionBonus bonus) {
  if (bonus < 0 || bonus >= ACTION_BONUS_COUNT) return 0;
  return m_iActionBonusCount[bonus];
}

void SKActionUI::showMessage(eMessage message, int frames) {
  m_iMessage = message;
  m_iMessageFrame = frames;
  m_bMessage = true;
  m_iMessageTexture = kMessageSlot;
  if (m_graphics != nullptr) {
    m_graphics->readTexture(kMessageSlot, kMessageFile, GameFiles::getFileSystem());
  }
  // Counted per call, not per finished message: a second chance message shown while the first is
  // still up adds another one.
  if (message == MESSAGE_CHANCE) ++m_iActionBonusCount[ACTION_BONUS_CHANCE];
}

void SKActionUI::stepMessage() {
  if (!m_bMessage) return;
  // A message shown for n frames ends on the n-th step; 0 or less ends it on the first.
  --m_iMessageFrame;
  if (m_iMessageFrame > 0) return;
  m_bMessage = false;
  if (m_graphics != nullptr) m_graphics->setTexture(kMessageSlot, nullptr);
}

void SKActionUI::drawMessage() {
  if (!m_bMessage) return;
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(255, 255, 255, 255);
  // Both captions share the texture, 28 rows each, with the chance one below. The 148 by 28 source
  // is drawn at twice its size, centred on (240, 160) like the stamps.
  const int v = m_iMessage == MESSAGE_CHANCE ? 28 : 0;
  m_graphics->drawImage(92, 132, 296, 56, 0.0f, m_iMessageTexture, 0, v, 148, 28,
                        MCAppearance::eTextureFilterLinear);
}

void SKActionUI::showStamp(eStamp stamp, int frames) {
  // drawStamp indexes kStampSources with m_iStampImage unchecked, so only numbers inside the table
  // may be stored. A rejected call leaves a running stamp as it was.
  if (stamp < 0 || stamp >= STAMP_COUNT) return;
  m_iStampImage = stamp;
  m_iStampAlpha = 10;
  m_fStampScale = 3.0f;
  m_iStampState = 0;
  m_bStamp = true;
  m_iStampFrames = frames;
}

void SKActionUI::stepStamp() {
  if (!m_bStamp) return;
  switch (m_iStampState) {
    case 0:
      // In double, as a replay's frames depend on it: 3.0 less seven steps
      // is 0.90000027, so the stamp lands on its eighth frame.
      m_fStampScale = static_cast<float>(static_cast<double>(m_fStampScale) - 0.3);
      m_iStampAlpha += 20;
      if (m_fStampScale <= 0.9) {
        m_fStampScale = 0.9f;
        // Eight steps of 20 bring the alpha from 10 to 170 only, so landing sets it to full.
        m_iStampAlpha = 255;
        m_iStampState = 1;
        playSound(kStampCue, 0);
      }
      if (m_iStampAlpha > 255) m_iStampAlpha = 255;
      break;
    case 1:
      // A single step is enough: 0.9 plus 0.3 passes 1.0 and is cut back to it.
      m_fStampScale = static_cast<float>(static_cast<double>(m_fStampScale) + 0.3);
      if (m_fStampScale >= 1.0) {
        m_fStampScale = 1.0f;
        m_iStampState = 2;
      }
      break;
    case 2:
      // A stamp shown with no frames stays.
      if (m_iStampFrames > 0) {
        --m_iStampFrames;
        if (m_iStampFrames == 0) m_iStampState = 3;
      }
      break;
    case 3:
      m_iStampAlpha -= 20;
      // The thirteenth step brings 255 down to -5. The stamp is switched off in that same step, so
      // drawStamp never casts a negative alpha to a byte.
      if (m_iStampAlpha <= 0) m_bStamp = false;
      break;
    default:
      break;
  }
}

void SKActionUI::drawStamp() {
  if (!m_bStamp) return;
  const Rect& source = kStampSources[m_iStampImage];
  const int w = static_cast<int>(static_cast<float>(source.w) * m_fStampScale);
  const int h = static_cast<int>(static_cast<float>(source.h) * m_fStampScale);
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(m_iStampAlpha));
  // Half the scaled size is taken off the centre, so the stamp shrinks in place: the first picture
  // at scale 3 is 1080 by 480 with its corner at (-300, -80).
  m_graphics->drawImage(240 - w / 2, 160 - h / 2, w, h, 0.0f, kStampSlot, source.u, source.v,
                        source.w, source.h, MCAppearance::eTextureFilterNearest);
}

void SKActionUI::attackFlash(int r, int g, int b) {
  m_bAttackFlash = true;
  m_iAttackFlashLevel = 255;
  m_iAttackFlashState = 0;
  m_iAttackFlashR = r;
  m_iAttackFlashG = g;
  m_iAttackFlashB = b;
}

void SKActionUI::stepAttackFlash() {
  if (!m_bAttackFlash) return;
  // Started during the hunt's run, the flash shows on three drawn frames.
  if (m_iAttackFlashState == 0) {
    m_iAttackFlashState = 1;
  } else {
    // The first step left the level at 255, so the following ones give 155, 55 and then -45, which
    // ends the flash.
    m_iAttackFlashLevel -= 100;
    if (m_iAttackFlashLevel <= 0) m_bAttackFlash = false;
  }
}

void SKActionUI::flash(Vector3D* position, bool noDamage) {
  if (m_bFlash) {
    // A second bomb during a flash keeps the first one's position and timing. It can only turn a
    // harmless flash into a damaging one, and only until stepFlash enters state 2, where the
    // damage has been dealt or skipped.
    if (!noDamage) m_bFlashNoDamage = false;
    return;
  }
  if (position == nullptr) return;
  m_bFlashNoDamage = noDamage;
  // A copy, because flashDamage needs the place several steps later, when the caller's vector may
  // be gone.
  m_flashPosition = *position;
  m_iFlashState = 0;
  m_iFlashFrames = 0;
  m_bFlash = true;
  if (m_effectManager == nullptr) return;
  Effect* effect =
      m_effectManager->createEffect(&m_flashPosition, kFlashFigure, kFlashAction, kFlashTexture);
  if (effect == nullptr) return;  // a full pool: the flash runs without its effect
  effect->setScale(5.0f);
  effect->setAnimationSpeed(1.0f);
  effect->setFigureFlag(4, true);
}

void SKActionUI::stepFlash() {
  if (!m_bFlash) return;
  // Without the hunt's fade every wait counts as over.
  const bool fadeIdle = m_fade == nullptr || m_fade->m_eMode == Fade::eModeIdle;
  switch (m_iFlashState) {
    case 0:
      ++m_iFlashFrames;
      if (m_iFlashFrames >= kFlashFadeFrame) {
        m_iFlashState = 1;
        if (m_fade != nullptr) {
          m_fade->m_iStep = 120;
          setFadeAlpha(m_fade, 0);
          m_fade->m_eMode = Fade::eModeRising;
        }
      }
      break;
    case 1:
      // The rise must be over before the fade is set opaque and let fall, with a step of 20
      // instead of 120. Damage comes on this same step, and once, as the state moves on.
      if (!fadeIdle) break;
      if (m_fade != nullptr) {
        m_fade->m_iStep = 20;
        setFadeAlpha(m_fade, 255);
        m_fade->m_eMode = Fade::eModeFalling;
      }
      m_iFlashState = 2;
      if (!m_bFlashNoDamage && m_monster != nullptr) {
        m_monster->flashDamage(&m_flashPosition, kFlashRadius);
      }
      break;
    case 2:
      if (fadeIdle) m_bFlash = false;
      break;
    default:
      break;
  }
}

// Every mode starts at alpha 0, which also removes a finished fade: stepFade goes idle with the
// alpha at 255, and drawFade tests the alpha, not the mode, so the colour stays up until the next
// call.
void SKActionUI::startFade(Fade::eMode mode, int r, int g, int b, int step) {
  m_iFadeAlpha = 0;
  m_iFadeR = r;
  m_iFadeG = g;
  m_iFadeB = b;
  m_iFadeStep = step;
  m_eFadeMode = mode;
}

void SKActionUI::stepFade() {
  // Mode 1 never finishes: its alpha stays 0 until the next startFade.
  if (m_eFadeMode != Fade::eModeRising) return;
  // A step of 50 passes 254 on the sixth call, at 300, and is cut to 255.
  m_iFadeAlpha += m_iFadeStep;
  if (m_iFadeAlpha > 254) {
    m_iFadeAlpha = 255;
    m_eFadeMode = Fade::eModeIdle;
  }
}

void SKActionUI::drawFade() {
  if (m_iFadeAlpha <= 0 || m_graphics == nullptr) return;
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(
      static_cast<unsigned char>(m_iFadeR), static_cast<unsigned char>(m_iFadeG),
      static_cast<unsigned char>(m_iFadeB), static_cast<unsigned char>(m_iFadeAlpha));
  drawResultSprite(RESULT_UV_WHITE, 0, 0, 490, 320);
}

void SKActionUI::seenChange(int speed, int kind) {
  m_bSeenChange = true;
  m_iSeenChangeSpeed = speed;
  m_iSeenChangeKind = kind;
  if (m_fade == nullptr) return;
  m_fade->m_iStep = speed;
  m_fade->m_uColor = kind == 2 ? 0x00000000u : 0xFFFFFF00u;
  m_fade->m_eMode = Fade::eModeRising;
}

void SKActionUI::stepSeenChange() {
  if (!m_bSeenChange || m_fade == nullptr) return;
  if (m_iSeenChangeKind == 1) {
    // Opaque reached: the screen clears again at the same speed.
    if (m_fade->m_eMode != Fade::eModeIdle) return;
    m_fade->m_iStep = m_iSeenChangeSpeed;
    setFadeAlpha(m_fade, 255);
    m_fade->m_eMode = Fade::eModeFalling;
    m_bSeenChange = false;
  } else if (m_iSeenChangeKind == 2) {
    // Held at the level a frame-script command chose.
    if (static_cast<int>(m_fade->m_uColor & 0xFFu) <= m_iSceneChangeHoldLevel) return;
    m_fade->m_bPause = true;
    m_bSeenChange = false;
  }
}
